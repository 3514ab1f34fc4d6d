#pragma once
// Where the player's road through the engine (press, drag, drop, the moves
// themselves, undo) reaches the table view and the main window: hit testing
// and card places, drawing and animation, sounds, the tutor, the card
// counter, the end of a game and the automatic moves. The engine never draws
// or pumps events itself; the view replays what a transition did.
//
// The quiet default answers "nothing there" to every question of the table's
// geometry and draws nothing; the view installs its geometry
// (view/hit_testing.h), the program its window and shell, tests their doubles.
#include <string>
#include <string_view>

#include "engine/pile_ref.h"
#include "foundation/cfg_fields.h"

// What lies under a point of the table: the pile ("Mazzo", "Mazzo_Vis",
// "Mazzo_Waste", or "Fila"/"Dest"/"Appogg" and the number from 1), the card
// (0 none) and the card's rectangle; an empty name and a zero rectangle when
// nothing was hit.
struct TableHit {
  PileRef pile;  // no pile when the point hits none
  int card = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

// A rectangle of the table (window coordinates): left, top, right, bottom.
struct TableRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class PlayUi {
 public:
  virtual ~PlayUi() = default;

  // --- The table's geometry (window coordinates) ---
  virtual TableHit CardAtPoint(int x, int y) { return {}; }
  // Place of the card with `skip` cards above it; countAll: where a card put
  // on it would lie.
  virtual int CardLeft(std::string_view pile, int skip, bool countAll) { return 0; }
  virtual int CardTop(std::string_view pile, int skip, bool countAll) { return 0; }
  // The y just below the pile's top card.
  virtual int PileBottom(std::string_view pile) { return CardTop(pile, 0, false) + CardHeight(); }
  virtual int CardWidth() { return 71; }
  virtual int CardHeight() { return 96; }
  // x of slot n of a tableau row laid out side by side.
  virtual int CardSlotX(int n, int column) { return n * (CardWidth() + 2); }
  // The rectangle of a card on the table; false when it is nowhere.
  virtual bool FindCardPosition(int card, int& left, int& top, int& bottom, int& right) { return false; }

  // --- Drawing and animation (nothing by default) ---
  virtual void SetDragRects(int left, int top, int right, int bottom) {}
  virtual void BuildDragImage(int card, int height) {}
  // The source pile drawn without the picked cards (single: one card).
  virtual void RedrawPileWithoutCard(int card, bool single) {}
  virtual void MoveDragImage(int x, int y) {}
  // Width of the card set's drop shadow (0 without one).
  virtual int ShadowWidth() { return 0; }
  virtual void ShiftDragImage() {}
  // A card flies between two places of the window.
  virtual void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool faceUp) {}
  // The dragged cards go back to their pile, which is redrawn.
  virtual void ShowReturnedCards(int card) {}
  // The piles changed: the view redraws what it needs from the lists.
  virtual void TableChanged() {}
  virtual void RestoreMarkedArea() {}
  // A selected card is shown inverted (a second call restores it).
  virtual void HighlightCard(int card, int left, int top) {}
  // A covered face-up card drawn whole where it lies (right-button peek).
  virtual bool PeekCard(int card, int left, int top) { return false; }
  virtual void DrawEmptyStockPressedMark() {}
  virtual void DrawEmptyStockMarks() {}
  // The pointer's shape while dragging (setting "Cursor" + 10) and after.
  virtual void SetDragCursor(bool dragging) {}
  // The main scroll bar: the table scrolls by a step up (-1) or down (+1)
  // while a drag nears the edges; false when it cannot move that way.
  virtual bool AutoScroll(int x, int y) { return false; }
  virtual void HidePileCountLabel() {}

  // --- Sounds: the name and the setting that switches it ---
  virtual void PlaySound(std::string_view name, CfgField soundSwitch);

  // --- The main window and the game flow ---
  virtual bool FinishGame() { return false; }
  virtual void ShowMainPopupMenu(int x, int y) {}
  virtual void RefreshGameClock() {}
  // The Autoplay menu item is ticked and enabled.
  virtual bool IsAutoplayOn() { return false; }
  virtual void SetUndoRedoButtons(bool enabled) {}
  // The pointer rests over the table (for the pile-count tip).
  virtual bool IsCursorOverTable() { return false; }

  // --- The tutor ---
  // A legal move the engine is about to make, offered to the tutor while it
  // searches: the target's place and the moving cards' rectangle. True
  // accepts it (shown as a hint; in demo mode the engine then makes it).
  virtual bool ShowSuggestedMove(int card, int targetKind, int targetIndex, const TableRect& target,
                                 const TableRect& source) {
    return false;
  }
  virtual void ShowStockHint(int pile) {}
  // A face-down card at (x, y) that the engine is about to turn up.
  virtual void ShowTurnUpCardHint(int card, int x, int y) {}
  virtual void ClearTriedMoves(bool all) {}
  virtual bool IsMoveNotRepeated(int card, int targetKind, int targetIndex) { return true; }

  // --- The card counter (only while its window is visible) ---
  virtual bool IsCardCounterVisible() { return false; }
  virtual void UpdateCardCounter(int card, int kind, bool shown, int mode) {}
  virtual void MarkCardCounterWasteTop(int kind) {}
  // The whole counter rebuilt from the piles, whatever part it watches.
  virtual void RedrawCardCounter() {}

  // --- Automatic moves and the game kinds' hooks ---
  // The special kinds' defaults are the engine's own (memory_row_moves.h,
  // row_grid_gap_clock_moves.h).
  // Autoplay to the foundations; true when a card moved. The defaults of
  // these are the engine's own (autoplay.h, auto_fill.h, in_game_redeals.h).
  virtual bool AutoPlayToFoundations();
  virtual bool AutoFillTableaus();
  virtual void TriggerFillTableaus();
  // A face-down card turned up where it lies (tableau top or reserve).
  virtual void ApplyFaceUpRule(int card, int x, int y, std::string_view pile);
  // Every face-down tableau top turned up when the game turns them by itself.
  virtual bool TurnUpTableauTops();
  // The first move of a game that fills the tableau first (rule::kOpeningMoveRule).
  virtual bool RestrictBeforeFill(int card, std::string_view target);
  // The won test of the game kind (by default the engine's, won_lost_tests.h).
  virtual bool IsGameWon();
  // The score and the one lost test (by default the engine interface's).
  virtual void CheckSpecialGameState();
  // The tableau is gathered and dealt again by the game's redeal method.
  virtual void RedealTableau();
  virtual void SortFoundation(int foundation);
  // Rows that keep their gaps close up after a card left them (fan mode 12).
  virtual void CompactGappedRows();
  // Special code 30: a jack or king just played to a foundation moves on.
  virtual void AutoMoveToDestPile(int card);
  // The game kind's own steps after a card or run landed on tableau pile i.
  virtual void AfterTableauMove(int card, int sourceLocation, int pile);
  // The pairing and row games' own presses (true when the press was theirs).
  virtual bool SelectCardForPairing(int card, const TableHit& hit);
  // The row games' tests on the selection (foundation 1) and their move.
  virtual bool AreSelectedCardsInRow();
  virtual bool IsRowMatchMoveLegal();
  virtual bool ApplyRowMatchMove(bool apply);
  virtual bool HasGapFillMove(std::string_view pile, int card);
  virtual bool MoveIntoGapSlot(int card, int pile, int slot);
  virtual bool CheckSpacesFilledBeforeDeal();
  virtual bool CheckSecondRowFilled();
  virtual void DealKingsToFoundations();
  virtual void TurnMemoryCard(int card, const TableHit& hit);
};

// The interface in force; never null.
PlayUi& GetPlayUi();
// Installs an interface (null restores the quiet default); returns the old one.
PlayUi* SetPlayUi(PlayUi* ui);

// "Y"/"N" switches of the settings store read on the mouse road.
namespace play_setting {
// The one-character setting is "Y".
bool IsOn(CfgField flag);
// ... is anything but "N".
bool IsNotOff(CfgField flag);
}  // namespace play_setting
