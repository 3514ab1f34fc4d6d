#include "catalogue/game_deletion.h"

#include <QFile>
#include <algorithm>

#include "catalogue/custom_games_file_edits.h"
#include "catalogue/favorites_file.h"
#include "catalogue/recent_lists.h"
#include "engine/custom_games.h"
#include "engine/games_dat.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/clear_records.h"
#include "records/record_file.h"
#include "records/record_repair.h"

namespace {

constexpr std::string_view kDeletionCfgPath = cfg_key::kFile;
constexpr const char* kJournalKey = "Game=";

QString JournalPath() { return platform::ResolvePath(kGameDeletionJournal); }

bool WriteDeletionJournal(int game, std::string* error) {
  QString reason;
  if (platform::WriteFileAtomically(JournalPath(), "[Deleting]\r\n" + std::string(kJournalKey) + IntToStr(game) + "\r\n",
                                    &reason))
    return true;
  if (error)
    *error = "Write error on file " + platform::ShownPath(kGameDeletionJournal) + ": " + platform::ToAnsi(reason);
  return false;
}

void RemoveDeletionJournal() { QFile::remove(JournalPath()); }

// Everything of the game but its record; what could not be cleaned is named.
void RemoveTracesOfRemovedGame(int game, std::vector<std::string>& uncleaned) {
  if (!RemoveFavoritesOfGame(game)) uncleaned.push_back("the favorite games");
  if (!RemoveAutoplaySetting(game)) uncleaned.push_back("the autoplay setting");
  if (!ForgetGameRecords(game)) uncleaned.push_back("the statistics, hi-scores and log");
  RemoveLastPlayedGame(game);
  ResetCfgCounters();
}

}  // namespace

bool RemoveFavoritesOfGame(int game) {
  std::vector<FavoriteEntry> entries = ReadFavoriteEntries();
  const auto removed = std::remove_if(entries.begin(), entries.end(),
                                      [game](const FavoriteEntry& entry) { return entry.code == game; });
  if (removed == entries.end()) return true;
  entries.erase(removed, entries.end());
  return WriteFavoriteEntries(entries);
}

bool RemoveAutoplaySetting(int game) {
  platform::IniFile cfg(kDeletionCfgPath);
  if (!SettingExists(cfg, cfg_key::kCustomGameAutoplay, game)) return true;
  return DeleteSetting(cfg, cfg_key::kCustomGameAutoplay, game);
}

GameTraceRemoval RemoveCustomGameTraces(int game, const std::function<void()>& onceTheRecordIsGone) {
  GameTraceRemoval result;
  if (!WriteDeletionJournal(game, &result.error)) return result;
  result.gameRemoved = RemoveCustomGameRecord(game, &result.error);
  if (!result.gameRemoved) {
    RemoveDeletionJournal();
    return result;
  }
  if (onceTheRecordIsGone) onceTheRecordIsGone();
  RemoveTracesOfRemovedGame(game, result.uncleaned);
  // Also after a trace that could not be cleaned: the caller tells which,
  // and a journal kept for it would be retried at every start.
  RemoveDeletionJournal();
  return result;
}

bool CompleteInterruptedGameDeletion() {
  RecordFile journal(kGameDeletionJournal);
  if (!journal.Load() || !journal.Exists()) return true;
  const std::string number = TrimRightBlanks(journal.ValueOr("Deleting", "Game", ""));
  const int game = IsDigitsOnly(number) && !number.empty() ? StrToIntDef(number, -1) : -1;
  if (game < gamesdat::kLowestCustomGame || game > kHighestCustomGame) {
    SetAsideUnreadableFile(journal, "The note of a customized game being deleted, " +
                                        platform::ShownPath(kGameDeletionJournal) +
                                        ", is damaged: the deletion it was for could not be completed.");
    return false;
  }
  std::string error;
  if (!RemoveCustomGameRecord(game, &error)) {
    // The record goes first: while it stands, nothing of the game was
    // touched. The game stays whole, to be deleted again; a journal kept
    // would meet the same error at every start.
    platform::ShowErrorBox(error + "\rThe deletion of the customized game " + IntToStr(game) +
                           " was cut short and could not be completed; the game is still there.");
    RemoveDeletionJournal();
    return false;
  }
  std::vector<std::string> uncleaned;
  RemoveTracesOfRemovedGame(game, uncleaned);
  RemoveDeletionJournal();
  return true;
}
