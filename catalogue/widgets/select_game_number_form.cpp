/*
 * Lets the player pick a game and a deal number from one of three tabs: typed entry, the log of
 * games played, or the lost deals of one game. The constructor builds the pages, connects the
 * signals and fills the first page; the two log grids wait until their tab is opened, because
 * filling them reads the log. btnOkClick takes a number and a name from the page in front and puts
 * both through the same checks before the playDeal hook gets them. Both game lists show gameNames_
 * in its own order, so a list index is also an index into that vector.
 */
#include "catalogue/widgets/select_game_number_form.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "catalogue/deal_selection.h"
#include "catalogue/recent_lists.h"
#include "engine/main_game.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/messages_delays.h"
#include "foundation/widgets/drop_down_list.h"
#include "foundation/widgets/sort_grid.h"
#include "foundation/widgets/wait_cursor.h"
#include "platform/ansi_text.h"

namespace {

constexpr int kFirstGame = 1;  // chosen when the settings name none
constexpr const char* kWonText = "Won";
constexpr const char* kLostText = "Lost";
constexpr const char* kSelectCorrectNumber = "Select a correct game number.";
constexpr const char* kGameNumberDigitsOnly = "Numbers only are required.";

// Text that is no real calendar date, such as an empty string or "20240230", comes back unchanged,
// so the grid still shows what the log holds.
std::string ShortDate(const std::string& yyyymmdd) {
  const QDate date = QDate::fromString(QString::fromLatin1(yyyymmdd.c_str()), QStringLiteral("yyyyMMdd"));
  return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat).toStdString() : yyyymmdd;
}

const char* ResultText(bool won) { return won ? kWonText : kLostText; }

// Columns fit their texts, and an empty grid still shows readable titles.
void FitColumns(TSortGrid* grid) {
  constexpr int kMinColumnWidth = 90;
  // The minimum is applied after the automatic sizing, which would otherwise undo it.
  grid->AutoSizeColumns();
  for (int col = 0; col < grid->ColCount(); ++col)
    if (grid->ColWidth(col) < kMinColumnWidth) grid->SetColWidth(col, kMinColumnWidth);
}

// Titles and the rows (2 rows when there are none: the header and one empty
// row), every other cell cleared; the columns then fit their texts.
void FillGrid(TSortGrid* grid, const std::vector<const char*>& titles,
              const std::vector<std::vector<std::string>>& rows) {
  grid->Clear();
  grid->SetColCount(static_cast<int>(titles.size()));
  // Three rows give 4 grid rows; no rows give max(0, 1) + 1 = 2.
  grid->SetRowCount(std::max(static_cast<int>(rows.size()), 1) + 1);
  for (int col = 0; col < grid->ColCount(); ++col) {
    grid->SetCell(col, 0, titles[col]);
    // Row 1 is blanked even when no data follows: an empty first cell there is how the tab code
    // tells that a grid has nothing in it yet.
    grid->SetCell(col, 1, "");
  }
  // Data row 0 lands in grid row 1, below the titles.
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int col = 0; col < static_cast<int>(rows[row].size()); ++col) grid->SetCell(col, row + 1, rows[row][col]);
  FitColumns(grid);
}

TSortGrid* MakeGrid(const char* name, QWidget* parent) {
  auto* grid = new TSortGrid(parent);
  grid->setObjectName(QString::fromLatin1(name));
  // btnOkClick asks only for the current row, so the column clicked makes no difference.
  grid->SetRowSelect(true);
  grid->SetEditing(false);
  return grid;
}

}  // namespace

TfrmSelectGameNumber::TfrmSelectGameNumber(SelectGameNumberHooks hooks, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmSelectGameNumber"));
  setWindowTitle(QStringLiteral("Select a game number"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  // The tabs must be added in the order of the Page enum, since the handlers compare the tab index
  // with kSelectPage, kPreviousPage and kLostPage.
  TabbedNotebook1->addTab(BuildSelectPage(), QStringLiteral("&Select a game"));
  TabbedNotebook1->addTab(BuildPreviousPage(), QStringLiteral("&Previous games"));
  TabbedNotebook1->addTab(BuildLostPage(), QStringLiteral("&Lost games"));
  layout->addWidget(TabbedNotebook1);

  auto* buttons = new QHBoxLayout;
  btnViewLog = new QPushButton(QStringLiteral("L&og..."), this);
  btnViewLog->setObjectName(QStringLiteral("btnViewLog"));
  btnOk = new QPushButton(QStringLiteral("Play &this game"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  btnAnnulla = new QPushButton(QStringLiteral("Cancel"), this);
  btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
  buttons->addWidget(btnViewLog);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnAnnulla);
  layout->addLayout(buttons);
  // Without a log viewer in this build the button has nowhere to go.
  btnViewLog->setEnabled(static_cast<bool>(hooks_.showLog));
  resize(560, 380);

  // The connections come after the pages are built because cboGamesLost is null until
  // BuildLostPage has run.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int page) { TabbedNotebook1Change(page); });
  connect(cboGamesLost, &QComboBox::currentIndexChanged, this, [this] { cboGamesLostChange(); });
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnViewLog, &QPushButton::clicked, this, [this] { btnViewLogClick(); });
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);

  FillRecentNumbers();
  FillGameCombos();
}

QWidget* TfrmSelectGameNumber::BuildSelectPage() {
  // Created without a parent; addTab in the constructor hands it to the tab widget, which then
  // owns it.
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  auto* group = new QGroupBox(QStringLiteral("Select a game and a game number to play: "), page);
  auto* form = new QVBoxLayout(group);
  cboGames = new QComboBox(group);
  cboGames->setObjectName(QStringLiteral("cboGames"));
  LimitDropDownLines(cboGames, kSelectGameNumberGameLines);
  auto* gameLabel = new QLabel(QStringLiteral("G&ame:"), group);
  gameLabel->setBuddy(cboGames);
  cboNumbers = new QComboBox(group);
  cboNumbers->setObjectName(QStringLiteral("cboNumbers"));
  // Must come before the lineEdit() call below, which returns null while the box is not editable.
  cboNumbers->setEditable(true);
  // Pressing Enter on a typed number must not add it to the recent numbers shown.
  cboNumbers->setInsertPolicy(QComboBox::NoInsert);
  cboNumbers->lineEdit()->setMaxLength(kDealNumberDigits);
  // A typed number is the deal wanted: "4" must not grow into a recent
  // number that starts with 4.
  cboNumbers->setCompleter(nullptr);
  auto* numberLabel = new QLabel(QStringLiteral("Ga&me number:"), group);
  numberLabel->setBuddy(cboNumbers);
  form->addWidget(gameLabel);
  form->addWidget(cboGames);
  form->addSpacing(8);
  form->addWidget(numberLabel);
  form->addWidget(cboNumbers);
  form->addStretch();
  outer->addWidget(group);
  return page;
}

QWidget* TfrmSelectGameNumber::BuildPreviousPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  stgPrevious = MakeGrid("stgPrevious", page);
  auto* label = new QLabel(QStringLiteral("  &Select a previous played game:"), page);
  label->setBuddy(stgPrevious);
  layout->addWidget(label);
  layout->addWidget(stgPrevious);
  return page;
}

QWidget* TfrmSelectGameNumber::BuildLostPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  cboGamesLost = new QComboBox(page);
  cboGamesLost->setObjectName(QStringLiteral("cboGamesLost"));
  LimitDropDownLines(cboGamesLost, kSelectGameNumberGameLines);
  auto* label = new QLabel(QStringLiteral("&Select a previous lost game:"), page);
  label->setBuddy(cboGamesLost);
  stgLostGames = MakeGrid("stgLostGames", page);
  layout->addWidget(label);
  layout->addWidget(cboGamesLost);
  layout->addWidget(stgLostGames);
  return page;
}

void TfrmSelectGameNumber::FillRecentNumbers() {
  cboNumbers->clear();
  for (const std::string& number : ReadRecentList(kRecentDealNumbersSection))
    if (!number.empty()) cboNumbers->addItem(platform::FromAnsi(number));
  // Set last, because adding the first item to an empty box makes it current and puts its text in
  // the edit field. The number from the settings then replaces it.
  cboNumbers->setEditText(platform::FromAnsi(TrimRightBlanks(GetCfgField(cfg_field::kDealNumber))));
}

void TfrmSelectGameNumber::FillGameCombos() {
  const std::string setting = TrimLeftBlanks(TrimRightBlanks(GetCfgField(cfg_field::kGameNumber)));
  // A missing or unreadable setting falls back to kFirstGame.
  const int game = setting.empty() ? kFirstGame : StrToIntDef(setting, kFirstGame);
  gameNames_.clear();
  // Fills gameNames_ and gives the position of the wanted game in it; a negative result means it
  // was not found.
  const int selected = MainGame().SortedGameNamesSelecting(game, gameNames_);
  for (QComboBox* box : {cboGames, cboGamesLost}) {
    // Without the block, filling cboGamesLost would fire cboGamesLostChange and read the log
    // before the lost page is ever opened.
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& name : gameNames_) box->addItem(platform::FromAnsi(name));
    // An unknown game selects the first item, and an empty list selects nothing.
    box->setCurrentIndex(selected >= 0 ? selected : (gameNames_.empty() ? -1 : 0));
  }
}

void TfrmSelectGameNumber::FillPreviousGamesGrid() {
  // A filled grid is kept when the tab is opened again. If the log gave no rows the cell is still
  // empty, so the next visit reads the log once more.
  if (!stgPrevious->Cell(0, 1).empty()) return;
  const WaitCursor wait;
  std::vector<std::vector<std::string>> rows;
  for (const LoggedDeal& g : PreviousGames(ReadGameLogLines()))
    rows.push_back({g.deal, g.game, ResultText(g.won), ShortDate(g.date), g.player});
  FillGrid(stgPrevious, {"Game number", "Game", "W/L", "Date", "Player"}, rows);
}

// Has no check for a filled grid, because choosing another game must replace the rows;
// TabbedNotebook1Change makes that check for a mere tab switch. The rows carry no game name, as
// they all belong to the game in cboGamesLost.
void TfrmSelectGameNumber::FillLostGamesGrid() {
  const WaitCursor wait;
  std::vector<std::vector<std::string>> rows;
  for (const LoggedDeal& g : LostDeals(ReadGameLogLines(), GameNameOf(cboGamesLost)))
    rows.push_back({g.deal, ResultText(g.won), ShortDate(g.date), g.player});
  FillGrid(stgLostGames, {"Game number", "W/L", "Date", "Player"}, rows);
}

void TfrmSelectGameNumber::TabbedNotebook1Change(int page) {
  // FillPreviousGamesGrid decides for itself whether there is work to do, while the lost page has
  // to be tested here.
  if (page == kPreviousPage) FillPreviousGamesGrid();
  else if (page == kLostPage && stgLostGames->Cell(0, 1).empty()) FillLostGamesGrid();
}

void TfrmSelectGameNumber::cboGamesLostChange() { FillLostGamesGrid(); }

// Takes the name from gameNames_ instead of the item text, which has been converted for display.
// With nothing selected the result is empty.
std::string TfrmSelectGameNumber::GameNameOf(const QComboBox* box) const {
  const int index = box->currentIndex();
  return index >= 0 && index < static_cast<int>(gameNames_.size()) ? gameNames_[index] : std::string();
}

// Each refusal returns with the dialog still open, so the player can correct the choice. Nothing
// is started until the number and the game have both passed.
void TfrmSelectGameNumber::btnOkClick() {
  std::string number, name;
  const int page = TabbedNotebook1->currentIndex();
  if (page == kSelectPage) {
    number = platform::ToAnsi(cboNumbers->currentText());
    name = GameNameOf(cboGames);
  } else {
    TSortGrid* grid = page == kPreviousPage ? stgPrevious : stgLostGames;
    const int row = grid->Row();
    // Row 0 holds the titles and is no choice. The blank row of an empty grid yields an empty
    // number, which the test below refuses.
    number = row > 0 ? TrimLeftBlanks(TrimRightBlanks(grid->Cell(0, row))) : std::string();
    // Column 1 is the game only in the previous grid; in the lost grid it is the W/L text, so the
    // name comes from the list above it.
    name = page == kPreviousPage ? (row > 0 ? grid->Cell(1, row) : std::string()) : GameNameOf(cboGamesLost);
    name = TrimLeftBlanks(TrimRightBlanks(name));
    if (number.empty() || name.empty()) {
      ShowInfo(kSelectCorrectNumber);
      return;
    }
  }
  // A number typed on the first page arrives here untrimmed and possibly empty, so this check is
  // the first to judge it.
  const DealNumberChoice choice = CheckDealNumber(number);
  if (choice.check == DealNumberCheck::NotDigits) {
    ShowInfo(kGameNumberDigitsOnly);
    return;
  }
  if (choice.check != DealNumberCheck::Playable) return;
  // A game of the log may since have been deleted: refuse it while the
  // running game is still untouched.
  const int game = MainGame().GetGameNumberByName(name);
  if (game < 0) {
    ShowInfo("The game \"" + name + "\" is no longer in the list of games.");
    return;
  }
  // The dialog leaves the screen before the deal starts, and accept() then sets the result. The
  // hook gets choice.deal, the checked form of the number, not the text as entered.
  hide();
  if (hooks_.playDeal) hooks_.playDeal(game, name, choice.deal);
  accept();
}

void TfrmSelectGameNumber::btnViewLogClick() {
  // The hook is tested first because calling an empty std::function throws. When it returns false
  // no game was started, and the selector stays open.
  if (hooks_.showLog && hooks_.showLog()) {
    hide();
    accept();
  }
}
