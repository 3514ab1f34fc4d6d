#pragma once
// TfrmPlayers, "Players": chooses the current player and adds, renames and
// deletes players. TfrmPlayers2 asks for one player name. What belongs to the
// main window (asking to leave the game in progress, ending it, what follows a
// change of player) is handed in as PlayersActions.
#include <functional>
#include <optional>
#include <string>

#include "foundation/text_utils.h"
#include "foundation/widgets/advanced_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

inline constexpr int kNewPlayerHelpContext = 1003;
inline constexpr int kRenamePlayerHelpContext = 1018;

class TfrmPlayers2 : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmPlayers2(QWidget* owner = nullptr);

  QGroupBox* grbName;
  QLineEdit* edtOperatore;
  QPushButton *btnOK, *btnCancel;
  int helpContext = 0;
};

struct PlayersActions {
  // Asks whether the game in progress may be left; false keeps the player.
  std::function<bool(const std::string& question)> confirmAbandonGame;
  // Ends the game in progress (it counts for the player still current).
  std::function<void()> finishGame;
  // The current player changed through "Select": the main window follows.
  std::function<void()> playerChanged;
  std::function<void()> updateCaption;
  std::function<void()> repaintMainWindows;
};

class TfrmPlayers : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmPlayers(QWidget* owner = nullptr);

  QLabel* lblSelect;
  QListWidget* lboOperatori;
  QPushButton *btnOK, *btnAnnulla, *btnNuovo, *btnModifica, *btnCancella;

  void SetActions(PlayersActions actions) { actions_ = std::move(actions); }
  // Asks for a name with this caption and help context, starting from the
  // given text; nothing when cancelled. The default opens TfrmPlayers2.
  using NameAsker =
      std::function<std::optional<std::string>(const std::string& caption, int helpContext, const std::string& initial)>;
  void SetNameAsker(NameAsker asker) { askName_ = std::move(asker); }

  // The player the dialog makes current when it closes.
  const std::string& DialogCurrentPlayer() const { return currentPlayer_; }
  StringList ListedPlayers() const;

  void btnOKClick();
  void btnAnnullaClick();
  void btnNuovoClick();
  void btnModificaClick();
  void btnCancellaClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;

 private:
  void FillList(const StringList& players, const std::string& selected);
  std::string SelectedPlayer() const;
  void UpdateButtons();
  // Asks until the name is valid or the user cancels.
  std::optional<std::string> AskValidName(const std::string& caption, int helpContext, const std::string& oldName);
  void SavePlayers(const std::string& player);

  PlayersActions actions_;
  NameAsker askName_;
  std::string currentPlayer_;
  bool changed_ = false;
  bool saved_ = false;
};

// Sets the items of a players box to the players' names, sorted (what other
// windows show to choose a player).
void FillPlayersList(QComboBox* box);
void FillPlayersList(QListWidget* list);
