#include "customisation/customize_values.h"

#include <span>
#include <vector>

#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"

namespace customize {

namespace {

constexpr const char* kPreference = "Preference";
constexpr const char* kAutoplaySection = "Autoplay";

// Settings fields (position, width) the dialog reads and writes.
constexpr int kCfgBackCard = 21;            // 3 digits
constexpr int kCfgCardSet = 24;             // 3 digits
constexpr int kCfgBackgroundDefault = 27;   // "Y"/"N"
constexpr int kCfgBackgroundColour = 28;    // 15 chars
constexpr int kCfgBackgroundPicture = 43;   // 4 chars
constexpr int kCfgBackgroundFixed = 47;     // 15 chars
constexpr int kCfgCurrentGame = 62;         // 4 digits
constexpr int kCfgShowTime = 66;
constexpr int kCfgCardsAnimate = 67;
constexpr int kCfgCardSpeed = 74;           // 2 digits
constexpr int kCfgCardSize = 128;           // size letter
constexpr int kCfgKeptCardSet = 129;        // 3 chars, while smaller cards stand in
constexpr int kCfgFadeBackground = 135;
constexpr int kCfgShowScore = 136;
constexpr int kCfgUndoLevel = 137;
constexpr int kCfgSoundsEnabled = 141;
constexpr int kCfgRandomBackground = 152;
constexpr int kCfgCursor = 172;             // 2 digits
constexpr int kCfgCardsShadowed = 178;
constexpr int kCfgIrregularPiles = 179;
constexpr int kCfgConfirmQuitGame = 185;
constexpr int kCfgConfirmHiScores = 186;
constexpr int kCfgRandomCard = 187;
constexpr int kCfgRandomDeck = 188;
constexpr int kCfgAutomaticFaceUp = 239;
constexpr int kCfgKeptCardSize = 240;       // size letter kept aside
constexpr int kCfgDealAnimation = 241;
constexpr int kCfgRedealAnimation = 242;
constexpr int kCfgVertScrollBar = 243;
constexpr int kCfgShowToolTips = 244;
constexpr int kCfgShowPilesSize = 245;
constexpr int kCfgCustomBackground = 246;
constexpr int kCfgRightToFoundations = 247;
constexpr int kCfgRightToTableaus = 248;
constexpr int kCfgDoubleToFoundations = 249;
constexpr int kCfgDoubleToTableaus = 251;
constexpr int kCfgMainPopupMenu = 253;
constexpr int kCfgPartialHiddenCard = 255;
constexpr int kCfgCustomDeck = 256;
constexpr int kCfgCustomCardSet = 257;


constexpr int kColourWidth = 15;
constexpr int kFirstCustomGame = 8000;
constexpr size_t kCustomAutoplayGroup = 5;  // 4-digit number and "Y"/"N"

std::string Flag(int pos) { return GetCfgField(pos, 1); }
bool FlagIsY(int pos) { return Flag(pos) == "Y"; }
bool FlagNotN(int pos) { return Flag(pos) != "N"; }
const char* YN(bool on) { return on ? "Y" : "N"; }
void SetFlag(int pos, bool on) { SetCfgField(pos, 1, YN(on)); }
long long CfgNumber(int pos, int width) { return StrToIntDef(GetCfgField(pos, width), 0); }

// The appearance fields, in snapshot order.
struct FieldRef {
  int pos, width;
};
constexpr FieldRef kAppearanceFields[12] = {
    {kCfgCardSize, 1},         {kCfgCardSet, 3},           {kCfgFadeBackground, 1},
    {kCfgBackCard, 3},         {kCfgBackgroundPicture, 4}, {kCfgBackgroundColour, kColourWidth},
    {kCfgBackgroundFixed, kColourWidth}, {kCfgBackgroundDefault, 1}, {kCfgCustomBackground, 1},
    {kCfgCustomDeck, 1},       {kCfgCustomCardSet, 1},     {kCfgIrregularPiles, 1},
};

TreeChoice Entry(int code, std::string text = {}) { return TreeChoice{true, code, std::move(text)}; }

// The selection of the background tree that shows the stored background,
// tested in the order the table draws it: a picture wins over the colours,
// and a colour of its own over the fixed colour.
TreeChoice StoredBackgroundEntry(const platform::IniFile& cfg) {
  if (FlagIsY(kCfgCustomBackground))
    return Entry(kCustomItemCode, FormatBackgroundName(cfg.ReadString(kPreference, "Customized_Background", "")));
  // A folder stands for the default background: "Apply" and "OK" keep it.
  if (FlagIsY(kCfgBackgroundDefault)) return Entry(kFolderCode, "Colors");
  if (const int picture = StrToIntDef(GetCfgField(kCfgBackgroundPicture, 4), 0); picture != 0) return Entry(picture);
  if (CfgNumber(kCfgBackgroundColour, kColourWidth) > 0) return Entry(kCustomColourCode);
  if (const long long fixed = CfgNumber(kCfgBackgroundFixed, kColourWidth); fixed != 0)
    return Entry(static_cast<int>(fixed));
  return Entry(kCustomColourCode);
}

TreeChoice StoredCardSetEntry(const platform::IniFile& cfg) {
  // While smaller cards stand in for the chosen ones the tree shows no set.
  if (!GetCfgField(kCfgKeptCardSet, 3).empty()) return Entry(kCustomizedFolderCode);
  if (!FlagIsY(kCfgCustomCardSet)) {
    const int code = CardSetCodeFor(GetCfgField(kCfgCardSet, 3), GetCfgField(kCfgCardSize, 1));
    return code == 0 ? TreeChoice{} : Entry(code);
  }
  return Entry(kCustomItemCode, cfg.ReadString(kPreference, "Customized_Cards_Set", ""));
}

TreeChoice StoredCardBackEntry(const platform::IniFile& cfg) {
  if (!FlagIsY(kCfgCustomDeck)) return Entry(StrToIntDef(GetCfgField(kCfgBackCard, 3), 0));
  return Entry(kCustomItemCode, cfg.ReadString(kPreference, "Customized_Deck", ""));
}

// The "(Custom color)" colour: the stored background colour; when a fixed
// colour or picture left it 0 in the store, the colour the file keeps.
long long LoadWorkingColour(const platform::IniFile& cfg) {
  if (const long long stored = CfgNumber(kCfgBackgroundColour, kColourWidth); stored != 0) return stored;
  const std::string kept = cfg.ReadString(kPreference, "Background_Col", "");
  const long long fromFile = StrToIntDef(kept, 0);
  return fromFile != 0 ? fromFile : kButtonFaceColour;
}

void StoreBackgroundFields(const BackgroundFields& b) {
  SetCfgField(kCfgBackgroundPicture, 4, b.picture);
  SetCfgField(kCfgBackgroundColour, kColourWidth, IntToStr(b.colour));
  SetCfgField(kCfgBackgroundFixed, kColourWidth, IntToStr(b.fixedColour));
  SetCfgField(kCfgBackgroundDefault, 1, b.isDefault);
  SetCfgField(kCfgCustomBackground, 1, b.isCustom);
}

// The card set and back entries go to the store and, as the item names
// the table routines read, to the file.
void StoreCardChoices(const CustomizeValues& v, platform::IniFile& cfg, bool& ok) {
  if (v.cardSet.selected && v.cardSet.code > 0) {
    SetCfgField(kCfgCustomCardSet, 1, "N");
    ok &= cfg.WriteString(kPreference, "Customized_Cards_Set", "");
  } else if (v.cardSet.selected && v.cardSet.code == kCustomItemCode) {
    SetCfgField(kCfgCustomCardSet, 1, "Y");
    ok &= cfg.WriteString(kPreference, "Customized_Cards_Set", v.cardSet.text);
  }
  if (v.cardBack.selected && v.cardBack.code > 0) {
    SetCfgField(kCfgBackCard, 3, IntToStrZero(v.cardBack.code, 3));
    SetCfgField(kCfgCustomDeck, 1, "N");
    ok &= cfg.WriteString(kPreference, "Customized_Deck", "");
  } else if (v.cardBack.selected && v.cardBack.code == kCustomItemCode) {
    SetCfgField(kCfgCustomDeck, 1, "Y");
    ok &= cfg.WriteString(kPreference, "Customized_Deck", v.cardBack.text);
  }
}

std::string CustomBackgroundPath(const CustomizeValues& v) {
  return v.background.selected && v.background.code == kCustomItemCode ? ParseBackgroundName(v.background.text) : "";
}

// A key of the file as it was, to be put back exactly: a key that was not
// there goes again.
struct KeptKey {
  std::string key, value;
  bool existed = false;
  static KeptKey Of(const platform::IniFile& cfg, const char* key) {
    return {key, cfg.ReadString(kPreference, key, ""), cfg.ValueExists(kPreference, key)};
  }
  void PutBack(platform::IniFile& cfg) const {
    if (existed) cfg.WriteString(kPreference, key, value);
    else cfg.DeleteKey(kPreference, key);
  }
};

// Check boxes "OK" writes as "Y"/"N" to a key and, where it has one, a
// settings field; in the order of both writes.
struct FlagSetting {
  const char* key;
  int field;  // 0: the file only
  bool CustomizeValues::*value;
};
constexpr FlagSetting kDisplayFlags[] = {
    {"Cards_Animate", kCfgCardsAnimate, &CustomizeValues::animated},
    {"Cards_Shadowed", kCfgCardsShadowed, &CustomizeValues::shadowed},
    {"Piles_TT", kCfgIrregularPiles, &CustomizeValues::irregularPiles},
    {"Automatic_FaceUp", kCfgAutomaticFaceUp, &CustomizeValues::automaticFaceUp},
    {"Deal_Animation", kCfgDealAnimation, &CustomizeValues::dealAnimation},
    {"Redeal_Animation", kCfgRedealAnimation, &CustomizeValues::redealAnimation},
    {"Show_ToolTips", kCfgShowToolTips, &CustomizeValues::showToolTips},
    {"VertScrollBar", kCfgVertScrollBar, &CustomizeValues::vertScrollBar},
    {"ShowPilesSize", kCfgShowPilesSize, &CustomizeValues::pilesSize},
    {"Show_Main_PopUp_Menu", kCfgMainPopupMenu, &CustomizeValues::mainPopupMenu},
    {"Show_Partial_Hidden_Card", kCfgPartialHiddenCard, &CustomizeValues::partialHiddenCard},
    {"ToolBar_Large", 0, &CustomizeValues::toolbarLarge},
    {"ToolBar_Flat", 0, &CustomizeValues::toolbarFlat},
    {"Show_Time", kCfgShowTime, &CustomizeValues::showTime},
    {"Show_Score", kCfgShowScore, &CustomizeValues::showScore},
};
constexpr FlagSetting kMouseFlags[] = {
    {"RightClick_To_Foundations", kCfgRightToFoundations, &CustomizeValues::rightFoundations},
    {"RightClick_To_Tableaus", kCfgRightToTableaus, &CustomizeValues::rightTableaus},
    {"DoubleClick_To_Foundations", kCfgDoubleToFoundations, &CustomizeValues::doubleFoundations},
    {"DoubleClick_To_Tableaus", kCfgDoubleToTableaus, &CustomizeValues::doubleTableaus},
};

platform::IniFile ConfigFile() { return platform::IniFile(GetCfgField(501, 200) + GetCfgField(1, 20)); }

}  // namespace

CustomizeValues LoadCustomizeValues(const platform::IniFile& cfg) {
  CustomizeValues v;
  auto read = [&](const char* key, const char* fallback) { return cfg.ReadString(kPreference, key, fallback); };
  v.toolbarLarge = read("ToolBar_Large", "N") == "Y";
  v.toolbarFlat = read("ToolBar_Flat", "Y") == "Y";
  v.confirmQuit = read("ConfirmQuit", "N") != "N";
  v.confirmQuitGame = FlagNotN(kCfgConfirmQuitGame);
  v.confirmEnterHiScores = FlagNotN(kCfgConfirmHiScores);
  v.tipsStartUp = read("Tips_StartUp", "N") != "N";
  const std::string undo = Flag(kCfgUndoLevel);
  v.undoLevel = undo == "2" ? 2 : undo == "1" ? 1 : 0;
  v.saveAndExitMessage = read("ConfirmSaveAndExit", "N") != "N";
  v.saveAndExitType = cfg.ReadInteger(kPreference, "ConfirmSaveAndExitType", 0);
  v.statisticsDisabled = read("Disable_Statistics", "N") == "Y";
  v.autoplayMode = MainGame().Word(state::kAutoplayAllGames);
  v.autoplayGames = cfg.ReadString(kAutoplaySection, "Games", "");
  v.showToolTips = FlagIsY(kCfgShowToolTips);

  v.winningAnimation = read("Winning_Animations", "(Random)");
  v.winningTime = IntToStr(cfg.ReadInteger(kPreference, "Winning_Animations_Time", kDefaultWinningSeconds));

  v.showTime = FlagNotN(kCfgShowTime);
  v.showScore = FlagNotN(kCfgShowScore);
  v.rightFoundations = FlagNotN(kCfgRightToFoundations);
  v.rightTableaus = FlagNotN(kCfgRightToTableaus);
  v.doubleFoundations = FlagNotN(kCfgDoubleToFoundations);
  v.doubleTableaus = FlagNotN(kCfgDoubleToTableaus);
  v.vertScrollBar = FlagIsY(kCfgVertScrollBar);
  v.pilesSize = FlagIsY(kCfgShowPilesSize);
  v.mainPopupMenu = FlagIsY(kCfgMainPopupMenu);
  v.partialHiddenCard = FlagIsY(kCfgPartialHiddenCard);
  v.highlightMark = MainGame().Word(state::kHighlightFoundations);
  v.highlightColour = cfg.ReadInteger(kPreference, "HighLights_Foundations_Color", 0);
  v.cursorCode = StrToIntDef(GetCfgField(kCfgCursor, 2), 10);

  v.fadeBackground = FlagIsY(kCfgFadeBackground);
  v.cardSet = StoredCardSetEntry(cfg);
  v.cardBack = StoredCardBackEntry(cfg);
  v.workingColour = LoadWorkingColour(cfg);
  v.background = StoredBackgroundEntry(cfg);

  v.randomBackground = FlagNotN(kCfgRandomBackground);
  v.randomCard = FlagNotN(kCfgRandomCard);
  v.randomDeck = FlagNotN(kCfgRandomDeck);
  v.soundsDisabled = !FlagIsY(kCfgSoundsEnabled);
  for (size_t i = 0; i < SoundEntries().size(); ++i) v.soundOn[i] = FlagIsY(SoundEntries()[i].field);
  v.shadowed = FlagNotN(kCfgCardsShadowed);
  v.animated = FlagNotN(kCfgCardsAnimate);
  v.irregularPiles = FlagNotN(kCfgIrregularPiles);
  v.automaticFaceUp = FlagNotN(kCfgAutomaticFaceUp);
  v.dealAnimation = FlagNotN(kCfgDealAnimation);
  v.redealAnimation = FlagNotN(kCfgRedealAnimation);

  v.speedPos = TrackPosFromCardSpeed(StrToIntDef(GetCfgField(kCfgCardSpeed, 2), 10));
  v.cardSetChoice = Copy(GetCfgField(kCfgCardSet, 3), 1, 3) + Copy(GetCfgField(kCfgCardSize, 1), 1, 1);
  return v;
}

AppearanceSnapshot TakeAppearanceSnapshot() {
  AppearanceSnapshot s;
  for (size_t i = 0; i < s.fields.size(); ++i) s.fields[i] = GetCfgField(kAppearanceFields[i].pos, kAppearanceFields[i].width);
  return s;
}

void RestoreAppearanceSnapshot(const AppearanceSnapshot& snapshot) {
  for (size_t i = 0; i < snapshot.fields.size(); ++i)
    SetCfgField(kAppearanceFields[i].pos, kAppearanceFields[i].width, snapshot.fields[i]);
}

BackgroundFields BackgroundFieldsOf(const TreeChoice& entry, long long colour) {
  if (entry.code == kCustomItemCode) return {"0", 0, 0, "N", "Y"};
  if (entry.code <= kFolderCode) return {"0", 0, 0, "Y", "N"};
  if (entry.code == kCustomColourCode) return {"0", colour, 0, "N", "N"};
  if (IsFixedColourCode(entry.code)) return {"0", 0, entry.code, "N", "N"};
  return {IntToStr(entry.code), 0, 0, "N", "N"};
}

// The folder opens at the first " (" followed by an absolute path, so that a
// file name with " (" of its own ("sea (1).jpg") is read back whole.
std::string ParseBackgroundName(const std::string& text) {
  const std::string inner = text.empty() ? text : text.substr(0, text.size() - 1);
  auto opensFolder = [&](size_t at) {
    const std::string rest = inner.substr(at + 2);
    return !rest.empty() && (rest[0] == '/' || rest[0] == '\\' || (rest.size() > 1 && rest[1] == ':'));
  };
  size_t split = inner.find(" (");
  for (size_t at = split; at != std::string::npos; at = inner.find(" (", at + 1))
    if (opensFolder(at)) {
      split = at;
      break;
    }
  if (split == std::string::npos) return inner;
  return inner.substr(split + 2) + inner.substr(0, split);
}

std::string FormatBackgroundName(const std::string& path) {
  if (path.empty()) return {};
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return path + " ()";
  return path.substr(slash + 1) + " (" + path.substr(0, slash + 1) + ")";
}

void ApplyAppearanceSelection(const CustomizeValues& v, bool storeChoice, CustomizeHost& host) {
  platform::IniFile cfg = ConfigFile();
  std::vector<KeptKey> kept;
  if (storeChoice) {
    SetCfgField(kCfgCardSet, 3, Copy(v.cardSetChoice, 1, 3));
    SetCfgField(kCfgCardSize, 1, Copy(v.cardSetChoice, 4, 1));
    for (const char* key : {"Customized_Cards_Set", "Customized_Deck", "Customized_Background"})
      kept.push_back(KeptKey::Of(cfg, key));
    bool ok = true;
    StoreCardChoices(v, cfg, ok);
    SetFlag(kCfgFadeBackground, v.fadeBackground);
    // A background the tree has no entry for stays as it is stored.
    if (v.background.selected) StoreBackgroundFields(BackgroundFieldsOf(v.background, v.workingColour));
    cfg.WriteString(kPreference, "Customized_Background",
                    FlagIsY(kCfgCustomBackground) ? CustomBackgroundPath(v) : "");
    SetFlag(kCfgIrregularPiles, v.irregularPiles);
  }
  host.RebuildTable();
  for (const KeptKey& key : kept) key.PutBack(cfg);
}

bool CommitCustomizeValues(const CustomizeValues& v, platform::IniFile& cfg, CustomizeHost& host) {
  bool ok = true;
  auto write = [&](const char* key, const std::string& value) { ok &= cfg.WriteString(kPreference, key, value); };
  auto writeFlag = [&](const char* key, bool on) { write(key, YN(on)); };

  writeFlag("Random_Background", v.randomBackground);
  writeFlag("Random_Card", v.randomCard);
  writeFlag("Random_Deck", v.randomDeck);
  SetFlag(kCfgRandomBackground, v.randomBackground);
  SetFlag(kCfgRandomCard, v.randomCard);
  SetFlag(kCfgRandomDeck, v.randomDeck);

  // The choice made here is the one in force from now on: no card set is
  // kept aside for the layout to come back to.
  SetCfgField(kCfgKeptCardSize, 1, "");
  SetCfgField(kCfgKeptCardSet, 3, "");
  const int setNumber = StrToIntDef(Copy(v.cardSetChoice, 1, 3), 0);
  write("Card", IntToStr(setNumber));
  SetCfgField(kCfgCardSet, 3, IntToStrZero(setNumber, 3));
  const std::string sizeLetter = Copy(v.cardSetChoice, 4, 1);
  write("Card_Size", sizeLetter);
  SetCfgField(kCfgCardSize, 1, sizeLetter);
  StoreCardChoices(v, cfg, ok);
  write("Back_Card", IntToStr(StrToIntDef(GetCfgField(kCfgBackCard, 3), 0)));

  // "Background_Col" keeps the custom colour whatever background is chosen.
  if (v.background.selected) {
    BackgroundFields b = BackgroundFieldsOf(v.background, v.workingColour);
    b.colour = v.workingColour;
    StoreBackgroundFields(b);
  }
  SetFlag(kCfgFadeBackground, v.fadeBackground);

  writeFlag("ConfirmQuit", v.confirmQuit);
  writeFlag("ConfirmQuitGame", v.confirmQuitGame);
  writeFlag("ConfirmEnterHiScores", v.confirmEnterHiScores);
  writeFlag("Tips_StartUp", v.tipsStartUp);
  write("Undo_Enabled", IntToStr(v.undoLevel));
  writeFlag("ConfirmSaveAndExit", v.saveAndExitMessage);
  write("ConfirmSaveAndExitType", IntToStr(v.saveAndExitType));
  writeFlag("Disable_Statistics", v.statisticsDisabled);
  MainGame().SetWord(state::kStatisticsDisabled, v.statisticsDisabled ? 1 : 0);
  SetFlag(kCfgConfirmQuitGame, v.confirmQuitGame);
  SetFlag(kCfgConfirmHiScores, v.confirmEnterHiScores);
  SetCfgField(kCfgUndoLevel, 1, IntToStr(v.undoLevel));
  MainGame().SetWord(state::kAutoplayAllGames, v.autoplayMode);
  write("AutoPlay_All_Games", IntToStr(v.autoplayMode));
  ok &= cfg.WriteString(kAutoplaySection, "Games", v.autoplayGames);
  for (size_t i = 0; i + kCustomAutoplayGroup <= v.autoplayCustom.size(); i += kCustomAutoplayGroup) {
    const std::string number = v.autoplayCustom.substr(i, 4);
    ok &= cfg.WriteString(kAutoplaySection, "Cust_" + number, v.autoplayCustom.substr(i + 4, 1));
  }
  write("Winning_Animations", v.winningAnimation);
  write("Winning_Animations_Time",
        IntToStr(IsDigitsOnly(v.winningTime) && !v.winningTime.empty() ? StrToIntDef(v.winningTime, kDefaultWinningSeconds)
                                                                       : kDefaultWinningSeconds));
  write("Background_bmp", GetCfgField(kCfgBackgroundPicture, 4));
  write("Background_Col", IntToStr(v.workingColour));
  write("Background_Fixed_Col", GetCfgField(kCfgBackgroundFixed, kColourWidth));
  write("Background_Def", GetCfgField(kCfgBackgroundDefault, 1));
  writeFlag("Fade_Background", v.fadeBackground);
  write("Customized_Background", FlagIsY(kCfgCustomBackground) ? CustomBackgroundPath(v) : "");
  const int speed = CardSpeedFromTrackPos(v.speedPos);
  write("Speed_Move_Card", IntToStr(speed));
  write("Cursor", IntToStr(v.cursorCode));
  for (const FlagSetting& f : kDisplayFlags) writeFlag(f.key, v.*f.value);
  writeFlag("Sounds_Enabled", !v.soundsDisabled);
  for (size_t i = 0; i < SoundEntries().size(); ++i) writeFlag(SoundEntries()[i].key, v.soundOn[i]);
  for (const FlagSetting& f : kMouseFlags) writeFlag(f.key, v.*f.value);
  write("HighLights_Foundations_Mark", IntToStr(v.highlightMark));
  write("HighLights_Foundations_Color", IntToStr(v.highlightColour));

  SetCfgField(kCfgCardSpeed, 2, IntToStrZero(speed, 2));
  SetCfgField(kCfgCursor, 2, IntToStr(v.cursorCode));
  auto storeFlags = [&](std::span<const FlagSetting> flags) {
    for (const FlagSetting& f : flags)
      if (f.field != 0) SetFlag(f.field, v.*f.value);
  };
  storeFlags(kDisplayFlags);
  SetFlag(kCfgSoundsEnabled, !v.soundsDisabled);
  for (size_t i = 0; i < SoundEntries().size(); ++i) SetFlag(SoundEntries()[i].field, v.soundOn[i]);
  storeFlags(kMouseFlags);

  // The card shadow follows "Cards_Shadowed" in the store.
  MainGame().SetWord(state::kHighlightFoundations, v.highlightMark);
  host.ApplyMainWindowOptions(v.toolbarLarge, v.toolbarFlat, v.showTime, v.showScore);
  host.SetMainCursor(v.cursorCode);
  return ok;
}

CustomizeSession::CustomizeSession(CustomizeHost& host) : host_(host) {
  const platform::IniFile cfg = ConfigFile();
  values = LoadCustomizeValues(cfg);
  snapshot_ = TakeAppearanceSnapshot();
}

void CustomizeSession::Apply() {
  undoOnClose_ = false;
  ApplyAppearanceSelection(values, true, host_);
  undoOnClose_ = true;
}

bool CustomizeSession::Confirm() {
  undoOnClose_ = false;
  platform::IniFile cfg = ConfigFile();
  return CommitCustomizeValues(values, cfg, host_);
}

void CustomizeSession::Close() {
  if (undoOnClose_) RestoreAppearanceSnapshot(snapshot_);
  ApplyAppearanceSelection(values, !undoOnClose_, host_);
  host_.RedrawFoundationOneCards();
  if (!undoOnClose_) host_.SyncAutoPlayMenu(StrToIntDef(GetCfgField(kCfgCurrentGame, 4), 0));
}

}  // namespace customize
