/*
 * Covers the typed readers and writers on top of the configuration store: flags, undo marks, undo
 * mode, card sizes, numbers and the scoring mode. Most tests put raw text into a field with
 * SetCfgField and look at the typed reading, then write a typed value and look at the raw text.
 * Empty and damaged texts are tried throughout, since each reader has to settle on a defined value
 * for them. The fixture recreates the shared store before each test.
 */
#include "foundation/cfg_values.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>

#include "foundation/cfg_record.h"

namespace {

class CfgValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateCfgRecord(); }
};

// A field, the raw text put into it and the flag it must then read as.
struct StoredFlag {
  CfgField field;
  const char* text;
  bool on;
};

struct StoredUndoMode {
  const char* text;
  UndoMode mode;
};

struct StoredCardSize {
  const char* text;
  CardSize size;
};

// The fallback is what the caller passes in; the value is what must come back, which equals the
// fallback only when the text holds no number or holds that same number.
struct StoredNumber {
  CfgField field;
  const char* text;
  int fallback;
  int value;
};

}  // namespace

// "Y" and "N" read alike everywhere; an empty or damaged field reads as its
// own field says: off for most, on for the few that are on unless "N".
TEST_F(CfgValuesTest, FlagsReadTheirTextAndTheFieldsOwnMeaningOtherwise) {
  // The letters are matched in upper case only. "y" is therefore damaged text and reads as off for
  // the sounds, and "n" is damaged too and reads as on for the shadowed cards.
  const StoredFlag cases[] = {
      {cfg_field::kSoundsEnabled, "Y", true},     {cfg_field::kSoundsEnabled, "N", false},
      {cfg_field::kSoundsEnabled, "", false},     {cfg_field::kSoundsEnabled, "X", false},
      {cfg_field::kSoundsEnabled, "y", false},    {cfg_field::kShowTime, "", false},
      {cfg_field::kRightClickToFoundations, "?", false},
      {cfg_field::kCardsShadowed, "Y", true},     {cfg_field::kCardsShadowed, "N", false},
      {cfg_field::kCardsShadowed, "", true},      {cfg_field::kCardsShadowed, "X", true},
      {cfg_field::kCardsShadowed, "n", true},     {cfg_field::kConfirmQuitGame, "", true},
      {cfg_field::kStatusBar, "0", true},         {cfg_field::kIrregularPiles, "", true},
      {cfg_field::kIrregularPiles, "N", false},
  };
  for (const StoredFlag& c : cases) {
    SetCfgField(c.field, c.text);
    EXPECT_EQ(CfgFlag(c.field), c.on) << "field at " << c.field.pos << " holding \"" << c.text << "\"";
  }
}

// A reader that asks for its own reading gets it for a damaged field only.
TEST_F(CfgValuesTest, AFlagReadOneWayDiffersOnlyWhenDamaged) {
  // One field that is off when damaged and one that is on, so the requested reading is seen to
  // override either meaning.
  for (const CfgField field : {cfg_field::kShowTime, cfg_field::kCardsShadowed}) {
    for (const auto& [text, whenY, unlessN] :
         {std::tuple{"Y", true, true}, {"N", false, false}, {"", false, true}, {"X", false, true}}) {
      SetCfgField(field, text);
      EXPECT_EQ(CfgFlag(field, CfgFlagReading::kWhenY), whenY) << field.pos << " holding \"" << text << "\"";
      EXPECT_EQ(CfgFlag(field, CfgFlagReading::kUnlessN), unlessN) << field.pos << " holding \"" << text << "\"";
    }
  }
}

TEST_F(CfgValuesTest, FlagsAreStoredAsYOrN) {
  for (const CfgField field : {cfg_field::kSoundsEnabled, cfg_field::kCardsShadowed}) {
    // Starts from damaged text, so both writes have to change the field. Off must be stored as "N"
    // and not as a blank, because an empty kCardsShadowed reads as on.
    SetCfgField(field, "X");
    SetCfgFlag(field, true);
    EXPECT_EQ(GetCfgField(field), "Y") << field.pos;
    SetCfgFlag(field, false);
    EXPECT_EQ(GetCfgField(field), "N") << field.pos;
    EXPECT_FALSE(CfgFlag(field)) << field.pos;
  }
}

TEST_F(CfgValuesTest, UndoStepMarksAreOneOrZero) {
  for (const CfgField field : {cfg_field::kUndoUsed, cfg_field::kRedoUsed}) {
    // Unlike the flags, a mark is set by "1" alone; "Y" counts as not used.
    for (const auto& [text, used] : {std::pair{"1", true}, {"0", false}, {"", false}, {"Y", false}}) {
      SetCfgField(field, text);
      EXPECT_EQ(CfgStepUsed(field), used) << field.pos << " holding \"" << text << "\"";
    }
    SetCfgStepUsed(field, true);
    EXPECT_EQ(GetCfgField(field), "1");
    SetCfgStepUsed(field, false);
    EXPECT_EQ(GetCfgField(field), "0");
  }
  // The marks are apart: using an undo leaves redo free.
  SetCfgStepUsed(cfg_field::kUndoUsed, true);
  // The loop above left both marks at "0", so a redo mark set here could only come from the undo
  // write.
  EXPECT_FALSE(CfgStepUsed(cfg_field::kRedoUsed));
}

// Any digit but "1" and "2" undoes freely, as an empty field does.
TEST_F(CfgValuesTest, UndoModeReadsEachDigitAndFreeOtherwise) {
  const StoredUndoMode cases[] = {
      {"0", UndoMode::kFree}, {"1", UndoMode::kNeverTwiceInARow}, {"2", UndoMode::kNone},
      {"", UndoMode::kFree},  {"3", UndoMode::kFree},             {"N", UndoMode::kFree},
  };
  for (const StoredUndoMode& c : cases) {
    SetCfgField(cfg_field::kUndoEnabled, c.text);
    EXPECT_EQ(CfgUndoMode(), c.mode) << "\"" << c.text << "\"";
  }
  // Each mode is written as its digit and read back, so reader and writer cannot drift apart.
  for (const auto& [mode, digit] :
       {std::pair{UndoMode::kFree, "0"}, {UndoMode::kNeverTwiceInARow, "1"}, {UndoMode::kNone, "2"}}) {
    SetCfgUndoMode(mode);
    EXPECT_EQ(GetCfgField(cfg_field::kUndoEnabled), digit);
    EXPECT_EQ(CfgUndoMode(), mode) << digit;
  }
}

// The size and the one kept aside read alike; a lower-case or unknown letter
// is no size.
TEST_F(CfgValuesTest, CardSizeLettersReadAsSizes) {
  // The letters do not follow the English size names: "S" is the large size and "L" the small one.
  // Swapping them would change the size that stored settings stand for.
  const StoredCardSize cases[] = {
      {"S", CardSize::kLarge},   {"B", CardSize::kStandard}, {"M", CardSize::kMedium}, {"L", CardSize::kSmall},
      {"", CardSize::kUnknown},  {"s", CardSize::kUnknown},  {"X", CardSize::kUnknown},
  };
  for (const CfgField field : {cfg_field::kCardSize, cfg_field::kCardSizeAside}) {
    for (const StoredCardSize& c : cases) {
      SetCfgField(field, c.text);
      EXPECT_EQ(CfgCardSize(field), c.size) << field.pos << " holding \"" << c.text << "\"";
    }
  }
}

TEST_F(CfgValuesTest, CardSizesAreStoredAsTheirLetters) {
  for (const auto& [size, letter] : {std::pair{CardSize::kLarge, "S"},
                                     {CardSize::kStandard, "B"},
                                     {CardSize::kMedium, "M"},
                                     {CardSize::kSmall, "L"},
                                     {CardSize::kUnknown, ""}}) {
    // "X" also reads as kUnknown, so for that size only the check of the raw text proves that the
    // field was emptied.
    SetCfgField(cfg_field::kCardSizeAside, "X");
    SetCfgCardSize(cfg_field::kCardSizeAside, size);
    EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), letter);
    EXPECT_EQ(CfgCardSize(cfg_field::kCardSizeAside), size) << letter;
    // kUnknown is left out because it has no letter of its own, only the blank checked below.
    if (size != CardSize::kUnknown) { EXPECT_EQ(CardSizeOfLetter(CardSizeLetter(size)), size) << letter; }
  }
  // The blank is trimmed on reading, which is why the field above comes back as "".
  EXPECT_EQ(CardSizeLetter(CardSize::kUnknown), ' ');
  // The size field's neighbours keep their values.
  SetCfgField(cfg_field::kCardSetAside, "004");
  // Written after its neighbour, so a letter running past the size field would damage "004".
  SetCfgCardSize(cfg_field::kCardSize, CardSize::kMedium);
  EXPECT_EQ(GetCfgField(cfg_field::kCardSetAside), "004");
}

TEST_F(CfgValuesTest, NumbersReadAsIntsAndTheFallbackWithoutOne) {
  // The fallbacks differ from the stored numbers where it matters: "-1" with fallback 0 shows that
  // a negative number is read, and "0" with fallback 10 that a stored zero does not count as
  // missing.
  const StoredNumber cases[] = {
      {cfg_field::kGameNumber, "0042", -1, 42}, {cfg_field::kGameNumber, "-1", 0, -1},
      {cfg_field::kGameNumber, "", -1, -1},     {cfg_field::kMousePointer, "ab", 10, 10},
      {cfg_field::kCardSet, "004", 0, 4},       {cfg_field::kCardMoveSpeed, "0", 10, 0},
  };
  for (const StoredNumber& c : cases) {
    SetCfgField(c.field, c.text);
    EXPECT_EQ(CfgNumber(c.field, c.fallback), c.value) << c.field.pos << " holding \"" << c.text << "\"";
  }
}

TEST_F(CfgValuesTest, OnlyTheCardScoringModeScoresAndItIsStoredAsOhOne) {
  // The text is compared whole, not as a number: "01" scores while "1" does not.
  const std::pair<const char*, bool> cases[] = {{"01", true}, {"00", false}, {"02", false}, {"", false}, {"1", false}};
  for (const auto& [text, scores] : cases) {
    SetCfgField(cfg_field::kScoringMode, text);
    EXPECT_EQ(CfgScoresCards(), scores) << "scoring mode \"" << text << "\"";
  }
  // Starts from a mode that does not score, so the "01" below can only come from
  // SetCfgCardScoring.
  SetCfgField(cfg_field::kScoringMode, "00");
  SetCfgCardScoring();
  EXPECT_EQ(GetCfgField(cfg_field::kScoringMode), "01");
  EXPECT_TRUE(CfgScoresCards());
}
