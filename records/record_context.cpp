/*
 * Holds the one set of hooks through which record code asks the rest of the program for state and
 * names, and builds or reads the short texts records use. A hook that is not set falls back to a
 * default.
 */
#include "records/record_context.h"

#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"

namespace {

// Built at first use, so it is ready even for a caller that runs during static initialization.
RecordHooks& Hooks() {
  static RecordHooks hooks;
  return hooks;
}

}  // namespace

void SetRecordHooks(RecordHooks hooks) { Hooks() = std::move(hooks); }
const RecordHooks& GetRecordHooks() { return Hooks(); }
void ResetRecordHooks() { Hooks() = RecordHooks{}; }

RecordGameState CurrentRecordGameState() {
  return Hooks().gameState ? Hooks().gameState() : RecordGameState{};
}

bool RecordsMayBeWritten() {
  const RecordGameState state = CurrentRecordGameState();
  // Without a gameState hook gameStarted is 0, so the answer is false.
  return !state.statisticsDisabled && state.gameStarted != 0;
}

std::string RecordGameName(int game) {
  const std::string name = Hooks().gameName ? TrimRightBlanks(Hooks().gameName(game)) : std::string();
  return name.empty() ? "game " + IntToStr(game) : name;
}

std::string RecordFileName(const std::string& name) { return GetCfgField(cfg_field::kProgramFolder) + name; }

std::string RecordDate(const QDate& date) {
  return IntToStrZero(date.year(), 4) + IntToStrZero(date.month(), 2) + IntToStrZero(date.day(), 2);
}

std::string RecordTimeOfDay(const QTime& time) {
  const char sep = LocaleTimeSeparator();
  return IntToStrZero(time.hour(), 2) + sep + IntToStrZero(time.minute(), 2) + sep + IntToStrZero(time.second(), 2);
}

bool ParseRecordNumber(std::string_view text, long long& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // A blank text or a lone sign ends here. At most 18 digits are accepted, leading zeros included,
  // so the loop cannot overflow a long long. The result is assigned only on success.
  if (i >= text.size() || text.size() - i > 18) return false;
  long long number = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    number = number * 10 + (text[i] - '0');
  }
  value = negative ? -number : number;
  return true;
}
