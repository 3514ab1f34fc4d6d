#pragma once
// The table every record test starts from: a fresh data folder, a settings
// store holding a finished game of "Freecell" (12) by "Player 1", statistics
// enabled and a game dealt, and message boxes answered.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <gtest/gtest.h>
#include <string>

#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/text_utils.h"
#include "records/finished_game.h"
#include "records/record_context.h"
#include "tests/support/test_support.h"

namespace recordstest {

// A record file holding nothing but its version section.
inline const std::string kVersion = "[Version]\r\nVersion=0300\r\n";

// How many times `part` stands in `text`.
inline int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

inline std::string Fixture(const char* name) {
  return qbtest::ReadAll(QStringLiteral(QB_FIXTURES_DIR "/records/") + name);
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateCfgRecord();
    ResetGameState();
    SetCfgField(cfg_field::kGameNumber, "12");
    SetCfgField(cfg_field::kPlayer, "Player 1");
    SetCfgField(cfg_field::kGamesWonThisRun, "0000");
    SetCfgField(cfg_field::kGamesLostThisRun, "0000");
    SetCfgField(cfg_field::kScoringMode, "01");
    SetCfgField(cfg_field::kGameScore, "120");
    SetCfgField(cfg_field::kDealNumber, "0000000012345");
    SetCfgField(cfg_field::kGameName, "Freecell");
    state_.gameStarted = 1;
    RecordHooks hooks;
    hooks.gameState = [this] { return state_; };
    hooks.hiScoreRules = [this](int) { return rules_; };
    SetRecordHooks(hooks);
  }
  void TearDown() override {
    ResetRecordHooks();
    ResetGameState();
  }

  // The game the store describes, as the end of a game hands it to the records.
  FinishedGame Finished(bool won, long long seconds = 245) const {
    FinishedGame game;
    game.won = won;
    game.seconds = seconds;
    game.date = date_;
    game.time = time_;
    game.game = CfgNumber(cfg_field::kGameNumber, -1);
    game.gameName = GetCfgField(cfg_field::kGameName);
    game.player = GetCfgField(cfg_field::kPlayer);
    game.dealNumber = GetCfgField(cfg_field::kDealNumber);
    game.scoringMode = GetCfgField(cfg_field::kScoringMode);
    game.score = GetCfgField(cfg_field::kGameScore);
    return game;
  }

  QString InData(const char* name) const { return data_.Path() + "/" + name; }
  std::string Read(const char* name) const { return qbtest::ReadAll(InData(name)); }
  void Put(const char* name, const std::string& bytes) const { qbtest::WriteAll(InData(name), bytes); }
  bool Exists(const char* name) const { return QFileInfo::exists(InData(name)); }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& request : messages_.Requests()) texts.push_back(request.text);
    return texts;
  }

  // The real path a repair message gives for the damaged copy ("... is kept
  // as <path>."), empty when it names none.
  static std::string KeptAs(const std::string& message) {
    const std::string lead = "The file as it was is kept as ";
    const size_t at = message.find(lead);
    if (at == std::string::npos || message.empty() || message.back() != '.') return {};
    return message.substr(at + lead.size(), message.size() - at - lead.size() - 1);
  }
  // The damaged copy named by the last message (its bytes), or "?" when the
  // message names none.
  std::string LastKeptCopy() const {
    const std::vector<std::string> texts = MessageTexts();
    const std::string path = texts.empty() ? std::string() : KeptAs(texts.back());
    return path.empty() ? "?" : qbtest::ReadAll(QString::fromStdString(path));
  }

  const QDate date_{2026, 3, 7};
  const QTime time_{9, 5, 3};
  qbtest::ScopedDataFolder data_;
  qbtest::MessageRecorder messages_;
  RecordGameState state_;
  HiScoreRules rules_;
};

}  // namespace recordstest
