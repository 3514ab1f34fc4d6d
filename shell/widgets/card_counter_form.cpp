#include "shell/widgets/card_counter_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>

#include "engine/card_model.h"
#include "foundation/cfg_settings.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/shown_place.h"
#include "platform/ini_file.h"
#include "shell/command_window.h"

namespace {

constexpr std::string_view kCounterCfg = cfg_key::kFile;
constexpr int kOptionsButtonHeight = 22;
// The glyphs' size when the resource library has none (13 x 16 cells, 14 x 16 suits).
constexpr int kDefaultGlyphWidth = 14;
constexpr int kDefaultGlyphHeight = 16;
// Room right of the suit glyphs: 13 ranks of 14 pixels from x 16, and a margin.
constexpr int kGridWidth = 184;
constexpr int kGridMargin = 2;
constexpr int kGridBottomMargin = 3;

QPointer<TfrmCardCounter> g_counter;

}  // namespace

// The grid: the suit glyph of each row at x 0 and one glyph per card.
class CardCounterGrid : public QWidget {
 public:
  CardCounterGrid(const CardCounterModel& model, QWidget* parent) : QWidget(parent), model_(model) {}
  QSize SuitGlyphSize() {
    LoadGlyphs();
    return suits_[0].isNull() ? QSize(kDefaultGlyphWidth, kDefaultGlyphHeight) : suits_[0].size();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    LoadGlyphs();
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    for (int row = 0; row < model_.Rows(); ++row) p.drawImage(0, CardCounterModel::RowY(row), suits_[row % 4]);
    for (int card = 1; card <= CardCounterModel::kCells; ++card) {
      const QImage* glyph = nullptr;
      const int rank = (card - 1) % CardCounterModel::kCardsPerRow;
      switch (model_.Cell(card)) {
        case CounterGlyph::Blank: break;
        case CounterGlyph::None: glyph = &none_; break;
        case CounterGlyph::Up: glyph = &up_[rank]; break;
        case CounterGlyph::Down: glyph = &down_[rank]; break;
      }
      if (glyph && !glyph->isNull()) p.drawImage(CardCounterModel::GlyphX(card), CardCounterModel::GlyphY(card), *glyph);
    }
  }

 private:
  // The window is made before the resource library is loaded: the glyphs
  // come on first use.
  void LoadGlyphs() {
    if (loaded_ || !GetResourceModule()) return;
    loaded_ = true;
    static const char* suits[] = {"card_hearts", "card_diamonds", "card_clubs", "card_spades"};
    for (int s = 0; s < 4; ++s) LoadResourceBitmap(suits_[s], suits[s]);
    for (int rank = 1; rank <= 13; ++rank) {
      LoadResourceBitmap(up_[rank - 1], "Card_" + std::to_string(rank) + "_Up");
      LoadResourceBitmap(down_[rank - 1], "Card_" + std::to_string(rank) + "_Down");
    }
    LoadResourceBitmap(none_, "Card_None");
  }

  const CardCounterModel& model_;
  bool loaded_ = false;
  std::array<QImage, 4> suits_;
  std::array<QImage, 13> up_, down_;
  QImage none_;
};

TfrmCardCounter::TfrmCardCounter(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmCardCounter"));
  setWindowTitle(QStringLiteral("Card counter"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  imgBack = new CardCounterGrid(model_, Panel1);
  imgBack->setObjectName(QStringLiteral("imgBack"));
  panelLayout->addWidget(imgBack);
  layout->addWidget(Panel1, 1);
  pnlOptions = new QWidget(this);
  pnlOptions->setObjectName(QStringLiteral("pnlOptions"));
  pnlOptions->setFixedHeight(kOptionsButtonHeight);
  auto* optionsLayout = new QHBoxLayout(pnlOptions);
  optionsLayout->setContentsMargins(0, 0, 0, 0);
  btnOptions = new QToolButton(pnlOptions);
  btnOptions->setObjectName(QStringLiteral("btnOptions"));
  btnOptions->setText(QStringLiteral("Options"));
  btnOptions->setAutoRaise(true);
  btnOptions->setFixedHeight(kOptionsButtonHeight);
  btnOptions->setToolButtonStyle(Qt::ToolButtonTextOnly);
  optionsLayout->addWidget(btnOptions);
  optionsLayout->addStretch(1);
  layout->addWidget(pnlOptions);

  popCardCounter = new QMenu(this);
  popCardCounter->setObjectName(QStringLiteral("popCardCounter"));
  auto item = [this](const char* name, const char* caption) {
    QAction* action = popCardCounter->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    return action;
  };
  mnuTableau = item("mnuTableau", "&Tableau only");
  mnuStock = item("mnuStock", "&Stock only");
  mnuSep = popCardCounter->addSeparator();
  mnuSep->setObjectName(QStringLiteral("mnuSep"));
  mnuInverted = item("mnuInverted", "&Inverted");
  // The handlers switch the checks themselves.
  connect(mnuTableau, &QAction::triggered, this, &TfrmCardCounter::mnuTableauClick);
  connect(mnuStock, &QAction::triggered, this, &TfrmCardCounter::mnuStockClick);
  connect(mnuInverted, &QAction::triggered, this, &TfrmCardCounter::mnuInvertedClick);
  connect(btnOptions, &QToolButton::clicked, this, &TfrmCardCounter::btnOptionsClick);
  SyncOptionChecks();
  model_.Layout();
}

TfrmCardCounter::~TfrmCardCounter() {
  if (g_counter == this) RegisterMainWindow(MainWindowRole::CardCounter, nullptr);
}

void TfrmCardCounter::SyncOptionChecks() {
  mnuTableau->setChecked(model_.options.tableauOnly);
  mnuStock->setChecked(model_.options.stockOnly);
  mnuInverted->setChecked(model_.options.inverted);
}

void TfrmCardCounter::LayoutCardCounter() {
  model_.Layout();
  const QSize glyph = imgBack->SuitGlyphSize();
  const int lastRowY = CardCounterModel::RowY(model_.Rows() - 1);
  const QSize needed(glyph.width() + kGridWidth + kGridMargin,
                     glyph.height() + lastRowY + kOptionsButtonHeight + kGridBottomMargin);
  if (size() != needed) setFixedSize(needed);
  imgBack->update();
}

void TfrmCardCounter::RedrawCardCounter() {
  LayoutCardCounter();
  model_.Redraw();
  imgBack->update();
}

void TfrmCardCounter::UpdateCardCounter(int card, int pileKind, bool faceUp, int mode) {
  if (card == -1) {
    // A full redraw sizes the window too.
    if (!model_.options.tableauOnly) RedrawCardCounter();
    return;
  }
  if (model_.Update(card, pileKind, faceUp, mode)) imgBack->update();
}

void TfrmCardCounter::MarkCardCounterWasteTop(int pileKind) {
  if (model_.MarkWasteTop(pileKind)) imgBack->update();
}

void TfrmCardCounter::mnuTableauClick() {
  model_.options.tableauOnly = !model_.options.tableauOnly;
  if (model_.options.tableauOnly) model_.options.stockOnly = false;
  OptionsChanged();
}

void TfrmCardCounter::mnuStockClick() {
  model_.options.stockOnly = !model_.options.stockOnly;
  if (model_.options.stockOnly) model_.options.tableauOnly = false;
  OptionsChanged();
}

void TfrmCardCounter::mnuInvertedClick() {
  model_.options.inverted = !model_.options.inverted;
  OptionsChanged();
}

void TfrmCardCounter::OptionsChanged() {
  SyncOptionChecks();
  RedrawCardCounter();
  SaveSettings();
}

void TfrmCardCounter::btnOptionsClick() {
  const QPoint at = btnOptions->mapToGlobal(QPoint(btnOptions->width() / 2, pnlOptions->height() / 2 + 20));
  popCardCounter->popup(at);
}

void TfrmCardCounter::LoadSettings() {
  platform::IniFile cfg(kCounterCfg);
  const bool stock = ReadSettingFlag(cfg, cfg_key::kCardCounterStock);
  const bool tableau = ReadSettingFlag(cfg, cfg_key::kCardCounterTableau);
  model_.options.stockOnly = stock;
  model_.options.tableauOnly = !stock && tableau;
  model_.options.inverted = ReadSettingFlag(cfg, cfg_key::kCardCounterInverse);
  const int left = ReadSettingInteger(cfg, cfg_key::kCardCounterLeft);
  const int top = ReadSettingInteger(cfg, cfg_key::kCardCounterTop);
  // A place saved on a screen that is gone would hide the window for good.
  if (left > 0 && top > 0 && QGuiApplication::screenAt(QPoint(left, top))) PlaceFrameAt(*this, QPoint(left, top));
  SyncOptionChecks();
}

void TfrmCardCounter::SaveSettings() const {
  platform::IniFile cfg(kCounterCfg);
  WriteSettingFlag(cfg, cfg_key::kCardCounterStock, model_.options.stockOnly);
  WriteSettingFlag(cfg, cfg_key::kCardCounterTableau, model_.options.tableauOnly);
  WriteSettingFlag(cfg, cfg_key::kCardCounterInverse, model_.options.inverted);
  WriteSettingFlag(cfg, cfg_key::kCardCounterVisible, isVisible());
  WriteSettingInteger(cfg, cfg_key::kCardCounterLeft, x());
  WriteSettingInteger(cfg, cfg_key::kCardCounterTop, y());
}

void TfrmCardCounter::FormClose() {
  if (CommandWindow* window = MainCommandWindow()) window->Command(GameCommand::CardCounter)->setChecked(false);
  hide();
  RepaintMainWindows();
}

void TfrmCardCounter::closeEvent(QCloseEvent* e) {
  e->ignore();  // the window lives on, hidden
  FormClose();
}

void TfrmCardCounter::reject() { FormClose(); }

// ---- The window of the run ----

TfrmCardCounter* frmCardCounter() { return g_counter.data(); }

TfrmCardCounter* CreateCardCounter(QWidget* owner) {
  auto* counter = new TfrmCardCounter(owner);
  g_counter = counter;
  RegisterMainWindow(MainWindowRole::CardCounter, counter);
  return counter;
}

bool IsCardCounterShown() { return g_counter && g_counter->isVisible(); }

void RefreshCardCounter() {
  if (g_counter && GetGameFlag(game_flag::kGameInProgress)) g_counter->RedrawCardCounter();
}

void LayoutCardCounter() {
  if (g_counter) g_counter->LayoutCardCounter();
}

void RedrawCardCounter() {
  if (g_counter) g_counter->RedrawCardCounter();
}

void UpdateCardCounter(int card, int pileKind, bool faceUp, int mode) {
  if (g_counter) g_counter->UpdateCardCounter(card, pileKind, faceUp, mode);
}

void MarkCardCounterWasteTop(int pileKind) {
  if (g_counter) g_counter->MarkCardCounterWasteTop(pileKind);
}

void LoadCardCounterSettings() {
  if (g_counter) g_counter->LoadSettings();
}

void SaveCardCounterSettings() {
  if (g_counter) g_counter->SaveSettings();
}
