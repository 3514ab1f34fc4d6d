#pragma once
// TfrmMain, the program's one main window: the menus, both toolbars with the
// time and score panels, the table imgSfondo with its scroll bar, the clock's
// timer, the first activation and the close sequence. The table's own work is
// the engine's and the view's; this form hands them its events.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <span>
#include <vector>

#include "foundation/widgets/advanced_form.h"
#include "shell/command_window.h"

class QFrame;
class QLabel;
class QScrollBar;
class TableWidget;

class TfrmMain : public C_TAdvancedMainForm, public CommandWindow {
  Q_OBJECT

 public:
  TfrmMain();
  ~TfrmMain() override;

  // --- Main menu ---
  QMenu* mnuPartita = nullptr;
  QMenu* mnuGameMenu = nullptr;
  QMenu* mnuSeries = nullptr;
  QMenu* mnuStatistics = nullptr;
  QMenu* mnuListFavorites = nullptr;
  QMenu* mnuOpzioni = nullptr;
  QMenu* mnuAiuto = nullptr;
  QAction* mnuNew = nullptr;
  QAction* mnuOpen = nullptr;
  QAction* mnuRestartGame = nullptr;
  QAction* mnuSave = nullptr;
  QAction* mnuHoldAndExit = nullptr;
  QAction* mnuEsci = nullptr;
  QAction* mnuUndo = nullptr;
  QAction* mnuRedo = nullptr;
  QAction* mnuSnapshotPosition = nullptr;
  QAction* mnuUndoToSnapshot = nullptr;
  QAction* mnuPause = nullptr;
  QAction* mnuQuitGame = nullptr;
  QAction* mnuAutoPlay = nullptr;
  QAction* mnuTutorSuggestMove = nullptr;
  QAction* mnuTutorDemo = nullptr;
  QAction* mnuSeriesNextGame = nullptr;
  QAction* mnuSeriesDisplay = nullptr;
  QAction* mnuSeriesSituation = nullptr;
  QAction* mnuSeriesEnd = nullptr;
  QAction* mnuCustomize = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuGamesFastSearch = nullptr;
  QAction* mnuSelect = nullptr;
  QAction* mnuRandomFavorites = nullptr;
  QAction* mnuRandomAll = nullptr;
  QAction* mnuPlayers = nullptr;
  QAction* mnuSeriesManager = nullptr;
  QAction* mnuSeriesStatistics = nullptr;
  QAction* mnuGameStatistics = nullptr;
  QAction* mnuHiScores = nullptr;
  QAction* mnuPlayersStatistics = nullptr;
  QAction* mnuAllGamesStatistics = nullptr;
  QAction* mnuLogStatistics = nullptr;
  QAction* mnuGameInformation = nullptr;
  QAction* mnuOverallScore = nullptr;
  QAction* mnuSingleGame = nullptr;
  QAction* mnuPublishOvrScore = nullptr;
  QAction* mnuPublishingSingleGame = nullptr;
  QAction* mnuAddFavorites = nullptr;
  QAction* mnuOrganizeFavorite = nullptr;
  QAction* mnuSepFavorites = nullptr;
  QAction* mnuCustomizeRules = nullptr;
  QAction* mnuCardCounter = nullptr;
  QAction* mnuComments = nullptr;
  QAction* mnuRules = nullptr;
  QAction* mnuContents = nullptr;
  QAction* mnuTips = nullptr;
  QAction* mnuNewsletter = nullptr;
  QAction* mnuProductNews = nullptr;
  QAction* mnuUpdate = nullptr;
  QAction* mnuSeeChampions = nullptr;
  QAction* mnuCheckOutSingleGame = nullptr;
  QAction* mnuQuillbayHomePage = nullptr;
  // Pop-up menus of the table, the toolbars and the two panels.
  QMenu* popMain = nullptr;
  QMenu* popTB = nullptr;
  QMenu* popTime = nullptr;
  QMenu* popScore = nullptr;
  QAction* mnuPopPause = nullptr;
  QAction* mnuPopQuitGame = nullptr;
  QAction* mnuPopGameInformation = nullptr;
  QAction* mnuPopFavoriteGames = nullptr;
  QAction* mnuPopChangeCardSet = nullptr;
  QAction* mnuPopChangeDeck = nullptr;
  QAction* mnuPopChangebackground = nullptr;
  QAction* mnuPopCardCounter = nullptr;
  QAction* mnuHideTime = nullptr;
  QAction* mnuHideScore = nullptr;
  QAction* mnuShowTime = nullptr;
  QAction* mnuShowScore = nullptr;
  QAction* Largeicons1 = nullptr;
  QAction* Smallicons1 = nullptr;
  QAction* Buttonflat1 = nullptr;
  QAction* Buttonnoflat1 = nullptr;

  // --- Toolbars: pnlTB large, pnlTB1 small; one shows ---
  QWidget* pnlTB = nullptr;
  QWidget* pnlTB1 = nullptr;
  QToolButton *tbNew = nullptr, *tbOpen = nullptr, *tbFastSearch = nullptr, *tbRestart = nullptr,
              *tbUndo = nullptr, *tbRedo = nullptr, *tbAutoPlay = nullptr, *tbStat = nullptr, *tbRules = nullptr,
              *tbExit = nullptr;
  QToolButton *tbNew1 = nullptr, *tbOpen1 = nullptr, *tbFastSearch1 = nullptr, *tbRestart1 = nullptr,
              *tbSave1 = nullptr, *tbUndo1 = nullptr, *tbRedo1 = nullptr, *tbAutoPlay1 = nullptr,
              *tbStat1 = nullptr, *tbRules1 = nullptr, *tbExit1 = nullptr;
  QWidget* pnlTempo = nullptr;
  QLabel* lblTempo = nullptr;
  QWidget* pnlScore = nullptr;
  QLabel* lblScore = nullptr;
  QFrame* pnlLineaGrigia = nullptr;
  QFrame* pnlLineaNera = nullptr;
  QLabel* pnlStatusBar = nullptr;
  QLabel* pnlPilesSize = nullptr;

  // --- The table ---
  TableWidget* imgSfondo = nullptr;
  QScrollBar* scrBarMain = nullptr;
  QTimer* Timer1 = nullptr;

  // The client area the table and the toolbars share.
  QWidget* ClientArea() const { return client_; }
  QWidget* Window() override { return this; }
  TableWidget* Table() override { return imgSfondo; }

  // The clock label shows the elapsed game time; the timer's handler.
  void Timer1Timer();
  void RefreshGameClock() override;
  void ShowScore(int score) override;
  void UpdateMainCaption() override;

  // Panels, toolbar and window layout.
  void ApplyShowTime(bool show, bool save) override;
  void ApplyShowScore(bool show, bool save) override;
  void ApplyToolbarIconSize(bool large, bool save) override;
  void ApplyToolbarFlat(bool flat, bool save) override;
  void ArrangeTimeScorePanels();
  void ArrangeMainWindow();
  void SetAutoplayButton(bool enabled);
  void SetUndoRedoButtons(bool enabled);
  void EnableGameMenus(bool enabled, bool tutorEnabled);
  // Enables a command unless it is not built yet (then it stays disabled
  // with its reason in its tip).
  void EnableCommand(QAction* action, bool enabled);
  void EnableCommand(QToolButton* button, bool enabled);
  // The reason a command is disabled for good in this build; empty for a
  // built one.
  static QString NotAvailableReason(const QObject* command);
  void ShowMainPopupMenu(int x, int y);

  // Autoplay choice (one for all games, or one per game).
  void SyncAutoPlayMenu(int game) override;
  void SaveAutoPlaySetting(int game) override;

  // Commands.
  void mnuNewClick() override;
  void mnuRestartGameClick();
  void mnuPauseClick();
  void mnuAutoPlayClick() override;
  void mnuEsciClick();
  void mnuQuitGameClick();
  void mnuOpenClick() override;
  void mnuRulesClick();

  // The pause screen over the table, and its end.
  void DrawPauseScreen(bool on);

  // The first activation: runs once, on the first activation of the program.
  void m_AppActivate();

  // A close asked for while callers are still on the stack: the window closes
  // once the event loop is back.
  void CloseLater() override;
  // True once the program is closing or was told to end: the start's steps
  // that are still to come are left out.
  bool StartStopped() const;
  // True once the close sequence ran (the engine's globals may then be freed).
  bool Closed() const { return closed_; }
  // True from the moment the close sequence starts.
  bool Closing() const override { return closing_ || closed_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The menus, the pop-ups and both toolbars are built from one table
  // (main_menus.cpp).
  struct CommandRow;
  static std::span<const CommandRow> CommandTable();
  void BuildMenus();
  void BuildToolbars();
  void BuildPanels();
  QToolButton* MakeButton(QWidget* bar, const QString& name, const char* hint, QAction* action, bool checkable);
  void LayoutToolbarButtons();
  void LoadToolbarGlyphs();
  bool EmptyTableShownAtThisSize();
  bool FormCloseQuery();
  void FormClose();
  void imgSfondoMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void imgSfondoMouseMove(int x, int y);
  void imgSfondoMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void imgSfondoDblClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void WireCommands();
  void MarkNotAvailable(QAction* action);
  void OpenWebPage(const char* address);

  QWidget* client_ = nullptr;
  // A toolbar's buttons in their order, with what their drawing needs.
  struct BarButton {
    QToolButton* button;
    QString glyph;       // its picture in the resource library
    bool gapAfter;       // a gap follows it
    bool disabledGlyph;  // a picture of its own when disabled ("_DIS")
  };
  std::vector<BarButton> largeButtons_, smallButtons_;
  // The engine's and the view's roles over this form, installed while it
  // lives (shell_hosts.cpp).
  void InstallShellHosts();
  std::unique_ptr<QObject> hosts_;
  bool closed_ = false;
  bool closing_ = false;
  // The size the window was shown at with its empty table, until the next
  // arrangement (the first activation's) has looked at it.
  QSize shownEmptyTableSize_;
};

// The main form; null before it exists and after it is gone.
TfrmMain* frmMain();
