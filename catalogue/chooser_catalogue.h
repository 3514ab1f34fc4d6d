#pragma once
// What the game chooser's tree and description are made of, without any
// widget: the working game list, the family and attribute folders, the
// section lists of "GAMES.DAT", the customised games, the attribute words
// and icons of a game's description, and the choice the chooser stores.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_utils.h"

// Folder and placeholder codes of the tree (a game node carries its number).
namespace chooser_codes {
inline constexpr int kPlaceholder = -1;  // "nil", also "Game Groups"
inline constexpr int kFavoritesPlaceholder = -2;
inline constexpr int kCustomizedPlaceholder = -3;
inline constexpr int kFavorites = -10;
inline constexpr int kFavoritesFolder = -11;
inline constexpr int kFoldersList = -20;
inline constexpr int kAllGames = -30;
inline constexpr int kSelectedGames = -2010;
inline constexpr int kGameType = -2020;
inline constexpr int kByGameTime = -2030;
inline constexpr int kByDifficulty = -2040;
inline constexpr int kBySkill = -2050;
inline constexpr int kByChance = -2060;
inline constexpr int kCustomized = -2070;
inline constexpr int kNewGames = -2080;
inline constexpr int kOtherGroups = -2090;
inline constexpr int kOriginalGames = -209010;
inline constexpr int kChildrenGames = -209020;
}  // namespace chooser_codes

// One game of the working list, sorted by name.
struct ChooserGameRow {
  std::string name;  // trailing blanks removed
  int family = -1;
  int number = -1;
  bool isNew = false;
};

// The game list of the engine as the chooser shows it, sorted by name
// without regard to case.
std::vector<ChooserGameRow> BuildChooserGameRows();

// A family folder of the tree and the family's icon.
struct GameFamilyRow {
  int folderCode;       // 0: no folder (the customised games)
  const char* caption;  // the folder's caption
  int family;           // family code of the game list; 800 customised games
};
// The 23 rows, in the order the tree's "Game Type" folder lists them by.
const std::vector<GameFamilyRow>& GameFamilyTable();
// The row of a folder code, or of a family code; null when there is none.
const GameFamilyRow* FindFamilyRowByFolder(int folderCode);
const GameFamilyRow* FindFamilyRowByFamily(int family);

// An attribute-value folder: which rule of the matrix, which value.
struct AttributeFolder {
  int folderCode;
  int rule;
  int value;
  const char* caption;
};
const std::vector<AttributeFolder>& AttributeFolders();
const AttributeFolder* FindAttributeFolder(int folderCode);

// A game entry of a filled folder: the node's text and the game number.
struct ChooserEntry {
  std::string name;
  int number = -1;
  bool operator==(const ChooserEntry&) const = default;
};

// Counts every read of "GAMES.DAT" that the folder fills make, so that one
// can see a folder is read once.
int ChooserGamesDatReads();

// The games of a section list ("[SectS]", "[SectO]", "[SectK]"), sorted by
// name. A line that is blank, not a number, or names no game of the list is
// skipped: one bad line does not cost the user the rest of the folder.
std::vector<ChooserEntry> ReadSectionListGames(std::string_view section);
// The games of an attribute-value folder, in the working list's order; a
// cell that cannot be read or holds another value leaves the game out.
std::vector<ChooserEntry> ReadAttributeGroupGames(int folderCode, const std::vector<ChooserGameRow>& rows);
// The rows of one family, or all, or the new ones, in list order.
std::vector<ChooserEntry> FamilyGames(int family, const std::vector<ChooserGameRow>& rows);
std::vector<ChooserEntry> AllGames(const std::vector<ChooserGameRow>& rows, bool newOnly);

// A customised game as the chooser keeps it: the row of its description.
struct ChooserCustomRow {
  std::string name;
  int number = -1;
  int baseGame = -1;
  std::string redeal;  // columns 4-6 of its rule override string
};
std::vector<ChooserCustomRow> LoadChooserCustomRows();

// The resource names of a game node's icon: the family's plain icon, or with
// won/lost shown the "_WIN" icon (status 1) or "_NOWIN" icon (status 2).
// Empty when the family has no row.
std::string GameIconName(int family, bool showWonLost, int wonLostStatus);

// The right half of the chooser for one game.
struct GameDescription {
  int shownGame = -1;      // the game whose attributes and picture are shown
  bool customised = false;
  std::string gameTime, difficulty, chance, skill, redeals, decks;
  // Resource names of the four icons; empty leaves an icon as it was.
  std::string timeIcon, difficultyIcon, chanceIcon, skillIcon;
  std::string pictureName;  // "GAME" + 4 digits
};
// A customised game shows its base game's decks and picture, its own
// redeals, and kCustomisedAttribute with its icon for the four attributes.
GameDescription DescribeGame(int game, const std::vector<ChooserCustomRow>& customRows);
inline constexpr const char* kCustomisedAttribute = "Customized game";
inline constexpr const char* kCustomisedAttributeIcon = "PROG_DISABLED";
// The word of an attribute value: rules 483 game time, 484 difficulty, 485
// skill, 486 chance of winning; empty for a value outside the list.
std::string GameAttributeWord(int rule, int value);
// "Unlimited" for -1, else the number of redeals a pass limit allows.
std::string RedealText(int passes);

// Players of section "Users" (keys "User001" to "User020"), sorted.
StringList LoadPlayerNames();

// The chooser's settings of "Preference".
struct ChooserSettings {
  int treeNum = -30;
  int treePos = -1;
  bool preview = true;
  bool showWonLost = false;
};
ChooserSettings ReadChooserSettings();
// What OK writes: the choice ("Game", "Game_Name", "Game_TreeNum",
// "Game_TreePos" in this order) and the two check boxes.
void WriteChooserChoice(int game, const std::string& name, int parentCode, int treeIndex, bool preview,
                        bool showWonLost);
