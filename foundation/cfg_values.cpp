#include "foundation/cfg_values.h"

#include <algorithm>
#include <iterator>

#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"

namespace {

constexpr const char* kYes = "Y";
constexpr const char* kNo = "N";
constexpr const char* kStepUsed = "1";
constexpr const char* kStepFree = "0";

// The digits of "Undo_Enabled", in UndoMode order.
constexpr const char* kUndoModeDigits[] = {"0", "1", "2"};
constexpr const char* kCardScoringText = "01";

struct SizeLetter {
  CardSize size;
  char letter;
};
constexpr SizeLetter kSizeLetters[] = {
    {CardSize::kLarge, 'S'}, {CardSize::kStandard, 'B'}, {CardSize::kMedium, 'M'}, {CardSize::kSmall, 'L'}};

bool SameField(CfgField a, CfgField b) { return a.pos == b.pos && a.len == b.len; }

}  // namespace

bool CfgFlag(CfgField field) {
  const std::string value = GetCfgField(field);
  if (value == kYes) return true;
  if (value == kNo) return false;
  return std::any_of(std::begin(cfg_field::kOnUnlessN), std::end(cfg_field::kOnUnlessN),
                     [field](CfgField f) { return SameField(f, field); });
}

bool CfgFlag(CfgField field, CfgFlagReading reading) {
  const std::string value = GetCfgField(field);
  if (value == kYes) return true;
  if (value == kNo) return false;
  return reading == CfgFlagReading::kUnlessN;
}

void SetCfgFlag(CfgField field, bool on) { SetCfgField(field, on ? kYes : kNo); }

bool CfgStepUsed(CfgField usedField) { return GetCfgField(usedField) == kStepUsed; }

void SetCfgStepUsed(CfgField usedField, bool used) { SetCfgField(usedField, used ? kStepUsed : kStepFree); }

UndoMode CfgUndoMode() {
  const std::string digit = GetCfgField(cfg_field::kUndoEnabled);
  if (digit == kUndoModeDigits[static_cast<int>(UndoMode::kNone)]) return UndoMode::kNone;
  if (digit == kUndoModeDigits[static_cast<int>(UndoMode::kNeverTwiceInARow)]) return UndoMode::kNeverTwiceInARow;
  return UndoMode::kFree;
}

void SetCfgUndoMode(UndoMode mode) { SetCfgField(cfg_field::kUndoEnabled, kUndoModeDigits[static_cast<int>(mode)]); }

bool CfgScoresCards() { return GetCfgField(cfg_field::kScoringMode) == kCardScoringText; }

void SetCfgCardScoring() { SetCfgField(cfg_field::kScoringMode, kCardScoringText); }

CardSize CardSizeOfLetter(char letter) {
  for (const SizeLetter& s : kSizeLetters)
    if (s.letter == letter) return s.size;
  return CardSize::kUnknown;
}

char CardSizeLetter(CardSize size) {
  for (const SizeLetter& s : kSizeLetters)
    if (s.size == size) return s.letter;
  return ' ';
}

CardSize CfgCardSize(CfgField sizeField) {
  const std::string letter = GetCfgField(sizeField);
  return letter.size() == 1 ? CardSizeOfLetter(letter[0]) : CardSize::kUnknown;
}

void SetCfgCardSize(CfgField sizeField, CardSize size) {
  SetCfgField(sizeField, size == CardSize::kUnknown ? std::string() : std::string(1, CardSizeLetter(size)));
}

int CfgNumber(CfgField field, int fallback) { return StrToIntDef(GetCfgField(field), fallback); }
