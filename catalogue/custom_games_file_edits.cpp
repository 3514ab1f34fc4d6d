#include "catalogue/custom_games_file_edits.h"

#include "catalogue/custom_games_file.h"
#include "platform/ansi_text.h"
#include "platform/paths.h"
#include "records/clear_records.h"
#include "records/record_file.h"
#include "records/record_repair.h"

namespace {

// Enough of the lines for the user to find them in the kept copy.
constexpr size_t kMostShownLines = 5;

}  // namespace

bool RemoveCustomGameRecord(int game, std::string* error) {
  CustomGamesFile file;
  if (!file.Load(error)) return false;
  // An unknown number leaves the file untouched, damaged or not.
  if (!file.Remove(game)) return true;
  return file.Save(error);
}

std::optional<int> NextFreeCustomGameNumber() {
  CustomGamesFile file;
  // A file that cannot be read might use any number.
  std::string unread;
  if (!file.Load(&unread)) return std::nullopt;
  const int next = file.NextFreeNumber(GamesWithRecords());
  return next < 0 ? std::nullopt : std::optional<int>(next);
}

bool RepairDamagedCustomGamesFile() {
  CustomGamesFile file;
  std::string unread;
  if (!file.Load(&unread) || file.StrayLines().empty()) return true;
  const std::string fileName(kCustomGamesFile);
  QString keptAs;
  const bool kept = RecordFile(fileName).KeepDamagedCopy(&keptAs);
  // Kept already (or told why not): the mended file is written as a new one
  // would be, without a second copy.
  CustomGamesFile mended;
  for (const CustomGameRecord& record : file.Records()) mended.Add(record);
  if (!mended.Save()) return false;
  std::string lines;
  const StringList& stray = file.StrayLines();
  for (size_t i = 0; i < stray.size() && i < kMostShownLines; ++i)
    lines += "\n\"" + TrimRightBlanks(stray[i]) + "\"";
  if (stray.size() > kMostShownLines)
    lines += "\nand " + IntToStr(static_cast<long long>(stray.size() - kMostShownLines)) + " more";
  TellRecordRepair("The customized games file " + platform::ShownPath(fileName) +
                       " was damaged: these lines name no customized game and were left out:" + lines +
                       "\nThe games they named are no longer listed; their numbers are not given to new games "
                       "while their records remain.",
                   kept, keptAs);
  return true;
}
