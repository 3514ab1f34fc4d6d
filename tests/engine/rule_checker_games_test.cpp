// The engine's legality against the textbook rules of each game of our
// GAMES.DAT: positions are reached by dealing and playing at random (legal
// moves only, by the textbook), and at every position the engine's answer
// for every card that could move and every pile it could go to must equal
// the textbook's.
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_legality.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "tests/engine/engine_test_support.h"

namespace {

// ---- The textbook ----------------------------------------------------------

enum class Build { kAlternateColoursDown, kAnySuitDown, kSameSuitDown };
// What an empty tableau column accepts. TextbookAllows names the first two values, so kNothing, or
// a value added later without a line there, refuses every card.
enum class Space { kKingOnly, kAnyCard, kNothing };
// How many cards may leave a tableau pile together. Only the two sequence values look at the order
// of the cards; kAnyFaceUpCards takes whatever lies on the chosen card.
enum class Runs { kOneCard, kAnyFaceUpCards, kSequence, kSequenceByFreeSpaces };
// How the stock is turned. Only kTurnOne and kTurnThree turn the waste back into a stock, and
// without limit. kDealToEveryPile has a second effect: it also switches on the removal of
// completed runs after a move.
enum class Stock { kNone, kTurnOne, kTurnThree, kTurnOneOnce, kDealToEveryPile, kTurnToGolfWaste };

// The rules of one game, written down apart from the engine's own data. The table below fills the
// members by position, so a member added in the middle would shift the values after it. The three
// counts must equal the loaded rules, which the test asserts before it plays.
struct Textbook {
  int number;
  const char* name;
  int foundations, tableau, reserves;
  Build build;
  Space space;
  Runs runs;
  Stock stock;
  bool foundationsByHand = true;  // Spider's foundations take only completed runs, by themselves
  // Only decides whether foundation tops are offered as sources. Where it is false such moves are
  // not compared at all, so the engine's answer to them stays untested.
  bool backFromFoundations = false;
  bool golf = false;  // tableau tops go on the waste, one rank apart, no King-Ace
};

// Trailing flags left out take the defaults in Textbook. The order of the values after the stock
// is foundationsByHand, backFromFoundations, golf, so Golf has to write out two false values to
// reach its last flag.
const Textbook kGames[] = {
    {0, "Klondike (draw one)", 4, 7, 0, Build::kAlternateColoursDown, Space::kKingOnly, Runs::kSequence, Stock::kTurnOne,
     true, true},
    {176, "Klondike (draw three)", 4, 7, 0, Build::kAlternateColoursDown, Space::kKingOnly, Runs::kSequence,
     Stock::kTurnThree, true, true},
    {1, "Freecell", 4, 8, 4, Build::kAlternateColoursDown, Space::kAnyCard, Runs::kSequenceByFreeSpaces, Stock::kNone},
    {2, "Spider (one suit)", 8, 10, 0, Build::kAnySuitDown, Space::kAnyCard, Runs::kSequence, Stock::kDealToEveryPile,
     false},
    {3, "Yukon", 4, 7, 0, Build::kAlternateColoursDown, Space::kKingOnly, Runs::kAnyFaceUpCards, Stock::kNone, true, true},
    {4, "Forty Thieves", 8, 10, 0, Build::kSameSuitDown, Space::kAnyCard, Runs::kOneCard, Stock::kTurnOneOnce},
    {6, "Golf", 0, 7, 0, Build::kAnySuitDown, Space::kNothing, Runs::kOneCard, Stock::kTurnToGolfWaste, false, false, true},
    {7, "Baker's Dozen", 4, 13, 0, Build::kAnySuitDown, Space::kNothing, Runs::kOneCard, Stock::kNone},
};

int Rank(int card) { return CardRank(card); }

// lower is the card already lying on the pile and upper the one placed on it. A red 7 on a black 8
// gives 7 == 8 - 1 and different colours, so it builds. Ranks do not wrap: on an Ace the upper
// card would need rank 0, which no card has.
bool Builds(Build build, int lower, int upper) {
  if (Rank(upper) != Rank(lower) - 1) return false;
  switch (build) {
    case Build::kAlternateColoursDown: return IsRedCard(upper) != IsRedCard(lower);
    case Build::kAnySuitDown: return true;
    case Build::kSameSuitDown: return CardSuit(upper) == CardSuit(lower);
  }
  return false;
}

// A pile is a string of three-digit card codes from bottom to top, so "007020" becomes {7, 20} and
// back() is the top card. An empty string gives no cards, and a tail shorter than three characters
// is passed over.
std::vector<int> Cards(const std::string& pile) {
  std::vector<int> cards;
  for (size_t pos = 0; pos + 3 <= pile.size(); pos += 3) cards.push_back(std::stoi(pile.substr(pos, 3)));
  return cards;
}
// The reverse of Cards: {7, 20} becomes "007020". The padding to three digits is essential,
// because Cards cuts the string at fixed positions.
std::string Text(const std::vector<int>& cards) {
  std::string pile;
  for (int card : cards) pile += IntToStrZero(card, 3);
  return pile;
}

// The two wastes are different strings of the engine's stock group, index 1 for kWaste and index 2
// for kGolfWaste, so they are not interchangeable.
enum class Kind { kWaste, kTableau, kFoundation, kReserve, kGolfWaste };

// Names a pile by kind and an index counting from 0. For the two wastes the index selects nothing,
// but it still takes part in the comparison, so it is kept at 0.
struct Place {
  Kind kind;
  int index;
  // Returns the engine's own string, not a copy, so assigning to it moves cards on the table the
  // engine is asked about. The method can be const because the string belongs to Engine() and not
  // to the Place.
  std::string& Pile() const {
    EngineGlobals& e = Engine();
    switch (kind) {
      case Kind::kWaste: return e.stockGroup[1];
      case Kind::kGolfWaste: return e.stockGroup[2];
      case Kind::kTableau: return e.tableau[static_cast<size_t>(index)];
      case Kind::kFoundation: return e.foundations[static_cast<size_t>(index)];
      case Kind::kReserve: return e.reserves[static_cast<size_t>(index)];
    }
    return e.stockGroup[0];
  }
  // The engine's names count from 1, so tableau index 0 is "Fila01". EngineAllows turns the name
  // back into a pile, so a misspelt prefix here would break that lookup.
  std::string Name() const {
    switch (kind) {
      case Kind::kTableau: return "Fila" + IntToStrZero(index + 1, 2);
      case Kind::kFoundation: return "Dest" + IntToStrZero(index + 1, 2);
      case Kind::kReserve: return "Appogg" + IntToStrZero(index + 1, 2);
      case Kind::kWaste: return "Mazzo_Vis";
      case Kind::kGolfWaste: return "Mazzo_Waste";
    }
    return "";
  }
  bool operator==(const Place& other) const { return kind == other.kind && index == other.index; }
};

struct Move {
  Place from;
  int card;
  std::vector<int> run;  // the card and those above it
  Place to;
};

int CountEmpty(const Textbook& game, Kind kind) {
  // Any kind but kTableau is counted as reserves, so callers may pass only kTableau or kReserve.
  const int count = kind == Kind::kTableau ? game.tableau : game.reserves;
  int empty = 0;
  for (int i = 0; i < count; ++i) empty += Place{kind, i}.Pile().empty() ? 1 : 0;
  return empty;
}

// Whether the run may be lifted at all. It also looks at the target, because in Freecell the space
// available depends on where the run goes.
bool TextbookPickUp(const Textbook& game, const Move& m) {
  const int n = static_cast<int>(m.run.size());
  if (m.from.kind != Kind::kTableau) return n == 1;
  // One card lying face down spoils the run, whatever the game. The flag is kept per card in the
  // engine's card list, not in the pile string.
  for (int card : m.run) {
    if (IsCardFaceDown(card)) return false;
  }
  // Compares neighbours from the bottom of the run upwards. A run of one has no neighbours and
  // counts as a sequence.
  auto isSequence = [&] {
    for (int k = 0; k + 1 < n; ++k) {
      if (!Builds(game.build, m.run[static_cast<size_t>(k)], m.run[static_cast<size_t>(k + 1)])) return false;
    }
    return true;
  };
  switch (game.runs) {
    case Runs::kOneCard: return n == 1;
    case Runs::kAnyFaceUpCards: return true;
    case Runs::kSequence: return isSequence();
    case Runs::kSequenceByFreeSpaces: {
      // Each free cell and each empty column other than the target holds one card in passing.
      const int spaces = CountEmpty(game, Kind::kTableau) - (m.to.kind == Kind::kTableau && m.to.Pile().empty() ? 1 : 0);
      // With two free cells and one empty column, 2 + 1 + 1 = 4 cards may go to an occupied pile.
      // If that empty column is itself the target it cannot hold cards in passing, which leaves 2
      // + 0 + 1 = 3.
      return isSequence() && n <= CountEmpty(game, Kind::kReserve) + spaces + 1;
    }
  }
  return false;
}

// The order of the tests matters: a drop on the own pile is refused first, then Golf is settled by
// itself, and only then come lifting and target. Golf must be handled early because its waste
// would otherwise end in the default branch and be refused.
bool TextbookAllows(const Textbook& game, const Move& m) {
  if (m.from == m.to) return false;
  if (game.golf) {
    if (m.to.kind != Kind::kGolfWaste || m.from.kind != Kind::kTableau || m.run.size() != 1) return false;
    const std::vector<int> waste = Cards(m.to.Pile());
    // King and Ace are 13 - 1 = 12 apart, so the difference of one rules out that step without a
    // special case. The emptiness test has to come first, since back() on an empty vector is
    // undefined.
    return !waste.empty() && std::abs(Rank(waste.back()) - Rank(m.card)) == 1;
  }
  if (!TextbookPickUp(game, m)) return false;
  const std::vector<int> target = Cards(m.to.Pile());
  switch (m.to.kind) {
    case Kind::kFoundation:
      if (!game.foundationsByHand || m.run.size() != 1) return false;
      if (target.empty()) return Rank(m.card) == 1;
      return CardSuit(target.back()) == CardSuit(m.card) && Rank(m.card) == Rank(target.back()) + 1;
    case Kind::kReserve:
      return m.run.size() == 1 && target.empty();
    case Kind::kTableau:
      if (target.empty()) {
        // m.card is the lowest card of the run, so with kKingOnly a longer run may fill the space
        // as long as a King leads it.
        return game.space == Space::kAnyCard || (game.space == Space::kKingOnly && Rank(m.card) == 13);
      }
      return Builds(game.build, target.back(), m.card);
    default:
      return false;
  }
}

// ---- The engine's answer ---------------------------------------------------

bool EngineAllows(const Textbook& game, const Move& m) {
  // Golf has its own engine call, which gets only the card. Candidates also offers face-up cards
  // that are covered by others, so the engine must find out by itself that these cannot be played.
  if (game.golf) return m.to.kind == Kind::kGolfWaste && CanPlayOnWasteTop(m.card, false);
  if (!CanPickUpCard(m.card, false)) return false;
  // Reached only if the card may be picked up, so an engine refusal can come from either call. The
  // last argument tells the engine whether the card moves alone.
  return CanDropOnPile(m.card, PileFromName(m.to.Name()), m.run.size() == 1);
}

// ---- Positions by random play ----------------------------------------------

class Table {
 public:
  // Keeps a reference to the game, which must therefore outlive the table. A fixed seed makes a
  // failing position come up again on the next run.
  Table(const Textbook& game, unsigned seed) : game_(game), random_(seed) {}

  // Lays out a fresh deal by the engine's rule words, not by the Textbook. Only the tableau and
  // the three stock strings are written, so foundations and reserves must be ready and empty
  // beforehand.
  void Deal() {
    const GameRulesRecord& rules = GameRules();
    std::vector<int> deck;
    for (int code = 1; code <= rules[rule::kDeckSize]; ++code) deck.push_back(code);
    // A Fisher-Yates shuffle: position i swaps with one of 0 to i. Including i itself keeps all
    // orders possible.
    for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[Below(static_cast<int>(i) + 1)]);
    // Cuts n cards off the end of the deck and keeps their order. The deck must still hold n
    // cards, or the iterator would run off the front.
    auto take = [&deck](int n, bool faceUp) {
      std::vector<int> cards(deck.end() - n, deck.end());
      deck.resize(deck.size() - static_cast<size_t>(n));
      for (int card : cards) SetCardFaceFlag(Engine().cardList, card, faceUp ? '1' : '0');
      return cards;
    };
    for (int k = 0; k < rules[rule::kTableauCount]; ++k) {
      const int n = rules[rule::kTableauDealt + k], up = rules[rule::kTableauFaceUp + k];
      // The number of face-up cards may exceed the number dealt, hence the minimum. With 7 dealt
      // and 1 up, 6 cards go down first and 1 up on top; with 3 dealt and 5 up, none go down and 3
      // up.
      std::vector<int> pile = take(n - std::min(n, up), false);
      const std::vector<int> top = take(std::min(n, up), true);
      pile.insert(pile.end(), top.begin(), top.end());
      // The front of the vector is the bottom of the pile, so ranks {5, 13, 9} become {13, 5, 9}.
      // The stable version keeps the other cards in their dealt order.
      if (rules[rule::kKingsToBottom] == 1) std::stable_partition(pile.begin(), pile.end(), [](int c) { return Rank(c) == 13; });
      Engine().tableau[static_cast<size_t>(k)] = Text(pile);
    }
    Engine().stockGroup[2] = Text(take(rules[rule::kWasteDealt], true));
    Engine().stockGroup[1] = Text(take(rules[rule::kVisibleStockDealt], true));
    Engine().stockGroup[0] = Text(take(rules[rule::kStockDealt], false));
    // Catches deal words that do not add up to the deck size. ASSERT returns from Deal only, not
    // from the test that called it.
    ASSERT_TRUE(deck.empty()) << game_.name << ": the deal words leave " << deck.size() << " cards";
  }

  // Every card that could move, with every pile it could go to.
  std::vector<Move> Candidates() const {
    std::vector<Move> moves;
    // A source is a pile together with the cards that would leave it.
    std::vector<std::pair<Place, std::vector<int>>> sources;
    for (int i = 0; i < game_.tableau; ++i) {
      const std::vector<int> cards = Cards(Place{Kind::kTableau, i}.Pile());
      for (size_t k = 0; k < cards.size(); ++k) {
        // Every face-up card starts a run reaching to the top, in order or not. Two face-up cards
        // give a run of two and a run of one, and runs that are no sequence stay in so that
        // refusals are compared too.
        if (!IsCardFaceDown(cards[k])) sources.push_back({{Kind::kTableau, i}, {cards.begin() + static_cast<long>(k), cards.end()}});
      }
    }
    auto addTop = [&sources](Place place) {
      const std::vector<int> cards = Cards(place.Pile());
      if (!cards.empty()) sources.push_back({place, {cards.back()}});
    };
    addTop({Kind::kWaste, 0});
    for (int r = 0; r < game_.reserves; ++r) addTop({Kind::kReserve, r});
    if (game_.backFromFoundations) {
      for (int f = 0; f < game_.foundations; ++f) addTop({Kind::kFoundation, f});
    }
    std::vector<Place> targets;
    for (int f = 0; f < game_.foundations; ++f) targets.push_back({Kind::kFoundation, f});
    for (int t = 0; t < game_.tableau; ++t) targets.push_back({Kind::kTableau, t});
    for (int r = 0; r < game_.reserves; ++r) targets.push_back({Kind::kReserve, r});
    if (game_.golf) targets.push_back({Kind::kGolfWaste, 0});
    // Crosses all sources with all targets, including the pile a run comes from, which both sides
    // must refuse. The order is fixed, so a random index picks the same move again for the same
    // seed.
    for (const auto& [from, run] : sources) {
      for (const Place& to : targets) moves.push_back({from, run.front(), run, to});
    }
    return moves;
  }

  // One random step: a legal move, or a turn of the stock.
  bool Step(const std::vector<Move>& legal) {
    // The two games that turn the waste over count as having stock even when it is empty, because
    // TurnStock can then refill it.
    const bool stockLeft = !Engine().stockGroup[0].empty() || (game_.stock == Stock::kTurnOne || game_.stock == Stock::kTurnThree);
    // While stock is left, about one step in four turns it even though moves exist. Otherwise
    // deeper stock cards would seldom come into play.
    if (!legal.empty() && (game_.stock == Stock::kNone || !stockLeft || Below(4) != 0)) {
      Apply(legal[Below(static_cast<int>(legal.size()))]);
      return true;
    }
    return TurnStock();
  }

 private:
  // Gives 0 to n - 1 and needs n of at least 1. The engine's numbers are fixed by the C++ standard
  // but the distribution's are not, so another standard library may play other positions from the
  // same seed.
  size_t Below(int n) { return static_cast<size_t>(std::uniform_int_distribution<int>(0, n - 1)(random_)); }

  void Apply(const Move& m) {
    std::vector<int> source = Cards(m.from.Pile());
    // The run always lies at the end of its pile, so cutting off its length removes exactly those
    // cards. Source and target must differ; Step only passes moves that TextbookAllows accepted,
    // which guarantees it.
    source.resize(source.size() - m.run.size());
    m.from.Pile() = Text(source);
    m.to.Pile() += Text(m.run);
    TurnUpTops();
    if (game_.stock == Stock::kDealToEveryPile) RemoveCompletedRuns();
  }

  void TurnUpTops() {
    for (int i = 0; i < game_.tableau; ++i) {
      const std::vector<int> cards = Cards(Place{Kind::kTableau, i}.Pile());
      if (!cards.empty()) SetCardFaceFlag(Engine().cardList, cards.back(), '1');
    }
  }

  // Spider: a King-to-Ace run leaves its pile for the first empty foundation.
  void RemoveCompletedRuns() {
    for (int i = 0; i < game_.tableau; ++i) {
      std::vector<int> cards = Cards(Place{Kind::kTableau, i}.Pile());
      // Also protects the subtraction below, which would point before the start of a shorter pile.
      if (cards.size() < 13) continue;
      const std::vector<int> run(cards.end() - 13, cards.end());
      bool complete = true;
      // At k = 0 the rank must be 13 and at k = 12 it must be 1. Suits are not compared, in line
      // with a game that builds in any suit.
      for (int k = 0; k < 13; ++k) complete = complete && Rank(run[static_cast<size_t>(k)]) == 13 - k && !IsCardFaceDown(run[static_cast<size_t>(k)]);
      if (!complete) continue;
      for (int f = 0; f < game_.foundations; ++f) {
        if (!Engine().foundations[static_cast<size_t>(f)].empty()) continue;
        Engine().foundations[static_cast<size_t>(f)] = Text(run);
        cards.resize(cards.size() - 13);
        Engine().tableau[static_cast<size_t>(i)] = Text(cards);
        // Leaves after the first empty foundation; going on would copy the same run to the next
        // one and cut 13 more cards.
        break;
      }
    }
    // Taking a run away can lay bare a face-down card, so tops are turned again.
    TurnUpTops();
  }

  // Returns false when nothing can be turned, which ends the play for this seed.
  bool TurnStock() {
    std::string& stock = Engine().stockGroup[0];
    std::string& waste = Engine().stockGroup[game_.stock == Stock::kTurnToGolfWaste ? 2 : 1];
    std::vector<int> cards = Cards(stock);
    switch (game_.stock) {
      case Stock::kNone:
        return false;
      case Stock::kDealToEveryPile: {
        // No deal while a column is empty. The loop below takes one card per pile, so a stock that
        // is not empty must hold at least as many cards as there are piles.
        if (cards.empty() || CountEmpty(game_, Kind::kTableau) > 0) return false;
        for (int i = 0; i < game_.tableau; ++i) {
          SetCardFaceFlag(Engine().cardList, cards.back(), '1');
          Engine().tableau[static_cast<size_t>(i)] += IntToStrZero(cards.back(), 3);
          cards.pop_back();
        }
        stock = Text(cards);
        // A dealt Ace can complete a run without any move being made.
        RemoveCompletedRuns();
        return true;
      }
      default: {
        if (cards.empty()) {
          if (game_.stock != Stock::kTurnOne && game_.stock != Stock::kTurnThree) return false;
          std::vector<int> back = Cards(waste);
          if (back.empty()) return false;
          // The card turned first lies at the bottom of the waste and must be first again, at the
          // end of the stock. A stock {a, b, c} turned singly gives the waste {c, b, a}, and
          // reversing restores {a, b, c}.
          std::reverse(back.begin(), back.end());
          for (int card : back) SetCardFaceFlag(Engine().cardList, card, '0');
          stock = Text(back);
          waste.clear();
          return true;
        }
        const int turn = game_.stock == Stock::kTurnThree ? 3 : 1;
        // Stops early when fewer than three cards are left, so the last turn may bring one or two.
        for (int k = 0; k < turn && !cards.empty(); ++k) {
          SetCardFaceFlag(Engine().cardList, cards.back(), '1');
          waste += IntToStrZero(cards.back(), 3);
          cards.pop_back();
        }
        stock = Text(cards);
        return true;
      }
    }
  }

  const Textbook& game_;
  std::mt19937 random_;
};

std::string Describe(const Move& m) {
  std::ostringstream text;
  text << "card " << m.card << " (rank " << Rank(m.card) << ", suit " << CardSuit(m.card) << ", run of " << m.run.size()
       << ") from " << m.from.Name() << " to " << m.to.Name() << " [" << m.to.Pile() << "]";
  return text.str();
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Textbook. Without it a parameter would be printed as raw bytes.
void PrintTo(const Textbook& game, std::ostream* out) { *out << game.name; }

class GamesAgainstTheTextbook : public ::testing::TestWithParam<Textbook> {};

TEST_P(GamesAgainstTheTextbook, EveryCardAndTargetOnPlayedPositions) {
  const Textbook& game = GetParam();
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  // The number is stored as four digits, 176 as "0176", and must be set before the rules are
  // loaded, as it selects the game.
  SetCfgField(cfg_field::kGameNumber, IntToStrZero(game.number, 4));
  ASSERT_TRUE(LoadCurrentGameRules()) << game.name;
  ASSERT_EQ(Rule(rule::kFoundationCount), game.foundations) << game.name;
  ASSERT_EQ(Rule(rule::kTableauCount), game.tableau) << game.name;
  ASSERT_EQ(Rule(rule::kReserveCount), game.reserves) << game.name;

  std::vector<std::string> differences;
  int compared = 0, legal = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    PreparePileLists();
    // The multiplier keeps the seeds of different games apart: seed 1 of game 176 starts from 7919
    // + 176 = 8095.
    Table position(game, seed * 7919u + static_cast<unsigned>(game.number));
    position.Deal();
    for (int step = 0; step < 60; ++step) {
      std::vector<Move> allowed;
      for (const Move& m : position.Candidates()) {
        const bool textbook = TextbookAllows(game, m);
        const bool engine = EngineAllows(game, m);
        ++compared;
        if (textbook) {
          ++legal;
          allowed.push_back(m);
        }
        // Keeps the first 20 differences so that one broken rule does not flood the output; the
        // counters go on regardless.
        if (textbook != engine && differences.size() < 20) {
          differences.push_back((engine ? "engine allows " : "engine refuses ") + Describe(m));
        }
      }
      // The next position follows from the textbook's moves alone, so a wrong engine answer cannot
      // steer the play.
      if (!position.Step(allowed)) break;
    }
  }
  EXPECT_TRUE(differences.empty()) << game.name << ":\n" << [&] {
    std::string all;
    for (const std::string& d : differences) all += "  " + d + "\n";
    return all;
  }();
  // The positions must have offered real choices, not only refusals.
  EXPECT_GT(legal, 20) << game.name << " (" << compared << " pairs compared)";
}

INSTANTIATE_TEST_SUITE_P(OurGames, GamesAgainstTheTextbook, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Textbook>& info) {
                           // Test names may hold only letters, digits and underscores, so the rest
                           // is dropped: "Baker's Dozen" becomes "BakersDozen". Two games must not
                           // end up with the same name.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
