// The tutor on the running program: a hint's arrow over the table, the
// next hint a different move, the arrow gone on the third tick; which moves
// are worth suggesting on hand-built Klondike tables; and the demo player
// playing Klondike and Freecell deals with every card kept and undo exact,
// stopped by a press on the table without that press moving a card.
#include "shell/tutor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "engine/card_model.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/rule_checker.h"
#include "engine/rule_words.h"
#include "engine/table_snapshots.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "records/game_statistics.h"
#include "records/widgets/game_won_form.h"
#include "shell/tutor_commands.h"
#include "shell/widgets/demo_form.h"
#include "tests/engine/legality_test_support.h"
#include "tests/shell/program_fixture.h"
#include "view/widgets/table_widget.h"

using namespace qbtest;

namespace {

// The demo's waits return at once; on the first wait from the chosen one on
// that lies inside a move, an action runs once.
int g_waits = 0;
int g_actAt = -1;
bool g_busyWhenActing = false;
std::function<void()> g_action;

void InstantWait(int) {
  ++g_waits;
  QCoreApplication::processEvents();
  if (g_action && g_waits >= g_actAt && IsEngineBusy()) {
    g_busyWhenActing = true;
    const std::function<void()> action = std::move(g_action);
    g_action = nullptr;
    action();
  }
}

class TutorTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    g_waits = 0;
    g_actAt = -1;
    g_action = nullptr;
    previousWait_ = SetTutorWaitHandler(InstantWait);
    platform::IniFile cfg("DATA\\Cfg.dat");
    WriteSettingFlag(cfg, cfg_key::kConfirmQuitGame, false);
    // A deal the demo wins would otherwise celebrate for half a minute
    // before its dialog comes up.
    cfg.WriteString("Preference", "Winning_Animations", "(None)");
    // Cards jump to their places and a deal is laid at once: the demo's
    // moves need no flight.
    SetCfgField(cfg_field::kCardsAnimate, "N");
    SetCfgFlag(cfg_field::kDealAnimation, false);
  }
  void TearDown() override {
    SetTutorWaitHandler(previousWait_);
    g_action = nullptr;
    ProgramTest::TearDown();
  }

  static StringList Snapshot() {
    StringList table;
    SaveTableSnapshot(table);
    return table;
  }
  // Opens the game through the chooser and deals it under the deal number.
  void OpenGameAtDeal(int game, const char* name, const char* deal) {
    ChooseInChooser(game);
    form_->mnuOpen->trigger();
    ASSERT_EQ(GetCfgField(cfg_field::kGameName), name);
    SetCfgField(cfg_field::kDealNumber, deal);
    FinishGame();
    StartNewGame(true, true, DealMode::SettingsNumber, false);
  }
  std::vector<OverlayLine> Arrow() const { return form_->imgSfondo->OverlayLines(); }
  void AskForHint() {
    form_->mnuTutorSuggestMove->trigger();
    form_->Timer1->stop();  // only the test's ticks count
  }

  // Each card of the deck lies in exactly one pile.
  static void ExpectEveryCardOnce(int deckSize) {
    std::multiset<int> seen;
    for (const StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves})
      for (const std::string& pile : *list)
        for (int k = 0; k < PileCardCount(pile); ++k) seen.insert(PileCardAt(pile, k));
    EXPECT_EQ(seen.size(), static_cast<size_t>(deckSize));
    for (int card = 1; card <= deckSize; ++card) EXPECT_EQ(seen.count(card), 1u) << "card " << card;
  }
  // Foundations built up in suit from the ace.
  static void ExpectFoundationsInSuit() {
    for (const std::string& pile : Engine().foundations)
      for (int k = 0; k < PileCardCount(pile); ++k) {
        EXPECT_EQ(CardRank(PileCardAt(pile, k)), k + 1) << pile;
        EXPECT_EQ(CardSuit(PileCardAt(pile, k)), CardSuit(PileCardAt(pile, 0))) << pile;
      }
  }

  // Plays the demo until the wait `stopAt`, where `stop` ends it.
  void PlayDemoUntil(int stopAt, std::function<void()> stop) {
    g_busyWhenActing = false;
    g_actAt = stopAt;
    g_action = std::move(stop);
    form_->mnuTutorDemo->trigger();
    g_action = nullptr;
  }
  static void PressPause() { frmDemo()->btnPause->click(); }

  // The demo on the current deal: many moves, each card kept, the
  // foundations in suit, and every move taken back to the dealt table.
  void PlayDemoAndUndoAll(int deckSize) {
    const StringList dealt = Snapshot();
    const int stepsBefore = UndoStepCount();
    PlayDemoUntil(120, PressPause);
    EXPECT_EQ(TutorMode(), kTutorOff);
    const int moves = MainGame().Word(kWordDemoMoveCount);
    EXPECT_GE(moves, 20) << "the demo stopped early: " << frmDemo()->lblDescription->text().toStdString();
    EXPECT_EQ(frmDemo()->lblMove->text().toInt(), moves);
    EXPECT_TRUE(messages_.Requests().empty());
    ExpectEveryCardOnce(deckSize);
    ExpectFoundationsInSuit();
    while (UndoStepCount() > stepsBefore) {
      const int left = UndoStepCount();
      UndoRedo(true);
      ASSERT_LT(UndoStepCount(), left);
    }
    EXPECT_EQ(Snapshot(), dealt);
  }

  TutorWaitHandler previousWait_ = nullptr;
};

// The hand-built Klondike tables of the usefulness cases.
class UsefulMoveTest : public TutorTest {
 protected:
  void SetTable(const std::vector<std::string>& tableau, std::initializer_list<int> faceDown = {}) {
    for (StringList* list : {&Engine().stockGroup, &Engine().foundations, &Engine().tableau, &Engine().reserves})
      for (std::string& pile : *list) pile.clear();
    for (size_t i = 0; i < tableau.size(); ++i) Engine().tableau[i] = tableau[i];
    for (int card = 1; card <= 52; ++card) SetCardFaceFlag(Engine().cardList, card, '1');
    for (int card : faceDown) SetCardFaceFlag(Engine().cardList, card, '0');
    ClearTriedMoves(true);
  }
};

}  // namespace

TEST_F(TutorTest, AHintShowsAnArrowThatStaysUntilTheThirdTick) {
  DealKnownGame();
  const StringList dealt = Snapshot();
  AskForHint();
  const std::vector<OverlayLine> first = Arrow();
  ASSERT_EQ(first.size(), 6u);  // shadow and arrow: shaft and two barbs each
  EXPECT_EQ(first[0].style, Qt::DotLine);
  EXPECT_EQ(first[3].color, QColor(255, 240, 0));
  EXPECT_EQ(TutorMode(), kTutorHint);
  EXPECT_EQ(MainGame().Word(kWordHintFound), 1);
  EXPECT_EQ(Snapshot(), dealt);  // a hint moves nothing

  // A repaint of the table keeps it; the widget shows it in yellow.
  form_->imgSfondo->repaint();
  EXPECT_EQ(Arrow(), first);
  const QPoint middle = (first[3].from + first[3].to) / 2;
  EXPECT_EQ(form_->imgSfondo->grab().toImage().pixelColor(middle), QColor(255, 240, 0));

  AskForHint();
  const std::vector<OverlayLine> second = Arrow();
  ASSERT_EQ(second.size(), 6u);
  EXPECT_NE(second, first);
  EXPECT_EQ(TriedMoves().size(), 26u);
  form_->Timer1Timer();
  form_->Timer1Timer();
  EXPECT_EQ(Arrow(), second);
  form_->Timer1Timer();
  EXPECT_TRUE(Arrow().empty());
  EXPECT_EQ(TutorMode(), kTutorOff);
  EXPECT_EQ(Snapshot(), dealt);
}

TEST_F(TutorTest, HintsGoRoundEveryMoveOnceThenSayNoOtherMovesAndStartOver) {
  DealKnownGame();
  std::set<std::string> shown;
  int hints = 0;
  for (; hints < 40 && messages_.Requests().empty(); ++hints) {
    const size_t before = TriedMoves().size();
    AskForHint();
    if (!messages_.Requests().empty()) break;
    ASSERT_FALSE(Arrow().empty());
    // Each hint is a record not seen in this round.
    if (TriedMoves().size() > before) { EXPECT_TRUE(shown.insert(TriedMoves().substr(TriedMoves().size() - 13)).second); }
  }
  ASSERT_EQ(messages_.Requests().size(), 1u) << "after " << hints << " hints";
  EXPECT_EQ(messages_.Requests()[0].text, "No other moves.");
  EXPECT_GE(hints, 2);
  EXPECT_TRUE(TriedMoves().empty());
  AskForHint();
  EXPECT_EQ(messages_.Requests().size(), 1u);
  EXPECT_FALSE(Arrow().empty());
  EXPECT_EQ(TriedMoves().size(), 13u);
}

TEST_F(TutorTest, AGolfCardToTheWasteIsHintedOncePerRound) {
  ASSERT_NO_FATAL_FAILURE(OpenGameAtDeal(6, "Golf", "0000000000001"));
  AskForHint();
  const std::string first = TriedMoves();
  ASSERT_EQ(first.size(), 13u);
  EXPECT_EQ(first.substr(8, 2), "03");  // a tableau card onto the waste
  AskForHint();
  EXPECT_NE(TriedMoves().substr(13), first);
  AskForHint();
  ASSERT_EQ(messages_.Requests().size(), 1u);
  EXPECT_EQ(messages_.Requests()[0].text, "No other moves.");
}

TEST_F(TutorTest, APressOnTheTableOrAKeyTakesTheHintAway) {
  DealKnownGame();
  const QPoint empty(5, form_->imgSfondo->height() - 5);
  const std::pair<const char*, std::function<void()>> inputs[] = {
      {"press", [&] { QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, empty); }},
      {"key", [&] { QTest::keyClick(form_, Qt::Key_A); }},
  };
  for (const auto& [name, input] : inputs) {
    AskForHint();
    ASSERT_FALSE(Arrow().empty()) << name;
    input();
    EXPECT_TRUE(Arrow().empty()) << name;
    EXPECT_EQ(TutorMode(), kTutorOff) << name;
  }
}

TEST_F(UsefulMoveTest, UsefulnessRules) {
  using namespace qbtest;
  struct Case {
    const char* name;
    std::vector<std::string> tableau;
    int card, targetPile;
    bool useful;
    std::string triedBefore = {};
    int targetKind = 4;
  };
  const std::string outOfSequence = PileOf({Hearts(2), Diamonds(9)});
  const Case cases[] = {
      {"a lone king onto an empty pile", {PileOf({Spades(13)}), ""}, Spades(13), 1, false},
      {"a whole pile onto an empty pile",
       {PileOf({Spades(13), Hearts(12)}), ""}, Spades(13), 1, false},
      {"a king off a face-down card onto an empty pile",
       {PileOf({Clubs(2), Spades(13)}), ""}, Spades(13), 1, true},
      {"a run in sequence while the tops are sorted",
       {PileOf({Clubs(8), Hearts(7)}), PileOf({Spades(8)})}, Hearts(7), 1, true},
      {"a run in sequence while another top is out of sequence",
       {PileOf({Clubs(8), Hearts(7)}), PileOf({Spades(8)}), outOfSequence}, Hearts(7), 1, false},
      {"a card out of sequence while another top is out of sequence",
       {PileOf({Clubs(3), Hearts(7)}), PileOf({Spades(8)}), outOfSequence}, Hearts(7), 1, true},
      {"the same move suggested before",
       {PileOf({Clubs(3), Hearts(7)}), PileOf({Spades(8)})}, Hearts(7), 1, false,
       TriedMoveRecord(Hearts(7), 4, 0, 4, 1)},
      {"the reverse of a move suggested before",
       {PileOf({Clubs(3), Hearts(7)}), PileOf({Spades(8)})}, Hearts(7), 1, false,
       TriedMoveRecord(Hearts(7), 4, 1, 4, 0)},
      {"a top card in sequence to a reserve while the tops are sorted",
       {PileOf({Clubs(8), Hearts(7)}), PileOf({Spades(8)})}, Hearts(7), 0, true, {}, 6},
      {"a top card in sequence to a reserve while another top is out of sequence",
       {PileOf({Clubs(8), Hearts(7)}), "", outOfSequence}, Hearts(7), 0, false, {}, 6},
      {"a covered card to a reserve while another top is out of sequence",
       {PileOf({Clubs(8), Hearts(7), Spades(6)}), "", outOfSequence}, Hearts(7), 0, true, {}, 6},
      {"a card back to the reserve it came from",
       {PileOf({Clubs(3), Hearts(7)})}, Hearts(7), 2, false, TriedMoveRecord(Hearts(7), 6, 0, 4, 0), 6},
  };
  for (const Case& c : cases) {
    SetTable(c.tableau, {Clubs(2)});
    if (!c.triedBefore.empty()) RecordTriedMove(c.triedBefore);
    EXPECT_EQ(IsUsefulMove(c.card, {c.targetKind, c.targetPile}), c.useful) << c.name;
  }
}

TEST_F(UsefulMoveTest, AStockCardGoesOnlyToItsPreferredPileWhereTheStockFeedsEachPile) {
  // Every tableau pile takes the waste's cards by the "one to each pile" methods.
  struct Case {
    const char* name;
    std::vector<std::string> tableau;
    int preferred;
  };
  const Case cases[] = {
      {"a top one rank higher", {PileOf({Spades(9)}), PileOf({Clubs(6)}), PileOf({Diamonds(3)})}, 1},
      {"else the first higher top", {PileOf({Spades(2)}), "", PileOf({Clubs(9)}), PileOf({Diamonds(12)})}, 2},
      // Piles 3 to 6 are empty: the first of them.
      {"else the fewest cards", {PileOf({Spades(2), Clubs(1)}), PileOf({Hearts(3)}), PileOf({Clubs(4)})}, 3},
  };
  for (const Case& c : cases) {
    SetTable(c.tableau);
    Engine().stockGroup[1] = PileOf({Hearts(5)});
    for (int i = 0; i < TableauPilesInUse(); ++i) GameRules().Set(rule::kTableauMethod + i, 17 + i % 3);
    for (int pile = 0; pile < 5; ++pile)
      EXPECT_EQ(IsUsefulMove(Hearts(5), {kKindTableau, pile}), pile == c.preferred) << c.name << ", pile " << pile;
  }
}

TEST_F(TutorTest, TheDemoMakesTheMoveThatWasHintedBefore) {
  DealKnownGame();
  AskForHint();  // the 4 of hearts onto the 5 of clubs
  ASSERT_EQ(TriedMoves().substr(0, 3), "004");
  PlayDemoUntil(1, PressPause);  // the first move ends the demo
  EXPECT_EQ(MainGame().Word(kWordDemoMoveCount), 0);
  EXPECT_TRUE(PileEndsWith(Engine().tableau[2], kFourOfHearts));
}

TEST_F(TutorTest, TheDemoPlaysAKlondikeDealWithEveryMoveUndoable) {
  DealKnownGame();
  PlayDemoAndUndoAll(52);
}

TEST_F(TutorTest, TheDemoPlaysAFreecellDealWithEveryMoveUndoable) {
  // A deal on which the demo goes on for a long while (it wins it).
  ASSERT_NO_FATAL_FAILURE(OpenGameAtDeal(1, "Freecell", "0000000000003"));
  PlayDemoAndUndoAll(52);
}

namespace {

// The tables a demo went through, one for each change (its waits run
// between and inside its moves).
std::vector<StringList> g_demoTables;

void RecordingWait(int ms) {
  InstantWait(ms);
  StringList table;
  SaveTableSnapshot(table);
  if (g_demoTables.empty() || g_demoTables.back() != table) g_demoTables.push_back(std::move(table));
}

// A deal the demo wins ends in the game-won dialog: closed as it comes up.
class GameWonCloser {
 public:
  GameWonCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<TfrmGameWon*>(QApplication::activeModalWidget()))
        if (auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("btnAnnulla"))) cancel->click();
    });
    timer_.start(20);
  }

 private:
  QTimer timer_;
};

std::string CardName(int card) { return IntToStr(CardRank(card)) + "/" + IntToStr(CardSuit(card)); }

// The table with the top card of snapshot line `from` laid on line `to`.
StringList WithTopMoved(StringList table, int from, int to) {
  std::string& source = table[static_cast<size_t>(from)];
  table[static_cast<size_t>(to)] += source.substr(source.size() - 4);
  source.erase(source.size() - 4);
  return table;
}

// The moves a demo that has ended passed by: a cell card or a tableau top
// that fits a foundation; a cell card, or a tableau top not already built
// on the card below it, that fits another tableau pile's top card. Laying a
// card back where the last move took it from is no move passed by.
std::vector<std::string> MovesPassedBy(const StringList& now, const StringList& beforeLastMove) {
  struct Source {
    int card, line, tableau;  // tableau: the pile's index, -1 for a cell
  };
  std::vector<Source> sources;
  for (int r = 0; r < ReservesInUse(); ++r)
    if (const int top = PileTop(ReservePile(r)); top >= 1)
      sources.push_back({top, kSnapshotLineCount - 10 + r, -1});
  for (int i = 0; i < TableauPilesInUse(); ++i)
    if (const int top = PileTop(TableauPile(i)); top >= 1 && !IsCardFaceDown(top))
      sources.push_back({top, kSnapshotFirstTableauLine + i, i});
  std::vector<std::string> passed;
  for (const Source& s : sources) {
    for (int f = 0; f < FoundationsInUse(); ++f)
      if (CheckMoveAllowed(FoundationMoveQuery(f, PileTop(FoundationPile(f)), s.card)))
        passed.push_back(CardName(s.card) + " to foundation " + IntToStr(f + 1));
    if (s.tableau >= 0) {
      const std::string& pile = TableauPile(s.tableau);
      const int count = PileCardCount(pile);
      const int below = count >= 2 ? PileCardAt(pile, count - 2) : 0;
      if (below >= 1 && !IsCardFaceDown(below) &&
          CheckMoveAllowed(TableauMoveQuery(s.tableau, below, s.card, false)))
        continue;
    }
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      const int top = PileTop(TableauPile(i));
      if (i == s.tableau || top < 1 || IsCardFaceDown(top)) continue;
      if (!CheckMoveAllowed(TableauMoveQuery(i, top, s.card, true))) continue;
      if (WithTopMoved(now, s.line, kSnapshotFirstTableauLine + i) == beforeLastMove) continue;
      passed.push_back(CardName(s.card) + " onto " + CardName(top) + " (pile " + IntToStr(i + 1) + ")");
    }
  }
  return passed;
}

}  // namespace

TEST_F(TutorTest, TheFreecellDemoEndsOnlyWhenNoUsefulMoveIsLeft) {
  SetTutorWaitHandler(RecordingWait);
  const GameWonCloser closer;
  // Deals on which the demo once said "End of Demo" with a card in a cell
  // that fitted a tableau pile (2, 12, 27), and one it plays to a dead end
  // (1).
  for (const char* deal : {"0000000000001", "0000000000002", "0000000000012", "0000000000027"}) {
    SCOPED_TRACE(deal);
    ASSERT_NO_FATAL_FAILURE(OpenGameAtDeal(1, "Freecell", deal));
    g_demoTables.clear();
    StringList dealt;
    SaveTableSnapshot(dealt);
    g_demoTables.push_back(dealt);
    PlayDemoUntil(1 << 30, PressPause);
    ExpectEveryCardOnce(52);
    if (GetGameFlag(game_flag::kGameInProgress)) {  // not won
      EXPECT_EQ(frmDemo()->lblDescription->text(), "End of Demo");
      ASSERT_GE(g_demoTables.size(), 2u);
      StringList now;
      SaveTableSnapshot(now);
      ASSERT_EQ(now, g_demoTables.back());
      const std::vector<std::string> passed = MovesPassedBy(now, g_demoTables[g_demoTables.size() - 2]);
      EXPECT_TRUE(passed.empty()) << "after " << MainGame().Word(kWordDemoMoveCount) << " moves: " << passed.front();
    }
    frmDemo()->close();
  }
}

TEST_F(TutorTest, AHintAskedForBetweenDemoMovesEndsTheDemoAndStays) {
  DealKnownGame();
  // The first wait after a move has been made lies between two moves.
  g_actAt = 3;
  SetTutorWaitHandler([](int) {
    ++g_waits;
    QCoreApplication::processEvents();
    if (g_waits == g_actAt && !IsEngineBusy()) frmMain()->mnuTutorSuggestMove->trigger();
  });
  form_->mnuTutorDemo->trigger();
  EXPECT_FALSE(Arrow().empty());
  EXPECT_FALSE(frmDemo()->isVisible());
  EXPECT_EQ(TutorMode(), kTutorHint);
  form_->Timer1->stop();
  for (int tick = 0; tick < 3; ++tick) form_->Timer1Timer();
  EXPECT_TRUE(Arrow().empty());
}

TEST_F(TutorTest, APressDuringADemoMoveOnlyStopsTheDemo) {
  // The run stopped by Pause at wait 10 (inside a move) ...
  DealKnownGame();
  PlayDemoUntil(10, PressPause);
  ASSERT_TRUE(g_busyWhenActing);
  const StringList paused = Snapshot();
  const int pausedSteps = UndoStepCount();
  const int pausedMoves = MainGame().Word(kWordDemoMoveCount);
  frmDemo()->close();

  // ... ends on the same table as the run where, at that wait, the player
  // presses the stock and asks for Undo and a new game.
  DealKnownGame();
  g_waits = 0;
  const std::string deal = GetCfgField(cfg_field::kDealNumber);
  const QPoint stock(MainGame().GetStockPileLeft(0) + 10, MainGame().GetStockPileTop(0) + 10);
  PlayDemoUntil(10, [this, stock] {
    QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, {}, stock);
    form_->mnuUndo->trigger();
    form_->mnuNew->trigger();
  });
  EXPECT_TRUE(g_busyWhenActing);
  EXPECT_EQ(TutorMode(), kTutorOff);
  EXPECT_FALSE(frmDemo()->isVisible());
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), deal);
  EXPECT_EQ(MainGame().Word(kWordDemoMoveCount), pausedMoves);
  EXPECT_EQ(Snapshot(), paused);
  EXPECT_EQ(UndoStepCount(), pausedSteps);
}

TEST_F(TutorTest, TheDemoWindowFirstShowsAboveTheMainWindowsBottomLeftAndKeepsItsPlace) {
  DealKnownGame();
  PlayDemoUntil(1, PressPause);
  TfrmDemo* demo = frmDemo();
  ASSERT_TRUE(demo->isVisible());
  EXPECT_EQ(demo->x(), 10);
  EXPECT_EQ(demo->y(), form_->height() - demo->height() - 15);
  demo->move(123, 45);
  demo->btnClose->click();
  EXPECT_FALSE(demo->isVisible());
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadInteger("Settings", "Tutor_Demo_Form_Left", 0), 123);
  EXPECT_EQ(cfg.ReadInteger("Settings", "Tutor_Demo_Form_Top", 0), 45);
}

TEST_F(TutorTest, TheMoveCountGoesOnAfterTheWindowClosedUntilANewGame) {
  DealKnownGame();
  PlayDemoUntil(6, PressPause);
  const int counted = MainGame().Word(kWordDemoMoveCount);
  ASSERT_GE(counted, 1);
  frmDemo()->close();
  g_waits = 0;
  PlayDemoUntil(1, PressPause);  // paused within its first moves
  EXPECT_GE(MainGame().Word(kWordDemoMoveCount), counted);
  EXPECT_EQ(frmDemo()->lblMove->text().toInt(), MainGame().Word(kWordDemoMoveCount));
  frmDemo()->close();
  form_->mnuNew->trigger();
  EXPECT_EQ(MainGame().Word(kWordDemoMoveCount), 0);
}

// A new deal hides the demo's window and wipes the last deal from it; the
// demo command then plays the new deal.
TEST_F(TutorTest, ANewDealStartsTheDemoAfresh) {
  DealKnownGame();
  PlayDemoUntil(6, PressPause);
  ASSERT_GE(MainGame().Word(kWordDemoMoveCount), 1);
  ASSERT_TRUE(frmDemo()->isVisible());
  ASSERT_FALSE(frmDemo()->lblDescription->text().isEmpty());
  form_->mnuNew->trigger();
  ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_FALSE(frmDemo()->isVisible());
  EXPECT_EQ(frmDemo()->lblMove->text(), QStringLiteral("0"));
  EXPECT_TRUE(frmDemo()->lblDescription->text().isEmpty());

  const int steps = UndoStepCount();
  g_waits = 0;
  PlayDemoUntil(6, PressPause);
  EXPECT_TRUE(frmDemo()->isVisible());
  EXPECT_GT(UndoStepCount(), steps) << "the demo played the new deal";
  EXPECT_EQ(frmDemo()->lblMove->text().toInt(), MainGame().Word(kWordDemoMoveCount));
}

// A key in the main window stops the demo and hides its window, also a key
// that a menu item takes as its shortcut (F3 opens the deal-number dialog).
TEST_F(TutorTest, AKeyInTheMainWindowStopsTheDemo) {
  const GameWonCloser closer;
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_F3}) {
    SCOPED_TRACE(key);
    DealKnownGame();
    g_waits = 0;
    int countAtKey = -1;
    PlayDemoUntil(6, [this, key, &countAtKey] {
      countAtKey = MainGame().Word(kWordDemoMoveCount);
      form_->activateWindow();
      QApplication::setActiveWindow(form_);
      QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
      });
      QTest::keyClick(form_, key);
    });
    ASSERT_GE(countAtKey, 0);
    EXPECT_EQ(TutorMode(), kTutorOff);
    EXPECT_FALSE(frmDemo()->isVisible());
    EXPECT_LE(MainGame().Word(kWordDemoMoveCount), countAtKey + 1) << "the demo went on";
  }
}

// A game the demo played ends as a game played by hand does, and one rule
// decides what is recorded on every road: a deal whose moves only the demo
// made is not the player's game. Won by the demo, it shows the game-won
// dialog and writes no log line, statistics or hi-score; left after the
// demo, the same.
TEST_F(TutorTest, AGameOnlyTheDemoPlayedIsNotRecordedWhetherWonOrLeft) {
  SetCfgField(cfg_field::kConfirmHiScoreEntry, "Y");
  bool gameWonShown = false, hiScoreShown = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (qobject_cast<TfrmGameWon*>(modal)) gameWonShown = true;
    else hiScoreShown = true;
    modal->close();
  });
  poll.start(20);
  const auto logLines = [this] {
    const auto lines = platform::SplitLines(ReadAll(data_.Path() + "/Stat_log.dat"));
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return !line.empty(); });
  };

  // Won: Freecell deal 3, which the demo plays to the end.
  ASSERT_NO_FATAL_FAILURE(OpenGameAtDeal(1, "Freecell", "0000000000003"));
  long long lines = logLines();
  PlayDemoUntil(1 << 30, PressPause);
  ASSERT_FALSE(GetGameFlag(game_flag::kGameInProgress)) << "the demo did not win the deal";
  EXPECT_TRUE(gameWonShown);
  EXPECT_FALSE(frmDemo()->isVisible()) << "the end of the game hides the demo's window";
  EXPECT_EQ(logLines(), lines);
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 1, "Player 1").won, 0);

  // Left: a Klondike deal the demo played a few moves of, then a new deal.
  DealKnownGame();
  lines = logLines();
  const int lost = ReadGameStatistics(kOpenByName, 0, "Player 1").lost;
  g_waits = 0;
  PlayDemoUntil(6, PressPause);
  ASSERT_GE(MainGame().Word(kWordDemoMoveCount), 1);
  frmDemo()->close();
  form_->mnuNew->trigger();
  ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(logLines(), lines);
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 0, "Player 1").lost, lost);
  EXPECT_FALSE(hiScoreShown);
}

TEST_F(TutorTest, PreviousTakesBackThreeMovesAndTheCounterStopsAtZero) {
  DealKnownGame();
  // Pressed while the demo runs: it stops after the move, then takes back.
  PlayDemoUntil(12, [] { frmDemo()->btnPrevious->click(); });
  const int counted = MainGame().Word(kWordDemoMoveCount);
  ASSERT_GE(counted, 3);
  EXPECT_FALSE(frmDemo()->PreviousDown());
  EXPECT_EQ(TutorMode(), kTutorOff);
  EXPECT_TRUE(frmDemo()->isVisible());

  // While paused it takes back at once, the counter never below 0.
  const int steps = UndoStepCount();
  ASSERT_GE(steps, 3);
  frmDemo()->btnPrevious->click();
  EXPECT_EQ(UndoStepCount(), steps - 3);
  EXPECT_EQ(MainGame().Word(kWordDemoMoveCount), std::max(0, counted - 3));
  EXPECT_FALSE(frmDemo()->PreviousDown());
  frmDemo()->btnPrevious->click();
  frmDemo()->btnPrevious->click();
  EXPECT_EQ(MainGame().Word(kWordDemoMoveCount), 0);
  EXPECT_EQ(frmDemo()->lblMove->text(), QStringLiteral("0"));
}
