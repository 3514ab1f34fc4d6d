/*
 * Keeps the players list of the configuration file and carries a rename or a deletion through the
 * record files. Both changes save a journal first, then alter the records, then the list, and drop
 * the journal once all of it succeeded. At start-up a journal left behind makes the work run again
 * from its beginning, so each step must bear being repeated. Other functions check names and put
 * right a list or current player that cannot stand. The current player is held both in the
 * configuration file and in the settings store.
 */
#include "records/players.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/sectioned_data_file.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/clear_records.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_names.h"
#include "records/single_game_values.h"
#include "records/stat_log.h"

namespace {

constexpr std::string_view kConfigFile = cfg_key::kFile;
constexpr int kLogPlayerColumn = 82;
// A hi-score line: key "nn-mm" and "=" take columns 1-6, the entry's player
// field (its columns 33-62) stands at 39-68.
constexpr int kHiScorePlayerColumn = 39;

std::string UserKey(int number) { return cfg_key::kPlayerName.At(number); }

bool FileExists(const std::string& fileName) { return QFileInfo(platform::ResolvePath(fileName)).isFile(); }

// The statistics keys: the old name's lines take the new name; lines already
// keyed by the new name in those sections are stale and give way.
bool RenameStatisticsKeys(const std::string& oldName, const std::string& newName) {
  const std::string fileName = RecordFileName(kStatisticsFile);
  // No file means no lines to rename, which counts as success; as a failure it would keep the
  // journal of a player without statistics for good.
  if (!FileExists(fileName)) return true;
  std::string bytes;
  if (!platform::ReadFileBytes(platform::ResolvePath(fileName), bytes)) {
    platform::ShowErrorBox("Cannot open file " + platform::ShownPath(fileName));
    return false;
  }
  const std::vector<std::string> lines = platform::SplitLines(bytes);
  // The "=" belongs to the prefix, so that renaming "Ann" leaves the lines of "Anna" alone.
  const std::string oldKey = oldName + "=";
  const std::string newKey = newName + "=";
  auto startsWith = [](const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; };
  std::vector<std::string> out;
  size_t sectionStart = 0;
  // Copies the lines from sectionStart up to, but not including, end. Stale lines are dropped only
  // where the old name has a line too: for Ann to Bob, a section with "Ann=5" and "Bob=3" ends as
  // "Bob=5", while one with just "Bob=3" stays as it is. A second run therefore changes nothing,
  // as no old key is left to set off the drop.
  auto flushSection = [&](size_t end) {
    bool renames = false;
    for (size_t i = sectionStart; i < end; ++i) renames = renames || startsWith(lines[i], oldKey);
    for (size_t i = sectionStart; i < end; ++i) {
      if (renames && startsWith(lines[i], newKey)) continue;
      out.push_back(startsWith(lines[i], oldKey) ? newKey + lines[i].substr(oldKey.size()) : lines[i]);
    }
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    // The header line opens the next span; lines before the first header form a span of their own.
    if (!lines[i].empty() && lines[i][0] == '[') {
      flushSection(i);
      sectionStart = i;
    }
  }
  // No header follows the last section, so it has to be flushed here or it would be lost from the
  // file.
  flushSection(lines.size());
  return RewriteDataFile(fileName, platform::JoinLinesCrLf(out));
}

bool RenameColumn(const char* file, int column, const std::string& oldName, const std::string& newName) {
  const std::string fileName = RecordFileName(file);
  if (!FileExists(fileName)) return true;
  // Both names are passed at the full field width of 30, so a short new name also covers the tail
  // of a longer old one.
  return ReplaceFieldInFile(fileName, column, FixWidth(oldName, kPlayerNameLength), FixWidth(newName, kPlayerNameLength));
}

bool RenameSectionIn(const char* file, const std::string& oldName, const std::string& newName) {
  RecordFile records(RecordFileName(file));
  if (!records.Load()) return false;
  // A player without results here has no section, and neither does the old name when an
  // interrupted rename is run again; both count as done. A missing file ends here as well, since
  // it loads as empty text, and is not created.
  if (!records.HasSection(oldName)) return true;
  return records.RenameSection(oldName, newName) && records.Save();
}

}  // namespace

StringList LoadPlayers() {
  const platform::IniFile cfg(RecordFileName(std::string(kConfigFile)));
  StringList players;
  for (int k = 1; k <= kMaxPlayers; ++k) {
    const std::string name = ReadSetting(cfg, cfg_key::kPlayerName, k);
    // An empty value is a gap, not the end of the list: later numbers are still read.
    if (!name.empty()) players.push_back(name);
  }
  std::sort(players.begin(), players.end());
  return players;
}

std::string CleanPlayerName(std::string_view typed) { return TrimLeftBlanks(TrimRightBlanks(typed)); }

std::string CheckPlayerName(std::string_view typed, const StringList& players, std::string_view oldName) {
  const std::string name = CleanPlayerName(typed);
  if (name.empty()) return "Please enter at least 1 character.";
  // The length is counted in bytes after the blanks at both ends are gone, so blanks typed around
  // a name of 30 characters do no harm.
  if (static_cast<int>(name.size()) > kPlayerNameLength) return "A player name has at most 30 characters.";
  if (HasForbiddenRecordNameCharacter(name))
    return "A player name cannot hold the characters [ ] =, control characters or characters outside the "
           "Western European alphabet.";
  const std::string old = TrimRightBlanks(oldName);
  // Must come before the search for duplicates, which would otherwise find the player's own name
  // in the list and refuse it.
  if (name == old) return {};
  for (const std::string& player : players) {
    if (!TrimRightBlanks(player).empty() && TrimRightBlanks(player) == name) return "This player name already exists.";
  }
  // The limit applies only when a player is added. A rename passes the old name and leaves the
  // count as it is, so it is allowed in a full list of 20.
  if (old.empty() && static_cast<int>(players.size()) >= kMaxPlayers) return kTooManyPlayers;
  return {};
}

bool SavePlayersList(const StringList& players) {
  StringList sorted = players;
  std::sort(sorted.begin(), sorted.end());
  // One rewrite of the file: a kill leaves the old list or the new one, never
  // a player lost or listed twice.
  std::vector<std::pair<std::string, std::string>> users;
  // All 20 keys are written, also for a shorter list: with 3 players, keys 4 to 20 become empty.
  // Otherwise names from a longer list would stay behind under the higher numbers.
  for (int k = 1; k <= kMaxPlayers; ++k) {
    const size_t at = static_cast<size_t>(k - 1);
    users.emplace_back(UserKey(k), at < sorted.size() ? sorted[at] : std::string());
  }
  platform::IniFile cfg(RecordFileName(std::string(kConfigFile)));
  return cfg.WriteStrings(cfg_key::kUsers, users);
}

bool StoreCurrentPlayer(const std::string& player) {
  platform::IniFile cfg(RecordFileName(std::string(kConfigFile)));
  return WriteSetting(cfg, cfg_key::kPlayer, player);
}

bool RenamePlayerInStatFiles(const std::string& oldPlayer, const std::string& newPlayer) {
  const std::string oldName = CleanPlayerName(oldPlayer);
  const std::string newName = CleanPlayerName(newPlayer);
  if (oldName.empty() || newName.empty() || oldName == newName) return true;
  bool renamed = RenameStatisticsKeys(oldName, newName);
  // The call stands to the left of "&& renamed" so that it runs even after an earlier failure. The
  // other way round, the first file that fails would keep the remaining ones from being renamed.
  renamed = RenameColumn(kStatLogFile, kLogPlayerColumn, oldName, newName) && renamed;
  renamed = RenameColumn(kGameHiScoreFile, kHiScorePlayerColumn, oldName, newName) && renamed;
  renamed = RenameSectionIn(kOverallScoreFile, oldName, newName) && renamed;
  renamed = RenameSectionIn(kSingleGameValuesFile, oldName, newName) && renamed;
  return renamed;
}

namespace {

// One journal file serves both kinds of change; its section name tells which one is under way.
constexpr const char* kRenameSection = "Rename";
constexpr const char* kDeleteSection = "Delete";
constexpr const char* kDeletedPlayerKey = "Player";

std::string RenameJournalName() { return RecordFileName(kPlayerChangeJournalFile); }

void RemoveRenameJournal() {
  const QString path = platform::ResolvePath(RenameJournalName());
  // Synced only when a file was really removed. A journal that reappeared after a crash would make
  // the next start run the finished change again.
  if (QFile::remove(path)) platform::SyncFolder(QFileInfo(path).absolutePath());
}

// The list and the current player as the rename leaves them.
bool StoreRenamedList(const std::string& oldName, const std::string& newName, const StringList& players,
                      bool current) {
  bool stored = SavePlayersList(players);
  if (current) {
    // The current player has two holders: this call writes the configuration file, the next one
    // updates the settings store, from which the running program would otherwise go on reading the
    // old name.
    stored = StoreCurrentPlayer(newName) && stored;
    SetCfgField(cfg_field::kPlayer, newName);
  }
  return stored;
}

}  // namespace

bool RenamePlayer(const std::string& oldPlayer, const std::string& newPlayer, const StringList& players, bool current) {
  const std::string oldName = CleanPlayerName(oldPlayer);
  const std::string newName = CleanPlayerName(newPlayer);
  if (oldName.empty() || newName.empty() || oldName == newName) return true;
  // The journal is not loaded first, so it starts empty and saving it replaces an earlier one: the
  // file describes one change at a time. If it cannot be saved, the rename stops before any record
  // is touched.
  RecordFile journal(RenameJournalName());
  if (!journal.SetValues(kRenameSection, {"Old", "New", "Current"}, {oldName, newName, current ? "1" : "0"}) ||
      !journal.Save())
    return false;
  bool renamed = RenamePlayerInStatFiles(oldName, newName);
  // The list is stored even when a record file failed; the journal then stays, and the next start
  // tries the records again.
  renamed = StoreRenamedList(oldName, newName, players, current) && renamed;
  if (renamed) RemoveRenameJournal();
  return renamed;
}

namespace {

// The deletion a journal holds, completed: the player's statistics cleared
// again (clearing what is clear already changes nothing) and the name taken
// out of the list.
void CompleteInterruptedDeletion(const RecordFile& journal) {
  // A missing key gives an empty name, which the check below refuses. That check gets an empty
  // players list, so it judges the form of the name alone and does not object to one that is still
  // listed.
  const std::string player = CleanPlayerName(journal.ValueOr(kDeleteSection, kDeletedPlayerKey, ""));
  // A journal that names no storable player, or the current one, is no
  // deletion of this program's: nothing is deleted after it.
  if (!CheckPlayerName(player, {}).empty() || player == TrimRightBlanks(GetCfgField(cfg_field::kPlayer))) {
    RemoveRenameJournal();
    return;
  }
  StringList players = LoadPlayers();
  // The name may be gone already, depending on where the deletion stopped; erasing nothing is
  // fine.
  players.erase(std::remove(players.begin(), players.end(), player), players.end());
  // Runs the whole deletion again, journal included, so a further interruption is picked up at the
  // next start too.
  DeletePlayer(player, players);
}

void CompleteInterruptedRename(const RecordFile& journal) {
  const std::string oldName = CleanPlayerName(journal.ValueOr(kRenameSection, "Old", ""));
  const std::string newName = CleanPlayerName(journal.ValueOr(kRenameSection, "New", ""));
  const bool current = journal.ValueOr(kRenameSection, "Current", "") == "1";
  // A journal that names no storable pair of players is no rename of this
  // program's: nothing is renamed after it.
  if (oldName == newName || !CheckPlayerName(oldName, {}).empty() || !CheckPlayerName(newName, {}).empty()) {
    RemoveRenameJournal();
    return;
  }
  bool renamed = RenamePlayerInStatFiles(oldName, newName);
  // The list may or may not have been stored before the stop. For Ann to Bob, "Ann, Cid" becomes
  // "Bob, Cid"; if Bob is listed already, replacing would list him twice, so an Ann still there is
  // removed instead.
  StringList players = LoadPlayers();
  if (std::find(players.begin(), players.end(), newName) == players.end())
    std::replace(players.begin(), players.end(), oldName, newName);
  else
    players.erase(std::remove(players.begin(), players.end(), oldName), players.end());
  // The current player follows when it still bears the old name.
  const bool stillCurrent = current && TrimRightBlanks(GetCfgField(cfg_field::kPlayer)) == oldName;
  renamed = StoreRenamedList(oldName, newName, players, stillCurrent) && renamed;
  if (renamed) RemoveRenameJournal();
}

}  // namespace

bool DeletePlayer(const std::string& deleted, const StringList& players) {
  const std::string player = CleanPlayerName(deleted);
  // Refused before the journal is written, so a refusal leaves nothing to complete later.
  if (player.empty() || player == TrimRightBlanks(GetCfgField(cfg_field::kPlayer))) return false;
  RecordFile journal(RenameJournalName());
  if (!journal.SetValue(kDeleteSection, kDeletedPlayerKey, player) || !journal.Save()) return false;
  bool deletedEverywhere = ClearStatistics(RecordSelection{-1, player, true, false});
  // Stored even if clearing the statistics failed: the completion takes the name from the journal
  // and does not need it in the list.
  deletedEverywhere = SavePlayersList(players) && deletedEverywhere;
  if (deletedEverywhere) RemoveRenameJournal();
  return deletedEverywhere;
}

void CompleteInterruptedPlayerChange() {
  RecordFile journal(RenameJournalName());
  // Load also succeeds when there is no file, hence the separate question. A journal that cannot
  // be read stays where it is.
  if (!journal.Load() || !journal.Exists()) return;
  // A journal with neither section goes the rename way, where two empty names count as equal and
  // the journal is dropped.
  if (journal.HasSection(kDeleteSection)) CompleteInterruptedDeletion(journal);
  else CompleteInterruptedRename(journal);
}

std::string ShownPlayerName(const std::string& name) {
  std::string shown = name;
  // The cast keeps bytes above 127, negative in a signed char, from being taken for control
  // characters.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < ' ') c = '?';
  return shown;
}

std::optional<PlayersListRepair> PlayersListRepairNeeded(bool damaged) {
  const platform::IniFile cfg(RecordFileName(std::string(kConfigFile)));
  StringList players;
  // Trailing blanks are cut here and from the current player, so a difference in blanks alone
  // calls for no repair.
  for (const std::string& name : LoadPlayers()) players.push_back(TrimRightBlanks(name));
  const std::string current = TrimRightBlanks(ReadSetting(cfg, cfg_key::kPlayer));
  // Past this line the list and the current player are not both empty, so the branch for an empty
  // list below has a name to put into it.
  if (current.empty() && (players.empty() || !damaged)) return std::nullopt;
  if (std::find(players.begin(), players.end(), current) != players.end()) return std::nullopt;
  PlayersListRepair repair;
  repair.players = players;
  if (players.empty()) {
    repair.players.push_back(current);
    repair.current = current;
    repair.told = "its players list was empty: the current player \"" + ShownPlayerName(current) +
                  "\" was put back in it";
    return repair;
  }
  // LoadPlayers returns the names sorted, so this is the first in byte order, not the one with the
  // lowest key number.
  repair.current = players.front();
  repair.told = current.empty() ? std::string("it named no current player")
                                : "its current player \"" + ShownPlayerName(current) + "\" was not one of the players";
  repair.told += ": \"" + repair.current + "\" is the current player now";
  return repair;
}

bool StorePlayersListRepair(const PlayersListRepair& repair) {
  // The current player is written only after the list was stored, so it is not set to a name the
  // file's list may lack.
  return SavePlayersList(repair.players) && StoreCurrentPlayer(repair.current);
}

namespace {

// With no list and no old name, only the form of the name can be refused: empty, too long or
// holding a forbidden character.
bool Storable(const std::string& name) { return CheckPlayerName(name, {}).empty(); }

}  // namespace

void RefuseUnstorablePlayerNames() {
  platform::IniFile cfg(RecordFileName(std::string(kConfigFile)));
  StringList kept;
  StringList refused;
  for (int k = 1; k <= kMaxPlayers; ++k) {
    const std::string name = ReadSetting(cfg, cfg_key::kPlayerName, k);
    if (name.empty()) continue;
    // Kept names are cleaned, refused ones stay as read, so that the message shows what the file
    // holds.
    if (Storable(name)) kept.push_back(CleanPlayerName(name));
    else refused.push_back(name);
  }
  const std::string current = ReadSetting(cfg, cfg_key::kPlayer);
  const bool currentRefused = !current.empty() && !Storable(current);
  // The current player is usually listed too; the search keeps its name from appearing twice in
  // the message.
  if (currentRefused && std::find(refused.begin(), refused.end(), current) == refused.end()) refused.push_back(current);
  // Blanks around otherwise good names are no reason to rewrite the file.
  if (refused.empty()) return;
  // Sorted before front() is taken below, so the new current player is the one that also comes
  // first when the list is loaded again.
  std::sort(kept.begin(), kept.end());
  std::string newCurrent;
  if (currentRefused) {
    if (kept.empty()) kept.push_back("Player 1");
    newCurrent = kept.front();
  }
  SavePlayersList(kept);
  if (currentRefused) {
    StoreCurrentPlayer(newCurrent);
    SetCfgField(cfg_field::kPlayer, newCurrent);
  }
  std::string names;
  for (const std::string& name : refused) names += (names.empty() ? "\"" : ", \"") + ShownPlayerName(name) + "\"";
  platform::MessageRequest request;
  request.icon = platform::MsgIcon::Warning;
  request.text = "The player name " + names + " in " + ShownPath(RecordFileName(std::string(kConfigFile))) +
                 " cannot be used: a player name has 1 to 30 characters and cannot hold the characters [ ] =, "
                 "control characters or characters outside the Western European alphabet.\nIt was taken out of "
                 "the players list. To play under that name, add the player again with the Players command, "
                 "under a name that can be stored.";
  if (currentRefused) request.text += "\n\"" + newCurrent + "\" is now the current player.";
  platform::ShowMessageBox(request);
}
