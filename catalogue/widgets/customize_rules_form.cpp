/*
 * Shows a game's rules as choices on four tabbed pages and saves the player's choices as a new
 * customised game. The constructor builds and wires the pages, lets fnLoadRules fill them, and
 * then reads them back into opening_, the state later changes are compared with. ShowChoices
 * carries values to the controls and fnReadRules carries them back, for that snapshot, for the OK
 * button and for saving. SaveNewGame adds a record based on baseGame_ and leaves the game the form
 * was opened on as it is. Playing, deleting and reopening the chooser are left to the hooks, which
 * may be empty.
 */
#include "catalogue/widgets/customize_rules_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "catalogue/custom_game_names.h"
#include "catalogue/custom_games_file.h"
#include "records/clear_records.h"
#include "catalogue/fast_search_lists.h"
#include "catalogue/widgets/customize_rules_name_form.h"
#include "catalogue/widgets/fast_search_form.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/custom_games.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/messages_delays.h"
#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/up_down_buttons.h"
#include "foundation/widgets/wait_cursor.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kNumbersOnly = "Numbers only are required.";
constexpr int kMaxGameNameShown = 50;

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  // BuildingGroup passes a null name and sets a name made from its prefix afterwards.
  if (name) label->setObjectName(QString::fromLatin1(name));
  return label;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* text) {
  auto* button = new QRadioButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QComboBox* MakeMethodList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  // An entry's index in the list is its place in kBuildingMethods, and fnReadRules takes that
  // index as the chosen method. Reordering the table would therefore change what a choice means.
  for (const char* method : kBuildingMethods) list->addItem(QString::fromLatin1(method));
  return list;
}

QLineEdit* MakeNumberBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  // This limits the length, not the characters: letters can still be typed, so the text has to
  // pass ReadCountBox before it counts as a number.
  box->setMaxLength(3);
  box->setFixedWidth(48);
  return box;
}

// Checks radio buttons of a group none of which may stay checked.
void Uncheck(const std::initializer_list<QRadioButton*>& buttons) {
  for (QRadioButton* button : buttons) {
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity is
    // lifted for the call and restored after it.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

std::string QuotedTotalDeals(int deals) {
  return std::string("(").append(IntToStr(deals)).append(deals == 1 ? " deal in all)" : " deals in all)");
}

int CurrentGameNumber() { return CfgNumber(cfg_field::kGameNumber, -1); }

// Fills the members by position without checking the size: v needs at least seven values, in the
// order of kShownRules.
CustomRuleWords WordsOf(const std::vector<int>& v) {
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

// The order has to agree with the members of CustomRuleWords, because WordsOf copies by position.
// A rule added or moved here has to be added or moved there too.
const std::vector<int> kShownRules = {rule::kCardsPerStockClick, rule::kRedealLimit,        rule::kTableauEmptyFiller,
                                      rule::kTableauDirection,   rule::kTableauMethod,      rule::kFoundationDirection,
                                      rule::kFoundationMethod};

}  // namespace

// ---- TRadioGroup --------------------------------------------------------------

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  int index = 0;
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    // The ids count from 0 in the order of the items, which makes them the item indexes that
    // ItemIndex and SetItemIndex deal in.
    buttons_->addButton(button, index++);
    layout->addWidget(button);
  }
}

// Gives -1 when no button is checked, the id QButtonGroup reports for that case.
int TRadioGroup::ItemIndex() const { return buttons_->checkedId(); }

// An index without a button, such as -1, clears the group, so a value got from ItemIndex can be
// set again even when nothing was chosen. The group has to stop being exclusive meanwhile, or Qt
// would keep its checked button checked.
void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = buttons_->button(index)) {
    button->setChecked(true);
    return;
  }
  buttons_->setExclusive(false);
  for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
  buttons_->setExclusive(true);
}

// ---- The form ---------------------------------------------------------------

TfrmCustomizeRules::TfrmCustomizeRules(CustomizeRulesHooks hooks, QWidget* parent)
    : C_TAdvancedForm(parent), hooks_(std::move(hooks)) {
  WaitCursor hourglass;
  setObjectName(QStringLiteral("frmCustomizeRules"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  // CheckNumberBox brings a page to the front by its index, so kStockPage and kRedealPage have to
  // match the order of these calls: foundations 0, tableau 1, stock 2, redeal 3.
  TabbedNotebook1->addTab(BuildFoundationsPage(), QStringLiteral("&Foundations"));
  TabbedNotebook1->addTab(BuildTableauPage(), QStringLiteral(" &Tableau "));
  TabbedNotebook1->addTab(BuildStockPage(), QStringLiteral(" &Stock "));
  TabbedNotebook1->addTab(BuildRedealPage(), QStringLiteral(" &Redeal  "));
  layout->addWidget(TabbedNotebook1);

  auto* buttons = new QHBoxLayout;
  btnDelete = new QPushButton(QStringLiteral("De&lete"), this);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addWidget(btnDelete);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  Wire();
  SetHelpContexts();

  // The number and name have to be set before fnLoadRules, which looks up the rules by the one and
  // uses the other in its message.
  game_ = CurrentGameNumber();
  gameName_ = TrimRightBlanks(GetCfgField(cfg_field::kGameName));
  // Deleting is open to customised games alone, those numbered from kLowestCustomGame up, and
  // needs a hook to do the work.
  btnDelete->setEnabled(game_ >= gamesdat::kLowestCustomGame && hooks_.deleteGame);
  if (!hooks_.deleteGame) btnDelete->setToolTip(QStringLiteral("Not available yet"));
  setWindowTitle(platform::FromAnsi("Customize rules [" + gameName_ + "]"));
  fnLoadRules();
  // The snapshot is read from the controls rather than taken from the rule words, so later
  // comparisons set like against like. It has to follow fnLoadRules, which fills the controls and
  // baseWords_.
  fnReadRules(false, opening_);
  fnUpdateTotDeals();
  // Until this is set, fnUpdateOKButton ignores the signals that filling the controls sets off.
  loaded_ = true;
  // When fnLoadRules has already refused the game, the || skips fnNothingToCustomize.
  cannotCustomize_ = cannotCustomize_ || fnNothingToCustomize();
}

// The "Building cards " group of a page: direction and method of its piles.
static QGroupBox* BuildingGroup(QWidget* page, const char* prefix, TRadioGroup*& direction, QLabel*& label,
                                QComboBox*& method) {
  auto* building = new QGroupBox(QStringLiteral("Building cards "), page);
  auto* grid = new QGridLayout(building);
  // The pointers are references to the form's members, filled in here for the page being built.
  // The order of the items fixes the direction values: up is 0, down 1 and either way 2.
  direction = new TRadioGroup(QStringLiteral("Direction "), {"&Up", "&Down", "U&p or down"}, building);
  direction->setObjectName(QStringLiteral("rbt%1BuildDirection").arg(QLatin1String(prefix)));
  label = MakeLabel(building, nullptr, "Method of building:");
  label->setObjectName(QStringLiteral("lbl%1BuildMetodh").arg(QLatin1String(prefix)));
  method = MakeMethodList(building);
  method->setObjectName(QStringLiteral("cbo%1BuildMetodh").arg(QLatin1String(prefix)));
  label->setBuddy(method);
  grid->addWidget(direction, 0, 0, 2, 1);
  grid->addWidget(label, 0, 1, Qt::AlignBottom);
  grid->addWidget(method, 1, 1, Qt::AlignTop);
  return building;
}

QWidget* TfrmCustomizeRules::BuildFoundationsPage() {
  // The pages are created without a parent; addTab in the constructor takes them over.
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  outer->addWidget(BuildingGroup(page, "Found", rbtFoundBuildDirection, lblFoundBuildMetodh, cboFoundBuildMetodh));
  outer->addStretch();
  return page;
}

QWidget* TfrmCustomizeRules::BuildTableauPage() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  grpEmptyPiles = new QGroupBox(QStringLiteral("Spaces in empty tableau piles can be filled with: "), page);
  grpEmptyPiles->setObjectName(QStringLiteral("grpEmptyPiles"));
  auto* spaces = new QVBoxLayout(grpEmptyPiles);
  rbKingOnly = MakeRadio(grpEmptyPiles, "rbKingOnly", "&King only (or pile with a King at the top);");
  lblKingOnly = MakeLabel(grpEmptyPiles, "lblKingOnly", "or 1 rank below the base card");
  lblKingOnly->setContentsMargins(22, 0, 0, 0);
  // A QLabel has no clicked signal, so eventFilter makes this second line of the King option
  // answer to the mouse.
  lblKingOnly->installEventFilter(this);
  rbNone = MakeRadio(grpEmptyPiles, "rbNone", "&None (spaces cannot be filled)");
  rbAnyCard = MakeRadio(grpEmptyPiles, "rbAnyCard", "&Any card (or legal sequence)");
  spaces->addWidget(rbKingOnly);
  spaces->addWidget(lblKingOnly);
  spaces->addWidget(rbNone);
  spaces->addWidget(rbAnyCard);
  outer->addWidget(grpEmptyPiles);

  outer->addWidget(BuildingGroup(page, "Tab", rbtTabBuildDirection, lblTabBuildMetodh, cboTabBuildMetodh));
  outer->addStretch();
  return page;
}

QWidget* TfrmCustomizeRules::BuildStockPage() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  lblCardsShuffeled = MakeLabel(page, "lblCardsShuffeled", "&Cards dealt by clicking on the stock:");
  edtCardsShuffeled = MakeNumberBox(page, "edtCardsShuffeled");
  lblCardsShuffeled->setBuddy(edtCardsShuffeled);
  spnCardsShuffeled = new UpDownButtons(custom_rule::kMinCardsDealt, custom_rule::kMaxCardsDealt, 1, page);
  spnCardsShuffeled->setObjectName(QStringLiteral("spnCardsShuffeled"));
  row->addWidget(lblCardsShuffeled);
  row->addWidget(edtCardsShuffeled);
  row->addWidget(spnCardsShuffeled);
  row->addStretch();
  outer->addLayout(row);
  outer->addStretch();
  return page;
}

QWidget* TfrmCustomizeRules::BuildRedealPage() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  auto* group = new QGroupBox(QStringLiteral("&Redeals of the stock: "), page);
  auto* grid = new QGridLayout(group);
  rbtRedealsUnlimited = MakeRadio(group, "rbtRedealsUnlimited", "&Unlimited");
  rbtRedealsSpecified = MakeRadio(group, "rbtRedealsSpecified", "Specified nu&mber:");
  edtRedealsNumber = MakeNumberBox(group, "edtRedealsNumber");
  spnRedealsNumber = new UpDownButtons(0, custom_rule::kMaxRedeals, 1, group);
  spnRedealsNumber->setObjectName(QStringLiteral("spnRedealsNumber"));
  rbtRedealsNone = MakeRadio(group, "rbtRedealsNone", "No redeals (&only 1 deal)");
  lblTotDeals = MakeLabel(group, "lblTotDeals", "");
  grid->addWidget(rbtRedealsUnlimited, 0, 0);
  grid->addWidget(rbtRedealsSpecified, 1, 0);
  auto* number = new QHBoxLayout;
  number->addWidget(edtRedealsNumber);
  number->addWidget(spnRedealsNumber);
  number->addWidget(lblTotDeals);
  number->addStretch();
  grid->addLayout(number, 1, 1);
  grid->addWidget(rbtRedealsNone, 2, 0);
  grid->setColumnStretch(1, 1);
  outer->addWidget(group);
  outer->addStretch();
  return page;
}

void TfrmCustomizeRules::Wire() {
  // Clicked and idClicked come from the user, not from setChecked, so ShowChoices does not set
  // them off. A combo box's currentIndexChanged does fire when code changes the index, which is
  // one reason fnUpdateOKButton tests loaded_.
  auto changed = [this] { fnUpdateOKButton(); };
  for (TRadioGroup* group : {rbtFoundBuildDirection, rbtTabBuildDirection})
    connect(group->Buttons(), &QButtonGroup::idClicked, this, changed);
  for (QComboBox* list : {cboFoundBuildMetodh, cboTabBuildMetodh})
    connect(list, &QComboBox::currentIndexChanged, this, changed);
  for (QRadioButton* button : {rbKingOnly, rbNone, rbAnyCard}) connect(button, &QRadioButton::clicked, this, changed);
  for (QRadioButton* button : {rbtRedealsUnlimited, rbtRedealsSpecified, rbtRedealsNone})
    connect(button, &QRadioButton::clicked, this, [this] { RedealChoiceChanged(); });

  // A number box and its arrows follow each other; 0 is taken as 1 and a
  // number past the top as the top.
  auto pair = [this](QLineEdit* box, UpDownButtons* arrows, int maximum, bool redeals) {
    connect(arrows, &UpDownButtons::Changed, this, [this, box, redeals](int value) {
      // Text set by code does not raise textEdited, so the handler below does not run for this
      // change and the updates are called here.
      box->setText(QString::number(value));
      if (redeals) fnUpdateTotDeals();
      fnUpdateOKButton();
    });
    connect(box, &QLineEdit::textEdited, this, [this, box, arrows, maximum, redeals](const QString& text) {
      int value = 0;
      if (text == QStringLiteral("0")) box->setText(QStringLiteral("1"));
      else if (ReadCountBox(platform::ToAnsi(text), 0, maximum, value) && text.toInt() > maximum)
        box->setText(QString::number(maximum));
      // Reads the box again instead of text, since the lines above may have replaced its content:
      // after a typed 0 the arrows are set to 1. When the box holds no readable number, as when it
      // is empty, the arrows keep their last value.
      if (ReadCountBox(platform::ToAnsi(box->text()), 0, maximum, value)) arrows->SetValue(value);
      if (redeals) fnUpdateTotDeals();
      fnUpdateOKButton();
    });
  };
  pair(edtCardsShuffeled, spnCardsShuffeled, custom_rule::kMaxCardsDealt, false);
  pair(edtRedealsNumber, spnRedealsNumber, custom_rule::kMaxRedeals, true);

  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnDelete, &QPushButton::clicked, this, [this] { btnDefaultClick(); });
}

void TfrmCustomizeRules::SetHelpContexts() {
  const std::pair<QWidget*, int> contexts[] = {
      {rbtFoundBuildDirection, kFoundationDirectionHelp},
      {rbtTabBuildDirection, kTableauDirectionHelp},
      {cboFoundBuildMetodh, kFoundationMethodHelp},
      {cboTabBuildMetodh, kTableauMethodHelp},
      {edtCardsShuffeled, kCardsDealtHelp},
      {edtRedealsNumber, kRedealsHelp},
      {btnOK, kOKButtonHelp},
      {btnCancel, kCancelButtonHelp},
  };
  // ShowCustomiserHelp climbs from the focused widget to its parents, so a radio button inside a
  // TRadioGroup finds the topic set on the group. Controls without an entry here, such as the
  // Delete button, end up at the form's topic.
  for (const auto& [widget, context] : contexts) widget->setProperty(kHelpContextProperty, context);
}

void TfrmCustomizeRules::fnLoadRules() {
  GetRuleFeatures(game_, features_);
  // A built-in game is its own base. For a customised one GetCustomGameBase supplies the game it
  // comes from, so a game customised again is still saved against the built-in game.
  baseGame_ = game_;
  if (game_ >= gamesdat::kLowestCustomGame) {
    std::string overrideText;
    GetCustomGameBase(game_, baseGame_, overrideText);
  }
  // The base has to be in the game list as well as have a number, because its rule words are read
  // next.
  if (baseGame_ < 0 || MainGame().GetGameIndexByNumber(baseGame_) < 0) {
    // Without its built-in game a customised game has nothing to start from.
    ShowInfo("The game " + gameName_ + " can't be customized: the game it comes from cannot be found.");
    cannotCustomize_ = true;
    features_ = RuleFeatures();
  } else {
    // These are the base game's own words. fnReadRules falls back on them for settings that cannot
    // change, and ChoicesToSave is given them when the new game is written.
    baseWords_ = WordsOf(ReadGameRuleValues(baseGame_, kShownRules));
  }
  std::vector<int> current;
  // Collected in the order of kShownRules, as WordsOf needs. These values fill the controls, so a
  // customised game opens with its own settings and not its base's.
  for (int n : kShownRules) current.push_back(Rule(n));
  // A method that cannot change leaves its direction unchangeable too.
  features_.tableauDirection = features_.tableauDirection && features_.tableauMethod;
  features_.foundationDirection = features_.foundationDirection && features_.foundationMethod;
  ShowChoices(ChoicesShownFor(WordsOf(current), baseWords_.emptyFiller, features_));
  // This has to follow ShowChoices, which enables the redeal number box whenever a number is
  // specified and would reopen it for a game whose redeals cannot change.
  DisableMissingFeatures();
}

void TfrmCustomizeRules::ShowChoices(const CustomRuleChoices& c) {
  edtCardsShuffeled->setText(QString::number(c.cardsDealt));
  spnCardsShuffeled->SetValue(c.cardsDealt);
  const bool specified =
      c.redealCode != custom_rule::kRedealsUnlimited && c.redealCode != custom_rule::kNoRedeals;
  rbtRedealsUnlimited->setChecked(c.redealCode == custom_rule::kRedealsUnlimited);
  rbtRedealsNone->setChecked(c.redealCode == custom_rule::kNoRedeals);
  rbtRedealsSpecified->setChecked(specified);
  // Apart from the two special codes, a redeal code is one more than the number of redeals: 3
  // redeals are saved by fnReadRules as code 4 and shown here as 4 - 1 = 3. With no number
  // specified the box gets 1 as a starting value, greyed out.
  const int redeals = specified ? c.redealCode - 1 : 1;
  edtRedealsNumber->setText(QString::number(redeals));
  spnRedealsNumber->SetValue(redeals);
  edtRedealsNumber->setEnabled(specified);
  spnRedealsNumber->setEnabled(specified);
  // Cleared first because emptyPiles may match none of the three buttons. The group then stays
  // blank, and fnReadRules leaves the choice at its default.
  Uncheck({rbKingOnly, rbNone, rbAnyCard});
  if (c.emptyPiles == custom_rule::kKingOnly) rbKingOnly->setChecked(true);
  if (c.emptyPiles == custom_rule::kAnyCard) rbAnyCard->setChecked(true);
  if (c.emptyPiles == custom_rule::kNoCard) rbNone->setChecked(true);
  rbtTabBuildDirection->SetItemIndex(c.tableauDirection);
  cboTabBuildMetodh->setCurrentIndex(c.tableauMethod);
  rbtFoundBuildDirection->SetItemIndex(c.foundationDirection);
  cboFoundBuildMetodh->setCurrentIndex(c.foundationMethod);
}

void TfrmCustomizeRules::DisableMissingFeatures() {
  // Despite its name this only switches widgets off. A setting that can change keeps the state
  // ShowChoices gave it, so the number box stays grey while redeals are unlimited.
  auto enable = [](bool on, std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets)
      if (!on) w->setEnabled(false);
  };
  enable(features_.cardsDealt, {lblCardsShuffeled, edtCardsShuffeled, spnCardsShuffeled});
  enable(features_.redeals, {rbtRedealsUnlimited, rbtRedealsSpecified, rbtRedealsNone, edtRedealsNumber,
                             spnRedealsNumber, lblTotDeals});
  enable(features_.tableauFirstCard, {grpEmptyPiles, rbKingOnly, rbNone, rbAnyCard, lblKingOnly});
  enable(features_.tableauMethod, {lblTabBuildMetodh, cboTabBuildMetodh});
  enable(features_.tableauDirection, {rbtTabBuildDirection});
  enable(features_.foundationMethod, {lblFoundBuildMetodh, cboFoundBuildMetodh});
  enable(features_.foundationDirection, {rbtFoundBuildDirection});
}

// True when none of the seven settings can change. The message is held back when the base game is
// not found, since fnLoadRules has already told the player about that.
bool TfrmCustomizeRules::fnNothingToCustomize() {
  const RuleFeatures& f = features_;
  if (f.cardsDealt || f.redeals || f.tableauFirstCard || f.tableauDirection || f.tableauMethod ||
      f.foundationDirection || f.foundationMethod)
    return false;
  if (baseGame_ >= 0 && MainGame().GetGameIndexByNumber(baseGame_) >= 0)
    ShowInfo("The game " + TrimRightBlanks(Copy(gameName_, 1, kMaxGameNameShown)) + " can't be customized.");
  return true;
}

bool TfrmCustomizeRules::CheckNumberBox(QLineEdit* box, int page, int minimum, int maximum, bool messages,
                                        int& value) {
  if (ReadCountBox(platform::ToAnsi(box->text()), minimum, maximum, value)) return true;
  if (messages) {
    ShowInfo(kNumbersOnly);
    // The page comes to the front before the box gets the focus, so that the player sees which
    // number is meant.
    TabbedNotebook1->setCurrentIndex(page);
    box->setFocus();
  }
  return false;
}

// Reads the controls into c. A number box or redeal group that is disabled leaves the base game's
// word in place, while directions and methods are read either way. On false c is only partly
// filled and should not be used; with messages set, the player has then been told why and taken to
// the box.
bool TfrmCustomizeRules::fnReadRules(bool messages, CustomRuleChoices& c) {
  c = CustomRuleChoices();
  c.cardsDealt = baseWords_.cardsDealt;
  if (edtCardsShuffeled->isEnabled() &&
      !CheckNumberBox(edtCardsShuffeled, kStockPage, custom_rule::kMinCardsDealt, custom_rule::kMaxCardsDealt,
                      messages, c.cardsDealt))
    return false;
  c.redealCode = baseWords_.redealLimit;
  // This button speaks for the whole redeal group, because DisableMissingFeatures switches its
  // widgets off together. The number box would not do as the test, since it is also grey under
  // Unlimited and No redeals.
  if (rbtRedealsUnlimited->isEnabled()) {
    int redeals = 0;
    if (rbtRedealsUnlimited->isChecked())
      c.redealCode = custom_rule::kRedealsUnlimited;
    else if (rbtRedealsNone->isChecked())
      c.redealCode = custom_rule::kNoRedeals;
    else if (!CheckNumberBox(edtRedealsNumber, kRedealPage, 0, custom_rule::kMaxRedeals, messages, redeals))
      return false;
    else
      c.redealCode = redeals + 1;
  }
  if (rbKingOnly->isEnabled()) {
    if (rbKingOnly->isChecked()) c.emptyPiles = custom_rule::kKingOnly;
    if (rbAnyCard->isChecked()) c.emptyPiles = custom_rule::kAnyCard;
    if (rbNone->isChecked()) c.emptyPiles = custom_rule::kNoCard;
  }
  c.tableauDirection = rbtTabBuildDirection->ItemIndex();
  c.tableauMethod = cboTabBuildMetodh->currentIndex();
  c.foundationDirection = rbtFoundBuildDirection->ItemIndex();
  c.foundationMethod = cboFoundBuildMetodh->currentIndex();
  return true;
}

void TfrmCustomizeRules::fnUpdateOKButton() {
  // Nothing is judged before the form is loaded and on screen. After that OK follows the
  // comparison with opening_: changing a direction from up to down opens it, and changing it back
  // greys it again.
  if (!isVisible() || !loaded_) return;
  CustomRuleChoices now;
  // A box that is not a number keeps OK open: its click says what is wrong.
  btnOK->setEnabled(!fnReadRules(false, now) || now != opening_);
}

// Shows the number of deals, which is the first deal plus the redeals: 2 redeals give "(3 deals in
// all)" and none gives "(1 deal in all)". The label is hidden when redeals are unlimited or the
// box holds no usable number, as there is no total to give.
void TfrmCustomizeRules::fnUpdateTotDeals() {
  int redeals = 0;
  if (rbtRedealsUnlimited->isChecked()) {
    lblTotDeals->hide();
  } else if (rbtRedealsNone->isChecked()) {
    lblTotDeals->setText(QString::fromLatin1(QuotedTotalDeals(1)));
    lblTotDeals->show();
  } else if (ReadCountBox(platform::ToAnsi(edtRedealsNumber->text()), 0, custom_rule::kMaxRedeals, redeals)) {
    lblTotDeals->setText(QString::fromLatin1(QuotedTotalDeals(redeals + 1)));
    lblTotDeals->show();
  } else {
    lblTotDeals->hide();
  }
}

// Runs on clicks of the redeal buttons, which are disabled when redeals cannot change, so it does
// not open the number box for such a game.
void TfrmCustomizeRules::RedealChoiceChanged() {
  const bool specified = rbtRedealsSpecified->isChecked();
  edtRedealsNumber->setEnabled(specified);
  spnRedealsNumber->setEnabled(specified);
  fnUpdateTotDeals();
  fnUpdateOKButton();
}

// Sets number and name for the caller, who may use them only after true. False covers an
// unreadable box, a file that does not load or save, no free number and a cancelled prompt.
bool TfrmCustomizeRules::SaveNewGame(int& number, std::string& name) {
  CustomRuleChoices chosen;
  if (!fnReadRules(true, chosen)) return false;
  CustomGamesFile file;
  if (!file.Load()) return false;
  // The number is sought before the prompt, so the player is not asked for a name when no number
  // is left.
  number = file.NextFreeNumber(GamesWithRecords());
  if (number < 0) {
    ShowInfo(kNoFreeCustomNumber);
    return false;
  }
  TfrmCustomizeRules2 prompt(windowTitle(), gameName_, ExistingGameNames(), this);
  if (prompt.exec() != QDialog::Accepted) return false;
  name = prompt.Name();
  // Started after the prompt has closed, so the hourglass covers the writing and not the typing of
  // a name.
  WaitCursor hourglass;
  CustomGameRecord record;
  record.number = number;
  record.name = name;
  // With the form opened on a customised game this is still the game that one comes from, and the
  // rule line is formed with that same game's words.
  record.base = baseGame_;
  record.ruleLine = FormatRuleLine(ChoicesToSave(chosen, baseWords_, features_));
  file.Add(record);
  return file.Save();
}

void TfrmCustomizeRules::btnOKClick() {
  int number = -1;
  std::string name;
  // The form stays open with its choices when nothing was saved, so the player can correct a
  // number or try again.
  if (!SaveNewGame(number, name)) return;
  hide();
  RepaintMainWindows();
  // The question is for a player who would lose a game under way. With no game in progress, or one
  // just won by the last move, the new game is saved and the form closes without asking.
  if (GetGameFlag(game_flag::kGameInProgress) && !GetGameFlag(game_flag::kWonByLastMove)) {
    platform::MessageRequest question;
    question.text = "Do you want to start the new game\r" + name + "\rnow and quit the current game?";
    question.icon = platform::MsgIcon::Warning;
    question.buttons = platform::MsgButtons::YesNo;
    question.defaultResult = platform::kResultYes;
    if (platform::ShowMessageBox(question) == platform::kResultYes && hooks_.playNewGame)
      hooks_.playNewGame(number, name, baseGame_);
  }
  accept();
}

// Answers the Delete button. If the hook returns false, the form stays open. Otherwise reject
// closes it through done, which refreshes the chooser's list of customised games before
// openChooser is called.
void TfrmCustomizeRules::btnDefaultClick() {
  if (!hooks_.deleteGame || !hooks_.deleteGame(game_, gameName_)) return;
  reject();
  if (hooks_.openChooser) hooks_.openChooser();
}

void TfrmCustomizeRules::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  // OK starts out enabled although nothing has been changed yet; it can turn grey once a control
  // changes and fnUpdateOKButton makes its comparison.
  btnOK->setEnabled(true);
}

bool TfrmCustomizeRules::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblKingOnly && event->type() == QEvent::MouseButtonRelease && lblKingOnly->isEnabled()) {
    rbKingOnly->setChecked(true);
    rbKingOnly->setFocus();
    // Checking the button from code raises no clicked signal, so the OK button has to be updated
    // here.
    fnUpdateOKButton();
    return true;
  }
  return C_TAdvancedForm::eventFilter(watched, event);
}

// F1 is handled here and not passed on. The form's own topic serves when neither the focused
// control nor a parent has one, or when nothing has the focus.
void TfrmCustomizeRules::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowCustomiserHelp(focusWidget(), kCustomizeRulesHelp);
    return;
  }
  C_TAdvancedForm::keyPressEvent(event);
}

void TfrmCustomizeRules::done(int result) {
  // OK, Cancel and Delete all close through here. btnOKClick has hidden the form already, and
  // hiding it twice does no harm.
  hide();
  RepaintMainWindows();
  // The chooser and a fast-search window that lists customised games show the new set.
  if (TfrmOpenGame* chooser = frmOpenGame()) chooser->RefreshCustomizedGamesNode();
  // The window may not exist or may be closed, so both are tested before asking what it lists.
  // Lists other than these three are left as they are.
  if (frmFastSearch() && frmFastSearch()->isVisible() &&
      (FastSearchShows(kFastSearchAllGames) || FastSearchShows(kFastSearchFavorites) ||
       FastSearchShows(kFastSearchCustomized)))
    RefreshFastSearch();
  C_TAdvancedForm::done(result);
}
