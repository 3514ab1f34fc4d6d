#include "records/widgets/players_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "records/players.h"
#include "records/widgets/form_parts.h"

namespace {

using records_forms::HourglassCursor;
using records_forms::NamedButton;

// Texts of the program's string table.
constexpr const char* kNewPlayerCaption = "New player";       // string 1803
constexpr const char* kRenamePlayerCaption = "Rename player";  // string 1804
constexpr const char* kSelectPlayerToEdit = "Select the player to rename.";  // string 1806

QString QPlayers(const std::string& text) { return platform::FromAnsi(text); }

void Inform(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::Information) {
  platform::MessageRequest request;
  request.text = text;
  request.icon = icon;
  platform::ShowMessageBox(request);
}

// The name dialog; the typed text in the code page, or nothing. Text the code
// page cannot hold comes back with a byte the name check refuses.
std::optional<std::string> AskWithDialog(QWidget* owner, const std::string& caption, int helpContext,
                                         const std::string& initial) {
  TfrmPlayers2 dialog(owner);
  dialog.setWindowTitle(QPlayers(caption));
  dialog.helpContext = helpContext;
  dialog.edtOperatore->setText(QPlayers(initial));
  dialog.edtOperatore->selectAll();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString typed = dialog.edtOperatore->text();
  if (platform::FromAnsi(platform::ToAnsi(typed)) != typed) return std::string("\x01");
  return platform::ToAnsi(typed);
}

}  // namespace

TfrmPlayers2::TfrmPlayers2(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmPlayers2"));
  setModal(true);
  grbName = new QGroupBox(QStringLiteral("&Player name: "), this);
  grbName->setObjectName(QStringLiteral("grbName"));
  edtOperatore = new QLineEdit(grbName);
  edtOperatore->setObjectName(QStringLiteral("edtOperatore"));
  edtOperatore->setMaxLength(kPlayerNameLength);
  edtOperatore->setMinimumWidth(220);
  auto* groupLayout = new QVBoxLayout(grbName);
  groupLayout->addWidget(edtOperatore);
  btnOK = NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btnCancel = NamedButton(this, "btnCancel", "Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grbName);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmPlayers::TfrmPlayers(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmPlayers"));
  setWindowTitle(QStringLiteral("Players"));
  setModal(true);
  lblSelect = new QLabel(QStringLiteral("&Select a player:"), this);
  lblSelect->setObjectName(QStringLiteral("lblSelect"));
  lboOperatori = new QListWidget(this);
  lboOperatori->setObjectName(QStringLiteral("lboOperatori"));
  lboOperatori->setMinimumSize(200, 220);
  lblSelect->setBuddy(lboOperatori);
  btnOK = NamedButton(this, "btnOK", "Select");
  btnOK->setDefault(true);
  btnAnnulla = NamedButton(this, "btnAnnulla", "Close");
  btnNuovo = NamedButton(this, "btnNuovo", " &New");
  btnModifica = NamedButton(this, "btnModifica", "&Edit");
  btnCancella = NamedButton(this, "btnCancella", "&Delete");

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {btnOK, btnAnnulla}) buttons->addWidget(b);
  buttons->addSpacing(16);
  for (QPushButton* b : {btnNuovo, btnModifica, btnCancella}) buttons->addWidget(b);
  buttons->addStretch();
  auto* list = new QVBoxLayout;
  list->addWidget(lblSelect);
  list->addWidget(lboOperatori);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(list);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, &TfrmPlayers::btnOKClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmPlayers::btnAnnullaClick);
  connect(btnNuovo, &QPushButton::clicked, this, &TfrmPlayers::btnNuovoClick);
  connect(btnModifica, &QPushButton::clicked, this, &TfrmPlayers::btnModificaClick);
  connect(btnCancella, &QPushButton::clicked, this, &TfrmPlayers::btnCancellaClick);
  connect(lboOperatori, &QListWidget::itemSelectionChanged, this, &TfrmPlayers::UpdateButtons);
  connect(lboOperatori, &QListWidget::itemDoubleClicked, this, [this] { btnOKClick(); });
  askName_ = [this](const std::string& caption, int helpContext, const std::string& initial) {
    return AskWithDialog(this, caption, helpContext, initial);
  };
}

StringList TfrmPlayers::ListedPlayers() const {
  StringList players;
  for (int i = 0; i < lboOperatori->count(); ++i) players.push_back(platform::ToAnsi(lboOperatori->item(i)->text()));
  return players;
}

void TfrmPlayers::FillList(const StringList& players, const std::string& selected) {
  StringList sorted = players;
  std::sort(sorted.begin(), sorted.end());
  lboOperatori->clear();
  for (const std::string& player : sorted) {
    lboOperatori->addItem(QPlayers(player));
    if (TrimRightBlanks(player) == TrimRightBlanks(selected)) lboOperatori->setCurrentRow(lboOperatori->count() - 1);
  }
  UpdateButtons();
}

std::string TfrmPlayers::SelectedPlayer() const {
  const QListWidgetItem* item = lboOperatori->currentItem();
  return item && item->isSelected() ? platform::ToAnsi(item->text()) : std::string();
}

void TfrmPlayers::UpdateButtons() {
  const bool selected = !SelectedPlayer().empty();
  for (QPushButton* b : {btnOK, btnModifica, btnCancella}) b->setEnabled(selected);
}

void TfrmPlayers::showEvent(QShowEvent* e) {
  currentPlayer_ = GetCfgField(cfg_field::kPlayer);
  changed_ = false;
  saved_ = false;
  FillList(LoadPlayers(), currentPlayer_);
  C_TAdvancedForm::showEvent(e);
}

void TfrmPlayers::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete) btnCancellaClick();
  else if (e->key() == Qt::Key_Insert) btnNuovoClick();
  else C_TAdvancedForm::keyPressEvent(e);
}

std::optional<std::string> TfrmPlayers::AskValidName(const std::string& caption, int helpContext,
                                                     const std::string& oldName) {
  std::string typed = oldName;
  for (;;) {
    const std::optional<std::string> answer = askName_(caption, helpContext, typed);
    if (!answer) return std::nullopt;
    typed = *answer;
    const std::string refusal = CheckPlayerName(typed, ListedPlayers(), oldName);
    if (refusal.empty()) return CleanPlayerName(typed);
    Inform(refusal, platform::MsgIcon::Warning);
  }
}

void TfrmPlayers::btnOKClick() {
  const std::string selected = SelectedPlayer();
  if (selected.empty()) {
    Inform("Select a player.");
    return;
  }
  const bool changes = TrimRightBlanks(selected) != GetCfgField(cfg_field::kPlayer);
  if (changes) {
    if (actions_.confirmAbandonGame && !actions_.confirmAbandonGame("Start a new game for player " + selected + "?"))
      return;
    // The game in progress counts for the player who played it.
    if (actions_.finishGame) actions_.finishGame();
    ResetCfgCounters();
    SetCfgField(cfg_field::kPlayer, selected);
  }
  currentPlayer_ = selected;
  SavePlayers(selected);
  accept();
  if (changes && actions_.playerChanged) actions_.playerChanged();
}

void TfrmPlayers::btnAnnullaClick() { reject(); }

void TfrmPlayers::reject() {
  SavePlayers(currentPlayer_);
  C_TAdvancedForm::reject();
}

void TfrmPlayers::SavePlayers(const std::string& player) {
  if (saved_) return;
  saved_ = true;
  HourglassCursor hourglass;
  if (changed_) SavePlayersList(ListedPlayers());
  StoreCurrentPlayer(player);
  if (actions_.updateCaption) actions_.updateCaption();
  hide();
  if (actions_.repaintMainWindows) actions_.repaintMainWindows();
}

void TfrmPlayers::btnNuovoClick() {
  // Said before a name is typed: no name could make room for it.
  if (static_cast<int>(ListedPlayers().size()) >= kMaxPlayers) {
    Inform(kTooManyPlayers, platform::MsgIcon::Warning);
    return;
  }
  const std::optional<std::string> name = AskValidName(kNewPlayerCaption, kNewPlayerHelpContext, {});
  if (!name) return;
  StringList players = ListedPlayers();
  players.push_back(*name);
  FillList(players, *name);
  changed_ = true;
}

void TfrmPlayers::btnModificaClick() {
  const std::string oldName = SelectedPlayer();
  if (oldName.empty()) {
    Inform(kSelectPlayerToEdit);
    return;
  }
  const std::optional<std::string> name = AskValidName(kRenamePlayerCaption, kRenamePlayerHelpContext, oldName);
  if (!name || *name == TrimRightBlanks(oldName)) return;
  StringList players = ListedPlayers();
  std::replace(players.begin(), players.end(), oldName, *name);
  FillList(players, *name);
  changed_ = true;
  const bool current = TrimRightBlanks(oldName) == TrimRightBlanks(currentPlayer_) ||
                       TrimRightBlanks(oldName) == GetCfgField(cfg_field::kPlayer);
  if (TrimRightBlanks(oldName) == TrimRightBlanks(currentPlayer_)) currentPlayer_ = *name;
  // The game in progress goes on under the new name and is recorded there.
  if (TrimRightBlanks(oldName) == GetCfgField(cfg_field::kPlayer)) {
    SetCfgField(cfg_field::kPlayer, *name);
  }
  HourglassCursor hourglass;
  // The records and the players list (with the current player) take the new
  // name together, not the list only when the dialog closes: a kill while it
  // is open would leave the records under a name no player bears.
  RenamePlayer(oldName, *name, ListedPlayers(), current);
}

void TfrmPlayers::btnCancellaClick() {
  const std::string selected = SelectedPlayer();
  if (selected.empty()) return;
  if (TrimRightBlanks(selected) == GetCfgField(cfg_field::kPlayer) ||
      TrimRightBlanks(selected) == TrimRightBlanks(currentPlayer_)) {
    Inform("It is impossible to delete the selected player.");
    return;
  }
  platform::MessageRequest request;
  request.text = "Are you sure you want to delete the selected player?\nNote: the statistics for this player will also be deleted.";
  request.icon = platform::MsgIcon::Warning;
  request.buttons = platform::MsgButtons::OkCancel;
  request.defaultResult = platform::kResultCancel;
  if (platform::ShowMessageBox(request) != platform::kResultOk) return;
  changed_ = true;
  StringList players = ListedPlayers();
  players.erase(std::remove(players.begin(), players.end(), selected), players.end());
  {
    HourglassCursor hourglass;
    DeletePlayer(selected, players);
  }
  FillList(players, {});
  if (lboOperatori->count() > 0) lboOperatori->setCurrentRow(0);
  UpdateButtons();
}

void FillPlayersList(QComboBox* box) {
  box->clear();
  for (const std::string& player : LoadPlayers()) box->addItem(QPlayers(player));
}

void FillPlayersList(QListWidget* list) {
  list->clear();
  for (const std::string& player : LoadPlayers()) list->addItem(QPlayers(player));
}
