#include "records/record_repair.h"

#include <QString>

#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "records/record_context.h"
#include "records/record_file.h"

namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool IsNumberSection(std::string_view name) { return name.size() == kNumberSectionDigits && AllDigits(name); }

bool StoreRecordRepair(RecordFile& file, const std::string& whatHappened) {
  QString keptAs;
  const bool kept = file.KeepDamagedCopy(&keptAs);
  if (!file.Save()) return false;
  platform::MessageRequest request;
  request.text = whatHappened + (kept ? "\nThe file as it was is kept as " + platform::ToAnsi(keptAs) + "."
                                      : "\nThe file as it was could not be kept.");
  request.icon = platform::MsgIcon::Warning;
  platform::ShowMessageBox(request);
  if (GetRecordHooks().repaintMainWindows) GetRecordHooks().repaintMainWindows();
  return true;
}

bool RepairLoadedRecordFile(RecordFile& file, bool (*repair)(RecordFile&)) {
  if (!file.Exists() || !repair(file)) return true;
  return StoreRecordRepair(file, "The records file " + ShownPath(file.FileName()) +
                                     " was damaged. What could be read is kept and the damaged part was removed.");
}
