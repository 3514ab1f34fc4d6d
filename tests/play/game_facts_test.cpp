// Every game held against the published facts of the game it names: the
// rows of tests/fixtures/game_facts/*.txt say how the published game deals
// its piles, what its foundations and tableau take, how many cards move,
// what fills a space, what the stock does, how many passes it allows and how
// the game is won. Each game is started as the program starts it, on several
// deals, and the engine's rule checker is asked about moves on its dealt
// table and on hand-laid ones. A fact the engine breaks fails, unless the row
// names it as a deliberate difference, which the game's own "variant:" note
// must then explain (and the engine must indeed play differently).
#include "tests/play/game_facts.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/auto_fill.h"
#include "engine/game_rules.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/state_words.h"
#include "engine/table_script.h"
#include "engine/won_lost_tests.h"
#include "foundation/card_codes.h"
#include "foundation/text_utils.h"
#include "tests/play/catalogue_test_support.h"
#include "tests/play/mouse_test_support.h"
#include "tests/support/std_regex.h"

namespace {

using qbtest::Building;
using qbtest::DealtPile;
using qbtest::GameFacts;

constexpr int kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3;
constexpr int kDeals[] = {1, 2, 3, 977, 4243, 31337};

int Code(int suit, int rank) { return 13 * suit + rank; }
// The rank `by` steps on, King and Ace next to each other.
int Step(int rank, int by) { return ((rank - 1 + by) % 13 + 13) % 13 + 1; }
bool Red(int suit) { return suit == kHearts || suit == kDiamonds; }

const char* const kSuitLetters = "HDCS";
std::string CardName(int code) {
  if (code < 1) return "none";
  return IntToStr(CardRank(code)) + kSuitLetters[CardSuit(code) % 4];
}

// What the game's own definition says of it.
struct Definition {
  std::string source;
  bool hasVariantNote = false;
};

std::map<int, Definition> ReadDefinitions() {
  std::map<int, Definition> definitions;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(qbtest::ProjectDefinitions(), error)) {
    if (entry.path().extension() != ".game") continue;
    std::ifstream in(entry.path());
    Definition d;
    int number = -1;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("number:", 0) == 0) number = std::atoi(line.c_str() + 7);
      if (line.rfind("source:", 0) == 0) d.source = line.substr(7);
      if (line.rfind("variant:", 0) == 0) d.hasVariantNote = true;
    }
    if (number >= 0) definitions[number] = d;
  }
  return definitions;
}

const std::map<int, Definition>& Definitions() {
  static const std::map<int, Definition> definitions = ReadDefinitions();
  return definitions;
}

// The PySolFC class a definition's source names: "pysollib/games/x.py Class".
std::string NamedClass(const std::string& source) {
  static const std::regex named("pysollib/games/[\\w/]+\\.py (\\w+)");
  std::smatch m;
  return std::regex_search(source, m, named) ? m[1].str() : "";
}

struct ReadRows {
  std::vector<GameFacts> rows;
  std::vector<std::string> errors;
  std::set<int> covered;
};

const ReadRows& Rows() {
  static const ReadRows read = [] {
    ReadRows r;
    r.rows = qbtest::ReadGameFactsFolder(qbtest::GameFactsFolder(), r.errors, &r.covered);
    return r;
  }();
  return read;
}

// --- The table ----------------------------------------------------------------

// The game started as the program starts it: the deal clears what a new
// game clears and counts the stock's first pass.
bool Start(qbtest::MouseTable& table, int game, int deal) { return table.Deal(game, deal); }

void ClearPiles() {
  for (StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves})
    for (std::string& pile : *list) pile.clear();
}

void Put(StringList& list, int pile, int card) { AppendCardToPile(list, pile, card, '1'); }

// The moving card laid where a player would take it from: the top of a
// tableau pile other than `besides`, or the waste when there is none.
void PutMoving(int card, int besides) {
  for (int q = 0; q < TableauPilesInUse(); ++q) {
    if (q == besides) continue;
    Engine().tableau[static_cast<size_t>(q)].clear();
    Put(Engine().tableau, q, card);
    return;
  }
  Engine().stockGroup[1].clear();
  Put(Engine().stockGroup, 1, card);
}
void TakeMovingBack(int card) { RemoveCardFromTable(card); }

bool DropOnTableau(int pile, int card) {
  PutMoving(card, pile);
  const bool taken = CanDropOnTableau(pile, card, true);
  TakeMovingBack(card);
  return taken;
}

bool DropFromWaste(int pile, int card) {
  Engine().stockGroup[1].clear();
  Put(Engine().stockGroup, 1, card);
  const bool taken = CanDropOnTableau(pile, card, true);
  TakeMovingBack(card);
  return taken;
}

bool DropOnFoundation(int foundation, int card) {
  PutMoving(card, -1);
  const bool taken = CanDropOnFoundation(foundation, card, true);
  TakeMovingBack(card);
  return taken;
}

bool ClickStock() {
  ScriptAction action;
  bool empty = false;
  std::string error;
  return ParseScriptLine("click Mazzo", action, empty, error) && PlayScriptAction(action, error);
}

int WasteCards() { return PileCardCount(WastePile()) + PileCardCount(SecondWastePile()); }

// --- The checks ----------------------------------------------------------------

// What the engine does against one row: the faults found, by column.
class FactCheck {
 public:
  FactCheck(qbtest::MouseTable& table, const GameFacts& facts) : table_(table), facts_(facts) {}

  void Fault(const std::string& column, const std::string& what) {
    std::vector<std::string>& list = faults[column];
    if (list.size() < 6) list.push_back(what);
  }
  bool Begin(int deal) {
    const bool started = Start(table_, facts_.game, deal);
    if (!started) ADD_FAILURE() << "game " << facts_.game << " deal " << deal << " cannot be started";
    return started;
  }

  void DealtPiles(const char* column, const std::vector<DealtPile>& wanted, int inUse, const StringList& list,
                  int deal) {
    const std::string at = "deal " + IntToStr(deal) + ": ";
    if (inUse != static_cast<int>(wanted.size())) {
      Fault(column, at + IntToStr(inUse) + " piles, " + IntToStr(static_cast<int>(wanted.size())) + " published");
      return;
    }
    for (int i = 0; i < inUse; ++i) {
      const std::string& pile = list[static_cast<size_t>(i)];
      int down = 0, up = 0;
      bool downAboveUp = false;
      for (int k = 0; k < PileCardCount(pile); ++k) {
        const int card = PileCardAt(pile, k);
        if (card < 1) continue;
        if (IsCardFaceDown(card)) {
          ++down;
          downAboveUp = downAboveUp || up > 0;
        } else {
          ++up;
        }
      }
      if (facts_.distinctRanks && std::string(column) == "tableau") {
        std::set<int> ranks;
        for (int k = 0; k < PileCardCount(pile); ++k)
          if (PileCardAt(pile, k) > 0 && !ranks.insert(CardRank(PileCardAt(pile, k))).second)
            Fault(column, at + "pile " + IntToStr(i + 1) + " holds two cards of rank " +
                              IntToStr(CardRank(PileCardAt(pile, k))));
      }
      const DealtPile& w = wanted[static_cast<size_t>(i)];
      if ((w.down >= 0 && down != w.down) || (w.up >= 0 && up != w.up) || downAboveUp)
        Fault(column, at + "pile " + IntToStr(i + 1) + " holds " + IntToStr(down) + " down and " + IntToStr(up) +
                          " up" + (downAboveUp ? " (a face-down card above a face-up one)" : "") + ", published " +
                          (w.down < 0 ? "?" : IntToStr(w.down)) + "+" + (w.up < 0 ? "?" : IntToStr(w.up)));
    }
  }

  void Deals() {
    for (int deal : kDeals) {
      if (!Begin(deal)) return;
      if (facts_.tableau) DealtPiles("tableau", *facts_.tableau, TableauPilesInUse(), Engine().tableau, deal);
      if (facts_.reserves) DealtPiles("reserves", *facts_.reserves, ReservesInUse(), Engine().reserves, deal);
      if (facts_.foundations) DealtFoundations(deal);
    }
  }

  void DealtFoundations(int deal) {
    const std::string at = "deal " + IntToStr(deal) + ": ";
    int published = 0;
    for (const qbtest::FoundationGroup& g : *facts_.foundations) published += g.count;
    if (FoundationsInUse() != published) {
      Fault("foundations", at + IntToStr(FoundationsInUse()) + " foundations, " + IntToStr(published) + " published");
      return;
    }
    // A base dealt at random starts every foundation of its group: those
    // dealt one hold its rank, the others are empty.
    const int first = FirstDealtRank();
    int f = 0;
    for (const qbtest::FoundationGroup& g : *facts_.foundations) {
      const bool random = g.base == qbtest::kFirstDealtRank;
      if (random && first == 0) Fault("foundations", at + "no base card is dealt to a foundation");
      const int base = random ? first : g.base;
      int holding = 0;
      for (int k = 0; k < g.count; ++k, ++f) {
        const std::string& pile = FoundationPile(f);
        if (pile.empty()) continue;
        ++holding;
        if (CardRank(PileBottom(pile)) != base)
          Fault("foundations", at + "foundation " + IntToStr(f + 1) + " starts with " + CardName(PileBottom(pile)));
      }
      // A random base lies on one foundation at least, perhaps on more.
      const int wanted = g.dealt == qbtest::FoundationGroup::kAll ? g.count : g.dealt;
      if (random ? (holding < std::max(wanted, 1)) : holding != wanted)
        Fault("foundations", at + IntToStr(holding) + " of " + IntToStr(g.count) + " foundations dealt a base card, " +
                                 IntToStr(wanted) + " published");
    }
  }

  // The rank of the first foundation card the deal placed; 0 for none.
  static int FirstDealtRank() {
    for (int f = 0; f < FoundationsInUse(); ++f)
      if (!FoundationPile(f).empty()) return CardRank(PileBottom(FoundationPile(f)));
    return 0;
  }

  // The suit of the next card that follows a card of `suit` by the rule, and
  // a suit the rule refuses (none for "any").
  static int RightSuit(Building::Suit rule, int suit) {
    switch (rule) {
      case Building::Suit::kAlternate: return Red(suit) ? kClubs : kHearts;
      case Building::Suit::kColour: return suit ^ 1;
      case Building::Suit::kNotSuit: return (suit + 2) % 4;
      default: return suit;
    }
  }
  static int WrongSuit(Building::Suit rule, int suit) {
    switch (rule) {
      case Building::Suit::kSuit: return suit ^ 1;
      case Building::Suit::kAlternate: return suit ^ 1;
      case Building::Suit::kColour: return (suit + 2) % 4;
      case Building::Suit::kNotSuit: return suit;
      default: return -1;
    }
  }
  static std::vector<int> Steps(Building::Direction d) {
    switch (d) {
      case Building::Direction::kDown: return {-1};
      case Building::Direction::kUp: return {1};
      case Building::Direction::kUpOrDown: return {1, -1};
      default: return {};
    }
  }
  // A step from rank to the next crosses between King and Ace.
  static bool Wraps(int rank, int by) { return (rank == 13 && by > 0) || (rank == 1 && by < 0); }

  void Foundations() {
    if (!facts_.foundations) return;
    for (int deal : {kDeals[0], kDeals[1]}) {
      if (!Begin(deal) || FoundationsInUse() == 0) return;
      const int firstDealt = FirstDealtRank();
      int f = 0;
      for (const qbtest::FoundationGroup& g : *facts_.foundations) {
        for (int k = 0; k < g.count && f < FoundationsInUse(); ++k, ++f) {
          const int base = g.base == qbtest::kFirstDealtRank ? firstDealt : g.base;
          if (base < 1) continue;
          FoundationRules(f, base, g, deal);
        }
      }
    }
  }

  void FoundationRules(int f, int base, const qbtest::FoundationGroup& g, int deal) {
    const std::string at = "deal " + IntToStr(deal) + " foundation " + IntToStr(f + 1) + ": ";
    ClearPiles();
    if (g.dealt != qbtest::FoundationGroup::kAll) {
      bool anySuit = false;
      for (int suit = 0; suit < 4; ++suit) anySuit = DropOnFoundation(f, Code(suit, base)) || anySuit;
      if (!anySuit) Fault("foundations", at + "an empty one refuses a base card of rank " + IntToStr(base));
      for (int by : {1, -1})
        if (DropOnFoundation(f, Code(kClubs, Step(base, by))))
          Fault("foundations", at + "an empty one takes " + CardName(Code(kClubs, Step(base, by))));
    }
    // Twelve cards on the base, each by the rule, with the refused ones tried first.
    const std::vector<int> steps = Steps(g.building.direction);
    if (steps.empty()) {
      Put(Engine().foundations, f, Code(kHearts, base));
      for (int by : {1, -1})
        if (DropOnFoundation(f, Code(kHearts ^ 1, Step(base, by))))
          Fault("foundations", at + "builds, published as taking nothing on its base");
      return;
    }
    const int by = steps.front();
    int suit = kHearts, rank = base;
    Put(Engine().foundations, f, Code(suit, rank));
    for (int n = 1; n < 13; ++n) {
      // Where suits do not matter the next card is of another suit, as the
      // rule lets it be.
      const int nextRank = Step(rank, by), nextSuit = OtherSuitThatFollows(g.building.suit, suit);
      const std::string on = " on " + CardName(Code(suit, rank));
      if (const int wrong = WrongSuit(g.building.suit, suit); wrong >= 0 && DropOnFoundation(f, Code(wrong, nextRank)))
        Fault("foundations", at + "takes " + CardName(Code(wrong, nextRank)) + on);
      if (steps.size() == 1 && !Wraps(rank, -by) && DropOnFoundation(f, Code(nextSuit, Step(rank, -by))))
        Fault("foundations", at + "takes " + CardName(Code(nextSuit, Step(rank, -by))) + on + " (the other way)");
      const bool wanted = !Wraps(rank, by) || g.building.wrap;
      if (DropOnFoundation(f, Code(nextSuit, nextRank)) != wanted) {
        Fault("foundations", at + (wanted ? "refuses " : "takes ") + CardName(Code(nextSuit, nextRank)) + on);
        if (wanted) return;
      }
      if (!wanted) return;
      suit = nextSuit;
      rank = nextRank;
      Put(Engine().foundations, f, Code(suit, rank));
    }
  }

  // The top card of the first foundation dragged back onto a tableau pile
  // whose card takes it, with cards in the stock and without.
  void TakeBack() {
    using T = GameFacts::TakeBack;
    if (facts_.takeBack == T::kUnchecked || !facts_.foundations || facts_.foundations->empty() || !Begin(kDeals[0]))
      return;
    if (FoundationsInUse() == 0 || TableauPilesInUse() == 0) return;
    const qbtest::FoundationGroup& g = facts_.foundations->front();
    const int base = g.base == qbtest::kFirstDealtRank ? FirstDealtRank() : g.base;
    const std::vector<int> steps = Steps(g.building.direction);
    if (base < 1 || steps.empty()) return;
    const int bottom = Code(kHearts, base), top = Code(RightSuit(g.building.suit, kHearts), Step(base, steps.front()));
    for (const bool stockHolds : {true, false}) {
      const bool wanted = facts_.takeBack == T::kAlways || (facts_.takeBack == T::kOnceStockEmpty && !stockHolds);
      const std::string when = stockHolds ? " while the stock holds cards" : " once the stock is empty";
      int under = 0;
      for (int code = 1; code <= 52 && under == 0; ++code) {
        if (code == bottom || code == top) continue;
        ClearPiles();
        Put(Engine().foundations, 0, bottom);
        Put(Engine().foundations, 0, top);
        Put(Engine().tableau, 0, code);
        if (CanDropOnTableau(0, top, true)) under = code;
      }
      if (under == 0) {
        if (wanted) Fault("foundations", "no tableau card takes " + CardName(top) + " back");
        continue;
      }
      ClearPiles();
      Put(Engine().foundations, 0, bottom);
      Put(Engine().foundations, 0, top);
      Put(Engine().tableau, 0, under);
      if (stockHolds) AppendCardToPile(Engine().stockGroup, 0, under == 51 ? 50 : 51, '0');
      std::string error;
      ScriptAction action;
      bool empty = false;
      if (!ParseScriptLine("drag Dest1 -> Fila1", action, empty, error) || !PlayScriptAction(action, error)) {
        Fault("foundations", "the foundation cannot be dragged: " + error);
        continue;
      }
      const bool taken = PileCardCount(FoundationPile(0)) == 1;
      if (taken != wanted)
        Fault("foundations", CardName(top) + (wanted ? " is not taken back" : " is taken back") + when);
    }
  }

  const Building* BuildingOf(int pile) const {
    for (const auto& [range, building] : facts_.building)
      if (range.Holds(pile)) return &building;
    return nullptr;
  }

  static bool OnTableau(int card) {
    for (int p = 0; p < TableauPilesInUse(); ++p)
      for (int k = 0; k < PileCardCount(TableauPile(p)); ++k)
        if (PileCardAt(TableauPile(p), k) == card) return true;
    return false;
  }

  // A pairing game: the cards laid on the first piles, each clicked in
  // turn, leave the table together when they pair and stay when they do not.
  void Pairs() {
    if (!facts_.pairing) return;
    const GameFacts::Pairing& rule = *facts_.pairing;
    struct Group {
      std::vector<int> ranks;
      bool leaves;
    };
    std::vector<Group> groups;
    if (rule.sum > 0) {
      // Two different numbers making the sum, and the near misses.
      int low = rule.sum / 2, high = rule.sum - low;
      if (low == high) --low, ++high;
      groups.push_back({{low, high}, true});
      groups.push_back({{low, high + 1}, false});
    }
    if (rule.ofARank) {
      groups.push_back({{7, 7}, true});
      groups.push_back({{7, 5}, rule.sum == 12});
    }
    groups.push_back({{13}, rule.kingAlone || rule.courtAlone});
    groups.push_back({{11}, rule.courtAlone});
    for (const Group& group : groups) {
      if (!Begin(kDeals[0])) return;
      if (TableauPilesInUse() < static_cast<int>(group.ranks.size())) return;
      std::vector<int> cards;
      std::string names;
      for (size_t k = 0; k < group.ranks.size(); ++k) {
        const int card = Code(k % 2 == 0 ? kHearts : kClubs, group.ranks[k]);
        cards.push_back(card);
        names += (names.empty() ? "" : " ") + CardName(card);
        RemoveCardFromTable(card);
      }
      for (size_t k = 0; k < cards.size(); ++k) {
        const int p = static_cast<int>(k);
        while (!TableauPile(p).empty()) RemoveCardFromTable(PileTop(TableauPile(p)));
        Put(Engine().tableau, p, cards[k]);
      }
      for (size_t k = 0; k < cards.size(); ++k) {
        ScriptAction action;
        bool empty = false;
        std::string error;
        if (!ParseScriptLine("click Fila" + IntToStr(static_cast<int>(k) + 1), action, empty, error) ||
            !PlayScriptAction(action, error))
          Fault("build", "cannot click pile " + IntToStr(static_cast<int>(k) + 1) + ": " + error);
      }
      bool left = true;
      for (int card : cards) left = left && !OnTableau(card);
      if (left != group.leaves)
        Fault("build", names + (group.leaves ? " stay on the table" : " leave the table"));
    }
  }

  void TableauBuilding() {
    if (facts_.building.empty() || !Begin(kDeals[0])) return;
    for (int p = 0; p < TableauPilesInUse(); ++p) {
      const Building* b = BuildingOf(p);
      if (b == nullptr) continue;
      const std::string at = "pile " + IntToStr(p + 1) + ": ";
      if (b->fromWaste) {
        for (int rank : {1, 7, 13}) {
          const int target = Code(kDiamonds, 5), card = Code(kClubs, rank);
          ClearPiles();
          Put(Engine().tableau, p, target);
          if (DropOnTableau(p, card)) Fault("build", at + "takes " + CardName(card) + " from the tableau");
          ClearPiles();
          Put(Engine().tableau, p, target);
          if (!DropFromWaste(p, card)) Fault("build", at + "refuses " + CardName(card) + " from the waste");
        }
        continue;
      }
      const std::vector<int> steps = Steps(b->direction);
      for (int rank = 1; rank <= 13; ++rank) {
        const int target = Code(kDiamonds, rank);
        const std::string on = " on " + CardName(target);
        auto tried = [&](int card) {
          ClearPiles();
          Put(Engine().tableau, p, target);
          return DropOnTableau(p, card);
        };
        for (int by : {1, -1}) {
          const bool published = std::find(steps.begin(), steps.end(), by) != steps.end();
          const int card = Code(RightSuit(b->suit, kDiamonds), Step(rank, by));
          const bool wanted = published && (!Wraps(rank, by) || b->wrap);
          if (tried(card) != wanted) Fault("build", at + (wanted ? "refuses " : "takes ") + CardName(card) + on);
          if (!published || (Wraps(rank, by) && !b->wrap)) continue;
          const int wrong = WrongSuit(b->suit, kDiamonds);
          if (wrong >= 0 && tried(Code(wrong, Step(rank, by))))
            Fault("build", at + "takes " + CardName(Code(wrong, Step(rank, by))) + on);
          if (b->suit == Building::Suit::kAny)
            for (int other = 0; other < 4; ++other)
              if (!tried(Code(other, Step(rank, by))))
                Fault("build", at + "refuses " + CardName(Code(other, Step(rank, by))) + on);
        }
      }
    }
  }

  // A run of three by the building rule of pile 0, bottom first; in one
  // suit when `oneSuit`.
  static std::vector<int> BuiltRun(const Building& b, bool oneSuit) {
    const int by = b.direction == Building::Direction::kUp ? 1 : -1;
    std::vector<int> run;
    int suit = kClubs, rank = by < 0 ? 9 : 5;
    for (int n = 0; n < 3; ++n, rank += by) {
      run.push_back(Code(suit, rank));
      if (!oneSuit) suit = OtherSuitThatFollows(b.suit, suit);
    }
    return run;
  }
  // A suit other than `suit` that the building rule lets follow it (any
  // suit but its own where suits do not matter).
  static int OtherSuitThatFollows(Building::Suit rule, int suit) {
    return rule == Building::Suit::kAny ? (suit + 1) % 4 : RightSuit(rule, suit);
  }

  // Every tableau pile but the first holds a card, every reserve too: no
  // space and no free cell.
  static void FillOtherPiles(const std::vector<int>& avoid) {
    int code = 1;
    auto next = [&] {
      while (std::find(avoid.begin(), avoid.end(), code) != avoid.end()) ++code;
      return code++;
    };
    for (int q = 1; q < TableauPilesInUse(); ++q) Put(Engine().tableau, q, next());
    for (int r = 0; r < ReservesInUse(); ++r) Put(Engine().reserves, r, next());
  }

  static bool MayMove(int card) { return IsRunValid(card, 0) && CanPickUpCard(card, false); }

  void Moves() {
    if (facts_.move == GameFacts::Move::kUnchecked || !Begin(kDeals[0])) return;
    const Building* b = BuildingOf(0);
    using M = GameFacts::Move;
    const M move = facts_.move;
    if (b == nullptr || b->direction == Building::Direction::kNone) {
      // Piles that build in no order move their top card only.
      if (move != M::kOne) {
        Fault("move", "runs moved on a pile with no building order");
        return;
      }
      const std::vector<int> cards = {Code(kClubs, 9), Code(kHearts, 2), Code(kSpades, 12)};
      ClearPiles();
      for (int card : cards) Put(Engine().tableau, 0, card);
      if (!MayMove(cards[2])) Fault("move", "the top card " + CardName(cards[2]) + " may not move");
      if (MayMove(cards[1])) Fault("move", "moves " + CardName(cards[1]) + " with the card on it");
      return;
    }
    const std::vector<int> run = BuiltRun(*b, move == M::kSuitRuns);
    auto lay = [&](const std::vector<int>& cards, bool cellsFree) {
      ClearPiles();
      for (int card : cards) Put(Engine().tableau, 0, card);
      FillOtherPiles(cards);
      if (cellsFree)
        for (int r = 0; r < ReservesInUse(); ++r) Engine().reserves[static_cast<size_t>(r)].clear();
    };
    const std::string runText = CardName(run[0]) + " " + CardName(run[1]) + " " + CardName(run[2]);
    // No free cell and no space.
    lay(run, false);
    if (!MayMove(run[2])) Fault("move", "the top card " + CardName(run[2]) + " may not move");
    const bool two = move == M::kRuns || move == M::kSuitRuns || move == M::kAnyGroup;
    const bool whole = two || move == M::kTopOrWholePile;
    if (MayMove(run[1]) != two)
      Fault("move", std::string(two ? "refuses" : "moves") + " the run " + CardName(run[1]) + " " + CardName(run[2]) +
                        " of " + runText + " with no free cell and no space");
    lay(run, false);
    if (MayMove(run[0]) != whole)
      Fault("move", std::string(whole ? "refuses" : "moves") + " the whole pile " + runText +
                        " with no free cell and no space");
    // Free cells, or a space where the game has none.
    lay(run, true);
    if (ReservesInUse() == 0 && TableauPilesInUse() > 1) Engine().tableau[1].clear();
    const bool byCells = move != M::kOne && move != M::kTopOrWholePile;
    if (MayMove(run[1]) != byCells)
      Fault("move", std::string(byCells ? "refuses" : "moves") + " the run " + CardName(run[1]) + " " +
                        CardName(run[2]) + " with free cells or a space");
    if (move == M::kRunsByCells) CellsLimit(*b);
    // A run of mixed suits that the building rule allows moves only where
    // runs need not be of one suit.
    if (move == M::kSuitRuns && b->suit != Building::Suit::kSuit) {
      const std::vector<int> mixedSuits = BuiltRun(*b, false);
      lay(mixedSuits, true);
      if (MayMove(mixedSuits[1]))
        Fault("move", "moves " + CardName(mixedSuits[1]) + " " + CardName(mixedSuits[2]) + ", a run of two suits");
    }
    // Cards out of sequence move only where any group does.
    const std::vector<int> mixed = {run[0], Code(kHearts, 2), Code(kSpades, 12)};
    lay(mixed, true);
    if (MayMove(mixed[1]) != (move == M::kAnyGroup))
      Fault("move", std::string(move == M::kAnyGroup ? "refuses" : "moves") + " " + CardName(mixed[1]) + " " +
                        CardName(mixed[2]) + ", out of sequence");
  }

  // A run as long as `length` by the building rule, from the King down (or
  // the Ace up), its suits changing where the rule lets them.
  static std::vector<int> LongRun(const Building& b, int length) {
    const int by = b.direction == Building::Direction::kUp ? 1 : -1;
    std::vector<int> run;
    int suit = kClubs, rank = by < 0 ? 13 : 1;
    for (int n = 0; n < length; ++n, rank += by) {
      run.push_back(Code(suit, rank));
      suit = OtherSuitThatFollows(b.suit, suit);
    }
    return run;
  }

  // Does an empty pile `p` take every card of the run but its bottom one,
  // as the row's space column says? Such a space helps a run along.
  bool SpaceHelpsRun(int p) const {
    for (const auto& [range, rank] : facts_.space)
      if (range.Holds(p)) return rank == qbtest::kAnyRank;
    return false;
  }

  // Runs limited by free cells and spaces: with every cell free a run of
  // cells + 1 moves and one card more does not; a space that takes the
  // run's cards adds one card to that, a space that refuses them none.
  void CellsLimit(const Building& b) {
    const int cells = ReservesInUse();
    std::vector<std::pair<bool, int>> cases = {{false, cells + 1}};  // (a space on pile 2, the limit)
    if (TableauPilesInUse() > 1 && !facts_.space.empty()) cases.emplace_back(true, cells + (SpaceHelpsRun(1) ? 2 : 1));
    for (const auto& [space, limit] : cases) {
      const std::string with = IntToStr(cells) + " free cells" + (space ? " and a space" : "");
      for (const int length : {limit, limit + 1}) {
        if (length > 13) continue;
        const std::vector<int> run = LongRun(b, length);
        ClearPiles();
        for (int card : run) Put(Engine().tableau, 0, card);
        FillOtherPiles(run);
        for (int r = 0; r < ReservesInUse(); ++r) Engine().reserves[static_cast<size_t>(r)].clear();
        if (space) Engine().tableau[1].clear();
        const bool wanted = length == limit;
        if (MayMove(run[0]) != wanted)
          Fault("move", std::string(wanted ? "refuses" : "moves") + " a run of " + IntToStr(length) + " with " + with);
      }
    }
  }

  void Spaces() {
    if (facts_.space.empty() || !Begin(kDeals[0])) return;
    const int below = FirstDealtRank() == 0 ? 0 : Step(FirstDealtRank(), -1);
    for (int p = 0; p < TableauPilesInUse(); ++p) {
      std::optional<int> takes;
      for (const auto& [range, rank] : facts_.space)
        if (range.Holds(p)) takes = rank == qbtest::kBelowFirstRank ? below : rank;
      if (!takes) continue;
      if (*takes == qbtest::kWasteFill) {
        WasteFill(p);
        continue;
      }
      for (int rank : {1, 2, 7, 12, 13, below}) {
        if (rank < 1) continue;
        ClearPiles();
        if (*takes == qbtest::kFromWaste) {
          if (DropOnTableau(p, Code(kClubs, rank)))
            Fault("space", "pile " + IntToStr(p + 1) + " takes " + CardName(Code(kClubs, rank)) + " from the tableau");
          if (!DropFromWaste(p, Code(kClubs, rank)))
            Fault("space", "pile " + IntToStr(p + 1) + " refuses " + CardName(Code(kClubs, rank)) + " from the waste");
          continue;
        }
        const bool wanted = *takes == qbtest::kAnyRank || *takes == rank;
        if (DropOnTableau(p, Code(kClubs, rank)) != wanted)
          Fault("space", "pile " + IntToStr(p + 1) + (wanted ? " refuses " : " takes ") + CardName(Code(kClubs, rank)));
      }
    }
  }

  // A space filled at once, as the mouse's release fills it after every
  // move (the test table only counts those fills, so the engine's own is
  // called): by the waste's top card, or the stock's when the waste is empty.
  void WasteFill(int p) {
    const std::string at = "pile " + IntToStr(p + 1) + ": ";
    for (const bool wasteHolds : {true, false}) {
      if (!Begin(kDeals[0])) return;
      if (wasteHolds && WastePile().empty()) ClickStock();
      if (!wasteHolds)
        while (!WastePile().empty()) RemoveCardFromTable(PileTop(WastePile()));
      const int wanted = wasteHolds ? PileTop(WastePile()) : PileTop(StockPile());
      if (wanted < 1) {
        Fault("space", at + "no card in the " + (wasteHolds ? "waste" : "stock") + " to fill a space with");
        continue;
      }
      while (!TableauPile(p).empty()) RemoveCardFromTable(PileTop(TableauPile(p)));
      AutoFillTableaus();
      if (PileTop(TableauPile(p)) != wanted)
        Fault("space", at + "a space holds " + CardName(PileTop(TableauPile(p))) + " where the " +
                           (wasteHolds ? "waste's " : "stock's ") + CardName(wanted) + " fills it");
    }
  }

  void Cells() {
    if (!facts_.reservesAreCells || !Begin(kDeals[0])) return;
    for (int r = 0; r < ReservesInUse(); ++r) {
      ClearPiles();
      const int card = Code(kSpades, 9), second = Code(kHearts, 3);
      PutMoving(card, -1);
      if (!CanDropOnReserve(r, card, true)) Fault("reserves", "an empty cell " + IntToStr(r + 1) + " refuses a card");
      TakeMovingBack(card);
      Put(Engine().reserves, r, card);
      PutMoving(second, -1);
      if (CanDropOnReserve(r, second, true)) Fault("reserves", "cell " + IntToStr(r + 1) + " takes a second card");
    }
  }

  void Stock() {
    if (facts_.stock == GameFacts::Stock::kUnchecked) return;
    for (int deal : {kDeals[0], kDeals[1], kDeals[2]}) {
      if (!Begin(deal)) return;
      const std::string at = "deal " + IntToStr(deal) + ": ";
      const int stock = PileCardCount(StockPile());
      if (facts_.stock == GameFacts::Stock::kNone || facts_.stock == GameFacts::Stock::kRedeal) {
        if (stock > 0) Fault("stock", at + IntToStr(stock) + " cards left in a stock, published none");
        if (facts_.stock == GameFacts::Stock::kNone) continue;
        ShortenFirstPile();
        const StringList tableau = Engine().tableau;
        ClickStock();
        if (Engine().tableau == tableau) Fault("stock", at + "a click on the stock does not deal the tableau again");
        continue;
      }
      if (stock == 0) {
        Fault("stock", at + "no card left in the stock");
        continue;
      }
      const bool toReserves = facts_.stock == GameFacts::Stock::kToEveryReserve;
      const int piles = toReserves ? ReservesInUse() : TableauPilesInUse();
      auto pileCards = [&](int p) { return PileCardCount(toReserves ? ReservePile(p) : TableauPile(p)); };
      std::vector<int> before;
      for (int p = 0; p < piles; ++p) before.push_back(pileCards(p));
      const int waste = WasteCards();
      if (!ClickStock()) {
        Fault("stock", at + "no stock on the table");
        continue;
      }
      const int dealt = stock - PileCardCount(StockPile());
      if (facts_.stock == GameFacts::Stock::kToWaste) {
        const int wanted = std::min(stock, facts_.stockCards);
        if (dealt != wanted || WasteCards() - waste != wanted)
          Fault("stock", at + "a click takes " + IntToStr(dealt) + " cards from the stock and turns " +
                             IntToStr(WasteCards() - waste) + " onto the waste, published " + IntToStr(wanted));
      } else {
        int onPiles = 0;
        for (int p = 0; p < piles; ++p) {
          const int added = pileCards(p) - before[static_cast<size_t>(p)];
          onPiles += added;
          if (added != 1 && stock >= piles)
            Fault("stock", at + "a click deals " + IntToStr(added) + " cards to pile " + IntToStr(p + 1));
        }
        if (dealt != std::min(stock, piles) || onPiles != dealt)
          Fault("stock", at + "a click takes " + IntToStr(dealt) + " cards and deals " + IntToStr(onPiles) +
                             " to the piles");
      }
      ShortLastDeal(at);
    }
  }

  // The stock dealt on until it holds fewer cards than a click deals: the
  // last click deals them all, to the waste or to the piles the row names
  // (the first ones when it names none).
  void ShortLastDeal(const std::string& at) {
    using S = GameFacts::Stock;
    if (facts_.stock != S::kToWaste && facts_.stock != S::kToEveryPile) return;
    const int piles = TableauPilesInUse();
    const int perClick = facts_.stock == S::kToWaste ? facts_.stockCards : piles;
    for (int guard = 0; guard < 200 && PileCardCount(StockPile()) >= perClick; ++guard) {
      const int before = PileCardCount(StockPile());
      ClickStock();
      if (PileCardCount(StockPile()) >= before) return;  // the stock will not deal here
    }
    const int rest = PileCardCount(StockPile());
    if (rest == 0 || rest >= perClick) return;
    std::vector<int> before;
    for (int p = 0; p < piles; ++p) before.push_back(PileCardCount(TableauPile(p)));
    const int waste = WasteCards();
    ClickStock();
    const std::string last = at + "the last click on a stock of " + IntToStr(rest) + ": ";
    if (!StockPile().empty()) Fault("stock", last + IntToStr(PileCardCount(StockPile())) + " cards stay in the stock");
    if (facts_.stock == S::kToWaste) {
      if (WasteCards() - waste != rest)
        Fault("stock", last + IntToStr(WasteCards() - waste) + " cards turned onto the waste");
      return;
    }
    const qbtest::PileRange wanted = facts_.shortDealPiles.value_or(qbtest::PileRange{0, rest - 1});
    for (int p = 0; p < piles; ++p) {
      const int added = PileCardCount(TableauPile(p)) - before[static_cast<size_t>(p)];
      if (added != (wanted.Holds(p) ? 1 : 0))
        Fault("stock", last + "pile " + IntToStr(p + 1) + " is dealt " + IntToStr(added) + " cards");
    }
  }

  // A redeal that gathers the piles in order and deals them back in the
  // counts of the deal gives a fresh table back unchanged: one card laid
  // aside from the first pile of two or more makes every later pile take
  // other cards.
  static void ShortenFirstPile() {
    for (int p = 0; p < TableauPilesInUse(); ++p) {
      if (PileCardCount(TableauPile(p)) < 2) continue;
      const int card = PileTop(TableauPile(p));
      RemoveCardFromTable(card);
      if (FoundationsInUse() > 0) Put(Engine().foundations, 0, card);
      else Put(Engine().stockGroup, 2, card);
      return;
    }
  }

  // A pass starts with each click on the empty stock that changes the
  // table: the waste turned over, or the tableau dealt again.
  void Passes() {
    if (facts_.passes == 0 || !Begin(kDeals[0])) return;
    if (facts_.passes == GameFacts::kNoPass) {
      // Nothing to pass through: a click where a stock would lie changes nothing.
      const StringList tableau = Engine().tableau, stock = Engine().stockGroup, reserves = Engine().reserves;
      ClickStock();
      if (Engine().tableau != tableau || Engine().stockGroup != stock || Engine().reserves != reserves)
        Fault("passes", "a click on the stock deals, published as no pass");
      return;
    }
    const int most = facts_.passes < 0 ? 5 : facts_.passes + 1;  // an unlimited stock shown by five passes
    int passes = 1;
    for (int guard = 0; guard < 3000 && passes <= most; ++guard) {
      if (!StockPile().empty()) {
        const int before = PileCardCount(StockPile());
        ClickStock();
        if (PileCardCount(StockPile()) >= before) break;  // the stock will not deal
        continue;
      }
      if (facts_.stock == GameFacts::Stock::kRedeal) ShortenFirstPile();
      const StringList tableau = Engine().tableau, waste = Engine().stockGroup;
      ClickStock();
      if (Engine().tableau == tableau && Engine().stockGroup == waste) break;
      ++passes;
    }
    const bool right = facts_.passes < 0 ? passes >= most : passes == facts_.passes;
    if (!right)
      Fault("passes", IntToStr(passes) + " passes through the stock, published " +
                          (facts_.passes < 0 ? std::string("unlimited") : IntToStr(facts_.passes)));
  }

  void Won() {
    if (facts_.won == GameFacts::Won::kUnchecked || !Begin(kDeals[0])) return;
    std::vector<int> cards;
    for (const StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves})
      for (const std::string& pile : *list)
        for (int k = 0; k < PileCardCount(pile); ++k)
          if (PileCardAt(pile, k) > 0) cards.push_back(PileCardAt(pile, k));
    std::sort(cards.begin(), cards.end());
    const int card = cards.empty() ? Code(kClubs, 7) : cards.back();
    auto leaveOneCard = [&] {
      RemoveCardFromTable(card);
      if (TableauPilesInUse() > 0) Put(Engine().tableau, 0, card);
      else Put(Engine().stockGroup, 0, card);
    };
    ClearPiles();
    switch (facts_.won) {
      case GameFacts::Won::kFoundations: {
        const int n = FoundationsInUse();
        if (n == 0) {
          Fault("won", "no foundation to hold the cards");
          return;
        }
        const size_t each = (cards.size() + static_cast<size_t>(n) - 1) / static_cast<size_t>(n);
        for (size_t k = 0; k < cards.size(); ++k) Put(Engine().foundations, static_cast<int>(k / each), cards[k]);
        if (!IsGameWon()) Fault("won", "every card on the foundations does not win");
        break;
      }
      case GameFacts::Won::kTableauEmpty:
        for (size_t k = 0; k + 1 < cards.size() && k < 10; ++k) Put(Engine().stockGroup, 0, cards[k]);
        if (!IsGameWon()) Fault("won", "an empty tableau with cards in the stock does not win");
        break;
      case GameFacts::Won::kRowsFromTwo: {
        // Each row a suit from the two to the King, then its gap; two cards
        // changing rows spoil it.
        for (int p = 0; p < TableauPilesInUse(); ++p) {
          for (int rank = 2; rank <= 13; ++rank) Put(Engine().tableau, p, Code(p % 4, rank));
          Engine().tableau[static_cast<size_t>(p)] += "000";
        }
        if (!IsGameWon()) Fault("won", "rows in suit from the two, each before its gap, do not win");
        if (TableauPilesInUse() < 2) return;
        std::string& first = Engine().tableau[0];
        std::string& second = Engine().tableau[1];
        std::swap_ranges(first.begin() + 3, first.begin() + 6, second.begin() + 3);
        if (IsGameWon()) Fault("won", "rows holding a card of another suit win");
        return;
      }
      default:
        if (!IsGameWon()) Fault("won", "an empty table does not win");
        break;
    }
    leaveOneCard();
    if (IsGameWon()) Fault("won", CardName(card) + " left on the table wins");
  }

  void All() {
    Deals();
    Foundations();
    TakeBack();
    TableauBuilding();
    Pairs();
    Moves();
    Spaces();
    Cells();
    Stock();
    Passes();
    Won();
  }

  std::map<std::string, std::vector<std::string>> faults;

 private:
  qbtest::MouseTable& table_;
  const GameFacts& facts_;
};

class GameFactsRow : public ::testing::TestWithParam<GameFacts> {};

TEST_P(GameFactsRow, TheEnginePlaysThePublishedFacts) {
  const GameFacts& facts = GetParam();
  SCOPED_TRACE(facts.file + ":" + IntToStr(facts.line) + ": game " + IntToStrZero(facts.game, 3));
  qbtest::MouseTable table;
  ASSERT_EQ(MainGame().GetGameNameByNumber(facts.game), facts.name) << "the row's name is not the game's";
  const auto definition = Definitions().find(facts.game);
  ASSERT_NE(definition, Definitions().end());
  if (facts.className != "-") {
    EXPECT_EQ(NamedClass(definition->second.source), facts.className) << "the row's class is not the source's";
  }
  if (!facts.variant.empty()) {
    EXPECT_TRUE(definition->second.hasVariantNote) << "a difference named in the row with no variant: note";
  }

  FactCheck check(table, facts);
  check.All();
  for (size_t c = 3; c + 1 < qbtest::FactColumns().size(); ++c) {
    const std::string& column = qbtest::FactColumns()[c];
    const std::vector<std::string>& found = check.faults[column];
    if (facts.variant.count(column) != 0) {
      EXPECT_FALSE(found.empty()) << column << " is named a difference, yet the game plays it as published";
      continue;
    }
    std::string text;
    for (const std::string& f : found) text += "\n  " + f;
    EXPECT_TRUE(found.empty()) << column << " breaks the published facts:" << text;
  }
}

std::string RowName(const ::testing::TestParamInfo<GameFacts>& info) {
  return "Game" + IntToStrZero(info.param.game, 3);
}

INSTANTIATE_TEST_SUITE_P(Published, GameFactsRow, ::testing::ValuesIn(Rows().rows), RowName);

TEST(GameFactsTable, EveryRowReadsAndNamesItsGameOnce) {
  for (const std::string& error : Rows().errors) ADD_FAILURE() << error;
  ASSERT_FALSE(Rows().rows.empty());
  std::map<int, std::string> seen;
  for (const GameFacts& facts : Rows().rows) {
    const std::string where = facts.file + ":" + IntToStr(facts.line);
    const auto [at, fresh] = seen.emplace(facts.game, where);
    EXPECT_TRUE(fresh) << "game " << facts.game << " has rows at " << at->second << " and " << where;
  }
}

// Every game whose source names a PySolFC class, among those the tables say
// they cover, has its row.
TEST(GameFactsTable, EveryCoveredSourcedGameHasARow) {
  std::set<int> rows;
  for (const GameFacts& facts : Rows().rows) rows.insert(facts.game);
  for (const auto& [game, definition] : Definitions()) {
    if (Rows().covered.count(game) == 0 || NamedClass(definition.source).empty()) continue;
    EXPECT_TRUE(rows.count(game) == 1) << "game " << IntToStrZero(game, 3) << " (" << NamedClass(definition.source)
                                       << ") has no row";
  }
}

// The faults found in a right row with one column's value replaced; the
// columns the row names a difference are left out, as the game breaks them.
std::map<std::string, std::vector<std::string>> FaultsWith(qbtest::MouseTable& table, const std::string& right,
                                                           const std::string& column, const std::string& value) {
  const size_t c = static_cast<size_t>(
      std::find(qbtest::FactColumns().begin(), qbtest::FactColumns().end(), column) - qbtest::FactColumns().begin());
  std::vector<std::string> cells = qbtest::facts_detail::Split(right, '|');
  cells[c] = value;
  std::string row;
  for (const std::string& cell : cells) row += (row.empty() ? "" : " | ") + cell;
  GameFacts facts;
  std::string error;
  EXPECT_TRUE(qbtest::ParseGameFactsRow(row, facts, error)) << row << ": " << error;
  FactCheck check(table, facts);
  check.All();
  for (const std::string& difference : facts.variant) check.faults.erase(difference);
  return check.faults;
}

// A wrong value is found in its column and in no other but `alsoIn`.
void ExpectFoundWrong(qbtest::MouseTable& table, const std::string& right, const std::string& column,
                      const std::string& value, const std::set<std::string>& alsoIn) {
  SCOPED_TRACE(right.substr(0, 3) + ": " + column + " = " + value);
  auto faults = FaultsWith(table, right, column, value);
  for (const auto& [name, found] : faults) {
    if (name == column || alsoIn.count(name) != 0) continue;
    EXPECT_TRUE(found.empty()) << "found wrong in " << name;
  }
  EXPECT_FALSE(faults[column].empty()) << "not found wrong";
}

// Each fact is really asked: a row that states Klondike's facts wrongly, one
// column at a time, is found wrong in that column and in no other.
TEST(GameFactsTable, AWrongFactIsFoundInItsColumn) {
  const std::string right =
      "000 | Klondike (draw one) | Klondike | 1 1+1 2+1 3+1 4+1 5+1 6+1 | none | 4 ace up suit | down alt | runs | "
      "king | 1 waste | inf | foundations | -";
  const std::vector<std::pair<std::string, std::string>> wrong = {
      {"tableau", "1 1+1 2+1 3+1 4+1 5+1 7+1"}, {"tableau", "7*1"},          {"reserves", "4*0 cells"},
      {"foundations", "4 ace up alt"},          {"foundations", "4 king down suit"},
      {"foundations", "8 ace up suit"},         {"foundations", "4 ace up any"},
      {"build", "down suit"},                   {"build", "down alt wrap"},  {"build", "updown alt"},
      {"move", "one"},                          {"move", "group"},           {"move", "cells"},
      {"space", "any"},                         {"space", "waste-fill"},     {"stock", "3 waste"},
      {"stock", "rows"},                        {"stock", "none"},           {"passes", "3"},
      {"passes", "none"},                       {"won", "tableau-empty"}};
  qbtest::MouseTable table;
  // Which runs move follows from how cards build: a wrong building rule
  // shows in the moves as well.
  for (const auto& [column, value] : wrong)
    ExpectFoundWrong(table, right, column, value, column == "build" ? std::set<std::string>{"move"} : std::set<std::string>{});
}

// The same for the facts that only other games show: the limit of a run
// moved through cells and spaces, a short last deal, a space filled from
// the waste, what pairs, foundation cards coming back.
TEST(GameFactsTable, AWrongFactOfOtherGamesIsFoundInItsColumn) {
  const std::string freecell =
      "001 | Freecell | FreeCell | 4*7 4*6 | 4*0 cells | 4 ace up suit | down alt | cells | any | none | none | "
      "foundations | -";
  const std::string forecell =
      "450 | Forecell | ForeCell | 8*6 | 4*1 cells | 4 ace up suit | down alt | cells | king | none | none | "
      "foundations | -";
  const std::string irmgard =
      "534 | Irmgard | Irmgard | 1 1+1 2+1 3+1 4+1 3+1 2+1 1+1 1 | none | 8 ace up suit | down alt | runs | king | "
      "rows last:2-8 | 1 | foundations | -";
  const std::string terrace =
      "561 | Terrace | Terrace | 4*1 5*0 | 11 | - | down alt wrap | one | waste-fill | 1 waste | 1 | foundations | "
      "tableau";
  const std::string queenOfItaly =
      "562 | Queen of Italy | QueenOfItaly | 4*1 5*0 | 11 | - | down alt wrap | one | any | 1 waste | 1 | "
      "foundations | tableau";
  const std::string thirteens =
      "005 | Thirteens | Thirteens | 10*1 | - | - | pairs sum13 king | - | - | - | - | cleared | -";
  const std::string rankAndFile =
      "505 | Rank and File | RankAndFile | 10*3+1 | none | 8 ace up suit back | down alt | runs | any | 1 waste | 1 | "
      "foundations | -";
  struct Case {
    const std::string& right;
    std::string column, value;
    std::set<std::string> alsoIn;
  };
  // A space's rule decides whether it helps a run along: a wrong one shows
  // in the moves as well.
  const std::vector<Case> cases = {
      {freecell, "space", "king", {"move"}},    {forecell, "space", "any", {"move"}},
      {irmgard, "stock", "rows", {}},           {irmgard, "stock", "rows last:1-7", {}},
      {terrace, "space", "any", {}},            {queenOfItaly, "space", "waste-fill", {}},
      {thirteens, "build", "pairs sum12 king", {}}, {thirteens, "build", "pairs sum13", {}},
      {thirteens, "build", "pairs rank king", {}},  {rankAndFile, "foundations", "8 ace up suit keep", {}}};
  qbtest::MouseTable table;
  for (const Case& c : cases) ExpectFoundWrong(table, c.right, c.column, c.value, c.alsoIn);
}

TEST(GameFactsTable, ARowThatCannotBeReadSaysWhy) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"000 | Klondike | Klondike | 7*1 | none | 4 ace up suit | down alt | runs | king | 1 waste | inf", "columns"},
      {"0 | Klondike | Klondike | 7*1 | none | 4 ace up suit | down alt | runs | king | 1 waste | inf | foundations | -",
       "game"},
      {"000 | Klondike | Klondike | 7*x | none | 4 ace up suit | down alt | runs | king | 1 waste | inf | foundations | -",
       "tableau"},
      {"000 | Klondike | Klondike | 7*1 | none | 4 ace sideways suit | down alt | runs | king | 1 waste | inf | "
       "foundations | -",
       "foundations"},
      {"000 | Klondike | Klondike | 7*1 | none | 4 ace up suit | down alt | runs | king | 1 waste | inf | foundations | "
       "colour",
       "variant"},
      {"000 | Klondike | Klondike | 7*1 | none | 4 ace up suit | 0-2: down alt | runs | king | 1 waste | inf | "
       "foundations | -",
       "build"}};
  for (const auto& [row, column] : rows) {
    GameFacts facts;
    std::string error;
    EXPECT_FALSE(qbtest::ParseGameFactsRow(row, facts, error)) << row;
    EXPECT_NE(error.find(column), std::string::npos) << row << ": " << error;
  }
}

}  // namespace
