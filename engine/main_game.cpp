#include "engine/main_game.h"

#include <QString>
#include <algorithm>

#include "engine/custom_games.h"
#include "engine/games_dat.h"
#include "engine/main_window_ui.h"
#include "engine/pile_text.h"
#include "engine/player_messages.h"
#include "engine/rules_record.h"
#include "foundation/cfg_record.h"
#include "foundation/scramble.h"

namespace {

// The top card; 0 for an empty pile.
int TopCardOf(const std::string& pile) { return std::max(0, PileTop(pile)); }

// The pile of a list by its 1-based number in the name from `pos` on; null when out of range.
const std::string* NumberedPile(const StringList& list, std::string_view name, int pos) {
  const int number = StrToIntDef(Copy(name, pos, static_cast<int>(name.size())), 0);
  if (number < 1 || number > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(number - 1)];
}

bool PileNameStarts(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string LineName(const std::string& line) { return TrimRightBlanks(Copy(line, 11, gamesdat::kNameWidth)); }

int LineNumber(const std::string& line) { return StrToIntDef(Copy(line, 5, 3), -1); }

int CaseInsensitiveCompare(const std::string& a, const std::string& b) {
  return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive);
}

}  // namespace

void TMainGame::SetWord(int n, int value) {
  if (n >= 0 && n < kWordCount) words_[static_cast<size_t>(n)] = static_cast<int16_t>(value);
}

void TMainGame::Reset() {
  words_.fill(0);
}

int TMainGame::GetTopCardOfPile(std::string_view pileName) const {
  const EngineGlobals& engine = Engine();
  const std::string* pile = nullptr;
  if (pileName == "Mazzo") {
    if (!engine.stockGroup.empty()) pile = &engine.stockGroup[0];
  } else if (pileName == "Mazzo_Vis") {
    if (engine.stockGroup.size() > 1) pile = &engine.stockGroup[1];
  } else if (PileNameStarts(pileName, "Dest")) {
    pile = NumberedPile(engine.foundations, pileName, 5);
  } else if (PileNameStarts(pileName, "Fila")) {
    pile = NumberedPile(engine.tableau, pileName, 5);
  } else if (PileNameStarts(pileName, "Appogg")) {
    pile = NumberedPile(engine.reserves, pileName, 7);
  }
  return pile ? TopCardOf(*pile) : 0;
}

bool TMainGame::IsTopOfTableauPile(int code) const {
  const StringList& tableau = Engine().tableau;
  const int count = std::min<int>(Rule(rule::kTableauCount), static_cast<int>(tableau.size()));
  for (int i = 0; i < count; ++i) {
    const std::string& pile = tableau[static_cast<size_t>(i)];
    if (!pile.empty() && TopCardOf(pile) == code) return true;
  }
  return false;
}

int TMainGame::GetGameIndexByNumber(int number) const {
  // No current game (-1), a customised game or a number beyond the list has no column.
  if (number < 0 || number >= gamesdat::kLowestCustomGame) return -1;
  const int size = static_cast<int>(gameList.size());
  if (number < size && LineNumber(gameList[static_cast<size_t>(number)]) == number) return number;
  // The list skips numbers: the chooser asks for every game of a folder, and
  // a search of the whole list for each was most of its opening.
  auto remembered = [&]() {
    if (number >= static_cast<int>(indexByNumber_.size())) return -1;
    const int i = indexByNumber_[static_cast<size_t>(number)];
    return i >= 0 && i < size && LineNumber(gameList[static_cast<size_t>(i)]) == number ? i : -1;
  };
  if (const int i = remembered(); i >= 0) return i;
  indexByNumber_.assign(static_cast<size_t>(gamesdat::kLowestCustomGame), -1);
  for (int i = 0; i < size; ++i) {
    const int n = LineNumber(gameList[static_cast<size_t>(i)]);
    // The first line of a number is the one found, as a search would.
    if (n >= 0 && n < gamesdat::kLowestCustomGame && indexByNumber_[static_cast<size_t>(n)] < 0)
      indexByNumber_[static_cast<size_t>(n)] = i;
  }
  return remembered();
}

std::string TMainGame::GetGameNameByNumber(int number) const {
  if (number >= gamesdat::kLowestCustomGame) return GetCustomGameName(number);
  const int index = GetGameIndexByNumber(number);
  return index < 0 ? std::string() : LineName(gameList[static_cast<size_t>(index)]);
}

int TMainGame::GetGameFamilyByNumber(int number) const {
  if (number >= gamesdat::kLowestCustomGame) return 800;
  const int index = GetGameIndexByNumber(number);
  if (index < 0) return -1;
  return StrToIntDef(TrimRightBlanks(Copy(gameList[static_cast<size_t>(index)], 1, 3)), -1);
}

int TMainGame::GetGameNumberByName(std::string_view name) const {
  const std::string wanted = LowerCase(TrimRightBlanks(name));
  for (const std::string& line : gameList) {
    if (LowerCase(LineName(line)) == wanted) return LineNumber(line);
  }
  return GetCustomGameNumberByName(name);
}

std::vector<int> TMainGame::ListedGameNumbers() const {
  std::vector<int> numbers;
  for (const std::string& line : gameList)
    if (const int number = LineNumber(line); number >= 0) numbers.push_back(number);
  return numbers;
}

void TMainGame::GetSortedGameNames(StringList& list) const {
  list.clear();
  for (const std::string& line : gameList) list.push_back(LineName(line));
  StringList names, numbers, bases, extras;
  LoadCustomGames(names, numbers, bases, extras);
  for (const std::string& name : names) list.push_back(TrimRightBlanks(name));
  std::stable_sort(list.begin(), list.end(),
                   [](const std::string& a, const std::string& b) { return CaseInsensitiveCompare(a, b) < 0; });
}

int TMainGame::SortedGameNamesSelecting(int game, StringList& names) const {
  GetSortedGameNames(names);
  return game < 0 ? -1 : IndexOfTrimmed(names, GetGameNameByNumber(game));
}

bool TMainGame::CanPlayOnThisScreen(int game) const {
  if (GetMainWindowUi().ScreenWidth() >= 650) return true;
  int lineGame = game;
  if (game >= gamesdat::kLowestCustomGame) {
    std::string overrideText;
    GetCustomGameBase(game, lineGame, overrideText);
  }
  const int index = GetGameIndexByNumber(lineGame);
  if (index < 0 || Copy(gameList[static_cast<size_t>(index)], 9, 1) != "1") return true;
  TellPlayer("Your video card's display is 640x480 pixels.\rYou can't play: " + GetGameNameByNumber(game) +
             "\rPlease set your screen resolution to 800x600 pixels or higher.");
  return false;
}

void CreateGameLists() { MainGame().gameList.clear(); }

void FreeGameLists() { CreateGameLists(); }

bool LoadGameList(std::string* problem) {
  StringList& list = MainGame().gameList;
  list.clear();
  const std::shared_ptr<const StringList> shared = gamesdat::ReadSharedLines();
  std::string why;
  if (!shared) {
    why = "cannot read " + gamesdat::ProgramPath();
  } else if (!gamesdat::CheckSharedGameData(shared, why)) {
    why = gamesdat::ProgramPath() + " is damaged: " + why;
  }
  if (!why.empty()) {
    if (problem) *problem = why;
    return false;
  }
  for (const std::string* stored : ListSectionLines(*shared, gamesdat::kGameListSection)) {
    std::string line = ShiftChars(*stored);
    if (Copy(line, 8, 1) != "9") list.push_back(std::move(line));
  }
  return true;
}

std::string GetGameTypeNodeName(int family) {
  static const char* const kNames[] = {
      "TREE5_CANFIELD_TYPE",     "TREE5_FORTYTHIEVES_TYPE",      "TREE5_FREECELL_TYPE",
      "TREE5_KLONDIKE_TYPE",     "TREE5_PAIRING_TYPE",           "TREE5_SIMPLEGAMES_TYPE",
      "TREE5_SPIDER_TYPE",       "TREE5_1DECK_TYPE",             "TREE5_2DECK_TYPE",
      "TREE5_FAN_TYPE",          "TREE5_BAKERSDOZEN_TYPE",       "TREE5_ROW_TYPE",
      "TREE5_PUZZLE_TYPE",       "TREE5_ADDITION_TYPE",          "TREE5_MEMORY_TYPE",
      "TREE5_BELEAGUEREDCASTLE_TYPE", "TREE5_QUEENOFITALY_TYPE", "TREE5_YUKON_TYPE",
      "TREE5_MATHEMATICAL_TYPE", "TREE5_SIRTOMMY_TYPE",          "TREE5_NONBUILDERS_TYPE",
      "TREE5_STRIPPEDDECK_TYPE"};
  if (family >= 2 && family <= 23) return kNames[family - 2];
  // Family 24 is how the chooser's tables name the customised games.
  if (family == 800 || family == 24) return "TREE5_CUSTOMIZED_GAMES";
  return {};
}

namespace {

std::vector<EngineGlobalsListener>& GlobalsListeners() {
  static std::vector<EngineGlobalsListener> listeners;
  return listeners;
}

void TellGlobalsListeners(bool created) {
  for (const EngineGlobalsListener& listener : GlobalsListeners()) listener(created);
}

}  // namespace

void AddEngineGlobalsListener(EngineGlobalsListener listener) { GlobalsListeners().push_back(std::move(listener)); }

EngineGlobals& Engine() {
  static EngineGlobals engine;
  return engine;
}

namespace {

// The game, the cards, the piles and their copies, the undo and redo steps.
void EmptyEngineGlobals(EngineGlobals& engine) {
  engine.mainGame.Reset();
  engine.cardList.clear();
  for (StringList* list : {&engine.stockGroup, &engine.foundations, &engine.tableau, &engine.reserves}) list->clear();
  for (StringList& list : engine.backupLists) list.clear();
  engine.undoSteps.clear();
  engine.undoEntriesBeforeSteps.clear();
  engine.redoSteps.clear();
}

}  // namespace

void InitEngineGlobals() {
  EngineGlobals& engine = Engine();
  EmptyEngineGlobals(engine);
  CreateGameLists();
  engine.tableauX.fill(0);
  engine.tableauY.fill(0);
  engine.created = true;
  TellGlobalsListeners(true);
  ResetGameRules();
  CreateCfgRecord();
}

void FreeEngineGlobals() {
  EngineGlobals& engine = Engine();
  EmptyEngineGlobals(engine);
  FreeGameLists();
  engine.created = false;
  TellGlobalsListeners(false);
  DoneCfgRecord();
}

int GetTableauLeft(int i) { return i >= 0 && i < 40 ? Engine().tableauX[static_cast<size_t>(i)] : 0; }

int GetTableauTop(int i) {
  return i >= 0 && i < 40 ? Engine().tableauY[static_cast<size_t>(i)] - MainGame().Word(state::kScrollOffset) : 0;
}

void SetTableauLeft(int i, int x) {
  if (i >= 0 && i < 40) Engine().tableauX[static_cast<size_t>(i)] = static_cast<int16_t>(x);
}

void SetTableauTop(int i, int y) {
  if (i >= 0 && i < 40) Engine().tableauY[static_cast<size_t>(i)] = static_cast<int16_t>(y);
}
