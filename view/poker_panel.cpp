#include "view/poker_panel.h"

#include <QFont>
#include <QPainter>

#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/messages_delays.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "view/canvas_ops.h"
#include "view/card_size.h"
#include "view/pile_markers.h"
#include "view/table_piles.h"
#include "view/table_window.h"

namespace {

constexpr int kDefaultWidth = 140, kDefaultHeight = 62;

struct PanelState {
  bool shown = false;  // a text was shown since the deal
  PokerPanelText text;
};
PanelState& Panel() {
  static PanelState state;
  return state;
}

QImage PanelPicture() {
  QImage picture;
  if (!LoadResourceBitmap(picture, "Panel_pk") || picture.isNull()) {
    picture = QImage(kDefaultWidth, kDefaultHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
  }
  return picture;
}

QFont PanelFont(bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  font.setBold(bold);
  return font;
}

// The text the panel keeps when nothing was shown yet: the stored total.
PokerPanelText StoredTotalText() {
  const int total = StrToIntDef(TrimLeftBlanks(TrimRightBlanks(GetCfgField(cfg_field::kGameScore))), 0);
  return {"", "", ": " + IntToStr(total) + " points"};
}

}  // namespace

QRect PokerPanelRect() {
  const QImage picture = PanelPicture();
  const int width = picture.width(), height = picture.height();
  const int left = PileOrigin(StockGroupPile(1)).x() - (width - CardWidth()) / 2;
  const int top = PileOrigin({kKindTableau, 10}).y() + (CardHeight() - height) / 2;
  TMainGame& game = MainGame();
  game.SetWord(state::kPokerPanelLeft, left);
  game.SetWord(state::kPokerPanelTop, top);
  game.SetWord(state::kPokerPanelWidth, width);
  game.SetWord(state::kPokerPanelTableTop, top + ScrollPosition());
  return QRect(left, top, width, height);
}

void DrawPokerPanel() {
  bool gridEmpty = true;
  for (int pile = 0; pile < 25 && gridEmpty; ++pile) gridEmpty = PileCards({kKindTableau, pile}).empty();
  if (gridEmpty) ResetPokerPanel();  // a new deal
  const QRect at = PokerPanelRect();
  const QImage picture = PanelPicture();
  PaintOnWindowAndBuffer(at, [&](QPainter& p, const QRect& r) { p.drawImage(r.topLeft(), picture); });
  DrawPokerPanelText(Panel().shown ? Panel().text : StoredTotalText());
}

void DrawPokerPanelText(const PokerPanelText& text) {
  const QRect panel = PokerPanelRect();
  const int left = panel.left() + 7, right = panel.left() + panel.width() - 10;
  PaintOnWindowAndBuffer(panel, [&](QPainter& p, const QRect& r) {
    const int shift = r.top() - panel.top();
    auto line = [&](int dy, const std::vector<std::pair<std::string, bool>>& parts) {
      const int top = panel.top() + dy + shift;
      p.fillRect(QRect(left, top, right - left, 16), Qt::white);
      int x = left;
      for (const auto& [part, bold] : parts) {
        p.setFont(PanelFont(bold));
        p.setPen(Qt::black);
        const QRect box(x, top, right - x, 16);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, platform::FromAnsi(part));
        x += QFontMetrics(PanelFont(bold)).horizontalAdvance(platform::FromAnsi(part));
      }
    };
    line(5, {{text.handName, true}});
    line(21, {{text.pointsText, false}});
    line(41, {{"Total", true}, {text.totalText, false}});
  });
  Panel().shown = true;
  Panel().text = text;
}

void HighlightPokerHand(const std::array<int, 5>& piles) {
  for (int pile : piles) {
    const QRect r = CardPlaceRect({kKindTableau, pile}, 0);
    const TRect card = MakeRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    HighlightCard(WindowCanvas(), true, card);
    HighlightCard(WindowCanvas(), false, card);
  }
}

void ShowPokerHands(const PokerGridScore& score, const std::function<void(int)>& showScore) {
  const std::vector<PokerPanelText> steps = PokerPanelSteps(score);
  int remaining = 0;
  for (const PokerHand& hand : score.handsWithLastCard) remaining += hand.points;
  for (size_t k = 0; k < score.handsWithLastCard.size() && k < steps.size(); ++k) {
    const PokerHand& hand = score.handsWithLastCard[k];
    DrawPokerPanelText(steps[k]);
    if (showScore) showScore(hand.points + score.total - remaining);
    HighlightPokerHand(hand.piles);
    PlaySoundByName("Pairing", CfgFlag(cfg_field::kSoundsPairing));
    DelayTicks(500);
    HighlightPokerHand(hand.piles);
    remaining -= hand.points;
  }
  if (steps.size() > score.handsWithLastCard.size()) DrawPokerPanelText(steps.back());
  if (showScore) showScore(score.total);
}

void ResetPokerPanel() { Panel() = PanelState{}; }
