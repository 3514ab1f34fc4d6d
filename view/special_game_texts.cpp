/*
 * Lays short texts over the table and picks a random look for a new deal. Each text gets its box
 * from the pile positions and is drawn on the window and the back buffer; clearing a label copies
 * the background bitmap back over its box. The joker label also stores a key describing the
 * foundation it was drawn for, so that repeated calls skip the work until that key changes. The
 * random look is written to the settings first, and the background is built from them last.
 */
#include "view/special_game_texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_legality.h"
#include "engine/table_labels.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/resource_module.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "view/back_buffer.h"
#include "view/canvas_ops.h"
#include "view/card_images.h"
#include "view/card_size.h"
#include "view/pile_markers.h"
#include "view/table_background.h"
#include "view/table_pictures.h"
#include "view/table_piles.h"
#include "view/table_view_host.h"
#include "view/table_window.h"

namespace {

QFont TableTextFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  return font;
}

// Measured with the same font that draws the text, so that a box sized from it fits.
int TextWidth(const std::string& text) { return QFontMetrics(TableTextFont()).horizontalAdvance(platform::FromAnsi(text)); }

QPoint FoundationAt(int i) { return PileOrigin({kKindFoundation, i}); }
QPoint TableauAt(int i) { return PileOrigin({kKindTableau, i}); }

const char* SuitPictureName(int suit) {
  static const char* const names[] = {"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"};
  return suit >= 0 && suit < 4 ? names[suit] : nullptr;
}

// The joker label's box over foundation `foundation`.
QRect JokerLabelBox(int foundation) {
  // Half of the 59 pixel box is 29, which centres it on the card: a card 71 wide at x = 100 puts
  // the box at 106. The height comes from foundation 0 for every label, so they stand in one line.
  const int left = FoundationAt(foundation).x() + CardWidth() / 2 - 29;
  return QRect(left, FoundationAt(0).y() - 20, 59, GetDpiFontSize());
}

bool At96PixelsPerInch() { return GetDpiFontSize() == 16; }

}  // namespace

void DrawTableText(const QRect& box, const std::string& text) {
  DrawLabelBox(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
  PaintOnWindowAndBuffer(box, [&](QPainter& p, const QRect& r) {
    p.setFont(TableTextFont());
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, platform::FromAnsi(text));
  });
}

void ClearTableArea(const QRect& box) {
  const QImage& background = Pictures().background;
  for (QImage* target : {&WindowCanvas(), &Pictures().backBuffer}) {
    if (target->isNull()) continue;
    // The background bitmap is not scrolled but the box is in window coordinates, so the source is
    // moved by the scroll position: a box at y = 40 scrolled by 100 takes its pixels from y = 140.
    // Each target has its own shift for the place it is drawn at.
    const QRect r = box.translated(0, CanvasShift(*target));
    BlitImage(*target, r.x(), r.y(), background, box.translated(0, ScrollPosition()));
    CanvasChanged(*target, r);
  }
}

void DrawSpecialTableLabels() {
  const int height = GetDpiFontSize();
  for (const TableLabel& label : SpecialTableLabels(CardWidth(), CardHeight())) {
    // The wider area is cleared before the label is drawn, since clearing it afterwards could wipe
    // the new text.
    if (label.clearWidth > 0) ClearTableArea(QRect(label.left, label.top, label.clearWidth, height));
    const QRect box(label.left, label.top, label.width, height);
    if (label.text.empty()) {
      // A label without text still clears its box, which removes what stood there earlier. A
      // negative textLeft asks for centred text; otherwise it is the indent from the box's left
      // edge.
      ClearTableArea(box);
    } else if (label.textLeft < 0) {
      DrawTableText(box, label.text);
    } else {
      DrawLabelBox(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
      PaintOnWindowAndBuffer(box, [&](QPainter& p, const QRect& r) {
        p.setFont(TableTextFont());
        p.setPen(Qt::black);
        p.drawText(r.adjusted(label.textLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   platform::FromAnsi(label.text));
      });
    }
  }
}

void DrawTargetSumText() {
  const std::string text = "Select the 5 cards whose sum is: " + IntToStr(GetTargetCardSum());
  // The extra 20 pixels leave 10 on each side of the text. With foundations spanning x = 100 to
  // 500 and a width of 220, the box starts at 100 + 90 = 190.
  const int width = TextWidth(text) + 20;
  const int from = FoundationAt(0).x(), to = FoundationAt(4).x() + CardWidth();
  const int left = from + (to - from - width) / 2;
  DrawTableText(QRect(left, FoundationAt(0).y() - 30, width, GetDpiFontSize()), text);
}

void DrawGapSign(const std::string& text, int pile) {
  const int right = TableauAt(pile).x() + CardWidth();
  const int next = TableauAt(pile + 1).x();
  const int height = GetDpiFontSize();
  // Needs a pile to the right, as the gap ends where pile + 1 begins. A gap of 20 leaves 3 pixels
  // on each side of the box; one narrower than 14 makes the box overlap the cards.
  const int left = right + (next - right - 14) / 2;
  DrawTableText(QRect(left, TableauAt(pile).y() + (CardHeight() - height) / 2, 14, height), text);
}

void DrawRowSums() {
  TMainGame& game = MainGame();
  for (int row = 0; row < 4; ++row) {
    // Row 2 covers piles 8 to 11: its sum stands beside pile 11 and the plus signs follow piles 8,
    // 9 and 10. The sums are read from consecutive state words and must be up to date before the
    // call.
    const int first = row * 4;
    const QPoint last = TableauAt(first + 3);
    const int top = TableauAt(first).y() + (CardHeight() - 18) / 2;
    DrawTableText(QRect(last.x() + CardWidth() + 20, top, 58, 18),
                  "Sum = " + IntToStr(game.Word(state::kGridRowSum + row)));
    for (int pile = first; pile < first + 3; ++pile) DrawGapSign("+", pile);
  }
}

void DrawJokerValueLabel(int foundation, int y, int suit, int key, int rank) {
  (void)y;
  const QRect box = JokerLabelBox(foundation);
  // Clearing returns before the key is stored, so DrawCardFaceText comes here again on its next
  // call with the same piles.
  if (rank < 1 || rank > 13) {
    ClearTableArea(box);
    return;
  }
  MainGame().SetWord(state::kCardFaceTextKey, key);
  const std::string rankText = RankLetter(rank);
  // A rank text of two characters drops the spaces around the equals sign to save room.
  const std::string text =
      std::string(At96PixelsPerInch() ? "Joker" : "J") + (rankText.size() == 2 ? "=" : " = ") + rankText;
  DrawLabelBox(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
  // The text ends where the suit's picture begins; a wide face is made to fit.
  QFont font = TableTextFont();
  // The suit's picture starts 48 pixels into the box. The text runs from 2 to 46, which leaves 2
  // pixels free on each side.
  const int room = 48 - 4;
  // The size falls from 8 points to 5 at the lowest, even if the text is still too wide there.
  while (font.pointSize() > 5 && QFontMetrics(font).horizontalAdvance(platform::FromAnsi(text)) > room)
    font.setPointSize(font.pointSize() - 1);
  PaintOnWindowAndBuffer(box, [&](QPainter& p, const QRect& r) {
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(r.left() + 2, r.top(), room, r.height()), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
               platform::FromAnsi(text));
  });
  QImage suitPicture;
  // An unknown suit or a picture that fails to load leaves the label with its text alone.
  if (const char* name = SuitPictureName(suit); name && LoadResourceBitmap(suitPicture, name)) {
    for (QImage* target : {&WindowCanvas(), &Pictures().backBuffer}) {
      if (target->isNull()) continue;
      const QPoint at = box.topLeft() + QPoint(48, 2 + CanvasShift(*target));
      BlitImage(*target, at.x(), at.y(), suitPicture, suitPicture.rect());
      CanvasChanged(*target, QRect(at, suitPicture.size()));
    }
  }
  GetTableViewHost().RepaintMainWindows();
}

void DrawCardFaceText() {
  TMainGame& game = MainGame();
  for (int f = 0; f < 16; ++f) {
    const PileRef pile{kKindFoundation, f};
    if (!PilePresent(pile)) continue;
    const std::string& cards = PileCards(pile);
    const int count = CardCountOf(pile);
    int jokerPlace = -1;
    for (int place = 0; place < count && jokerPlace < 0; ++place)
      if (IsJoker(CardAt(cards, place))) jokerPlace = place;
    if (jokerPlace < 0) continue;
    // The key joins the foundation and the length of its pile text: foundation index 2 with a text
    // of 6 characters gives 300 + 6 + 1 = 307. It does not see a change that keeps both the same.
    const int key = (f + 1) * 100 + static_cast<int>(cards.size()) + 1;
    if (key == game.Word(state::kCardFaceTextKey)) return;
    // One joker label is shown at a time, so those over the other foundations are cleared first.
    for (int other = 0; other < 16; ++other)
      if (other != f && PilePresent({kKindFoundation, other})) ClearTableArea(JokerLabelBox(other));
    const int suit = CardSuit(CardAt(cards, 0));
    // A joker stands for the rank above the card under it, or for an ace at the bottom. On a king
    // that gives 14, which wraps to 1 in a pile of fewer than 14 cards; in a fuller pile it stays
    // 14, and the label is cleared.
    int rank = jokerPlace > 0 ? CardRank(CardAt(cards, jokerPlace - 1)) + 1 : 1;
    if (rank == 14 && count < 14) rank = 1;
    DrawJokerValueLabel(f, FoundationAt(0).y() - 20, suit, key, rank);
    return;
  }
}

void RandomizeAppearance() {
  TableViewHost& host = GetTableViewHost();
  if (CfgFlag(cfg_field::kRandomBackground)) {
    // DrawTableBackground asks for the default first, then the customized picture, then the
    // picture number. The earlier choices must be off, or they would hide the one drawn here.
    SetCfgFlag(cfg_field::kDefaultBackground, false);
    SetCfgField(cfg_field::kBackgroundPicture, "0");
    SetCfgField(cfg_field::kFixedBackgroundColour, "0");
    SetCfgFlag(cfg_field::kCustomizedBackground, false);
    static const TColor kFixedColours[] = {0xFF0000, 0x8000, 0x800000, 0x8080, 0x808000, 0xFFFFFF};
    const bool manyColours = host.DisplayColorCount() > 256;
    // Every built-in picture of the range, both ends included.
    const int firstPicture = manyColours ? 257 : 101;
    const int pictures = manyColours ? 324 - 257 + 1 : 105 - 101 + 1;
    // Plain colours join the draw on displays of up to 256 colours or with fading on. There are
    // then 68 + 6 = 74 choices on a display of many colours: 0 to 67 are pictures, and 70 is the
    // colour at index 2.
    const bool colours = !manyColours || CfgFlag(cfg_field::kFadeBackground);
    const int choice = RandomBelow(pictures + (colours ? 6 : 0));
    if (choice >= pictures) {
      SetCfgField(cfg_field::kFixedBackgroundColour,
                  IntToStr(static_cast<long long>(kFixedColours[choice - pictures])));
    } else {
      // A number without a bitmap steps down to the nearest one that has it. Reaching 0 stores no
      // picture, and the background falls back to a colour.
      int number = firstPicture + choice;
      while (number > 0 && !FindResource(ResourceType::Bitmap, BuiltInBackgroundName(number))) --number;
      SetCfgField(cfg_field::kBackgroundPicture, IntToStr(number));
    }
  }
  if (CfgFlag(cfg_field::kRandomCardSet) && CfgCardSize(cfg_field::kCardSize) == CardSize::kStandard) {
    const int set = RandomBelow(5) + 1;
    // The card pictures are applied again only when the set really changes. The number is stored
    // with three digits, such as 003.
    if (set != CfgNumber(cfg_field::kCardSet, 0)) {
      SetCfgField(cfg_field::kCardSet, IntToStrZero(set, 3));
      host.ApplyCardSize();
    }
  }
  if (CfgFlag(cfg_field::kRandomCardBack)) {
    // Every built-in back, 1 to 28.
    const int back = RandomBelow(28) + 1;
    if (back != CfgNumber(cfg_field::kCardBack, 0)) {
      SetCfgField(cfg_field::kCardBack, IntToStrZero(back, 3));
      ApplyCardBackChoice();
    }
  }
  // Runs even with all three options off. The canvas is the background bitmap itself, so it is
  // painted in place and not copied.
  DrawTableBackground(Pictures().background);
}

void DemoMenuNoOp() {}
