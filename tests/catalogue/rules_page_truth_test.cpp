// Every game's rules page held against what the engine does with the game.
// Each sentence of a page carries the claim it makes; each claim has a check
// here that deals the game as the program does and asks the rule checker,
// presses the stock or the cards, or lays a table by hand and asks the won
// test. A sentence whose claim has no check fails, so a new kind of sentence
// cannot reach a page without a way to prove it.
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/rules_page.h"
#include "engine/auto_fill.h"
#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/drag_drop.h"
#include "engine/face_up_rules.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"
#include "engine/mouse_buttons.h"
#include "engine/move_executor.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/poker_squares.h"
#include "engine/special_game_states.h"
#include "engine/foundation_hooks.h"
#include "engine/select_and_remove.h"
#include "engine/state_words.h"
#include "engine/table_press.h"
#include "engine/won_lost_tests.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/text_utils.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/std_regex.h"

namespace {

// The order of the suits carries meaning: 0 and 1 are red, 2 and 3 are black. WrongSuit and
// RightSuit count on it, since suit ^ 1 gives the other suit of the same colour and (suit + 2) % 4
// a suit of the other colour. With another order the checks would lay the wrong cards.
constexpr int kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3;

// Codes run from 1 to 52, with the rank from 1 (ace) to 13 (king): the queen of hearts is 12, the
// ace of diamonds 14, the king of spades 52. Zero stays free to mark a gap. The rank is not
// checked, and 14 would slide into the next suit, so ranks reached by counting go through Step
// first.
int Code(int suit, int rank) { return 13 * suit + rank; }
// The same card of the second deck, for a table that needs two alike.
int Twin(int code) { return code + 52; }

// Ranks in words, the ace first, so that the name of rank r stands at index r - 1.
const char* const kRankNames[] = {"ace", "two", "three", "four", "five", "six", "seven",
                                  "eight", "nine", "ten", "jack", "queen", "king"};
// Turns a rank word of a page back into its number, "queen" into 12. A word that is no rank in
// lower case gives 0, which cannot be a card's rank, so a caller can tell an unread word from a
// real one.
int RankOfName(const std::string& name) {
  for (int r = 1; r <= 13; ++r)
    if (name == kRankNames[r - 1]) return r;
  return 0;
}

// Reads a count as the pages write it, in words up to sixteen or in digits, and in either case of
// letters, since a count may open a sentence: "Four" gives 4, "24" gives 24, "no" gives 0.
// Anything else, such as "twenty", gives -1, which matches no real count of piles or cards.
int CountOfWord(const std::string& word) {
  static const char* const kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight",
                                       "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};
  for (int n = 1; n <= 16; ++n)
    if (LowerCase(word) == kWords[n - 1]) return n;
  if (LowerCase(word) == "no") return 0;
  return StrToIntDef(word, -1);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Label(int game) { return "game " + IntToStrZero(game, 3); }

// The game dealt by the program's own start.
void Deal(int game, const char* deal = "1") { ASSERT_TRUE(LoadRulesAndDeal(game, deal)); }

// Every pile of the dealt game emptied, to be laid by hand.
void ClearPiles() {
  // Only the strings of the piles are emptied. The lists keep their length and the loaded rules
  // stay, so pile numbers remain valid and the engine still judges by the dealt game. The
  // foundations and reserves are emptied too, which the checks of the won test and of free cells
  // rely on.
  for (StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves})
    for (std::string& pile : *list) pile.clear();
}

// Lays a card face up as the new top of a pile, PutDown the same card face down. Neither looks at
// what the pile holds or whether the rules allow the card there. Many checks clear the piles or
// take the card off the table first, so that one code does not lie in two places.
void Put(StringList& list, int pile, int card) { AppendCardToPile(list, pile, card, '1'); }
void PutDown(StringList& list, int pile, int card) { AppendCardToPile(list, pile, card, '0'); }

// The cards of a pile, gaps of a row of slots left out.
int CardsIn(const std::string& pile) {
  // A pile is a string of three-digit codes, and a row of slots keeps a gap as 000. For
  // "032000007" PileCardCount gives 3 places, while this gives 2 cards. Counts of cards dealt or
  // left go through here; loops over places use PileCardCount.
  int n = 0;
  for (int k = 0; k < PileCardCount(pile); ++k) n += PileCardAt(pile, k) > 0 ? 1 : 0;
  return n;
}

// Adds up the cards of the stock group, foundations, tableau and reserves, whichever way they
// face. CheckDeck compares the sum with the number the opening sentence gives.
int CardsOnTable() {
  int n = 0;
  for (const StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves})
    for (const std::string& pile : *list) n += CardsIn(pile);
  return n;
}

// A left press on the stock as the player makes it.
bool PressOnStock() {
  // Two ways lead to the stock. In a select-and-remove game the press is a hit on a card, so the
  // hit is built by hand from the stock's pile and its top card. In other games the press and the
  // release of the button are both needed, since part of the work is done on release.
  if (Rule(rule::kSelectAndRemove) != 0) {
    TableHit hit;
    hit.pile = StockGroupPile(0);
    hit.card = PileTop(StockPile());
    return PressSelectAndRemove(kLeftButton, hit);
  }
  // The release acts on an empty stock.
  const bool pressed = PressStock();
  // These are copies, so that they keep the state between press and release. A click counts as
  // having done something when the press says so, or when the release changed the stock, the waste
  // or the pass count. RunStockOut and several checks depend on that answer.
  const std::string stock = StockPile(), waste = WastePile();
  const int passes = MainGame().Word(state::kStockPassCount);
  TableMouseUp();
  return pressed || stock != StockPile() || waste != WastePile() || passes != MainGame().Word(state::kStockPassCount);
}

// A left press on a tableau card of a game played by presses.
bool PressOnTableauCard(int pile, int card) {
  // Builds the hit the table would report for this card and sends it the way the game takes
  // presses: through the selection in select-and-remove games, otherwise through the press hook of
  // the game's kind. The card need not be the top one, which lets checks click a covered card and
  // see that nothing happens.
  TableHit hit;
  hit.pile = PileRef{kKindTableau, pile};
  hit.card = card;
  if (Rule(rule::kSelectAndRemove) != 0) return PressSelectAndRemove(kLeftButton, hit);
  return KindHooks().presses.pressTableauCard(kLeftButton, hit, pile).result;
}

// The engine's own count of passes through the stock. The redeal checks read it before and after a
// click and look at whether it rose, so they need not know what number it starts from.
int Passes() { return MainGame().Word(state::kStockPassCount); }

// Presses until the stock is out; a waste that must be empty for the next
// turn, or a tableau that must have no space, is cleared or filled as a
// player would play them.
void RunStockOut() {
  // The limit of 300 rounds ends the loop when a stock cannot be emptied; the callers then assert
  // that it is empty. After a click that did nothing, both known hindrances are cleared at once:
  // the waste is emptied and each tableau pile without cards gets a spade of the second deck, pile
  // 5 for example code 39 + 5 + 52 = 96.
  for (int guard = 0; guard < 300 && !StockPile().empty(); ++guard) {
    if (PressOnStock()) continue;
    Engine().stockGroup[1].clear();
    for (int i = 0; i < TableauPilesInUse(); ++i)
      if (CardsIn(TableauPile(i)) == 0) Put(Engine().tableau, i, Twin(Code(kSpades, 1 + i % 13)));
  }
}

// "once", "twice", "3 times", "as often as you like" (-1).
int TimesOfWords(const std::string& text) {
  // Reads how often the stock may be renewed. The answer -1 means without limit, and 0 means that
  // none of the known wordings was found, which CheckRedealCount treats as a failure of the
  // sentence instead of as no redeal.
  std::smatch m;
  if (Contains(text, "as often as you like")) return -1;
  if (Contains(text, "you may do so once") || Contains(text, "new stock once")) return 1;
  if (Contains(text, "twice")) return 2;
  if (std::regex_search(text, m, std::regex("(\\d+) times"))) return std::stoi(m[1]);
  return 0;
}

// The rank one step along the direction, and the step the other way.
int Step(int rank, int by) { return (rank - 1 + by + 13) % 13 + 1; }

// A card of the other suit for the building rule's refusal: another suit
// of the same colour for "in suit", the same colour for "in alternating
// colours", the other colour for "in the same colour", the card's own suit
// for "in any suit but the card's own".
std::optional<int> WrongSuit(const std::string& method, int suit) {
  // For hearts (0), "in suit" and "in alternating colours" give diamonds (1), and "in the same
  // colour" gives clubs (2). "Regardless of suit" has no wrong suit, so nothing is returned and
  // the callers leave the refusal out.
  if (method == "in suit" || method == "in alternating colours") return suit ^ 1;
  if (method == "in the same colour") return (suit + 2) % 4;
  if (method == "in any suit but the card's own") return suit;
  return std::nullopt;
}
// A suit the method accepts on the given one. Where the method allows a different suit, a
// different one is chosen, so that the check does not pass merely because the engine builds in
// suit: "in the same colour" lays diamonds on hearts, not hearts on hearts. "In suit" and
// "regardless of suit" keep the suit.
int RightSuit(const std::string& method, int suit) {
  if (method == "in alternating colours") return (suit + 2) % 4;
  if (method == "in the same colour" || method == "in any suit but the card's own") return suit ^ 1;
  return suit;
}

// The building methods as one capturing group, shared by the sentence patterns for foundations and
// tableau. Because it captures, it counts when groups are numbered: it is group 6 in
// CheckFoundationRule and group 2 in Building. A new method also needs its suits in WrongSuit and
// RightSuit.
const char* const kMethods =
    "(in suit|in the same colour|regardless of suit|in alternating colours|in any suit but the card's own)";

// The page being checked: its game, its sentences and what it told before.
struct PageUnderTest {
  // A check gets the whole page beside its own sentence, because some claims can only be tried
  // with the help of another: the sentences on moving runs need the building rule, and the one on
  // having no redeal needs to know whether a waste is told.
  int game;
  std::vector<RulesSentence> sentences;
  // The text of the first sentence with the claim, or nothing.
  std::optional<std::string> Sentence(RulesClaim claim) const {
    for (const RulesSentence& s : sentences)
      if (s.claim == claim) return s.text;
    return std::nullopt;
  }
};

using Check = std::function<void(const PageUnderTest&, const RulesSentence&)>;

std::string Where(const PageUnderTest& page, const RulesSentence& s) { return Label(page.game) + ": " + s.text; }

// --- The opening ---------------------------------------------------------

void CheckDeck(const PageUnderTest& page, const RulesSentence& s) {
  // The number in "of which" wins where it is given. "One deck of 52 cards and two jokers." asks
  // for 54 cards on the table, while a deck of 52 "of which 48 stay on the table after the deal"
  // asks for 48. The deck size itself is compared with the rule in both cases.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("played with (one deck|\\w+ decks) of (\\d+) cards(?: and (\\w+) "
                                                      "jokers?)?(?:, of which (\\d+) (?:are dealt|stay on the table "
                                                      "after the deal))?\\.")))
      << Where(page, s);
  const int jokers = m[3].matched ? CountOfWord(m[3]) : 0;
  Deal(page.game);
  EXPECT_EQ(CardsOnTable(), m[4].matched ? std::stoi(m[4]) : std::stoi(m[2]) + jokers) << Where(page, s);
  EXPECT_EQ(Rule(rule::kDeckSize), std::stoi(m[2])) << Where(page, s);
  // The joker count of the rules matters only while jokers are in play, so a count left in the
  // rules of a game without jokers is read as 0, the same as a sentence that names none.
  EXPECT_EQ(Rule(rule::kJokersInPlay) == 1 ? Rule(rule::kJokerCount) : 0, jokers) << Where(page, s);
}

void CheckVariantNote(const PageUnderTest& page, const RulesSentence& s) {
  StringList lines;
  ASSERT_TRUE(gamesdat::ReadLines(lines));
  std::string note = gamesdat::FindVariantNote(lines, page.game);
  EXPECT_FALSE(note.empty()) << Where(page, s);
  // The note is escaped here as the page must escape it for HTML. The ampersand has to come first,
  // or the ampersands of "&lt;" and "&gt;" would be escaped again. The search goes on behind the
  // replacement, since "&amp;" itself holds an ampersand and would be found without end.
  for (const auto& [plain, escaped] : {std::pair<std::string, std::string>{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}})
    for (size_t at = note.find(plain); at != std::string::npos; at = note.find(plain, at + escaped.size()))
      note.replace(at, plain.size(), escaped);
  EXPECT_EQ(s.text, note) << Label(page.game);
}

// --- The stock and the waste ---------------------------------------------

void CheckWasteHoldsTheRest(const PageUnderTest& page, const RulesSentence& s) {
  // Here the rest of the deck lies on the waste and not in the stock: the count must agree, the
  // stock must be empty, and each card of the waste must be face up, not just its top.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("the (\\d+) cards left after the deal, face up"))) << Where(page, s);
  Deal(page.game);
  EXPECT_EQ(PileCardCount(WastePile()), std::stoi(m[1])) << Where(page, s);
  EXPECT_TRUE(StockPile().empty()) << Where(page, s);
  for (int k = 0; k < PileCardCount(WastePile()); ++k) EXPECT_FALSE(IsCardFaceDown(PileCardAt(WastePile(), k)));
}

void CheckStockEmptyAtDeal(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_TRUE(StockPile().empty()) << Where(page, s);
}

void CheckStockCards(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("the (\\d+) cards left after the deal, face (up|down)\\.")))
      << Where(page, s);
  Deal(page.game);
  EXPECT_EQ(PileCardCount(StockPile()), std::stoi(m[1])) << Where(page, s);
  const bool down = m[2] == "down";
  for (int k = 0; k < PileCardCount(StockPile()); ++k)
    EXPECT_EQ(IsCardFaceDown(PileCardAt(StockPile(), k)), down) << Where(page, s) << " card " << k;
}

// The tableau piles a sentence names: "every tableau pile", "the tableau
// pile", "the first tableau pile", "each of the first three tableau piles",
// "tableau piles 2, 4 and 6".
std::vector<int> NamedPiles(const std::string& text) {
  // Gives pile numbers counted from 0, though the sentences count from 1: "tableau piles 2, 4 and
  // 6" becomes 1, 3 and 5. A wording that none of the branches knows gives an empty list, and the
  // callers fail on it instead of checking nothing.
  std::vector<int> piles;
  std::smatch m;
  if (Contains(text, "every tableau pile") || Contains(text, "onto the tableau pile")) {
    for (int i = 0; i < TableauPilesInUse(); ++i) piles.push_back(i);
  } else if (Contains(text, "the first tableau pile")) {
    piles.push_back(0);
  } else if (std::regex_search(text, m, std::regex("each of the first (\\w+) tableau piles"))) {
    for (int i = 0; i < CountOfWord(m[1]); ++i) piles.push_back(i);
  } else if (std::regex_search(text, m, std::regex("tableau piles ([0-9, and]+)"))) {
    // The list needs a string of its own that outlives the loop: the regex iterator keeps
    // positions in the text it searches and a pointer to its pattern, so neither may be a
    // temporary.
    const std::string list = m[1];
    static const std::regex number("\\d+");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), number); it != std::sregex_iterator(); ++it)
      piles.push_back(std::stoi(it->str()) - 1);
  }
  return piles;
}

// One click is made on a fresh deal, and each tableau pile is compared with its state before.
// Piles the sentence names must have gained one card and the others none, so a stock that reaches
// too many piles fails as well as one that reaches too few.
void CheckStockDealsToPiles(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  const StringList before = Engine().tableau;
  const int stock = PileCardCount(StockPile());
  ASSERT_GT(stock, 0) << Where(page, s);
  // In a game played in one row the row is the first tableau pile. The stock's top is noted before
  // the click, and must be the last card of the row after it.
  if (Contains(s.text, "deals its next card to the end of the row")) {
    const int next = PileTop(StockPile());
    PressOnStock();
    EXPECT_EQ(PileCardCount(StockPile()), stock - 1) << Where(page, s);
    EXPECT_EQ(PileTop(TableauPile(0)), next) << Where(page, s);
    return;
  }
  const std::vector<int> named = NamedPiles(s.text);
  ASSERT_FALSE(named.empty()) << Where(page, s);
  std::smatch m;
  // A sentence that says the stock deals its cards "one each" promises that this single click
  // empties it, so the number named must be the whole stock and nothing may be left afterwards.
  // Other sentences must speak of one card onto each pile.
  const bool wholeStock = std::regex_search(s.text, m, std::regex("deals its (\\w+) cards?, one each"));
  if (wholeStock) EXPECT_EQ(CountOfWord(m[1]), stock) << Where(page, s);
  else EXPECT_TRUE(Contains(s.text, "deals one card onto")) << Where(page, s);
  EXPECT_TRUE(PressOnStock()) << Where(page, s);
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const bool dealt = std::find(named.begin(), named.end(), i) != named.end();
    EXPECT_EQ(CardsIn(TableauPile(i)) - CardsIn(PileLine(before, i)), dealt ? 1 : 0)
        << Where(page, s) << ": pile " << i + 1;
  }
  if (wholeStock) { EXPECT_TRUE(StockPile().empty()) << Where(page, s); }
}

// The stock is dealt down to its short last click, which must deal its
// cards onto the piles named and no others.
void CheckStockShortLastDeal(const PageUnderTest& page, const RulesSentence& s) {
  // A stock of 24 dealt seven at a time goes 24, 17, 10, 3, and a page would then speak of a click
  // "with only three cards left". The check deals down to that number and then looks closely at
  // the last click.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("with only (\\w+) cards? left"))) << Where(page, s);
  const int left = CountOfWord(m[1]);
  Deal(page.game);
  while (PileCardCount(StockPile()) > left) {
    const int stock = PileCardCount(StockPile());
    ASSERT_TRUE(PressOnStock()) << Where(page, s);
    // Each click must make the stock smaller, or this loop would never end.
    ASSERT_LT(PileCardCount(StockPile()), stock) << Where(page, s);
  }
  // If the clicks jump past the number named, for example from 5 to 2 where 3 is told, the loop
  // stops below it and this comparison fails.
  ASSERT_EQ(PileCardCount(StockPile()), left) << Where(page, s);
  const StringList before = Engine().tableau;
  const std::vector<int> named = NamedPiles(s.text);
  ASSERT_EQ(static_cast<int>(named.size()), left) << Where(page, s);
  EXPECT_TRUE(PressOnStock()) << Where(page, s);
  EXPECT_TRUE(StockPile().empty()) << Where(page, s);
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const bool dealt = std::find(named.begin(), named.end(), i) != named.end();
    EXPECT_EQ(CardsIn(TableauPile(i)) - CardsIn(PileLine(before, i)), dealt ? 1 : 0)
        << Where(page, s) << ": pile " << i + 1;
  }
}

// Two deals are needed. The first shows that the stock stays as it was while pile 1 is empty; the
// second, with no pile emptied, shows that a click does deal. Without the second a stock that
// never deals would pass.
void CheckStockDealNeedsNoSpace(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  const std::string stock = StockPile();
  Engine().tableau[0].clear();
  PressOnStock();
  EXPECT_EQ(StockPile(), stock) << Where(page, s) << ": dealt over a space";
  Deal(page.game);
  EXPECT_TRUE(PressOnStock()) << Where(page, s) << ": no deal without a space";
}

// Each click deals one card onto each of eight piles in a row, and no pile twice.
void CheckStockDealsRowOfEight(const PageUnderTest& page, const RulesSentence& s) {
  // The outer loop makes at most one click for each row: with 40 piles there are five, and dealing
  // may end sooner, when the stock or the rows run out. The counter for each pile lives through
  // all the clicks and shows a pile that is dealt to twice.
  Deal(page.game);
  std::vector<int> dealtTimes(static_cast<size_t>(TableauPilesInUse()), 0);
  for (int press = 0; press * 8 < TableauPilesInUse() && !StockPile().empty(); ++press) {
    const StringList before = Engine().tableau;
    PressOnStock();
    std::vector<int> dealt;
    for (int i = 0; i < TableauPilesInUse(); ++i)
      if (CardsIn(TableauPile(i)) > CardsIn(PileLine(before, i))) dealt.push_back(i);
    if (dealt.empty()) break;  // every row dealt
    ASSERT_EQ(dealt.size(), 8u) << Where(page, s) << ": press " << press + 1;
    // The pile numbers were gathered in rising order, so eight of them that begin at a multiple of
    // 8 and end seven further on can only be one whole row, such as 8 to 15.
    EXPECT_EQ(dealt.front() % 8, 0) << Where(page, s) << ": press " << press + 1;
    EXPECT_EQ(dealt.back(), dealt.front() + 7) << Where(page, s) << ": press " << press + 1;
    for (const int i : dealt) EXPECT_EQ(++dealtTimes[static_cast<size_t>(i)], 1) << Where(page, s) << ": pile " << i + 1;
  }
}

// The first click must turn the number told, or the whole stock if it holds fewer: with "three"
// and a stock of two, two cards. The second click then separates the two kinds of game: one that
// turns only onto an empty waste must leave the waste alone, another must add to it.
void CheckStockTurnsToWaste(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("turns (\\w+) cards?"))) << Where(page, s);
  Deal(page.game);
  const int before = PileCardCount(WastePile());
  const int stock = PileCardCount(StockPile());
  PressOnStock();
  EXPECT_EQ(PileCardCount(WastePile()) - before, std::min(CountOfWord(m[1]), stock)) << Where(page, s);
  if (Contains(s.text, "while the waste is empty")) {
    const std::string waste = WastePile();
    PressOnStock();
    EXPECT_EQ(WastePile(), waste) << Where(page, s) << ": turned onto a waste that holds cards";
  } else if (!StockPile().empty()) {
    const int held = PileCardCount(WastePile());
    PressOnStock();
    EXPECT_GT(PileCardCount(WastePile()), held) << Where(page, s) << ": the second click";
  }
}

// The stock's top is read before each click, since the click moves it, and is then looked for on
// the second waste pile. Two turns are made to show that the second card goes on top of the first
// and does not need an empty pile.
void CheckStockTurnsOntoPlayedWaste(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ASSERT_TRUE(KindHooks().presses.liftedCardGoesToWaste) << Where(page, s);
  for (int turn = 0; turn < 2; ++turn) {
    const int top = PileTop(StockPile());
    ASSERT_GT(top, 0) << Where(page, s);
    PressOnStock();
    EXPECT_EQ(PileTop(SecondWastePile()), top) << Where(page, s) << ": turn " << turn + 1;
    EXPECT_FALSE(IsCardFaceDown(top)) << Where(page, s);
  }
}

// The waste is emptied by hand first, in case the deal has already laid a card there. The first
// click must then bring over exactly one card, and the second, with that card still lying, none.
void CheckStockTurnsOneToEmptyWaste(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  Engine().stockGroup[1].clear();
  const int stock = PileCardCount(StockPile());
  PressOnStock();
  EXPECT_EQ(PileCardCount(WastePile()), 1) << Where(page, s);
  EXPECT_EQ(PileCardCount(StockPile()), stock - 1) << Where(page, s);
  PressOnStock();
  EXPECT_EQ(PileCardCount(WastePile()), 1) << Where(page, s) << ": turned onto a card";
}

// Two wordings share this check. In one, the places of removed cards are filled from the stock at
// once and a click on the empty stock only closes up the gaps. In the other, the gaps stay until
// the stock is clicked, and that click both closes them up and refills them.
void CheckStockClosesUpAndRefills(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  auto tableauCards = [] {
    int n = 0;
    for (int i = 0; i < TableauPilesInUse(); ++i) n += CardsIn(TableauPile(i));
    return n;
  };
  const int onTableau = tableauCards();
  const int stock = PileCardCount(StockPile());
  ASSERT_GT(stock, 0) << Where(page, s);
  // Two cards of the first piles thrown out as the game throws out a group.
  auto throwOutFirstTwo = [] {
    // The first foundation's string is the selection that the removal works on. The two cards are
    // written into it directly, each as three digits, so that cards 7 and 20 give "007020". That
    // way any two top cards can go, whether or not they would match by the game's rules.
    std::string& selection = Engine().foundations[0];
    selection.clear();
    for (int k = 0; k < 2; ++k) selection += IntToStrZero(PileTop(TableauPile(k)), 3);
    KindHooks().selection.removeSelection();
  };
  throwOutFirstTwo();
  if (Contains(s.text, "replaced at once from the stock; once the stock is out, a click on it closes up the gaps")) {
    EXPECT_EQ(tableauCards(), onTableau) << Where(page, s) << ": the places filled at once";
    EXPECT_EQ(PileCardCount(StockPile()), stock - 2) << Where(page, s);
    // With the stock emptied by hand, the second removal finds nothing to fill the places, so the
    // gaps needed for trying the closing up appear.
    Engine().stockGroup[0].clear();
    throwOutFirstTwo();
    ASSERT_EQ(tableauCards(), onTableau - 2) << Where(page, s) << ": nothing left to fill the places";
    ASSERT_EQ(CardsIn(TableauPile(0)), 0) << Where(page, s);
    PressOnStock();
    // Closed up: the cards fill the first places, the gaps gather at the end.
    const int piles = TableauPilesInUse();
    // With 16 piles and two cards gone, piles 1 to 14 must hold cards and piles 15 and 16 must be
    // empty.
    for (int i = 0; i < piles; ++i)
      EXPECT_EQ(CardsIn(TableauPile(i)) > 0, i < piles - 2) << Where(page, s) << ": pile " << i + 1;
    return;
  }
  // In the other wording nothing may move before the click: the tableau is two cards short and the
  // stock is untouched. Only then does the click take two cards from the stock and bring the
  // tableau back to its first count.
  ASSERT_EQ(tableauCards(), onTableau - 2) << Where(page, s) << ": the thrown-out cards";
  ASSERT_EQ(PileCardCount(StockPile()), stock) << Where(page, s) << ": the stock before the click";
  PressOnStock();
  EXPECT_EQ(PileCardCount(StockPile()), stock - 2) << Where(page, s) << ": the gaps filled from the stock";
  EXPECT_EQ(tableauCards(), onTableau) << Where(page, s);
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    EXPECT_GT(CardsIn(TableauPile(i)), 0) << Where(page, s) << ": pile " << i + 1 << " left empty";
    for (int k = 0; k < PileCardCount(TableauPile(i)); ++k)
      EXPECT_GT(PileCardAt(TableauPile(i), k), 0) << Where(page, s) << ": a gap left";
  }
}

// The stock must hold cards for this to prove anything, since a click on an empty one could do
// nothing for other reasons. Both the answer of the click and the stock itself are checked.
void CheckStockNeverClicked(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  const std::string stock = StockPile();
  ASSERT_FALSE(stock.empty()) << Where(page, s);
  EXPECT_FALSE(PressOnStock()) << Where(page, s);
  EXPECT_EQ(StockPile(), stock) << Where(page, s);
}

// The deal may leave the waste empty, so one click on the stock is allowed to bring a card there.
// If the sentence says its card may be played, the engine must also let that card be picked up.
void CheckWaste(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  if (WastePile().empty()) PressOnStock();
  ASSERT_FALSE(WastePile().empty()) << Where(page, s) << ": no card reached the waste";
  if (Contains(s.text, "may be played")) { EXPECT_TRUE(CanPickUpCard(PileTop(WastePile()), false)) << Where(page, s); }
}

void CheckWasteDealt(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("starts it with (\\w+) cards? face up"))) << Where(page, s);
  Deal(page.game);
  EXPECT_EQ(PileCardCount(WastePile()), CountOfWord(m[1])) << Where(page, s);
}

// Presses on an empty stock: each of the first `times` redeals (or turns the
// waste over), the next does not; "as often as you like" is tried a few times.
void CheckRedealCount(const PageUnderTest& page, const RulesSentence& s, bool turnsWaste) {
  // For "twice" three clicks are made: the pass count must rise on the first and second and stay
  // on the third. Where there is no limit, four clicks must all be accepted. The table is dealt
  // once and then put back into the state of an empty stock before each click.
  const int times = TimesOfWords(s.text);
  ASSERT_NE(times, 0) << Where(page, s);
  Deal(page.game);
  const int tries = times < 0 ? 4 : times + 1;
  for (int pass = 1; pass <= tries; ++pass) {
    if (turnsWaste) {
      RunStockOut();
      ASSERT_TRUE(StockPile().empty()) << Where(page, s);
      // The waste must hold at least one card, or there would be nothing to turn over and an
      // allowed pass could not show itself.
      if (WastePile().empty()) Put(Engine().stockGroup, 1, Code(kClubs, 7));
    } else {
      // Where piles are gathered and dealt again, the stock and waste are emptied by hand, and the
      // first pile is given a card if it has none, so that there is something to gather.
      Engine().stockGroup[0].clear();
      Engine().stockGroup[1].clear();
      if (TableauPilesInUse() > 0 && CardsIn(TableauPile(0)) == 0) Put(Engine().tableau, 0, Code(kClubs, 7));
    }
    const int passes = Passes();
    PressOnStock();
    const bool allowed = times < 0 || pass <= times;
    EXPECT_EQ(Passes() > passes, allowed) << Where(page, s) << ": press " << pass;
    // A waste that was turned over must have become the stock again. For a redeal of the piles the
    // pass count alone decides, and the stock is not looked at here.
    if (turnsWaste) { EXPECT_EQ(!StockPile().empty(), allowed) << Where(page, s) << ": press " << pass; }
  }
}

void CheckRedeal(const PageUnderTest& page, const RulesSentence& s) { CheckRedealCount(page, s, false); }
void CheckWasteTurnedOver(const PageUnderTest& page, const RulesSentence& s) { CheckRedealCount(page, s, true); }

void CheckNoRedeal(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  // With a waste, the stock is clicked until it is out, so that the waste normally holds cards
  // that a click could turn over. Without one, emptying the stock by hand is enough. In either
  // case the next click must leave the pass count and the empty stock as they are.
  const bool waste = page.Sentence(RulesClaim::kWaste).has_value();
  if (waste) {
    RunStockOut();
    ASSERT_TRUE(StockPile().empty()) << Where(page, s);
  } else {
    Engine().stockGroup[0].clear();
  }
  const int passes = Passes();
  PressOnStock();
  EXPECT_EQ(Passes(), passes) << Where(page, s);
  EXPECT_TRUE(StockPile().empty()) << Where(page, s);
}

// --- The foundations -----------------------------------------------------

void CheckFoundationCount(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("</b>: (\\w+) piles?\\."))) << Where(page, s);
  Deal(page.game);
  EXPECT_EQ(FoundationsInUse(), CountOfWord(m[1])) << Where(page, s);
}

// Building by steps of the rank that starts the partner foundation.
void CheckPartnerStep(const PageUnderTest& page, const RulesSentence& s, int first, int n) {
  // "Four places before it" means that foundation 5 counts by the card starting foundation 1. The
  // partner is found by subtracting, so the group must begin at least that many places from the
  // left.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("starting the foundation (\\w+) places before it"))) << Where(page, s);
  const int back = CountOfWord(m[1]);
  for (int f = first; f < first + n; ++f) {
    // Two partner ranks show that the step follows the partner and is not fixed. On a queen, a
    // partner ace asks for the king and refuses the ace; a partner three asks for the two,
    // counting past the king, and refuses the three.
    for (const int partnerRank : {1, 3}) {
      ClearPiles();
      Put(Engine().foundations, f - back, Code(kSpades, partnerRank));
      Put(Engine().foundations, f, Code(kHearts, 12));
      const int right = Code(kClubs, Step(12, partnerRank));  // round past the king
      Put(Engine().tableau, 0, right);
      EXPECT_TRUE(CanDropOnFoundation(f, right, true)) << Where(page, s) << " foundation " << f + 1;
      Engine().tableau[0].clear();
      const int wrong = Code(kClubs, Step(12, partnerRank + 1));
      Put(Engine().tableau, 0, wrong);
      EXPECT_FALSE(CanDropOnFoundation(f, wrong, true)) << Where(page, s) << " foundation " << f + 1;
    }
    // Twelve cards and no more.
    ClearPiles();
    // Twelve cards are laid with the queen of diamonds on top, and the partner is an ace, so a
    // king would be the next rank by the step. Its refusal can therefore only come from the
    // foundation being full.
    Put(Engine().foundations, f - back, Code(kSpades, 1));
    for (int k = 0; k < 12; ++k) Put(Engine().foundations, f, k < 6 ? Code(kHearts, k + 1) : Code(kDiamonds, k + 1));
    Put(Engine().tableau, 0, Code(kClubs, 13));
    EXPECT_FALSE(CanDropOnFoundation(f, Code(kClubs, 13), true)) << Where(page, s) << ": a thirteenth card";
  }
}

// "twos", "threes", "fours": the step of a building by them.
int StepOfWord(const std::string& word) {
  // Any other word gives 1, the plain step from one rank to the next.
  for (const auto& [steps, by] : {std::pair<const char*, int>{"twos", 2}, {"threes", 3}, {"fours", 4}})
    if (word == steps) return by;
  return 1;
}

// For each foundation the sentence covers, the check first tries what may start it and then what
// may be built on it. The deal's foundations are kept as a copy, because laying cards by hand
// destroys them while later foundations still need to know what was dealt.
void CheckFoundationRule(const PageUnderTest& page, const RulesSentence& s, const char* deal) {
  Deal(page.game, deal);
  const StringList dealt = Engine().foundations;
  const int count = FoundationsInUse();
  // The whole sentence has to match, so wording nobody has taught the check fails and does not
  // slip through. The groups are: 1 which foundations, 2 the start, 3 its rank, 4 placed at the
  // deal, 5 the direction, 6 the method, 7 the step, 8 what happens at the end of the ranks, 9
  // building by a partner. Adding a capturing group shifts the numbers used below.
  static const std::regex sentence(
      "^(Each|It|One|Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Eleven|Twelve)"
      "(?: starts? with (an? (ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king)|any card|"
      "a card of the rank of the first card dealt|a card of the rank of the card dealt to the first foundation|"
      "a card dealt to it at the start|"
      "a card of the rank the first card played to a foundation sets "
      "for all of them)(, placed there at the deal,?)?)?"
      "(?:(?: and)? takes? no (?:other )?card)?"
      "(?:(?: and)? (?:is|are) built (up or down|up|down) " +
      std::string(kMethods) + "(?: \\(red on black, black on red\\))?(?: by (twos|threes|fours))?"
      "(, counting on past the king|, a seven following the ace|, a king and an ace counting as neighbours)?)?"
      "((?: and)? (?:is|are) built up regardless of suit by steps of the rank .*)?\\.$");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(s.text, m, sentence)) << Where(page, s);
  const std::string who = m[1];
  // "Each" and "It" stand for all foundations in use, a number word for that many from the
  // sentence's first pile on. "Eight" with first pile 8 covers indexes 8 to 15. The next assertion
  // keeps the range inside the foundations the game has.
  const int n = who == "Each" || who == "It" ? count : CountOfWord(who);
  ASSERT_LE(s.firstPile + n, count) << Where(page, s);
  // Building by a partner's rank has no fixed step, so the trials below do not fit it; it is
  // checked apart and nothing more is asked.
  if (m[9].matched) {
    CheckPartnerStep(page, s, s.firstPile, n);
    return;
  }
  const bool closed = Contains(s.text, "takes no") || Contains(s.text, "take no");
  // The value picks the trial for the start: 1 to 13 is a rank the sentence names, -1 lets any
  // card begin, and 0 leaves it to the wording, which the first branches below look for.
  const int rank = m[3].matched ? RankOfName(m[3]) : m[2].matched && m[2] == "any card" ? -1 : 0;  // -1 any, 0 told by play
  for (int f = s.firstPile; f < s.firstPile + n; ++f) {
    const std::string label = Where(page, s) + " (deal " + deal + ", foundation " + IntToStr(f + 1) + ")";
    if (Contains(s.text, "the card dealt to the first foundation")) {
      // The first is dealt a card; the others take that rank and no other.
      ASSERT_FALSE(dealt[0].empty()) << label;
      const int base = CardRank(PileBottom(dealt[0]));
      if (f > 0) {
        // The dealt foundations are put back for each foundation tried and only this one is
        // emptied, so the question is what it takes as its first card.
        Engine().foundations = dealt;
        Engine().foundations[static_cast<size_t>(f)].clear();
        // One card of the base rank and one of the next rank up are tried; for a base of 13 the
        // second is an ace. Both copies of the card are taken off the table first, then one is
        // laid alone on the first tableau pile.
        for (const int card : {Code(kClubs, base), Code(kClubs, Step(base, 1))}) {
          RemoveCardFromTable(card);
          RemoveCardFromTable(Twin(card));
          Engine().tableau[0].clear();
          Put(Engine().tableau, 0, card);
          EXPECT_EQ(CanDropOnFoundation(f, card, true), CardRank(card) == base) << label << ": rank " << CardRank(card);
        }
      }
    } else if (Contains(s.text, "the first card dealt")) {
      // The first foundation's card sets the rank of the others, dealt or taken.
      ASSERT_FALSE(dealt[0].empty()) << label;
      const int base = CardRank(PileBottom(dealt[0]));
      if (!dealt[static_cast<size_t>(f)].empty()) {
        EXPECT_EQ(CardRank(PileBottom(dealt[static_cast<size_t>(f)])), base) << label;
      } else {
        // An empty foundation is asked with the rank of the first one's card and with the next
        // rank up. Only the former may be taken. The foundations are restored before each card, so
        // the first trial leaves nothing behind for the second.
        for (const int card : {Code(kClubs, base), Code(kClubs, Step(base, 1))}) {
          Engine().foundations = dealt;
          RemoveCardFromTable(card);
          RemoveCardFromTable(Twin(card));
          Engine().tableau[0].clear();
          Put(Engine().tableau, 0, card);
          EXPECT_EQ(CanDropOnFoundation(f, card, true), CardRank(card) == base) << label << ": rank " << CardRank(card);
        }
      }
    } else if (m[4].matched || Contains(s.text, "a card dealt to it at the start")) {
      ASSERT_FALSE(dealt[static_cast<size_t>(f)].empty()) << label;
      if (rank > 0) { EXPECT_EQ(CardRank(PileBottom(dealt[static_cast<size_t>(f)])), rank) << label; }
    } else if (rank > 0 && !closed) {
      // An empty foundation takes the base rank and nothing else.
      ClearPiles();
      // All four suits are tried and one that is taken is enough, because a foundation may be kept
      // for one suit. The refusal after it needs no such loop: a wrong rank must be refused
      // whatever the suit, and a club stands for that.
      bool taken = false;
      for (int suit = 0; suit < 4; ++suit) {
        Engine().tableau[0].clear();
        Put(Engine().tableau, 0, Code(suit, rank));
        taken = taken || CanDropOnFoundation(f, Code(suit, rank), true);
      }
      EXPECT_TRUE(taken) << label;
      Engine().tableau[0].clear();
      Put(Engine().tableau, 0, Code(kClubs, Step(rank, 1)));
      EXPECT_FALSE(CanDropOnFoundation(f, Code(kClubs, Step(rank, 1)), true)) << label;
    } else if (rank < 0) {
      ClearPiles();
      Put(Engine().tableau, 0, Code(kClubs, 6));
      EXPECT_TRUE(CanDropOnFoundation(f, Code(kClubs, 6), true)) << label;
    }
    // A closed foundation is given a five of hearts and offered the cards most likely to go: one
    // up and one down in suit, and one up in another suit. All must be refused.
    if (closed) {
      ClearPiles();
      Put(Engine().foundations, f, Code(kHearts, 5));
      for (const int card : {Code(kHearts, 6), Code(kHearts, 4), Code(kSpades, 6)}) {
        Engine().tableau[0].clear();
        Put(Engine().tableau, 0, card);
        EXPECT_FALSE(CanDropOnFoundation(f, card, true)) << label;
      }
    }
    if (!m[5].matched) continue;
    // Building from a base on the foundation.
    const std::string direction = m[5], method = m[6];
    // Where no rank is fixed, five is used, far from both ends for the steps in question. "Start
    // with a three and are built up in suit by twos" lays the three of hearts, must take the five
    // of hearts and refuse the ace, which lies two steps the other way.
    const int base = rank > 0 ? rank : 5;
    const int by = (direction == "down" ? -1 : 1) * (m[7].matched ? StepOfWord(m[7]) : 1);
    ClearPiles();
    Put(Engine().foundations, f, Code(kHearts, base));
    const int right = Code(RightSuit(method, kHearts), Step(base, by));
    Put(Engine().tableau, 0, right);
    EXPECT_TRUE(CanDropOnFoundation(f, right, true)) << label;
    // The right rank in a wrong suit shows that the method is kept. For "regardless of suit" there
    // is no such card and the trial is left out.
    if (const std::optional<int> wrong = WrongSuit(method, kHearts)) {
      Engine().tableau[0].clear();
      Put(Engine().tableau, 0, Code(*wrong, Step(base, by)));
      EXPECT_FALSE(CanDropOnFoundation(f, Code(*wrong, Step(base, by)), true)) << label;
    }
    // Building one way must refuse the card one step the other way. Where both ways are allowed
    // that card may go, so it is not tried.
    if (direction != "up or down") {
      const int back = Code(RightSuit(method, kHearts), Step(base, -by));
      Engine().tableau[0].clear();
      Put(Engine().tableau, 0, back);
      EXPECT_FALSE(CanDropOnFoundation(f, back, true)) << label;
    }
    // The rank's own end of the building, laid on a foundation of the top card below it.
    struct EndCase {
      const char* words;
      int top, card;
      bool taken;
    };
    // Each row belongs to one closing phrase and is skipped if the sentence does not have it. When
    // counting on past the king by twos, a queen must take an ace and a king a two; by ones, a
    // king and an ace. The top is laid alone, so the cards below it cannot matter.
    const EndCase ends[] = {
        {", counting on past the king", 12, Step(12, by), true},
        {", counting on past the king", 13, Step(13, by), true},
        {", a seven following the ace", 1, 7, true},
        {", a king and an ace counting as neighbours", 1, 13, true},
        {", a king and an ace counting as neighbours", 13, 1, true},
    };
    for (const EndCase& end : ends) {
      if (!m[8].matched || m[8] != end.words) continue;
      ClearPiles();
      Put(Engine().foundations, f, Code(kHearts, end.top));
      const int card = Code(RightSuit(method, kHearts), end.card);
      Put(Engine().tableau, 0, card);
      EXPECT_EQ(CanDropOnFoundation(f, card, true), end.taken) << label << ": " << end.card << " on " << end.top;
    }
  }
}

// The rule of its own is told further on the page.
void CheckFoundationRuleToldBelow(const PageUnderTest& page, const RulesSentence& s) {
  // The page keeps a copy of its sentences, so the sentence passed in is usually a different
  // object and is recognised by its text. What counts is that one of the two claims that explain
  // such a rule comes after it.
  bool after = false, told = false;
  for (const RulesSentence& other : page.sentences) {
    if (&other == &s || other.text == s.text) after = true;
    else if (after && (other.claim == RulesClaim::kDiscardWhenOutranked || other.claim == RulesClaim::kCountedStock))
      told = true;
  }
  EXPECT_TRUE(told) << Where(page, s);
}

void CheckSelectionFoundation(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ASSERT_GT(FoundationsInUse(), 0) << Where(page, s);
  // Some top card of the tableau joins the selection, which the first
  // foundation shows; a row whose first card is never selected (the royal
  // couple) is dealt further cards from the stock.
  bool shown = false;
  // Piles without a card, gaps and face-down tops are passed over, since clicking them cannot show
  // a selection. The loop ends with the first card that appears on the first foundation.
  for (int round = 0; round < 4 && !shown; ++round) {
    for (int i = 0; i < TableauPilesInUse() && !shown; ++i) {
      const int card = PileTop(TableauPile(i));
      if (card < 1 || IsCardFaceDown(card)) continue;
      PressOnTableauCard(i, card);
      shown = PileTop(FoundationPile(0)) == card;
    }
    if (!shown) PressOnStock();
  }
  EXPECT_TRUE(shown) << Where(page, s);
}

// A full run from king to ace in spades must be accepted as a completed run, asked for by its last
// card. A lone ace of hearts must be refused, because these foundations are filled by runs and not
// by single cards the player drags there.
void CheckCompletedRunsLeave(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  for (int rank = 13; rank >= 1; --rank) Put(Engine().tableau, 0, Code(kSpades, rank));
  EXPECT_TRUE(CanFoundationTakeCompletedRun(0, Code(kSpades, 1))) << Where(page, s);
  Engine().tableau[1].clear();
  Put(Engine().tableau, 1, Code(kHearts, 1));
  EXPECT_FALSE(CanDropOnFoundation(0, Code(kHearts, 1), true)) << Where(page, s) << ": a card by hand";
}

// The rank foundation f starts from on the table dealt: the card dealt there
// or to the first, the rank the words fix, or any (5).
int FoundationStartOnDeal(const StringList& dealt, int f) {
  // The foundations are passed as saved right after the deal, because the callers clear the table
  // between questions. A card dealt to this foundation counts before one dealt to the first, and
  // both count before the rank in the rules.
  const int base = Rule(rule::kFoundationBase + f);
  if (!dealt[static_cast<size_t>(f)].empty()) return CardRank(PileBottom(dealt[static_cast<size_t>(f)]));
  if (!dealt[0].empty()) return CardRank(PileBottom(dealt[0]));
  return base >= 1 && base <= 13 ? base : 5;
}

// Whether foundation f, built in hearts from `start` to the last rank of its
// way, then takes the first rank of it (an ace on a king) in some suit.
bool FoundationTakesTheCorner(int f, int start, bool up) {
  const int endRank = up ? 1 : 13, lastRank = up ? 13 : 1;
  ClearPiles();
  // Going up from five, the hearts five to king are laid and an ace is then offered. Each step
  // moves one rank round the thirteen, so the last rank is reached and the loop ends whatever the
  // start. A start at the ace would lay a whole suit, so the callers leave that case out.
  for (int rank = start;; rank = Step(rank, up ? 1 : -1)) {
    Put(Engine().foundations, f, Code(kHearts, rank));
    if (rank == lastRank) break;
  }
  bool taken = false;
  // The sentence's method is not known here, so the corner card is offered in all four suits, and
  // one that is taken is enough.
  for (int suit = 0; suit < 4; ++suit) {
    Engine().tableau[0].clear();
    Put(Engine().tableau, 0, Code(suit, endRank));
    taken = taken || CanDropOnFoundation(f, Code(suit, endRank), true);
  }
  return taken;
}

// A foundation run from its start up to the king (down to the ace) takes an
// ace (a king) next, unless the sentence leaves out foundations that start
// at the end of the ranks.
void CheckFoundationTurnsCorner(const PageUnderTest& page, const RulesSentence& s) {
  const bool up = Contains(s.text, "an ace follows a king");
  ASSERT_TRUE(up || Contains(s.text, "a king follows an ace")) << Where(page, s);
  const int endRank = up ? 1 : 13;
  const bool onlyOthers = Contains(s.text, "does not start with");
  int checked = 0;
  // The rank that starts a foundation can depend on the deal, so two deals are tried. The count of
  // foundations actually tried must end above 0, or a sentence that applies to none of them would
  // pass.
  for (const char* deal : {"1", "977"}) {
    Deal(page.game, deal);
    const StringList dealt = Engine().foundations;
    for (int f = 0; f < FoundationsInUse(); ++f) {
      if (Rule(rule::kFoundationMethod + f) == build_rule::kTakesNothing) continue;  // closed to play
      const std::string label = Where(page, s) + " (deal " + deal + ", foundation " + IntToStr(f + 1) + ")";
      const int start = FoundationStartOnDeal(dealt, f);
      if (start == endRank) {
        // A foundation that starts at the corner rank is already complete when it gets there. The
        // page may say that the ranks go round only if its sentence leaves such foundations out.
        EXPECT_TRUE(onlyOthers) << label << ": starts at the end of the ranks";
        continue;
      }
      EXPECT_TRUE(FoundationTakesTheCorner(f, start, up)) << label << ": from " << start;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0) << Where(page, s);
}

void CheckFoundationDealtMore(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_EQ(PileCardCount(FoundationPile(0)), 2) << Where(page, s);
  EXPECT_FALSE(IsCardFaceDown(PileTop(FoundationPile(0)))) << Where(page, s);
}

void CheckFoundationCapacity(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("holds up to (\\d+) cards?\\."))) << Where(page, s);
  EXPECT_EQ(Rule(rule::kFoundationCapacity), std::stoi(m[1])) << Where(page, s);
}

// The two of hearts on top of the ace must be free to pick up, and the rule for taking cards from
// foundations must be the open one. The second part guards against a card that can be lifted here
// only under a narrower rule.
void CheckFoundationTakeBack(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  Put(Engine().foundations, 0, Code(kHearts, 1));
  Put(Engine().foundations, 0, Code(kHearts, 2));
  EXPECT_TRUE(CanPickUpCard(Code(kHearts, 2), false)) << Where(page, s);
  Put(Engine().tableau, 0, Code(kClubs, 3));
  EXPECT_EQ(Rule(rule::kFoundationPickUp), foundation_pick_up::kAny) << Where(page, s);
}

// --- The tableau and the reserves ----------------------------------------

// How many cards each pile is dealt, as the sentence counts them.
std::vector<int> DealtCounts(const std::string& text, int piles) {
  // Three wordings lead to one number for each pile. "Of four cards each" repeats 4 for all piles;
  // "one of 6 cards, two of 5 cards" gives 6, 5, 5, with "empty" as 0; "1, 2, 3 and 4 cards" gives
  // the numbers as they stand. Anything else gives an empty list, which CheckTableauDeal rejects
  // by its size.
  std::vector<int> counts;
  std::smatch m;
  if (std::regex_search(text, m, std::regex(" of (\\w+) cards? each"))) return std::vector<int>(piles, CountOfWord(m[1]));
  if (std::regex_search(text, m, std::regex("piles?: ((?:(?:\\w+) (?:of \\d+ cards?|empty)(?:, | and )?)+)"))) {
    const std::string list = m[1];
    static const std::regex run("(\\w+) (?:of (\\d+) cards?|empty)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), run);
         it != std::sregex_iterator(); ++it)
      for (int k = 0; k < CountOfWord((*it)[1]); ++k) counts.push_back((*it)[2].matched ? std::stoi((*it)[2]) : 0);
    return counts;
  }
  if (std::regex_search(text, m, std::regex("piles? of ([0-9, and]+) cards"))) {
    const std::string list = m[1];
    static const std::regex number("\\d+");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), number); it != std::sregex_iterator(); ++it)
      counts.push_back(std::stoi(it->str()));
  }
  return counts;
}

// The cards on each tableau pile after the deal, as the counts and what the
// sentence says the deal does to them afterwards tell.
void CheckDealtCounts(const PageUnderTest& page, const RulesSentence& s, const std::vector<int>& counts) {
  // The counts tell what was dealt, and a further sentence may tell what the deal did next. Each
  // of those changes has its own bookkeeping and returns, except the one about the queen and king
  // of hearts, which leaves the counts to the plain comparison at the end.
  const int piles = TableauPilesInUse();
  std::smatch m;
  if (std::regex_search(s.text, m, std::regex("The (\\w+)s are then taken out, leaving gaps in the rows\\."))) {
    // Every card of the rank leaves a gap where it was dealt; no other card moves.
    const int rank = RankOfName(m[1]);
    ASSERT_GT(rank, 0) << Where(page, s);
    int dealt = 0, left = 0, gaps = 0;
    for (int i = 0; i < piles; ++i) {
      const std::string& pile = TableauPile(i);
      const int n = counts[static_cast<size_t>(i)];
      dealt += n;
      left += CardsIn(pile);
      EXPECT_LE(CardsIn(pile), n) << Where(page, s) << ": pile " << i + 1;
      // Only the places that were dealt to are searched for gaps, so empty slots beyond them in a
      // longer row are not counted as removed cards.
      for (int k = 0; k < n && k < PileCardCount(pile); ++k) gaps += PileCardAt(pile, k) < 1 ? 1 : 0;
      for (int k = 0; k < PileCardCount(pile); ++k)
        EXPECT_NE(CardRank(PileCardAt(pile, k)), rank) << Where(page, s) << ": pile " << i + 1 << " card " << k;
    }
    // Each rank has one card in thirteen: 4 in a deck of 52, 8 in one of 104. With 52 cards dealt
    // and the aces taken out, 48 cards and 4 gaps must remain.
    const int ofTheRank = Rule(rule::kDeckSize) / 13;
    EXPECT_EQ(left, dealt - ofTheRank) << Where(page, s);
    EXPECT_EQ(gaps, ofTheRank) << Where(page, s) << ": gaps among the dealt places";
    return;
  }
  if (Contains(s.text, "Cards that can go to the foundations go there during the deal, so a pile may end with fewer.")) {
    // Every card missing from the rows is on a foundation above its start card.
    int dealt = 0, left = 0, raised = 0;
    for (int i = 0; i < piles; ++i) {
      dealt += counts[static_cast<size_t>(i)];
      left += CardsIn(TableauPile(i));
      EXPECT_LE(CardsIn(TableauPile(i)), counts[static_cast<size_t>(i)]) << Where(page, s) << ": pile " << i + 1;
    }
    // The first card of a foundation is its start card and did not come from the rows, so each
    // foundation counts one less than it holds. With 20 cards dealt and 18 left, two cards must
    // lie above the start cards.
    for (int f = 0; f < FoundationsInUse(); ++f) raised += std::max(0, CardsIn(FoundationPile(f)) - 1);
    EXPECT_EQ(left + raised, dealt) << Where(page, s);
    EXPECT_GT(raised, 0) << Where(page, s) << ": no card went up during the deal";
    return;
  }
  // The king's place is the bottom of the stock, index 0, so it is the last card to be turned.
  // There is no return here: the queen counts as the row's dealt card in the comparison that
  // follows.
  if (Contains(s.text, "The deal starts the row with the queen of hearts, taken from the stock, and puts the king of "
                       "hearts at the bottom of the stock.")) {
    EXPECT_EQ(PileTop(TableauPile(0)), Code(kHearts, 12)) << Where(page, s);
    ASSERT_GT(PileCardCount(StockPile()), 0) << Where(page, s);
    EXPECT_EQ(PileCardAt(StockPile(), 0), Code(kHearts, 13)) << Where(page, s) << ": the stock's bottom card";
  }
  if (Contains(s.text, "The deal then takes one card away, leaving one pile empty.")) {
    int empty = 0;
    for (int i = 0; i < piles; ++i) {
      // Exactly one pile that was dealt cards may be empty, and the others must hold what the
      // sentence says. Which pile it is does not matter.
      const int n = CardsIn(TableauPile(i));
      if (n == 0 && counts[static_cast<size_t>(i)] > 0) ++empty;
      else EXPECT_EQ(n, counts[static_cast<size_t>(i)]) << Where(page, s) << ": pile " << i + 1;
    }
    EXPECT_EQ(empty, 1) << Where(page, s);
    return;
  }
  for (int i = 0; i < piles; ++i)
    EXPECT_EQ(CardsIn(TableauPile(i)), counts[static_cast<size_t>(i)]) << Where(page, s) << ": pile " << i + 1;
}

void CheckTableauDeal(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("</b>: (\\w+) piles?"))) << Where(page, s);
  Deal(page.game);
  ASSERT_EQ(TableauPilesInUse(), CountOfWord(m[1])) << Where(page, s);
  const std::vector<int> counts = DealtCounts(s.text, TableauPilesInUse());
  ASSERT_EQ(static_cast<int>(counts.size()), TableauPilesInUse()) << Where(page, s);
  // The numbers come first, then the faces. The wording about faces is turned into how many cards
  // at the top of a pile lie face up, and the last loop holds each card against that number.
  CheckDealtCounts(page, s, counts);
  int upOnTop = -1;  // face-up cards at the top of every pile; -1 all, 0 none
  int partlyUpPiles = TableauPilesInUse();  // the piles that hide cards; the others lie all face up
  // A wording without one of these phrases ends in a failure, so a page cannot leave out how the
  // cards lie. The mixed wording promises no pattern, only that some cards are hidden and some are
  // shown.
  if (Contains(s.text, ", all face up.")) upOnTop = -1;
  else if (std::regex_search(s.text, m, std::regex("the top (\\w+) cards? face up in the first (\\w+), all cards "
                                                     "face up in the others"))) {
    upOnTop = CountOfWord(m[1]);
    partlyUpPiles = CountOfWord(m[2]);
    EXPECT_GT(partlyUpPiles, 0) << Where(page, s);
  } else if (Contains(s.text, ", all face down.")) upOnTop = 0;
  else if (Contains(s.text, "only the top card of each face up")) upOnTop = 1;
  else if (std::regex_search(s.text, m, std::regex("the top (\\d+) cards of each face up"))) upOnTop = std::stoi(m[1]);
  else if (Contains(s.text, "some cards face down, some face up")) {
    bool hidden = false, shown = false;
    for (int i = 0; i < TableauPilesInUse(); ++i)
      for (int k = 0; k < PileCardCount(TableauPile(i)); ++k) {
        const int card = PileCardAt(TableauPile(i), k);
        if (card > 0) (IsCardFaceDown(card) ? hidden : shown) = true;
      }
    EXPECT_TRUE(shown) << Where(page, s);
    EXPECT_TRUE(hidden) << Where(page, s);
    return;
  } else {
    FAIL() << Where(page, s) << ": faces not told";
  }
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const std::string& pile = TableauPile(i);
    const int n = PileCardCount(pile);
    for (int k = 0; k < n; ++k) {
      if (PileCardAt(pile, k) < 1) continue;  // a gap in a row of slots
      // Places count from the bottom. With five cards up, a pile of six hides only place 0, since
      // 6 - 5 = 1, and a pile of one hides nothing, since 1 - 5 is below 0. With none up the
      // condition is never met. Piles past the partly hidden ones lie all face up.
      const bool shouldBeUp = upOnTop < 0 || i >= partlyUpPiles || k >= n - upOnTop;
      EXPECT_EQ(!IsCardFaceDown(PileCardAt(pile, k)), shouldBeUp) << Where(page, s) << ": pile " << i + 1 << " card " << k;
    }
  }
}

void CheckTableauEmptyAtDeal(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  for (int i = 0; i < TableauPilesInUse(); ++i) EXPECT_EQ(CardsIn(TableauPile(i)), 0) << Where(page, s);
}

void CheckSumGridDeal(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ASSERT_EQ(TableauPilesInUse(), 16) << Where(page, s);
  std::vector<int> ranks;
  // The grid must be sixteen single cards, face up and of rank ace to ten, so that the rank of
  // each can serve as its value in the row sums.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(CardsIn(TableauPile(i)), 1) << Where(page, s);
    ranks.push_back(CardRank(PileTop(TableauPile(i))));
    EXPECT_FALSE(IsCardFaceDown(PileTop(TableauPile(i)))) << Where(page, s);
  }
  for (const int rank : ranks) EXPECT_TRUE(rank >= 1 && rank <= 10) << Where(page, s) << ": a " << rank;
}

void CheckKingsToBottom(const PageUnderTest& page, const RulesSentence& s) {
  // Going up a pile from its bottom, no king may follow another card; several kings at the bottom
  // are fine. A second deal makes it less likely that the kings lay right by chance.
  for (const char* deal : {"1", "977"}) {
    Deal(page.game, deal);
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      const std::string& pile = TableauPile(i);
      bool other = false;
      for (int k = 0; k < PileCardCount(pile); ++k) {
        const bool king = CardRank(PileCardAt(pile, k)) == 13;
        EXPECT_FALSE(king && other) << Where(page, s) << ": deal " << deal << " pile " << i + 1;
        other = other || !king;
      }
    }
  }
}

void CheckAcesPile(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  // The empty pile is offered an ace and a two and may take only the ace. With the ace of hearts
  // on it, it must refuse the ace of diamonds and take the ace of spades, so the colours have to
  // alternate.
  ClearPiles();
  Put(Engine().tableau, 0, Code(kHearts, 1));
  EXPECT_TRUE(CanDropOnReserve(0, Code(kHearts, 1), true)) << Where(page, s);
  Engine().tableau[0].clear();
  Put(Engine().tableau, 0, Code(kHearts, 2));
  EXPECT_FALSE(CanDropOnReserve(0, Code(kHearts, 2), true)) << Where(page, s);
  Engine().tableau[0].clear();
  Put(Engine().reserves, 0, Code(kHearts, 1));
  Put(Engine().tableau, 0, Code(kDiamonds, 1));
  EXPECT_FALSE(CanDropOnReserve(0, Code(kDiamonds, 1), true)) << Where(page, s) << ": an ace of the same colour";
  Engine().tableau[0].clear();
  Put(Engine().tableau, 0, Code(kSpades, 1));
  EXPECT_TRUE(CanDropOnReserve(0, Code(kSpades, 1), true)) << Where(page, s) << ": an ace of the other colour";
}

// Cells of one card: an empty one takes any card, one that holds a card takes no other.
void CheckCells(const PageUnderTest& page, const RulesSentence& s, int dealtEach) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("</b>: (\\w+) cells?"))) << Where(page, s);
  Deal(page.game);
  ASSERT_EQ(ReservesInUse(), CountOfWord(m[1])) << Where(page, s);
  for (int r = 0; r < ReservesInUse(); ++r) EXPECT_EQ(CardsIn(ReservePile(r)), dealtEach) << Where(page, s);
  // The deal's cards are cleared away, which also empties cells that were dealt one. Both kinds of
  // cell game can then be asked the same: an empty cell takes the nine, the cell with the queen
  // refuses the four, and the queen can be picked up again.
  ClearPiles();
  Put(Engine().tableau, 0, Code(kClubs, 9));
  Put(Engine().tableau, 1, Code(kHearts, 4));
  EXPECT_TRUE(CanDropOnReserve(0, Code(kClubs, 9), true)) << Where(page, s) << ": an empty cell";
  Put(Engine().reserves, 0, Code(kSpades, 12));
  EXPECT_FALSE(CanDropOnReserve(0, Code(kHearts, 4), true)) << Where(page, s) << ": a cell with a card";
  EXPECT_TRUE(CanPickUpCard(Code(kSpades, 12), false)) << Where(page, s) << ": the cell's card";
}
void CheckFreeCells(const PageUnderTest& page, const RulesSentence& s) { CheckCells(page, s, 0); }
void CheckDealtFreeCells(const PageUnderTest& page, const RulesSentence& s) { CheckCells(page, s, 1); }

void CheckReserves(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("</b>: (\\w+) piles? dealt (\\d+) cards"))) << Where(page, s);
  Deal(page.game);
  ASSERT_EQ(ReservesInUse(), CountOfWord(m[1])) << Where(page, s);
  // The number in the sentence is the sum over all reserves, not the count of each pile.
  int cards = 0;
  for (int r = 0; r < ReservesInUse(); ++r) cards += CardsIn(ReservePile(r));
  EXPECT_EQ(cards, std::stoi(m[2])) << Where(page, s);
  // Face-down reserves give no card to the hand; the others give their tops.
  const bool faceDown = s.text.find("face down") != std::string::npos;
  for (int r = 0; r < ReservesInUse(); ++r) {
    if (ReservePile(r).empty()) continue;
    const int top = PileTop(ReservePile(r));
    if (faceDown)
      EXPECT_TRUE(IsCardFaceDown(top)) << Where(page, s) << ": reserve " << r + 1;
    else
      EXPECT_TRUE(!IsCardFaceDown(top) && CanPickUpCard(top, false)) << Where(page, s) << ": reserve " << r + 1;
  }
  if (Contains(s.text, "no card may be put on")) {
    // Neither onto a reserve's card nor into an empty reserve.
    for (const bool empty : {false, true}) {
      // A new deal is made for each case, with the real top card of the first tableau pile as the
      // one offered. A reserve that is closed must refuse it whether it holds cards or has been
      // emptied, since an empty one might otherwise act as a cell.
      Deal(page.game);
      if (empty) Engine().reserves[0].clear();
      const int card = PileTop(TableauPile(0));
      EXPECT_FALSE(CanDropOnReserve(0, card, true)) << Where(page, s) << (empty ? ": an empty reserve" : "");
    }
  }
}

// --- Building and moving on the tableau ----------------------------------

// A table of two piles: whether pile 1 takes the card laid alone on pile 2.
bool PileTakes(int card) {
  // The card is laid alone on pile 2 and offered to pile 1, so pile 1 must be set up beforehand
  // and whatever lay on pile 2 is lost. The last argument asks about a single card; CheckSpace
  // passes false to ask about a run. The answer moves nothing.
  Engine().tableau[1].clear();
  Put(Engine().tableau, 1, card);
  return CanDropOnTableau(0, card, true);
}

void CheckClickToPlay(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const int top = PileTop(TableauPile(i));
    if (top > 0) { EXPECT_FALSE(CanPickUpCard(top, false)) << Where(page, s) << ": pile " << i + 1; }
  }
}

// The building sentence's direction and method.
std::optional<std::pair<std::string, std::string>> Building(const PageUnderTest& page) {
  // Sentences about runs, spaces and capacity do not repeat the building rule, so their checks
  // read it from here. A page without such a sentence gives nothing, and each caller decides
  // whether that is a failure, as in CheckMovesRuns, or a case to handle, as in LayRun.
  const std::optional<std::string> text = page.Sentence(RulesClaim::kTableauBuilding);
  std::smatch m;
  if (!text || !std::regex_search(*text, m, std::regex("built (up or down|up|down) " + std::string(kMethods))))
    return std::nullopt;
  return std::make_pair(m[1].str(), m[2].str());
}

// The rank step of the building sentence: one, or two "by twos".
int BuildingStep(const PageUnderTest& page) {
  const std::optional<std::string> text = page.Sentence(RulesClaim::kTableauBuilding);
  return text && Contains(*text, " by twos") ? 2 : 1;
}

// A middle rank, clear of the foundations' base where building stops.
int MiddleRank() {
  // Building is tried around seven. If the foundations start with a six, seven or eight, the ranks
  // next to seven could meet the place where building stops, so ten is used, whose neighbours nine
  // and jack are clear of it.
  const int firstBase = Rule(rule::kFoundationBase);
  return firstBase >= 6 && firstBase <= 8 ? 10 : 7;
}

void CheckTableauBuilding(const PageUnderTest& page, const RulesSentence& s) {
  const auto building = Building(page);
  ASSERT_TRUE(building) << Where(page, s);
  const auto& [direction, method] = *building;
  Deal(page.game);
  ASSERT_GE(TableauPilesInUse(), 2) << Where(page, s);
  // For "down in alternating colours" the seven of diamonds must take the six of spades and refuse
  // the eight of spades, the six of hearts and the seven of spades. "Up or down" is tried
  // downwards first, and then the opposite step must be taken as well.
  const int under = MiddleRank();
  const int by = (direction == "up" ? 1 : -1) * BuildingStep(page);
  ClearPiles();
  Put(Engine().tableau, 0, Code(kDiamonds, under));
  EXPECT_TRUE(PileTakes(Code(RightSuit(method, kDiamonds), Step(under, by)))) << Where(page, s);
  EXPECT_EQ(PileTakes(Code(RightSuit(method, kDiamonds), Step(under, -by))), direction == "up or down") << Where(page, s);
  if (const std::optional<int> wrong = WrongSuit(method, kDiamonds)) {
    EXPECT_FALSE(PileTakes(Code(*wrong, Step(under, by)))) << Where(page, s);
  }
  if (method == "in any suit but the card's own" || method == "regardless of suit") {
    // RightSuit chose a red card for both of these methods, so a black one is tried too. Otherwise
    // a game that builds only within a colour would pass.
    EXPECT_TRUE(PileTakes(Code(kSpades, Step(under, by)))) << Where(page, s) << ": a card of the other colour";
  }
  EXPECT_FALSE(PileTakes(Code(RightSuit(method, kDiamonds), under))) << Where(page, s) << ": the same rank";
}

// Whether building turns from king to ace, tried at the ends.
void CheckBuildingEnds(const PageUnderTest& page, const RulesSentence& s, bool turns) {
  const auto building = Building(page);
  ASSERT_TRUE(building) << Where(page, s);
  const auto& [direction, method] = *building;
  Deal(page.game);
  // Each question clears the table and lays a single card to build on. Building down meets the
  // corner with a king on an ace, building up with an ace on a king; a game that builds both ways
  // is asked both.
  const auto tryEnd = [&](int onRank, int cardRank) {
    ClearPiles();
    Put(Engine().tableau, 0, Code(kDiamonds, onRank));
    return PileTakes(Code(RightSuit(method, kDiamonds), cardRank));
  };
  if (direction != "up") { EXPECT_EQ(tryEnd(1, 13), turns) << Where(page, s) << ": a king on an ace"; }
  if (direction != "down") { EXPECT_EQ(tryEnd(13, 1), turns) << Where(page, s) << ": an ace on a king"; }
}
void CheckBuildingStopsAtEnds(const PageUnderTest& page, const RulesSentence& s) { CheckBuildingEnds(page, s, false); }
void CheckBuildingTurnsTheCorner(const PageUnderTest& page, const RulesSentence& s) { CheckBuildingEnds(page, s, true); }

// A pile of `length` cards that follows the building sentence, in one suit
// or, where the rule lets it, in two; its bottom card.
int LayRun(int pile, int length, bool oneSuit, const std::optional<std::pair<std::string, std::string>>& building,
           int step = 1) {
  // Without a building sentence the cards go down in one or two suits, whichever is asked.
  // Downward runs start at the jack and upward ones at the three, so six cards in single steps
  // stay clear of the corner. In alternating colours three cards are the jack of diamonds, ten of
  // spades and nine of diamonds.
  const std::string direction = building ? building->first : "down";
  const std::string method = building ? building->second : "regardless of suit";
  const int by = (direction == "up" ? 1 : -1) * step;
  int rank = direction == "up" ? 3 : 11, suit = kDiamonds;
  const int bottom = Code(suit, rank);
  for (int k = 0; k < length; ++k) {
    Put(Engine().tableau, pile, Code(suit, rank));
    rank = Step(rank, by);
    // One suit where the rule allows it, else the suit the rule asks for.
    const bool suitAllowed = method != "in alternating colours" && method != "in any suit but the card's own";
    // Alternating colours and "any suit but the card's own" cannot be laid in one suit, so there
    // the wish for one suit is overruled and the next suit the rule accepts is used.
    if (!oneSuit || !suitAllowed) suit = RightSuit(method, suit);
    // RightSuit keeps the suit for "regardless of suit", so a mixed run has to change it here,
    // between diamonds and clubs.
    if (!oneSuit && method == "regardless of suit") suit = suit == kDiamonds ? kClubs : kDiamonds;
  }
  return bottom;
}

void CheckMovesAnyCardWithItsPile(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  // A four, a nine and a two make no sequence under any building rule the pages name, so when the
  // four may be lifted with the cards on it, order plays no part.
  for (const int card : {Code(kHearts, 4), Code(kHearts, 9), Code(kClubs, 2)}) Put(Engine().tableau, 0, card);
  EXPECT_TRUE(IsRunValid(Code(kHearts, 4), 0) && CanPickUpCard(Code(kHearts, 4), false)) << Where(page, s);
}

void CheckMovesRuns(const PageUnderTest& page, const RulesSentence& s, bool oneSuit) {
  const auto building = Building(page);
  ASSERT_TRUE(building) << Where(page, s) << ": runs of a building rule the page does not tell";
  Deal(page.game);
  ClearPiles();
  // A run that follows the building rule must be valid and its bottom card liftable. The same
  // three cards in no order must then be refused, which tells this claim from the one about moving
  // any card with those on it.
  const int run = LayRun(0, 3, true, building, BuildingStep(page));
  EXPECT_TRUE(IsRunValid(run, 0) && CanPickUpCard(run, false)) << Where(page, s);
  ClearPiles();
  for (const int card : {Code(kHearts, 4), Code(kHearts, 9), Code(kClubs, 2)}) Put(Engine().tableau, 0, card);
  EXPECT_FALSE(IsRunValid(Code(kHearts, 4), 0)) << Where(page, s) << ": cards out of order";
  // Where runs must be of one suit, three cards that follow the building rule but change suit must
  // not count as a run.
  if (oneSuit) {
    ClearPiles();
    const int mixed = LayRun(0, 3, false, building, BuildingStep(page));
    EXPECT_FALSE(IsRunValid(mixed, 0)) << Where(page, s) << ": a run of two suits";
  }
}
void CheckMovesRunsOfAnySuit(const PageUnderTest& page, const RulesSentence& s) { CheckMovesRuns(page, s, false); }
void CheckMovesRunsOfOneSuit(const PageUnderTest& page, const RulesSentence& s) { CheckMovesRuns(page, s, true); }

// No free cell and no space: how many cards of a run may be picked up.
int LongestPickUp(const std::optional<std::pair<std::string, std::string>>& building) {
  int longest = 0;
  // Each length from 1 to 6 is laid afresh with no help on the table: the cells are full and piles
  // 3 onwards are covered. The longest run that may be lifted is kept, so 1 means single cards
  // only, and 6 is the most this can report.
  for (int length = 1; length <= 6; ++length) {
    ClearPiles();
    for (int i = 2; i < TableauPilesInUse(); ++i) Put(Engine().tableau, i, Code(kSpades, 1 + i % 13));
    for (int r = 0; r < ReservesInUse(); ++r) Put(Engine().reserves, r, Code(kClubs, 1 + r));
    const int bottom = LayRun(0, length, true, building);
    // The king goes to pile 2, which would otherwise be a space and allow a longer move where
    // spaces help.
    Put(Engine().tableau, 1, Code(kHearts, 13));
    if (CanPickUpCard(bottom, false) && IsRunValid(bottom, 0)) longest = length;
  }
  return longest;
}

void CheckMovesOneCard(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_EQ(LongestPickUp(Building(page)), 1) << Where(page, s);
}

void CheckMovesUpTo(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("up to (\\w+) cards"))) << Where(page, s);
  Deal(page.game);
  EXPECT_EQ(LongestPickUp(Building(page)), CountOfWord(m[1])) << Where(page, s);
}

void CheckMovesByFreeCells(const PageUnderTest& page, const RulesSentence& s) {
  const auto building = Building(page);
  Deal(page.game);
  // The claim is tried on four tables. With no cell and no space, one card moves. With four free
  // cells and no space, five cards move. With one space and no cell, two cards move if the space
  // can hold one of them, but not when the space itself is where they are going.
  EXPECT_EQ(LongestPickUp(building), 1) << Where(page, s) << ": no cell and no space";
  if (ReservesInUse() > 0) {
    ClearPiles();
    for (int i = 2; i < TableauPilesInUse(); ++i) Put(Engine().tableau, i, Code(kSpades, 1 + i % 13));
    const int bottom = LayRun(0, ReservesInUse() + 1, true, building);
    Put(Engine().tableau, 1, Code(kHearts, 13));
    EXPECT_TRUE(CanPickUpCard(bottom, false)) << Where(page, s) << ": every cell free";
  }
  ClearPiles();
  // The loop starts at the fourth pile, so pile 3 is the one space, and the cells are all filled.
  for (int i = 3; i < TableauPilesInUse(); ++i) Put(Engine().tableau, i, Code(kSpades, 1 + i % 13));
  for (int r = 0; r < ReservesInUse(); ++r) Put(Engine().reserves, r, Code(kClubs, 1 + r));
  const int bottom = LayRun(0, 2, true, building);
  Put(Engine().tableau, 1, Code(kHearts, 13));
  // The space (pile 3) helps only when it could hold the run's top card
  // while the bottom one moves: a space for Kings alone does not.
  const bool spaceHolds = CanDropOnTableau(2, PileTop(TableauPile(0)), true);
  EXPECT_EQ(CanPickUpCard(bottom, false), spaceHolds)
      << Where(page, s) << ": one space" << (spaceHolds ? "" : " that cannot hold the run's top card");
  EXPECT_FALSE(CanPickUpCard(bottom, true)) << Where(page, s) << ": one space, the run going into it";
}

void CheckMovesTopCardOrWholePile(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  for (const int card : {Code(kHearts, 9), Code(kClubs, 8), Code(kHearts, 7)}) Put(Engine().tableau, 0, card);
  EXPECT_TRUE(CanPickUpCard(Code(kHearts, 7), false)) << Where(page, s) << ": the top card";
  EXPECT_TRUE(CanPickUpCard(Code(kHearts, 9), false)) << Where(page, s) << ": the whole pile";
  EXPECT_FALSE(CanPickUpCard(Code(kClubs, 8), false)) << Where(page, s) << ": part of the pile";
}

void CheckMovesOneCardOrKingRun(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  // The king may be lifted with the queen and jack on it, and the jack as the top card. The queen,
  // a run that does not start with a king, must stay, although it follows the same order.
  for (const int card : {Code(kHearts, 13), Code(kClubs, 12), Code(kHearts, 11)}) Put(Engine().tableau, 0, card);
  EXPECT_TRUE(CanPickUpCard(Code(kHearts, 13), false)) << Where(page, s);
  EXPECT_FALSE(CanPickUpCard(Code(kClubs, 12), false)) << Where(page, s);
  EXPECT_TRUE(CanPickUpCard(Code(kHearts, 11), false)) << Where(page, s);
}

void CheckStepThreeFromOwnStart(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  // A pile's own start card, alone on it, takes the card three ranks up in its suit.
  bool tried = false;
  // The search looks for a pile that holds its start card alone and whose rank is ten at most,
  // because three ranks up must still be a card: ten leads to the king. The first such pile is
  // enough.
  for (int i = 0; i < TableauPilesInUse() && !tried; ++i) {
    const int start = PileBottom(TableauPile(i));
    if (start < 1 || CardsIn(TableauPile(i)) != 1) continue;
    const int rank = CardRank(start), suit = CardSuit(start);
    if (rank > 10) continue;
    const int pile = i;
    const StringList dealt = Engine().tableau;
    // Each question starts from the dealt tableau again. The card is taken from wherever it lies
    // and put alone on another pile, so that it is free to move and does not lie on the table
    // twice.
    const auto takes = [&](int card) {
      Engine().tableau = dealt;
      const int other = pile == 0 ? 1 : 0;
      RemoveCardFromTable(card);
      Engine().tableau[static_cast<size_t>(other)].clear();
      Put(Engine().tableau, other, card);
      return CanDropOnTableau(pile, card, true);
    };
    tried = true;
    // Either copy of the card three ranks up will do. One rank up in suit and three ranks up in
    // the other suit of the colour must be refused, so both the step and the suit are tried.
    EXPECT_TRUE(takes(Code(suit, rank + 3)) || takes(Twin(Code(suit, rank + 3)))) << Where(page, s) << " pile " << i + 1;
    EXPECT_FALSE(takes(Code(suit, rank + 1))) << Where(page, s) << " pile " << i + 1;
    EXPECT_FALSE(takes(Code(suit ^ 1, rank + 3))) << Where(page, s) << " pile " << i + 1;
  }
  EXPECT_TRUE(tried) << Where(page, s);
  // A space of a row takes the rank that starts the row, and no other.
  Deal(page.game);
  // The rank that starts the first row is read from a fresh deal before the table is cleared. An
  // empty first pile must then take that rank and refuse the next one up.
  const int startRank = CardRank(PileBottom(TableauPile(0)));
  ClearPiles();
  for (const int rank : {startRank, Step(startRank, 1)}) {
    Engine().tableau[1].clear();
    Put(Engine().tableau, 1, Code(kClubs, rank));
    EXPECT_EQ(CanDropOnTableau(0, Code(kClubs, rank), true), rank == startRank) << Where(page, s) << ": a space";
  }
}

void CheckAcesOnlyPile(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("Tableau pile (\\d+) takes the aces"))) << Where(page, s);
  // The page counts piles from 1. The cards are laid on another pile than the one asked, so pile 2
  // is used if the aces pile is the first.
  const int pile = std::stoi(m[1]) - 1;
  Deal(page.game);
  ClearPiles();
  const int other = pile == 0 ? 1 : 0;
  for (const int card : {Code(kHearts, 1), Code(kHearts, 2), Code(kSpades, 13)}) {
    Engine().tableau[static_cast<size_t>(other)].clear();
    Put(Engine().tableau, other, card);
    EXPECT_EQ(CanDropOnTableau(pile, card, true), CardRank(card) == 1) << Where(page, s) << ": rank " << CardRank(card);
  }
  // The pile must go on taking aces when it is no longer empty.
  Put(Engine().tableau, pile, Code(kHearts, 1));
  Engine().tableau[static_cast<size_t>(other)].clear();
  Put(Engine().tableau, other, Code(kClubs, 1));
  EXPECT_TRUE(CanDropOnTableau(pile, Code(kClubs, 1), true)) << Where(page, s) << ": a second ace";
}

void CheckStockDealsToReserves(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ASSERT_GT(ReservesInUse(), 0) << Where(page, s);
  // The wording is turned into a number of reserves counted from the first. After one click, those
  // must have gained a card each and the ones behind them none.
  const int reached = Contains(s.text, "every reserve") || Contains(s.text, "the reserve.") ? ReservesInUse()
                      : Contains(s.text, "the first reserve.")                      ? 1
                                                                               : [&] {
                                                                                   std::smatch m;
                                                                                   std::regex_search(s.text, m, std::regex("first (\\w+) reserves"));
                                                                                   return CountOfWord(m[1]);
                                                                                 }();
  const StringList before = Engine().reserves;
  PressOnStock();
  for (int r = 0; r < ReservesInUse(); ++r)
    EXPECT_EQ(CardsIn(ReservePile(r)) - CardsIn(PileLine(before, r)), r < reached ? 1 : 0) << Where(page, s) << ": reserve " << r + 1;
}

void CheckTableauCapacity(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("holds at most (\\w+) cards?\\."))) << Where(page, s);
  const int most = CountOfWord(m[1]);
  ASSERT_GT(most, 0) << Where(page, s);
  const auto building = Building(page);
  // Without a building rule there is no card that fits for certain, so the pile is filled to its
  // limit and a low, a middle and a high card must all be refused.
  if (!building) {
    // With no building told, a full pile takes nothing whatever the card.
    Deal(page.game);
    ClearPiles();
    for (int k = 0; k < most; ++k) Put(Engine().tableau, 0, Code(kHearts, 2 + k));
    for (const int card : {Code(kClubs, 1), Code(kClubs, 7), Code(kClubs, 13)})
      EXPECT_FALSE(PileTakes(card)) << Where(page, s) << ": a full pile";
    return;
  }
  const auto& [direction, method] = *building;
  Deal(page.game);
  const int under = MiddleRank();
  const int by = direction == "up" ? 1 : -1;
  // A pile said to hold at most N cards takes the next card at N - 1 cards, not at N.
  for (const int cards : {most - 1, most}) {
    if (cards < 1) continue;  // an empty pile takes what fills a space
    ClearPiles();
    for (int k = 0; k < cards - 1; ++k) Put(Engine().tableau, 0, Code(kHearts, Step(under, k - cards + 1)));
    Put(Engine().tableau, 0, Code(kDiamonds, under));
    EXPECT_EQ(PileTakes(Code(RightSuit(method, kDiamonds), Step(under, by))), cards < most)
        << Where(page, s) << " with " << cards << " cards";
  }
}

// --- What fills a space --------------------------------------------------

void CheckSpace(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  // All claims about spaces share this function. Pile 1 is the space, PileTakes offers the cards,
  // and the switch picks the ranks. Whether the sentence speaks of a run decides which of the two
  // trials at the end is made.
  const bool runs = Contains(s.text, " run");
  switch (s.claim) {
    case RulesClaim::kSpaceTakesRank: {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(s.text, m, std::regex("Only an? (\\w+) "))) << Where(page, s);
      // The ranks on both sides of the one named must be refused. For a king these are the ace and
      // the queen.
      const int rank = RankOfName(m[1]);
      EXPECT_TRUE(PileTakes(Code(kClubs, rank))) << Where(page, s);
      EXPECT_FALSE(PileTakes(Code(kClubs, Step(rank, 1)))) << Where(page, s);
      EXPECT_FALSE(PileTakes(Code(kClubs, Step(rank, -1)))) << Where(page, s);
      break;
    }
    case RulesClaim::kSpaceStaysEmpty:
      // The lowest, a middle and the highest rank stand for all cards, here and in the claims that
      // any card may fill a space.
      for (const int rank : {1, 7, 13}) EXPECT_FALSE(PileTakes(Code(kClubs, rank))) << Where(page, s);
      break;
    case RulesClaim::kSpaceTakesAny:
      for (const int rank : {1, 7, 13}) EXPECT_TRUE(PileTakes(Code(kClubs, rank))) << Where(page, s);
      break;
    case RulesClaim::kSpaceTakesSingleCard:
      for (const int rank : {1, 7, 13}) EXPECT_TRUE(PileTakes(Code(kClubs, rank))) << Where(page, s);
      // The card with one on top of it, moved as a run.
      Engine().tableau[1].clear();
      Put(Engine().tableau, 1, Code(kClubs, 9));
      Put(Engine().tableau, 1, Code(kHearts, 8));
      EXPECT_FALSE(CanDropOnTableau(0, Code(kClubs, 9), false)) << Where(page, s) << ": a run into a space";
      break;
    case RulesClaim::kSpaceTakesOneBelowBase: {
      // With foundations that start with an ace, one below is the king and two below the queen:
      // the king must be taken and the queen refused.
      const int base = Rule(rule::kFoundationBase);
      ASSERT_TRUE(base >= 1 && base <= 13) << Where(page, s);
      EXPECT_TRUE(PileTakes(Code(kClubs, Step(base, -1)))) << Where(page, s);
      EXPECT_FALSE(PileTakes(Code(kClubs, Step(base, -2)))) << Where(page, s);
      break;
    }
    case RulesClaim::kSpaceTakesWasteTop:
    case RulesClaim::kSpaceTakesNotFromTableau:
      // An eight on the waste must be taken and an eight on the tableau refused. The rank is the
      // same, so only the place the card comes from can decide.
      Put(Engine().stockGroup, 1, Code(kHearts, 8));
      EXPECT_TRUE(CanDropOnTableau(0, Code(kHearts, 8), true)) << Where(page, s) << ": the waste's card";
      EXPECT_FALSE(PileTakes(Code(kClubs, 8))) << Where(page, s) << ": a tableau card";
      break;
    default: FAIL() << Where(page, s);
  }
  // A space said to take a run takes one, when the game moves runs at all.
  if (runs && s.claim != RulesClaim::kSpaceStaysEmpty) {
    // The sentence is borne out if the game's pick-up rule is not the one for single cards and two
    // cards in building order count as a run.
    const auto building = Building(page);
    ClearPiles();
    for (int i = 2; i < TableauPilesInUse(); ++i) Put(Engine().tableau, i, Code(kSpades, 1 + i % 13));
    const int bottom = LayRun(1, 2, true, building, BuildingStep(page));
    EXPECT_TRUE(Rule(rule::kPickUpRule) != 1 && IsRunValid(bottom, 1)) << Where(page, s) << ": a run moves";
  } else if (!runs && s.claim != RulesClaim::kSpaceStaysEmpty && s.claim != RulesClaim::kSpaceTakesWasteTop) {
    // A sentence that speaks of a card and not of a run must belong to a game that moves one card
    // at a time, or it would hide that runs can fill the space.
    Deal(page.game);
    EXPECT_EQ(LongestPickUp(Building(page)), 1) << Where(page, s) << ": runs move, the space is said to take cards";
  }
}

void CheckNothingMovedOntoTableau(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  // The waste's card is offered to an empty pile and tableau cards to a nine, in suit down, in the
  // other colour down and in suit up, so neither a space nor a pile with cards may take anything.
  Put(Engine().stockGroup, 1, Code(kHearts, 8));
  EXPECT_FALSE(CanDropOnTableau(0, Code(kHearts, 8), true)) << Where(page, s) << ": into a space";
  Put(Engine().tableau, 0, Code(kHearts, 9));
  for (const int card : {Code(kHearts, 8), Code(kSpades, 8), Code(kHearts, 10)})
    EXPECT_FALSE(PileTakes(card)) << Where(page, s);
}

void CheckSpacesOnlyTakeCards(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  Put(Engine().tableau, 0, Code(kHearts, 9));
  for (const int card : {Code(kHearts, 8), Code(kSpades, 8), Code(kHearts, 10), Code(kClubs, 9)})
    EXPECT_FALSE(PileTakes(card)) << Where(page, s);
  // Saying that only spaces take cards leaves open which cards. The page must answer that as well,
  // either with what a space takes or with the pile being filled by itself.
  EXPECT_TRUE(page.Sentence(RulesClaim::kSpaceTakesAny) || page.Sentence(RulesClaim::kSpaceTakesRank) ||
              page.Sentence(RulesClaim::kSpaceStaysEmpty) || page.Sentence(RulesClaim::kSpaceTakesNotFromTableau) ||
              page.Sentence(RulesClaim::kSpaceTakesWasteTop) || page.Sentence(RulesClaim::kSpaceTakesOneBelowBase) ||
              page.Sentence(RulesClaim::kFillsFromWasteThenStock) || page.Sentence(RulesClaim::kFillsFromStockThenWaste) ||
              page.Sentence(RulesClaim::kFillsFromReserve))
      << Where(page, s) << ": what a space takes is not told";
}

void CheckAnyCardOnAnyPile(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  Put(Engine().tableau, 0, Code(kHearts, 9));
  for (const int card : {Code(kHearts, 2), Code(kSpades, 13), Code(kClubs, 9)}) EXPECT_TRUE(PileTakes(card)) << Where(page, s);
}

void CheckTakesCardsNotFrom(const PageUnderTest& page, const RulesSentence& s, bool reserves) {
  Deal(page.game);
  ClearPiles();
  Put(Engine().tableau, 0, Code(kHearts, 9));
  Put(Engine().stockGroup, 1, Code(kClubs, 4));
  EXPECT_TRUE(CanDropOnTableau(0, Code(kClubs, 4), true)) << Where(page, s) << ": from the waste";
  EXPECT_FALSE(PileTakes(Code(kHearts, 8))) << Where(page, s) << ": from the tableau";
  // The wider claim names reserves too, so a game that has them must refuse a reserve's card on
  // the same pile that took the waste's.
  if (reserves && ReservesInUse() > 0) {
    Put(Engine().reserves, 0, Code(kSpades, 6));
    EXPECT_FALSE(CanDropOnTableau(0, Code(kSpades, 6), true)) << Where(page, s) << ": from a reserve";
  }
}
void CheckTakesCardsNotFromTableau(const PageUnderTest& page, const RulesSentence& s) { CheckTakesCardsNotFrom(page, s, false); }
void CheckTakesCardsNotFromTableauOrReserve(const PageUnderTest& page, const RulesSentence& s) {
  CheckTakesCardsNotFrom(page, s, true);
}

void CheckNothingBuiltOnTableau(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  EXPECT_FALSE(PileTakes(Code(kClubs, 5))) << Where(page, s) << ": a tableau card into a space";
  Put(Engine().tableau, 0, Code(kHearts, 9));
  for (const int card : {Code(kHearts, 8), Code(kSpades, 8), Code(kHearts, 10)}) EXPECT_FALSE(PileTakes(card)) << Where(page, s);
}

void CheckNothingBuiltWhileStock(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  // The stock is kept as a copy, since clearing the table empties it, and is put back so that only
  // the nine and the stock lie there. While it holds cards the eight is refused.
  const std::string stock = StockPile();
  ASSERT_FALSE(stock.empty()) << Where(page, s);
  ClearPiles();
  Engine().stockGroup[0] = stock;
  Put(Engine().tableau, 0, Code(kHearts, 9));
  EXPECT_FALSE(PileTakes(Code(kHearts, 8))) << Where(page, s) << ": with cards in the stock";
  // With the stock gone, the nine of hearts must take its neighbours in suit both up and down and
  // refuse the eight of spades, and a space must take a card.
  Engine().stockGroup[0].clear();
  EXPECT_TRUE(PileTakes(Code(kHearts, 8))) << Where(page, s);
  EXPECT_TRUE(PileTakes(Code(kHearts, 10))) << Where(page, s);
  EXPECT_FALSE(PileTakes(Code(kSpades, 8))) << Where(page, s);
  Engine().tableau[0].clear();
  EXPECT_TRUE(PileTakes(Code(kSpades, 4))) << Where(page, s) << ": a space";
}

// --- Piles filled by themselves, cards turned up -------------------------

// A tableau pile emptied: the fill rule fills it, and which card came.
void CheckFill(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  int pile = 0;
  if (s.claim == RulesClaim::kFillsFromMiddleRow) pile = 0;  // the first row's first pile
  // The tops of the piles a card may come from are noted before anything is emptied, because the
  // fill takes them away. The fill rule is then run directly, and the card that arrives is
  // compared with the one noted.
  const int reserveTop = ReservesInUse() > 0 ? PileTop(ReservePile(0)) : -1;
  const int stockTop = PileTop(StockPile());
  // A waste that is empty after the deal gets a card first, so that the claim that the waste is
  // used before the stock is really tried.
  if (WastePile().empty() && !StockPile().empty() && s.claim == RulesClaim::kFillsFromWasteThenStock)
    PressOnStock();
  const int wasteTop = PileTop(WastePile());
  // In rows of eight, the pile at index 8 lies under the first pile of the first row. Tables with
  // fewer piles have no such row.
  const int middleTop = TableauPilesInUse() > 8 ? PileTop(TableauPile(8)) : -1;
  if (s.claim == RulesClaim::kFillsReservesFromStock) {
    ASSERT_GT(ReservesInUse(), 0) << Where(page, s);
    Engine().reserves[0].clear();
  } else {
    Engine().tableau[static_cast<size_t>(pile)].clear();
  }
  AutoFillTableaus();
  switch (s.claim) {
    case RulesClaim::kFillsFromReserve: EXPECT_EQ(PileTop(TableauPile(pile)), reserveTop) << Where(page, s); break;
    case RulesClaim::kFillsFromWasteThenStock:
      EXPECT_EQ(PileTop(TableauPile(pile)), wasteTop > 0 ? wasteTop : stockTop) << Where(page, s);
      break;
    case RulesClaim::kFillsFromStockThenWaste: EXPECT_EQ(PileTop(TableauPile(pile)), stockTop) << Where(page, s); break;
    case RulesClaim::kFillsFromMiddleRow: EXPECT_EQ(PileTop(TableauPile(pile)), middleTop) << Where(page, s); break;
    case RulesClaim::kFillsReservesFromStock: EXPECT_EQ(PileTop(ReservePile(0)), stockTop) << Where(page, s); break;
    case RulesClaim::kFillsFourFromWasteThenStock: EXPECT_EQ(CardsIn(TableauPile(pile)), 4) << Where(page, s); break;
    default: FAIL() << Where(page, s);
  }
}

// A pile with a face-down card under a face-up one: the top card moved away.
void CheckTurnUp(const PageUnderTest& page, const RulesSentence& s, bool byItself) {
  Deal(page.game);
  // Turning cards up by themselves is switched on, so a card that still stays down does so by the
  // game's own rule and not by the player's setting.
  SetCfgField(cfg_field::kAutomaticFaceUp, "Y");
  ClearPiles();
  PutDown(Engine().tableau, 0, Code(kHearts, 9));
  Put(Engine().tableau, 0, Code(kClubs, 4));
  RemoveCardFromTable(Code(kClubs, 4));
  TurnUpTableauTops();
  EXPECT_EQ(!IsCardFaceDown(Code(kHearts, 9)), byItself) << Where(page, s);
  // A sentence on turning cards up makes sense only if some tableau card can be hidden: a pile is
  // dealt more cards than lie face up, or its deal mode lays it face down.
  bool hides = false;
  for (int i = 0; i < Rule(rule::kTableauCount); ++i)
    hides = hides || Rule(rule::kTableauDealt + i) > Rule(rule::kTableauFaceUp + i) ||
            Rule(rule::kTableauDealMode + i) == deal_mode::kTableauFaceDown;
  EXPECT_TRUE(hides) << Where(page, s) << ": no tableau card is ever face down";
}
void CheckTurnsUpByItself(const PageUnderTest& page, const RulesSentence& s) { CheckTurnUp(page, s, true); }
void CheckClickTurnsUp(const PageUnderTest& page, const RulesSentence& s) { CheckTurnUp(page, s, false); }

// --- The rules of a game's own -------------------------------------------

void CheckDiscardWhenOutranked(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  // The five of hearts may go, since the nine of its suit lies on top of another pile. The nine is
  // the highest heart shown and must stay, as must the ace of clubs, which no two or king could
  // outrank where aces are high.
  Put(Engine().tableau, 0, Code(kHearts, 5));
  Put(Engine().tableau, 1, Code(kHearts, 9));
  Put(Engine().tableau, 2, Code(kClubs, 1));
  EXPECT_TRUE(CanDropOnFoundation(0, Code(kHearts, 5), true)) << Where(page, s);
  EXPECT_FALSE(CanDropOnFoundation(0, Code(kHearts, 9), true)) << Where(page, s) << ": the highest of its suit";
  EXPECT_FALSE(CanDropOnFoundation(0, Code(kClubs, 1), true)) << Where(page, s) << ": aces rank high";
}

void CheckRowSumsSwap(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_TRUE(KindHooks().drawing.showsFoundationRowSums) << Where(page, s);
  const int a = PileTop(TableauPile(0)), b = PileTop(TableauPile(5));
  PressOnTableauCard(0, a);
  PressOnTableauCard(5, b);
  EXPECT_EQ(PileTop(TableauPile(0)), b) << Where(page, s);
  EXPECT_EQ(PileTop(TableauPile(5)), a) << Where(page, s);
}

void CheckCardCountLabels(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_TRUE(KindHooks().drawing.countsCardsPerPile) << Where(page, s);
}

void CheckLoneCardsSwap(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_TRUE(KindHooks().drawing.loneCardOffBaseStaysOnTop) << Where(page, s);
}

void CheckDealsWhileAllButLastHold(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  // Both deals use the same deal number, so the stock saved from the first also tells whether the
  // second one changed. An empty first pile must stop the deal, an empty last pile must not.
  const std::string stock = StockPile();
  ASSERT_FALSE(stock.empty()) << Where(page, s);
  Engine().tableau[0].clear();
  PressOnStock();
  EXPECT_EQ(StockPile(), stock) << Where(page, s) << ": dealt over a space";
  Deal(page.game);
  Engine().tableau[static_cast<size_t>(TableauPilesInUse() - 1)].clear();
  PressOnStock();
  EXPECT_NE(StockPile(), stock) << Where(page, s) << ": the last pile empty";
}

void CheckCourtsMatchedBySums(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  // The jack counts 11, which the three and the eight at the end of the row make. The jack lies on
  // a foundation, so its press is built by hand, while the row's cards go through the usual
  // helper.
  for (const int card : {Code(kHearts, 9), Code(kClubs, 3), Code(kSpades, 8)}) Put(Engine().tableau, 0, card);
  Put(Engine().foundations, 1, Code(kDiamonds, 11));
  TableHit jack;
  jack.pile = PileRef{kKindFoundation, 1};
  jack.card = Code(kDiamonds, 11);
  PressSelectAndRemove(kLeftButton, jack);
  PressOnTableauCard(0, Code(kClubs, 3));
  PressOnTableauCard(0, Code(kSpades, 8));
  // The group leaves for the thrown-out cards; the nine before it stays in the row.
  for (const int card : {Code(kDiamonds, 11), Code(kClubs, 3), Code(kSpades, 8)})
    EXPECT_EQ(FindCardOnTable(card, 0), kKindSecondWaste) << Where(page, s) << ": three and eight make the jack";
  EXPECT_EQ(CardsIn(TableauPile(0)), 1) << Where(page, s);
  EXPECT_EQ(PileTop(TableauPile(0)), Code(kHearts, 9)) << Where(page, s);
}

// A row dealt, some of its cards clicked, and whether they leave the table.
struct RowGroupCase {
  std::vector<int> row, clicked;
  bool leave;
  const char* why;
};

template <size_t N>
void CheckRowGroups(const PageUnderTest& page, const RulesSentence& s, const RowGroupCase (&cases)[N]) {
  // Each case gets a new deal and a row of its own in the first pile. Cards that leave must turn
  // up among the thrown-out cards, and the length of the row shows that nothing else went along:
  // five cards with one clicked leave four.
  for (const RowGroupCase& c : cases) {
    Deal(page.game);
    ClearPiles();
    for (const int card : c.row) Put(Engine().tableau, 0, card);
    for (const int card : c.clicked) PressOnTableauCard(0, card);
    for (const int card : c.clicked)
      EXPECT_EQ(FindCardOnTable(card, 0) == kKindSecondWaste, c.leave) << Where(page, s) << ": " << c.why;
    const size_t left = c.leave ? c.row.size() - c.clicked.size() : c.row.size();
    EXPECT_EQ(CardsIn(TableauPile(0)), static_cast<int>(left)) << Where(page, s) << ": " << c.why;
  }
}

void CheckRowMatchesLeave(const PageUnderTest& page, const RulesSentence& s) {
  // {the row, the cards clicked, whether they leave}: the cards two places
  // before and after the ones clicked share their suit or their rank.
  const int aceH = Code(kHearts, 1), fiveC = Code(kClubs, 5), nineS = Code(kSpades, 9), twoD = Code(kDiamonds, 2),
            sevenH = Code(kHearts, 7), sevenC = Code(kClubs, 7), fourS = Code(kSpades, 4);
  const RowGroupCase cases[] = {
      {{aceH, fiveC, nineS, twoD, sevenH}, {nineS}, true, "ace and seven of hearts two places either side"},
      {{aceH, fiveC, nineS, twoD, sevenC}, {nineS}, false, "ace of hearts and seven of clubs do not match"},
      {{sevenC, aceH, fiveC, nineS, twoD, sevenH}, {fiveC, nineS}, true, "two sevens round a pair"},
      {{sevenC, aceH, fiveC, nineS, twoD, fourS}, {fiveC, nineS}, false, "seven and four do not match"},
      {{aceH, fiveC, nineS, sevenH}, {fiveC}, false, "nothing two places after"},
  };
  CheckRowGroups(page, s, cases);
}

void CheckRoyalCoupleStays(const PageUnderTest& page, const RulesSentence& s) {
  // Each of the couple stands where a card between two matching cards would leave.
  for (const int royal : {Code(kHearts, 12), Code(kHearts, 13)}) {
    // The ace and the seven of clubs stand two places before and after the royal card. They share
    // a suit, so another card in the middle would leave when clicked, and the row must still hold
    // all five cards.
    Deal(page.game);
    ClearPiles();
    for (const int card : {Code(kClubs, 1), Code(kSpades, 5), royal, Code(kDiamonds, 2), Code(kClubs, 7)})
      Put(Engine().tableau, 0, card);
    PressOnTableauCard(0, royal);
    EXPECT_NE(FindCardOnTable(royal, 0), kKindSecondWaste) << Where(page, s) << ": " << royal;
    EXPECT_EQ(CardsIn(TableauPile(0)), 5) << Where(page, s) << ": " << royal;
  }
}

void CheckRowSevensLeave(const PageUnderTest& page, const RulesSentence& s) {
  // {the row, the cards clicked, whether they leave}: side by side and a
  // multiple of seven with the courts counted 11, 12 and 13.
  const int seven = Code(kHearts, 7), three = Code(kClubs, 3), four = Code(kSpades, 4), nine = Code(kDiamonds, 9),
            king = Code(kClubs, 13), ace = Code(kHearts, 1), five = Code(kSpades, 5), six = Code(kDiamonds, 6),
            jack = Code(kSpades, 11);
  const RowGroupCase cases[] = {
      {{nine, seven, five}, {seven}, true, "a seven alone"},
      {{nine, three, four}, {three, four}, true, "three and four make seven"},
      {{three, nine, four}, {three, four}, false, "three and four make seven but lie apart"},
      {{king, ace, nine}, {king, ace}, true, "king and ace make fourteen"},
      {{jack, three, nine}, {jack, three}, true, "jack and three make fourteen"},
      {{five, six, nine}, {five, six}, false, "five and six make eleven"},
      {{king, nine, six}, {king, nine, six}, true, "king, nine and six make twenty-eight"},
  };
  CheckRowGroups(page, s, cases);
}

void CheckRowCardCoversMatch(const PageUnderTest& page, const RulesSentence& s) {
  // {the row, the two cards clicked in turn, the row after}.
  struct Case {
    std::vector<int> row;
    int first, second;
    std::vector<int> after;
    const char* why;
  };
  // The right-hand card of the two takes the place of the left-hand one, whichever is clicked
  // first. They must share a suit or rank and be neighbours or have two cards between them; one
  // card between is not enough.
  const int fiveC = Code(kClubs, 5), fiveH = Code(kHearts, 5), nineS = Code(kSpades, 9), aceH = Code(kHearts, 1),
            threeC = Code(kClubs, 3), sevenH = Code(kHearts, 7), sixD = Code(kDiamonds, 6);
  const Case cases[] = {
      {{fiveC, fiveH, nineS}, fiveC, fiveH, {fiveH, nineS}, "two fives side by side"},
      {{fiveC, fiveH, nineS}, fiveH, fiveC, {fiveH, nineS}, "clicked right to left"},
      {{aceH, threeC, nineS, sevenH}, aceH, sevenH, {sevenH, threeC, nineS}, "two hearts with two cards between"},
      {{aceH, threeC, sevenH}, aceH, sevenH, {aceH, threeC, sevenH}, "two hearts with one card between"},
      {{fiveC, sixD, nineS}, fiveC, sixD, {fiveC, sixD, nineS}, "no suit or rank shared"},
  };
  for (const Case& c : cases) {
    Deal(page.game);
    ClearPiles();
    for (const int card : c.row) Put(Engine().tableau, 0, card);
    PressOnTableauCard(0, c.first);
    PressOnTableauCard(0, c.second);
    // The row is read back without its gaps, so the order of the cards is compared and not the
    // slots they lie in.
    std::vector<int> row;
    for (int k = 0; k < PileCardCount(TableauPile(0)); ++k)
      if (PileCardAt(TableauPile(0), k) > 0) row.push_back(PileCardAt(TableauPile(0), k));
    EXPECT_EQ(row, c.after) << Where(page, s) << ": " << c.why;
  }
}

void CheckGridPlacedBesideLast(const PageUnderTest& page, const RulesSentence& s) {
  // {the places filled in turn, a place the waste's next card is tried on,
  // whether it goes there}: the grid is five by five, places counted from 0.
  struct Case {
    std::vector<int> filled;
    int place;
    bool takes;
    const char* why;
  };
  // Place 12 is the middle of the grid: 13 is to its right, 7 above it and 6 at its corner. In the
  // last case place 0 is filled last and its only neighbours, 1 and 5, are taken, so the next card
  // may go anywhere.
  const Case cases[] = {
      {{}, 24, true, "the first card anywhere"},
      {{12}, 13, true, "right of the last"},
      {{12}, 7, true, "above the last"},
      {{12}, 6, false, "corner to corner"},
      {{12}, 14, false, "two places away"},
      {{12, 13}, 11, false, "beside an earlier card, not the last"},
      {{12, 13}, 14, true, "right of the last"},
      {{1, 5, 0}, 24, true, "the last boxed in: anywhere"},
  };
  for (const Case& c : cases) {
    Deal(page.game);
    // The earlier cards are really moved from the waste, so the engine itself keeps track of which
    // place was filled last.
    for (const int place : c.filled) ExecuteMove(PileTop(WastePile()), MoveTarget::ToPile({kKindTableau, place}));
    const int next = PileTop(WastePile());
    ASSERT_GT(next, 0) << Where(page, s);
    EXPECT_EQ(CanDropOnTableau(c.place, next, true), c.takes) << Where(page, s) << ": " << c.why;
  }
}

void CheckCellsMakeTargetSum(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  const int target = GetTargetCardSum();
  constexpr int kCells = 5, kHighest = 10;
  ASSERT_GE(target, kCells) << Where(page, s);
  ASSERT_LE(target, kCells * kHighest) << Where(page, s);
  // Five ranks from ace to ten that make the target, and the same less one.
  std::array<int, kCells> ranks{};
  int rest = target;
  // Each cell takes as much as it can, up to ten, but leaves at least an ace for each cell after
  // it. A target of 30 gives 10, 10, 8, 1 and 1. The assertions before it keep the target between
  // 5 and 50, the range five cells can make.
  for (int i = 0; i < kCells; ++i) {
    ranks[static_cast<size_t>(i)] = std::min(kHighest, rest - (kCells - 1 - i));
    rest -= ranks[static_cast<size_t>(i)];
  }
  struct Case {
    int lessBy, cellsFilled;
    bool won;
    const char* why;
  };
  const Case cases[] = {
      {0, kCells, true, "five cells making the target"},
      {1, kCells, false, "five cells one short of the target"},
      {0, kCells - 1, false, "four cells filled"},
  };
  for (const Case& c : cases) {
    ClearPiles();
    // The case that falls one short lowers a card that is not an ace, because an ace less one
    // would be no card.
    std::array<int, kCells> cells = ranks;
    // Take one off a card that is not an ace, the first one that can spare it.
    for (int& rank : cells)
      if (c.lessBy > 0 && rank > 1) {
        rank -= c.lessBy;
        break;
      }
    for (int i = 0; i < c.cellsFilled; ++i)
      Put(Engine().foundations, i, Code(i % 4, cells[static_cast<size_t>(i)]));
    EXPECT_EQ(KindHooks().end.isGameWon(), c.won) << Where(page, s) << ": " << c.why;
  }
  ClearPiles();
  Put(Engine().tableau, 0, Code(kClubs, 7));
  Put(Engine().tableau, 1, Code(kHearts, 3));
  EXPECT_TRUE(CanDropOnFoundation(0, Code(kClubs, 7), true)) << Where(page, s) << ": any card into an empty cell";
  Put(Engine().foundations, 0, Code(kSpades, 2));
  EXPECT_FALSE(CanDropOnFoundation(0, Code(kHearts, 3), true)) << Where(page, s) << ": one card to a cell";
}

void CheckTwinsLaidAndMatched(const PageUnderTest& page, const RulesSentence& s) {
  constexpr int kTwins = 10, kSecondsToLook = 10, kSecondDeck = 52;
  Deal(page.game);
  for (int f = 0; f < kTwins; ++f) {
    ASSERT_GT(PileBottom(FoundationPile(f)), 0) << Where(page, s) << ": foundation " << f + 1;
    EXPECT_FALSE(IsCardFaceDown(PileBottom(FoundationPile(f)))) << Where(page, s) << ": foundation " << f + 1;
  }
  // One second before the time is up the clock must do nothing; one second after it the
  // foundations are turned down and their twins laid on the second ten piles.
  EXPECT_FALSE(KindHooks().moves.clockStep(kSecondsToLook - 1)) << Where(page, s) << ": too soon";
  EXPECT_TRUE(KindHooks().moves.clockStep(kSecondsToLook + 1)) << Where(page, s) << ": time is up";
  std::vector<int> twins;
  // The twin is the same card of the second deck, its code 52 higher. For each foundation its twin
  // must lie on one of piles 11 to 20, and the first ten piles must be free for the player's
  // answers.
  for (int f = 0; f < kTwins; ++f) {
    const int card = PileBottom(FoundationPile(f));
    EXPECT_TRUE(IsCardFaceDown(card)) << Where(page, s) << ": foundation " << f + 1;
    EXPECT_TRUE(TableauPile(f).empty()) << Where(page, s) << ": pile " << f + 1;
    int laidOn = -1;
    for (int pile = kTwins; pile < 2 * kTwins; ++pile)
      if (PileBottom(TableauPile(pile)) == card + kSecondDeck) laidOn = pile;
    EXPECT_GE(laidOn, kTwins) << Where(page, s) << ": the twin of foundation " << f + 1;
    twins.push_back(card + kSecondDeck);
  }
  // Every twin put in the pile of its foundation but the first two, swapped.
  std::swap(twins[0], twins[1]);
  for (int pile = 0; pile < 2 * kTwins; ++pile) Engine().tableau[static_cast<size_t>(pile)].clear();
  for (int f = 0; f < kTwins; ++f) Put(Engine().tableau, f, twins[static_cast<size_t>(f)]);
  // With two twins swapped, eight of ten match: -52 + 10 * 8 = 28.
  constexpr int kEachMatch = 10, kDeckScore = -52;
  EXPECT_EQ(KindHooks().scoring.countTwinMatches(), kTwins - 2) << Where(page, s);
  EXPECT_EQ(KindHooks().scoring.tableScore(), kDeckScore + kEachMatch * (kTwins - 2)) << Where(page, s);
}

void CheckRowDecadesLeave(const PageUnderTest& page, const RulesSentence& s) {
  // {the row, the cards clicked, whether they leave}: side by side and 10, 20
  // or 30 with the courts counted 10.
  const int nine = Code(kHearts, 9), king = Code(kClubs, 13), three = Code(kSpades, 3), seven = Code(kDiamonds, 7),
            queen = Code(kHearts, 12), ace = Code(kClubs, 1);
  const RowGroupCase cases[] = {
      {{nine, king, three, seven}, {king, three, seven}, true, "king, three and seven make twenty"},
      {{three, nine, seven}, {three, seven}, false, "three and seven make ten but lie apart"},
      {{three, seven, nine}, {three, seven}, true, "three and seven side by side make ten"},
      {{queen, king, ace, nine}, {queen, king, ace, nine}, true, "queen, king, ace and nine make thirty"},
      {{queen, nine}, {queen, nine}, false, "queen and nine make nineteen"},
  };
  CheckRowGroups(page, s, cases);
}

void CheckWasteFollowing(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  // A seven on the waste takes an eight or a six and refuses a nine. The king on an ace must be
  // refused as well: these ranks do not go round, unlike in CheckWasteFollowingRound.
  Put(Engine().stockGroup, 2, Code(kHearts, 7));
  Put(Engine().tableau, 0, Code(kClubs, 8));
  Put(Engine().tableau, 1, Code(kSpades, 6));
  Put(Engine().tableau, 2, Code(kDiamonds, 9));
  EXPECT_TRUE(CanPlayOnWasteTop(Code(kClubs, 8), false)) << Where(page, s);
  EXPECT_TRUE(CanPlayOnWasteTop(Code(kSpades, 6), false)) << Where(page, s);
  EXPECT_FALSE(CanPlayOnWasteTop(Code(kDiamonds, 9), false)) << Where(page, s);
  ClearPiles();
  Put(Engine().stockGroup, 2, Code(kHearts, 1));
  Put(Engine().tableau, 0, Code(kClubs, 13));
  EXPECT_FALSE(CanPlayOnWasteTop(Code(kClubs, 13), false)) << Where(page, s) << ": a king on an ace";
}

void CheckNoDealOverSpaces(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  const std::string stock = StockPile();
  ASSERT_FALSE(stock.empty()) << Where(page, s);
  Engine().tableau[0].clear();
  PressOnStock();
  EXPECT_EQ(StockPile(), stock) << Where(page, s);
}

void CheckPairsRemoved(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  std::smatch m;
  // Two cards that pair and two that do not, laid as the tops of two piles.
  int pair[2], noPair[2];
  if (std::regex_search(s.text, m, std::regex("add up to (\\w+)"))) {
    // The sum is halved for the pair and one is taken off for the cards that do not pair: fourteen
    // gives seven and seven, then six and seven. A word that is no number gives -1 and stops at
    // the assertion.
    const int sum = CountOfWord(m[1]);
    ASSERT_GT(sum, 2) << Where(page, s);
    pair[0] = Code(kHearts, sum / 2);
    pair[1] = Code(kClubs, sum - sum / 2);
    noPair[0] = Code(kHearts, sum / 2 - 1);
    noPair[1] = Code(kClubs, sum - sum / 2);
  } else {
    ASSERT_TRUE(Contains(s.text, "of the same rank")) << Where(page, s);
    pair[0] = Code(kHearts, 6);
    pair[1] = Code(kClubs, 6);
    noPair[0] = Code(kHearts, 5);
    noPair[1] = Code(kClubs, 6);
  }
  for (const bool pairs : {true, false}) {
    const int* cards = pairs ? pair : noPair;
    Deal(page.game);
    // Both copies of each card are taken off the dealt table before they are laid as the tops of
    // piles 1 and 2, so the cards clicked are the only ones with those codes.
    for (int k = 0; k < 2; ++k) {
      RemoveCardFromTable(cards[k]);
      RemoveCardFromTable(Twin(cards[k]));
    }
    for (int k = 0; k < 2; ++k) Put(Engine().tableau, k, cards[k]);
    PressOnTableauCard(0, cards[0]);
    PressOnTableauCard(1, cards[1]);
    // A pair has left only when neither card is the top of its pile any more. Cards that do not
    // pair must fail this, so at least one of them must still be in place.
    EXPECT_EQ(PileTop(TableauPile(0)) != cards[0] && PileTop(TableauPile(1)) != cards[1], pairs)
        << Where(page, s) << (pairs ? ": a pair stays" : ": no pair leaves");
  }
  if (Contains(s.text, "each the top card of its pile") || Contains(s.text, "top cards of the tableau piles")) {
    // A covered card does not pair.
    Deal(page.game);
    for (int k = 0; k < 2; ++k) {
      RemoveCardFromTable(pair[k]);
      RemoveCardFromTable(Twin(pair[k]));
    }
    // The first card gets the king of spades on top of it. Clicking both must leave the second
    // where it was, although the two would pair if uncovered.
    Put(Engine().tableau, 0, pair[0]);
    Put(Engine().tableau, 0, Code(kSpades, 13));
    Put(Engine().tableau, 1, pair[1]);
    PressOnTableauCard(0, pair[0]);
    PressOnTableauCard(1, pair[1]);
    EXPECT_EQ(PileTop(TableauPile(1)), pair[1]) << Where(page, s) << ": a covered card paired";
  }
}

void CheckMemoryScores(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("starts at (-?\\d+); each pair found adds (\\d+)(?: and each miss takes "
                                                      "away (\\d+))?\\.")))
      << Where(page, s);
  Deal(page.game);
  const auto score = [] { return KindHooks().scoring.tableScore(); };
  // For a start of -52, 7 for a pair and 1 for a miss, the score must read -52, then -45, then
  // -46.
  EXPECT_EQ(score(), std::stoi(m[1])) << Where(page, s);
  const int a = PileBottom(TableauPile(0)), b = PileBottom(TableauPile(1));
  // Any two cards serve as a found pair, since they are moved to the thrown-out cards by hand. The
  // miss is likewise written straight into the game's state.
  RemoveCardFromTable(a);
  RemoveCardFromTable(b);
  Put(Engine().stockGroup, 2, a);
  Put(Engine().stockGroup, 2, b);
  EXPECT_EQ(score(), std::stoi(m[1]) + std::stoi(m[2])) << Where(page, s);
  MainGame().SetWord(state::kMemoryMisses, 1);
  EXPECT_EQ(score(), std::stoi(m[1]) + std::stoi(m[2]) - (m[3].matched ? std::stoi(m[3]) : 0)) << Where(page, s);
}

// The run grows by the next rank of any suit, and a card that does not
// follow turns the run face down again.
void CheckMemoryRun(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("starts at (-?\\d+); each card of the run adds (\\d+) and each "
                                                      "miss takes away (\\d+)\\.")))
      << Where(page, s);
  const int start = std::stoi(m[1]), each = std::stoi(m[2]), miss = std::stoi(m[3]);
  Deal(page.game);
  const auto score = [] { return KindHooks().scoring.tableScore(); };
  EXPECT_EQ(score(), start) << Where(page, s);
  // Gives the pile a card lies on, or -1 if it is not on the tableau. The three cards must all be
  // there before the first click, since their places depend on the deal.
  const auto pileOf = [](int card) { return FindCardOnTable(card, 0) == kKindTableau ? TableauIndexOf(card) : -1; };
  const int ace = Code(kHearts, 1), two = Code(kSpades, 2), five = Code(kClubs, 5);
  for (const int card : {ace, two, five}) ASSERT_GE(pileOf(card), 0) << Where(page, s);
  PressOnTableauCard(pileOf(ace), ace);
  PressOnTableauCard(pileOf(two), two);
  EXPECT_FALSE(IsCardFaceDown(two)) << Where(page, s);
  // The ace and the two earn two cards' worth. After the five, the score must be the start less
  // one miss, so the points of the broken run are lost with it.
  EXPECT_EQ(score(), start + 2 * each) << Where(page, s) << ": a run of two";
  PressOnTableauCard(pileOf(five), five);
  EXPECT_TRUE(IsCardFaceDown(ace)) << Where(page, s) << ": the run stays up after a five";
  EXPECT_EQ(score(), start - miss) << Where(page, s) << ": the run broken";
}

// The rank called with each card turned: a turned card goes to a
// foundation only when its own rank is called.
void CheckCountedStock(const PageUnderTest& page, const RulesSentence& s) {
  for (const char* deal : {"1", "977"}) {
    Deal(page.game, deal);
    // The first card turned goes with the call "ace", the second with "two", and so on to the
    // king. Not every card that matches its call need find a foundation; the check is that a card
    // which does find one has the rank called.
    for (int called = 1; called <= 13 && PileCardCount(StockPile()) > 1; ++called) {
      PressOnStock();
      const int turned = PileTop(WastePile());
      bool taken = false;
      for (int f = 0; f < FoundationsInUse(); ++f) taken = taken || CanDropOnFoundation(f, turned, true);
      if (taken) { EXPECT_EQ(CardRank(turned), called) << Where(page, s) << ": deal " << deal; }
    }
  }
}

// The kinds whose own rules the page tells in words the engine keeps in the
// kind: the game plays that kind, on the table the sentence describes.
void CheckGapRowsInARing(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_EQ(Rule(rule::kSpecialGameCode), special_code::kGapRowsInARing) << Where(page, s);
  EXPECT_GT(TableauPilesInUse(), 1) << Where(page, s) << ": no rows";
}

void CheckCoveredRows(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_EQ(Rule(rule::kSpecialGameCode), special_code::kCoveredRows) << Where(page, s);
  EXPECT_EQ(Rule(rule::kTableauCount), 40) << Where(page, s) << ": five rows of eight";
}

void CheckCoverASuit(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_EQ(Rule(rule::kSpecialGameCode), special_code::kCoverASuit) << Where(page, s);
  EXPECT_FALSE(StockPile().empty()) << Where(page, s) << ": no stock to cover cards from";
}

// A group of cards and whether it leaves the table, for each clause a
// select-and-remove page may write; ranks only, the suits are dealt round.
struct GroupCase {
  // The ranks of the group, in the order in which the cards are clicked.
  std::vector<int> ranks;
  bool leaves;
};
struct GroupClause {
  const char* clause;  // as the page writes it; "N" stands for the number in words
  std::vector<GroupCase> cases;
};

// One card or two making the sum, or any number of cards making it.
std::vector<GroupCase> SumCases(int sum, bool anyNumber) {
  // For eleven the groups are five and six (leave), four and six (stay), a single jack (leaves),
  // and ace, two and eight, which leave only where any number of cards may make the sum. A sum
  // above thirteen has no single card.
  std::vector<GroupCase> cases = {{{sum / 2, sum - sum / 2}, true}, {{sum / 2 - 1, sum - sum / 2}, false}};
  if (sum <= 13) cases.push_back({{sum}, true});
  if (sum >= 6) cases.push_back({{1, 2, sum - 3}, anyNumber});
  return cases;
}

const std::vector<GroupClause>& GroupClauses() {
  // The clauses must agree word for word with the page. Each has groups that leave and groups that
  // miss it, for instance by a wrong sum, one card too many or a rank it does not allow.
  static const std::vector<GroupClause> clauses = {
      {"one card or two whose values add up to thirteen (a king alone)", {{{6, 7}, true}, {{13}, true}, {{6, 6}, false}, {{2, 3, 8}, false}}},
      {"two cards from ace to nine whose values add up to ten", {{{3, 7}, true}, {{3, 3}, false}, {{2, 3, 5}, false}, {{10}, false}}},
      {"cards from ace to nine whose values add up to 15", {{{6, 9}, true}, {{2, 6, 7}, true}, {{5, 10}, false}}},
      {"the four tens, the four jacks, the four queens or the four kings",
       {{{10, 10, 10, 10}, true}, {{12, 12, 12, 12}, true}, {{11, 11, 12, 12}, false}, {{9, 9, 9, 9}, false}}},
      {"two cards whose values add up to eleven", {{{5, 6}, true}, {{1, 10}, true}, {{5, 5}, false}, {{2, 4, 5}, false}}},
      {"a jack, a queen and a king", {{{11, 12, 13}, true}, {{11, 12, 12}, false}, {{12, 13}, false}}},
      {"an ace alone", {{{1}, true}, {{2}, false}}},
      {"a court card with three cards of different ranks from two to ten whose values add up to eighteen",
       {{{13, 4, 6, 8}, true}, {{11, 2, 6, 10}, true}, {{13, 6, 6, 6}, false}, {{13, 1, 7, 10}, false}, {{12, 13, 8, 10}, false}}},
      {"a nine alone or two cards whose values add up to nine", {{{9}, true}, {{4, 5}, true}, {{4, 4}, false}, {{2, 3, 4}, false}}},
      {"a ten, a jack, a queen and a king", {{{10, 11, 12, 13}, true}, {{10, 11, 12}, false}, {{10, 11, 12, 12}, false}}},
  };
  return clauses;
}

// The cards of a group, each rank in the next suit, so that alike ranks differ.
std::vector<int> GroupCards(const std::vector<int>& ranks) {
  std::vector<int> cards;
  // Four tens become 10, 23, 36 and 49, one of each suit. A fifth card would start again with
  // hearts.
  for (size_t k = 0; k < ranks.size(); ++k) cards.push_back(Code(static_cast<int>(k % 4), ranks[k]));
  return cards;
}

// The group laid as the tops of the first piles and clicked: whether every card left.
bool GroupLeaves(int game, const std::vector<int>& cards) {
  Deal(game);
  // The cards are taken from wherever the deal put them and laid on top of the dealt piles, one to
  // a pile in the order of the group. A card that is still the top of its pile afterwards means
  // the group stayed.
  for (const int card : cards) {
    RemoveCardFromTable(card);
    RemoveCardFromTable(Twin(card));
  }
  for (size_t k = 0; k < cards.size(); ++k) Put(Engine().tableau, static_cast<int>(k), cards[k]);
  for (size_t k = 0; k < cards.size(); ++k) PressOnTableauCard(static_cast<int>(k), cards[k]);
  for (size_t k = 0; k < cards.size(); ++k)
    if (PileTop(TableauPile(static_cast<int>(k))) == cards[k]) return false;
  return true;
}

// Every clause of the sentence is one the table knows, and each of its groups
// leaves the table, or stays, as the clause says.
void CheckGroupsRemoved(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_match(s.text, m, std::regex("Click (.*?)(, all from the tableau)?: they leave the table together\\. "
                                                     "An ace counts 1, a jack 11, a queen 12 and a king 13\\.")))
      << Where(page, s);
  std::string clauses = m[1];
  std::vector<std::string> parts;
  // Clauses are parted by ", or ", five characters long, and by nothing else. A comma or a plain
  // "or" inside a clause, as in "the four queens or the four kings", does not split it.
  for (size_t at; (at = clauses.find(", or ")) != std::string::npos; clauses.erase(0, at + 5)) parts.push_back(clauses.substr(0, at));
  parts.push_back(clauses);
  for (const std::string& part : parts) {
    // A clause in the table brings its own groups; one that only names a sum gets them from
    // SumCases. If neither knows it there are no groups, and the next assertion fails instead of
    // passing a clause untried.
    const auto known = std::find_if(GroupClauses().begin(), GroupClauses().end(),
                                    [&](const GroupClause& c) { return part == c.clause; });
    std::smatch sum;
    std::vector<GroupCase> cases;
    if (known != GroupClauses().end()) cases = known->cases;
    else if (std::regex_match(part, sum, std::regex("(one card or two|cards) whose values add up to (\\w+)")))
      cases = SumCases(CountOfWord(sum[2]), sum[1] == "cards");
    ASSERT_FALSE(cases.empty()) << Where(page, s) << ": no cases for \"" << part << "\"";
    for (const GroupCase& group : cases)
      EXPECT_EQ(GroupLeaves(page.game, GroupCards(group.ranks)), group.leaves)
          << Where(page, s) << ": ranks " << ::testing::PrintToString(group.ranks);
  }
  if (m[2].matched) {
    // A group of the waste's top card and a tableau card stays.
    Deal(page.game);
    const std::vector<int> cards = GroupCards({5, 6});
    for (const int card : cards) {
      RemoveCardFromTable(card);
      RemoveCardFromTable(Twin(card));
    }
    // The five lies on the tableau and the six on the waste. Both are clicked, and the five must
    // still be there.
    Put(Engine().tableau, 0, cards[0]);
    Put(Engine().stockGroup, 1, cards[1]);
    PressOnTableauCard(0, cards[0]);
    TableHit waste;
    waste.pile = StockGroupPile(1);
    waste.card = cards[1];
    PressSelectAndRemove(kLeftButton, waste);
    EXPECT_EQ(PileTop(TableauPile(0)), cards[0]) << Where(page, s) << ": a card not of the tableau";
  }
}

// Two cards laid alone on two piles of the grid and clicked: whether they left.
bool GridPairLeaves(int game, int a, int cardA, int b, int cardB) {
  Deal(game);
  for (const int card : {cardA, cardB}) {
    RemoveCardFromTable(card);
    RemoveCardFromTable(Twin(card));
  }
  Engine().tableau[static_cast<size_t>(a)].clear();
  Engine().tableau[static_cast<size_t>(b)].clear();
  Put(Engine().tableau, a, cardA);
  Put(Engine().tableau, b, cardB);
  PressOnTableauCard(a, cardA);
  PressOnTableauCard(b, cardB);
  return PileTop(TableauPile(a)) != cardA && PileTop(TableauPile(b)) != cardB;
}

struct GridPairCase {
  int a, cardA, b, cardB;
  bool leaves;
};

void CheckGridPairs(const PageUnderTest& page, const RulesSentence& s, int columns, const std::vector<GridPairCase>& cases) {
  // The number of columns only serves the failure text. The width of the grid is built into the
  // pile numbers of the cases.
  for (const GridPairCase& c : cases)
    EXPECT_EQ(GridPairLeaves(page.game, c.a, c.cardA, c.b, c.cardB), c.leaves)
        << Where(page, s) << ": piles " << c.a + 1 << " and " << c.b + 1 << " of a grid of " << columns;
}

// A grid of five columns: piles 1 and 7 touch corner to corner.
void CheckGridNeighboursPaired(const PageUnderTest& page, const RulesSentence& s) {
  const int h9 = Code(kHearts, 9), c9 = Code(kClubs, 9), c8 = Code(kClubs, 8);
  // From pile 1, the piles to its right, below it and at its corner must pair, and the one two
  // places on must not. The last case takes piles 5 and 6, whose numbers follow each other
  // although one ends the first row and the other starts the second.
  CheckGridPairs(page, s, 5,
                 {{0, h9, 1, c9, true}, {0, h9, 5, c9, true}, {0, h9, 6, c9, true}, {0, h9, 2, c9, false},
                  {0, h9, 1, c8, false}, {4, h9, 5, c9, false}});
}

// A grid of four columns: piles 1 and 4 share a row, 1 and 13 a column.
void CheckGridSuitPartnersPaired(const PageUnderTest& page, const RulesSentence& s) {
  const int h9 = Code(kHearts, 9), h3 = Code(kHearts, 3), c3 = Code(kClubs, 3), ha = Code(kHearts, 1);
  // Cards of one suit pair along a row (piles 1 and 4) or a column (1 and 13) but not aslant (1
  // and 6). Another suit must stay, and so must the ace of hearts with the three of hearts.
  CheckGridPairs(page, s, 4,
                 {{0, h9, 3, h3, true}, {0, h9, 12, h3, true}, {0, h9, 5, h3, false}, {0, h9, 3, c3, false},
                  {0, ha, 3, h3, false}});
}

// Whether a click on the tableau card lifts it towards the waste.
bool GoesOntoWaste(int pile, int card) {
  // The outcome of the press is read and no move is carried out, so the answer tells what the
  // click would start, without changing where the card lies.
  TableHit hit;
  hit.pile = PileRef{kKindTableau, pile};
  hit.card = card;
  return KindHooks().presses.pressTableauCard(kLeftButton, hit, pile).outcome == KindPress::kPickCard;
}

void CheckWasteFollowingRound(const PageUnderTest& page, const RulesSentence& s) {
  struct Case {
    int waste, card;
    bool goes;
  };
  // Here the ranks go round: a king goes on an ace and an ace on a king, which CheckWasteFollowing
  // refuses for its games.
  const Case cases[] = {
      {Code(kHearts, 7), Code(kClubs, 8), true},   {Code(kHearts, 7), Code(kSpades, 6), true},
      {Code(kHearts, 7), Code(kHearts, 9), false}, {Code(kHearts, 7), Code(kClubs, 7), false},
      {Code(kHearts, 1), Code(kClubs, 13), true},  {Code(kHearts, 13), Code(kClubs, 1), true},
  };
  for (const Case& c : cases) {
    Deal(page.game);
    ClearPiles();
    Put(Engine().stockGroup, 2, c.waste);
    Put(Engine().tableau, 0, c.card);
    EXPECT_EQ(GoesOntoWaste(0, c.card), c.goes) << Where(page, s) << ": " << c.card << " on " << c.waste;
  }
  // A covered card stays.
  Deal(page.game);
  ClearPiles();
  Put(Engine().stockGroup, 2, Code(kHearts, 7));
  Put(Engine().tableau, 0, Code(kClubs, 8));
  Put(Engine().tableau, 0, Code(kClubs, 2));
  EXPECT_FALSE(GoesOntoWaste(0, Code(kClubs, 8))) << Where(page, s) << ": a covered card";
}

// A row of slots: cards and gaps (0) from the left.
std::string Row(const std::vector<int>& cards) {
  std::string row;
  // The six of clubs followed by two gaps becomes "032000000". The string is the pile itself, with
  // the leftmost slot first.
  for (const int card : cards) row += IntToStrZero(card, 3);
  return row;
}

void CheckGapFollowsLowerCard(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  const int c6 = Code(kClubs, 6), c7 = Code(kClubs, 7), h7 = Code(kHearts, 7), c8 = Code(kClubs, 8);
  const int k = Code(kSpades, 13), a = Code(kSpades, 1), two = Code(kDiamonds, 2), three = Code(kDiamonds, 3);
  struct Case {
    std::vector<int> row;
    int slot, card;
    bool takes;
  };
  // A gap after the six of clubs takes the seven of clubs and no other card. A gap after another
  // gap takes nothing, nor does one after a king, and the first slot of a row takes a two. The gap
  // lookup for a right-click must give the same answers.
  const Case cases[] = {
      {{c6, 0, 0}, 1, c7, true},  {{c6, 0, 0}, 1, h7, false}, {{c6, 0, 0}, 1, c8, false}, {{c6, 0, 0}, 2, c7, false},
      {{0, c6, 0}, 0, two, true}, {{0, c6, 0}, 0, three, false}, {{k, 0, 0}, 1, a, false},
  };
  for (const Case& c : cases) {
    ClearPiles();
    Engine().tableau[0] = Row(c.row);
    Put(Engine().tableau, 1, c.card);
    EXPECT_EQ(KindHooks().selection.gapTakesCard(c.card, 0, c.slot), c.takes)
        << Where(page, s) << ": card " << c.card << " into slot " << c.slot;
    EXPECT_EQ(KindHooks().selection.searchedGapTakesCard(c.card, 0, c.slot), c.takes)
        << Where(page, s) << ": right-click, card " << c.card << " into slot " << c.slot;
  }
}

// A table of single cards on piles, then a card laid alone on a pile of its
// own and dropped onto another.
struct DropCase {
  int onto, from, card;
  bool taken;
};

void CheckTableauDrops(const PageUnderTest& page, const RulesSentence& s, const std::vector<std::pair<int, int>>& laid,
                       const std::vector<DropCase>& drops) {
  for (const DropCase& drop : drops) {
    // Each drop starts from a new deal cleared and laid again, so the drops do not affect one
    // another. The pile the card comes from must not be among those laid, or the card would cover
    // another.
    Deal(page.game);
    ClearPiles();
    for (const auto& [pile, card] : laid) Put(Engine().tableau, pile, card);
    ASSERT_LT(drop.from, TableauPilesInUse()) << Where(page, s);
    Put(Engine().tableau, drop.from, drop.card);
    EXPECT_EQ(CanDropOnTableau(drop.onto, drop.card, true), drop.taken)
        << Where(page, s) << ": card " << drop.card << " from pile " << drop.from + 1 << " onto pile " << drop.onto + 1;
  }
}

// Pile 2 is empty.
void CheckLowerRankOnHigher(const PageUnderTest& page, const RulesSentence& s) {
  CheckTableauDrops(page, s, {{0, Code(kHearts, 9)}},
                    {{0, 2, Code(kSpades, 5), true}, {0, 2, Code(kHearts, 8), true}, {0, 2, Code(kSpades, 10), false},
                     {0, 2, Code(kSpades, 9), false}, {1, 2, Code(kSpades, 13), true}});
}

// A card from the pile to its left or right, or above or below, slides into
// the gap; none from further off.
void CheckSlideIntoGap(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  const int width = Rule(rule::kGridRowLength);
  ASSERT_GT(width, 0) << Where(page, s);
  int gap = -1;
  for (int i = 0; i < TableauPilesInUse() && gap < 0; ++i)
    if (TableauPile(i).empty()) gap = i;
  ASSERT_GE(gap, 0) << Where(page, s) << ": no gap";
  int beside = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    // Neighbours in a row differ by 1 and in a column by the width. In a grid of width 3 with the
    // gap at 8, these are 7 and 5. The test for the same row is needed because 2 and 3 differ by 1
    // too, but end one row and start the next.
    if (i == gap) continue;
    const bool sameRow = i / width == gap / width, sameColumn = i % width == gap % width;
    const bool next = (sameRow && std::abs(i - gap) == 1) || (sameColumn && std::abs(i - gap) == width);
    beside += next ? 1 : 0;
    EXPECT_EQ(CanDropOnTableau(gap, PileTop(TableauPile(i)), true), next) << Where(page, s) << ": pile " << i + 1;
  }
  // Even a gap in a corner has two neighbours, so a smaller number would mean the grid was read
  // wrongly.
  EXPECT_GE(beside, 2) << Where(page, s);
}

// The first piles laid with the cards of their places, then the first one
// out of place: each pile in order adds its points, the rest count nothing.
void CheckPilesInOrderScore(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("adds (\\d+) for each pile"))) << Where(page, s);
  const int each = std::stoi(m[1]);
  Deal(page.game);
  const int deck = Rule(rule::kDeckSize);
  const auto score = [] { return KindHooks().scoring.tableScore(); };
  // With one pile in order, pile 1 holds card 1, pile 2 holds card 4 and pile 3 holds card 3. The
  // last is in its place but comes after the break, so the score must be the start plus the points
  // of one pile.
  for (const int inOrder : {0, 1, 3}) {
    ClearPiles();
    for (int i = 0; i < inOrder; ++i) Put(Engine().tableau, i, i + 1);
    Put(Engine().tableau, inOrder, inOrder + 3);      // out of place
    Put(Engine().tableau, inOrder + 1, inOrder + 2);  // in place, after the break
    EXPECT_EQ(score(), -deck + each * inOrder) << Where(page, s) << ": " << inOrder << " piles in order";
  }
}

void CheckSameRankLeftwards(const PageUnderTest& page, const RulesSentence& s) {
  // Pile 2 is empty.
  CheckTableauDrops(page, s, {{0, Code(kHearts, 7)}, {2, Code(kClubs, 8)}},
                    {{0, 3, Code(kSpades, 7), true},    // from the last pile onto the first
                     {2, 1, Code(kSpades, 8), false},   // onto a pile to its right
                     {0, 3, Code(kSpades, 8), false},   // another rank
                     {1, 3, Code(kSpades, 7), false}}); // an empty pile
}

void CheckFourOfAKindLeave(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  for (const int suit : {kHearts, kDiamonds, kClubs}) Put(Engine().tableau, 0, Code(suit, 7));
  Put(Engine().tableau, 1, Code(kSpades, 7));
  ASSERT_TRUE(CanDropOnTableau(0, Code(kSpades, 7), true)) << Where(page, s);
  // The move is carried out here and not just asked about, because the four cards leave as a
  // result of the fourth one landing.
  ExecuteMove(Code(kSpades, 7), MoveTarget::ToPile({kKindTableau, 0}));
  EXPECT_TRUE(TableauPile(0).empty()) << Where(page, s) << ": the four sevens stay";
}

void CheckClockPiles(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  // Each pile gets a spade one rank above its own number, and the last pile the ace, so no card
  // lies in its right place. Pile 5 gets a second face-down card, which should end on top and be
  // turned up.
  for (int i = 0; i < 13; ++i) PutDown(Engine().tableau, i, Code(kSpades, i == 12 ? 1 : i + 2));
  PutDown(Engine().tableau, 4, Code(kDiamonds, 9));
  // The card in hand lies face up on pile 1.
  for (const auto& [pile, rank] : {std::pair{4, 5}, {12, 13}, {10, 11}, {4, 6}, {12, 12}}) {
    const int card = Code(kHearts, rank);
    // Pile 1 is set back to its one card before each trial, so that the card in hand is the only
    // one on it. Writing the string does not say how the card lies, so its face is set separately.
    Engine().tableau[0] = IntToStrZero(Code(kSpades, 2), 3);
    SetCardFaceFlag(Engine().cardList, Code(kSpades, 2), '0');
    Put(Engine().tableau, 0, card);
    EXPECT_EQ(CanDropOnTableau(pile, card, true), rank == pile + 1) << Where(page, s) << ": rank " << rank << " on pile " << pile + 1;
  }
  // The five lands on pile 5: under its cards, and the nine on top turned up.
  RemoveCardFromTable(Code(kHearts, 5));
  Put(Engine().tableau, 4, Code(kHearts, 5));
  // The landing is reported to the kind by hand, as no move was made. The five must then lie at
  // the bottom of its pile and the nine of diamonds face up on top.
  KindHooks().moves.cardLandedOnTableau(Code(kHearts, 5), 4);
  EXPECT_EQ(PileBottom(TableauPile(4)), Code(kHearts, 5)) << Where(page, s);
  EXPECT_FALSE(IsCardFaceDown(PileTop(TableauPile(4)))) << Where(page, s);
}

void CheckClockLostByKings(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  SetGameFlag(game_flag::kGameInProgress, 1);
  ClearPiles();
  for (int i = 0; i < 12; ++i) PutDown(Engine().tableau, i, Code(kSpades, i + 2 > 13 ? 1 : i + 2));
  // Four kings on the last pile while the other piles hold cards face down must count as lost.
  for (int suit = 0; suit < 4; ++suit) Put(Engine().tableau, 12, Code(suit, 13));
  EXPECT_TRUE(IsClockLostByKings(KindHooks().scoring.tableScore())) << Where(page, s) << ": four kings up early";
  ClearPiles();
  // The kings are complete again, but every card lies on the pile of its rank, so the game is
  // finished and not lost.
  for (int i = 0; i < 13; ++i)
    for (int suit = 0; suit < 4; ++suit) Put(Engine().tableau, i, Code(suit, i + 1));
  EXPECT_FALSE(IsClockLostByKings(KindHooks().scoring.tableScore())) << Where(page, s) << ": every card in place";
}

// The label of each foundation that shows one names the rank it takes, and no other.
void CheckFoundationHintLabels(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ASSERT_TRUE(KindHooks().drawing.showsFoundationHints) << Where(page, s);
  int first = 0, count = 0, labels = 0;
  // The range gives the foundations that may carry a label. Those without a text are passed over,
  // and at least one label has to be found by the end.
  FoundationHintRange(first, count);
  for (int f = first; f < first + count && f < FoundationsInUse(); ++f) {
    std::string text;
    if (!FoundationHintText(f, text)) continue;
    ++labels;
    for (int rank = 1; rank <= 13; ++rank) {
      // A card of the rank from the stock, laid on the waste.
      int card = 0;
      // Steps of 13 keep the rank and change the suit: for a five the codes are 5, 18, 31 and so
      // on up to the deck size. A rank with no card left in the stock is skipped, since it cannot
      // be tried from the waste.
      for (int code = Code(kHearts, rank); code <= Rule(rule::kDeckSize) && card == 0; code += 13)
        if (FindCardOnTable(code, 0) == kKindStock) card = code;
      if (card == 0) continue;
      RemoveCardFromTable(card);
      Put(Engine().stockGroup, 1, card);
      EXPECT_EQ(CanDropOnFoundation(f, card, true), RankLetter(rank) == text)
          << Where(page, s) << ": foundation " << f + 1 << " labelled " << text << ", rank " << rank;
      // The card goes back to the stock, so that it can be found for the next foundation. It lands
      // on top and not in its old place, which does not matter here, as cards are looked up by
      // code.
      RemoveCardFromTable(card);
      Put(Engine().stockGroup, 0, card);
    }
  }
  EXPECT_GT(labels, 0) << Where(page, s);
}

// Each hand the sentence names scores its points, an example of each laid
// by hand; the hands it does not name score nothing.
void CheckPokerHandsScore(const PageUnderTest& page, const RulesSentence& s) {
  const int h = kHearts, d = kDiamonds, c = kClubs, sp = kSpades;
  const std::map<std::string, std::array<int, 5>> examples = {
      {"a royal flush", {Code(h, 1), Code(h, 10), Code(h, 11), Code(h, 12), Code(h, 13)}},
      {"a straight flush", {Code(c, 4), Code(c, 5), Code(c, 6), Code(c, 7), Code(c, 8)}},
      {"four of a kind", {Code(h, 9), Code(d, 9), Code(c, 9), Code(sp, 9), Code(h, 2)}},
      {"a full house", {Code(h, 13), Code(d, 13), Code(c, 13), Code(sp, 5), Code(h, 5)}},
      {"a flush", {Code(d, 2), Code(d, 5), Code(d, 9), Code(d, 11), Code(d, 13)}},
      {"a straight", {Code(h, 9), Code(d, 10), Code(c, 11), Code(sp, 12), Code(h, 13)}},
      {"three of a kind", {Code(h, 4), Code(d, 4), Code(c, 4), Code(sp, 9), Code(h, 12)}},
      {"two pairs", {Code(h, 4), Code(d, 4), Code(c, 9), Code(sp, 9), Code(h, 12)}},
      {"one pair", {Code(h, 4), Code(d, 4), Code(c, 8), Code(sp, 9), Code(h, 12)}},
  };
  std::string text = s.text;
  std::smatch m;
  int named = 0;
  // The sentence is read hand by hand: each match gives a name and its points, and the search goes
  // on in the text behind it. The names in the pattern are the keys of the examples, so each one
  // read has a hand to score.
  for (const std::regex hand("(a royal flush|a straight flush|four of a kind|a full house|a flush|a straight|three of a kind|two pairs|one pair) (\\d+)");
       std::regex_search(text, m, hand); text = m.suffix()) {
    std::string name;
    EXPECT_EQ(EvaluatePokerHand(examples.at(m[1]), name), std::stoi(m[2])) << Where(page, s) << ": " << m[1];
    ++named;
  }
  // All nine hands must be named; a sentence that leaves one out fails even if the points of the
  // others are right.
  EXPECT_EQ(named, static_cast<int>(examples.size())) << Where(page, s);
  std::string name;
  struct Other {
    const char* what;
    std::array<int, 5> cards;
    int points;
  };
  // An ace may stand below the two or above the king in a straight, and both score 15. A straight
  // through king, ace and two scores nothing, nor does a hand with no combination.
  const Other others[] = {
      {"nothing", {Code(h, 2), Code(d, 5), Code(c, 9), Code(sp, 11), Code(h, 13)}, 0},
      {"an ace low", {Code(h, 1), Code(d, 2), Code(c, 3), Code(sp, 4), Code(h, 5)}, 15},
      {"an ace high", {Code(h, 10), Code(d, 11), Code(c, 12), Code(sp, 13), Code(h, 1)}, 15},
      {"round the corner", {Code(h, 12), Code(d, 13), Code(c, 1), Code(sp, 2), Code(h, 3)}, 0},
  };
  for (const Other& other : others) EXPECT_EQ(EvaluatePokerHand(other.cards, name), other.points) << Where(page, s) << ": " << other.what;
}

void CheckNoCardBackFromFoundationOrReserve(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  const int target = Code(kSpades, 9), card = Code(kHearts, 8);
  // The same eight is offered to the same nine each time, and only the pile it comes from changes.
  // The tableau trial has to succeed, which proves that the cards fit and that the refusals are
  // due to the place they come from.
  const auto taken = [&](StringList& list, int pile) {
    ClearPiles();
    Put(Engine().tableau, 0, target);
    Put(list, pile, card);
    return CanDropOnTableau(0, card, true);
  };
  EXPECT_TRUE(taken(Engine().tableau, 1)) << Where(page, s) << ": from the tableau";
  EXPECT_FALSE(taken(Engine().foundations, 0)) << Where(page, s) << ": from a foundation";
  if (ReservesInUse() > 0) { EXPECT_FALSE(taken(Engine().reserves, 0)) << Where(page, s) << ": from a reserve"; }
}

void CheckKingsReserve(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  ClearPiles();
  for (const int card : {Code(kHearts, 13), Code(kHearts, 12)}) {
    Engine().tableau[0].clear();
    Put(Engine().tableau, 0, card);
    EXPECT_EQ(CanDropOnReserve(0, card, true), CardRank(card) == 13) << Where(page, s) << ": rank " << CardRank(card);
  }
  // Three kings fill the pile: the fourth must be refused even though kings are what it takes.
  for (const int suit : {kDiamonds, kClubs, kSpades}) Put(Engine().reserves, 0, Code(suit, 13));
  Engine().tableau[0].clear();
  Put(Engine().tableau, 0, Code(kHearts, 13));
  EXPECT_FALSE(CanDropOnReserve(0, Code(kHearts, 13), true)) << Where(page, s) << ": a fourth king";
}

// --- How to win ----------------------------------------------------------

// A table with no card left is won, and one card left on it is not.
void CheckClearedTableWins(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  // The won test is asked three times: at the deal, with nothing on the table at all, and with one
  // card left. The foundations are empty in the second case too, so the test must look at what
  // lies elsewhere and not count the cards that have gone up.
  EXPECT_FALSE(IsGameWon()) << Where(page, s) << ": the deal";
  ClearPiles();
  EXPECT_TRUE(IsGameWon()) << Where(page, s) << ": an empty table";
  // A game without tableau piles gets its last card in the stock.
  if (TableauPilesInUse() > 0)
    Put(Engine().tableau, 0, Code(kClubs, 7));
  else
    Put(Engine().stockGroup, 0, Code(kClubs, 7));
  EXPECT_FALSE(IsGameWon()) << Where(page, s) << ": a card left on the table";
}

void CheckGoalAllOnFoundations(const PageUnderTest& page, const RulesSentence& s) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(s.text, m, std::regex("all (\\d+) cards are on the foundations"))) << Where(page, s);
  Deal(page.game);
  EXPECT_EQ(Rule(rule::kDeckSize), std::stoi(m[1])) << Where(page, s);
  CheckClearedTableWins(page, s);
}

void CheckGoalThrownOut(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  // The words about the stock must stand on the page exactly when the deal leaves cards in it,
  // neither more nor less often.
  EXPECT_EQ(Contains(s.text, "the stock's included"), !StockPile().empty()) << Where(page, s);
  CheckClearedTableWins(page, s);
  if (Contains(s.text, "the stock's included")) {
    Deal(page.game);
    ClearPiles();
    Put(Engine().stockGroup, 0, Code(kClubs, 7));
    EXPECT_FALSE(IsGameWon()) << Where(page, s) << ": a card left in the stock";
  }
}

// A goal of the game's own: the deal is not won (unless the page says the
// deal may win), a cleared table is not what wins unless told, and the
// goals that count cards left are tried on tables laid by hand.
void CheckGoalOfItsOwn(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  // Some games can be won by the deal alone, so for them this test is left out. Goals in words
  // that none of the branches below knows are held to this one test.
  if (!KindHooks().end.mayBeWonByTheDeal) { EXPECT_FALSE(IsGameWon()) << Where(page, s) << ": the deal"; }
  std::smatch m;
  const bool atMost = std::regex_search(s.text, m, std::regex("the stock is out and (\\w+) cards or fewer are left"));
  if (atMost || std::regex_search(s.text, m, std::regex("the stock is out and only (one card|two cards) (?:is |are )?left"))) {
    const int left = atMost ? CountOfWord(m[1]) : m[1] == "one card" ? 1 : 2;
    // For "four cards or fewer" four and five cards are tried: the first must win and the second
    // must not. The stock was cleared, so only the number of cards left can decide.
    for (const int cards : {left, left + 1}) {
      Deal(page.game);
      ClearPiles();
      for (int k = 0; k < cards; ++k) Put(Engine().tableau, 0, Code(kClubs, 2 + k));
      EXPECT_EQ(IsGameWon(), cards == left) << Where(page, s) << ": " << cards << " cards left";
    }
  } else if (Contains(s.text, "every tableau pile holds one card")) {
    Deal(page.game);
    ClearPiles();
    // The cards go suit by suit and then a rank up, so the fifth pile gets the two of hearts, and
    // no card is repeated among up to 52 piles.
    for (int i = 0; i < TableauPilesInUse(); ++i) Put(Engine().tableau, i, Code(i % 4, 1 + i / 4));
    EXPECT_TRUE(IsGameWon()) << Where(page, s);
    Put(Engine().tableau, 0, Code(kSpades, 13));
    EXPECT_FALSE(IsGameWon()) << Where(page, s) << ": two cards on a pile";
  } else if (Contains(s.text, "only four piles still hold cards")) {
    // Piles are counted, not cards: a pile of two still counts once.
    Deal(page.game);
    ClearPiles();
    for (int i = 0; i < 4; ++i) Put(Engine().tableau, i, Code(i, 1));
    EXPECT_TRUE(IsGameWon()) << Where(page, s);
    Put(Engine().tableau, 0, Code(kSpades, 13));
    EXPECT_TRUE(IsGameWon()) << Where(page, s) << ": two cards on one of the four piles";
    Put(Engine().tableau, 4, Code(kHearts, 13));
    EXPECT_FALSE(IsGameWon()) << Where(page, s) << ": a fifth pile";
    Engine().tableau[0].clear();
    Engine().tableau[4].clear();
    EXPECT_FALSE(IsGameWon()) << Where(page, s) << ": three piles";
  }
}

void CheckAutoplay(const PageUnderTest& page, const RulesSentence& s) {
  Deal(page.game);
  EXPECT_EQ(Rule(rule::kAutoplayAllowed), 1) << Where(page, s);
  EXPECT_GT(FoundationsInUse(), 0) << Where(page, s) << ": autoplay with no foundation";
}

// The table that ties each claim to its check. Some claims share one function, such as CheckSpace
// and CheckFill, which look at the claim again in a switch; another claim entered for them needs
// its own case there, or the check fails.
const std::map<RulesClaim, Check>& Checks() {
  using C = RulesClaim;
  static const std::map<RulesClaim, Check> checks = {
      {C::kDeck, CheckDeck},
      {C::kVariantNote, CheckVariantNote},
      {C::kWasteHoldsTheRest, CheckWasteHoldsTheRest},
      {C::kStockEmptyAtDeal, CheckStockEmptyAtDeal},
      {C::kStockCards, CheckStockCards},
      {C::kStockDealsToPiles, CheckStockDealsToPiles},
      {C::kStockShortLastDeal, CheckStockShortLastDeal},
      {C::kStockDealNeedsNoSpace, CheckStockDealNeedsNoSpace},
      {C::kStockDealsRowOfEight, CheckStockDealsRowOfEight},
      {C::kStockTurnsToWaste, CheckStockTurnsToWaste},
      {C::kStockTurnsOntoPlayedWaste, CheckStockTurnsOntoPlayedWaste},
      {C::kStockTurnsOneToEmptyWaste, CheckStockTurnsOneToEmptyWaste},
      {C::kStockClosesUpAndRefills, CheckStockClosesUpAndRefills},
      {C::kStockNeverClicked, CheckStockNeverClicked},
      {C::kWaste, CheckWaste},
      {C::kWasteDealt, CheckWasteDealt},
      {C::kRedeal, CheckRedeal},
      {C::kWasteTurnedOver, CheckWasteTurnedOver},
      {C::kNoRedeal, CheckNoRedeal},
      {C::kFoundationCount, CheckFoundationCount},
      {C::kFoundationRule,
       [](const PageUnderTest& page, const RulesSentence& s) {
         // Two deals, so that a base card dealt at random cannot match a rank by chance.
         for (const char* deal : {"1", "977"}) CheckFoundationRule(page, s, deal);
       }},
      {C::kFoundationRuleToldBelow, CheckFoundationRuleToldBelow},
      {C::kSelectionFoundation, CheckSelectionFoundation},
      {C::kCompletedRunsLeave, CheckCompletedRunsLeave},
      {C::kFoundationTurnsCorner, CheckFoundationTurnsCorner},
      {C::kFoundationDealtMore, CheckFoundationDealtMore},
      {C::kFoundationCapacity, CheckFoundationCapacity},
      {C::kFoundationTakeBack, CheckFoundationTakeBack},
      {C::kTableauDeal, CheckTableauDeal},
      {C::kTableauEmptyAtDeal, CheckTableauEmptyAtDeal},
      {C::kSumGridDeal, CheckSumGridDeal},
      {C::kKingsToBottom, CheckKingsToBottom},
      {C::kAcesPile, CheckAcesPile},
      {C::kFreeCells, CheckFreeCells},
      {C::kDealtFreeCells, CheckDealtFreeCells},
      {C::kReserves, CheckReserves},
      {C::kClickToPlay, CheckClickToPlay},
      {C::kTableauBuilding, CheckTableauBuilding},
      {C::kNothingMovedOntoTableau, CheckNothingMovedOntoTableau},
      {C::kSpacesOnlyTakeCards, CheckSpacesOnlyTakeCards},
      {C::kAnyCardOnAnyPile, CheckAnyCardOnAnyPile},
      {C::kTakesCardsNotFromTableau, CheckTakesCardsNotFromTableau},
      {C::kTakesCardsNotFromTableauOrReserve, CheckTakesCardsNotFromTableauOrReserve},
      {C::kBuildingStopsAtEnds, CheckBuildingStopsAtEnds},
      {C::kBuildingTurnsTheCorner, CheckBuildingTurnsTheCorner},
      {C::kMovesAnyCardWithItsPile, CheckMovesAnyCardWithItsPile},
      {C::kMovesRunsOfOneSuit, CheckMovesRunsOfOneSuit},
      {C::kMovesRuns, CheckMovesRunsOfAnySuit},
      {C::kMovesOneCard, CheckMovesOneCard},
      {C::kMovesUpTo, CheckMovesUpTo},
      {C::kMovesByFreeCells, CheckMovesByFreeCells},
      {C::kMovesOneCardOrKingRun, CheckMovesOneCardOrKingRun},
      {C::kMovesTopCardOrWholePile, CheckMovesTopCardOrWholePile},
      {C::kStepThreeFromOwnStart, CheckStepThreeFromOwnStart},
      {C::kAcesOnlyPile, CheckAcesOnlyPile},
      {C::kStockDealsToReserves, CheckStockDealsToReserves},
      {C::kTableauCapacity, CheckTableauCapacity},
      {C::kSpaceTakesRank, CheckSpace},
      {C::kSpaceStaysEmpty, CheckSpace},
      {C::kSpaceTakesAny, CheckSpace},
      {C::kSpaceTakesSingleCard, CheckSpace},
      {C::kSpaceTakesOneBelowBase, CheckSpace},
      {C::kSpaceTakesWasteTop, CheckSpace},
      {C::kSpaceTakesNotFromTableau, CheckSpace},
      {C::kNothingBuiltOnTableau, CheckNothingBuiltOnTableau},
      {C::kNothingBuiltWhileStock, CheckNothingBuiltWhileStock},
      {C::kFillsFromReserve, CheckFill},
      {C::kFillsFromWasteThenStock, CheckFill},
      {C::kFillsFromStockThenWaste, CheckFill},
      {C::kFillsFromMiddleRow, CheckFill},
      {C::kFillsReservesFromStock, CheckFill},
      {C::kFillsFourFromWasteThenStock, CheckFill},
      {C::kTurnsUpByItself, CheckTurnsUpByItself},
      {C::kClickTurnsUp, CheckClickTurnsUp},
      {C::kDiscardWhenOutranked, CheckDiscardWhenOutranked},
      {C::kRowSumsSwap, CheckRowSumsSwap},
      {C::kCardCountLabels, CheckCardCountLabels},
      {C::kLoneCardsSwap, CheckLoneCardsSwap},
      {C::kDealsWhileAllButLastHold, CheckDealsWhileAllButLastHold},
      {C::kCourtsMatchedBySums, CheckCourtsMatchedBySums},
      {C::kRowDecadesLeave, CheckRowDecadesLeave},
      {C::kTwinsLaidAndMatched, CheckTwinsLaidAndMatched},
      {C::kCellsMakeTargetSum, CheckCellsMakeTargetSum},
      {C::kGridPlacedBesideLast, CheckGridPlacedBesideLast},
      {C::kRowCardCoversMatch, CheckRowCardCoversMatch},
      {C::kRowSevensLeave, CheckRowSevensLeave},
      {C::kRowMatchesLeave, CheckRowMatchesLeave},
      {C::kRoyalCoupleStays, CheckRoyalCoupleStays},
      {C::kWasteFollowing, CheckWasteFollowing},
      {C::kNoDealOverSpaces, CheckNoDealOverSpaces},
      {C::kCountedStock, CheckCountedStock},
      {C::kGapRowsInARing, CheckGapRowsInARing},
      {C::kCoveredRows, CheckCoveredRows},
      {C::kCoverASuit, CheckCoverASuit},
      {C::kPairsRemoved, CheckPairsRemoved},
      {C::kMemoryScores, CheckMemoryScores},
      {C::kGroupsRemoved, CheckGroupsRemoved},
      {C::kGridNeighboursPaired, CheckGridNeighboursPaired},
      {C::kGridSuitPartnersPaired, CheckGridSuitPartnersPaired},
      {C::kMemoryRun, CheckMemoryRun},
      {C::kWasteFollowingRound, CheckWasteFollowingRound},
      {C::kGapFollowsLowerCard, CheckGapFollowsLowerCard},
      {C::kLowerRankOnHigher, CheckLowerRankOnHigher},
      {C::kSlideIntoGap, CheckSlideIntoGap},
      {C::kPilesInOrderScore, CheckPilesInOrderScore},
      {C::kSameRankLeftwards, CheckSameRankLeftwards},
      {C::kFourOfAKindLeave, CheckFourOfAKindLeave},
      {C::kClockPiles, CheckClockPiles},
      {C::kClockLostByKings, CheckClockLostByKings},
      {C::kFoundationHintLabels, CheckFoundationHintLabels},
      {C::kPokerHandsScore, CheckPokerHandsScore},
      {C::kNoCardBackFromFoundationOrReserve, CheckNoCardBackFromFoundationOrReserve},
      {C::kKingsReserve, CheckKingsReserve},
      {C::kGoalClearedTableau, CheckClearedTableWins},
      {C::kGoalAllOnFoundations, CheckGoalAllOnFoundations},
      {C::kGoalCompleteRuns, CheckGoalAllOnFoundations},
      {C::kGoalThrownOut, CheckGoalThrownOut},
      {C::kGoalOfItsOwn, CheckGoalOfItsOwn},
      {C::kAutoplay, CheckAutoplay},
  };
  return checks;
}

// Sentences known to be false of their game, each with the reason it is not
// mended yet. Each is still checked, and must still fail: once its game or
// its sentence is mended, the entry has to go.
struct KnownFalse {
  int game;
  RulesClaim claim;
  const char* why;
};
// A vector, so that the list may be empty.
const std::vector<KnownFalse> kKnownFalse = {
#include "tests/catalogue/rules_page_known_false.inc"
};

// An entry is found by game and claim, not by text, so it covers each sentence with that claim on
// the game's page, and each of them must still fail.
const KnownFalse* FindKnownFalse(int game, RulesClaim claim) {
  for (const KnownFalse& k : kKnownFalse)
    if (k.game == game && k.claim == claim) return &k;
  return nullptr;
}

TEST(RulesPageTruth, EverySentenceOfEveryPageHoldsOnItsGame) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  // The list is copied before the loop, which deals one game after another while it runs.
  const StringList games = MainGame().gameList;
  // Guards against a list that did not load, with which the loop would have nothing to check and
  // the test would pass.
  ASSERT_GT(games.size(), 200u);
  for (const std::string& line : games) {
    const int game = StrToIntDef(Copy(line, 5, 3), -1);
    const std::optional<RulesPage> page = BuildRulesPage(game);
    ASSERT_TRUE(page.has_value()) << Label(game);
    const PageUnderTest under{game, page->sentences};
    for (const RulesSentence& sentence : page->sentences) {
      const auto check = Checks().find(sentence.claim);
      if (check == Checks().end()) {
        // A missing check is a failure of its own, but the loop goes on, so that one run names all
        // the sentences without a check.
        ADD_FAILURE() << Label(game) << ": no check holds the claim " << static_cast<int>(sentence.claim)
                      << " against the engine: " << sentence.text;
        continue;
      }
      SCOPED_TRACE(Label(game) + ": " + sentence.text);
      if (const KnownFalse* known = FindKnownFalse(game, sentence.claim)) {
        ::testing::TestPartResultArray results;
        {
          ::testing::ScopedFakeTestPartResultReporter reporter(
              ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
          // Failures inside this block are gathered and not reported, because a known false
          // sentence is expected to fail. The block ends the capture before the next expectation,
          // whose own failure must reach the test's result.
          check->second(under, sentence);
        }
        EXPECT_GT(results.size(), 0) << Label(game) << ": holds now, take it off the known false sentences ("
                                     << known->why << "): " << sentence.text;
        continue;
      }
      check->second(under, sentence);
    }
  }
}

// What a page leaves out: a foundation built one way that the engine lets
// run on past the king to the ace (or past the ace to the king) is told so.
TEST(RulesPageTruth, AFoundationThatGoesRoundTheCornerIsToldSo) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  for (const std::string& line : MainGame().gameList) {
    const int game = StrToIntDef(Copy(line, 5, 3), -1);
    const std::optional<RulesPage> page = BuildRulesPage(game);
    ASSERT_TRUE(page.has_value()) << Label(game);
    const PageUnderTest under{game, page->sentences};
    if (under.Sentence(RulesClaim::kFoundationTurnsCorner)) continue;
    Deal(game, "977");
    // Kept before any question is asked, since trying a foundation clears the table, and the
    // groups that follow still need the ranks that were dealt.
    const StringList dealt = Engine().foundations;
    // Each group of foundations the page tells built one way by rank, by its first.
    for (const RulesSentence& s : page->sentences) {
      if (s.claim != RulesClaim::kFoundationRule) continue;
      // Foundations built both ways are passed over, since the question is about running on past
      // the end in one direction.
      const bool up = Contains(s.text, "built up") && !Contains(s.text, "up or down");
      if (!up && !Contains(s.text, "built down")) continue;
      std::smatch named;
      const bool rankNamed = std::regex_search(
          s.text, named, std::regex("starts? with an? (ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king)"));
      const int start = rankNamed ? RankOfName(named[1]) : FoundationStartOnDeal(dealt, s.firstPile);
      // A foundation that starts with the corner rank is complete when it arrives there, so it
      // cannot go round and is not asked.
      if (start == (up ? 1 : 13)) continue;
      EXPECT_FALSE(FoundationTakesTheCorner(s.firstPile, start, up))
          << Label(game) << ": foundation " << s.firstPile + 1 << ", from " << start
          << ", goes round the corner; the page does not say so: " << s.text;
    }
  }
}

}  // namespace
