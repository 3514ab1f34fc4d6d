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

#include "customisation/card_back_design.h"
#include "customisation/card_set_sample.h"
#include "customisation/widgets/customize_controls.h"
#include "customisation/widgets/customize_form.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "foundation/win_types.h"
#include "platform/ansi_text.h"
#include "platform/hourglass_pointer.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "view/card_drawing.h"
#include "view/card_images.h"
#include "view/table_background.h"
#include "view/table_view_host.h"

using namespace customize;
using namespace customize_controls;

namespace {

// A fixed size, because the previews centre and paint in these coordinates and one sample's pixmap
// is copied into another at 0,0.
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
  // The tree starts in row 1 beside the sample and spans all the control rows plus one spare row
  // that takes the stretch. With two rows of controls it covers rows 1 to 4: the sample is in 1,
  // the controls in 2 and 3, and row 4 is empty and soaks up spare height.
  grid->addWidget(tree, 1, 0, static_cast<int>(rows.size()) + 2, 1);
  grid->setRowStretch(static_cast<int>(rows.size()) + 2, 1);
  QGroupBox* group = MakeGroup(page, "Sample ");
  auto* sampleLayout = new QVBoxLayout(group);
  sampleLayout->addWidget(sample);
  if (caption) sampleLayout->addWidget(caption);
  grid->addWidget(group, 1, 1, 1, 2);
  int row = 2;
  for (const auto& [left, right] : rows) {
    // A control without a partner spans both right-hand columns.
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

// With no current entry the result is a default TreeChoice, which SelectChoice takes as "clear the
// selection" as long as its `selected` is false.
TreeChoice ChoiceOf(const QTreeWidget* tree) {
  const QTreeWidgetItem* item = tree->currentItem();
  if (!item) return {};
  return {true, CodeOf(item), platform::ToAnsi(item->text(0))};
}

void SelectChoice(QTreeWidget* tree, const TreeChoice& choice) {
  if (!choice.selected) return SelectEntry(tree, nullptr);
  const QString text = Ansi(choice.text);
  // The player's items share one code, so only the caption tells them apart, and it is compared
  // even when empty. A built-in choice stored without a caption is found by its code alone; with
  // one, both must match. When nothing matches, FindEntry gives null and the selection is cleared.
  const bool byText = choice.code == kCustomItemCode || !choice.text.empty();
  SelectEntry(tree, FindEntry(tree, choice.code, byText ? &text : nullptr));
}

// The resource picture of a built-in set's hearts: "C", the size letter, the
// set number and "H".
std::string HeartsPictureName(const std::string& set) {
  // For example "001B" gives "CB001H". The set must have at least four characters, as its fourth
  // is read directly; DrawCardSetPreview checks the length before it gets here.
  return std::string("C").append(1, set[3]).append(set, 0, 3).append("H");
}

// A player's card set shows as set number "000" with its own size letter.
constexpr const char* kCustomSetNumber = "000";
// The sample shows the 8 to King: faces 7-12 of a suit laid out five a row.
constexpr int kFirstSampleFace = 7;
// Faces count from 0, so face 7 is the 8 and face 12 the King.
constexpr int kFacesPerRow = 5;

QImage SampleCanvas() {
  QImage canvas(kSampleSize, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  return canvas;
}

}  // namespace

// The change handler connected here paints over the pixmap of imgBackground, which
// BuildBackgroundsPage creates. All three pages must therefore be built before any selection
// changes.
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
  // A child of the sample and in no layout: PreviewDeck sizes and places it by hand, in the
  // sample's own coordinates.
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
  // The signal is `clicked`, which setChecked does not send, so loading the values does not
  // repaint from here; LoadAppearanceControls draws the sample itself.
  connect(chkFadeBackground, &QCheckBox::clicked, this, &TfrmCustomize::PreviewBackground);
  connect(btnColore, &QPushButton::clicked, this, &TfrmCustomize::btnColoreClick);
  return page;
}

// Runs once, after the three pages are built: BuildCustomItemMenus makes new menus and connections
// at each call, so a second run would make one click add an item twice.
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
  // Exactly 256 colours does not count as high colour. This is set before UpdateBackgroundButtons,
  // which reads it to enable the fade box.
  highColour_ = GetTableViewHost().DisplayColorCount() > 256;
  chkFadeBackground->setChecked(v.fadeBackground);
  chkRandomCard->setChecked(v.randomCard);
  chkRandomDeck->setChecked(v.randomDeck);
  chkRandomBackground->setChecked(v.randomBackground);
  // Selecting an entry would change the held card-set choice: the stored one
  // stands until the player picks another set.
  const QSignalBlocker blockCards(trvCards);
  SelectChoice(trvCards, v.cardSet);
  // The blocked tree does not run trvCardsChange, so the name that DrawCardSetPreview needs to
  // find the player's file is set here.
  if (v.cardSet.code == kCustomItemCode) shownCustomSet_ = v.cardSet.text;
  // These two trees are not blocked and may draw their samples at once, the card back perhaps over
  // an old background. The calls below draw everything again in the right order.
  SelectChoice(trvDecks, v.cardBack);
  SelectChoice(trvBackGround, v.background);
  // The background sample lies behind the card and back samples.
  PreviewBackground();
  DrawCardSetPreview();
  PreviewDeck();
  UpdateBackgroundButtons();
}

// Goes back to what the configuration file holds, not to what the controls last showed.
// DeleteCustomItem uses it when the player has no items of that kind left to select.
void TfrmCustomize::SelectStoredEntry(QTreeWidget* tree) {
  const CustomizeValues stored = LoadCustomizeValues(platform::IniFile(CfgFilePath()));
  if (tree == trvCards) SelectChoice(trvCards, stored.cardSet);
  if (tree == trvDecks) SelectChoice(trvDecks, stored.cardBack);
  if (tree != trvBackGround) return;
  SelectChoice(trvBackGround, stored.background);
  // A folder (the default background) selects no preview of its own: the
  // sample shows the default all the same.
  PreviewBackground();
  const QTreeWidgetItem* shown = trvBackGround->currentItem();
  lblBackGround->setText(shown ? shown->text(0) : QString());
}

// Takes the card set as its tree entry only. The four-character set that trvCardsChange works out
// stays in `held_.cardSetChoice` and is not touched here.
void TfrmCustomize::ReadAppearanceControls(CustomizeValues& v) const {
  v.cardSet = ChoiceOf(trvCards);
  v.cardBack = ChoiceOf(trvDecks);
  v.background = ChoiceOf(trvBackGround);
  v.fadeBackground = chkFadeBackground->isChecked();
  v.randomCard = chkRandomCard->isChecked();
  v.randomDeck = chkRandomDeck->isChecked();
  v.randomBackground = chkRandomBackground->isChecked();
}

// A folder, or no entry at all, has code 0 and leaves the held choice alone, so the sample goes on
// showing the set picked before.
void TfrmCustomize::trvCardsChange() {
  const int code = CodeOf(trvCards->currentItem());
  if (code > 0) {
    held_.cardSetChoice = CardSetOfCode(code);
  } else if (code == kCustomItemCode) {
    // Only the file is read: the settings and the table's cards stay as they
    // are until "Appl&y" or "OK".
    shownCustomSet_ = platform::ToAnsi(trvCards->currentItem()->text(0));
    std::string letter;
    if (ApplyCustomCardSet(CustomCardSetPath(shownCustomSet_), letter) && !letter.empty() && letter != " ")
      held_.cardSetChoice = std::string(kCustomSetNumber).append(1, letter[0]);
  }
  DrawCardSetPreview();
}

// The 8 to King of hearts of a built-in set, from its suit picture.
static std::vector<QImage> BuiltInSampleHearts(const std::string& set) {
  QImage hearts;
  if (!LoadResourceBitmap(hearts, HeartsPictureName(set))) return {};
  int width = 0, height = 0;
  CardSetSize(set[3], width, height);
  std::vector<QImage> faces;
  // The suit picture is a grid of equal cells, cut by column and row. Face 7 is column 2, row 1
  // and face 12 is column 2, row 2; with cards of 71 by 96, face 7 would be copied from 142,96.
  for (int face = kFirstSampleFace; face < kFirstSampleFace + kSampleCardCount; ++face)
    faces.push_back(hearts.copy((face % kFacesPerRow) * width, (face / kFacesPerRow) * height, width, height));
  return faces;
}

// The same cards of a player's set, read from its file alone.
static std::vector<QImage> CustomSampleHearts(const std::string& name, char& letter) {
  std::string setLetter;
  const QImage picture = ReadCustomCardSetPicture(CustomCardSetPath(name), setLetter);
  // The letter is handed back even when the picture could not be read, as the caller still needs
  // one to choose a layout; a file without a letter gives a space.
  letter = setLetter.empty() ? ' ' : setLetter[0];
  if (picture.isNull()) return {};
  int width = 0, height = 0;
  CardSetSize(letter, width, height);
  std::vector<QImage> faces;
  for (int face = kFirstSampleFace; face < kFirstSampleFace + kSampleCardCount; ++face)
    faces.push_back(picture.copy((face % kFacesPerRow) * width, (face / kFacesPerRow) * height, width, height));
  return faces;
}

// Six hearts of the set on show, 8 to King, in two rows, each with its
// corners taken from the background behind it.
void TfrmCustomize::DrawCardSetPreview() {
  QImage canvas = SampleCanvas();
  const QPixmap behind = imgBackground->pixmap();
  if (!behind.isNull()) QPainter(&canvas).drawPixmap(0, 0, behind);
  // A copy taken before any card is painted. Corners are restored from it, so they show the plain
  // background and never a neighbouring card.
  const QImage background = canvas;
  const std::string set = held_.cardSetChoice;
  // Only a four-character choice is taken apart: three for the set number, one for the size. Any
  // other length leaves `faces` empty, and just the background is shown, with the layout of a
  // folder.
  const bool custom = set.size() == 4 && set.compare(0, 3, kCustomSetNumber) == 0;
  std::vector<QImage> faces;
  char letter = set.size() == 4 ? set[3] : 'B';
  int code = kFolderCode;
  if (custom) {
    // The letter read from the file replaces the one in the held choice, so the layout fits the
    // picture really loaded.
    faces = CustomSampleHearts(shownCustomSet_, letter);
    code = kCustomItemCode;
  } else if (set.size() == 4) {
    faces = BuiltInSampleHearts(set);
    code = CardSetCodeFor(set.substr(0, 3), set.substr(3, 1));
  }
  const CardSetSampleLayout layout = CardSetSampleLayoutOf(code, letter);
  // The random box follows the set on show, so each redraw may enable or disable it.
  chkRandomCard->setEnabled(layout.randomAllowed);
  QPainter painter(&canvas);
  for (size_t i = 0; i < faces.size(); ++i) {
    // Scaling ignores the aspect ratio so that the card gets exactly the layout's size, which the
    // rectangle below is computed from. A card already that size is left unscaled and sharp.
    QImage card = faces[i].size() == layout.card
                      ? faces[i]
                      : faces[i].scaled(layout.card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPoint at = SampleCardPlace(layout, static_cast<int>(i));
    // Right and bottom are position plus size, one past the last pixel: a 71 by 96 card at 10,5
    // gives 10, 5, 81, 101.
    const TRect place{at.x(), at.y(), at.x() + layout.card.width(), at.y() + layout.card.height()};
    RestoreCardCorners(background, place, card, 0, TRect{0, 0, card.width(), card.height()});
    painter.drawImage(at, card);
  }
  painter.end();
  imgCardsBackground->setPixmap(QPixmap::fromImage(canvas));
}

// Nothing is held here, unlike for card sets: ReadAppearanceControls takes the chosen back
// straight from the tree.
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
    // A file that could not be loaded stays a null image, and its width is not used to choose a
    // size.
    back = back.isNull() ? back
                         : back.scaled(CardBackSampleSize(back.width()), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
  } else {
    // A folder or an empty selection leaves the last sample and its caption as they were.
    return;
  }
  QImage canvas = SampleCanvas();
  const QPixmap behind = imgBackground->pixmap();
  if (!behind.isNull()) QPainter(&canvas).drawPixmap(0, 0, behind);
  imgDecksBackground->setPixmap(QPixmap::fromImage(canvas));
  // Centres the back, rounding down: one of 71 by 96 goes to 98,72 in the 268 by 240 sample.
  const QPoint at((kSampleSize.width() - back.width()) / 2, (kSampleSize.height() - back.height()) / 2);
  if (!back.isNull()) {
    back = back.convertToFormat(QImage::Format_RGB32);
    RestoreCardCorners(canvas, TRect{at.x(), at.y(), at.x() + back.width(), at.y() + back.height()}, back, 0,
                       TRect{0, 0, back.width(), back.height()});
  }
  // When no picture was loaded this sets an empty pixmap and shrinks the label to nothing, so the
  // back shown before disappears.
  imgDeck->setPixmap(QPixmap::fromImage(back));
  imgDeck->resize(back.size());
  imgDeck->move(at);
  // `item` cannot be null here: CodeOf gives 0 for null, and that case has already returned.
  lblDecks->setText(item->text(0));
}

void TfrmCustomize::trvBackGroundChange() {
  const int code = CodeOf(trvBackGround->currentItem());
  // Done before the early return, so that the colour button and the fade box also follow a move to
  // a folder, which draws no new sample.
  UpdateBackgroundButtons();
  if (code < kCustomColourCode && code != kCustomItemCode) return;
  // Override cursors stack, so each one set needs its own restore; a return added between the two
  // would leave the hourglass on.
  QApplication::setOverrideCursor(platform::HourglassPointer());
  PreviewBackground();
  lblBackGround->setText(trvBackGround->currentItem()->text(0));
  QApplication::restoreOverrideCursor();
}

void TfrmCustomize::PreviewBackground() {
  const QTreeWidgetItem* item = trvBackGround->currentItem();
  const int code = CodeOf(item);
  QImage canvas = SampleCanvas();
  // The sample shows the fade box as it is ticked, not as it is stored.
  const std::string storedFade = GetCfgField(cfg_field::kFadeBackground);
  // BuildBackgroundBitmap is given no fade argument, so the setting itself is switched for the
  // length of the call. Every path must reach the line that puts the old value back, or a mere
  // preview would change the player's setting.
  SetCfgFlag(cfg_field::kFadeBackground, chkFadeBackground->isChecked());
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
  SetCfgField(cfg_field::kFadeBackground, storedFade);
  // The card and back samples copy this pixmap when they are drawn and do not notice a later
  // change; they have to be drawn again after it, as TabbedNotebook1Change does.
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
  // Fading is offered for plain colours only, the player's own or a fixed one, and not for
  // pictures; the colour button is for the player's own colour alone.
  const bool colour = code == kCustomColourCode || IsFixedColourCode(code);
  btnColore->setEnabled(code == kCustomColourCode);
  chkFadeBackground->setEnabled(colour && highColour_);
}

void TfrmCustomize::SetWorkingColour(long long colour) {
  held_.workingColour = colour;
  // With another entry selected the colour is just held, and shows once the custom colour entry is
  // picked.
  if (CodeOf(trvBackGround->currentItem()) == kCustomColourCode) PreviewBackground();
}

void TfrmCustomize::btnColoreClick() {
  const QColor chosen = QColorDialog::getColor(ToQColor(WorkingColourRgb()), this);
  // A cancelled colour dialog returns an invalid colour. The held value then stays as it is, which
  // matters for a system colour: the dialog opened on its displayed RGB, and storing that would
  // lose the link to the system.
  if (chosen.isValid()) SetWorkingColour(FromQColor(chosen));
}

void TfrmCustomize::TabbedNotebook1Change(int page) {
  // The background comes first because the other two samples are painted over its pixmap. Turning
  // to their pages is what brings them up to date after a new background was chosen.
  if (page == kCardsPage || page == kDecksPage || page == kBackgroundsPage) PreviewBackground();
  if (page == kDecksPage) PreviewDeck();
  if (page == kCardsPage) DrawCardSetPreview();
}
