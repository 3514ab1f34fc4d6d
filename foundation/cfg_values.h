#pragma once
// The fields of foundation/cfg_fields.h read as what they mean: a yes/no field
// as a bool, a choice as an enum, a number as an int. The store keeps its own
// text ("Y"/"N", digits, letters); only this file knows how each meaning is
// spelled there.
#include "foundation/cfg_fields.h"
#include "foundation/cfg_keys.h"

namespace cfg_field {

// The yes/no fields that are on unless they hold "N", so that a damaged store
// still animates and asks first. Others are on only when they hold "Y".
inline constexpr CfgField kOnUnlessN[] = {
    kCardsShadowed, kIrregularPiles,    kCardsAnimate,     kDealAnimation, kRedealAnimation,
    kAutomaticFaceUp, kConfirmQuitGame, kConfirmHiScoreEntry, kStatusBar,
};

}  // namespace cfg_field

// A yes/no field: "Y" on, "N" off; anything else as the field's list above says.
bool CfgFlag(CfgField field);
void SetCfgFlag(CfgField field, bool on);
// The same, with a damaged field read as this one reader needs: the customise
// dialog ticks a few boxes unless their field is "N".
bool CfgFlag(CfgField field, CfgFlagReading reading);

// The undo-used and redo-used marks (cfg_field::kUndoUsed, kRedoUsed): "1"
// after a step, "0" once a move or a new game clears them.
bool CfgStepUsed(CfgField usedField);
void SetCfgStepUsed(CfgField usedField, bool used);

// "Undo_Enabled" (cfg_field::kUndoEnabled). The values are the stored digits
// and the numbers of the options dialog's buttons; any other text undoes
// freely.
enum class UndoMode { kFree = 0, kNeverTwiceInARow = 1, kNone = 2 };
UndoMode CfgUndoMode();
void SetCfgUndoMode(UndoMode mode);

// A card size letter (cfg_field::kCardSize, or the one kept aside,
// kCardSizeAside): "S" 85x115, "B" 71x96, "M" 59x80, "L" 25x32 pixels.
// An empty field, or one of another letter, is kUnknown.
enum class CardSize { kUnknown, kLarge, kStandard, kMedium, kSmall };
CardSize CfgCardSize(CfgField sizeField);
void SetCfgCardSize(CfgField sizeField, CardSize size);
// The letter as the pictures' resource names spell it; a blank for kUnknown.
char CardSizeLetter(CardSize size);
CardSize CardSizeOfLetter(char letter);

// "Scoring mode" (cfg_field::kScoringMode): "01" scores the cards played and
// is the only mode the program sets, at every start; any other text keeps the
// running score at 0. The stored text also names the hi-score list.
bool CfgScoresCards();
void SetCfgCardScoring();

// A number field; `fallback` when it holds no number.
int CfgNumber(CfgField field, int fallback);
