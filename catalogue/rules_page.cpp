#include "catalogue/rules_page.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalogue/chooser_catalogue.h"
#include "engine/foundation_hooks.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"
#include "engine/in_game_redeals.h"
#include "engine/main_game.h"
#include "engine/select_and_remove.h"
#include "engine/special_game_states.h"
#include "engine/won_lost_tests.h"
#include "foundation/card_codes.h"
#include "foundation/text_utils.h"

namespace {

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

std::string RankName(int rank, bool plural = false) {
  static const char* const kNames[] = {"ace", "two", "three", "four", "five", "six", "seven",
                                       "eight", "nine", "ten", "jack", "queen", "king"};
  if (rank < 1 || rank > 13) return "card";
  std::string name = kNames[rank - 1];
  if (plural) name += rank == 6 ? "es" : "s";
  return name;
}

std::string NumberWord(int n) {
  static const char* const kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight",
                                       "nine", "ten", "eleven", "twelve", "thirteen"};
  return n >= 0 && n <= 13 ? kWords[n] : IntToStr(n);
}

std::string Count(int n, const std::string& singular, const std::string& plural) {
  return NumberWord(n) + " " + (n == 1 ? singular : plural);
}

std::string Capital(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// How cards follow each other on a pile: direction and suit rule words.
std::string BuildingWords(int direction, int method) {
  std::string way;
  switch (direction) {
    case build_direction::kDown: way = "down"; break;
    case build_direction::kUp: way = "up"; break;
    case build_direction::kEitherWay: way = "up or down"; break;
    default: way = "in sequence"; break;
  }
  switch (method) {
    case build_rule::kInSuit:
    case build_rule::kInSuitNoQueenOnKingOrJack: return way + " in suit";
    case build_rule::kInColour: return way + " in the same colour";
    case build_rule::kAnySuit:
    case build_rule::kDownAnySuitSingleCards: return way + " regardless of suit";
    case build_rule::kAlternateColours:
    case build_rule::kAlternateColoursNotFromFoundationOrReserve:
      return way + " in alternating colours (red on black, black on red)";
    case build_rule::kNotInOwnSuit: return way + " in any suit but the card's own";
    case build_rule::kStepTwoInSuit: return way + " in suit by twos";
    default: return way;
  }
}

// What an empty tableau pile takes (start code of the pile); `runs` where
// more than one card moves at a time.
RulesSentence SpaceWords(int start, bool runs, bool anyGroup) {
  if (start == start_code::kAnyCard)
    return {RulesClaim::kSpaceTakesAny, runs ? "An empty pile may be filled with any card or run."
                                             : "An empty pile may be filled with any card."};
  if (start == start_code::kNothing) return {RulesClaim::kSpaceStaysEmpty, "An empty pile stays empty."};
  if (start == start_code::kSingleCard)
    return {RulesClaim::kSpaceTakesSingleCard, "An empty pile may be filled with any single card, but not with a run."};
  if (start >= 1 && start <= 13)
    return {RulesClaim::kSpaceTakesRank,
            "Only " + std::string(start == 1 || start == 8 ? "an " : "a ") + RankName(start) +
                (anyGroup ? " (with the cards on top of it, in a run or not)"
                          : runs ? " (or a run starting with one)" : "") +
                " may fill an empty pile."};
  if (start == start_code::kBelowFirstFoundation)
    return {RulesClaim::kSpaceTakesOneBelowBase,
            std::string("Only a card one rank below the foundations' base card (a king when it is an ace)") +
                (runs ? ", or a run starting with one," : "") + " may fill an empty pile."};
  if (start == start_code::kFromStockOrWaste)
    return {RulesClaim::kSpaceTakesWasteTop, "Only the waste's top card may fill an empty pile."};
  if (start == start_code::kNotFromTableau)
    return {RulesClaim::kSpaceTakesNotFromTableau,
            "An empty pile may be filled with any card that does not come from the tableau."};
  return {RulesClaim::kNothing, ""};
}

// Where upward or downward building stops, as the wrap word says.
RulesSentence WrapWords(int direction, int wrap) {
  if (direction != build_direction::kDown && direction != build_direction::kUp &&
      direction != build_direction::kEitherWay)
    return {RulesClaim::kBuildingStopsAtEnds, ""};
  if (wrap == tableau_wrap::kTurnsAtEnds)
    return {RulesClaim::kBuildingStopsAtEnds,
            "Building stops at the ends: nothing goes on an ace going down, nor on a king going up."};
  const RulesClaim corner = RulesClaim::kBuildingTurnsTheCorner;
  if (wrap >= 1 && direction == build_direction::kDown) return {corner, "Building goes round the corner: a king may go on an ace."};
  if (wrap >= 1 && direction == build_direction::kUp) return {corner, "Building goes round the corner: an ace may go on a king."};
  if (wrap >= 1) return {corner, "Building goes round the corner: a king may go on an ace and an ace on a king."};
  return {corner, ""};
}

// How many cards the piles are dealt: " of 3 cards each", " of 1, 2 and 3
// cards", or by runs of equal piles ": four of 6 cards and six of 5 cards".
std::string ListOfCounts(const RuleWords& w, int count) {
  std::vector<std::pair<int, int>> runs;  // (cards, piles)
  for (int i = 0; i < count; ++i) {
    const int n = w[static_cast<size_t>(i)];
    if (!runs.empty() && runs.back().first == n)
      ++runs.back().second;
    else
      runs.push_back({n, 1});
  }
  if (runs.size() == 1) return " of " + Count(runs[0].first, "card", "cards") + " each";
  const bool grouped = std::any_of(runs.begin(), runs.end(), [](const auto& r) { return r.second > 1; });
  std::string text = grouped ? ":" : " of";
  for (size_t i = 0; i < runs.size(); ++i) {
    text += i == 0 ? " " : i + 1 == runs.size() ? " and " : ", ";
    // Piles dealt nothing are told as empty, not as holding no cards.
    if (grouped && runs[i].first == 0) {
      text += NumberWord(runs[i].second) + " empty";
      continue;
    }
    if (grouped) text += NumberWord(runs[i].second) + " of ";
    text += IntToStr(runs[i].first);
    if (grouped) text += runs[i].first == 1 ? " card" : " cards";
  }
  return grouped ? text : text + " cards";
}

class PageWriter {
 public:
  explicit PageWriter(const RuleWords& words) : w_(words) {}
  int operator[](int rule) const { return rule >= 1 && rule < static_cast<int>(w_.size()) ? w_[static_cast<size_t>(rule)] : 0; }

  void Heading(const std::string& text) { Close(); html += "<h2>" + text + "</h2>"; }
  void Paragraph(RulesClaim claim, const std::string& text) {
    Close();
    if (text.empty()) return;
    html += "<p>" + text + "</p>";
    sentences.push_back({claim, text});
  }
  void Item(RulesClaim claim, const std::string& text) { Item(RulesSentence{claim, text}); }
  void Item(const RulesSentence& sentence) { Item(std::vector<RulesSentence>{sentence}); }
  // One point of the list, told in one or more sentences.
  void Item(const std::vector<RulesSentence>& parts) {
    std::string text;
    for (const RulesSentence& part : parts) {
      if (part.text.empty()) continue;
      text += (text.empty() ? "" : " ") + part.text;
      sentences.push_back(part);
    }
    if (text.empty()) return;
    if (!inList_) html += "<ul>";
    inList_ = true;
    html += "<li>" + text + "</li>";
  }
  void Close() {
    if (inList_) html += "</ul>";
    inList_ = false;
  }
  // The rule words a sentence just written tells.
  void Explain(std::initializer_list<int> words) { explained.insert(explained.end(), words); }
  // A sentence that tells the words, when it has something to say.
  void Item(const RulesSentence& sentence, std::initializer_list<int> words) {
    if (sentence.text.empty()) return;
    Item(sentence);
    Explain(words);
  }

  std::string html;
  std::vector<RulesSentence> sentences;
  std::vector<int> explained;
  bool explainsSpecialCode = false;

 private:
  const RuleWords& w_;
  bool inList_ = false;
};

// The waste of the cards a stock click turns ("Mazzo_Vis").
bool HasTurnedWaste(const PageWriter& w) {
  return w[rule::kStockPileCount] == stock_piles::kStockAndWaste ||
         (w[rule::kStockPileCount] == stock_piles::kStockOnly && w[rule::kVisibleStockShown] == 1);
}

// The tableau piles a stock click deals a card onto, in the order it deals them.
std::vector<int> PilesDealtFromStock(const PageWriter& w) {
  std::vector<int> piles;
  for (int i = 0; i < w[rule::kTableauCount]; ++i) {
    const int mode = w[rule::kTableauDealMode + i];
    if (mode >= deal_mode::kFirstDealing && mode <= deal_mode::kLastDealing) piles.push_back(i);
  }
  return piles;
}

// "every tableau pile", "each of the first three tableau piles", "tableau piles 2, 4 and 6".
std::string PilesWords(const std::vector<int>& piles, int count) {
  const int n = static_cast<int>(piles.size());
  bool leading = true;
  for (int k = 0; k < n; ++k) leading = leading && piles[static_cast<size_t>(k)] == k;
  if (leading && n == count) return count == 1 ? "the tableau pile" : "every tableau pile";
  if (leading) return n == 1 ? "the first tableau pile" : "each of the first " + NumberWord(n) + " tableau piles";
  std::string text = "tableau piles ";
  for (int k = 0; k < n; ++k)
    text += (k == 0 ? "" : k + 1 == n ? " and " : ", ") + IntToStr(piles[static_cast<size_t>(k)] + 1);
  return text;
}

// What a click on the stock deals onto the tableau piles.
RulesSentence StockDealWords(const PageWriter& w, int stockCards) {
  const std::vector<int> piles = PilesDealtFromStock(w);
  const RulesClaim claim = RulesClaim::kStockDealsToPiles;
  // A row of slots grows at its end.
  if (w[rule::kTableauCount] == 1 && w[rule::kTableauFanMode] == fan_mode::kGrid)
    return {claim, "A click on the stock deals its next card to the end of the row."};
  const int n = static_cast<int>(piles.size());
  if (stockCards < n) {
    // One click deals the whole stock, a card to each of the first piles it reaches.
    std::vector<int> reached(piles.begin(), piles.begin() + stockCards);
    return {claim, "A click on the stock deals its " + Count(stockCards, "card", "cards") + ", one each, onto " +
                       PilesWords(reached, w[rule::kTableauCount]) + "."};
  }
  return {claim, "A click on the stock deals one card onto " + PilesWords(piles, w[rule::kTableauCount]) + "."};
}

// Where the cards of a last click too short for every pile go, when some
// piles sit that deal out; nothing when every click is whole or no pile
// waits.
std::string ShortLastDealWords(const PageWriter& w, int stockCards) {
  const std::vector<int> piles = PilesDealtFromStock(w);
  const int n = static_cast<int>(piles.size());
  if (n == 0 || stockCards < n || stockCards % n == 0) return "";
  std::vector<int> taking;
  for (int pile : piles)
    if (w[rule::kTableauDealMode + pile] != deal_mode::kLeftOutOfShortDeal) taking.push_back(pile);
  if (static_cast<int>(taking.size()) == n) return "";
  const int left = stockCards % n;
  taking.resize(std::min(static_cast<size_t>(left), taking.size()));
  return "The last click, with only " + Count(left, "card", "cards") + " left, deals them onto " +
         PilesWords(taking, w[rule::kTableauCount]) + ".";
}

// "every reserve" or "each of the first two reserves" a stock click deals a
// card onto; nothing when it deals none, or when the stock turns a waste.
std::string ReservesDealtWords(const PageWriter& w) {
  if (w[rule::kStockPileCount] != stock_piles::kStockOnly || w[rule::kVisibleStockShown] == 1) return "";
  int leading = 0;
  for (int r = 0; r < w[rule::kReserveCount]; ++r) {
    // The other modes deal by rules of their own, or with the tableau.
    if (w[rule::kReserveDealMode + r] != deal_mode::kFaceUp) break;
    ++leading;
  }
  if (leading == 0) return "";
  if (leading == w[rule::kReserveCount]) return leading == 1 ? "the reserve" : "every reserve";
  return leading == 1 ? "the first reserve" : "each of the first " + NumberWord(leading) + " reserves";
}

// What a press on the stock of a select-and-remove game does, by its kind.
RulesSentence SelectAndRemoveStockWords(const PageWriter& w, int stockCards) {
  const GameKindHooks& hooks = KindHooksOf(w[rule::kSpecialGameCode]);
  using Press = bool (*)(const TableHit&);
  const Press* press = hooks.selection.pressStockToSelect.target<Press>();
  if (press && (*press == PressStockDealsToTableaus || *press == PressStockDropsSelectionAndDeals))
    return StockDealWords(w, stockCards);
  using Removal = void (*)();
  const Removal* removal = hooks.selection.removeSelection.target<Removal>();
  const bool refillsAtOnce = removal && *removal == DiscardSelectionAndRefill;
  // A game that refills the gaps at once leaves the click only the closing up.
  if (press && *press == PressStockClosesUpAndRefills && refillsAtOnce)
    return {RulesClaim::kStockClosesUpAndRefills,
            "The cards you remove are replaced at once from the stock; once the stock is out, a click on it closes "
            "up the gaps."};
  if (press && *press == PressStockClosesUpAndRefills)
    return {RulesClaim::kStockClosesUpAndRefills,
            "A click on the stock closes up the gaps the removed cards left and fills the table again from the "
            "stock."};
  if (press && *press == PressBesideTableauTurnsStock)
    return {RulesClaim::kStockTurnsOneToEmptyWaste,
            "While the waste is empty, a click on the stock turns its top card onto the waste."};
  if (refillsAtOnce)
    return {RulesClaim::kStockNeverClicked,
            "The stock is never clicked: the places of the cards you remove are filled from it."};
  return {RulesClaim::kNothing, ""};
}

// What a redeal of the tableau does, by the game's redeal method.
std::string RedealWords(int method) {
  switch (method) {
    case redeal_method::kMixAndFillToCount:
    case redeal_method::kMixRoundRobin:
    case redeal_method::kMixRoundRobinToo:
    case redeal_method::kMixWithWasteAcesOut:
      return "gathers the cards of the tableau, mixes them and deals them out again";
    case redeal_method::kOntoStock:
    case redeal_method::kOntoStockToo:
    case redeal_method::kFromLastPileOntoStock:
    case redeal_method::kByLayersOntoStock:
      return "gathers the cards of the tableau onto the stock, to be dealt from it again";
    case redeal_method::kRotatePiles: return "moves the bottom card of every pile of two or more cards to its top";
    case redeal_method::kRowsWithGaps:
      return "gathers every card that is not in its place, mixes them and deals them into the gaps";
    case redeal_method::kGridInner: return "gathers the inner cards of the grid, mixes them and deals them out again";
    case redeal_method::kMixWithReservesOntoStock:
      return "gathers the cards of the tableau and the reserves onto the stock, mixed";
    case redeal_method::kFromLastPileDealtBack:
      return "gathers the piles from the last to the first and deals them out again in that order, each pile "
             "filled to its first count";
    case redeal_method::kSowNextPile:
      return "spreads the cards of the next pile, all but its top card, round the tableau";
    case redeal_method::kClock: return "gathers the cards and deals them round the clock again";
    case redeal_method::kGatherInOrder:
      return "picks the piles up in order and deals them out again as they lay, without mixing, each pile "
             "filled to its first count; with no move since the last deal, the table comes back the same";
    default: return "lays the tableau out again";
  }
}

std::string PassesWords(int passes) {
  if (passes == kNoLimit) return "as often as you like";
  if (passes == 2) return "once";
  if (passes == 3) return "twice";
  return IntToStr(passes - 1) + " times";
}

// How many cards a stock click turns, including the count that shrinks with the passes.
std::string TurnedWords(int count) {
  if (count >= 0) return Count(count, "card", "cards");
  std::string text = NumberWord(-count) + " cards on the first pass";
  for (int n = -count - 1; n >= 1; --n) text += (n == 1 ? " and " : ", ") + Count(n, "card", "cards") + (n == 1 ? " from then on" : " on the next");
  return text;
}

void WriteStock(PageWriter& p) {
  const PageWriter& w = p;
  // The royal couple's queen leaves the stock for the first pile.
  const int stockCards =
      w[rule::kStockDealt] - (KindHooksOf(w[rule::kSpecialGameCode]).stock.dealsHeartsQueenAndKing ? 1 : 0);
  const bool redealsTableau = w[rule::kRedealWhenStockEmpty] > 0;
  const bool limited = w[rule::kRedealLimit] == kNoLimit || w[rule::kRedealLimit] > 1;
  if (w[rule::kStockPileCount] < 1 && stockCards <= 0) return;
  if (stockCards <= 0 && !redealsTableau && w[rule::kVisibleStockDealt] > 0) {
    // The whole rest of the deck lies face up, to be played from the top.
    p.Item(RulesClaim::kWasteHoldsTheRest, "<b>Waste</b>: the " + IntToStr(w[rule::kVisibleStockDealt]) +
                                               " cards left after the deal, face up; its top card is the one to play.");
    return;
  }
  if (stockCards <= 0 && redealsTableau) {
    // The stock is only the redeal button.
    const RulesSentence none{RulesClaim::kStockEmptyAtDeal, "<b>Stock</b>: no cards are dealt to it."};
    if (limited)
      p.Item({none, {RulesClaim::kRedeal, "A click on it " + RedealWords(w[rule::kRedealWhenStockEmpty]) +
                                              "; you may do so " + PassesWords(w[rule::kRedealLimit]) + "."}});
    else
      p.Item({none, {RulesClaim::kNoRedeal, "There is no redeal."}});
    return;
  }
  std::vector<RulesSentence> stock{{RulesClaim::kStockCards,
                                    "<b>Stock</b>: the " + IntToStr(stockCards) + " cards left after the deal, face " +
                                        (w[rule::kStockFaceDown] == 0 ? "up." : "down.")}};
  if (w[rule::kSelectAndRemove] != 0) {
    stock.push_back(SelectAndRemoveStockWords(w, stockCards));
  } else if (w[rule::kTableauDealMode] == deal_mode::kNextRowOfEight) {
    stock.push_back({RulesClaim::kStockDealsRowOfEight,
                     "A click on the stock deals one card onto each pile of the next row of eight tableau piles, row "
                     "by row, until every tableau pile has been dealt once."});
  } else if (!PilesDealtFromStock(w).empty()) {
    stock.push_back(StockDealWords(w, stockCards));
    if (const std::string shortDeal = ShortLastDealWords(w, stockCards); !shortDeal.empty())
      stock.push_back({RulesClaim::kStockShortLastDeal, shortDeal});
    if (w[rule::kTableauDealMode] == deal_mode::kOnlyWithoutSpaces)
      stock.push_back({RulesClaim::kStockDealNeedsNoSpace, "Every pile must hold a card before you may do so."});
  } else if (const std::string reserves = ReservesDealtWords(w); !reserves.empty()) {
    stock.push_back({RulesClaim::kStockDealsToReserves, "A click on the stock deals one card onto " + reserves + "."});
  } else if (HasTurnedWaste(w)) {
    stock.push_back({RulesClaim::kStockTurnsToWaste,
                     "A click on the stock turns " + TurnedWords(w[rule::kCardsPerStockClick]) + " onto the waste" +
                         (w[rule::kTurnOntoEmptyWasteOnly] == 1 ? ", while the waste is empty." : ".")});
  } else if (KindHooksOf(w[rule::kSpecialGameCode]).presses.liftedCardGoesToWaste) {
    // The waste the tableau cards are played onto takes the stock's cards too.
    stock.push_back({RulesClaim::kStockTurnsOntoPlayedWaste,
                     "A click on the stock turns its top card face up onto the waste, to be played on in its turn."});
  }
  p.Item(stock);
  if (HasTurnedWaste(w) && w[rule::kSelectAndRemove] == 0) {
    // A counted stock's turned card goes only where the count sends it.
    const bool counted = w[rule::kFoundationMethod] == build_rule::kRankOfStockDeal;
    std::vector<RulesSentence> waste{
        {RulesClaim::kWaste, counted ? "<b>Waste</b>: the cards turned from the stock."
                                     : "<b>Waste</b>: the cards turned from the stock; its top card may be played."}};
    if (w[rule::kVisibleStockDealt] > 0)
      waste.push_back({RulesClaim::kWasteDealt, "The deal starts it with " +
                                                    Count(w[rule::kVisibleStockDealt], "card", "cards") + " face up."});
    p.Item(waste);
  }
  if (redealsTableau) {
    if (limited)
      p.Item(RulesClaim::kRedeal, "When the stock is empty, a click on it " +
                                      RedealWords(w[rule::kRedealWhenStockEmpty]) + "; you may do so " +
                                      PassesWords(w[rule::kRedealLimit]) + ".");
  } else if (HasTurnedWaste(w) && limited) {
    p.Item(RulesClaim::kWasteTurnedOver, "When the stock runs out, the waste may be turned over to form a new stock " +
                                             PassesWords(w[rule::kRedealLimit]) + ".");
  } else if (!limited) {
    p.Item(RulesClaim::kNoRedeal, "You go through the stock once only: there is no redeal.");
  }
}

// What one foundation starts with, by its start card, the start style and its base word.
std::string FoundationStartWords(const PageWriter& w, int f) {
  // The kind then decides alone: the base word means nothing to the player.
  if (w[rule::kFoundationMethod + f] == build_rule::kKindsOwnFoundation ||
      w[rule::kFoundationMethod + f] == build_rule::kRankOfStockDeal)
    return "";
  const int code = w[rule::kFoundationStartCard + f];
  const int base = w[rule::kFoundationBase + f];
  const int style = w[rule::kFoundationStartStyle];
  const auto article = [](int rank) { return std::string(rank == 1 || rank == 8 ? "an " : "a ") + RankName(rank); };
  switch (style) {
    case foundation_start_style::kRankOfFirstCard:
      return "starts with a card of the rank of the card dealt to the first foundation";
    case foundation_start_style::kOneCardEach:
      return "is dealt one card at the start and is built on from the rank of the first foundation's card";
    case foundation_start_style::kAboveReserveBottom:
      return "starts with the rank one above the bottom card of its reserve";
    case foundation_start_style::kFirstRankAndRankAbove:
      return "starts with the rank of the card dealt to the first foundation, or the rank above it";
    case foundation_start_style::kPlacedByFirstRank:
      return "starts with a card of the rank of the card dealt to the first foundation, placed there at the deal,";
    case foundation_start_style::kEachBelowTheLast:
      return "starts one rank below the foundation before it, the first with the card dealt to it";
    default: break;
  }
  if (code == start_card::kFirstCard || code == start_card::kFirstOfAnotherSuit ||
      code == start_card::kFirstOfAnotherRank)
    return "starts with a card dealt to it at the start";
  if (code == start_card::kBaseOfFirstFoundation && f > 0) {
    // The first foundation's base, without a card placed.
    std::string first = FoundationStartWords(w, 0);
    const size_t placed = first.find(", placed there at the deal,");
    return placed == std::string::npos ? first : first.substr(0, placed);
  }
  if (code >= start_card::kFirstRankCode && code <= start_card::kLastRankCode)
    return "starts with " + article(code - start_card::kRankBase) + ", placed there at the deal,";
  if (code == start_card::kFollowingFirstCard)
    return "starts with a card of the rank of the first card dealt";
  if (code == start_card::kAceOfSuit || code == start_card::kAceOfSuitByPile)
    return "starts with an ace, placed there at the deal";
  if (code == start_card::kKingsThenAces)
    return f <= 3 ? "starts with a king, placed there at the deal" : "starts with an ace, placed there at the deal";
  if (code == start_card::kTwosToNines) return "starts with " + article(f + 2) + ", placed there at the deal,";
  if (code >= start_card::kCardCodeBase)
    return "starts with " + article(CardRank(code - start_card::kCardCodeBase)) + ", placed there at the deal,";
  if (code >= 1 && code <= 13) return "starts with " + article(code) + ", placed there at the deal,";
  if (base >= 1 && base <= 13) return "starts with " + article(base);
  if (base == start_code::kAnyCard) return "starts with any card";
  if (base == start_code::kBalancedAces || base == start_code::kBalancedAcesOfDistinctSuits)
    return "starts with an ace";
  if (base == start_code::kBalancedKingsOfDistinctSuits) return "starts with a king";
  if (base == start_code::kBalancedTwosOfDistinctSuits) return "starts with a two";
  if (base == start_code::kRankOfStartedFoundations || base == start_code::kRankOfStartedOrFromReserve)
    return "starts with a card of the rank the first card played to a foundation sets for all of them";
  return "";
}

// The rank a foundation's first card has when its rules fix one, kStartVaries
// when the deal or the first card played decides it, and 0 when the kind does.
constexpr int kStartVaries = -1;
int FoundationStartRank(const PageWriter& w, int f) {
  if (w[rule::kFoundationStartStyle] != foundation_start_style::kNone) return kStartVaries;
  const int code = w[rule::kFoundationStartCard + f];
  const int base = w[rule::kFoundationBase + f];
  if (code == start_card::kFirstCard || code == start_card::kFirstOfAnotherSuit ||
      code == start_card::kFirstOfAnotherRank || code == start_card::kFollowingFirstCard)
    return kStartVaries;
  if (code == start_card::kBaseOfFirstFoundation && f > 0) return FoundationStartRank(w, 0);
  if (code >= start_card::kFirstRankCode && code <= start_card::kLastRankCode) return code - start_card::kRankBase;
  if (code == start_card::kAceOfSuit || code == start_card::kAceOfSuitByPile) return start_code::kAce;
  if (code == start_card::kKingsThenAces) return f <= 3 ? start_code::kKing : start_code::kAce;
  if (code == start_card::kTwosToNines) return f + 2;
  if (code >= start_card::kCardCodeBase) return CardRank(code - start_card::kCardCodeBase);
  if (code >= 1 && code <= 13) return code;
  if (base >= 1 && base <= 13) return base;
  if (base == start_code::kBalancedAces || base == start_code::kBalancedAcesOfDistinctSuits) return start_code::kAce;
  if (base == start_code::kBalancedKingsOfDistinctSuits) return start_code::kKing;
  if (base == start_code::kBalancedTwosOfDistinctSuits) return 2;
  if (base == start_code::kAnyCard || base == start_code::kOpenStartRank ||
      base == start_code::kRankOfStartedFoundations || base == start_code::kRankOfStartedOrFromReserve)
    return kStartVaries;
  return 0;
}

// A foundation built one way by rank from a start other than the end of the
// ranks runs on past the king to the ace (or down past the ace to the king):
// the players of the games that start from a dealt card expect it told.
std::optional<RulesSentence> FoundationCornerWords(const PageWriter& w) {
  const int count = w[rule::kFoundationCount];
  const int direction = w[rule::kFoundationDirection];
  if (direction != build_direction::kUp && direction != build_direction::kDown) return std::nullopt;
  const int endRank = direction == build_direction::kUp ? start_code::kAce : start_code::kKing;  // where a run from it ends
  bool varies = false;
  bool turns = false;
  for (int f = 0; f < count; ++f) {
    const int method = w[rule::kFoundationMethod + f];
    if (method == build_rule::kTakesNothing) continue;  // closed to play: it keeps its card
    if (method > build_rule::kAlternateColours || w[rule::kFoundationDirection + f] != direction) return std::nullopt;
    const int start = FoundationStartRank(w, f);
    if (start == 0) return std::nullopt;
    // One that starts at the end of the ranks has no corner to turn: the
    // sentence then speaks of the others.
    varies = varies || start == kStartVaries || start == endRank;
    turns = turns || start != endRank;
  }
  if (!turns) return std::nullopt;
  const std::string step = direction == build_direction::kUp ? "an ace follows a king" : "a king follows an ace";
  if (varies)
    return RulesSentence{RulesClaim::kFoundationTurnsCorner,
                         "A foundation that does not start with " +
                             std::string(direction == build_direction::kUp ? "an ace" : "a king") +
                             " goes round the corner: " + step + "."};
  return RulesSentence{RulesClaim::kFoundationTurnsCorner, "The foundations go round the corner: " + step + "."};
}

// The building of one foundation, or nothing when its rule is one of the game's own.
std::string FoundationBuildWords(const PageWriter& w, int f) {
  const int method = w[rule::kFoundationMethod + f];
  if (method == build_rule::kStepTwoInSuitFromStart)
    return "built " + BuildingWords(w[rule::kFoundationDirection + f], build_rule::kInSuit) + " by twos";
  if (method == build_rule::kPartnerStep) {
    const int half = w[rule::kFoundationCount] / 2;
    // The first half are the guides the second half count by.
    if (f < half) return "";
    return "built up regardless of suit by steps of the rank of the card starting the foundation " +
           NumberWord(half) + " places before it, from a king on round to an ace, to twelve cards";
  }
  // Steps of a rank counted on past the king: an ace follows a queen by twos.
  static constexpr std::pair<int, const char*> kStepsPastTheKing[] = {
      {build_rule::kStepTwoAnySuit, "twos"}, {build_rule::kStepThreeAnySuit, "threes"}, {build_rule::kStepFourAnySuit, "fours"}};
  for (const auto& [steps, by] : kStepsPastTheKing)
    if (method == steps) return std::string("built up regardless of suit by ") + by + ", counting on past the king";
  if (method == build_rule::kStepTwoUpInSuit) return "built up in suit by twos";
  if (method == build_rule::kUpInSuitSevenOnAce) return "built up in suit, a seven following the ace";
  if (method == build_rule::kNeighbourAnySuitNoSpace)
    return "built up or down regardless of suit, a king and an ace counting as neighbours";
  if (method > build_rule::kAlternateColours && method != build_rule::kInSuitNoQueenOnKingOrJack) return "";
  return "built " + BuildingWords(w[rule::kFoundationDirection + f], method);
}

// The foundation rule of a kind that decides its foundations itself, told by
// the rule the kind applies.
std::string KindsFoundationWords(const PageWriter& w) {
  using Legal = bool (*)(int, int, int);
  const Legal* legal = KindHooksOf(w[rule::kSpecialGameCode]).legality.isSpecialFoundationMoveLegal.target<Legal>();
  if (legal && *legal == IsOutrankedOnAnotherTop)
    return "A tableau pile's top card may be discarded to the foundation when the top card of another pile is a "
           "higher card of the same suit (aces rank high).";
  return "";
}

// How the cards of a complete run follow each other: in suit, or by the
// first tableau pile's building where the foundations leave it to that.
std::string CompletedRunWords(const PageWriter& w) {
  if (w[rule::kFoundationBase] == start_code::kCompletedRunsInSuit) return "in suit";
  switch (w[rule::kTableauMethod]) {
    case build_rule::kInSuit: return "in suit";
    case build_rule::kAlternateColours: return "in alternating colours";
    default: return "in any suits";
  }
}

void WriteFoundations(PageWriter& p) {
  const PageWriter& w = p;
  const int count = w[rule::kFoundationCount];
  if (count <= 0) return;
  std::vector<RulesSentence> text{
      {RulesClaim::kFoundationCount, "<b>Foundations</b>: " + Count(count, "pile", "piles") + "."}};
  const int start = w[rule::kFoundationBase];
  if (w[rule::kSelectAndRemove] != 0) {
    // The first foundation only holds the selection; the groups leave the table.
    text.push_back({RulesClaim::kSelectionFoundation,
                    "The first shows the cards you have selected until they make a group that leaves the table."});
    p.Explain({rule::kFoundationMethod, rule::kFoundationBase});
  } else if (start == start_code::kCompletedRunsFromKing || start == start_code::kCompletedRunsInSuit) {
    text.push_back({RulesClaim::kCompletedRunsLeave,
                    "A complete run from king down to ace, " + CompletedRunWords(w) +
                        ", leaves the tableau for a foundation by itself; no card is placed there by hand."});
    p.Explain({rule::kFoundationMethod, rule::kFoundationBase});
  } else {
    // Foundations alike in start and building are told together.
    std::vector<std::pair<std::string, int>> groups;  // (rule, foundations)
    bool special = false;
    for (int f = 0; f < count; ++f) {
      const std::string startWords = FoundationStartWords(w, f);
      // A foundation closed to play keeps the card it was dealt, if any.
      const bool closed = w[rule::kFoundationMethod + f] == build_rule::kTakesNothing;
      const std::string build = closed ? "" : FoundationBuildWords(w, f);
      special = special || (build.empty() && !closed);
      std::string rule = startWords.empty() ? "" : startWords;
      if (closed) rule += rule.empty() ? "takes no card" : " and takes no other card";
      else if (!build.empty()) rule += (rule.empty() ? "" : " and is ") + build;
      else if (!rule.empty() && rule.back() == ',') rule.pop_back();
      if (!groups.empty() && groups.back().first == rule)
        ++groups.back().second;
      else
        groups.push_back({rule, 1});
    }
    int first = 0;
    for (size_t g = 0; g < groups.size(); first += groups[g].second, ++g) {
      if (groups[g].first.empty()) continue;
      const int n = groups[g].second;
      const std::string lead = groups.size() == 1 ? (count == 1 ? "It " : "Each ") : Capital(NumberWord(n)) + " ";
      std::string rule = groups[g].first;
      if (groups.size() > 1 && n > 1) {
        // Plural verbs for a group of several.
        for (const auto& [one, many] : {std::pair<std::string, std::string>{"starts ", "start "},
                                        {" and is ", " and are "},
                                        {" and takes ", " and take "},
                                        {"takes no card", "take no card"},
                                        {"is dealt", "are dealt"}}) {
          const size_t at = rule.find(one);
          if (at != std::string::npos) rule.replace(at, one.size(), many);
        }
        if (rule.compare(0, 6, "built ") == 0) rule = "are " + rule;
      } else if (rule.compare(0, 6, "built ") == 0) {
        rule = "is " + rule;
      }
      text.push_back({RulesClaim::kFoundationRule, lead + rule + ".", first});
    }
    // A foundation the kind fills by its discard or its count is told with the kind.
    const bool toldBelow = !KindsFoundationWords(w).empty() ||
                           w[rule::kFoundationMethod] == build_rule::kRankOfStockDeal;
    if (special && toldBelow)
      text.push_back({RulesClaim::kFoundationRuleToldBelow, "Cards go to the foundations by the rule told below."});
    if (!special || toldBelow) p.Explain({rule::kFoundationMethod, rule::kFoundationDirection, rule::kFoundationBase});
    if (!special) {
      if (std::optional<RulesSentence> corner = FoundationCornerWords(w)) text.push_back(*corner);
    }
    if (w[rule::kDealToSecondFoundation] == 1)
      text.push_back({RulesClaim::kFoundationDealtMore, "The deal puts one more card face up on the first foundation."});
    if (w[rule::kFoundationCapacity] > 0 && w[rule::kFoundationCapacity] != deck_size::kOneSuit)
      text.push_back({RulesClaim::kFoundationCapacity,
                      "Each holds up to " + IntToStr(w[rule::kFoundationCapacity]) +
                          (w[rule::kFoundationCapacity] == 1 ? " card." : " cards.")});
  }
  if (w[rule::kFoundationPickUp] == foundation_pick_up::kAny)
    text.push_back({RulesClaim::kFoundationTakeBack, "Cards may be taken back from the foundations."});
  p.Item(text);
}

// Some pile lies face up with more cards than the others show on top.
bool MoreUpThanTop(const RuleWords& dealt, const RuleWords& faceUp, int top) {
  for (size_t i = 0; i < dealt.size(); ++i)
    if (faceUp[i] >= dealt[i] && dealt[i] > top) return true;
  return false;
}

// The piles that hide cards are the first `hiding` piles.
bool HidingPilesLeadTheRow(const RuleWords& dealt, const RuleWords& faceUp, int hiding) {
  for (size_t i = 0; i < dealt.size(); ++i)
    if ((faceUp[i] < dealt[i]) != (static_cast<int>(i) < hiding)) return false;
  return true;
}

// The face-up cards a deal style lays on a tableau pile itself, where the
// words deal it none: the sum game's one card from ace to ten on each of
// its first ten piles.
int CardsLaidByDealStyle(const PageWriter& w, int pile) {
  constexpr int kSumDigitPiles = 10;
  return w[rule::kDealStyle] == deal_style::kSumDigits && pile < kSumDigitPiles ? 1 : 0;
}

// The cards a tableau pile is dealt: a special count deals one chosen card.
int TableauDealtCards(const PageWriter& w, int pile) {
  const int count = w[rule::kTableauDealt + pile];
  return (count > kSpecialDealCountBase ? 1 : count) + CardsLaidByDealStyle(w, pile);
}

int TableauFaceUpCards(const PageWriter& w, int pile) {
  return w[rule::kTableauFaceUp + pile] + CardsLaidByDealStyle(w, pile);
}

// The rank whose cards a deal style takes out of the rows after the deal,
// leaving gaps, or 0.
int RankTakenOutAfterDeal(const PageWriter& w) {
  switch (w[rule::kDealStyle]) {
    case deal_style::kAcesBlanked: return 1;
    case deal_style::kKingsBlankedNineSlots: return 13;
    default: return 0;
  }
}

// The cards a deal style takes off the table after the words have dealt
// them: a whole rank left as gaps, or the one card of a sliding grid.
int CardsTakenAwayAfterDeal(const PageWriter& w) {
  constexpr int kSuits = 4;
  if (RankTakenOutAfterDeal(w) != 0) return kSuits * static_cast<int>(std::lround(w[rule::kDeckSize] / 52.0));
  if (w[rule::kDealStyle] == deal_style::kOneSuitHighestRemoved) return 1;
  return 0;
}

// What the deal does to the dealt rows, told after the faces: cards sent on
// to the foundations their start card opens, or a deal style's own work.
std::string DealStyleAfterWords(const PageWriter& w) {
  const int start = w[rule::kFoundationStartCard];
  if (start == start_card::kAceOfSuit || start == start_card::kAceOfSuitByPile || start == start_card::kKingsThenAces)
    return " Cards that can go to the foundations go there during the deal, so a pile may end with fewer.";
  if (const int rank = RankTakenOutAfterDeal(w))
    return " The " + RankName(rank, true) + " are then taken out, leaving gaps in the rows.";
  if (w[rule::kDealStyle] == deal_style::kOneSuitHighestRemoved)
    return " The deal then takes one card away, leaving one pile empty.";
  return "";
}

void WriteTableau(PageWriter& p) {
  const PageWriter& w = p;
  const int count = w[rule::kTableauCount];
  if (count <= 0) return;
  std::string text = "<b>Tableau</b>: " + Count(count, "pile", "piles");
  RuleWords dealt, faceUp;
  for (int i = 0; i < count; ++i) {
    dealt.push_back(TableauDealtCards(w, i));
    faceUp.push_back(TableauFaceUpCards(w, i));
  }
  // A row the deal starts with the queen of hearts from the stock.
  const bool queenStartsRow = KindHooksOf(w[rule::kSpecialGameCode]).stock.dealsHeartsQueenAndKing;
  if (queenStartsRow) dealt[0] = faceUp[0] = 1;
  // The sum grid's deal lays its sixteen cards itself.
  if (w[rule::kDealStyle] == deal_style::kSumGrid) {
    p.Item(RulesClaim::kSumGridDeal, text + " in four rows of four, one card each, face up: sixteen cards from ace to ten.");
    return;
  }
  if (std::all_of(dealt.begin(), dealt.end(), [](int n) { return n == 0; })) {
    p.Item(RulesClaim::kTableauEmptyAtDeal, text + ", empty at the start.");
    return;
  }
  text += ListOfCounts(dealt, count);
  // The face-up cards of the piles that have face-down ones too.
  std::vector<int> partlyUp;
  for (int i = 0; i < count; ++i)
    if (faceUp[i] < dealt[i]) partlyUp.push_back(faceUp[i]);
  const bool sameUp = std::all_of(partlyUp.begin(), partlyUp.end(), [&](int n) { return n == partlyUp[0]; });
  const bool allDown = std::all_of(faceUp.begin(), faceUp.end(), [](int n) { return n == 0; });
  if (partlyUp.empty())
    text += ", all face up.";
  else if (allDown)
    text += ", all face down.";
  else if (sameUp && partlyUp[0] >= 1 && MoreUpThanTop(dealt, faceUp, partlyUp[0]) &&
           HidingPilesLeadTheRow(dealt, faceUp, static_cast<int>(partlyUp.size())))
    // Only the first piles hide cards (Scorpion's four).
    text += ", the top " + Count(partlyUp[0], "card", "cards") + " face up in the first " +
            NumberWord(static_cast<int>(partlyUp.size())) + ", all cards face up in the others.";
  else if (sameUp && partlyUp[0] == 1)
    text += ", only the top card of each face up.";
  else if (sameUp && partlyUp[0] > 1)
    text += ", the top " + IntToStr(partlyUp[0]) + " cards of each face up.";
  else
    text += ", some cards face down, some face up.";
  text += DealStyleAfterWords(w);
  if (queenStartsRow)
    text += " The deal starts the row with the queen of hearts, taken from the stock, and puts the king of hearts at "
            "the bottom of the stock.";
  std::vector<RulesSentence> sentences{{RulesClaim::kTableauDeal, text}};
  if (w[rule::kKingsToBottom] == 1)
    sentences.push_back({RulesClaim::kKingsToBottom, "Kings go to the bottom of their piles at the deal."});
  p.Item(sentences);
}

// The reserve rule of a cell: any other value than the named ones is a
// single card on an empty reserve, and this is the one games write.
constexpr int kReserveTakesOneCard = 0;

void WriteReserves(PageWriter& p) {
  const PageWriter& w = p;
  const int count = w[rule::kReserveCount];
  if (count <= 0) return;
  // A pile set aside for the aces is no free cell.
  if (count == 1 && w[rule::kReserveRule] == reserve_rule::kAcesAlternating && w[rule::kReserveDealt] == 0) {
    p.Item(RulesClaim::kAcesPile,
           "<b>Aces</b>: one pile, empty at the start, that takes the aces and nothing else, each of the other "
           "colour than the ace before it; the aces play no other part.");
    p.Explain({rule::kReserveRule});
    return;
  }
  if (count == 1 && w[rule::kReserveRule] == reserve_rule::kKingsToThree && w[rule::kReserveDealt] == 0) {
    p.Item(RulesClaim::kKingsReserve,
           "<b>Reserve</b>: one pile, empty at the start, that takes up to three kings, one at a time, and no other "
           "card; its top king may be played.");
    p.Explain({rule::kReserveRule});
    return;
  }
  int dealt = 0;
  bool oneEach = true;
  bool allFaceDown = true;  // no dealt reserve card shows: none may be picked up by hand
  for (int i = 0; i < count; ++i) {
    dealt += w[rule::kReserveDealt + i];
    oneEach = oneEach && w[rule::kReserveDealt + i] == 1;
    allFaceDown = allFaceDown && (w[rule::kReserveDealt + i] == 0 || w[rule::kReserveFaceUp + i] == 0);
  }
  const bool oneCardEach = w[rule::kReserveRule] == kReserveTakesOneCard;
  if (oneCardEach) p.Explain({rule::kReserveRule});
  if (dealt == 0 && !oneCardEach)
    p.Item(RulesClaim::kNothing, "");
  else if (dealt == 0)
    p.Item(RulesClaim::kFreeCells, "<b>Free cells</b>: " + Count(count, "cell", "cells") +
                                       ", empty at the start; each holds any one card until it can be played.");
  else if (oneEach && oneCardEach)
    // Cells dealt a card each are still free cells once played out.
    p.Item(RulesClaim::kDealtFreeCells,
           "<b>Free cells</b>: " + Count(count, "cell", "cells") +
               ", dealt one card each; a cell holds one card, and an empty cell takes any card until it can be "
               "played.");
  else {
    // One reserve is told in the singular: "its top card", not "their top cards".
    const bool one = count == 1;
    const std::string lead = "<b>Reserves</b>: " + Count(count, "pile", "piles") + " dealt " + IntToStr(dealt) +
                             (one ? " cards" : " cards in all");
    const std::string them = one ? "it" : "them";
    const std::string tops = one ? "its top card may be played" : "their top cards may be played";
    if (allFaceDown) {
      p.Item(RulesClaim::kReserves, lead + ", face down; no card is played from " + them + " by hand.");
    } else if (w[rule::kReserveRule] == reserve_rule::kTakesNothing) {
      p.Item(RulesClaim::kReserves, lead + "; " + tops + ", and no card may be put on " + them + ".");
      p.Explain({rule::kReserveRule});
    } else {
      p.Item(RulesClaim::kReserves, lead + "; " + tops + ".");
    }
  }
}

// The tableau methods the common building sentence tells: a direction and a suit rule.
bool IsCommonBuilding(int method) {
  return method <= build_rule::kAlternateColours || method == build_rule::kInSuitNoQueenOnKingOrJack ||
         method == build_rule::kNotInOwnSuit || method == build_rule::kStepTwoInSuit ||
         method == build_rule::kAlternateColoursNotFromFoundationOrReserve ||
         method == build_rule::kDownAnySuitSingleCards;
}

// What a tableau pile takes by a method that is no direction and suit rule,
// or nothing where the game's own rule is told elsewhere or not at all.
RulesSentence OtherBuildingWords(int method) {
  switch (method) {
    case build_rule::kTakesNothing:
      return {RulesClaim::kNothingMovedOntoTableau, "No card may be moved onto a tableau pile, not even an empty one."};
    case build_rule::kSpacesOnly:
      return {RulesClaim::kSpacesOnlyTakeCards, "Nothing is built on a card: a card may go only into an empty pile."};
    case build_rule::kTakesAnything: return {RulesClaim::kAnyCardOnAnyPile, "Any card may go on any tableau pile."};
    case build_rule::kNotFromTableau:
      return {RulesClaim::kTakesCardsNotFromTableau,
              "Nothing is built from one tableau pile onto another: a tableau pile takes any card that does not "
              "come from the tableau."};
    case build_rule::kNotFromTableauOrReserve:
      return {RulesClaim::kTakesCardsNotFromTableauOrReserve,
              "A tableau pile takes any card that comes neither from the tableau nor from a reserve."};
    case build_rule::kLowerRankAnySuit:
      return {RulesClaim::kLowerRankOnHigher,
              "A card may go on any card of a higher rank, whatever its suit, and an empty pile takes any card."};
    case build_rule::kGridNeighbourIntoGap:
      return {RulesClaim::kSlideIntoGap,
              "A card beside the gap, to its left or right, above or below it, may slide into it; no other card "
              "moves."};
    case build_rule::kSameRankFromLaterPile:
      return {RulesClaim::kSameRankLeftwards,
              "A card may go on a card of its own rank lying on a pile to its left; an empty pile takes nothing."};
    case build_rule::kRankOfPileNumber:
      return {RulesClaim::kClockPiles,
              "The piles are numbered from 1 to 13. A face-up card may go only onto the pile whose number is its "
              "rank (an ace on pile 1, a jack on pile 11, a queen on 12, a king on 13), even onto face-down "
              "cards. It is laid face up under that pile's cards, and the pile's top card is turned up."};
    default: return {RulesClaim::kNothing, ""};
  }
}

// How many cards move at once, by the pick-up and run rules.
RulesSentence MovingWords(const PageWriter& w) {
  const int pickUp = w[rule::kPickUpRule];
  switch (pickUp) {
    case pick_up_rule::kAnyRun:
      if (w[rule::kRunRule] == run_rule::kAnyRun)
        return {RulesClaim::kMovesAnyCardWithItsPile,
                "You may move any card together with all the cards on top of it, in order or not."};
      if (w[rule::kRunRule] == run_rule::kFollowsBuildingInSuit)
        return {RulesClaim::kMovesRunsOfOneSuit,
                "You may move a run of cards that follows the building rule and is all of one suit."};
      return {RulesClaim::kMovesRuns, "You may move a run of cards that itself follows the building rule."};
    case pick_up_rule::kByFreeCellsAndSpaces:
      return {RulesClaim::kMovesByFreeCells,
              w[rule::kReserveCount] > 0
                  ? "A run may be moved as long as there are enough free cells and empty piles to move its cards "
                    "one at a time."
                  : "A run may be moved as long as there are enough empty piles to move its cards one at a time."};
    case pick_up_rule::kSingleOrWholePile:
      return {RulesClaim::kMovesTopCardOrWholePile,
              "From a tableau pile you may move its top card alone or the whole pile at once, nothing between."};
    case pick_up_rule::kSingleOrKingRun:
      return {RulesClaim::kMovesOneCardOrKingRun, "You may move one card, or a run that starts with a king."};
    default: break;
  }
  if (pickUp == 1) return {RulesClaim::kMovesOneCard, "Only one card at a time may be moved."};
  if (pickUp > 1)
    return {RulesClaim::kMovesUpTo, "You may move a run of up to " + Count(pickUp, "card", "cards") + " at once."};
  return {RulesClaim::kNothing, ""};
}

// Some tableau card lies face down, at the deal or when a stock click deals it.
bool TableauHidesCards(const PageWriter& w) {
  for (int i = 0; i < w[rule::kTableauCount]; ++i) {
    if (TableauDealtCards(w, i) > TableauFaceUpCards(w, i)) return true;
    if (w[rule::kTableauDealMode + i] == deal_mode::kTableauFaceDown) return true;
  }
  return false;
}

void WriteTableauPlay(PageWriter& p) {
  const PageWriter& w = p;
  if (w[rule::kTableauCount] <= 0) return;
  if (w[rule::kPickUpRule] == 0) {
    p.Paragraph(RulesClaim::kClickToPlay, "Cards are not dragged: click a card to play it.");
    // Nothing is dropped by hand: the building words play no part.
    p.Explain({rule::kPickUpRule, rule::kRunRule, rule::kTableauMethod, rule::kTableauDirection,
               rule::kTableauEmptyFiller, rule::kTableauWrap});
    return;
  }
  const int method = w[rule::kTableauMethod];
  // Rows of gaps follow their kind's own rule, told with the kind.
  const bool gapRows = KindHooksOf(w[rule::kSpecialGameCode]).legality.tableauDropsFillGaps;
  if (!gapRows && IsCommonBuilding(method)) {
    p.Item({RulesClaim::kTableauBuilding,
            "Cards on the tableau are built " + BuildingWords(w[rule::kTableauDirection], method) + "."},
           {rule::kTableauMethod, rule::kTableauDirection});
    p.Item(WrapWords(w[rule::kTableauDirection], w[rule::kTableauWrap]), {rule::kTableauWrap});
    if (method == build_rule::kAlternateColoursNotFromFoundationOrReserve)
      p.Item(RulesClaim::kNoCardBackFromFoundationOrReserve,
             "No card goes onto the tableau from a foundation or a reserve.");
  } else if (!gapRows) {
    // Such a rule says itself what a space takes, but for the spaces-only one.
    if (method == build_rule::kSpacesOnly)
      p.Item(OtherBuildingWords(method), {rule::kTableauMethod, rule::kTableauDirection});
    else
      p.Item(OtherBuildingWords(method), {rule::kTableauMethod, rule::kTableauDirection, rule::kTableauEmptyFiller});
  } else {
    // Rows of gaps: the kind's sentence tells what a gap takes.
    p.Explain({rule::kTableauMethod, rule::kTableauDirection, rule::kTableauEmptyFiller});
  }
  p.Item(MovingWords(w), {rule::kPickUpRule, rule::kRunRule});
  if (method == build_rule::kStepThreeFromOwnStart) {
    p.Item(RulesClaim::kStepThreeFromOwnStart,
           "Each tableau pile is built up in suit by threes from the rank that starts it, and a space takes only "
           "a card of that rank. Nothing is built on a card lying alone on a pile it does not start.");
    p.Explain({rule::kTableauMethod, rule::kTableauDirection, rule::kTableauEmptyFiller});
  }
  for (int i = 0; i < w[rule::kTableauCount]; ++i)
    if (w[rule::kTableauMethod + i] == build_rule::kAcesOnly)
      p.Item(RulesClaim::kAcesOnlyPile, "Tableau pile " + IntToStr(i + 1) + " takes the aces and nothing else.");
  if (w[rule::kTableauCapacity] > 0)
    p.Item(RulesClaim::kTableauCapacity,
           "A tableau pile holds at most " + Count(w[rule::kTableauCapacity], "card", "cards") + ".");
  // A pile with a rule of its own says what fills it through that rule.
  // A space the game fills at once is not the player's to fill with any card.
  const bool filledAtOnce = w[rule::kAutoFillRule] != fill_rule::kNone &&
                            w[rule::kAutoFillRule] != fill_rule::kReservesFromStock &&
                            w[rule::kTableauEmptyFiller] == start_code::kAnyCard;
  if (!gapRows && !filledAtOnce && (IsCommonBuilding(method) || method == build_rule::kSpacesOnly))
    p.Item(SpaceWords(w[rule::kTableauEmptyFiller], w[rule::kPickUpRule] != 1,
                      w[rule::kPickUpRule] == pick_up_rule::kAnyRun && w[rule::kRunRule] == run_rule::kAnyRun),
           {rule::kTableauEmptyFiller});
  if (method == build_rule::kKindsSpaceTest) {
    p.Item(RulesClaim::kNothingBuiltOnTableau,
           "Nothing is built on the tableau: only an empty pile takes a card, and never one from another tableau "
           "pile.");
    p.Explain({rule::kTableauMethod, rule::kTableauEmptyFiller});
  }
  if (method == build_rule::kKindsGridPlacement) {
    p.Item(RulesClaim::kGridPlacedBesideLast,
           "The first card may go into any place of the grid. Each card after it goes into an empty place beside "
           "the one filled last, to its left or right or above or below it; when none of those is empty, into any "
           "empty place.");
    p.Explain({rule::kTableauMethod, rule::kTableauEmptyFiller});
  }
  if (method == build_rule::kNeighbourInSuitOnceStockEmpty) {
    p.Item(RulesClaim::kNothingBuiltWhileStock,
           "Nothing is built on the tableau while the stock holds cards. Once it is out, a card may go on a card "
           "of its own suit one rank above or below it (a king and an ace count as neighbours), and an empty pile "
           "takes any card.");
    p.Explain({rule::kTableauMethod, rule::kTableauEmptyFiller});
  }
  const auto fill = [&p, filledAtOnce](RulesClaim claim, const char* text) {
    p.Item(claim, text);
    p.Explain({rule::kAutoFillRule});
    if (filledAtOnce) p.Explain({rule::kTableauEmptyFiller});
  };
  switch (w[rule::kAutoFillRule]) {
    case fill_rule::kNone: break;
    case fill_rule::kFromFirstReserve:
      fill(RulesClaim::kFillsFromReserve, "An empty pile is filled at once with the top card of the reserve.");
      break;
    case fill_rule::kFromWasteThenStock:
    case fill_rule::kFromWasteBeforeFirstUndo:
    case fill_rule::kWasteThenStockWithReserves:
    case fill_rule::kFromWasteOnceReservesEmpty:
      fill(RulesClaim::kFillsFromWasteThenStock,
           "An empty pile is filled at once with the top card of the waste, or of the stock when the waste is "
           "empty.");
      break;
    case fill_rule::kFromStockThenWaste:
      // A game without a waste fills from the stock alone.
      fill(RulesClaim::kFillsFromStockThenWaste,
           HasTurnedWaste(w) ? "An empty pile is filled at once with the top card of the stock, or of the waste when "
                               "the stock is empty."
                             : "An empty pile is filled at once with the top card of the stock.");
      break;
    case fill_rule::kFromMiddleRow:
      fill(RulesClaim::kFillsFromMiddleRow,
           "A space in the first or the third row is filled at once with the top card of the middle row's pile "
           "in its column or, when that one is out, of the nearest pile to its left that holds cards (round to "
           "the right-most). The middle row's cards serve only to fill these spaces.");
      break;
    case fill_rule::kReservesFromStock:
      fill(RulesClaim::kFillsReservesFromStock, "An empty reserve is filled at once with the top card of the stock.");
      break;
    case fill_rule::kFourFromWasteThenStock:
      fill(RulesClaim::kFillsFourFromWasteThenStock,
           "An empty pile is filled at once with four cards, one by one the top card of the waste, or of the "
           "stock when the waste is empty.");
      break;
    default: break;
  }
  // Only piles that hide cards have cards to turn up.
  if (TableauHidesCards(w)) {
    if (w[rule::kAutomaticFaceUp] == 1)
      p.Item(RulesClaim::kTurnsUpByItself, "A face-down card that comes to the top of a pile is turned up by itself.");
    else
      p.Item(RulesClaim::kClickTurnsUp, "Click a face-down card at the top of a pile to turn it up.");
  }
}

// What a group thrown out of the table is, for the kinds whose groups the
// page can tell; nothing for the others.
std::string PairingWords(const PageWriter& w) {
  const GameKindHooks& kind = KindHooksOf(w[rule::kSpecialGameCode]);
  if (kind.selection.pairRankSum > 0)
    return std::string("Click two ") + (kind.presses.pressesTableauTopsOnly ? "top cards of the tableau piles" : "cards") +
           " whose values add up to " + NumberWord(kind.selection.pairRankSum) +
           " (an ace counts 1, a jack 11, a queen 12 and a king 13): they leave the table together.";
  if (w[rule::kSelectAndRemove] == 0) return "";
  using Takes = bool (*)(const std::vector<int>&, const TableHit&);
  using Complete = bool (*)(const std::vector<int>&);
  const Takes* takes = kind.selection.selectionTakesCard.target<Takes>();
  const Complete* complete = kind.selection.isSelectionComplete.target<Complete>();
  if (!takes || !complete) return "";
  if (*takes == TakesTopPairOfARank && *complete == IsPairOfARankComplete)
    return std::string("Click two cards of the same rank, each the top card of its pile") +
           (kind.selection.selectsFromAnyPile ? " or the waste's" : "") + ": they leave the table together.";
  if (*takes == TakesTableauPairOfARank && *complete == IsPairComplete)
    return "Click two tableau cards of the same rank: they leave the table together.";
  return "";
}

// The memory games scored by pairs found and misses: what pairs and what each scores.
// Both their scores start from one deck's worth of minus points, whatever the deck.
constexpr int kMemoryScoreAtDeal = -52;
std::string MemoryWords(const PageWriter& w) {
  const GameKindHooks& kind = KindHooksOf(w[rule::kSpecialGameCode]);
  using Score = int (*)();
  const Score* score = kind.scoring.tableScore.target<Score>();
  if (!kind.selection.isMemoryGame || !score || (*score != ConcentrationPairsScore && *score != MemoryPairsScore))
    return "";
  const MemoryEndPage& points = kind.end.memoryEndPage;
  std::string text = std::string("Click a face-down card, then another, to turn them up: ") +
                     (kind.selection.memoryPairsAreTwins ? "the same card of the two decks" : "two cards of the same rank") +
                     " make a pair, which leaves the table; two cards that make no pair are turned face down again. "
                     "The score starts at " + IntToStr(kMemoryScoreAtDeal) + "; each pair found adds " +
                     IntToStr(points.eachMatch);
  if (points.eachMiss < 0) text += " and each miss takes away " + IntToStr(-points.eachMiss);
  return text + ".";
}

// The memory game of a run from the ace: what continues it and what each card scores.
std::string MemoryRunWords(const PageWriter& w) {
  const GameKindHooks& kind = KindHooksOf(w[rule::kSpecialGameCode]);
  using Score = int (*)();
  const Score* score = kind.scoring.tableScore.target<Score>();
  if (!kind.selection.isMemoryGame || !score || *score != AceToKingRunScore) return "";
  const MemoryEndPage& points = kind.end.memoryEndPage;
  return "Click a face-down card to turn it up. The cards turned up make a run: an ace first, then a two of any "
         "suit, a three, and so on up to a king. A card that does not follow turns the whole run face down again, "
         "and the run starts over from an ace. The score starts at " +
         IntToStr(kMemoryScoreAtDeal) + "; each card of the run adds " + IntToStr(points.eachMatch) +
         " and each miss takes away " + IntToStr(-points.eachMiss) + ".";
}

// The groups a select-and-remove kind throws out, one clause each, by the
// kind's test of a complete group; nothing for the kinds told otherwise.
constexpr int kKingValue = 13;
std::vector<std::string> GroupClauses(const PageWriter& w) {
  const GameKindHooks& kind = KindHooksOf(w[rule::kSpecialGameCode]);
  using Takes = bool (*)(const std::vector<int>&, const TableHit&);
  using Complete = bool (*)(const std::vector<int>&);
  const Takes* takes = kind.selection.selectionTakesCard.target<Takes>();
  const Complete* complete = kind.selection.isSelectionComplete.target<Complete>();
  if (w[rule::kSelectAndRemove] == 0 || !takes || !complete) return {};
  const int sum = w[rule::kSelectAndRemove];
  if (*complete == IsRankSumComplete && *takes == TakesAnyCard)
    return {"cards whose values add up to " + NumberWord(sum)};
  if (*complete == IsRankSumComplete && *takes == TakesTwoAtMost)
    return {"one card or two whose values add up to " + NumberWord(sum) +
            (sum <= kKingValue ? " (" + std::string(sum == 1 || sum == 8 ? "an " : "a ") + RankName(sum) + " alone)" : "")};
  if (*complete == IsTensOrCourtsComplete) {
    const std::string numbers = sum == select_and_remove::kPairsMakingTen
                                    ? "two cards from ace to nine whose values add up to ten"
                                    : "cards from ace to nine whose values add up to " + NumberWord(sum);
    return {numbers, "the four tens, the four jacks, the four queens or the four kings"};
  }
  if (*complete == IsElevenOrCourtsComplete)
    return {"two cards whose values add up to eleven", "a jack, a queen and a king"};
  if (*complete == IsEighteenComplete)
    return {"an ace alone", "a court card with three cards of different ranks from two to ten whose values add up to "
                            "eighteen"};
  if (*complete == IsNinesOrTenToKingComplete)
    return {"a nine alone or two cards whose values add up to nine", "a ten, a jack, a queen and a king"};
  return {};
}

// The pairs of the grids, by where the two cards lie.
RulesSentence GridPairWords(const PageWriter& w) {
  using Takes = bool (*)(const std::vector<int>&, const TableHit&);
  const Takes* takes = KindHooksOf(w[rule::kSpecialGameCode]).selection.selectionTakesCard.target<Takes>();
  if (w[rule::kSelectAndRemove] == 0 || !takes) return {RulesClaim::kNothing, ""};
  if (*takes == TakesNeighboursOfARank)
    return {RulesClaim::kGridNeighboursPaired,
            "Click two cards of the same rank that touch in the grid, side by side, one above the other or corner "
            "to corner: they leave the table together."};
  if (*takes == TakesSuitPartnersInLine)
    return {RulesClaim::kGridSuitPartnersPaired,
            "Click two cards of the same suit in the same row or the same column of the grid, however far apart: "
            "they leave the table together. An ace never leaves."};
  return {RulesClaim::kNothing, ""};
}

std::string GroupWords(const PageWriter& w) {
  const std::vector<std::string> clauses = GroupClauses(w);
  if (clauses.empty()) return "";
  std::string text = "Click ";
  for (size_t i = 0; i < clauses.size(); ++i) text += (i == 0 ? "" : ", or ") + clauses[i];
  // The kinds that take their groups from the tableau's piles alone.
  using Takes = bool (*)(const std::vector<int>&, const TableHit&);
  const Takes* takes = KindHooksOf(w[rule::kSpecialGameCode]).selection.selectionTakesCard.target<Takes>();
  if (takes && *takes == TakesTableauElevensOrCourts) text += ", all from the tableau";
  return text + ": they leave the table together. An ace counts 1, a jack 11, a queen 12 and a king 13.";
}

// The sentences a special code's kind adds to the page, written once for
// every game of the kind with the game's own values.
struct KindSentences {
  int code;
  void (*write)(PageWriter& p);
};

void WriteWasteFollowing(PageWriter& p) {
  p.Item(RulesClaim::kWasteFollowing,
         "Click a tableau pile's top card to play it onto the waste when it is one rank above or below the "
         "waste's top card, in any suit; a king never goes on an ace, nor an ace on a king.");
}

void WriteWasteFollowingRound(PageWriter& p) {
  p.Item(RulesClaim::kWasteFollowingRound,
         "Click a tableau pile's top card to play it onto the waste when it is one rank above or below the "
         "waste's top card, in any suit; a king and an ace count as neighbours, either way.");
}

void WriteCountedStock(PageWriter& p) {
  p.Item(RulesClaim::kCountedStock,
         "As each card is turned from the stock, a rank is called: ace for the first card, then two, three "
         "and so on up to king, and round again; the calling goes on through every pass. A card turned when "
         "its own rank is called may go to the foundation; the last card left goes there whatever its "
         "rank. The rank called with the card last turned shows below the waste.");
}

void WriteGapRowsInARing(PageWriter& p) {
  p.Item(RulesClaim::kGapRowsInARing,
         "A gap takes the card of the same suit one rank above the card before it, or one rank below the card "
         "after it; an ace may also follow a queen. The rows form one ring: the last place of a row is followed "
         "by the first place of the next, and the last row by the first. Right-click a card to move it into the "
         "first gap that takes it.");
}

void WriteGapRowsOfRuns(PageWriter& p) {
  p.Item(RulesClaim::kGapFollowsLowerCard,
         "Drag a card into a gap that follows the card of its own suit one rank below it: the seven of clubs "
         "into the gap right of the six of clubs. A gap at the start of a row takes any two; a gap after a king "
         "takes nothing. Right-click a card to move it into the first gap that takes it.");
}

void WriteNoDealOverSpaces(PageWriter& p) {
  p.Item(RulesClaim::kNoDealOverSpaces,
         "No card is turned from the stock while a tableau pile is empty: fill the space first, as long as "
         "the stock or the waste holds cards.");
}

void WriteCoveredRows(PageWriter& p) {
  p.Item(RulesClaim::kCoveredRows,
         "The tableau lies in five rows of eight. A tableau card may be played only when the place below it "
         "is empty or, from the second row on, the place above it; the cards of the fifth row are always "
         "free. An empty place takes a card only once its row has been dealt.");
}

void WriteTwinMatches(PageWriter& p) {
  const PageWriter& w = p;
  const int eachMatch = KindHooksOf(w[rule::kSpecialGameCode]).end.memoryEndPage.eachMatch;
  p.Item(RulesClaim::kTwinsLaidAndMatched,
         "The ten foundation cards show for ten seconds; then they turn face down, and the twin of each, the same "
         "card, is laid face up on one of tableau piles 11 to 20, in a place of chance. Move each twin into the "
         "one of tableau piles 1 to 10 numbered as the foundation you remember it from (pile 1 for the first). "
         "Once piles 1 to 10 all hold a card the foundations turn up again: the score starts at " +
             IntToStr(-w[rule::kDeckSize]) + ", and each twin lying in the pile of its own card adds " +
             IntToStr(eachMatch) + ".");
}

void WriteCoverASuit(PageWriter& p) {
  p.Item(RulesClaim::kCoverASuit,
         "When two or more of the row's top cards are of one suit, click each card of that suit: once all of "
         "them are chosen, each is covered with a card from the stock. A covered card is out of play.");
  // The covering is the game's way of filling the row.
  p.Explain({rule::kAutoFillRule});
}

void WriteFourOfAKind(PageWriter& p) {
  p.Item(RulesClaim::kFourOfAKindLeave, "When four cards of one rank lie together on top of a pile, they leave the table.");
}

void WriteClock(PageWriter& p) {
  p.Item(RulesClaim::kClockLostByKings,
         "The game is lost when the fourth king is turned up on pile 13 before every other card lies on its "
         "own pile.");
}

void WriteFoundationHints(PageWriter& p) {
  p.Item(RulesClaim::kFoundationHintLabels, "A label by each foundation shows the rank it takes next.");
}

// The points of the poker hands, as the grid scores them.
struct PokerHandPoints {
  const char* hand;
  int points;
};
constexpr PokerHandPoints kPokerHandPoints[] = {
    {"a royal flush", 100}, {"a straight flush", 75}, {"four of a kind", 50}, {"a full house", 25},
    {"a flush", 20},        {"a straight", 15},       {"three of a kind", 10}, {"two pairs", 5},
    {"one pair", 2},
};

void WritePokerSquares(PageWriter& p) {
  std::string text = "Every full row and every full column of the grid scores as a poker hand: ";
  for (size_t i = 0; i < std::size(kPokerHandPoints); ++i)
    text += std::string(i == 0 ? "" : i + 1 == std::size(kPokerHandPoints) ? " and " : ", ") +
            kPokerHandPoints[i].hand + " " + IntToStr(kPokerHandPoints[i].points);
  p.Item(RulesClaim::kPokerHandsScore,
         text + "; any other hand scores nothing. An ace counts high or low in a straight, which does not go round "
                "the corner.");
}

void WriteBaseCardsInOrder(PageWriter& p) {
  p.Item(RulesClaim::kPilesInOrderScore,
         "Put the cards in order, the lowest card on the first pile: the score starts at minus one point for each "
         "card of the deck, and adds 10 for each pile, counted from the first, that holds the card of its place; "
         "the count stops at the first pile out of place.");
}

// The kinds whose special code the page tells in a sentence told elsewhere:
// the fill from the middle row, the foundations' discard or count, the goal.
void ToldElsewhere(PageWriter&) {}

constexpr KindSentences kKindSentences[] = {
    {special_code::kWasteFollowing, WriteWasteFollowing},
    {special_code::kWasteFollowingRoundTheCorner, WriteWasteFollowingRound},
    {special_code::kWasteRankNeighbours, WriteWasteFollowingRound},
    {special_code::kCountedStock, WriteCountedStock},
    {special_code::kGapRowsInARing, WriteGapRowsInARing},
    {special_code::kGapRowsOfSuitRuns, WriteGapRowsOfRuns},
    {special_code::kNoDealOverSpaces, WriteNoDealOverSpaces},
    {special_code::kCoveredRows, WriteCoveredRows},
    {special_code::kCoverASuit, WriteCoverASuit},
    {special_code::kTwinMatches, WriteTwinMatches},
    {special_code::kFourOfAKind, WriteFourOfAKind},
    {special_code::kFaceDownCardsFixed, WriteClock},
    {special_code::kFoundationHints, WriteFoundationHints},
    {special_code::kDoubledFoundations, WriteFoundationHints},
    {special_code::kPokerSquares, WritePokerSquares},
    {special_code::kPokerSquaresToo, WritePokerSquares},
    {special_code::kBaseCardsInOrder, WriteBaseCardsInOrder},
    {special_code::kMiddleRowFixed, ToldElsewhere},
    {special_code::kSumOfNinetyOne, ToldElsewhere},
    {special_code::kNineDownToOne, ToldElsewhere},
};

// The rules of the game's special kind, by what the kind does.
void WriteKindsOwnRules(PageWriter& p) {
  const PageWriter& w = p;
  if (const std::string own = KindsFoundationWords(w); !own.empty()) {
    p.Item(RulesClaim::kDiscardWhenOutranked, own);
    return;
  }
  if (const std::string pairs = PairingWords(w); !pairs.empty()) {
    p.Item(RulesClaim::kPairsRemoved, pairs);
    p.Explain({rule::kSelectAndRemove});
    return;
  }
  if (const RulesSentence grid = GridPairWords(w); !grid.text.empty()) {
    p.Item(grid);
    p.Explain({rule::kSelectAndRemove});
    return;
  }
  if (const std::string groups = GroupWords(w); !groups.empty()) {
    p.Item(RulesClaim::kGroupsRemoved, groups);
    p.Explain({rule::kSelectAndRemove});
    return;
  }
  if (const std::string memory = MemoryWords(w); !memory.empty()) {
    p.Item(RulesClaim::kMemoryScores, memory);
    return;
  }
  if (const std::string run = MemoryRunWords(w); !run.empty()) {
    p.Item(RulesClaim::kMemoryRun, run);
    return;
  }
  const GameKindHooks& kind = KindHooksOf(w[rule::kSpecialGameCode]);
  if (kind.drawing.showsFoundationRowSums) {
    p.Item(RulesClaim::kRowSumsSwap,
           "Beside each row of four cards stands the sum its cards must make (an ace counts 1). Click one card, "
           "then another: the two change places.");
    return;
  }
  if (kind.drawing.showsTargetSum) {
    p.Item(RulesClaim::kCellsMakeTargetSum,
           "Move five of the tableau's cards into the five cells, any card into an empty cell and one card to a "
           "cell, so that their values add up to the target sum shown on the table (an ace counts 1).");
    p.Explain({rule::kFoundationMethod});
    return;
  }
  // A kind whose only rule of its own is its goal, told under "How to win".
  if (kind.end.wonTestedAfterMoveToReserve) {
    p.explainsSpecialCode = true;
    return;
  }
  if (kind.drawing.countsCardsPerPile) {
    p.Item(RulesClaim::kCardCountLabels,
           "A label above each pile shows how many cards it holds; a pile of thirteen cards shows \"Completed\".");
    return;
  }
  // The kind that sends a misplaced lone card back where the card dropped on it came from.
  if (kind.drawing.loneCardOffBaseStaysOnTop) {
    p.Item(RulesClaim::kLoneCardsSwap,
           "When a card lies alone on a pile it does not start, and the card that starts that pile lies alone on "
           "a pile the first card starts, drop one on the other and the two change places.");
    p.Item(RulesClaim::kDealsWhileAllButLastHold,
           "The stock deals only while every tableau pile but the last holds cards: fill the spaces first.");
    return;
  }
  using Complete = bool (*)(const std::vector<int>&);
  const Complete* complete = kind.selection.isSelectionComplete.target<Complete>();
  if (complete && *complete == IsCourtsMatchedByNumbersComplete) {
    p.Item(RulesClaim::kCourtsMatchedBySums,
           "Click a court card and a group of cards at the end of the row whose values add up to its own (an ace "
           "counts 1, a jack 11, a queen 12 and a king 13): they leave the table together.");
    return;
  }
  if (complete && *complete == IsRowMatchComplete) {
    p.Item(RulesClaim::kRowMatchesLeave,
           "Click one card of the row, or two lying side by side, when the card two places to their left and the "
           "card two places to their right share their suit or their rank (one card lies between each of them and "
           "the cards clicked): the cards clicked leave the table.");
    using Takes = bool (*)(const std::vector<int>&, const TableHit&);
    const Takes* takes = kind.selection.selectionTakesCard.target<Takes>();
    if (takes && *takes == TakesTwoInRowButTheRoyalCouple)
      p.Item(RulesClaim::kRoyalCoupleStays, "The queen and the king of hearts are never clicked: they stay in the row.");
    return;
  }
  using Remove = void (*)();
  const Remove* remove = kind.selection.removeSelection.target<Remove>();
  if (remove && *remove == ApplySelectedRowMatch) {
    p.Item(RulesClaim::kRowCardCoversMatch,
           "Click two cards of the row that share their suit or their rank and lie side by side or with two cards "
           "between them: the right-hand card takes the place of the left-hand one, which leaves the table.");
    return;
  }
  if (complete && *complete == IsSevensInRowComplete) {
    p.Item(RulesClaim::kRowSevensLeave,
           "Click one card or more lying side by side in the row whose values add up to seven or a multiple of "
           "seven (an ace counts 1, a jack 11, a queen 12 and a king 13): they leave the table together.");
    return;
  }
  if (complete && *complete == IsDecadeInRowComplete) {
    p.Item(RulesClaim::kRowDecadesLeave,
           "Click two or more cards lying side by side in the row whose values add up to ten, twenty or thirty (an "
           "ace counts 1 and a jack, a queen or a king 10): they leave the table together.");
    return;
  }
  for (const KindSentences& kindSentences : kKindSentences) {
    if (kindSentences.code != w[rule::kSpecialGameCode]) continue;
    kindSentences.write(p);
    p.explainsSpecialCode = true;
  }
}

void WriteSpecial(PageWriter& p) {
  const size_t before = p.sentences.size();
  WriteKindsOwnRules(p);
  // Every sentence of this part tells the kind's rules, how cards are selected included.
  if (p.sentences.size() > before) {
    p.explainsSpecialCode = true;
    if (p[rule::kSelectAndRemove] != 0) p.Explain({rule::kSelectAndRemove});
  }
}

// The goals of the kinds that are not won by clearing the table, by the won
// test the kind runs.
struct KindGoal {
  bool (*won)();
  const char* words;
};
constexpr KindGoal kKindGoals[] = {
    {IsEveryTableauPileFilled,
     "The game is over, and won, when every place of the grid holds a card; the hands it makes are the score."},
    {AreRowsRunsFromTwoBeforeAGap,
     "The game is won when every row holds a run of one suit from a two upward, with the row's gap at its end."},
    {IsStockOutWithFourOnFirstPile, "The game is won when the stock is out and four cards or fewer are left."},
    {IsStockOutWithOneCardLeft, "The game is won when the stock is out and only one card is left."},
    {IsOneCardOnEveryPile, "The game is won when every tableau pile holds one card."},
    {IsStockOutWithAnAceAlonePerPile,
     "The game is won when the stock is out and every tableau pile holds nothing but an ace."},
    {IsAPileNineDownToOne,
     "The game is won when one pile holds all nine cards, the nine at the bottom and the ace on top."},
    {AreFourPilesLeft, "The game is won when only four piles still hold cards."},
    {IsStockEmpty, "The game is won when the whole stock has been dealt."},
    {DoGridRowSumsMatchTheirTargets,
     "The game is won when the cards of every row add up to the sum shown on the row's right."},
    {AreEightCardsLeftInFirstReserve,
     "The game is won when the stock, the waste and every tableau pile are empty and eight cards lie on the first "
     "reserve: every other card is on the foundations."},
    {DoFiveFoundationSumsMatchTheirTarget,
     "The game is won when the cards in the five cells add up to the target sum shown on the table."},
    {AreFirst24PilesOfFour, "The game is won when each of the first 24 tableau piles holds four cards."},
    {AreFoundationsAfterFirstEmpty,
     "The game is won when every court card has left the table; the cards left in the row do not count."},
};

// The goal of the game's kind; nothing for the kinds won by a cleared table.
std::string KindsWinningWords(const PageWriter& w) {
  const GameKindHooks& hooks = KindHooksOf(w[rule::kSpecialGameCode]);
  using Won = bool (*)();
  const Won* won = hooks.end.isGameWon.target<Won>();
  using Announce = void (*)();
  const Announce* announce = hooks.end.announceWin.target<Announce>();
  const std::string target = IntToStr(w[rule::kScoreToWin]);
  // The memory grids are won once played out with the score to win.
  if (hooks.selection.isMemoryGame && !won)
    return "The game ends when every card has been turned up; it is won with a final score of " + target +
           " or more.";
  if (announce && *announce == AnnounceSequenceOf91)
    return "The game is won when the top cards of the piles add up to 91 (an ace counts 1, a jack 11, a queen 12 "
           "and a king 13), as one card of every rank does.";
  const std::string ownGoal = "The game is won by a goal of its own rather than by clearing the table.";
  if (!won) return ownGoal;
  if (*won == IsTableCleared) return "";
  // Every card counted (5 a card, less the deck): each pile a run upward from its bottom card.
  using Score = int (*)();
  const Score* score = hooks.scoring.tableScore.target<Score>();
  constexpr int kPointsPerCardInPlace = 5;
  const int everyCardInPlace = (kPointsPerCardInPlace - 1) * w[rule::kDeckSize];
  if (*won == IsScoreToWinReached && score && *score == PileRankStepsScore && w[rule::kScoreToWin] == everyCardInPlace)
    return "The game is won when all " + IntToStr(w[rule::kDeckSize]) +
           " cards lie in the tableau piles, each pile a run upward from its bottom card" +
           (w[rule::kTableauCapacity] * w[rule::kTableauCount] == w[rule::kDeckSize]
                ? ": every pile full, " + Count(w[rule::kTableauCapacity], "card", "cards") + " each."
                : ".");
  if (*won == IsScoreToWinReached) return "The game is won when the score reaches " + target + ".";
  if (*won == IsRowSequenceScoreToWinReached) return "The game is won when the runs in the rows score " + target + ".";
  // The royal couple stays to the end.
  if (*won == IsStockOutWithFourOnFirstPile && hooks.stock.dealsHeartsQueenAndKing)
    return "The game is won when the stock is out and only the queen and the king of hearts are left, side by side.";
  // The eight cards kept back are the aces where their own pile takes nothing else.
  if (*won == AreEightCardsLeftInFirstReserve && w[rule::kReserveRule] == reserve_rule::kAcesAlternating)
    return "The game is won when the stock, the waste and every tableau pile are empty and the eight aces lie on "
           "their pile: every other card is on the foundations.";
  for (const KindGoal& goal : kKindGoals)
    if (*won == goal.won) return goal.words;
  return ownGoal;
}

void WriteWinning(PageWriter& p) {
  const PageWriter& w = p;
  p.Heading("How to win");
  if (const std::string own = KindsWinningWords(w); !own.empty()) {
    p.Paragraph(RulesClaim::kGoalOfItsOwn, own);
  } else if (w[rule::kSelectAndRemove] != 0) {
    // The groups leave for the second waste, not for the foundations.
    p.Paragraph(RulesClaim::kGoalThrownOut, w[rule::kStockDealt] > 0
                                                ? "The game is won when every card, the stock's included, has been "
                                                  "thrown out."
                                                : "The game is won when every card has been thrown out.");
  } else if (w[rule::kFoundationCount] > 0) {
    if (w[rule::kFoundationBase] == start_code::kCompletedRunsFromKing ||
        w[rule::kFoundationBase] == start_code::kCompletedRunsInSuit)
      p.Paragraph(RulesClaim::kGoalCompleteRuns,
                  "Build complete runs from king down to ace, " + CompletedRunWords(w) +
                      ", on the tableau; each one leaves for a foundation. The game is won when all " +
                      IntToStr(w[rule::kDeckSize]) + " cards are on the foundations.");
    else
      p.Paragraph(RulesClaim::kGoalAllOnFoundations,
                  "The game is won when all " + IntToStr(w[rule::kDeckSize]) + " cards are on the foundations.");
  } else {
    p.Paragraph(RulesClaim::kGoalClearedTableau, "The game is won when every card of the tableau has been played away.");
  }
  if (w[rule::kAutoplayAllowed] == 1)
    p.Paragraph(RulesClaim::kAutoplay, "Autoplay may move cards to the foundations for you when they are sure to go there.");
}

// The cards the words deal: stock, waste, tableau, reserves and the
// foundations' start cards.
int CardsDealt(const PageWriter& w) {
  int cards = w[rule::kStockDealt] + w[rule::kVisibleStockDealt];
  for (int i = 0; i < w[rule::kTableauCount]; ++i) cards += TableauDealtCards(w, i);
  for (int r = 0; r < w[rule::kReserveCount]; ++r) cards += w[rule::kReserveDealt + r];
  for (int f = 0; f < w[rule::kFoundationCount]; ++f) cards += w[rule::kFoundationStartCard + f] != 0 ? 1 : 0;
  return cards;
}

std::string AttributeRow(const char* key, const std::string& value) {
  return value.empty() ? "" : std::string("<tr><td class=\"k\">") + key + "</td><td><b>" + Escape(value) + "</b></td></tr>";
}

}  // namespace

RuleWords ReadAllRuleWords(int game) {
  std::vector<int> rules;
  for (int r = 1; r <= GameRulesRecord::kWordCount - 1; ++r) rules.push_back(r);
  RuleWords words = ReadGameRuleValues(game, rules);
  words.insert(words.begin(), 0);
  return words;
}

RulesPage BuildRulesPageFromWords(const std::string& name, int family, const RuleWords& words,
                                  const std::string& variantNote) {
  PageWriter p(words);
  const PageWriter& w = p;
  RulesPage page;
  page.title = name;
  const GameFamilyRow* row = FindFamilyRowByFamily(family);
  const long decks = std::lround(w[rule::kDeckSize] / 52.0);
  p.html = "<h1>" + Escape(name) + "</h1>";
  std::string intro = "A game ";
  if (row && row->folderCode != 0) {
    const std::string caption = row->caption;
    const bool type = caption.size() > 5 && caption.compare(caption.size() - 5, 5, " type") == 0;
    intro += (type ? "of the " : "among the ") + Escape(caption) + ", ";
  }
  intro += "played with " + (decks <= 1 ? std::string("one deck") : Count(static_cast<int>(decks), "deck", "decks"));
  intro += " of " + IntToStr(w[rule::kDeckSize]) + " cards";
  const int jokers = w[rule::kJokersInPlay] == 1 ? w[rule::kJokerCount] : 0;
  if (jokers > 0) intro += " and " + Count(jokers, "joker", "jokers");
  // A deal that keeps part of the deck out says how many cards play. The
  // words leave out the odd card some deals lay by their own style (a
  // foundation's base, a waste's first card): a whole rank or more missing
  // is a deck played in part.
  constexpr int kOneRankOfCards = 4;
  constexpr int kSumGridCards = 16;
  const int takenAway = CardsTakenAwayAfterDeal(w);
  const int inPlay = w[rule::kDealStyle] == deal_style::kSumGrid ? kSumGridCards : CardsDealt(w) - takenAway;
  if (inPlay > 0 && takenAway > 0)
    intro += ", of which " + IntToStr(inPlay) + " stay on the table after the deal.";
  else if (inPlay > 0 && inPlay <= w[rule::kDeckSize] - kOneRankOfCards)
    intro += ", of which " + IntToStr(inPlay) + " are dealt.";
  else
    intro += ".";
  p.Paragraph(RulesClaim::kDeck, intro);
  if (!variantNote.empty()) p.Paragraph(RulesClaim::kVariantNote, Escape(variantNote));

  p.Heading("The piles");
  WriteStock(p);
  WriteFoundations(p);
  WriteTableau(p);
  WriteReserves(p);
  p.Heading("Building and moving");
  WriteTableauPlay(p);
  WriteSpecial(p);
  WriteWinning(p);

  // The game's attributes, as the chooser shows them.
  p.Heading("About this game");
  p.html += "<table class=\"facts\">" +
            AttributeRow("Game time:", GameAttributeWord(rule::kGameTime, w[rule::kGameTime])) +
            AttributeRow("Difficulty level:", GameAttributeWord(rule::kDifficulty, w[rule::kDifficulty])) +
            AttributeRow("Chance of winning:", GameAttributeWord(rule::kChanceOfWinning, w[rule::kChanceOfWinning])) +
            AttributeRow("Skill level:", GameAttributeWord(rule::kSkill, w[rule::kSkill])) +
            AttributeRow("Redeals:", RedealText(w[rule::kRedealLimit])) + "</table>";
  p.html += "<p><a href=\"help:1\">All games</a></p>";
  page.html = p.html;
  page.sentences = p.sentences;
  page.explainedWords = p.explained;
  page.explainsSpecialCode = p.explainsSpecialCode;
  return page;
}

std::optional<RulesPage> BuildRulesPage(int game) {
  if (MainGame().GetGameIndexByNumber(game) < 0) return std::nullopt;
  StringList lines;
  const std::string note = gamesdat::ReadLines(lines) ? gamesdat::FindVariantNote(lines, game) : std::string();
  return BuildRulesPageFromWords(MainGame().GetGameNameByNumber(game), MainGame().GetGameFamilyByNumber(game),
                                 ReadAllRuleWords(game), note);
}

RulesPage BuildHelpContentsPage() {
  RulesPage page;
  page.title = "Contents";
  page.html = "<h1>Quillbay 2001</h1><p>The rules of every game:</p><ul>";
  for (const ChooserGameRow& row : BuildChooserGameRows())
    page.html += "<li><a href=\"help:" + IntToStr(kRulesContextBase + row.number) + "\">" + Escape(row.name) +
                 "</a></li>";
  page.html += "</ul>";
  return page;
}
