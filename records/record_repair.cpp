#include "records/record_repair.h"

#include "platform/message_box.h"
#include "records/record_file.h"

namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void TellRepaired(const RecordFile& file) {
  platform::MessageRequest request;
  request.text = "The records file " + file.FileName() +
                 " was damaged. What could be read is kept and the damaged part was removed; the file as it "
                 "was is kept as " + DamagedCopyName(file.FileName()) + ".";
  request.icon = platform::MsgIcon::Warning;
  platform::ShowMessageBox(request);
}

}  // namespace

bool IsNumberSection(std::string_view name) { return name.size() == kNumberSectionDigits && AllDigits(name); }

bool RepairLoadedRecordFile(RecordFile& file, bool (*repair)(RecordFile&)) {
  if (!file.Exists() || !repair(file)) return true;
  file.KeepDamagedCopy();
  const bool saved = file.Save();
  TellRepaired(file);
  return saved;
}
