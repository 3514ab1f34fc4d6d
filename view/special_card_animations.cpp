/*
 * Shows changes to the card piles step by step, drawing on both the window canvas and the back
 * buffer so that the two keep the same picture. Some routines let the engine change the piles
 * first and then replay the returned list of places card by card; the pile move and the foundation
 * flip change state and draw within the same loop. The memory game's ending strings these
 * together: flip the foundation cards up, mark the matches, check the state, then end the game or
 * leave a bare table.
 */
#include "view/special_card_animations.h"

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/main_game.h"
#include "engine/memory_matches.h"
#include "engine/pile_text.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/messages_delays.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "view/back_buffer.h"
#include "view/canvas_ops.h"
#include "view/card_animation.h"
#include "view/card_drawing.h"
#include "view/card_size.h"
#include "view/drag_image.h"
#include "view/pile_markers.h"
#include "view/table_background.h"
#include "view/table_pictures.h"
#include "view/table_piles.h"
#include "view/table_window.h"

namespace {

constexpr int kTurnPause = 200;

void DrawBackOnBoth(const QRect& r) {
  DrawCardBack(r.x(), r.y(), CardHeight(), WindowCanvas(), false);
  DrawCardBack(r.x(), r.y(), CardHeight(), Pictures().backBuffer, false);
}

void DrawFaceOnBoth(int code, const QRect& r, const PileRef& pile) {
  DrawCard(code, r.x(), r.y(), pile, WindowCanvas(), false);
  DrawCard(code, r.x(), r.y(), pile, Pictures().backBuffer, false);
}

// QRect's right() and bottom() are the last pixel inside, so one is added to pass exclusive edges:
// a card 71 wide at x = 10 has right() 80 and passes 81.
void RoundOnBoth(const QRect& r) { RestoreCardCornersOnBoth(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }

}  // namespace

// The engine has already turned the cards when drawing starts; the old faces stay on screen until
// each back is painted over them.
void TurnTableauCardsFaceDown() { ShowTableauCardsTurnedBack(TurnFaceUpTableauCardsDown()); }

bool ShowTableauCardTurnedUp(int card, const PileRef& pile) {
  const std::string* cards = pile.kind == kKindTableau ? MutablePileStringOf(pile) : nullptr;
  if (!cards || card < 1) return false;
  // Places count from the bottom card, 0. A card that is not found leaves place equal to the card
  // count, which the check below turns into false.
  int place = 0;
  while (place < CardCountOf(pile) && CardAt(*cards, place) != card) ++place;
  if (place == CardCountOf(pile)) return false;
  const QRect r = CardPlaceRect(pile, place);
  // The place as a full redraw draws it, the card face up; a lone card's
  // corners and a neighbour lying over it come with it.
  QRect area = r.translated(0, ScrollPosition()).adjusted(-2, -2, 2, 2);
  RedrawTableArea(area, false);
  // A card that casts a shadow shows lifted off the table as it turns, with
  // its shadow, then settles in place.
  const int lift = Drag().cardOffset - 2;
  // Borrows the shared drag image and overwrites its height, rectangles and position. With a card
  // offset of 5 the card shows 3 pixels up and left; an offset of 2 or less skips the lift.
  if (lift > 0) {
    Drag().dragHeight = CardHeight();
    SetDragRects(r.x(), r.y(), r.x() + CardWidth(), r.y() + CardHeight());
    BuildCardDragImage(card);
    MainGame().SetWord(state::kDragImageX, r.x());
    MainGame().SetWord(state::kDragImageY, r.y());
    MoveDragImage(r.x() - lift, r.y() - lift, false, true);
    DelayTicks(2 * CfgNumber(cfg_field::kCardMoveSpeed, 0));
    // The area grows by the lift at the top left and by the full offset at the bottom right, so
    // that the last redraw also wipes the lifted card and its shadow.
    area = area.adjusted(-lift, -lift, Drag().cardOffset, Drag().cardOffset);
  }
  RedrawTableArea(area, true);
  return true;
}

void ShowTableauCardsTurnedBack(const std::vector<std::pair<int, int>>& turned) {
  for (const auto& [pile, place] : turned) {
    DelayTicks(kTurnPause);
    const QRect r = CardPlaceRect({kKindTableau, pile}, place);
    DrawBackOnBoth(r);
    // Only a bottom card has bare table behind its corners; a higher one lies on the card below
    // it.
    if (place == 0) RoundOnBoth(r);
  }
}

void AnimateDeal() {
  // Both snapshots come before the twins are laid, so that undo can return to the piles without
  // them.
  PushSnapshot(true, false);
  PushSnapshot(false, true);  // a new step: nothing left to redo
  ShowLaidTwins(LayFoundationTwins());
}

void ShowLaidTwins(const std::vector<std::pair<int, int>>& laid) {
  bool first = true;
  for (const auto& [pile, code] : laid) {
    // The pause falls only between cards: three twins take 400 ms, where three cards turned back
    // take 600 ms.
    if (!first) DelayTicks(kTurnPause);
    first = false;
    const QRect r = CardPlaceRect({kKindTableau, pile}, 0);
    DrawFaceOnBoth(code, r, {kKindTableau, pile});
    RoundOnBoth(r);
  }
}

int CountTwinMatches(bool highlight) {
  const std::vector<int> matches = TwinMatches();
  if (highlight) {
    for (int i : matches) {
      const QRect r = CardPlaceRect({kKindTableau, i}, 0);
      const TRect card = MakeRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
      // The highlight goes on the window alone, so the next showing of the back buffer removes it.
      HighlightCard(WindowCanvas(), true, card);
      HighlightCard(WindowCanvas(), false, card);
    }
  }
  return static_cast<int>(matches.size());
}

void RevealTwinMatches(const std::function<bool()>& finishGame) {
  if (!AreTwinRowsFilled()) return;
  FlipFoundationCards(false);
  CountTwinMatches(true);
  KindHooks().scoring.checkSpecialGameState();
  // An empty finishGame counts as a game that has not ended. The background then covers the back
  // buffer, but the piles themselves keep their cards.
  if (finishGame && finishGame()) return;
  PaintBackground(Pictures().backBuffer);
  ShowBackBuffer();
}

void MovePileOntoPile(int from, int to) {
  const PileRef source{kKindTableau, from}, target{kKindTableau, to};
  std::string* sourceCards = MutablePileStringOf(source);
  std::string* targetCards = MutablePileStringOf(target);
  // A pile moved onto itself would never run empty, since each card taken from the bottom would
  // return on top and the loop would not end.
  if (!sourceCards || !targetCards || sourceCards == targetCards) return;
  QRect landed;
  while (PileCardCount(*sourceCards) > 0) {
    // The rectangle and the pile's text are taken before the card leaves, because the redraw needs
    // the area the pile covered with it. Taking from the bottom and putting on top keeps the
    // order: A, B, C moved onto X gives X, A, B, C.
    const QRect fromRect = CardPlaceRect(source, 0);
    const std::string before = *sourceCards;
    const int code = CardAt(before, 0);
    PutCardOnTop(*targetCards, TakeBottomCard(*sourceCards));
    // What the flying card uncovers is the pile as it is now.
    RedrawTableArea(PileArea(source, before, 0), false);
    landed = CardPlaceRect(target, CardCountOf(target) - 1);
    if (code > 0) {
      ::AnimateCardMove(IsCardFaceDown(code) ? -1 : code, fromRect.x(), fromRect.y(), landed.x(), landed.y(), true,
                        false, false, true);
    }
  }
  PlaySoundByName("Shuffle", CfgFlag(cfg_field::kSoundsTableau));
  // The rectangle is still null when the source was empty from the start, and then there are no
  // corners to restore.
  if (!landed.isNull()) RoundOnBoth(landed);
  const QPoint at = PileOrigin(source);
  DrawEmptyPileMarker(6, at.x(), at.y(), WindowCanvas(), from);
  DrawEmptyPileMarker(6, at.x(), at.y(), Pictures().backBuffer, from);
}

void FlipFoundationCards(bool faceDown) {
  bool first = true;
  for (int f = 0; f < 16; ++f) {
    const PileRef pile{kKindFoundation, f};
    if (!PilePresent(pile)) continue;
    const std::string cards = PileCards(pile);
    for (int place = 0; place < CardCountOf(pile); ++place) {
      const int code = CardAt(cards, place);
      if (code <= 0) continue;
      // The face is kept in the engine's card list under the card's code, so the pile's own text
      // does not change here.
      SetCardFaceFlag(Engine().cardList, code, faceDown ? '0' : '1');
      const QRect r = CardPlaceRect(pile, place);
      // Only turning down is paced: ten cards take 1800 ms, while faces are all drawn without a
      // pause.
      if (faceDown) {
        if (!first) DelayTicks(kTurnPause);
        first = false;
        DrawBackOnBoth(r);
      } else {
        DrawFaceOnBoth(code, r, {kKindFoundation, f});
      }
    }
  }
}
