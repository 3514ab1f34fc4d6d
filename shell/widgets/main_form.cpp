#include "shell/widgets/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <utility>

#include "catalogue/widgets/help_topics.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/click_to_destination.h"
#include "engine/drag_drop.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/rules_description.h"
#include "engine/table_drawing.h"
#include "engine/table_press.h"
#include "engine/undo_redo.h"
#include "foundation/autoplay_settings.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/input_filters.h"
#include "foundation/program_title.h"
#include "foundation/resource_module.h"
#include "foundation/stat_files.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/help_window.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/tick_count.h"
#include "shell/caption_macros.h"
#include "shell/catalogue_commands.h"
#include "shell/companion_commands.h"
#include "shell/delete_game.h"
#include "shell/game_clock.h"
#include "shell/game_end_hooks.h"
#include "shell/game_file_commands.h"
#include "shell/game_flow.h"
#include "shell/held_games.h"
#include "shell/records_commands.h"
#include "shell/running_series.h"
#include "shell/start_busy_pointer.h"
#include "shell/statistics_commands.h"
#include "shell/termination_request.h"
#include "shell/tutor.h"
#include "shell/widgets/demo_form.h"
#include "shell/widgets/game_won_window.h"
#include "shell/widgets/hold_and_exit.h"
#include "shell/widgets/main_startup.h"
#include "shell/widgets/memory_end.h"
#include "shell/widgets/newsletter.h"
#include "view/back_buffer.h"
#include "view/board_scroll_bar.h"
#include "view/pause_screen.h"
#include "view/pile_count_tip.h"
#include "view/special_game_texts.h"
#include "view/widgets/table_widget.h"

namespace {

TfrmMain* g_form = nullptr;

constexpr std::string_view kCfg = cfg_key::kFile;

QString Q(const std::string& text) { return platform::FromAnsi(text); }

// The engine's shift byte: shift 1, alt 2, ctrl 4.
int ShiftByte(Qt::KeyboardModifiers shift) {
  int bits = 0;
  if (shift & Qt::ShiftModifier) bits |= 1;
  if (shift & Qt::AltModifier) bits |= 2;
  if (shift & Qt::ControlModifier) bits |= kShiftCtrl;
  return bits;
}

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return kLeftButton;
  }
}


// What the chooser reaches of the other windows; the flows not built yet
// leave their hooks empty, which disables their buttons.
OpenGameHooks ChooserHooks() {
  OpenGameHooks hooks;
  if (GameFileCommandAvailable(GameFileCommand::OpenSavedGame))
    hooks.openSavedGame = [] { RunGameFileCommand(GameFileCommand::OpenSavedGame); };
  AddCatalogueChooserHooks(hooks);
  AddStatisticsChooserHooks(hooks);
  AddDeleteGameChooserHook(hooks);
  AddPlayersChooserHook(hooks);
  return hooks;
}

// The start's first activation asks the player nothing and puts the held
// game back on the table.
bool StartGoesStraightToTheHeldGame() {
  return HeldGameFilesExist() && !NewsletterOfferDueAtStart() && !TipsShownAtStart();
}

}  // namespace

TfrmMain* frmMain() { return g_form; }

TfrmMain::TfrmMain() : C_TAdvancedMainForm(nullptr) {
  g_form = this;
  SetMainCommandWindow(this);
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  setAttribute(Qt::WA_DeleteOnClose, false);
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("pnlClient"));
  setCentralWidget(client_);
  imgSfondo = new TableWidget(client_);
  imgSfondo->setObjectName(QStringLiteral("imgSfondo"));
  scrBarMain = new QScrollBar(Qt::Vertical, client_);
  scrBarMain->setObjectName(QStringLiteral("scrBarMain"));
  scrBarMain->hide();
  BuildMenus();
  BuildToolbars();
  BuildPanels();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QString::fromLatin1(ControlObjectName(MainControl::GameTimer)));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
  imgSfondo->installEventFilter(this);
  qApp->installEventFilter(this);
  connect(imgSfondo, &TableWidget::tableMouseDown, this, &TfrmMain::imgSfondoMouseDown);
  connect(imgSfondo, &TableWidget::tableMouseMove, this, &TfrmMain::imgSfondoMouseMove);
  connect(imgSfondo, &TableWidget::tableMouseUp, this, &TfrmMain::imgSfondoMouseUp);
  connect(imgSfondo, &TableWidget::tableDoubleClick, this, &TfrmMain::imgSfondoDblClick);
  // A drag whose release will never come (a menu or another window took the
  // mouse) puts its cards back.
  connect(imgSfondo, &TableWidget::tableMouseLost, this, [] { CancelDrag(); });
  connect(scrBarMain, &QScrollBar::valueChanged, this, [] { ApplyScrollOffset(false, true); });
  InstallShellHosts();
  RegisterMainWindow(MainWindowRole::MainForm, this);
  resize(800, 600);

  // FormCreate: the zero clock, then the main initialisation.
  lblTempo->setText(Q(ClockText(0)));
  EnableGameMenus(false, false);
  InitMainForm(*this);
  InstallGameHelp();
  {
    // The memory games end with their own summary, the others won with the
    // game-won dialog, and the demo's window goes; the rest of the end hooks
    // belong to windows not built here.
    GameEndHooks endHooks = GetGameEndHooks();
    if (!endHooks.memoryGameEnd) endHooks.memoryGameEnd = ShowMemoryGameEnd;
    if (!endHooks.gameWon) endHooks.gameWon = ShowGameWonWindow;
    if (!endHooks.hideDemoWindow) endHooks.hideDemoWindow = HideDemoWindowAtGameEnd;
    SetGameEndHooks(std::move(endHooks));
  }
  // The chooser lives from the first table painted (or from when it is first
  // asked for) to the end; building it before would only delay the table.
  SetGameChooserMaker([this] { CreateGameChooser(this)->SetHooks(ChooserHooks()); });
  Timer1->start();
}

TfrmMain::~TfrmMain() {
  Timer1->stop();
  SetGameChooserMaker({});
  SetDemoWindowMaker({});
  FreeGameChooser();
  ResetHelp();
  SetPauseResumeHandler({});
  RestoreSavedInputHandler();
  RegisterMainWindow(MainWindowRole::MainForm, nullptr);
  hosts_.reset();
  if (g_form == this) g_form = nullptr;
  if (MainCommandWindow() == this) SetMainCommandWindow(nullptr);
}

// ---- Building the form ----------------------------------------------------

QToolButton* TfrmMain::MakeButton(QWidget* bar, const QString& name, const char* hint, QAction* action,
                                  bool checkable) {
  auto* button = new QToolButton(bar);
  button->setObjectName(name);
  button->setToolTip(QString::fromLatin1(hint));
  button->setText(QString::fromLatin1(hint));
  button->setCheckable(checkable);
  button->setFocusPolicy(Qt::NoFocus);
  const QString reason = NotAvailableReason(action);
  if (!action || !reason.isEmpty()) {
    button->setProperty(kNotAvailableProperty, QStringLiteral("Not available yet"));
    button->setToolTip(QString::fromLatin1(hint) + QStringLiteral(": Not available yet"));
    button->setEnabled(false);
  } else {
    connect(button, &QToolButton::clicked, this, [this, action] {
      RepaintMainWindows();
      action->trigger();
    });
  }
  return button;
}

void TfrmMain::BuildPanels() {
  auto panel = [&](const char* name, const char* labelName, QLabel*& label, QMenu* menu) {
    auto* p = new QFrame(client_);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setAutoFillBackground(true);
    p->resize(name[3] == 'T' ? 70 : 80, 24);
    label = new QLabel(p);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(2, 2, p->width() - 4, 20);
    p->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(p, &QWidget::customContextMenuRequested, this,
            [p, menu](const QPoint& at) { menu->popup(p->mapToGlobal(at)); });
    return p;
  };
  pnlTempo = panel("pnlTempo", "lblTempo", lblTempo, popTime);
  pnlScore = panel("pnlScore", "lblScore", lblScore, popScore);
  lblScore->setText(QStringLiteral("0"));
  pnlLineaGrigia = new QFrame(client_);
  pnlLineaGrigia->setObjectName(QStringLiteral("pnlLineaGrigia"));
  pnlLineaNera = new QFrame(client_);
  pnlLineaNera->setObjectName(QStringLiteral("pnlLineaNera"));
  for (QFrame* line : {pnlLineaGrigia, pnlLineaNera}) line->setAutoFillBackground(true);
  pnlLineaGrigia->setStyleSheet(QStringLiteral("background: #808080"));
  pnlLineaNera->setStyleSheet(QStringLiteral("background: #000000"));
  pnlStatusBar = new QLabel(client_);
  pnlStatusBar->setObjectName(QString::fromLatin1(ControlObjectName(MainControl::StatusBar)));
  pnlStatusBar->setAutoFillBackground(true);
  pnlStatusBar->hide();
  pnlPilesSize = new QLabel(client_);
  pnlPilesSize->setObjectName(QString::fromLatin1(ControlObjectName(MainControl::PilesSizeTip)));
  pnlPilesSize->setAutoFillBackground(true);
  pnlPilesSize->hide();
}

// ---- Toolbars and panels -----------------------------------------------------

void TfrmMain::LoadToolbarGlyphs() {
  if (pnlTB->isHidden() && pnlTB1->isHidden()) return;
  const bool large = !pnlTB->isHidden();
  const auto& buttons = large ? largeButtons_ : smallButtons_;
  const auto& others = large ? smallButtons_ : largeButtons_;
  for (const BarButton& b : others) b.button->setIcon(QIcon());
  for (const BarButton& b : buttons) {
    QString name = b.glyph;
    if (b.disabledGlyph && !b.button->isEnabled()) name += QStringLiteral("_DIS");
    QImage glyph;
    if (LoadResourceBitmap(glyph, name.toStdString())) {
      b.button->setIcon(QIcon(QPixmap::fromImage(glyph)));
      b.button->setIconSize(glyph.size());
      b.button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
      b.button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
  }
}

void TfrmMain::LayoutToolbarButtons() {
  const bool flat = Buttonflat1->isChecked();
  pnlTB1->resize(client_->width(), flat ? 24 : 25);
  pnlTB->resize(client_->width(), flat ? 46 : 45);
  const int top = (!pnlTB1->isHidden() && pnlTB->isHidden()) ? 1 : 2;
  for (auto* list : {&largeButtons_, &smallButtons_}) {
    const bool large = list == &largeButtons_;
    int x = 4;
    for (const BarButton& b : *list) {
      const QSize icon = b.button->iconSize();
      const int height = large ? 42 : (flat ? 22 : 23);
      const int width = b.button->toolButtonStyle() == Qt::ToolButtonTextOnly
                            ? b.button->fontMetrics().horizontalAdvance(b.button->text()) + 12
                            : std::max(icon.width() + 8, large ? 42 : 23);
      b.button->setGeometry(x, top, width, height);
      x += width + (flat ? 1 : 2);
      if (b.gapAfter) x += 6;
    }
  }
}

void TfrmMain::ApplyToolbarIconSize(bool large, bool save) {
  pnlTB->setVisible(large);
  pnlTB1->setVisible(!large);
  Largeicons1->setChecked(large);
  Smallicons1->setChecked(!large);
  pnlTempo->resize(pnlTempo->width(), large ? 24 : 20);
  pnlScore->resize(pnlScore->width(), large ? 24 : 20);
  lblTempo->setGeometry(2, 1, pnlTempo->width() - 4, pnlTempo->height() - 2);
  lblScore->setGeometry(2, 1, pnlScore->width() - 4, pnlScore->height() - 2);
  LoadToolbarGlyphs();
  LayoutToolbarButtons();
  ArrangeTimeScorePanels();
  if (!GetGameFlag(game_flag::kBeforeFirstActivation)) ArrangeMainWindow();
  if (save) {
    platform::IniFile cfg(kCfg);
    WriteSettingFlag(cfg, cfg_key::kToolbarLarge, large);
  }
}

void TfrmMain::ApplyToolbarFlat(bool flat, bool save) {
  const bool tips = CfgFlag(cfg_field::kShowToolTips);
  for (auto* list : {&largeButtons_, &smallButtons_})
    for (const BarButton& bb : *list) {
      QToolButton* b = bb.button;
      b->setAutoRaise(flat);
      const QString reason = NotAvailableReason(b);
      b->setToolTip(!tips ? QString() : reason.isEmpty() ? b->text() : b->text() + QStringLiteral(": ") + reason);
      b->setStatusTip(reason.isEmpty() ? QString() : b->text() + QStringLiteral(": ") + reason);
    }
  Buttonflat1->setChecked(flat);
  Buttonnoflat1->setChecked(!flat);
  LayoutToolbarButtons();
  ArrangeTimeScorePanels();
  if (save) {
    platform::IniFile cfg(kCfg);
    WriteSettingFlag(cfg, cfg_key::kToolbarFlat, flat);
  }
}

void TfrmMain::ApplyShowTime(bool show, bool save) {
  pnlTempo->setVisible(show);
  mnuShowTime->setEnabled(!show);
  if (save) {
    platform::IniFile cfg(kCfg);
    WriteSettingFlag(cfg, cfg_key::kShowTime, show);
  }
  ArrangeTimeScorePanels();
}

void TfrmMain::ApplyShowScore(bool show, bool save) {
  pnlScore->setVisible(show);
  mnuShowScore->setEnabled(!show);
  if (save) {
    platform::IniFile cfg(kCfg);
    WriteSettingFlag(cfg, cfg_key::kShowScore, show);
  }
  ArrangeTimeScorePanels();
}

void TfrmMain::ArrangeTimeScorePanels() {
  // A window maximised before its first activation may not have its full
  // width yet: the panels go where the screen's width puts them.
  int w = client_->width();
  if (GetGameFlag(game_flag::kBeforeFirstActivation) && isMaximized() && QGuiApplication::primaryScreen())
    w = QGuiApplication::primaryScreen()->availableGeometry().width();
  pnlTempo->move(w - pnlTempo->width() - 15, pnlTempo->y());
  const int scoreLeft =
      CfgFlag(cfg_field::kShowTime) ? pnlTempo->x() - pnlScore->width() - 5 : w - pnlScore->width() - 15;
  pnlScore->move(scoreLeft, pnlScore->y());
  QWidget* toolbar = !pnlTB->isHidden() ? pnlTB : pnlTB1;
  const QToolButton* exitButton = toolbar == pnlTB ? tbExit : tbExit1;
  const int top = toolbar->y() + (toolbar->height() - pnlTempo->height()) / 2;
  pnlTempo->move(pnlTempo->x(), top);
  pnlScore->move(pnlScore->x(), top);
  const int bottom = toolbar->y() + toolbar->height();
  pnlLineaGrigia->setGeometry(0, bottom, w, 1);
  pnlLineaNera->setGeometry(0, bottom + 1, w, 1);
  const int r = exitButton->x() + exitButton->width();
  pnlScore->setVisible(pnlScore->x() > r + 3 && CfgFlag(cfg_field::kShowScore));
  pnlTempo->setVisible(pnlTempo->x() > r + 3 && CfgFlag(cfg_field::kShowTime));
  pnlTempo->raise();
  pnlScore->raise();
}

void TfrmMain::ArrangeMainWindow() {
  imgSfondo->setGeometry(client_->rect());
  LayoutToolbarButtons();
  ArrangeTimeScorePanels();
  UpdateBoardScrollBar();
  if (scrBarMain->isVisible()) {
    PlaceBoardScrollBar();
    scrBarMain->raise();
  } else {
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    ResizeTableBitmaps(std::max(screen.width(), client_->width()) + 30,
                       std::max(screen.height(), client_->height()) + 30);
  }
  if (!pnlStatusBar->isHidden()) {
    pnlStatusBar->setGeometry(0, client_->height() - 20, client_->width(), 20);
    pnlStatusBar->raise();
  }
  if (!mnuPause->isChecked()) {
    if (GetGameFlag(game_flag::kGameInProgress))
      RedrawTable();
    else if (!EmptyTableShownAtThisSize())
      GetTableDrawing().ShowEmptyTable();
  }
}

bool TfrmMain::EmptyTableShownAtThisSize() {
  // The first activation arranges the window again right after its showing:
  // the empty table drawn then is still on the screen unless the size changed.
  const QSize shown = std::exchange(shownEmptyTableSize_, QSize());
  return shown.isValid() && shown == client_->size();
}

void TfrmMain::SetAutoplayButton(bool enabled) {
  if (tbAutoPlay->isEnabled() == enabled && tbAutoPlay1->isEnabled() == enabled &&
      mnuAutoPlay->isEnabled() == enabled)
    return;
  mnuAutoPlay->setEnabled(enabled);
  tbAutoPlay->setEnabled(enabled);
  tbAutoPlay1->setEnabled(enabled);
  LoadToolbarGlyphs();
}

void TfrmMain::SetUndoRedoButtons(bool enabled) {
  if (tbUndo->isEnabled() == enabled && tbUndo1->isEnabled() == enabled && mnuUndo->isEnabled() == enabled) return;
  for (QToolButton* b : {tbUndo, tbUndo1, tbRedo, tbRedo1}) b->setEnabled(enabled);
  mnuUndo->setEnabled(enabled);
  mnuRedo->setEnabled(enabled);
  LoadToolbarGlyphs();
}

void TfrmMain::EnableGameMenus(bool enabled, bool tutorEnabled) {
  for (QAction* a : {mnuNew, mnuRestartGame, mnuSave, mnuHoldAndExit, mnuCustomizeRules}) EnableCommand(a, enabled);
  for (QToolButton* b : {tbNew, tbNew1, tbRestart, tbRestart1, tbSave1}) EnableCommand(b, enabled);
  EnableCommand(mnuTutorSuggestMove, enabled && tutorEnabled);
  EnableCommand(mnuTutorDemo, enabled && tutorEnabled);
  SetAutoplayButton(enabled && Rule(rule::kAutoplayAllowed) != 0);
  SetUndoRedoButtons(enabled);
}

void TfrmMain::ShowMainPopupMenu(int x, int y) {
  if (!CfgFlag(cfg_field::kShowMainPopupMenu)) return;
  mnuPopPause->setEnabled(mnuPause->isEnabled());
  popMain->popup(imgSfondo->mapToGlobal(QPoint(x, y)));
}

// ---- Clock, score, caption ------------------------------------------------------

void TfrmMain::Timer1Timer() {
  // A shown hint goes on the third tick after it was drawn, clock or not.
  TutorTimerTick();
  if (!GetGameFlag(game_flag::kNotPaused)) return;
  lblTempo->setText(Q(ClockText(GetElapsedSeconds())));
  GameClockTick(GetElapsedSeconds());
  // The pile-count tip: once per rest of the pointer, 500 ms after it stopped.
  const int32_t moved = GetSessionInt(session_int::kLastPointerMoveTick);
  if (CfgFlag(cfg_field::kShowPilesSize) && moved != -1 && pnlPilesSize->isHidden() &&
      static_cast<int32_t>(platform::GetTickCount() - static_cast<uint32_t>(moved)) >= 500) {
    SetSessionInt(session_int::kLastPointerMoveTick, -1);
    ShowPileCountLabel();
  }
}

void TfrmMain::RefreshGameClock() {
  lblTempo->setText(Q(ClockText(GetElapsedSeconds())));
  lblTempo->repaint();
}

void TfrmMain::ShowScore(int score) {
  lblScore->setText(QString::number(score));
  lblScore->repaint();
  ShowSeriesScore();
}

void TfrmMain::UpdateMainCaption() {
  const QString caption = Q(MainCaptionText());
  if (windowTitle() != caption) setWindowTitle(caption);
}

// ---- Autoplay choice -------------------------------------------------------------

void TfrmMain::SyncAutoPlayMenu(int game) {
  // No current game (-1) has no stored choice to apply.
  if (game < 0 || !mnuAutoPlay->isEnabled() || MainGame().Word(state::kAutoplayAllGames) != autoplay_scope::kEachGame)
    return;
  const bool on = ReadAutoplayChoice(platform::IniFile(kCfg), game);
  if (on != tbAutoPlay->isChecked()) {
    mnuAutoPlay->setChecked(!on);
    mnuAutoPlayClick();
  }
}

void TfrmMain::SaveAutoPlaySetting(int game) {
  if (game < 0 || !mnuAutoPlay->isEnabled() || MainGame().Word(state::kAutoplayAllGames) != autoplay_scope::kEachGame)
    return;
  platform::IniFile cfg(kCfg);
  WriteAutoplayChoice(cfg, game, tbAutoPlay->isChecked());
}

// ---- Commands ------------------------------------------------------------------

void TfrmMain::mnuNewClick() {
  if (IsEngineBusy()) return;
  if (!mnuNew->isEnabled()) return;
  if (!ConfirmAbandonGame() || FinishGame()) return;
  {
    ScopedHourglass hourglass;
    PlaySoundAndWait("New", CfgFlag(cfg_field::kSoundsNewGame));
  }
  StartNewGame(true, true, DealMode::NewNumber, false);
}

void TfrmMain::mnuRestartGameClick() {
  if (IsEngineBusy()) return;
  RestartGameCommand();
}

void TfrmMain::mnuPauseClick() {
  if (IsEngineBusy()) return;
  DrawPauseScreen(!mnuPause->isChecked());
}

void TfrmMain::mnuAutoPlayClick() {
  const bool on = !mnuAutoPlay->isChecked();
  mnuAutoPlay->setChecked(on);
  tbAutoPlay->setChecked(on);
  tbAutoPlay1->setChecked(on);
  if (on && GetGameFlag(game_flag::kGameInProgress)) RunAutoplayRounds();
  SaveAutoPlaySetting(CfgNumber(cfg_field::kGameNumber, -1));
}

void TfrmMain::mnuEsciClick() { close(); }

void TfrmMain::mnuQuitGameClick() {
  if (IsEngineBusy()) return;
  if (!ConfirmAbandonGame()) return;
  QuitGame([] { return FinishGame(); }, [this] { mnuOpenClick(); });
}

void TfrmMain::mnuOpenClick() {
  if (IsEngineBusy()) return;
  const GameChoice choice = ShowGameChooser();
  // The keyboard comes back to the table, also where no window manager
  // hands it back when the dialog goes.
  activateWindow();
  if (!choice.chosen) return;
  // A current player missing from the players' list shows no entry in the
  // chooser: the game is then started for that same player, not for none.
  const std::string player = choice.player.empty() ? GetCfgField(cfg_field::kPlayer) : choice.player;
  SelectCurrentGame(choice.game, choice.name, player, DealMode::NewNumber, false);
}

void TfrmMain::mnuRulesClick() { ShowRulesDescription(-1); }

// ---- Pause ---------------------------------------------------------------------

void TfrmMain::DrawPauseScreen(bool on) { ::DrawPauseScreen(on); }

// ---- Mouse road -----------------------------------------------------------------

void TfrmMain::imgSfondoMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  HideUnpinnedFastSearch();
  // A press while the demo plays only stops it (after the move under way).
  if (IsEngineBusy() || TutorMode() == kTutorDemo) {
    StopTutor(true);
    return;
  }
  if (TutorMode() != kTutorOff) StopTutor(true);
  TableMouseDown(ButtonOf(button), ShiftByte(shift), x, y);
}

void TfrmMain::imgSfondoMouseMove(int x, int y) { DragCardsOnMouseMove(x, y); }

void TfrmMain::imgSfondoMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  // The release ends any drag: the table shows the chosen pointer again.
  TableMouseUp();
}

void TfrmMain::imgSfondoDblClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  // The double click takes the place of its second press: a press that only
  // stops the demo or waits for the engine stays that.
  if (IsEngineBusy() || TutorMode() == kTutorDemo || button != Qt::LeftButton) {
    imgSfondoMouseDown(button, shift, x, y);
    return;
  }
  SetGameFlag(game_flag::kDoubleClickActed, 0);
  HandleTableDoubleClick(true, true);
  // Game flag 5 says the double click acted, and its press is swallowed;
  // one that did not act (both double-click settings off, a face-down card,
  // the stock) is an ordinary press: clicking fast through the stock turns
  // a card on every click.
  if (GetGameFlag(game_flag::kDoubleClickActed)) {
    SetGameFlag(game_flag::kDoubleClickActed, 0);
    return;
  }
  imgSfondoMouseDown(button, shift, x, y);
}

void TfrmMain::keyPressEvent(QKeyEvent* e) {
  if (TutorMode() != kTutorOff) StopTutor(true);
  pnlPilesSize->hide();
  C_TAdvancedMainForm::keyPressEvent(e);
}

// ---- Activation, resize, close ----------------------------------------------------

bool TfrmMain::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && GetGameFlag(game_flag::kBeforeFirstActivation) && isVisible()) {
    QMetaObject::invokeMethod(this, &TfrmMain::m_AppActivate, Qt::QueuedConnection);
  }
  return C_TAdvancedMainForm::event(e);
}

void TfrmMain::showEvent(QShowEvent* e) {
  C_TAdvancedMainForm::showEvent(e);
  if (GetGameFlag(game_flag::kBeforeFirstActivation)) {
    ArrangeMainWindow();
    if (!GetGameFlag(game_flag::kGameInProgress) && !mnuPause->isChecked()) shownEmptyTableSize_ = client_->size();
    // The held game is put back before the window's first paint, which then
    // shows it: painting the empty table first would have the display server
    // take in two whole windows, and the second paint wait for the first.
    if (StartGoesStraightToTheHeldGame())
      QMetaObject::invokeMethod(this, &TfrmMain::m_AppActivate, Qt::QueuedConnection);
  }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* e) {
  // The first game is dealt once the window is on the screen, also where the
  // platform never activates it (offscreen): the deal is then seen.
  if (watched == imgSfondo && e->type() == QEvent::Paint && GetGameFlag(game_flag::kBeforeFirstActivation))
    QMetaObject::invokeMethod(this, &TfrmMain::m_AppActivate, Qt::QueuedConnection);
  // Any key in this window ends a hint or the demo, also one that a menu
  // item takes as its shortcut before the window would see it.
  if ((e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) && TutorMode() != kTutorOff) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget && widget->window() == this) StopTutor(true);
  }
  return C_TAdvancedMainForm::eventFilter(watched, e);
}

void TfrmMain::resizeEvent(QResizeEvent* e) {
  C_TAdvancedMainForm::resizeEvent(e);
  if (closed_) return;
  imgSfondo->setGeometry(client_->rect());
  if (!GetGameFlag(game_flag::kBeforeFirstActivation)) ArrangeMainWindow();
}

void TfrmMain::m_AppActivate() {
  if (!GetGameFlag(game_flag::kBeforeFirstActivation) || closed_) return;
  SetGameFlag(game_flag::kBeforeFirstActivation, 0);
  CreateCatalogueWindows(*this);
  UpdateMainCaption();
  ArrangeMainWindow();
  RepaintMainWindows();
  UpgradeStatScoreFile();
  // The start's busy pointer goes with this activation, on every road out of
  // it; before it when the player is asked something first.
  struct LowerPointerOnReturn {
    ~LowerPointerOnReturn() { LowerStartBusyPointer(); }
  } lowerPointerOnReturn;
  if (!StartGoesStraightToTheHeldGame()) LowerStartBusyPointer();
  // Each step may wait on the user; a program closed meanwhile goes no
  // further.
  OfferNewsletterAtStart();
  if (StartStopped()) return;
  ShowTipsAtStartup(*this);
  if (StartStopped()) return;
  // No game is dealt before this point: a held game comes back, or the
  // player picks one.
  const bool resumed = ResumeHeldGameAtStart();
  LowerStartBusyPointer();
  if (StartStopped()) return;
  if (!resumed) mnuOpenClick();
  if (StartStopped()) return;
  ApplyCardCounterSettingsAtStart(*this);
  // The held game's table is on the screen: the chooser and the demo window
  // are made now, ready for the player's first use.
  QMetaObject::invokeMethod(
      this,
      [] {
        frmOpenGame();
        frmDemo();
      },
      Qt::QueuedConnection);
}

bool TfrmMain::StartStopped() const { return closing_ || closed_ || TerminationRequested(); }

void TfrmMain::CloseLater() {
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfrmMain::closeEvent(QCloseEvent* e) {
  if (closed_) {
    e->accept();
    return;
  }
  if (closing_ || !FormCloseQuery()) {
    e->ignore();
    return;
  }
  closing_ = true;
  FormClose();
  e->accept();
}

bool TfrmMain::FormCloseQuery() {
  if (TutorMode() != kTutorOff || IsEngineBusy()) {
    StopTutor(true);
    return false;
  }
  platform::IniFile cfg(kCfg);
  const bool confirmQuit = ReadSettingFlag(cfg, cfg_key::kConfirmQuit);
  if (isMaximized()) {
    WriteSettingFlag(cfg, cfg_key::kMainWindowMaximized, true);
  } else {
    WriteSettingFlag(cfg, cfg_key::kMainWindowMaximized, false);
    WriteSettingInteger(cfg, cfg_key::kMainWindowLeft, x());
    WriteSettingInteger(cfg, cfg_key::kMainWindowTop, y());
    WriteSettingInteger(cfg, cfg_key::kMainWindowWidth, width());
    WriteSettingInteger(cfg, cfg_key::kMainWindowHeight, height());
  }
  if (GetGameFlag(game_flag::kWinningAnimationOn)) {
    // An animation runs: it ends first, then closes the window itself.
    SetGameFlag(game_flag::kWinningAnimationOn, 0);
    RestoreSavedInputHandler();
    MainGame().SetWord(state::kMainWindowClosing, 1);
    SetGameFlag(game_flag::kMainWindowActive, 0);
    return false;
  }
  bool canClose = true;
  // A program told to end from outside asks nothing: no one may be there to
  // answer.
  const bool ending = TerminationRequested();
  if (confirmQuit && !ending) {
    platform::MessageRequest request;
    request.text = "Exit Quillbay 2001?";
    request.icon = platform::MsgIcon::Question;
    request.buttons = platform::MsgButtons::OkCancel;
    canClose = platform::ShowMessageBox(request) == platform::kResultOk;
    if (!canClose) MainGame().SetWord(state::kMainWindowClosing, 0);
  }
  if (canClose && GetGameFlag(game_flag::kGameInProgress) && !GameBeingFinished() && mnuHoldAndExit->isEnabled()) {
    const bool held = HoldGameOnClose(ending ? HoldQuestion::kKeepWithoutAsking : HoldQuestion::kAsk);
    canClose = held || ending;
  }
  if (!canClose) SetGameFlag(game_flag::kMainWindowActive, 0);
  return canClose;
}

void TfrmMain::FormClose() {
  Timer1->stop();
  if (mnuPause->isChecked()) DrawPauseScreen(false);
  FinishGame();
  LeaveSeriesAtExit();
  HideUnpinnedFastSearch(true);
  CloseCardCounter();
  hide();
  StopSounds();
  platform::IniFile cfg(kCfg);
  if (MainGame().Word(state::kAutoplayAllGames) == 1)
    WriteSettingFlag(cfg, cfg_key::kAutoplaySwitch, mnuAutoPlay->isChecked());
  WriteSettingInteger(cfg, cfg_key::kRandomGameType, MainGame().Word(state::kRandomGameType));
  closed_ = true;
}
