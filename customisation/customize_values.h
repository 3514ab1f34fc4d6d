#pragma once
// The values of the customise dialog apart from its controls: what it loads
// from the settings store and "DATA\Cfg.dat", the appearance it previews on
// the table and puts back when the player does not confirm, and what "OK"
// writes, key by key in the dialog's order, to the file and the store.
#include <array>
#include <string>

#include "customisation/customize_tables.h"
#include "platform/ini_file.h"

namespace customize {

// The class library's system button-face colour: a system colour index, not
// an RGB value. Kept as this number so that writing it back stores the
// system colour and not the face colour of this run's style.
inline constexpr long long kButtonFaceColour = -2147483633LL;
inline constexpr bool IsSystemColour(long long colour) { return colour < 0; }

// The selected entry of a tree: its code and, for the player's own items,
// its text. `selected` false: no entry (the stored choice has none).
struct TreeChoice {
  bool selected = false;
  int code = kFolderCode;
  std::string text;
  bool operator==(const TreeChoice&) const = default;
};

struct CustomizeValues {
  // General page.
  bool toolbarLarge = false, toolbarFlat = true, showToolTips = true;
  bool showTime = true, showScore = true, vertScrollBar = true, pilesSize = false;
  bool rightFoundations = true, rightTableaus = true, doubleFoundations = true, doubleTableaus = false;
  bool mainPopupMenu = true, partialHiddenCard = true;

  // Held for the advanced options and pointer dialogs.
  bool confirmQuit = false, confirmQuitGame = false, confirmEnterHiScores = true, tipsStartUp = false;
  int undoLevel = 0;  // 0 unlimited, 1 one level, 2 disabled
  bool saveAndExitMessage = false;
  int saveAndExitType = 0;
  bool statisticsDisabled = false;
  int autoplayMode = 1;          // 1 one choice for all games, 2 one per game
  std::string autoplayGames;     // one "Y"/"N" per game number, at number + 1
  std::string autoplayCustom;    // groups of a 4-digit number and "Y"/"N"
  int highlightMark = 0, highlightColour = 0;
  int cursorCode = 10;

  // Card sets, backs and backgrounds.
  std::string cardSetChoice;  // 3-digit set number and size letter
  TreeChoice cardSet, cardBack, background;
  long long workingColour = kButtonFaceColour;  // the "(Custom color)" colour
  bool fadeBackground = true;
  bool randomBackground = false, randomCard = false, randomDeck = false;

  // Animations page.
  int speedPos = 3;
  bool automaticFaceUp = true, redealAnimation = true, dealAnimation = true;
  bool shadowed = true, irregularPiles = false, animated = true;
  std::string winningAnimation = "(Random)";
  std::string winningTime = "30";  // as the time box shows it

  // Sounds page. The single choices are kept whatever "Disable all sounds"
  // says, so switching all sounds off and on again loses none of them.
  bool soundsDisabled = false;
  std::array<bool, kSoundCount> soundOn{};  // in SoundEntries() order
};

// The settings of the store and the file, as the dialog shows them at load.
CustomizeValues LoadCustomizeValues(const platform::IniFile& cfg);

// The twelve settings fields of the appearance, as text, and the size and
// card set a preview may have put aside for a smaller size.
struct AppearanceSnapshot {
  std::array<std::string, 12> fields;
  std::string sizeAside, setAside;
  bool operator==(const AppearanceSnapshot&) const = default;
};
AppearanceSnapshot TakeAppearanceSnapshot();
void RestoreAppearanceSnapshot(const AppearanceSnapshot& snapshot);

// The background fields a selected background entry stands for.
struct BackgroundFields {
  std::string picture;   // 43/4
  long long colour = 0;  // 28/15
  long long fixedColour = 0;  // 47/15
  std::string isDefault;  // 27/1
  std::string isCustom;   // 246/1
  bool operator==(const BackgroundFields&) const = default;
};
BackgroundFields BackgroundFieldsOf(const TreeChoice& entry, long long colour);
// The background fields into the settings store.
void StoreBackgroundFields(const BackgroundFields& fields);

// The player's own items of the card-set, card-back and background pages.
enum class CustomItemKind { CardSet, CardBack, Background };

// The file path of a player's background from its display text
// "name (folder)".
std::string ParseBackgroundName(const std::string& text);
// The display text of a background file.
std::string FormatBackgroundName(const std::string& path);

// What the dialog needs of the table and the main window.
class CustomizeHost {
 public:
  virtual ~CustomizeHost() = default;
  // The table rebuilt from the settings store (pile steps, card back, card
  // size, layout), drawn on the back buffer and shown; the main windows repainted.
  virtual void RebuildTable() = 0;
  // The cards of the first foundation's special games drawn again.
  virtual void RedrawFoundationOneCards() = 0;
  // The main window follows the confirmed choices (nothing is saved).
  virtual void ApplyMainWindowOptions(bool toolbarLarge, bool toolbarFlat, bool showTime, bool showScore) = 0;
  virtual void SetMainCursor(int cursorCode) = 0;
  virtual void SyncAutoPlayMenu(int game) = 0;
};

// Rebuilds the table from the settings store. With `storeChoice` the chosen
// card set, back, background, fade and irregular piles go to the store first,
// and the file's three "Customized_" keys name the chosen items only while
// the table is rebuilt: the file is left as it was.
void ApplyAppearanceSelection(const CustomizeValues& values, bool storeChoice, CustomizeHost& host);

// Everything "OK" writes, in its order, to the file and the store, and the
// engine words it sets; then the main window follows. The file takes every
// key in one write. False when it could not (the file is then unchanged).
bool CommitCustomizeValues(const CustomizeValues& values, platform::IniFile& cfg, CustomizeHost& host);

// The dialog's life apart from its controls: loaded at creation, previewed by
// "Apply", written by "OK", and closed, which puts the appearance back unless
// "OK" confirmed it. A title-bar close acts as "Cancel".
class CustomizeSession {
 public:
  explicit CustomizeSession(CustomizeHost& host);

  CustomizeValues values;

  // "Appl&y": the chosen appearance on the table, the file unchanged.
  void Apply();
  // "OK": every value written; false when the file could not take them all.
  bool Confirm();
  // "Cancel": the appearance goes back when the dialog closes.
  void Cancel() { undoOnClose_ = true; }
  // Whatever closed the dialog.
  void Close();
  // A player's item was deleted: where it was in force (applied, or named by
  // the file) a built-in one takes its place on the table and in the file at
  // once, and "Cancel" keeps the replacement.
  void ReplaceDeletedItem(CustomItemKind kind, const std::string& name);

  bool UndoOnClose() const { return undoOnClose_; }
  const AppearanceSnapshot& Snapshot() const { return snapshot_; }

 private:
  CustomizeHost& host_;
  AppearanceSnapshot snapshot_;
  bool undoOnClose_ = true;
};

}  // namespace customize
