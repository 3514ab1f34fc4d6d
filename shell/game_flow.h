#pragma once
// The road of every deal and the end of every game: a new deal or a restart
// (StartNewGame), a switch of game or player (SelectCurrentGame), the deal
// number, the leave-the-game question and the end of a game with its records.
#include <QCursor>
#include <functional>
#include <string>

#include "platform/ini_file.h"

// The hourglass while the object lives; the pointer comes back on every path.
class ScopedHourglass {
 public:
  ScopedHourglass();
  ~ScopedHourglass();
  ScopedHourglass(const ScopedHourglass&) = delete;
  ScopedHourglass& operator=(const ScopedHourglass&) = delete;
};

// A new 13-digit deal number in cfg_field::kDealNumber (two random draws
// multiplied); the caption follows.
void NewDealNumber();
// The deal number of two draws: their product, 13 digits with leading zeros.
std::string DealNumberOf(long long a, long long b);

// Where a fresh deal's number comes from.
enum class DealMode {
  SettingsNumber,  // the one in the settings: a restart, a chosen number, a replay
  NewNumber,       // a new random one drawn first, as File > New
};

// prepare: a fresh deal (table emptied, rules prepared, clock and score reset);
// false: the caller has set the piles (restart, load). keepView leaves the
// appearance and the drawing alone.
bool StartNewGame(bool prepare, bool animateDeal, DealMode dealMode, bool keepView);
// Told of every game StartNewGame puts on the table (the catalogue's recent
// lists follow the deals); nothing is told until one is set.
void SetGameDealtNotice(std::function<void()> notice);
// Told as StartNewGame begins, before anything is dealt (the demo's window
// forgets the last deal); nothing is told until one is set.
void SetDealStartingNotice(std::function<void()> notice);

// Switches to a game and player and deals; false when nothing was done or the
// player declined to leave the running game.
bool SelectCurrentGame(int game, const std::string& name, const std::string& player, DealMode dealMode, bool save);
void SaveCurrentGameChoice(platform::IniFile& cfg, int game, const std::string& name, int treeNumber,
                           int treePosition);

// Autoplay to the foundations, then automatic fills and autoplay in turn for
// as long as autoplay moves a card.
void RunAutoplayRounds();

// May the running game be left? Asks when "ConfirmQuitGame" is on; while a
// series runs, the series question decides (see ConfirmAbandonSeriesGame).
bool ConfirmAbandonGame(const std::string& question = {});
// The series question for a game in progress and not won: cancel and next
// game keep it (the next game starts), ending the series lets it go.
bool ConfirmAbandonSeriesGame();
// Ends the game in progress: its records in a fixed order (log, statistics,
// single-game values, hi-scores with the overall score), the chooser's icons,
// and after a win the sound, the winning animation and, outside a series, the
// game-won dialog. True when it was won (the dialog or the series has then
// taken over, so callers start nothing themselves). During or after a close
// of the main window it records only.
bool FinishGame();
// True while FinishGame ends a game (its records, celebration and dialogs):
// the game is no longer there to hold, and a second FinishGame does nothing.
bool GameBeingFinished();
// Ends the game and leaves the table without a current game.
void ClearCurrentGame();
// The main window is closing (also when the close waits for the end of the
// winning animation): nothing new may start.
bool MainWindowClosing();
