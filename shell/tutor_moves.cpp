#include "shell/tutor_moves.h"

#include <deque>
#include <set>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/pile_ref.h"
#include "engine/rule_checker.h"
#include "engine/rule_words.h"
#include "engine/table_snapshots.h"
#include "foundation/card_codes.h"
#include "foundation/text_utils.h"

namespace {

// The building methods of the tableau piles that take the stock's cards
// one to each pile in turn.
constexpr int kDealToPileRules[] = {17, 18, 19};

std::string g_triedMoves;
// Beside each record, the table as it stood when the move was recorded, with
// the moved card and the cards on it left out (TableAround). The same card
// and places can mean an undo or a fresh move: moving the card back is an
// undo only while the rest of the table is as the move left it.
std::deque<std::string> g_triedTables;

// A tried-move record: the card as a pile writes it, then the kind and index
// of the pile it lies on, then those of the target.
constexpr int kRecordKindWidth = 2;
constexpr int kRecordIndexWidth = 3;
constexpr int kRecordTargetWidth = kRecordKindWidth + kRecordIndexWidth;
constexpr int kRecordTargetAt = kCardTextWidth + kRecordTargetWidth;
static_assert(kRecordTargetAt + kRecordTargetWidth == kTriedMoveLength);

int RecordedCard(const std::string& record) { return StrToIntDef(record.substr(0, kCardTextWidth), 0); }

// The table, every card with its face, without `card` and the cards lying on
// it; empty for no card (a stock hint).
std::string TableAround(int card) {
  if (card < 1) return {};
  StringList lines;
  SaveTableSnapshot(lines);
  std::string table;
  for (std::string& line : lines) {
    if (const size_t at = SnapshotGroupOfCard(line, card); at != std::string::npos) line.erase(at);
    table += line;
    table += '|';
  }
  return table;
}

// Every table the demo has made a move from since the list was last emptied:
// a move back to one of them would send the demo round in a circle.
std::set<std::string> g_demoTables;

std::string TableKey(const StringList& lines) {
  std::string key;
  for (const std::string& line : lines) {
    key += line;
    key += '|';
  }
  return key;
}

// The snapshot line of a pile.
int SnapshotLineOf(const PileRef& pile) {
  switch (pile.kind) {
    case kKindFoundation: return kSnapshotFirstFoundationLine + pile.index;
    case kKindTableau: return kSnapshotFirstTableauLine + pile.index;
    case kKindReserve: return kSnapshotLineCount - rule::kReserveSlots + pile.index;
    default: return IsStockGroup(pile) ? StockGroupPlace(pile) : -1;
  }
}

// The table as it would stand after the card, and the cards on it, went onto
// the target pile; empty when the card lies nowhere.
std::string TableAfterMove(int card, const PileRef& target) {
  StringList lines;
  SaveTableSnapshot(lines);
  const int to = SnapshotLineOf(target);
  if (to < 0 || to >= static_cast<int>(lines.size())) return {};
  for (std::string& line : lines) {
    const size_t at = SnapshotGroupOfCard(line, card);
    if (at == std::string::npos) continue;
    const std::string moving = line.substr(at);
    line.erase(at);
    lines[static_cast<size_t>(to)] += moving;
    return TableKey(lines);
  }
  return {};
}

// The record is in the list and was made on this table around its card.
bool IsMoveInTriedListAround(const std::string& record, const std::string& table) {
  size_t k = 0;
  for (size_t at = 0; at + kTriedMoveLength <= g_triedMoves.size(); at += kTriedMoveLength, ++k)
    if (g_triedMoves.compare(at, kTriedMoveLength, record) == 0 && g_triedTables[k] == table) return true;
  return false;
}

std::string Record(int card, int fromKind, int fromIndex, int targetKind, int targetIndex) {
  if (targetKind == kKindReserve) targetIndex = 0;
  return CardCodeText(card) + IntToStrZero(fromKind, kRecordKindWidth) + IntToStrZero(fromIndex, kRecordIndexWidth) +
         IntToStrZero(targetKind, kRecordKindWidth) + IntToStrZero(targetIndex, kRecordIndexWidth);
}

// A record names the card's own pile by kind and index for a tableau pile or
// a reserve, the waste by the second waste's kind, and any other place as -1.
PileRef RecordedSource(int card) {
  const PileRef pile = PileOfCard(card);
  if (pile.kind == kKindTableau || pile.kind == kKindReserve) return pile;
  if (pile.kind == kKindWaste) return {kKindSecondWaste, 0};
  return {-1, 0};
}

// A record names a target in the stock group, or a reserve, by its kind alone.
int RecordedTargetIndex(const PileRef& target) {
  return IsStockGroup(target) || target.kind == kKindReserve ? 0 : target.index;
}

// The card lies on the card below it in a legal build of its tableau pile.
bool BuildsOnCardBelow(int pile, int card) {
  const std::string& cards = TableauPile(pile);
  for (int k = 1; k < PileCardCount(cards); ++k) {
    if (PileCardAt(cards, k) != card) continue;
    const int below = PileCardAt(cards, k - 1);
    return !IsCardFaceDown(below) && CheckMoveAllowed(TableauMoveQuery(pile, below, card, false));
  }
  return false;
}

bool IsDealToPileRule(int rule) {
  for (int code : kDealToPileRules)
    if (rule == code) return true;
  return false;
}

// The tableau pile a stock or waste card belongs on: the first whose top is
// one rank higher, else the first non-empty one with a higher top, else the
// one with the fewest cards.
int PreferredPileForStockCard(int card) {
  const int piles = TableauPilesInUse();
  const int rank = CardRank(card);
  for (int i = 0; i < piles; ++i)
    if (RankOrNone(PileTop(TableauPile(i))) == rank + 1) return i;
  for (int i = 0; i < piles; ++i) {
    const int top = PileTop(TableauPile(i));
    if (top >= 1 && CardRank(top) > rank) return i;
  }
  int fewest = 0;
  for (int i = 1; i < piles; ++i)
    if (PileCardCount(TableauPile(i)) < PileCardCount(TableauPile(fewest))) fewest = i;
  return fewest;
}

}  // namespace

int TutorMode() { return MainGame().Word(kWordTutorMode); }
void SetTutorMode(int mode) { MainGame().SetWord(kWordTutorMode, mode); }

const std::string& TriedMoves() { return g_triedMoves; }

std::string TriedMoveRecord(int card, int fromKind, int fromIndex, int targetKind, int targetIndex) {
  return Record(card, fromKind, fromIndex, targetKind, targetIndex);
}

std::string TriedMoveRecordFromHere(int card, const PileRef& target) {
  const PileRef from = RecordedSource(card);
  return Record(card, from.kind, from.index, target.kind, RecordedTargetIndex(target));
}

std::string StockHintRecord(int pile) { return Record(0, 0, 0, 0, pile); }

void RecordTriedMove(const std::string& record) {
  if (TutorMode() == kTutorDemo) {
    StringList lines;
    SaveTableSnapshot(lines);
    g_demoTables.insert(TableKey(lines));
  }
  g_triedMoves += record;
  g_triedTables.push_back(TableAround(RecordedCard(record)));
  if (g_triedMoves.size() > static_cast<size_t>(kTriedMovesMax)) {
    g_triedMoves.erase(0, kTriedMoveLength);
    g_triedTables.pop_front();
  }
}

bool IsMoveInTriedList(const std::string& record) {
  for (size_t at = 0; at + kTriedMoveLength <= g_triedMoves.size(); at += kTriedMoveLength)
    if (g_triedMoves.compare(at, kTriedMoveLength, record) == 0) return true;
  return false;
}

void ForgetTriedMoveRecords() {
  g_triedMoves.clear();
  g_triedTables.clear();
}

void ClearTriedMoves(bool all) {
  if (all) {
    g_triedMoves.clear();
    g_triedTables.clear();
    g_demoTables.clear();
    return;
  }
  if (TutorMode() == kTutorDemo || g_triedMoves.size() <= static_cast<size_t>(kTriedMoveLength)) return;
  g_triedMoves.erase(0, g_triedMoves.size() - kTriedMoveLength);
  g_triedTables.erase(g_triedTables.begin(), g_triedTables.end() - 1);
}

bool IsMoveNotRepeated(int card, const PileRef& target) {
  if (g_triedMoves.size() < static_cast<size_t>(kTriedMoveLength)) return true;
  const std::string last = g_triedMoves.substr(g_triedMoves.size() - kTriedMoveLength);
  const std::string move = Record(card, 0, 0, target.kind, RecordedTargetIndex(target));
  const bool sameCard = last.compare(0, kCardTextWidth, move, 0, kCardTextWidth) == 0;
  const bool sameTarget = last.compare(kRecordTargetAt, kRecordTargetWidth, move, kRecordTargetAt, kRecordTargetWidth) == 0;
  return !(sameCard && !sameTarget);
}

std::string TableKeyAfterMove(int card, const PileRef& target) { return TableAfterMove(card, target); }

std::string TableKeyNow() {
  StringList lines;
  SaveTableSnapshot(lines);
  return TableKey(lines);
}

bool WasMoveTried(int card, const PileRef& target) {
  // A card played to the second waste pile never comes back: the demo needs
  // no record of it, but a hint shown once is not shown again in its round.
  if (target.kind == kKindSecondWaste && TutorMode() == kTutorDemo) return false;
  const PileRef from = RecordedSource(card);
  if (TutorMode() == kTutorDemo) {
    // The demo goes round in a circle by coming back to a table it has
    // moved from.
    if (g_demoTables.count(TableAfterMove(card, target)) > 0) return true;
    // A card leaving a cell or a reserve, or going to a foundation, gains
    // room: only a table already seen stops it, whatever the card did
    // before. Cards passed between the piles keep the records, or runs
    // already built would wander from pile to pile.
    if (from.kind == kKindReserve || target.kind == kKindFoundation) return false;
  }
  const int targetIndex = RecordedTargetIndex(target);
  if (IsMoveInTriedList(Record(card, from.kind, from.index, target.kind, targetIndex))) return true;
  // The move that would take it back where it came from. A card parked in a
  // reserve undoes its move only going back onto the very card it left, the
  // table otherwise as it was: once another card tops that pile, laying it
  // there frees the reserve. Between tableau piles any way back is refused,
  // or runs already built would be passed to and fro.
  const std::string reverse = Record(card, target.kind, targetIndex, from.kind, from.index);
  if (from.kind == kKindReserve && target.kind == kKindTableau)
    return IsMoveInTriedListAround(reverse, TableAround(card));
  return IsMoveInTriedList(reverse);
}

bool AllTableauTopsInSequence() {
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    const std::string& pile = TableauPile(i);
    const int count = PileCardCount(pile);
    if (count < 2) continue;
    const int top = PileTop(pile);
    if (IsCardFaceDown(top)) continue;
    if (!CheckMoveAllowed(TableauMoveQuery(i, PileCardAt(pile, count - 2), top, false))) return false;
  }
  return true;
}

bool IsUsefulMove(int card, const PileRef& target) {
  const PileRef from = PileOfCard(card);
  bool useful = true;
  if (target.kind == kKindTableau && IsTableau(from)) {
    const int pile = from.index;
    const std::string& cards = TableauPile(pile);
    if (PileCardCount(cards) > 1 && BuildsOnCardBelow(pile, card)) {
      // A run already in sequence moves only once the tops are sorted.
      useful = AllTableauTopsInSequence();
    } else if (PileBottom(cards) == card && TableauPile(target.index).empty()) {
      useful = false;  // a whole pile onto an empty one changes nothing
    }
  } else if (target.kind == kKindTableau && (IsStock(from) || IsWaste(from)) &&
             IsDealToPileRule(TableauWord(rule::kTableauMethod, target.index))) {
    useful = target.index == PreferredPileForStockCard(card);
  } else if (target.kind == kKindReserve && IsTableau(from)) {
    const int pile = from.index;
    const std::string& cards = TableauPile(pile);
    if (PileCardCount(cards) > 1 && PileTop(cards) == card && BuildsOnCardBelow(pile, card))
      useful = AllTableauTopsInSequence();
  }
  return useful && !WasMoveTried(card, target);
}
