#include "engine/card_model.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_text.h"
#include "foundation/card_codes.h"

namespace {

constexpr int kCardCount = 108;
constexpr int kFaceFlagPos = 20;

bool HasRecord(int code) { return code >= 1 && code <= kCardCount; }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string* PileLine(StringList& list, int line) {
  return line >= 0 && line < static_cast<int>(list.size()) ? &list[static_cast<size_t>(line)] : nullptr;
}

int PileCount(const StringList& list) { return static_cast<int>(list.size()); }

int Longest(const StringList& list, int count) {
  int longest = 0;
  for (int i = 0; i < count && i < PileCount(list); ++i) {
    longest = IntMax(longest, PileCardCount(list[static_cast<size_t>(i)]));
  }
  return longest;
}

}  // namespace

void BuildCardList(StringList& cards) {
  static const char* const kSuits[] = {"CUORI", "QUADR", "FIORI", "PICCH"};
  static const char* const kRanks[] = {"A", "02", "03", "04", "05", "06", "07", "08", "09", "10", "J", "Q", "K"};
  cards.clear();
  for (int code = 1; code <= kCardCount; ++code) {
    std::string name = "JOKER";
    std::string suit = "4";
    if (code < kFirstJokerCode) {
      const int s = CardSuit(code);
      name = std::string(kSuits[s]) + "_" + kRanks[CardRank(code) - 1];
      suit = IntToStr(s + 1);
    }
    cards.push_back(FixWidth(name, 15) + suit + CardCodeText(code) + "1");
  }
}

void PreparePileLists() {
  EngineGlobals& engine = Engine();
  engine.stockGroup.assign(3, std::string());
  engine.foundations.assign(16, std::string());
  engine.tableau.assign(40, std::string());
  engine.reserves.assign(10, std::string());
}

void SetCardFaceFlag(StringList& cards, int code, char flag) {
  if (!HasRecord(code) || code > PileCount(cards)) return;
  std::string& record = cards[static_cast<size_t>(code - 1)];
  if (record.size() >= kFaceFlagPos) record[kFaceFlagPos - 1] = flag;
}

void SetPileFaceFlags(std::string_view pile, int n, char flag) {
  StringList& cards = Engine().cardList;
  const int count = PileCardCount(pile);
  for (int k = 0; k < count; ++k) {  // k: place from the bottom, 0-based
    const int code = PileCardAt(pile, k);
    if (n >= 1) {
      if (k >= count - n) SetCardFaceFlag(cards, code, flag);
    } else if (n == -1 || n == -2) {
      const bool oddPlace = k % 2 == 0;
      SetCardFaceFlag(cards, code, (oddPlace == (n == -1)) ? '1' : '0');
    } else if (n == -3) {
      SetCardFaceFlag(cards, code, k == 0 ? '1' : '0');
    }
  }
}

bool IsCardFaceDown(int code) {
  const StringList& cards = Engine().cardList;
  if (!HasRecord(code) || code > PileCount(cards)) return true;
  return Copy(cards[static_cast<size_t>(code - 1)], kFaceFlagPos, 1) == "0";
}

void AppendCardToPile(StringList& list, int line, int code, char flag) {
  std::string* pile = PileLine(list, line);
  if (!pile) return;
  PutCardOnTop(*pile, code);
  if (code != 0 && flag != 0) SetCardFaceFlag(Engine().cardList, code, flag);
}

void AppendCardToNamedPile(std::string_view pileName, int code, char flag) {
  EngineGlobals& engine = Engine();
  if (StartsWith(pileName, "Fila")) {
    AppendCardToPile(engine.tableau, StrToIntDef(Copy(pileName, 5, 2), 0) - 1, code, flag);
  } else if (StartsWith(pileName, "Dest")) {
    AppendCardToPile(engine.foundations, StrToIntDef(Copy(pileName, 5, 2), 0) - 1, code, flag);
  } else if (StartsWith(pileName, "Appogg")) {
    AppendCardToPile(engine.reserves, StrToIntDef(Copy(pileName, 7, 2), 0) - 1, code, flag);
  } else if (pileName == "Mazzo_Vis") {
    AppendCardToPile(engine.stockGroup, 1, code, flag);
  }
}

bool FindCardInPile(StringList& list, int line, int code, int mode) {
  std::string* pile = PileLine(list, line);
  if (!pile) return false;
  const int k = PlaceOfCard(*pile, code);
  if (k < 0) return false;
  if (mode == kFindBlank) {
    SetPileCardAt(*pile, k, kEmptySlotCode);
  } else if (mode == kFindRemove || mode == kFindRemoveWithHolder) {
    RemovePileCards(*pile, k);
    // The place holder under the card goes with it; at the bottom, the card now first.
    const int below = k >= 1 ? k - 1 : 0;
    if (mode == kFindRemoveWithHolder && PileCardAt(*pile, below) == kEmptySlotCode) RemovePileCards(*pile, below);
  }
  return true;
}

int FindCardOnTable(int code, int mode) {
  EngineGlobals& engine = Engine();
  if (FindCardInPile(engine.stockGroup, 1, code, mode)) return kKindWaste;
  for (int i = 0; i < Rule(rule::kTableauCount); ++i) {
    if (FindCardInPile(engine.tableau, i, code, mode)) return kKindTableau;
  }
  for (int i = 0; i < 16; ++i) {
    if (FindCardInPile(engine.foundations, i, code, mode)) return kKindFoundation;
  }
  if (FindCardInPile(engine.stockGroup, 0, code, mode)) return kKindStock;
  if (FindCardInPile(engine.stockGroup, 2, code, mode)) return kKindSecondWaste;
  for (int i = 0; i < 10; ++i) {
    if (FindCardInPile(engine.reserves, i, code, mode)) return kKindReserve;
  }
  return -1;
}

int RemoveCardFromTable(int code) { return FindCardOnTable(code, kFindRemove); }

int BlankCardOnTable(int code) { return FindCardOnTable(code, kFindBlank); }

int GetCardLocation(int code) {
  EngineGlobals& engine = Engine();
  if (FindCardInPile(engine.stockGroup, 0, code, kFindOnly)) return kLocationStock;
  if (FindCardInPile(engine.stockGroup, 1, code, kFindOnly)) return kLocationWaste;
  for (int i = 0; i < 16; ++i) {
    if (FindCardInPile(engine.foundations, i, code, kFindOnly)) return -1 - i;
  }
  for (int i = 0; i < Rule(rule::kTableauCount); ++i) {
    if (FindCardInPile(engine.tableau, i, code, kFindOnly)) return i + 1;
  }
  for (int i = 0; i < Rule(rule::kReserveCount); ++i) {
    if (FindCardInPile(engine.reserves, i, code, kFindOnly)) return -21 - i;
  }
  return 0;
}

void RemoveRunFromCard(int code) {
  EngineGlobals& engine = Engine();
  for (StringList* list : {&engine.tableau, &engine.reserves}) {
    const int count =
        IntMin(PileCount(*list), list == &engine.tableau ? Rule(rule::kTableauCount) : Rule(rule::kReserveCount));
    for (int i = 0; i < count; ++i) {
      std::string& pile = (*list)[static_cast<size_t>(i)];
      if (const int k = PlaceOfCard(pile, code); k >= 0) {
        KeepPileCardsBelow(pile, k);
        return;
      }
    }
  }
}

int GetLongestTableau() { return Longest(Engine().tableau, Rule(rule::kTableauCount)); }

int GetLongestReserve() { return Longest(Engine().reserves, Rule(rule::kReserveCount)); }

int GetColumnFanMode(int column) {
  if (Rule(rule::kColumnFanModes) != 1) return -1;
  if (column >= 0 && column <= 6) return 2;
  if (column >= 7 && column <= 11) return 10;
  return -1;
}

int PileKindOfName(std::string_view pileName) {
  if (StartsWith(pileName, "Fila")) return kKindTableau;
  if (StartsWith(pileName, "Dest")) return kKindFoundation;
  if (StartsWith(pileName, "Appogg")) return kKindReserve;
  if (StartsWith(pileName, "Mazzo_Vis")) return kKindWaste;
  if (StartsWith(pileName, "Mazzo")) return kKindStock;
  if (StartsWith(pileName, "Waste")) return kKindSecondWaste;
  return 0;
}

void ReorderDeckByRank(StringList& deck) {
  StringList ordered;
  if (deck.empty()) return;
  int index = CardRank(StrToIntDef(deck[deck.size() / 2], 0));
  while (!deck.empty()) {
    if (index < 0 || index >= static_cast<int>(deck.size())) index = 0;
    ordered.push_back(deck[static_cast<size_t>(index)]);
    deck.erase(deck.begin() + index);
    if (!deck.empty()) index = CardRank(StrToIntDef(deck[0], 0)) + (deck.size() % 2 == 0 ? 3 : 2);
  }
  deck = std::move(ordered);
}
