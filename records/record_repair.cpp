/*
 * Takes a damaged file through keeping, changing and telling, in that order.
 * RepairLoadedRecordFile runs the format's own repair on the bytes in memory and hands a changed
 * file to StoreRecordRepair, while SetAsideUnreadableFile removes the file instead. The copy comes
 * first because it is made from the disk, where the damage stands only until the save or the
 * removal.
 */
#include "records/record_repair.h"

#include <QFile>
#include <QString>

#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/record_context.h"
#include "records/record_file.h"

namespace {

bool IsDigitRun(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool IsNumberSection(std::string_view name) { return name.size() == kNumberSectionDigits && IsDigitRun(name); }

void TellRecordRepair(const std::string& whatHappened, bool kept, const QString& keptAs) {
  platform::MessageRequest request;
  request.text = whatHappened + (kept ? "\nThe file as it was is kept as " + platform::ToAnsi(keptAs) + "."
                                      : "\nThe file as it was could not be kept.");
  request.icon = platform::MsgIcon::Warning;
  platform::ShowMessageBox(request);
  if (GetRecordHooks().repaintMainWindows) GetRecordHooks().repaintMainWindows();
}

bool StoreRecordRepair(RecordFile& file, const std::string& whatHappened) {
  QString keptAs;
  // A failed copy does not stop the repair; `kept` only chooses the sentence the user reads.
  const bool kept = file.KeepDamagedCopy(&keptAs);
  if (!file.Save()) return false;
  TellRecordRepair(whatHappened, kept, keptAs);
  return true;
}

bool SetAsideUnreadableFile(RecordFile& file, const std::string& whatHappened) {
  QString keptAs;
  if (!file.KeepDamagedCopy(&keptAs)) return false;
  if (!QFile::remove(platform::ResolvePath(file.FileName()))) {
    platform::ShowErrorBox("Error in deleting the file: " + ShownPath(file.FileName()));
    return false;
  }
  TellRecordRepair(whatHappened, true, keptAs);
  return true;
}

bool RepairLoadedRecordFile(RecordFile& file, bool (*repair)(RecordFile&)) {
  // `repair` is not called for a missing file. Its true means that it changed the bytes, so a
  // sound file is neither copied nor saved.
  if (!file.Exists() || !repair(file)) return true;
  return StoreRecordRepair(file, "The records file " + ShownPath(file.FileName()) +
                                     " was damaged. What could be read is kept and the damaged part was removed.");
}
