/*
 * Lets the user clear statistics, hi-scores, the log or the series, after a confirmation in the
 * wider cases. TfrmClearValues is the entry: it either clears everything itself or passes on to
 * TfrmStatisDelete or TfrmStatisDeleteLog, which ask for the details. The deleting is done by the
 * functions of the records module, while these forms gather the choice, show the hourglass and
 * report the result. The main program is reached through one shared set of hooks, which should be
 * set before a dialog is built because the game list is read in a constructor.
 */
#include "records/widgets/clear_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "records/clear_records.h"
#include "records/players.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/players_form.h"

namespace {

using records_forms::HourglassCursor;
using records_forms::NamedButton;

// Both entries sit at index 0 of their boxes. The choice is later read by index, not by text, so a
// player who bears the same name as the entry isn't taken for it.
constexpr const char* kAllPlayersItem = "[All players]";
constexpr const char* kAllGamesItem = "[All games]";

// One set for the whole program, created at first use. A hook may be empty, so callers test it
// before the call; calling an empty std::function throws.
ClearDialogHooks& Hooks() {
  static ClearDialogHooks hooks;
  return hooks;
}

QString QClear(const std::string& text) { return platform::FromAnsi(text); }

QLabel* ClearLabel(QWidget* parent, const char* name, const char* text) {
  QLabel* label = records_forms::NamedLabel(parent, name, text);
  label->setWordWrap(true);
  return label;
}

void InformCleared(const std::string& text) {
  platform::MessageRequest request;
  request.text = text;
  platform::ShowMessageBox(request);
}

// No is the default answer, so a hasty Enter doesn't delete records. Any result other than Yes
// counts as a refusal.
bool AskYes(const std::string& text, platform::MsgIcon icon) {
  platform::MessageRequest request;
  request.text = text;
  request.icon = icon;
  request.buttons = platform::MsgButtons::YesNo;
  request.defaultResult = platform::kResultNo;
  return platform::ShowMessageBox(request) == platform::kResultYes;
}

void RepaintMainWindows() {
  if (Hooks().repaintMainWindows) Hooks().repaintMainWindows();
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : buttons) row->addWidget(b);
  return row;
}

// One description page of the clear-values notebook.
QWidget* DescriptionPage(QStackedWidget* book, const char* name, std::initializer_list<const char*> lines) {
  // Pages are numbered in the order they are added to the book, and UpdateClearValuesPage relies
  // on that number.
  auto* page = new QWidget(book);
  page->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(page);
  for (const char* line : lines) {
    auto* label = new QLabel(QString::fromLatin1(line), page);
    label->setWordWrap(true);
    // A line that reads exactly "Note" becomes a bold heading; other text stays plain.
    if (std::string(line) == "Note") {
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
    }
    layout->addWidget(label);
  }
  layout->addStretch();
  book->addWidget(page);
  return page;
}

}  // namespace

// Replaces the whole set: a hook left empty in the new one is gone, even if it was set before.
void SetClearDialogHooks(ClearDialogHooks hooks) { Hooks() = std::move(hooks); }
void ResetClearDialogHooks() { Hooks() = ClearDialogHooks{}; }

TfrmStatisDelete::TfrmStatisDelete(int mode, QWidget* owner) : C_TAdvancedForm(owner), mode_(mode) {
  setObjectName(QStringLiteral("frmStatisDelete"));
  setModal(true);
  const bool hiScores = ClearsHiScores();
  setWindowTitle(hiScores ? QStringLiteral("Clear Hi-Scores") : QStringLiteral("Clear statistics"));
  const std::string what = hiScores ? " Hi-Scores" : " statistics";
  // `what` starts with its own blank, so the one at the end of the literal is trimmed to avoid a
  // double gap.
  grbClear = new QGroupBox(QClear(TrimRightBlanks("           Clear ") + what), this);
  grbClear->setObjectName(QStringLiteral("grbClear"));
  cboPlayers = new QComboBox(grbClear);
  cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
  cboGames = new QComboBox(grbClear);
  cboGames->setObjectName(QStringLiteral("cboGames"));
  cboGames->setMinimumWidth(240);
  auto* grid = new QGridLayout(grbClear);
  grid->addWidget(new QLabel(QStringLiteral("For player:"), grbClear), 0, 0);
  grid->addWidget(cboPlayers, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("For game:"), grbClear), 1, 0);
  grid->addWidget(cboGames, 1, 1);
  lblNote = ClearLabel(this, "lblNote", "Note");
  QFont bold = lblNote->font();
  bold.setBold(true);
  lblNote->setFont(bold);
  lblClear = ClearLabel(this, "lblClear", "");
  lblClear->setText(QClear(TrimRightBlanks("Select (All players) and (All games) to delete all") + what + "."));
  btnOK = NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btnAnnulla = NamedButton(this, "btnAnnulla", "Cancel");
  btnAiuto = NamedButton(this, "btnAiuto", "&?");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grbClear);
  layout->addWidget(lblNote);
  layout->addWidget(lblClear);
  layout->addLayout(ButtonRow({btnOK, btnAnnulla, btnAiuto}));
  connect(btnOK, &QPushButton::clicked, this, &TfrmStatisDelete::btnOKClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAiuto, &QPushButton::clicked, this, [] {
    if (Hooks().showHelp) Hooks().showHelp(kStatisDeleteHelpContext);
  });

  FillPlayersList(cboPlayers);
  // Goes in after the players, which moves them down by one. The current index is set to 0 further
  // on, because inserting above a selected item leaves that item selected.
  cboPlayers->insertItem(0, QString::fromLatin1(kAllPlayersItem));
  if (Hooks().gameNames) games_ = Hooks().gameNames();
  cboGames->addItem(QString::fromLatin1(kAllGamesItem));
  // The game at games_[i] is item i + 1 of the box, after the "all" entry. btnOKClick undoes this
  // shift, so the box must stay in the order of games_.
  for (const auto& game : games_) cboGames->addItem(QClear(game.first));
  cboPlayers->setCurrentIndex(0);
  cboGames->setCurrentIndex(0);
}

// Asks first, with player and game named in the question; a refusal returns with the dialog still
// open and nothing cleared. After a Yes it clears, resets the counters where needed, reports and
// closes.
void TfrmStatisDelete::btnOKClick() {
  const bool hiScores = ClearsHiScores();
  const std::string player = platform::ToAnsi(cboPlayers->currentText());
  const std::string gameName = platform::ToAnsi(cboGames->currentText());
  const std::string question = std::string(hiScores ? "Are you sure you want to clear the Hi-Scores?"
                                                     : "Are you sure you want to clear the statistics") +
                               " for player: " + player + "\nfor game: " + TrimRightBlanks(gameName) + "?";
  if (!AskYes(question, platform::MsgIcon::Warning)) return;
  RepaintMainWindows();
  RecordSelection selection;
  // Index 0 is the "all" entry, and -1, no selection, counts the same, so the subtraction below
  // can't give a negative position. Item 3, for instance, is games_[2].
  selection.allGames = cboGames->currentIndex() <= 0;
  selection.allPlayers = cboPlayers->currentIndex() <= 0;
  if (!selection.allGames) selection.game = games_[static_cast<size_t>(cboGames->currentIndex() - 1)].second;
  if (!selection.allPlayers) selection.player = player;
  {
    // The inner block ends the hourglass before the message box appears.
    HourglassCursor hourglass;
    if (hiScores) {
      ClearHiScores(selection, GetCfgField(cfg_field::kScoringMode),
                    Hooks().standardGames ? Hooks().standardGames() : std::vector<int>{});
    } else {
      ClearStatistics(selection);
    }
  }
  // The counters in the configuration are left alone only when a single player and a game other
  // than the current one were chosen. In the other cases they could still show results that have
  // just been cleared.
  const bool currentGame = !selection.allGames && selection.game == CfgNumber(cfg_field::kGameNumber, -1);
  if (currentGame || selection.allGames || selection.allPlayers) ResetCfgCounters();
  InformCleared(hiScores ? "Hi-Scores have been cleared." : "Statistics have been cleared.");
  RepaintMainWindows();
  accept();
}

TfrmStatisDeleteLog::TfrmStatisDeleteLog(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmStatisDeleteLog"));
  setWindowTitle(QStringLiteral("Clear Log statistics"));
  setModal(true);
  lblContains = ClearLabel(this, "lblContains", "The Log contains");
  lblContains->setWordWrap(false);
  lblRecCount = ClearLabel(this, "lblRecCount", "# record(s).");
  lblRecCount->setWordWrap(false);
  lblKeep = ClearLabel(this, "lblKeep", "&Records to keep in Log:");
  lblKeep->setWordWrap(false);
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, INT_MAX);
  UpDown1->setValue(kProposedLogRecords);
  // The spin box creates its own line edit; naming that child lets it be found as edtNum.
  UpDown1->findChild<QLineEdit*>()->setObjectName(QStringLiteral("edtNum"));
  UpDown1->setMinimumWidth(90);
  lblKeep->setBuddy(UpDown1);
  lblClear = ClearLabel(this, "lblClear",
                        "Only the Log records will be deleted (all other statistics values will be saved).");
  btnOK = NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btnAnnulla = NamedButton(this, "btnAnnulla", "Cancel");
  btnClearAll = NamedButton(this, "btnClearAll", "Clear all &Log...");
  auto* count = new QHBoxLayout;
  count->addWidget(lblContains);
  count->addWidget(lblRecCount);
  count->addStretch();
  auto* keep = new QHBoxLayout;
  keep->addWidget(lblKeep);
  keep->addWidget(UpDown1);
  keep->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnClearAll);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnAnnulla);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(count);
  layout->addLayout(keep);
  layout->addWidget(lblClear);
  layout->addLayout(buttons);
  // Connected after the first setValue, so that call doesn't reach edtNumChange; the direct call
  // at the end sets the button instead. The record count is still 0 there, which leaves OK
  // disabled until the form is shown.
  connect(UpDown1, &QSpinBox::valueChanged, this, &TfrmStatisDeleteLog::edtNumChange);
  connect(btnOK, &QPushButton::clicked, this, &TfrmStatisDeleteLog::btnOKClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnClearAll, &QPushButton::clicked, this, &TfrmStatisDeleteLog::btnClearAllClick);
  edtNumChange();
}

// The log is counted at each show, since its size can change between two. With 12000 records the
// form proposes 5000 and OK is enabled; with 300 it proposes 300 and OK stays disabled, as there
// is nothing to remove.
void TfrmStatisDeleteLog::showEvent(QShowEvent* e) {
  recordCount_ = CountStatLogRecords();
  lblRecCount->setText(QString::number(recordCount_) + QStringLiteral(" record(s)."));
  lblRecCount->repaint();
  UpDown1->setValue(static_cast<int>(std::min<long long>(recordCount_, kProposedLogRecords)));
  // Needed although setValue has a signal: valueChanged isn't sent when the value stays the same,
  // for example 5000 again, yet the record count has changed.
  edtNumChange();
  C_TAdvancedForm::showEvent(e);
}

void TfrmStatisDeleteLog::edtNumChange() {
  const long long keep = UpDown1->value();
  // Keeping as many records as there are, or more, would delete nothing. Keeping 0 would empty the
  // log, which is left to btnClearAll and its question.
  btnOK->setEnabled(keep > 0 && keep < recordCount_);
}

// No question is asked here, as the number typed is the choice. The message depends on what
// TrimStatLog returns, but the dialog closes either way.
void TfrmStatisDeleteLog::btnOKClick() {
  bool trimmed = false;
  {
    HourglassCursor hourglass;
    trimmed = TrimStatLog(UpDown1->value());
  }
  if (trimmed) InformCleared("Log Statistics have been cleared.");
  accept();
}

// A No leaves the dialog open, so the user can still choose to keep some records.
void TfrmStatisDeleteLog::btnClearAllClick() {
  if (!AskYes("Are you sure you want to clear all the Log statistics?", platform::MsgIcon::Question)) return;
  if (DeleteStatLog()) InformCleared("Log Statistics have been cleared.");
  accept();
}

TfrmClearValues::TfrmClearValues(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmClearValues"));
  setWindowTitle(QStringLiteral("Clear values"));
  setModal(true);
  grbClearValues = new QGroupBox(QStringLiteral("Clear values "), this);
  grbClearValues->setObjectName(QStringLiteral("grbClearValues"));
  rbAll = new QRadioButton(QStringLiteral("&All values (Statistics, Hi-Scores, Log, Series)"), grbClearValues);
  rbAll->setObjectName(QStringLiteral("rbAll"));
  rbSelect = new QRadioButton(QStringLiteral("&Select values"), grbClearValues);
  rbSelect->setObjectName(QStringLiteral("rbSelect"));
  rbAll->setChecked(true);
  cboSelect = new QComboBox(grbClearValues);
  cboSelect->setObjectName(QStringLiteral("cboSelect"));
  // The order of these items is used twice: item i shows description page i + 1 and selects case i
  // in btnOKClick. A new item needs its place in all three.
  cboSelect->addItems({QStringLiteral("Statistics values only"), QStringLiteral("Hi-Scores values only"),
                       QStringLiteral("Log values only"), QStringLiteral("Series values only")});
  auto* choice = new QVBoxLayout(grbClearValues);
  choice->addWidget(rbAll);
  choice->addWidget(rbSelect);
  auto* indented = new QHBoxLayout;
  indented->addSpacing(20);
  indented->addWidget(cboSelect);
  choice->addLayout(indented);

  grbDescription = new QGroupBox(QStringLiteral("Description "), this);
  grbDescription->setObjectName(QStringLiteral("grbDescription"));
  nbkClearValues = new QStackedWidget(grbDescription);
  nbkClearValues->setObjectName(QStringLiteral("nbkClearValues"));
  // Page 0 belongs to rbAll; the next four follow the order of cboSelect.
  DescriptionPage(nbkClearValues, "AllValues",
                  {"This clear all values (Statistics, Hi-Scores, Log, Series) for all players and all games.", "Note",
                   "Your Overall Scores will also be cleared."});
  DescriptionPage(nbkClearValues, "Statistics",
                  {"This clear Statistics values only.",
                   "By pressing OK you can select the Player(s) and the game(s) to delete."});
  DescriptionPage(nbkClearValues, "HiScore",
                  {"This clear Hi-Scores values only.", "Note", "Your Overall Score will be calculate again.",
                   "By pressing OK you can select the Player(s) and the game(s) to delete."});
  DescriptionPage(nbkClearValues, "Log",
                  {"This clear Log records only.", "By pressing OK you can select the parameters for the delete.",
                   "All the other Statistics values will be saved."});
  DescriptionPage(nbkClearValues, "Series",
                  {"This clear Series values only.", "All the other Statistics values will be saved.",
                   "Press OK to continue."});
  auto* description = new QVBoxLayout(grbDescription);
  description->addWidget(nbkClearValues);
  grbDescription->setMinimumSize(360, 150);

  btnOK = NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btncancel = NamedButton(this, "btncancel", "Cancel");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grbClearValues);
  layout->addWidget(grbDescription);
  layout->addLayout(ButtonRow({btnOK, btncancel}));

  // One radio button is enough: the two share a parent and exclude each other, so choosing
  // rbSelect also toggles rbAll.
  connect(rbAll, &QRadioButton::toggled, this, &TfrmClearValues::UpdateClearValuesPage);
  connect(cboSelect, &QComboBox::currentIndexChanged, this, &TfrmClearValues::UpdateClearValuesPage);
  connect(btnOK, &QPushButton::clicked, this, &TfrmClearValues::btnOKClick);
  connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
  // Default openers, with this form as owner. They are public members, so a caller can replace
  // them after construction.
  openStatisticsDelete = [this](int mode) { ShowStatisticsDeleteDialog(mode, this); };
  openStatisticsDeleteLog = [this] { ShowStatisticsDeleteLogDialog(this); };
  cboSelect->setCurrentIndex(0);
  // Called directly because the box is already at index 0 after it was filled, and setting the
  // same index again sends no signal.
  UpdateClearValuesPage();
}

// Picks the description for the current choice: with rbSelect and "Log values only", item 2, page
// 3 appears. The box is disabled while rbAll is checked, but keeps its item for a return to
// rbSelect.
void TfrmClearValues::UpdateClearValuesPage() {
  const bool all = rbAll->isChecked();
  nbkClearValues->setCurrentIndex(all ? 0 : cboSelect->currentIndex() + 1);
  cboSelect->setEnabled(!all);
}

// Clearing everything takes two confirmations; a No to the first skips the second, and either one
// returns with the dialog open. A selected kind goes to its own dialog, or straight to
// ClearSeriesStatistics for the series.
void TfrmClearValues::btnOKClick() {
  if (rbAll->isChecked()) {
    if (!AskYes("Are you sure you want to clear the Statistics, the Hi-Scores, Log, Series and the Overall Score for "
                "all players and all games?",
                platform::MsgIcon::Question) ||
        !AskYes("Please confirm to delete ALL your values \n(Statistics, Hi-Scores, Log, Overall Score, Series) \nfor "
                "all players and all games.",
                platform::MsgIcon::Warning)) {
      return;
    }
    // Both "all" flags are set, so the -1 and the empty name stand for no particular game or
    // player.
    const RecordSelection everything{-1, "", true, true};
    {
      HourglassCursor hourglass;
      ClearStatistics(everything);
      ResetCfgCounters();
      ClearHiScores(everything, "01", {});
      ClearSeriesStatistics(false);
    }
    InformCleared("Statistics, Hi-Scores, Log, Overall Score and Series have been cleared.");
  } else {
    // The openers return nothing, so this form can't tell a cancelled dialog from a completed one.
    // It refreshes the windows and closes in both cases.
    switch (cboSelect->currentIndex()) {
      case 0: openStatisticsDelete(kClearStatisticsMode); break;
      case 1: openStatisticsDelete(kClearHiScoresMode); break;
      case 2: openStatisticsDeleteLog(); break;
      default: ClearSeriesStatistics(true); break;
    }
  }
  repaint();
  RepaintMainWindows();
  // Must follow the clearing, since the marks are to reflect the records that remain.
  if (Hooks().refreshWonLostMarks) Hooks().refreshWonLostMarks();
  accept();
}

// The form is made on the heap so that the hourglass covers its construction and ends before exec,
// which waits for the user. It is deleted here by hand, as `owner` may be null and a parent would
// otherwise keep it until its own end.
void ShowClearValuesDialog(QWidget* owner) {
  TfrmClearValues* dialog = nullptr;
  {
    HourglassCursor hourglass;
    dialog = new TfrmClearValues(owner);
  }
  dialog->exec();
  delete dialog;
  RepaintMainWindows();
}

// Used both directly and as the default opener of TfrmClearValues. The result of exec is ignored:
// the main windows are repainted after a cancel too, since the closed dialog may have covered
// them.
void ShowStatisticsDeleteDialog(int mode, QWidget* owner) {
  TfrmStatisDelete dialog(mode, owner);
  dialog.exec();
  RepaintMainWindows();
}

void ShowStatisticsDeleteLogDialog(QWidget* owner) {
  TfrmStatisDeleteLog dialog(owner);
  dialog.exec();
  RepaintMainWindows();
}
