#include "engine/pairing_selection.h"

#include <string>

#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/table_drawing.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"
#include "platform/system_beep.h"

namespace {

std::string& Selection() { return Engine().foundations[0]; }

// The place of the card in the selection (0-based), -1 when not selected.
int SelectedAt(int card) { return PlaceOfCard(Selection(), card); }

void Unselect(int place) { RemovePileCards(Selection(), place); }

int SelectedRankSum() {
  int sum = 0;
  for (int k = 0; k < PileCardCount(Selection()); ++k) sum += CardRank(PileCardAt(Selection(), k));
  return sum;
}

// The pair leaves the table while presses are held off; a won game ends
// after the hold, so that its dialogs take the player's keys and clicks.
void RemoveSelection() {
  {
    ScopedPressHold hold(true);
    ExecuteMove(0, MoveTarget::DiscardSelection());
  }
  FinishGameIfWon();
}

}  // namespace

bool SelectCardForPairing(int card, const PileRef& pile, int x, int y) {
  if (card < 1 || Engine().foundations.empty()) return false;
  const GameKindHooks& hooks = KindHooks();
  bool chainComplete = false;
  const int place = SelectedAt(card);
  if (!hooks.selection.selectsChains) {
    if (place >= 0) {
      Unselect(place);
    } else {
      PutCardOnTop(Selection(), card);
      if (PileCardCount(Selection()) > 2) {
        platform::SystemBeep();
        Unselect(PileCardCount(Selection()) - 1);
        return false;
      }
    }
  } else {
    PutCardOnTop(Selection(), card);
    if (!hooks.selection.isSelectedChainValid(chainComplete)) {
      platform::SystemBeep();
      Unselect(PileCardCount(Selection()) - 1);
      return false;
    }
  }
  GetTableDrawing().HighlightCard(card, x, y);
  const int sum = SelectedRankSum();
  const bool complete = hooks.selection.selectsChains
                            ? chainComplete
                            : hooks.selection.pairRankSum != 0 && sum == hooks.selection.pairRankSum;
  if (!complete) return false;
  RemoveSelection();
  return true;
}

bool FindCardInTableau(int card, int* pile, int* slot) {
  for (int i = TableauPilesInUse() - 1; i >= 0; --i) {
    const std::string& cards = TableauPile(i);
    for (int k = 0; k < PileCardCount(cards); ++k) {
      if (PileCardAt(cards, k) != card) continue;
      if (pile) *pile = i;
      if (slot) *slot = k;
      return true;
    }
  }
  return false;
}

void RemoveWonGameFromFastSearch(int game) {
  if (MainGame().Word(state::kFastSearchType) != fast_search_list::kLost) return;
  const std::string name = MainGame().GetGameNameByNumber(game);
  if (!name.empty()) GetMainWindowUi().RemoveFastSearchNode(name);
}
