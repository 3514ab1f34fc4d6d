// The Cards, Decks and Backgrounds pages: their trees of built-in and the
// player's own items, the samples, and the choice they hold for "Appl&y" and
// "OK".
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "customisation/widgets/customize_controls.h"
#include "customisation/widgets/customize_form.h"
#include "foundation/cfg_record.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "foundation/win_types.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "view/card_images.h"
#include "view/table_background.h"
#include "view/table_view_host.h"

using namespace customize;
using namespace customize_controls;

namespace {

constexpr int kCfgFadeBackground = 135;  // settings field, "Y"/"N"
constexpr QSize kSampleSize(268, 240);  // room for six cards of the large set

QString Ansi(const std::string& text) { return platform::FromAnsi(text); }

QLabel* MakeImage(QWidget* parent, const char* name) {
  auto* image = new QLabel(parent);
  image->setObjectName(QString::fromLatin1(name));
  image->setFixedSize(kSampleSize);
  image->setAlignment(Qt::AlignCenter);
  return image;
}

// A page of a tree with its prompt above it and, on the right, the sample
// (with its caption, when given) and the rows of controls under it.
void LayOutTreePage(QWidget* page, const char* prompt, QTreeWidget* tree, QLabel* sample, QLabel* caption,
                    std::initializer_list<std::pair<QWidget*, QWidget*>> rows) {
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(QString::fromLatin1(prompt), page), 0, 0);
  tree->setMinimumWidth(200);
  grid->addWidget(tree, 1, 0, static_cast<int>(rows.size()) + 2, 1);
  grid->setRowStretch(static_cast<int>(rows.size()) + 2, 1);
  QGroupBox* group = MakeGroup(page, "Sample ");
  auto* sampleLayout = new QVBoxLayout(group);
  sampleLayout->addWidget(sample);
  if (caption) sampleLayout->addWidget(caption);
  grid->addWidget(group, 1, 1, 1, 2);
  int row = 2;
  for (const auto& [left, right] : rows) {
    grid->addWidget(left, row, 1, 1, right ? 1 : 2);
    if (right) grid->addWidget(right, row, 2);
    ++row;
  }
}

QLabel* MakeCaption(QWidget* parent, const char* name) {
  auto* caption = new QLabel(parent);
  caption->setObjectName(QString::fromLatin1(name));
  caption->setAlignment(Qt::AlignCenter);
  return caption;
}

TreeChoice ChoiceOf(const QTreeWidget* tree) {
  const QTreeWidgetItem* item = tree->currentItem();
  if (!item) return {};
  return {true, CodeOf(item), platform::ToAnsi(item->text(0))};
}

void SelectChoice(QTreeWidget* tree, const TreeChoice& choice) {
  if (!choice.selected) return SelectEntry(tree, nullptr);
  const QString text = Ansi(choice.text);
  const bool byText = choice.code == kCustomItemCode || !choice.text.empty();
  SelectEntry(tree, FindEntry(tree, choice.code, byText ? &text : nullptr));
}

// The resource picture of a built-in set's hearts: "C", the size letter, the
// set number and "H".
std::string HeartsPictureName(const std::string& set) {
  return std::string("C").append(1, set[3]).append(set, 0, 3).append("H");
}

QImage SampleCanvas() {
  QImage canvas(kSampleSize, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  return canvas;
}

}  // namespace

QWidget* TfrmCustomize::BuildCardsPage() {
  auto* page = new QWidget;
  trvCards = MakeTree(page, "trvCards");
  imgCardsBackground = MakeImage(page, "imgCardsBackground");
  chkRandomCard = MakeCheck(page, "chkRandomCard", "&Random cards");
  btnCustomizedCardsSet = MakeButton(page, "btnCustomizedCardsSet", "A&dd a Card Set...");
  LayOutTreePage(page, "Select a card type:", trvCards, imgCardsBackground, nullptr,
                 {{chkRandomCard, nullptr}, {btnCustomizedCardsSet, nullptr}});
  connect(trvCards, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::trvCardsChange);
  return page;
}

QWidget* TfrmCustomize::BuildDecksPage() {
  auto* page = new QWidget;
  trvDecks = MakeTree(page, "trvDecks");
  imgDecksBackground = MakeImage(page, "imgDecksBackground");
  imgDeck = new QLabel(imgDecksBackground);
  imgDeck->setObjectName(QStringLiteral("imgDeck"));
  lblDecks = MakeCaption(page, "lblDecks");
  chkRandomDeck = MakeCheck(page, "chkRandomDeck", "Random &decks");
  btnCustomizedDecks = MakeButton(page, "btnCustomizedDecks", "A&dd a deck...");
  LayOutTreePage(page, "Select a card back:", trvDecks, imgDecksBackground, lblDecks,
                 {{chkRandomDeck, nullptr}, {btnCustomizedDecks, nullptr}});
  connect(trvDecks, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::trvDecksChange);
  return page;
}

QWidget* TfrmCustomize::BuildBackgroundsPage() {
  auto* page = new QWidget;
  trvBackGround = MakeTree(page, "trvBackGround");
  imgBackground = MakeImage(page, "imgBackground");
  lblBackGround = MakeCaption(page, "lblBackGround");
  chkFadeBackground = MakeCheck(page, "chkFadeBackground", "&Fade background");
  btnColore = MakeButton(page, "btnColore", "C&olors...");
  chkRandomBackground = MakeCheck(page, "chkRandomBackground", "&Random backgrounds");
  btnCustomizedBackgounds = MakeButton(page, "btnCustomizedBackgounds", "A&dd a background...");
  LayOutTreePage(page, "Select a background:", trvBackGround, imgBackground, lblBackGround,
                 {{chkFadeBackground, btnColore}, {chkRandomBackground, btnCustomizedBackgounds}});
  connect(trvBackGround, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::trvBackGroundChange);
  connect(chkFadeBackground, &QCheckBox::clicked, this, &TfrmCustomize::PreviewBackground);
  connect(btnColore, &QPushButton::clicked, this, &TfrmCustomize::btnColoreClick);
  return page;
}

void TfrmCustomize::FillAppearanceTrees() {
  for (const CardSetEntry& e : BuiltInCardSets())
    AddEntry(FolderAt(trvCards, QString::fromLatin1(e.folder)), QString::fromLatin1(e.caption), e.code);
  for (const TreeEntry& e : BuiltInCardBacks())
    AddEntry(FolderAt(trvDecks, QString::fromLatin1(e.folder)), QString::fromLatin1(e.caption), e.code);
  for (const TreeEntry& e : BuiltInBackgrounds())
    AddEntry(FolderAt(trvBackGround, QString::fromLatin1(e.folder)), QString::fromLatin1(e.caption), e.code);
  for (QTreeWidget* tree : {trvCards, trvDecks, trvBackGround}) RefillCustomizedFolder(tree);
  for (QTreeWidget* tree : {trvCards, trvDecks, trvBackGround}) tree->expandAll();
  BuildCustomItemMenus();
}

void TfrmCustomize::LoadAppearanceControls(const CustomizeValues& v) {
  highColour_ = GetTableViewHost().DisplayColorCount() > 256;
  chkFadeBackground->setChecked(v.fadeBackground);
  chkRandomCard->setChecked(v.randomCard);
  chkRandomDeck->setChecked(v.randomDeck);
  chkRandomBackground->setChecked(v.randomBackground);
  // Selecting an entry would change the held card-set choice: the stored one
  // stands until the player picks another set.
  const QSignalBlocker blockCards(trvCards);
  SelectChoice(trvCards, v.cardSet);
  SelectChoice(trvDecks, v.cardBack);
  SelectChoice(trvBackGround, v.background);
  // The background sample lies behind the card and back samples.
  PreviewBackground();
  DrawCardSetPreview();
  PreviewDeck();
  UpdateBackgroundButtons();
}

void TfrmCustomize::ReadAppearanceControls(CustomizeValues& v) const {
  v.cardSet = ChoiceOf(trvCards);
  v.cardBack = ChoiceOf(trvDecks);
  v.background = ChoiceOf(trvBackGround);
  v.fadeBackground = chkFadeBackground->isChecked();
  v.randomCard = chkRandomCard->isChecked();
  v.randomDeck = chkRandomDeck->isChecked();
  v.randomBackground = chkRandomBackground->isChecked();
}

void TfrmCustomize::trvCardsChange() {
  const int code = CodeOf(trvCards->currentItem());
  if (code > 0) {
    held_.cardSetChoice = CardSetOfCode(code);
  } else if (code == kCustomItemCode) {
    std::string letter;
    const std::string path = CustomCardSetPath(platform::ToAnsi(trvCards->currentItem()->text(0)));
    if (ApplyCustomCardSet(path, letter) && !letter.empty()) held_.cardSetChoice = std::string("000").append(1, letter[0]);
  }
  DrawCardSetPreview();
}

// Six hearts of the chosen built-in set, 8 to King, in two rows.
void TfrmCustomize::DrawCardSetPreview() {
  QImage canvas = SampleCanvas();
  const QPixmap behind = imgBackground->pixmap();
  if (!behind.isNull()) QPainter(&canvas).drawPixmap(0, 0, behind);
  const std::string set = held_.cardSetChoice;
  // Random card sets are drawn among the sets of the normal size only.
  chkRandomCard->setEnabled(set.size() == 4 && set[3] == 'B');
  QImage hearts;
  if (set.size() == 4 && set.substr(0, 3) != "000" &&
      LoadResourceBitmap(hearts, HeartsPictureName(set))) {
    int width = 0, height = 0;
    CardSetSize(set[3], width, height);
    // The large cards start higher and the small ones lower, to fill the sample.
    const int top = set[3] == 'S' ? 5 : set[3] == 'M' ? 25 : 10;
    QPainter p(&canvas);
    for (int i = 0; i < 6; ++i) {
      const int rank = 8 + i;  // a strip of five cards a row, ace first
      const QImage card = hearts.copy(((rank - 1) % 5) * width, ((rank - 1) / 5) * height, width, height);
      p.drawImage(4 + (i % 3) * (width + 2), top + (i / 3) * (height + 2), card);
    }
  }
  imgCardsBackground->setPixmap(QPixmap::fromImage(canvas));
}

void TfrmCustomize::trvDecksChange() { PreviewDeck(); }

void TfrmCustomize::PreviewDeck() {
  const QTreeWidgetItem* item = trvDecks->currentItem();
  const int code = CodeOf(item);
  QImage back;
  if (code > 0) {
    LoadResourceBitmap(back, "DB" + IntToStrZero(code, 3));
  } else if (code == kCustomItemCode) {
    // A back drawn for the small or large cards keeps their size.
    back.load(platform::ResolvePath(CustomCardBackPath(platform::ToAnsi(item->text(0)))));
    const QSize size = back.width() == 59 ? QSize(59, 80) : back.width() == 85 ? QSize(85, 115) : QSize(71, 96);
    back = back.isNull() ? back : back.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else {
    return;
  }
  QImage canvas = SampleCanvas();
  const QPixmap behind = imgBackground->pixmap();
  if (!behind.isNull()) QPainter(&canvas).drawPixmap(0, 0, behind);
  imgDecksBackground->setPixmap(QPixmap::fromImage(canvas));
  imgDeck->setPixmap(QPixmap::fromImage(back));
  imgDeck->resize(back.size());
  imgDeck->move((kSampleSize.width() - back.width()) / 2, (kSampleSize.height() - back.height()) / 2);
  lblDecks->setText(item->text(0));
}

void TfrmCustomize::trvBackGroundChange() {
  const int code = CodeOf(trvBackGround->currentItem());
  UpdateBackgroundButtons();
  if (code < kCustomColourCode && code != kCustomItemCode) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PreviewBackground();
  lblBackGround->setText(trvBackGround->currentItem()->text(0));
  QApplication::restoreOverrideCursor();
}

void TfrmCustomize::PreviewBackground() {
  const QTreeWidgetItem* item = trvBackGround->currentItem();
  const int code = CodeOf(item);
  QImage canvas = SampleCanvas();
  // The sample shows the fade box as it is ticked, not as it is stored.
  const std::string storedFade = GetCfgField(kCfgFadeBackground, 1);
  SetCfgField(kCfgFadeBackground, 1, chkFadeBackground->isChecked() ? "Y" : "N");
  if (code == kCustomColourCode)
    BuildBackgroundBitmap(canvas, kBackgroundColour, WorkingColourRgb(), true, "", 0);
  else if (IsFixedColourCode(code))
    BuildBackgroundBitmap(canvas, kBackgroundColour, 0, true, "", static_cast<TColor>(code));
  else if (IsPictureCode(code))
    BuildBackgroundBitmap(canvas, code, 0, true, "", 0);
  else if (code == kCustomItemCode)
    BuildBackgroundBitmap(canvas, kBackgroundUserPicture, 0, true,
                          ParseBackgroundName(platform::ToAnsi(item->text(0))), 0);
  else
    BuildBackgroundBitmap(canvas, kBackgroundDefault, 0, true, "", 0);
  SetCfgField(kCfgFadeBackground, 1, storedFade);
  imgBackground->setPixmap(QPixmap::fromImage(canvas));
}

// The system button-face colour shows as this style's button colour; the held
// value stays the system colour.
TColor TfrmCustomize::WorkingColourRgb() const {
  if (IsSystemColour(held_.workingColour)) return FromQColor(palette().color(QPalette::Button));
  return static_cast<TColor>(held_.workingColour);
}

void TfrmCustomize::UpdateBackgroundButtons() {
  const int code = CodeOf(trvBackGround->currentItem());
  const bool colour = code == kCustomColourCode || IsFixedColourCode(code);
  btnColore->setEnabled(code == kCustomColourCode);
  chkFadeBackground->setEnabled(colour && highColour_);
}

void TfrmCustomize::SetWorkingColour(long long colour) {
  held_.workingColour = colour;
  if (CodeOf(trvBackGround->currentItem()) == kCustomColourCode) PreviewBackground();
}

void TfrmCustomize::btnColoreClick() {
  const QColor chosen = QColorDialog::getColor(ToQColor(WorkingColourRgb()), this);
  if (chosen.isValid()) SetWorkingColour(FromQColor(chosen));
}

void TfrmCustomize::TabbedNotebook1Change(int page) {
  if (page == kCardsPage || page == kDecksPage || page == kBackgroundsPage) PreviewBackground();
  if (page == kDecksPage) PreviewDeck();
  if (page == kCardsPage) DrawCardSetPreview();
}
