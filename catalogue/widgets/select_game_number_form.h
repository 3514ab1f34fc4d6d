#pragma once
// "Select a game number": a game and a deal number to play, typed or taken
// from the recent numbers, the log of games played or the deals never won.
#include <QDialog>
#include <functional>
#include <string>

#include "foundation/text_utils.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TSortGrid;

// Lines the two game lists show dropped down.
inline constexpr int kSelectGameNumberGameLines = 18;

// What the selector asks of the main window.
struct SelectGameNumberHooks {
  // Leaves the running game (when allowed) and deals `deal` of the game.
  std::function<void(int game, const std::string& name, const std::string& deal)> playDeal;
  // The log viewer; true when a game was started from it.
  std::function<bool()> showLog;
};

class TfrmSelectGameNumber : public QDialog {
 public:
  enum Page { kSelectPage = 0, kPreviousPage = 1, kLostPage = 2 };

  explicit TfrmSelectGameNumber(SelectGameNumberHooks hooks, QWidget* parent = nullptr);

  QTabWidget* TabbedNotebook1 = nullptr;
  QComboBox* cboGames = nullptr;
  QComboBox* cboNumbers = nullptr;
  TSortGrid* stgPrevious = nullptr;
  QComboBox* cboGamesLost = nullptr;
  TSortGrid* stgLostGames = nullptr;
  QPushButton* btnViewLog = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnAnnulla = nullptr;

  void FillRecentNumbers();
  void FillGameCombos();
  void FillPreviousGamesGrid();
  void FillLostGamesGrid();

  void TabbedNotebook1Change(int page);
  void cboGamesLostChange();
  void btnOkClick();
  void btnViewLogClick();

 private:
  QWidget* BuildSelectPage();
  QWidget* BuildPreviousPage();
  QWidget* BuildLostPage();
  std::string GameNameOf(const QComboBox* box) const;

  SelectGameNumberHooks hooks_;
  StringList gameNames_;  // the items of both game lists, in their order
};
