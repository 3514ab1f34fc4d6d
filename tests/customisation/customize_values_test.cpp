// The customise dialog's values apart from its controls: loading, the
// preview on the table and its undoing, and what "OK" writes.
#include "customisation/customize_values.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tests/customisation/customize_fixture.h"
#include "tests/support/kill_points.h"
#include "tests/support/test_support.h"

namespace {

using namespace customize;
using CustomizeValuesTest = qbtest::CustomizeFixture;

// One table checks both functions, so each of the five slider positions must survive the trip to a
// speed and back. Higher positions mean smaller numbers: position 1 gives 50, position 5 gives 0.
TEST(CustomizeTables, CardSpeedAndTrackPositionMapBothWays) {
  const std::pair<int, int> scale[] = {{1, 50}, {2, 25}, {3, 10}, {4, 3}, {5, 0}};
  for (const auto& [pos, speed] : scale) {
    EXPECT_EQ(CardSpeedFromTrackPos(pos), speed) << pos;
    EXPECT_EQ(TrackPosFromCardSpeed(speed), pos) << speed;
  }
  // Speeds off the scale show at the nearest speed on it.
  const std::pair<int, int> offScale[] = {{99, 1}, {40, 1}, {30, 2}, {12, 3}, {5, 4}, {1, 5}, {-4, 5}};
  // 40 lies 10 from 50 and 15 from 25, so it shows at position 1, while 30 is nearer 25 and shows
  // at 2. Values beyond the ends, 99 and -4, stop at positions 1 and 5.
  for (const auto& [speed, pos] : offScale) EXPECT_EQ(TrackPosFromCardSpeed(speed), pos) << speed;
}

TEST(CustomizeTables, StoredCardSetFindsItsEntryThroughTheSetCodes) {
  struct Case {
    const char* set;
    const char* size;
    int code;
  };
  const Case cases[] = {
      {"001", "B", 1}, {"002", "B", 2}, {"003", "B", 3}, {"005", "B", 5},
      {"003", "M", 6},  // the small set, not "Classic 3"
      {"001", "S", 4},  // the large set, not "Default"
      {"002", "M", 2},  // no entry of that size: the entry of the set number
      {"004", "B", 0},  // no entry at all: set 004 is not shown as another set
  };
  // Number and size letter are looked up together because one number can have several entries:
  // "003" is code 3 with "B" but code 6 with "M".
  for (const Case& c : cases) EXPECT_EQ(CardSetCodeFor(c.set, c.size), c.code) << c.set << c.size;
  // The way back is checked over the built-in list itself, so an entry added there is covered
  // without a new row here.
  for (const CardSetEntry& e : BuiltInCardSets()) EXPECT_EQ(CardSetOfCode(e.code), e.set);
}

TEST(CustomizeTables, BackgroundEntryGivesItsFields) {
  const long long colour = 4210752;
  struct Case {
    int code;
    BackgroundFields fields;
  };
  const Case cases[] = {
      {kCustomItemCode, {"0", 0, 0, "N", "Y"}},
      {kFolderCode, {"0", 0, 0, "Y", "N"}},
      {kCustomizedFolderCode, {"0", 0, 0, "Y", "N"}},
      {kCustomColourCode, {"0", colour, 0, "N", "N"}},
      {16711680, {"0", 0, 16711680, "N", "N"}},
      {1001, {"0", 0, 1001, "N", "N"}},
      {1000, {"1000", 0, 0, "N", "N"}},
      {101, {"101", 0, 0, "N", "N"}},
      {2, {"2", 0, 0, "N", "N"}},
  };
  // The code alone decides which field carries the choice: 1000 still goes into the picture field,
  // 1001 already into the fixed colour. The colour argument shows up for kCustomColourCode and for
  // no other row.
  for (const Case& c : cases) EXPECT_EQ(BackgroundFieldsOf({true, c.code, "x"}, colour), c.fields) << c.code;
}

TEST(CustomizeTables, BackgroundDisplayNameAndPathRoundTrip) {
  EXPECT_EQ(FormatBackgroundName("C:\\Pictures\\sea.jpg"), "sea.jpg (C:\\Pictures\\)");
  EXPECT_EQ(ParseBackgroundName("sea.jpg (C:\\Pictures\\)"), "C:\\Pictures\\sea.jpg");
  // The first path displays as "sea (1).jpg (/home/me/my pics (old)/)". The border between name
  // and folder is the second of three " (", so parsing can split neither at the first nor at the
  // last one.
  for (const char* path : {"/home/me/my pics (old)/sea (1).jpg", "/tmp/a.bmp", "C:\\a b\\c.jpg"})
    EXPECT_EQ(ParseBackgroundName(FormatBackgroundName(path)), path);
}

TEST_F(CustomizeValuesTest, LoadsTheStoredChoices) {
  // The fields are changed before the session is built, because it takes its values from the store
  // at that moment.
  SetCfgField(cfg_field::kSoundsEnabled, "N");
  SetCfgField(SoundEntries()[3].setting->field, "N");
  SetCfgField(cfg_field::kCardMoveSpeed, "03");
  SetCfgField(cfg_field::kCardSet, "004");
  CustomizeSession session(host_);
  const CustomizeValues& v = session.values;
  EXPECT_TRUE(v.soundsDisabled);
  // Sounds off as a whole do not hide the single choices.
  for (size_t i = 0; i < SoundEntries().size(); ++i) EXPECT_EQ(v.soundOn[i], i != 3) << i;
  // The stored "03" is read as the number 3, which is position 4 on the speed scale.
  EXPECT_EQ(v.speedPos, 4);
  // Set "004" has no entry to select, yet the choice keeps number and size together so that "OK"
  // can write the same set again.
  EXPECT_EQ(v.cardSetChoice, "004B");
  EXPECT_FALSE(v.cardSet.selected);
  EXPECT_EQ(v.cardBack, (TreeChoice{true, kCustomItemCode, "My back"}));
  EXPECT_EQ(v.workingColour, 255);
  // The start file has no items for the winning animation, so these two are the defaults.
  EXPECT_EQ(v.winningAnimation, "(Random)");
  EXPECT_EQ(v.winningTime, "30");
  EXPECT_TRUE(session.UndoOnClose());
}

TEST_F(CustomizeValuesTest, BackgroundEntryIsTheOneTheTableShows) {
  struct Case {
    const char *picture, *colour, *fixed, *isDefault, *isCustom;
    TreeChoice entry;
  };
  const std::string buttonFace = IntToStr(kButtonFaceColour);
  // The default flag outranks the picture, the picture outranks the colour, and the colour
  // outranks the fixed colour. A colour of 0 or the button face counts as none, so the third row
  // falls through to 8388608; with both colours 0 the custom colour entry is left.
  const Case cases[] = {
      {"0", "255", "32768", "N", "N", {true, kCustomColourCode, ""}},        // a colour of its own
      {"0", buttonFace.c_str(), "32768", "N", "N", {true, 32768, ""}},       // the first start: "Green"
      {"0", "0", "8388608", "N", "N", {true, 8388608, ""}},                  // "Navy"
      {"278", "255", "32768", "N", "N", {true, 278, ""}},                    // the picture wins
      {"278", "255", "32768", "Y", "N", {true, kFolderCode, "Colors"}},      // the default background
      {"0", "0", "0", "N", "N", {true, kCustomColourCode, ""}},
  };
  // Every case sets all five fields, so nothing carries over from the row before.
  for (const Case& c : cases) {
    SetCfgField(cfg_field::kBackgroundPicture, c.picture);
    SetCfgField(cfg_field::kBackgroundColour, c.colour);
    SetCfgField(cfg_field::kFixedBackgroundColour, c.fixed);
    SetCfgField(cfg_field::kDefaultBackground, c.isDefault);
    SetCfgField(cfg_field::kCustomizedBackground, c.isCustom);
    EXPECT_EQ(LoadCustomizeValues(platform::IniFile("DATA\\Cfg.dat")).background, c.entry)
        << c.picture << " " << c.colour << " " << c.fixed << " " << c.isDefault;
  }
}

TEST_F(CustomizeValuesTest, ApplyThenCancelPutsTheTableBackAndLeavesTheFile) {
  const std::string before = FileBytes();
  const AppearanceSnapshot opened = TakeAppearanceSnapshot();
  CustomizeSession session(host_);
  ChooseOtherAppearance(session.values);
  // A back of the player's own is chosen because its name is kept in the file and not in a field,
  // which makes the preview touch the file.
  session.values.cardBack = {true, kCustomItemCode, "Other back"};
  session.Apply();
  ASSERT_EQ(host_.rebuilds.size(), 1u);
  // The host took this record while the table was being rebuilt, which is the one moment the file
  // names the new back. The reference must not be used after the next rebuild, since the vector
  // may move its elements.
  const auto& preview = host_.rebuilds[0];
  // Code 6 is set "003" in size "M", so one entry changes two fields.
  EXPECT_EQ(preview.fields.fields[1], "003");
  EXPECT_EQ(preview.fields.fields[0], "M");
  EXPECT_EQ(preview.fields.fields[4], "278");
  EXPECT_EQ(preview.fields.fields[11], "Y");
  // The table routines read the new back's name while they run ...
  EXPECT_EQ(preview.deckKey, "Other back");
  // ... and the file has it back once the preview stands.
  EXPECT_EQ(FileBytes(), before);

  // Cancel and Close together add one rebuild, not two; that rebuild must already see the restored
  // fields.
  session.Cancel();
  session.Close();
  EXPECT_EQ(TakeAppearanceSnapshot(), opened);
  ASSERT_EQ(host_.rebuilds.size(), 2u);
  EXPECT_EQ(host_.rebuilds[1].fields, opened);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(host_.syncedGames.empty());
  EXPECT_EQ(host_.mainOptionCalls, 0);
}

TEST_F(CustomizeValuesTest, TitleBarCloseWritesNothingAndRedrawsTheTableUnchanged) {
  const std::string before = FileBytes();
  const AppearanceSnapshot opened = TakeAppearanceSnapshot();
  CustomizeSession session(host_);
  ChooseOtherAppearance(session.values);
  session.values.soundsDisabled = true;
  // Close with neither Confirm nor Cancel before it drops the session's values, but still rebuilds
  // the table once.
  session.Close();
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(TakeAppearanceSnapshot(), opened);
  ASSERT_EQ(host_.rebuilds.size(), 1u);
  EXPECT_EQ(host_.rebuilds[0].fields, opened);
  EXPECT_EQ(GetCfgField(cfg_field::kSoundsEnabled), "Y");
  EXPECT_TRUE(host_.syncedGames.empty());
  EXPECT_EQ(host_.foundationRedraws, 1);
}

TEST_F(CustomizeValuesTest, ApplyThenOkKeepsTheChoiceAndWritesIt) {
  CustomizeSession session(host_);
  ChooseOtherAppearance(session.values);
  session.Apply();
  // Confirm must come before Close: it ends the wish to undo, and without it Close would put back
  // the fields that Apply changed.
  ASSERT_TRUE(session.Confirm());
  session.Close();
  EXPECT_FALSE(session.UndoOnClose());
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "003");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "M");
  EXPECT_EQ(GetCfgField(cfg_field::kCardBack), "018");
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardBack), "N");
  EXPECT_EQ(GetCfgField(cfg_field::kBackgroundPicture), "278");
  EXPECT_EQ(GetCfgField(cfg_field::kIrregularPiles), "Y");
  // The store pads numbers to three digits, "003" and "018", while the file holds them plain as 3
  // and 18.
  EXPECT_EQ(Key("Card"), "3");
  EXPECT_EQ(Key("Card_Size"), "M");
  EXPECT_EQ(Key("Back_Card"), "18");
  // Choosing a built-in back must also empty the item that held "My back".
  EXPECT_EQ(Key("Customized_Deck"), "");
  EXPECT_EQ(Key("Background_bmp"), "278");
  EXPECT_EQ(Key("Piles_TT"), "Y");
  // One rebuild comes from Apply and one from the confirmed end of the dialog.
  ASSERT_EQ(host_.rebuilds.size(), 2u);
  EXPECT_EQ(host_.rebuilds[1].fields, TakeAppearanceSnapshot());
  EXPECT_EQ(host_.syncedGames, std::vector<int>{1});
  EXPECT_EQ(host_.mainOptionCalls, 1);
}

TEST_F(CustomizeValuesTest, OkClearsTheCardSetKeptAsideForSmallerCards) {
  SetCfgField(cfg_field::kCardSetAside, "001");
  SetCfgField(cfg_field::kCardSizeAside, "B");
  SetCfgField(cfg_field::kCardSet, "003");
  SetCfgField(cfg_field::kCardSize, "M");
  CustomizeSession session(host_);
  // Set "003" in size "M" would normally load as code 6. With a set kept aside the folder is
  // selected instead, and "OK" then writes the set from the stored choice.
  EXPECT_EQ(session.values.cardSet.code, kCustomizedFolderCode);
  ASSERT_TRUE(session.Confirm());
  session.Close();
  EXPECT_EQ(GetCfgField(cfg_field::kCardSetAside), "");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "");
  EXPECT_EQ(Key("Card"), "3");
  EXPECT_EQ(Key("Card_Size"), "M");
}

TEST_F(CustomizeValuesTest, FixedColourKeepsTheCustomColourInTheFileOnly) {
  {
    CustomizeSession session(host_);
    session.values.background = {true, 8388608, ""};  // "Navy"
    ASSERT_TRUE(session.Confirm());
    session.Close();
  }
  EXPECT_EQ(Key("Background_Fixed_Col"), "8388608");
  EXPECT_EQ(Key("Background_Col"), "255");
  // The 0 takes the old colour out of force. If 255 stayed in the store, loading would rank it
  // above the fixed colour and show the wrong entry.
  EXPECT_EQ(GetCfgField(cfg_field::kBackgroundColour), "0");
  EXPECT_EQ(GetCfgField(cfg_field::kFixedBackgroundColour), "8388608");
  // The colour the file keeps is not in force: the next opening starts as a first one.
  CustomizeSession again(host_);
  EXPECT_EQ(again.values.workingColour, kButtonFaceColour);
  EXPECT_EQ(again.values.background.code, 8388608);
}

TEST_F(CustomizeValuesTest, ButtonFaceColourIsWrittenAsTheSystemColour) {
  SetCfgField(cfg_field::kBackgroundColour, IntToStr(kButtonFaceColour));
  CustomizeSession session(host_);
  EXPECT_EQ(session.values.workingColour, kButtonFaceColour);
  ASSERT_TRUE(session.Confirm());
  // The store holds the plain colour value, while the file gets the negative system form,
  // -2147483648 + 15.
  EXPECT_EQ(Key("Background_Col"), "-2147483633");
}

TEST_F(CustomizeValuesTest, DisablingAllSoundsKeepsEachSoundChoice) {
  CustomizeSession session(host_);
  // In the session the main switch and the single choices are independent. It is the form that
  // marks every sound off when its box is ticked.
  session.values.soundsDisabled = true;
  session.values.soundOn[0] = false;  // "New game"
  ASSERT_TRUE(session.Confirm());
  EXPECT_EQ(Key("Sounds_Enabled"), "N");
  EXPECT_EQ(GetCfgField(cfg_field::kSoundsEnabled), "N");
  for (size_t i = 0; i < SoundEntries().size(); ++i) {
    const SoundEntry& s = SoundEntries()[i];
    const std::string key(s.setting->name);
    EXPECT_EQ(Key(key.c_str()), i == 0 ? "N" : "Y") << key;
    EXPECT_EQ(GetCfgField(s.setting->field), i == 0 ? "N" : "Y") << key;
  }
}

TEST_F(CustomizeValuesTest, WinningTimeThatIsNoNumberIsWrittenAsThirty) {
  // The whole text has to be a number: "12x" is not cut down to 12.
  for (const char* text : {"", "abc", "12x"}) {
    CustomizeSession session(host_);
    session.values.winningTime = text;
    ASSERT_TRUE(session.Confirm());
    EXPECT_EQ(Key("Winning_Animations_Time"), "30") << text;
  }
}

TEST_F(CustomizeValuesTest, OkWritesEveryKeyInTheDialogsOrder) {
  CustomizeSession session(host_);
  CustomizeValues& v = session.values;
  ChooseOtherAppearance(v);
  v.autoplayMode = 2;
  v.autoplayGames = "YYNY";
  v.autoplayCustom = "8001N8003Y";
  v.speedPos = 5;
  v.cursorCode = 12;
  v.winningAnimation = "Circles";
  v.winningTime = "120";
  v.undoLevel = 2;
  v.statisticsDisabled = true;
  v.highlightMark = 3;
  ASSERT_TRUE(session.Confirm());
  session.Close();
  std::string golden;
  // The comparison is byte for byte, so it also fixes the order of the items and the line ends. A
  // changed or added item needs the expected file changed with it.
  ASSERT_TRUE(platform::ReadFileBytes(QStringLiteral(QB_FIXTURES_DIR "/customisation/cfg_after_ok.dat"), golden));
  EXPECT_EQ(FileBytes(), golden);
  EXPECT_EQ(MainGame().Word(state::kAutoplayAllGames), 2);
  EXPECT_EQ(MainGame().Word(state::kStatisticsDisabled), 1);
  EXPECT_EQ(MainGame().Word(state::kHighlightFoundations), 3);
  // Position 5 is speed 0, which the store keeps as two digits.
  EXPECT_EQ(GetCfgField(cfg_field::kCardMoveSpeed), "00");
  EXPECT_EQ(GetCfgField(cfg_field::kMousePointer), "12");
  EXPECT_EQ(host_.cursor, 12);
}

}  // namespace

namespace {

// "OK" of the dialog as its button runs it, from the start the fixture sets:
// every kind of value changed, then written, then the dialog closed.
void RunOkFromTheStart(qbtest::CustomizeFixture& fixture, const std::function<void(CustomizeValues&)>& choose,
                       qbtest::RecordingHost& host) {
  // Every run has to begin from the same file, store and engine words, because an earlier run has
  // already changed them.
  fixture.StartAgain();
  CustomizeSession session(host);
  choose(session.values);
  session.Confirm();
  session.Close();
}

}  // namespace

TEST_F(CustomizeValuesTest, AKillDuringOkLeavesTheSettingsAsTheyWereOrAsChosen) {
  const auto choose = [](CustomizeValues& v) {
    ChooseOtherAppearance(v);
    v.soundsDisabled = true;
    v.undoLevel = 2;
    // Negating the loaded value makes sure that it differs from the stored one. Run twice without
    // a fresh start, it would turn back.
    v.confirmQuit = !v.confirmQuit;
    v.speedPos = 1;
    v.winningTime = "7";
  };
  const QString folder = data_.Path();
  const qbtest::FolderFiles before = qbtest::SnapshotFolder(folder);
  // A run without a kill supplies the folder that a finished "OK" leaves.
  RunOkFromTheStart(*this, choose, host_);
  const qbtest::FolderFiles after = qbtest::SnapshotFolder(folder);
  // If "OK" changed nothing, the check after each kill would hold without proving anything.
  ASSERT_NE(after, before);
  const int kills = qbtest::KillAtEachRewrite(folder, before, [&] { RunOkFromTheStart(*this, choose, host_); },
                                              [&](int at) {
                                                const qbtest::FolderFiles now = qbtest::SnapshotFolder(folder);
                                                // The whole folder is compared, so a file left
                                                // behind by an interrupted rewrite counts as a mixed
                                                // state just as a half-written Cfg.dat does.
                                                EXPECT_TRUE(now == before || now == after)
                                                    << "killed at rewrite " << at << ":\n"
                                                    << (now.count("Cfg.dat") ? now.at("Cfg.dat") : "<none>");
                                              });
  // With no rewrite reached, the check above would never have run.
  EXPECT_GE(kills, 1);
}
