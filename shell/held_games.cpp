#include "shell/held_games.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/files_shell.h"
#include "platform/ansi_text.h"
#include "platform/paths.h"

namespace {

constexpr int kFirstResumedNumber = 0;
constexpr int kFirstHeldNumber = 1;

}  // namespace

std::string HeldGameFileName(int number) { return "DATA\\Stat_e" + IntToStrZero(number, 2) + ".dat"; }

bool NextHeldGameFileName(std::string& name) {
  for (int number = kFirstHeldNumber; number <= kHeldGameSlots; ++number) {
    if (!FileExistsByName(HeldGameFileName(number))) {
      name = HeldGameFileName(number);
      return true;
    }
  }
  return false;
}

HoldOutcome HoldGame(const SavedGame& game) {
  HoldOutcome outcome;
  std::string name;
  if (!NextHeldGameFileName(name)) {
    outcome.result = HoldResult::kAllNamesTaken;
    outcome.message =
        "The game cannot be held: there are already 99 held games.\rResume or delete a held game "
        "(files Stat_e01.dat to Stat_e99.dat of the DATA folder) first.";
    return outcome;
  }
  std::string error;
  if (!platform::EnsureDataFolder() || !WriteSavedGameFile(name, game, &error)) {
    outcome.result = HoldResult::kWriteFailed;
    outcome.message = error.empty() ? "The game could not be saved: " + name : error;
    return outcome;
  }
  outcome.result = HoldResult::kHeld;
  outcome.fileName = name;
  return outcome;
}

bool HeldGameFilesExist() {
  const QStringList files = QDir(platform::DataFolder()).entryList(QDir::Files);
  for (const QString& file : files) {
    const QString lower = file.toLower();
    if (lower.startsWith(QStringLiteral("stat_e")) && lower.endsWith(QStringLiteral(".dat"))) return true;
  }
  return false;
}

bool FirstHeldGameFile(std::string& name) {
  for (int number = kFirstResumedNumber; number <= kHeldGameSlots; ++number) {
    if (FileExistsByName(HeldGameFileName(number))) {
      name = HeldGameFileName(number);
      return true;
    }
  }
  return false;
}

HeldGameToResume FindHeldGameToResume() {
  HeldGameToResume found;
  std::string name;
  while (FirstHeldGameFile(name)) {
    SavedGameDecodeResult read = ReadSavedGameFile(name);
    if (read.ok()) {
      found.game = std::move(read.game);
      found.fileName = name;
      break;
    }
    found.messages.push_back(SetHeldGameAside(name, read.error));
    // A file that could not be moved would be found again: stop there.
    if (FileExistsByName(name)) break;
  }
  return found;
}

std::string SetHeldGameAside(const std::string& name, const std::string& reason) {
  const QFileInfo held(platform::ResolvePath(name));
  const QString stem = held.completeBaseName();
  QString target;
  for (int n = 1; n < 1000; ++n) {
    const QString candidate = held.dir().filePath(stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) +
                                                  QStringLiteral(".unloadable"));
    if (!QFileInfo::exists(candidate)) {
      target = candidate;
      break;
    }
  }
  std::string text = "The held game could not be loaded:\r" + reason + "\r";
  if (!target.isEmpty() && QFile::rename(held.filePath(), target)) {
    return text + "It was kept as " + platform::ToAnsi(target) + ".";
  }
  return text + "It stays as " + platform::ToAnsi(held.filePath()) + ".";
}
