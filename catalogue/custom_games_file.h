#pragma once
// The customised-games file "DATA\GAM_CUST.DAT" as the rule customiser keeps
// it: read tolerantly (each record found by its first line, see
// engine/custom_games.h), and written whole in its normal form (the header,
// then each record in 30 lines) through a temporary file and a rename. A file
// that had to be mended is first kept beside it as "GAM_CUST.DAT.bad".
#include <set>
#include <string>
#include <vector>

#include "engine/custom_games.h"
#include "platform/file_io.h"

class CustomGamesFile {
 public:
  // Reads the file. A missing file holds no games; false when something
  // stands there that cannot be read: said in `error` when given, else in a
  // message.
  bool Load(std::string* error = nullptr);
  bool Exists() const { return exists_; }
  // The file as it was read was not in the form Save writes (lost or stray
  // lines, a missing header, a record given twice). Edits made since (a game
  // added or removed) are no damage; a successful Save mends it.
  bool NeedsRepair() const { return damaged_; }

  const std::vector<CustomGameRecord>& Records() const { return records_; }
  // The record of that number, or null.
  const CustomGameRecord* Find(int number) const;
  // Lines of the file as it was read that name no customised game (a record's
  // first line damaged, a record given twice), in file order: the games they
  // named are no longer there.
  const StringList& StrayLines() const { return strayLines_; }

  // The lowest number from 8000 to 9999 that no record holds and that is not
  // `alsoTaken`; -1 when every one is taken.
  int NextFreeNumber(const std::set<int>& alsoTaken = {}) const;
  void Add(CustomGameRecord record);
  // Takes out the game's record; false when there is none.
  bool Remove(int number);

  // The text Save writes: "[R-0301]", then per record its first line
  // (number, name fitted to 50 columns, base game), its rule line and 28
  // empty lines, each ended by CR LF.
  StringList NormalLines() const;
  std::string NormalText() const { return platform::JoinLinesCrLf(NormalLines()); }
  // False when the file could not be written (said as for Load); the file on
  // disk is then as it was.
  bool Save(std::string* error = nullptr);

 private:
  std::vector<CustomGameRecord> records_;
  bool exists_ = false;
  bool damaged_ = false;
  StringList strayLines_;
};

// The message of a customised-games file that has every number taken.
inline constexpr const char* kNoFreeCustomNumber =
    "No more customized games can be created: all the numbers from 8000 to 9999 are in use.\r"
    "Delete a customized game you no longer play to make room for a new one.";
