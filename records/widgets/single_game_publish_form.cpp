/*
 * Lists a player's won and lost counts per game and, for the selected game, shows either a code to
 * paste into a web page or the condition for getting one. FillGrid rebuilds rows_ from the chosen
 * player, the game list and the radio buttons, then hands the row to keep to SelectRow, which
 * fills and turns the pages of Notebook1. Grid row n stands for rows_[n]; SelectRow and
 * btnPlayClick both depend on that, so the two have to be refilled together. The constructor does
 * a first fill and selects the current game before it connects the signals.
 */
#include "records/widgets/single_game_publish_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/maker_addresses.h"
#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "records/players.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/players_form.h"

namespace {

using records_forms::HourglassCursor;
using records_forms::NamedButton;
using records_forms::NamedLabel;

constexpr int kPublishHelpContext = 1035;
// Indexes into Notebook1, fixed by the order in which the constructor adds the two pages.
constexpr int kDefaultPage = 0;
constexpr int kInformationPage = 1;

QString QPublish(const std::string& text) { return platform::FromAnsi(text); }
// Zero becomes an empty cell, so games without any play leave their counts blank.
QString CountText(long long n) { return n != 0 ? QString::number(n) : QString(); }

// Builds the page for a publishable game and stores its widgets in the form's own fields, where
// SelectRow finds them later. The page is a child of the book, so Qt deletes it along with the
// book.
QWidget* DefaultPage(TfrmStatInternetSingleGame& form, QStackedWidget* book) {
  auto* page = new QWidget(book);
  page->setObjectName(QStringLiteral("Default"));
  form.edtWeb = new records_forms::WebField(kMakerSingleGamePublishingPage, page);
  form.lblGameName = NamedLabel(page, "lblGameName", "");
  form.edtScore = new QLineEdit(page);
  form.edtScore->setObjectName(QStringLiteral("edtScore"));
  // Read-only still lets the text be selected and copied, which the instructions below it ask for.
  form.edtScore->setReadOnly(true);
  // The whole code shows, so that it is seen to be copied whole.
  form.edtScore->setMinimumWidth(form.edtScore->fontMetrics().averageCharWidth() * 52);
  auto* layout = new QGridLayout(page);
  layout->addWidget(new QLabel(QStringLiteral("1."), page), 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Open:"), page), 0, 1);
  layout->addWidget(form.edtWeb, 0, 2);
  layout->addWidget(new QLabel(QStringLiteral("2."), page), 1, 0);
  auto* fill = new QLabel(QStringLiteral("On the Web page, fill in the \"Score\" field with the following encrypted score."), page);
  fill->setWordWrap(true);
  layout->addWidget(fill, 1, 1, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Your encrypted score:"), page), 2, 1, 1, 2);
  layout->addWidget(form.lblGameName, 3, 1, 1, 2);
  layout->addWidget(form.edtScore, 4, 1, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("(Ctrl+C and Ctrl+V to copy and paste)"), page), 5, 1, 1, 2);
  layout->setRowStretch(6, 1);
  return page;
}

// Builds the page for a game that cannot be published, and for no selection. Its two labels stand
// in the middle of a fixed sentence and stay empty until SelectRow puts the game's name into them.
QWidget* InformationPage(TfrmStatInternetSingleGame& form, QStackedWidget* book) {
  auto* page = new QWidget(book);
  page->setObjectName(QStringLiteral("Information"));
  form.lblGame = NamedLabel(page, "lblGame", "");
  form.lblGame3 = NamedLabel(page, "lblGame3", "");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(
      new QLabel(QStringLiteral("To publish your statistics on the Web,\r\nyou have to have played at least 30 unique"), page));
  layout->addWidget(form.lblGame);
  layout->addWidget(form.lblGame3);
  layout->addWidget(new QLabel(QStringLiteral("(one of them has to have been won)."), page));
  layout->addStretch();
  return page;
}

}  // namespace

TfrmStatInternetSingleGame::TfrmStatInternetSingleGame(SingleGamePublishActions actions, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("frmStatInternetSingleGame"));
  setWindowTitle(QStringLiteral("Publish your score to: \"Single Game\" Champions"));
  setModal(true);
  cboPlayers = new QComboBox(this);
  cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
  auto* playerLabel = new QLabel(QStringLiteral("&Player:"), this);
  playerLabel->setBuddy(cboPlayers);
  rgbShow = new QGroupBox(QStringLiteral("Show "), this);
  rgbShow->setObjectName(QStringLiteral("rgbShow"));
  rbAllGames = new QRadioButton(QStringLiteral("All the games"), rgbShow);
  rbPublishable = new QRadioButton(QStringLiteral("Publishable games"), rgbShow);
  rbAllGames->setChecked(true);
  auto* showLayout = new QHBoxLayout(rgbShow);
  showLayout->addWidget(rbAllGames);
  showLayout->addWidget(rbPublishable);

  stgGames = new QTableWidget(0, 5, this);
  stgGames->setObjectName(QStringLiteral("stgGames"));
  stgGames->setHorizontalHeaderLabels({QStringLiteral("Game"), QStringLiteral("% Won"), QStringLiteral("Total"),
                                       QStringLiteral("Won"), QStringLiteral("Lost")});
  stgGames->verticalHeader()->hide();
  stgGames->setSelectionBehavior(QAbstractItemView::SelectRows);
  stgGames->setSelectionMode(QAbstractItemView::SingleSelection);
  stgGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stgGames->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < 5; ++column) stgGames->setColumnWidth(column, 56);
  stgGames->verticalHeader()->setDefaultSectionSize(stgGames->fontMetrics().height() + 6);
  stgGames->setMinimumSize(330, 260);

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  // Both pages have to exist before the first FillGrid, which ends in SelectRow and writes to
  // their labels.
  Notebook1->addWidget(DefaultPage(*this, Notebook1));
  Notebook1->addWidget(InformationPage(*this, Notebook1));
  Notebook1->setMinimumWidth(300);

  Label11 = NamedLabel(this, "Label11",
                       "Note: the \"Total\", \"Won\" and \"Lost\" values are based only on the games played by using "
                       "the \"New game\" command.\r\n(Games played by using \"Restart\", \"Select a game Number\" and "
                       "\"Save\" commands are not added to these values.)");
  Label11->setWordWrap(true);
  btnMoreInfo = NamedButton(this, "btnMoreInfo", "More info...");
  btnPlay = NamedButton(this, "btnPlay", "&Play this game");
  btnCancel = NamedButton(this, "btnCancel", "&Close");
  btnCancel->setDefault(true);

  auto* top = new QHBoxLayout;
  top->addWidget(playerLabel);
  top->addWidget(cboPlayers, 1);
  top->addWidget(rgbShow);
  auto* middle = new QHBoxLayout;
  middle->addWidget(stgGames, 1);
  middle->addWidget(Notebook1, 1);
  auto* note = new QHBoxLayout;
  note->addWidget(Label11, 1);
  note->addWidget(btnMoreInfo);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnPlay);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 1);
  layout->addLayout(note);
  layout->addLayout(buttons);

  resize(780, 480);

  FillPlayersList(cboPlayers);
  // A configured player who is not in the list gives index -1, which leaves the box without a
  // choice, and FillGrid then works with an empty name.
  cboPlayers->setCurrentIndex(cboPlayers->findText(QPublish(GetCfgField(cfg_field::kPlayer))));
  // Fetched once; later fills for another player or choice reuse this list.
  if (actions_.gameNames) games_ = actions_.gameNames();
  FillGrid();
  const std::string current = TrimRightBlanks(GetCfgField(cfg_field::kGameName));
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    // Trailing blanks are dropped on both sides, since either the stored name or the listed one
    // may be padded.
    if (TrimRightBlanks(rows_[static_cast<size_t>(row)].name) == current) {
      stgGames->selectRow(row);
      stgGames->scrollToItem(stgGames->item(row, 0));
      // Called directly because the grid's signal is not connected yet; without it the page would
      // stay the one for no selection.
      SelectRow(row);
    }
  }

  // Connected only now, so that choosing the configured player above did not already cause a fill
  // before games_ was there.
  connect(cboPlayers, &QComboBox::currentIndexChanged, this, &TfrmStatInternetSingleGame::FillGrid);
  // The two radio buttons share a group box and exclude each other, so either choice toggles this
  // one and a single connection is enough.
  connect(rbAllGames, &QRadioButton::toggled, this, &TfrmStatInternetSingleGame::FillGrid);
  // The signal also carries the column and the previous cell; only the new row is taken.
  connect(stgGames, &QTableWidget::currentCellChanged, this, [this](int row) { SelectRow(row); });
  connect(btnPlay, &QPushButton::clicked, this, &TfrmStatInternetSingleGame::btnPlayClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnMoreInfo, &QPushButton::clicked, this, [this] {
    if (actions_.showHelp) actions_.showHelp(kPublishHelpContext);
  });
}

void TfrmStatInternetSingleGame::FillGrid() {
  HourglassCursor hourglass;
  const int selected = stgGames->currentRow();
  // The selection is remembered by game number, because another player or choice may move the
  // game: row 8 of all the games can be row 2 of the publishable ones. It has to be read before
  // rows_ is replaced, as the old row number only fits the old rows.
  const int selectedGame = selected >= 0 && selected < static_cast<int>(rows_.size())
                               ? rows_[static_cast<size_t>(selected)].game : -1;
  rows_ = BuildSingleGameRows(platform::ToAnsi(cboPlayers->currentText()), games_, rbPublishable->isChecked());
  // Keeps currentCellChanged quiet while cells are replaced, so SelectRow does not run for passing
  // states of the grid. The price is that selectRow below does not announce itself either, hence
  // the direct call at the end.
  QSignalBlocker quiet(stgGames);
  stgGames->clearContents();
  stgGames->setRowCount(static_cast<int>(rows_.size()));
  int keep = -1;
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    const SingleGameRow& r = rows_[static_cast<size_t>(row)];
    const QString cells[] = {QPublish(r.name), QPublish(WonPercentText(r.values)), CountText(r.Total()), CountText(r.values.won),
                             CountText(r.values.lost)};
    for (int column = 0; column < 5; ++column) {
      // The table owns an item once it is set, and clearContents deletes it at the next fill.
      auto* item = new QTableWidgetItem(cells[column]);
      if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      stgGames->setItem(row, column, item);
    }
    if (r.game == selectedGame) keep = row;
  }
  if (keep >= 0) stgGames->selectRow(keep);
  // When the game is no longer listed, keep is still -1 and the information page appears without a
  // name.
  SelectRow(keep);
}

void TfrmStatInternetSingleGame::SelectRow(int row) {
  // Reached with -1 when nothing is selected. The names are cleared so that the page does not go
  // on naming the game selected before.
  if (row < 0 || row >= static_cast<int>(rows_.size())) {
    lblGame->setText(QString());
    lblGame3->setText(QString());
    Notebook1->setCurrentIndex(kInformationPage);
    return;
  }
  const SingleGameRow& r = rows_[static_cast<size_t>(row)];
  // The test uses the values held in the row, while the code below is made from values read again
  // for this game and the player chosen in the box.
  if (IsPublishable(r.values)) {
    lblGameName->setText(QPublish(r.name));
    edtScore->setText(QPublish(SingleGameCode(r.game, ReadSingleGameValues(r.game, platform::ToAnsi(cboPlayers->currentText())))));
    Notebook1->setCurrentIndex(kDefaultPage);
  } else {
    lblGame->setText(QPublish(r.name));
    lblGame3->setText(QPublish(r.name + " games"));
    Notebook1->setCurrentIndex(kInformationPage);
  }
}

// Starts the selected game and closes. With no row selected, with the game already current, or
// without a playGame callback, nothing is started and the dialog just closes as accepted.
void TfrmStatInternetSingleGame::btnPlayClick() {
  const int row = stgGames->currentRow();
  if (row >= 0 && row < static_cast<int>(rows_.size())) {
    // The reference points into rows_, so rows_ must not be refilled before playGame has been
    // given the name.
    const SingleGameRow& r = rows_[static_cast<size_t>(row)];
    if (r.game != CfgNumber(cfg_field::kGameNumber, -1) && actions_.playGame) {
      hide();
      if (!actions_.playGame(r.game, r.name)) {
        show();
        return;
      }
    }
  }
  accept();
}

void ShowSingleGamePublishingDialog(SingleGamePublishActions actions, QWidget* owner) {
  // Declared outside the block so that the dialog outlives the hourglass, which covers only the
  // construction with its first fill and is gone before exec waits for the player.
  TfrmStatInternetSingleGame* dialog = nullptr;
  {
    HourglassCursor hourglass;
    dialog = new TfrmStatInternetSingleGame(std::move(actions), owner);
  }
  dialog->exec();
  // Deleted here because the owner would otherwise keep each closed dialog until its own end.
  delete dialog;
}
