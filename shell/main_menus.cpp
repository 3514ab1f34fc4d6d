// The main window's command surface: the main menu, the pop-up menus of the
// table, toolbars and panels, and what each item does. Commands whose
// windows are not part of this build stay disabled and say so in their tip.
#include <QMenuBar>
#include <QUrl>

#include "engine/main_game.h"
#include "engine/undo_redo.h"
#include "foundation/game_state.h"
#include "foundation/maker_addresses.h"
#include "foundation/widgets/main_windows.h"
#include "catalogue/widgets/help_topics.h"
#include "foundation/widgets/help_window.h"
#include "platform/ansi_text.h"
#include "platform/shell_open.h"
#include "shell/caption_macros.h"
#include "shell/catalogue_commands.h"
#include "shell/companion_commands.h"
#include "shell/customize_command.h"
#include "shell/customize_rules_command.h"
#include "shell/game_file_commands.h"
#include "shell/game_information_window.h"
#include "shell/hi_score_commands.h"
#include "shell/log_statistics_command.h"
#include "shell/overall_score_command.h"
#include "shell/statistics_commands.h"
#include "shell/main_form.h"
#include "shell/records_commands.h"
#include "shell/select_number_command.h"
#include "shell/series_commands.h"
#include "shell/series_manager_command.h"
#include "shell/tutor.h"
#include "shell/tutor_commands.h"

namespace {

constexpr const char* kNotAvailable = "Not available yet";

QAction* AddAction(QMenu* menu, const char* name, const char* caption, const char* shortcut = nullptr) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  return action;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const char* caption) {
  QMenu* sub = menu->addMenu(QString::fromLatin1(caption));
  sub->setObjectName(QString::fromLatin1(name));
  return sub;
}

}  // namespace

QString TfrmMain::NotAvailableReason(const QObject* command) { return CommandNotAvailableReason(command); }

void TfrmMain::MarkNotAvailable(QAction* action) {
  action->setProperty(kNotAvailableProperty, QString::fromLatin1(kNotAvailable));
  const QString tip = action->text().remove(QLatin1Char('&')) + QStringLiteral(": ") + QString::fromLatin1(kNotAvailable);
  action->setToolTip(tip);
  action->setStatusTip(tip);
  action->setEnabled(false);
}

void TfrmMain::EnableCommand(QAction* action, bool enabled) { EnableCommandUnlessNotAvailable(action, enabled); }

void TfrmMain::EnableCommand(QToolButton* button, bool enabled) { EnableCommandUnlessNotAvailable(button, enabled); }

void TfrmMain::OpenWebPage(const char* address) { platform::OpenExternal(QUrl(QString::fromLatin1(address))); }

void TfrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  auto topMenu = [&](const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->setToolTipsVisible(true);
    return menu;
  };
  // The keys are the ones the tips of the day teach.
  mnuPartita = topMenu("mnuPartita", "&File");
  mnuNew = AddAction(mnuPartita, "mnuNew", "&New game", "F2");
  mnuOpen = AddAction(mnuPartita, "mnuOpen", "&Open a game...", "Ctrl+O");
  mnuGamesFastSearch = AddAction(mnuPartita, "mnuGamesFastSearch", "Games &Fast Search...", "Shift+F3");
  mnuRestartGame = AddAction(mnuPartita, "mnuRestartGame", "&Restart game", "Ctrl+F2");
  mnuSelect = AddAction(mnuPartita, "mnuSelect", "S&elect a game number...", "F3");
  QMenu* random = AddSubmenu(mnuPartita, "mnuRandomGame", "Random &game");
  mnuRandomFavorites = AddAction(random, "mnuRandomFavorites", "From &favorite games");
  mnuRandomAll = AddAction(random, "mnuRandomAll", "From &all games");
  mnuPartita->addSeparator();
  mnuSave = AddAction(mnuPartita, "mnuSave", "&Save...", "Shift+Ctrl+F12");
  mnuPlayers = AddAction(mnuPartita, "mnuPlayers", "&Players...");
  mnuHoldAndExit = AddAction(mnuPartita, "mnuHoldAndExit", "&Hold and exit...");
  mnuPartita->addSeparator();
  mnuEsci = AddAction(mnuPartita, "mnuEsci", "E&xit");

  mnuGameMenu = topMenu("mnuGameMenu", "&Game");
  mnuUndo = AddAction(mnuGameMenu, "mnuUndo", "&Undo", "Ctrl+Z");
  mnuRedo = AddAction(mnuGameMenu, "mnuRedo", "&Redo", "Ctrl+Y");
  mnuSnapshotPosition = AddAction(mnuGameMenu, "mnuSnapshotPosition", "Insert &bookmark");
  mnuUndoToSnapshot = AddAction(mnuGameMenu, "mnuUndoToSnapshot", "Go &to bookmark");
  mnuGameMenu->addSeparator();
  mnuPause = AddAction(mnuGameMenu, "mnuPause", "P&ause", "Ctrl+P");
  mnuPause->setCheckable(true);
  mnuQuitGame = AddAction(mnuGameMenu, "mnuQuitGame", "&Quit game", "Ctrl+Q");
  mnuAutoPlay = AddAction(mnuGameMenu, "mnuAutoPlay", "Aut&oplay");
  mnuAutoPlay->setCheckable(true);
  mnuGameMenu->addSeparator();
  mnuTutorSuggestMove = AddAction(mnuGameMenu, "mnuTutorSuggestMove", "Show a legal &move");
  mnuTutorDemo = AddAction(mnuGameMenu, "mnuTutorDemo", "&Demo");

  mnuSeries = topMenu("mnuSeries", "S&eries");
  mnuSeriesManager = AddAction(mnuSeries, "mnuSeriesManager", "Series &Manager...");
  mnuSeries->addSeparator();
  mnuSeriesNextGame = AddAction(mnuSeries, "mnuSeriesNextGame", "&Next game");
  mnuSeriesDisplay = AddAction(mnuSeries, "mnuSeriesDisplay", "Series &Display");
  mnuSeriesDisplay->setCheckable(true);
  mnuSeriesSituation = AddAction(mnuSeries, "mnuSeriesSituation", "S&ituation...");
  mnuSeriesStatistics = AddAction(mnuSeries, "mnuSeriesStatistics", "Se&ries Hi-Scores...");
  mnuSeriesEnd = AddAction(mnuSeries, "mnuSeriesEnd", "&Quit Series");

  mnuStatistics = topMenu("mnuStatistics", "&Statistics");
  mnuGameStatistics = AddAction(mnuStatistics, "mnuGameStatistics", "&Game statistics...", "F4");
  mnuHiScores = AddAction(mnuStatistics, "mnuHiScores", "&Hi-Scores...", "F9");
  mnuPlayersStatistics = AddAction(mnuStatistics, "mnuPlayersStatistics", "&Players' statistics...");
  mnuAllGamesStatistics = AddAction(mnuStatistics, "mnuAllGamesStatistics", "&All games statistics...");
  mnuLogStatistics = AddAction(mnuStatistics, "mnuLogStatistics", "&Log statistics...");
  mnuGameInformation = AddAction(mnuStatistics, "mnuGameInformation", "Game &information...");
  mnuStatistics->addSeparator();
  mnuOverallScore = AddAction(mnuStatistics, "mnuOverallScore", "\"&Overall Score\" Champions");
  mnuSingleGame = AddAction(mnuStatistics, "mnuSingleGame", "\"&Single Game\" Champions");
  mnuStatistics->addSeparator();
  mnuPublishOvrScore =
      AddAction(mnuStatistics, "mnuPublishOvrScore", "Publish your score to: \"Overall Score\" &Champions");
  mnuPublishingSingleGame =
      AddAction(mnuStatistics, "mnuPublishingSingleGame", "Publish your score to: \"&Single Game\" Champions");

  mnuListFavorites = topMenu("mnuListFavorites", "F&avorites");
  mnuAddFavorites = AddAction(mnuListFavorites, "mnuAddFavorites", "&Add to Favorites...");
  mnuOrganizeFavorite = AddAction(mnuListFavorites, "mnuOrganizeFavorite", "&Organize Favorites...", "Ctrl+F");
  mnuSepFavorites = mnuListFavorites->addSeparator();
  mnuSepFavorites->setObjectName(QStringLiteral("mnuSepFavorites"));

  mnuOpzioni = topMenu("mnuOpzioni", "&Tools");
  mnuCustomize = AddAction(mnuOpzioni, "mnuCustomize", "C&ustomize...", "Ctrl+U");
  mnuCustomizeRules = AddAction(mnuOpzioni, "mnuCustomizeRules", "Customize &rules...", "Ctrl+R");
  mnuOpzioni->addSeparator();
  mnuCardCounter = AddAction(mnuOpzioni, "mnuCardCounter", "&Card counter...", "F8");
  mnuCardCounter->setCheckable(true);
  mnuComments = AddAction(mnuOpzioni, "mnuComments", "Co&mments...");

  mnuAiuto = topMenu("mnuAiuto", "&Help");
  mnuRules = AddAction(mnuAiuto, "mnuRules", "&Rules", "F1");
  mnuContents = AddAction(mnuAiuto, "mnuContents", "&Contents");
  mnuTips = AddAction(mnuAiuto, "mnuTips", "&Tip of the Day...");
  mnuNewsletter = AddAction(mnuAiuto, "mnuNewsletter", "&Free Newsletter...");
  mnuAiuto->addSeparator();
  QMenu* web = AddSubmenu(mnuAiuto, "mnuWeb", "[Program] on the &Web...");
  mnuProductNews = AddAction(web, "mnuProductNews", "&Product News");
  mnuUpdate = AddAction(web, "mnuUpdate", "[Program] &Update");
  mnuSeeChampions = AddAction(web, "mnuSeeChampions", "Ch&eck out Top [Program_sw] \"Overall Score\" Champions");
  mnuCheckOutSingleGame =
      AddAction(web, "mnuCheckOutSingleGame", "Chec&k out Top [Program] \"Single Game\" Champions");
  mnuQuillbayHomePage = AddAction(web, "mnuQuillbayHomePage", "[Program] &Home Page");
  mnuAiuto->addSeparator();
  mnuAbout = AddAction(mnuAiuto, "mnuAbout", "A&bout [Program]...");

  popMain = new QMenu(this);
  popMain->setObjectName(QStringLiteral("popMain"));
  popMain->setToolTipsVisible(true);
  mnuPopPause = AddAction(popMain, "mnuPopPause", "Pause");
  mnuPopQuitGame = AddAction(popMain, "mnuPopQuitGame", "Quit game");
  popMain->addSeparator();
  mnuPopGameInformation = AddAction(popMain, "mnuPopGameInformation", "Game information...");
  mnuPopFavoriteGames = AddAction(popMain, "mnuPopFavoriteGames", "Favorite games...");
  popMain->addSeparator();
  mnuPopChangeCardSet = AddAction(popMain, "mnuPopChangeCardSet", "Change card set");
  mnuPopChangeDeck = AddAction(popMain, "mnuPopChangeDeck", "Change deck");
  mnuPopChangebackground = AddAction(popMain, "mnuPopChangebackground", "Change background");
  mnuPopCardCounter = AddAction(popMain, "mnuPopCardCounter", "Card counter");
  popTB = new QMenu(this);
  popTB->setObjectName(QStringLiteral("popTB"));
  Largeicons1 = AddAction(popTB, "Largeicons1", "Large icons");
  Smallicons1 = AddAction(popTB, "Smallicons1", "Small icons");
  popTB->addSeparator();
  Buttonflat1 = AddAction(popTB, "Buttonflat1", "Flat button");
  Buttonnoflat1 = AddAction(popTB, "Buttonnoflat1", "No flat button");
  popTB->addSeparator();
  mnuShowTime = AddAction(popTB, "mnuShowTime", "Show time");
  mnuShowScore = AddAction(popTB, "mnuShowScore", "Show score");
  for (QAction* a : {Largeicons1, Smallicons1, Buttonflat1, Buttonnoflat1}) a->setCheckable(true);
  popTime = new QMenu(this);
  popTime->setObjectName(QStringLiteral("popTime"));
  mnuHideTime = AddAction(popTime, "mnuHideTime", "&Hide");
  popScore = new QMenu(this);
  popScore->setObjectName(QStringLiteral("popScore"));
  mnuHideScore = AddAction(popScore, "mnuHideScore", "Hide");

  // Captions with the title macros.
  for (QAction* a : {mnuUpdate, mnuSeeChampions, mnuCheckOutSingleGame, mnuQuillbayHomePage, mnuAbout})
    a->setText(platform::FromAnsi(ExpandTextMacros(platform::ToAnsi(a->text()))));
  web->setTitle(platform::FromAnsi(ExpandTextMacros(platform::ToAnsi(web->title()))));

  const std::pair<QAction*, GameFileCommand> fileCommands[] = {
      {mnuSave, GameFileCommand::Save},
      {mnuHoldAndExit, GameFileCommand::HoldAndExit},
      {mnuSnapshotPosition, GameFileCommand::InsertBookmark},
      {mnuUndoToSnapshot, GameFileCommand::GoToBookmark},
      {mnuNewsletter, GameFileCommand::Newsletter},
  };
  for (const auto& [action, command] : fileCommands) {
    if (!GameFileCommandAvailable(command)) MarkNotAvailable(action);
    else if (command != GameFileCommand::HoldAndExit)
      connect(action, &QAction::triggered, this, [command = command] { RunGameFileCommand(command); });
  }
  // The shortcuts work wherever the focus is in the window, menus closed.
  for (QAction* a : findChildren<QAction*>())
    if (!a->shortcut().isEmpty()) addAction(a);
  WireCommands();
}

void TfrmMain::WireCommands() {
  WireCatalogueCommands(*this);
  WireSelectNumberCommand(*this);
  connect(mnuNew, &QAction::triggered, this, &TfrmMain::mnuNewClick);
  connect(mnuOpen, &QAction::triggered, this, &TfrmMain::mnuOpenClick);
  connect(mnuRestartGame, &QAction::triggered, this, &TfrmMain::mnuRestartGameClick);
  connect(mnuEsci, &QAction::triggered, this, &TfrmMain::mnuEsciClick);
  connect(mnuHoldAndExit, &QAction::triggered, this, [this] {
    // The close sequence holds the game (HoldGameOnClose).
    SetGameFlag(game_flag::kMainWindowActive, 1);
    close();
  });
  // No undo in the middle of a move the demo is making.
  connect(mnuUndo, &QAction::triggered, this, [] {
    if (!IsEngineBusy()) UndoRedo(true);
  });
  connect(mnuRedo, &QAction::triggered, this, [] {
    if (!IsEngineBusy()) UndoRedo(false);
  });
  // The checkable items are switched by their handlers, as the toolbar's
  // buttons and the pop-up's items switch them.
  connect(mnuPause, &QAction::triggered, this, [this] {
    mnuPause->setChecked(!mnuPause->isChecked());
    mnuPauseClick();
  });
  connect(mnuPopPause, &QAction::triggered, this, &TfrmMain::mnuPauseClick);
  connect(mnuAutoPlay, &QAction::triggered, this, [this] {
    mnuAutoPlay->setChecked(!mnuAutoPlay->isChecked());
    mnuAutoPlayClick();
  });
  connect(mnuQuitGame, &QAction::triggered, this, &TfrmMain::mnuQuitGameClick);
  connect(mnuPopQuitGame, &QAction::triggered, this, &TfrmMain::mnuQuitGameClick);
  connect(mnuRules, &QAction::triggered, this, &TfrmMain::mnuRulesClick);
  WireTutorCommands(*this);
  for (QAction* info : {mnuGameInformation, mnuPopGameInformation})
    connect(info, &QAction::triggered, this, [this] { ShowGameInformationWindow(this); });
  connect(mnuContents, &QAction::triggered, this, [] { OpenHelp("rules", kHelpContentsContext); });
  connect(mnuProductNews, &QAction::triggered, this, [this] { OpenWebPage(kMakerProductNewsPage); });
  connect(mnuUpdate, &QAction::triggered, this, [this] { OpenWebPage(kMakerDownloadPage); });
  connect(mnuSeeChampions, &QAction::triggered, this, [this] { OpenWebPage(kMakerOverallChampionsPage); });
  connect(mnuCheckOutSingleGame, &QAction::triggered, this, [this] { OpenWebPage(kMakerSingleGameChampionsPage); });
  connect(mnuQuillbayHomePage, &QAction::triggered, this, [this] { OpenWebPage(kMakerHomePage); });
  connect(Largeicons1, &QAction::triggered, this, [this] { ApplyToolbarIconSize(true, true); });
  connect(Smallicons1, &QAction::triggered, this, [this] { ApplyToolbarIconSize(false, true); });
  connect(Buttonflat1, &QAction::triggered, this, [this] { ApplyToolbarFlat(true, true); });
  connect(Buttonnoflat1, &QAction::triggered, this, [this] { ApplyToolbarFlat(false, true); });
  connect(mnuShowTime, &QAction::triggered, this, [this] { ApplyShowTime(true, true); });
  connect(mnuShowScore, &QAction::triggered, this, [this] { ApplyShowScore(true, true); });
  connect(mnuHideTime, &QAction::triggered, this, [this] { ApplyShowTime(false, true); });
  connect(mnuHideScore, &QAction::triggered, this, [this] { ApplyShowScore(false, true); });
  WireRecordsCommands(*this);
  WireHiScoreCommands(*this);
  WireLogStatisticsCommand(*this);
  WireSeriesManagerCommand(*this);
  WireStatisticsCommands(*this);
  WireOverallScoreCommands(*this);
  WireCustomizeCommands(*this);
  WireCustomizeRulesCommand(*this);
  WireCompanionCommands(*this);
  WireSeriesCommands(*this);
  // No game at start: the game's own commands wait for the first deal.
  for (QAction* a : {mnuSnapshotPosition, mnuUndoToSnapshot, mnuPause, mnuQuitGame}) a->setEnabled(false);
}
