#include "customisation/customize_values.h"

#include <vector>

#include "customisation/deleted_custom_items.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"

namespace customize {

namespace {

constexpr int kFirstCustomValuesGame = 8000;
constexpr size_t kCustomAutoplayGroup = 5;  // 4-digit number and "Y"/"N"

// Most of the dialog's boxes are ticked unless their field is "N", whatever the
// field means to the rest of the program.
bool CheckedUnlessN(CfgField field) { return CfgFlag(field, CfgFlagReading::kUnlessN); }


// The appearance fields, in snapshot order.
constexpr CfgField kAppearanceFields[12] = {
    cfg_field::kCardSize,           cfg_field::kCardSet,           cfg_field::kFadeBackground,
    cfg_field::kCardBack,           cfg_field::kBackgroundPicture, cfg_field::kBackgroundColour,
    cfg_field::kFixedBackgroundColour, cfg_field::kDefaultBackground, cfg_field::kCustomizedBackground,
    cfg_field::kCustomizedCardBack, cfg_field::kCustomizedCardSet, cfg_field::kIrregularPiles,
};

TreeChoice Entry(int code, std::string text = {}) { return TreeChoice{true, code, std::move(text)}; }

// The selection of the background tree that shows the stored background,
// tested in the order the table draws it: a picture wins over the colours,
// and a colour of its own over the fixed colour.
TreeChoice StoredBackgroundEntry(const platform::IniFile& cfg) {
  if (CfgFlag(cfg_field::kCustomizedBackground))
    return Entry(kCustomItemCode, FormatBackgroundName(ReadSetting(cfg, cfg_key::kCustomizedBackground)));
  // A folder stands for the default background: "Apply" and "OK" keep it.
  if (CfgFlag(cfg_field::kDefaultBackground)) return Entry(kFolderCode, "Colors");
  if (const int picture = CfgNumber(cfg_field::kBackgroundPicture, 0); picture != 0) return Entry(picture);
  if (CfgNumber(cfg_field::kBackgroundColour, 0) > 0) return Entry(kCustomColourCode);
  if (const long long fixed = CfgNumber(cfg_field::kFixedBackgroundColour, 0); fixed != 0)
    return Entry(static_cast<int>(fixed));
  return Entry(kCustomColourCode);
}

TreeChoice StoredCardSetEntry(const platform::IniFile& cfg) {
  // While smaller cards stand in for the chosen ones the tree shows no set.
  if (!GetCfgField(cfg_field::kCardSetAside).empty()) return Entry(kCustomizedFolderCode);
  if (!CfgFlag(cfg_field::kCustomizedCardSet)) {
    const int code = CardSetCodeFor(GetCfgField(cfg_field::kCardSet), GetCfgField(cfg_field::kCardSize));
    return code == 0 ? TreeChoice{} : Entry(code);
  }
  return Entry(kCustomItemCode, ReadSetting(cfg, cfg_key::kCustomizedCardSet));
}

TreeChoice StoredCardBackEntry(const platform::IniFile& cfg) {
  if (!CfgFlag(cfg_field::kCustomizedCardBack)) return Entry(CfgNumber(cfg_field::kCardBack, 0));
  return Entry(kCustomItemCode, ReadSetting(cfg, cfg_key::kCustomizedCardBack));
}

// The "(Custom color)" colour: the stored background colour; when a fixed
// colour or a picture left it 0 in the store, the button-face colour, as on a
// first opening: the colour the file keeps is not the one in force.
long long LoadWorkingColour() {
  const long long stored = CfgNumber(cfg_field::kBackgroundColour, 0);
  return stored != 0 ? stored : kButtonFaceColour;
}

// The card set and back entries go to the store and, as the item names
// the table routines read, to the file.
void StoreCardChoices(const CustomizeValues& v, platform::IniFile& cfg, bool& ok) {
  if (v.cardSet.selected && v.cardSet.code > 0) {
    ok &= WriteSetting(cfg, cfg_key::kCustomizedCardSet, "");
  } else if (v.cardSet.selected && v.cardSet.code == kCustomItemCode) {
    ok &= WriteSetting(cfg, cfg_key::kCustomizedCardSet, v.cardSet.text);
  }
  if (v.cardBack.selected && v.cardBack.code > 0) {
    SetCfgField(cfg_field::kCardBack, IntToStrZero(v.cardBack.code, 3));
    ok &= WriteSetting(cfg, cfg_key::kCustomizedCardBack, "");
  } else if (v.cardBack.selected && v.cardBack.code == kCustomItemCode) {
    ok &= WriteSetting(cfg, cfg_key::kCustomizedCardBack, v.cardBack.text);
  }
}

std::string CustomBackgroundPath(const CustomizeValues& v) {
  return v.background.selected && v.background.code == kCustomItemCode ? ParseBackgroundName(v.background.text) : "";
}

// A key of the file as it was, to be put back exactly: a key that was not
// there goes again.
struct KeptKey {
  const CfgKey* key;
  std::string value;
  bool existed = false;
  static KeptKey Of(const platform::IniFile& cfg, const CfgKey& key) {
    return {&key, ReadSetting(cfg, key, ""), SettingExists(cfg, key)};
  }
  void PutBack(platform::IniFile& cfg) const {
    if (existed) WriteSettingFileOnly(cfg, *key, value);
    else cfg.DeleteKey(key->section, key->name);
  }
};

// Check boxes "OK" writes as "Y"/"N" to a key and, where it mirrors one, a
// settings field.
struct FlagSetting {
  const CfgKey* key;
  bool CustomizeValues::*value;
};
constexpr FlagSetting kDisplayFlags[] = {
    {&cfg_key::kCardsAnimate, &CustomizeValues::animated},
    {&cfg_key::kCardsShadowed, &CustomizeValues::shadowed},
    {&cfg_key::kIrregularPiles, &CustomizeValues::irregularPiles},
    {&cfg_key::kAutomaticFaceUp, &CustomizeValues::automaticFaceUp},
    {&cfg_key::kDealAnimation, &CustomizeValues::dealAnimation},
    {&cfg_key::kRedealAnimation, &CustomizeValues::redealAnimation},
    {&cfg_key::kShowToolTips, &CustomizeValues::showToolTips},
    {&cfg_key::kVertScrollBar, &CustomizeValues::vertScrollBar},
    {&cfg_key::kShowPilesSize, &CustomizeValues::pilesSize},
    {&cfg_key::kShowMainPopupMenu, &CustomizeValues::mainPopupMenu},
    {&cfg_key::kShowPartialHiddenCard, &CustomizeValues::partialHiddenCard},
    {&cfg_key::kToolbarLarge, &CustomizeValues::toolbarLarge},
    {&cfg_key::kToolbarFlat, &CustomizeValues::toolbarFlat},
    {&cfg_key::kShowTime, &CustomizeValues::showTime},
    {&cfg_key::kShowScore, &CustomizeValues::showScore},
};
constexpr FlagSetting kMouseFlags[] = {
    {&cfg_key::kRightClickToFoundations, &CustomizeValues::rightFoundations},
    {&cfg_key::kRightClickToTableaus, &CustomizeValues::rightTableaus},
    {&cfg_key::kDoubleClickToFoundations, &CustomizeValues::doubleFoundations},
    {&cfg_key::kDoubleClickToTableaus, &CustomizeValues::doubleTableaus},
};

platform::IniFile ConfigFile() { return platform::IniFile(CfgFilePath()); }

}  // namespace

void StoreBackgroundFields(const BackgroundFields& b) {
  SetCfgField(cfg_field::kBackgroundPicture, b.picture);
  SetCfgField(cfg_field::kBackgroundColour, IntToStr(b.colour));
  SetCfgField(cfg_field::kFixedBackgroundColour, IntToStr(b.fixedColour));
  SetCfgField(cfg_field::kDefaultBackground, b.isDefault);
  SetCfgField(cfg_field::kCustomizedBackground, b.isCustom);
}


CustomizeValues LoadCustomizeValues(const platform::IniFile& cfg) {
  CustomizeValues v;
  v.toolbarLarge = ReadSettingFlag(cfg, cfg_key::kToolbarLarge);
  v.toolbarFlat = ReadSettingFlag(cfg, cfg_key::kToolbarFlat);
  v.confirmQuit = ReadSettingFlag(cfg, cfg_key::kConfirmQuit);
  v.confirmQuitGame = CfgFlag(cfg_field::kConfirmQuitGame);
  v.confirmEnterHiScores = CfgFlag(cfg_field::kConfirmHiScoreEntry);
  v.tipsStartUp = ReadSettingFlag(cfg, cfg_key::kTipsAtStart);
  v.undoLevel = static_cast<int>(CfgUndoMode());
  v.saveAndExitMessage = ReadSettingFlag(cfg, cfg_key::kConfirmHoldAndExit);
  v.saveAndExitType = ReadSettingInteger(cfg, cfg_key::kHoldAndExitType);
  v.statisticsDisabled = ReadSettingFlag(cfg, cfg_key::kStatisticsDisabled);
  v.autoplayMode = MainGame().Word(state::kAutoplayAllGames);
  v.autoplayGames = ReadSetting(cfg, cfg_key::kAutoplayGames);
  v.showToolTips = CfgFlag(cfg_field::kShowToolTips);

  v.winningAnimation = ReadSetting(cfg, cfg_key::kWinningAnimation);
  v.winningTime = IntToStr(ReadSettingInteger(cfg, cfg_key::kWinningAnimationSeconds, kDefaultWinningSeconds));

  v.showTime = CheckedUnlessN(cfg_field::kShowTime);
  v.showScore = CheckedUnlessN(cfg_field::kShowScore);
  v.rightFoundations = CheckedUnlessN(cfg_field::kRightClickToFoundations);
  v.rightTableaus = CheckedUnlessN(cfg_field::kRightClickToTableaus);
  v.doubleFoundations = CheckedUnlessN(cfg_field::kDoubleClickToFoundations);
  v.doubleTableaus = CheckedUnlessN(cfg_field::kDoubleClickToTableaus);
  v.vertScrollBar = CfgFlag(cfg_field::kVertScrollBar);
  v.pilesSize = CfgFlag(cfg_field::kShowPilesSize);
  v.mainPopupMenu = CfgFlag(cfg_field::kShowMainPopupMenu);
  v.partialHiddenCard = CfgFlag(cfg_field::kShowPartialHiddenCard);
  v.highlightMark = MainGame().Word(state::kHighlightFoundations);
  v.highlightColour = ReadSettingInteger(cfg, cfg_key::kHighlightFoundationsColour);
  v.cursorCode = CfgNumber(cfg_field::kMousePointer, 10);

  v.fadeBackground = CfgFlag(cfg_field::kFadeBackground);
  v.cardSet = StoredCardSetEntry(cfg);
  v.cardBack = StoredCardBackEntry(cfg);
  v.workingColour = LoadWorkingColour();
  v.background = StoredBackgroundEntry(cfg);

  v.randomBackground = CheckedUnlessN(cfg_field::kRandomBackground);
  v.randomCard = CheckedUnlessN(cfg_field::kRandomCardSet);
  v.randomDeck = CheckedUnlessN(cfg_field::kRandomCardBack);
  v.soundsDisabled = !CfgFlag(cfg_field::kSoundsEnabled);
  for (size_t i = 0; i < SoundEntries().size(); ++i) v.soundOn[i] = CfgFlag(SoundEntries()[i].setting->field);
  v.shadowed = CheckedUnlessN(cfg_field::kCardsShadowed);
  v.animated = CheckedUnlessN(cfg_field::kCardsAnimate);
  v.irregularPiles = CheckedUnlessN(cfg_field::kIrregularPiles);
  v.automaticFaceUp = CheckedUnlessN(cfg_field::kAutomaticFaceUp);
  v.dealAnimation = CheckedUnlessN(cfg_field::kDealAnimation);
  v.redealAnimation = CheckedUnlessN(cfg_field::kRedealAnimation);

  v.speedPos = TrackPosFromCardSpeed(CfgNumber(cfg_field::kCardMoveSpeed, 10));
  const CardSize size = CfgCardSize(cfg_field::kCardSize);
  v.cardSetChoice = Copy(GetCfgField(cfg_field::kCardSet), 1, 3) +
                    (size == CardSize::kUnknown ? std::string() : std::string(1, CardSizeLetter(size)));
  return v;
}

AppearanceSnapshot TakeAppearanceSnapshot() {
  AppearanceSnapshot s;
  for (size_t i = 0; i < s.fields.size(); ++i) s.fields[i] = GetCfgField(kAppearanceFields[i]);
  s.sizeAside = GetCfgField(cfg_field::kCardSizeAside);
  s.setAside = GetCfgField(cfg_field::kCardSetAside);
  return s;
}

void RestoreAppearanceSnapshot(const AppearanceSnapshot& snapshot) {
  for (size_t i = 0; i < snapshot.fields.size(); ++i)
    SetCfgField(kAppearanceFields[i], snapshot.fields[i]);
  SetCfgField(cfg_field::kCardSizeAside, snapshot.sizeAside);
  SetCfgField(cfg_field::kCardSetAside, snapshot.setAside);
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
    // Another size is checked against the screen as another game is: its
    // first forcing is explained.
    if (CfgCardSize(cfg_field::kCardSize) != CardSizeOfLetter(Copy(v.cardSetChoice, 4, 1).c_str()[0]))
      MainGame().SetWord(state::kCardSizeTested, card_size_tested::kNotTested);
    SetCfgField(cfg_field::kCardSet, Copy(v.cardSetChoice, 1, 3));
    SetCfgField(cfg_field::kCardSize, Copy(v.cardSetChoice, 4, 1));
    for (const CfgKey* key :
         {&cfg_key::kCustomizedCardSet, &cfg_key::kCustomizedCardBack, &cfg_key::kCustomizedBackground})
      kept.push_back(KeptKey::Of(cfg, *key));
    bool ok = true;
    StoreCardChoices(v, cfg, ok);
    SetCfgFlag(cfg_field::kFadeBackground, v.fadeBackground);
    // A background the tree has no entry for stays as it is stored.
    if (v.background.selected) StoreBackgroundFields(BackgroundFieldsOf(v.background, v.workingColour));
    // The store's flag stands: the file names the picture only for the redraw.
    WriteSettingFileOnly(cfg, cfg_key::kCustomizedBackground,
                         CfgFlag(cfg_field::kCustomizedBackground) ? CustomBackgroundPath(v) : "");
    SetCfgFlag(cfg_field::kIrregularPiles, v.irregularPiles);
  }
  host.RebuildTable();
  for (const KeptKey& key : kept) key.PutBack(cfg);
}

bool CommitCustomizeValues(const CustomizeValues& v, platform::IniFile& cfg, CustomizeHost& host) {
  bool ok = true;
  // Every key in one write of the file: a kill or a full disk leaves the
  // settings as they were or as chosen, never a mixture.
  cfg.HoldWrites();
  auto write = [&](const CfgKey& key, const std::string& value) { ok &= WriteSetting(cfg, key, value); };
  auto writeFlag = [&](const CfgKey& key, bool on) { ok &= WriteSettingFlag(cfg, key, on); };

  writeFlag(cfg_key::kRandomBackground, v.randomBackground);
  writeFlag(cfg_key::kRandomCardSet, v.randomCard);
  writeFlag(cfg_key::kRandomCardBack, v.randomDeck);

  // The choice made here is the one in force from now on: no card set is
  // kept aside for the layout to come back to.
  SetCfgField(cfg_field::kCardSizeAside, "");
  SetCfgField(cfg_field::kCardSetAside, "");
  const int setNumber = StrToIntDef(Copy(v.cardSetChoice, 1, 3), 0);
  // A player's set has no number: "Card" keeps the built-in set to come
  // back to should that set's file go.
  if (setNumber > 0) write(cfg_key::kCardSet, IntToStr(setNumber));
  else StoreSetting(cfg_key::kCardSet, IntToStr(setNumber));
  write(cfg_key::kCardSize, Copy(v.cardSetChoice, 4, 1));
  StoreCardChoices(v, cfg, ok);
  write(cfg_key::kCardBack, IntToStr(CfgNumber(cfg_field::kCardBack, 0)));

  // "Background_Col" keeps the custom colour whatever background is chosen;
  // the store takes it with a chosen background only.
  if (v.background.selected) {
    BackgroundFields b = BackgroundFieldsOf(v.background, v.workingColour);
    b.colour = v.workingColour;
    StoreBackgroundFields(b);
  }
  SetCfgFlag(cfg_field::kFadeBackground, v.fadeBackground);

  writeFlag(cfg_key::kConfirmQuit, v.confirmQuit);
  writeFlag(cfg_key::kConfirmQuitGame, v.confirmQuitGame);
  writeFlag(cfg_key::kConfirmHiScoreEntry, v.confirmEnterHiScores);
  writeFlag(cfg_key::kTipsAtStart, v.tipsStartUp);
  write(cfg_key::kUndoEnabled, IntToStr(v.undoLevel));
  writeFlag(cfg_key::kConfirmHoldAndExit, v.saveAndExitMessage);
  write(cfg_key::kHoldAndExitType, IntToStr(v.saveAndExitType));
  writeFlag(cfg_key::kStatisticsDisabled, v.statisticsDisabled);
  MainGame().SetWord(state::kStatisticsDisabled, v.statisticsDisabled ? 1 : 0);
  MainGame().SetWord(state::kAutoplayAllGames, v.autoplayMode);
  write(cfg_key::kAutoplayAllGames, IntToStr(v.autoplayMode));
  write(cfg_key::kAutoplayGames, v.autoplayGames);
  for (size_t i = 0; i + kCustomAutoplayGroup <= v.autoplayCustom.size(); i += kCustomAutoplayGroup) {
    const int number = StrToIntDef(v.autoplayCustom.substr(i, 4), -1);
    ok &= WriteSetting(cfg, cfg_key::kCustomGameAutoplay, number, v.autoplayCustom.substr(i + 4, 1));
  }
  write(cfg_key::kWinningAnimation, v.winningAnimation);
  write(cfg_key::kWinningAnimationSeconds,
        IntToStr(IsDigitsOnly(v.winningTime) && !v.winningTime.empty() ? StrToIntDef(v.winningTime, kDefaultWinningSeconds)
                                                                       : kDefaultWinningSeconds));
  write(cfg_key::kBackgroundPicture, GetCfgField(cfg_field::kBackgroundPicture));
  ok &= WriteSettingFileOnly(cfg, cfg_key::kBackgroundColour, IntToStr(v.workingColour));
  write(cfg_key::kFixedBackgroundColour, GetCfgField(cfg_field::kFixedBackgroundColour));
  write(cfg_key::kDefaultBackground, GetCfgField(cfg_field::kDefaultBackground));
  writeFlag(cfg_key::kFadeBackground, v.fadeBackground);
  // The store's flag stands: a background the tree had no entry for keeps it.
  ok &= WriteSettingFileOnly(cfg, cfg_key::kCustomizedBackground,
                             CfgFlag(cfg_field::kCustomizedBackground) ? CustomBackgroundPath(v) : "");
  write(cfg_key::kCardMoveSpeed, IntToStr(CardSpeedFromTrackPos(v.speedPos)));
  write(cfg_key::kMousePointer, IntToStr(v.cursorCode));
  for (const FlagSetting& f : kDisplayFlags) writeFlag(*f.key, v.*f.value);
  writeFlag(cfg_key::kSoundsEnabled, !v.soundsDisabled);
  for (size_t i = 0; i < SoundEntries().size(); ++i) writeFlag(*SoundEntries()[i].setting, v.soundOn[i]);
  for (const FlagSetting& f : kMouseFlags) writeFlag(*f.key, v.*f.value);
  write(cfg_key::kHighlightFoundationsMark, IntToStr(v.highlightMark));
  write(cfg_key::kHighlightFoundationsColour, IntToStr(v.highlightColour));

  ok &= cfg.SaveHeldWrites();

  // The card shadow follows "Cards_Shadowed" in the store: the table rebuilt at the close takes it.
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

void CustomizeSession::ReplaceDeletedItem(CustomItemKind kind, const std::string& name) {
  platform::IniFile cfg = ConfigFile();
  const DeletedItemReplacement replaced = ReplaceDeletedCustomItem(kind, name, values, cfg);
  // What "Cancel" goes back to is the replacement too, once the file names it.
  if (replaced.onDisk) {
    for (const auto& [field, value] : replaced.fields)
      for (size_t i = 0; i < snapshot_.fields.size(); ++i)
        if (kAppearanceFields[i].pos == field.pos) snapshot_.fields[i] = value;
  }
  if (replaced.inStore) host_.RebuildTable();
}

void CustomizeSession::Close() {
  if (undoOnClose_) RestoreAppearanceSnapshot(snapshot_);
  ApplyAppearanceSelection(values, !undoOnClose_, host_);
  host_.RedrawFoundationOneCards();
  if (!undoOnClose_) host_.SyncAutoPlayMenu(CfgNumber(cfg_field::kGameNumber, 0));
}

}  // namespace customize
