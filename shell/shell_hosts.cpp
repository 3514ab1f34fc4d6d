#include "shell/shell_hosts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <string>

#include "catalogue/widgets/custom_help_form.h"
#include "engine/custom_games.h"
#include "engine/game_rules.h"
#include "engine/game_sounds.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/move_legality.h"
#include "engine/play_watchers.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/input_filters.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/main_windows.h"
#include "platform/hourglass_pointer.h"
#include "records/record_context.h"
#include "shell/catalogue_commands.h"
#include "shell/game_clock.h"
#include "shell/game_flow.h"
#include "shell/hi_score_commands.h"
#include "shell/series_commands.h"
#include "shell/tutor.h"
#include "shell/widgets/card_counter_form.h"
#include "shell/widgets/demo_form.h"
#include "shell/widgets/main_form.h"
#include "shell/widgets/main_startup.h"
#include "view/back_buffer.h"
#include "view/canvas_ops.h"
#include "view/card_animation.h"
#include "view/card_drawing.h"
#include "view/card_images.h"
#include "view/card_size.h"
#include "view/drag_image.h"
#include "view/drawn_table_host.h"
#include "view/hit_testing.h"
#include "view/pause_screen.h"
#include "view/pile_count_tip.h"
#include "view/pile_markers.h"
#include "view/poker_panel.h"
#include "view/special_card_animations.h"
#include "view/special_game_texts.h"
#include "view/table_background.h"
#include "view/table_pictures.h"
#include "view/table_window.h"
#include "view/widgets/table_widget.h"
#include "view/widgets/widget_table_host.h"

namespace {

QSize ScreenSize() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
  return {1024, 768};
}

ToolbarPanel PanelOf(const QWidget* panel) {
  return {panel && !panel->isHidden(), panel ? panel->y() : 0, panel ? panel->height() : 0};
}

// --- The view's host: the form's sizes, its commands and the drawing ---
class MainFormHost : public DrawnTableHost<WidgetTableViewHost> {
 public:
  explicit MainFormHost(TfrmMain* form) : DrawnTableHost<WidgetTableViewHost>(form->scrBarMain), form_(form) {}

  MainFormMetrics FormMetrics() const override {
    MainFormMetrics m;
    const QWidget* client = form_->ClientArea();
    m.clientWidth = client->width();
    m.clientHeight = client->height();
    // The outer size as the layout has always counted it: a frame of 4 pixels
    // each side, caption and menu bar above the client area.
    m.width = m.clientWidth + 8;
    m.height = m.clientHeight + 46;
    m.largeToolbar = PanelOf(form_->pnlTB);
    m.smallToolbar = PanelOf(form_->pnlTB1);
    return m;
  }

  bool CommandEnabled(MainCommand command) const override {
    switch (command) {
      case MainCommand::Autoplay: return form_->mnuAutoPlay->isEnabled();
      case MainCommand::UndoRedo: return form_->mnuUndo->isEnabled();
      case MainCommand::TutorSuggestMove: return form_->mnuTutorSuggestMove->isEnabled();
      case MainCommand::TutorDemo: return form_->mnuTutorDemo->isEnabled();
      case MainCommand::Save: return form_->mnuSave->isEnabled();
      case MainCommand::SaveSmallToolbar: return form_->tbSave1->isEnabled();
      case MainCommand::SnapshotPosition: return form_->mnuSnapshotPosition->isEnabled();
      case MainCommand::HoldAndExit: return form_->mnuHoldAndExit->isEnabled();
      case MainCommand::Customize: return form_->mnuCustomize->isEnabled();
    }
    return false;
  }

  void SetCommandEnabled(MainCommand command, bool enabled) override {
    switch (command) {
      case MainCommand::Autoplay: form_->SetAutoplayButton(enabled); break;
      case MainCommand::UndoRedo: form_->SetUndoRedoButtons(enabled); break;
      case MainCommand::TutorSuggestMove: form_->EnableCommand(form_->mnuTutorSuggestMove, enabled); break;
      case MainCommand::TutorDemo: form_->EnableCommand(form_->mnuTutorDemo, enabled); break;
      case MainCommand::Save: form_->EnableCommand(form_->mnuSave, enabled); break;
      case MainCommand::SaveSmallToolbar: form_->EnableCommand(form_->tbSave1, enabled); break;
      case MainCommand::SnapshotPosition: form_->EnableCommand(form_->mnuSnapshotPosition, enabled); break;
      case MainCommand::HoldAndExit: form_->EnableCommand(form_->mnuHoldAndExit, enabled); break;
      case MainCommand::Customize: form_->EnableCommand(form_->mnuCustomize, enabled); break;
    }
  }

  void ArrangeMainWindow() override { form_->ArrangeMainWindow(); }

 private:
  TfrmMain* form_;
};

// --- The engine's main window: menus, score, clock, help and the game's end ---
class MainFormWindow : public MainWindowUi {
 public:
  explicit MainFormWindow(TfrmMain* form) : form_(form) {}

  void ShowHelpContext(const std::string& helpFile, const std::string& window, int context) override {
    ShowHelpThroughHandler(helpFile, window, context);
  }
  void ShowCustomGameHelp(const CustomGameHelp& help) override { ShowCustomHelpWindow(help); }
  void ShowMainPopupMenu(int x, int y) override { form_->ShowMainPopupMenu(x, y); }
  void EnableGameMenus(bool enabled, bool tutorEnabled) override { form_->EnableGameMenus(enabled, tutorEnabled); }
  void SetUndoRedoButtons(bool enabled) override { form_->SetUndoRedoButtons(enabled); }
  bool IsAutoplayOn() override { return form_->mnuAutoPlay->isChecked() && form_->mnuAutoPlay->isEnabled(); }
  void ShowRunningScore(int total) override { form_->ShowScore(total); }
  void RefreshGameClock() override { form_->RefreshGameClock(); }
  void RepaintMainWindows() override { ::RepaintMainWindows(); }
  void RemoveFastSearchNode(const std::string& text) override { ::RemoveFastSearchNode(text); }
  // The end of a game is watched as it comes, also when a move ends it.
  bool FinishGame() override {
    const WindowChangesShownAtOnce watched;
    return ::FinishGame();
  }
  bool IsCursorOverTable() override { return form_->imgSfondo->underMouse(); }
  int ScreenWidth() const override { return ScreenSize().width(); }
  int ScreenHeight() const override { return ScreenSize().height(); }

 private:
  TfrmMain* form_;
};

// --- The table drawn on the main window ---
class MainFormDrawing : public ViewTableDrawing {
 public:
  explicit MainFormDrawing(TfrmMain* form) : form_(form) {}

  // The picked card, or the run from it, over the table's background at the
  // place it was picked up from.
  void BuildDragImage(int card, int height) override {
    DragState& drag = Drag();
    drag.dragHeight = height > 0 ? height : CardHeight();
    const QRect at(drag.sourceRect.x(), drag.sourceRect.y() + ScrollPosition(), CardWidth(), drag.dragHeight);
    QImage image = Pictures().background.copy(at);
    if (image.isNull()) image = QImage(at.size(), QImage::Format_RGB32);
    const std::vector<int> run = drag.dragHeight > CardHeight() ? RunFromCard(card) : std::vector<int>{card};
    int y = 0;
    for (int code : run) {
      DrawCard(code, 0, y, {}, image, false);
      y += MainGame().Word(state::kFaceUpStepY);
    }
    DragImage() = image;
    MainGame().SetWord(state::kDragImageX, -30000);
    MainGame().SetWord(state::kDragImageY, -30000);
  }
  void ShowReturnedCards(int) override { ShowBackBuffer(); }
  void HighlightCard(int, int left, int top) override {
    ::HighlightCard(WindowCanvas(), true, MakeRect(left, top, left + CardWidth(), top + CardHeight()));
    Drag().markedCard = QPoint(left, top);
  }
  void SetDragCursor(bool dragging) override {
    ShowTablePointer(*form_->imgSfondo, CfgNumber(cfg_field::kMousePointer, kSystemPointerSetting), dragging);
  }
  void HidePileCountLabel() override { form_->pnlPilesSize->hide(); }
  // A drag near the top or bottom of a table taller than the window scrolls
  // it a page at a time, so a card can be carried to any pile.
  bool AutoScroll(int, int y) override {
    QScrollBar* bar = form_->scrBarMain;
    const int position = bar->value();
    if (position > 0 && y - 5 < form_->pnlLineaNera->y())
      bar->setValue(position - bar->pageStep());
    else if (!bar->isHidden() && y + 5 > form_->ClientArea()->height() && position < bar->maximum())
      bar->setValue(position + bar->pageStep());
    return bar->value() != position;
  }
  void ShowEmptyTable() override {
    DrawTableBackground(Pictures().backBuffer);
    ShowBackBuffer();
  }
  void ShowPokerHands(const PokerGridScore& score) override {
    ::ShowPokerHands(score, [this](int total) { form_->ShowScore(total); });
  }
  void HighlightTwinMatches() override { ::CountTwinMatches(true); }
  void DrawFoundationHints() override { DrawSpecialTableLabels(); }
  // The joker's label is drawn with the table's overlays (foundation method
  // 72) when the table is redrawn, not when the engine asks.
  void DrawCardFaceText() override {}
  // Presses wait while cards leave the table; a filter that held input
  // before (an animation, the pause) may take over again after.
  void HoldPresses() override {
    held_.push_back(CurrentInputFilter());
    InstallInputFilter(InputFilter::SwallowInput);
  }
  void ReleasePresses(bool reinstatePrevious) override {
    const InputFilter previous = held_.empty() ? InputFilter::None : held_.back();
    if (!held_.empty()) held_.pop_back();
    RestoreSavedInputHandler();
    if (reinstatePrevious && previous != InputFilter::None) InstallInputFilter(previous);
  }

 private:
  TfrmMain* form_;
  std::vector<InputFilter> held_;
};

// --- The sounds, through the resource library's player ---
// A sound of a move is started once the move is shown: starting a sound can
// take a while (the first one loads the sound system), and the player sees
// the move at once and hears it with it.
class ProgramSounds : public GameSounds {
 public:
  void Play(std::string_view name, CfgField soundSwitch) override {
    AfterWindowChangesShown([sound = std::string(name), on = CfgFlag(soundSwitch)] { PlaySoundByName(sound, on); });
  }
  void StopAll() override { AfterWindowChangesShown(&StopSounds); }
};

// --- The tutor and the card counter, told of the play ---
class MainFormTutor : public TutorNotifications {
 public:
  bool ShowSuggestedMove(int card, const PileRef& target, const TableRect& place, const TableRect& source) override {
    return ::ShowSuggestedMove(card, target, place, source);
  }
  void ShowStockHint(const PileRef& pile) override { ::ShowStockHint(pile); }
  void ShowTurnUpCardHint(int card, int x, int y) override { ::ShowTurnUpCardHint(card, x, y); }
  void ClearTriedMoves(bool all) override {
    ::ClearTriedMoves(all);
    // Undo and redo change the table under a hint.
    if (all) GetTutorHost().ClearHintArrow();
  }
  bool IsMoveNotRepeated(int card, const PileRef& target) override {
    return ::IsMoveNotRepeated(card, target);
  }
  void ForgetTable() override {
    ::ClearTriedMoves(true);
    GetTutorHost().ClearHintArrow();
  }
};

class MainFormCardCounter : public CardCounterNotifications {
 public:
  bool IsVisible() override { return IsCardCounterShown(); }
  void UpdateCard(int card, int kind, bool shown, int mode) override { ::UpdateCardCounter(card, kind, shown, mode); }
  void MarkWasteTop(int kind) override { ::MarkCardCounterWasteTop(kind); }
  void Redraw() override { ::RedrawCardCounter(); }
};

// --- The pause: mnuPause's check, the clock label and the game clock ---
class MainFormPauseHost : public PauseScreenHost {
 public:
  explicit MainFormPauseHost(TfrmMain* form) : form_(form) {}
  void SetPauseChecked(bool checked) override { form_->mnuPause->setChecked(checked); }
  bool PauseChecked() const override { return form_->mnuPause->isChecked(); }
  void RefreshGameClock() override { form_->RefreshGameClock(); }
  void StopGameClock() override { PauseGameClock(); }
  void ResumeGameClock() override { ::ResumeGameClock(); }
  // The game paused in the middle of a demo goes on with it.
  void PressDemoPlayButton() override {
    if (TfrmDemo* demo = ExistingDemoWindow(); demo && IsDemoRunning()) demo->SetPlayDown(true);
  }
  void SetHourglass(bool on) override {
    if (on) QApplication::setOverrideCursor(platform::HourglassPointer());
    else QApplication::restoreOverrideCursor();
  }

 private:
  TfrmMain* form_;
};

// --- The pile-count tip: pnlPilesSize over the table ---
class MainFormPileCountHost : public PileCountHost {
 public:
  explicit MainFormPileCountHost(TfrmMain* form) : form_(form) {}
  QSize PanelSize() override { return form_->pnlPilesSize->sizeHint(); }
  QSize WindowSize() override { return form_->ClientArea()->size(); }
  void HidePanel() override { form_->pnlPilesSize->hide(); }
  void ShowPanel(const std::string& text, QPoint topLeft) override {
    QLabel* panel = form_->pnlPilesSize;
    panel->setText(QString::fromStdString(text));
    panel->resize(panel->sizeHint());
    panel->move(topLeft);
    panel->show();
    panel->raise();
  }

 private:
  TfrmMain* form_;
};

// What the record keepers read of the game and its rules.
RecordHooks MainFormRecordHooks() {
  RecordHooks hooks;
  hooks.gameState = [] {
    return RecordGameState{MainGame().Word(state::kStatisticsDisabled) == 1, MainGame().Word(state::kStatisticsState)};
  };
  hooks.hiScoreRules = [](int game) {
    int base = game;
    std::string overrideText;
    if (game >= 8000 && !GetCustomGameBase(game, base, overrideText)) return HiScoreRules{};
    const std::vector<int> values = ReadGameRuleValues(base, {rule::kDeckSize, rule::kFourKingsScore});
    HiScoreRules rules;
    if (values.size() == 2 && values[0] != kRuleNotRead) rules.deckSize = values[0];
    if (values.size() == 2 && values[1] != kRuleNotRead) rules.row49 = values[1];
    return rules;
  };
  hooks.gameName = [](int game) { return MainGame().GetGameNameByNumber(game); };
  hooks.repaintMainWindows = [] { RepaintMainWindows(); };
  AddSeriesRecordHooks(hooks);
  AddHiScoreRecordHooks(hooks);
  return hooks;
}

}  // namespace

ShellHosts::ShellHosts(TfrmMain* form)
    : host_(std::make_unique<MainFormHost>(form)),
      geometry_(std::make_unique<ViewTableGeometry>()),
      drawing_(std::make_unique<MainFormDrawing>(form)),
      window_(std::make_unique<MainFormWindow>(form)),
      sounds_(std::make_unique<ProgramSounds>()),
      tutor_(std::make_unique<MainFormTutor>()),
      cardCounter_(std::make_unique<MainFormCardCounter>()),
      pauseHost_(std::make_unique<MainFormPauseHost>(form)),
      pileCountHost_(std::make_unique<MainFormPileCountHost>(form)),
      animatedDrawing_(std::make_unique<ScopedAnimatedTableDrawing>()) {
  previousHost_ = SetTableViewHost(host_.get());
  previousPauseHost_ = SetPauseScreenHost(pauseHost_.get());
  previousPileCountHost_ = SetPileCountHost(pileCountHost_.get());
  previous_.geometry = SetTableGeometry(geometry_.get());
  previous_.drawing = SetTableDrawing(drawing_.get());
  previous_.window = SetMainWindowUi(window_.get());
  previous_.sounds = SetGameSounds(sounds_.get());
  previous_.tutor = SetTutorNotifications(tutor_.get());
  previous_.cardCounter = SetCardCounterNotifications(cardCounter_.get());
  SetRecordHooks(MainFormRecordHooks());
}

ShellHosts::~ShellHosts() {
  ResetRecordHooks();
  animatedDrawing_.reset();
  SetPileCountHost(previousPileCountHost_);
  SetPauseScreenHost(previousPauseHost_);
  SetCardCounterNotifications(previous_.cardCounter);
  SetTutorNotifications(previous_.tutor);
  SetGameSounds(previous_.sounds);
  SetMainWindowUi(previous_.window);
  SetTableDrawing(previous_.drawing);
  SetTableGeometry(previous_.geometry);
  SetTableViewHost(previousHost_);
}

void TfrmMain::InstallShellHosts() { hosts_ = std::make_unique<ShellHosts>(this); }
