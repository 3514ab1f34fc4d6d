#include "shell/delete_game.h"

#include <QFile>

#include "catalogue/game_deletion.h"
#include "catalogue/widgets/fast_search_form.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/custom_games.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "shell/catalogue_commands.h"
#include "shell/comment_files.h"
#include "shell/game_flow.h"
#include "shell/held_games.h"

namespace {

constexpr const char* kStatisticsNote = "Note: the statistics for this game will also be deleted.";

bool AskToDelete(const std::string& question) {
  platform::MessageRequest request;
  request.text = question;
  request.icon = platform::MsgIcon::Warning;
  request.buttons = platform::MsgButtons::YesNo;
  // Deleting cannot be undone: Enter, or closing the box, keeps the game.
  request.defaultResult = platform::kResultNo;
  return platform::ShowMessageBox(request) == platform::kResultYes;
}

std::string Question(bool onTable, int source, const std::string& name) {
  if (onTable && source == kDeleteFromChooser)
    return "You are now playing " + name + ".\rAre you sure you want to delete this game?\r" + kStatisticsNote;
  return "Are you sure you want to delete this customized game\r" + name + "?\r" + kStatisticsNote;
}

// The held games of the game, found while its record still exists: a held
// game of a game the program no longer knows does not read.
std::vector<std::string> HeldGamesOf(int game) {
  std::vector<std::string> files;
  for (int number = 0; number <= kHeldGameSlots; ++number) {
    const std::string name = HeldGameFileName(number);
    if (!QFile::exists(platform::ResolvePath(name))) continue;
    const SavedGameDecodeResult held = ReadSavedGameFile(name);
    if (held.ok() && held.game->game == game) files.push_back(name);
  }
  return files;
}

bool RemoveFiles(const std::vector<std::string>& names) {
  bool removed = true;
  for (const std::string& name : names) {
    const QString path = platform::ResolvePath(name);
    removed = (!QFile::exists(path) || QFile::remove(path)) && removed;
  }
  return removed;
}

// Notes belong to a name: they stay while another game still bears it.
bool RemoveNotesOf(const std::string& name) {
  if (name.empty() || !CommentsExist(name) || MainGame().GetGameNumberByName(name) >= 0) return true;
  return RemoveFiles({CommentFileName(name)});
}

void RefreshCatalogueWindows() {
  if (TfrmFastSearch* search = frmFastSearch(); search && search->isVisible()) RefreshFastSearch();
  if (TfrmOpenGame* chooser = frmOpenGame()) {
    chooser->RefreshCustomizedGamesNode();
    chooser->RefreshFavoriteGamesNode();
  }
  BuildFavoritesMenu();
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\r" + name;
  return text;
}

}  // namespace

bool DeleteGame(int game, int source, const std::string& name) {
  const bool onTable = CfgNumber(cfg_field::kGameNumber, -1) == game;
  if (!AskToDelete(Question(onTable, source, name))) return false;
  ScopedHourglass hourglass;
  // The record's own name: the caller's may be a caption.
  std::string recordName = GetCustomGameName(game);
  if (recordName.empty()) recordName = name;
  const std::vector<std::string> heldGames = HeldGamesOf(game);

  // The table is left only once the record is gone: a file that cannot be
  // rewritten keeps both the game and its table. Its held games and notes
  // go while the deletion's journal stands, with the other traces.
  std::vector<std::string> filesLeft;
  GameTraceRemoval removal = RemoveCustomGameTraces(game, [&] {
    if (onTable) ClearCurrentGame();
    if (!RemoveFiles(heldGames)) filesLeft.push_back("a held game");
    if (!RemoveNotesOf(recordName)) filesLeft.push_back("the notes");
  });
  if (!removal.gameRemoved) {
    platform::ShowErrorBox(removal.error + "\rThe game " + name + " was not deleted.");
    return false;
  }
  removal.uncleaned.insert(removal.uncleaned.end(), filesLeft.begin(), filesLeft.end());
  RefreshCatalogueWindows();
  if (!removal.uncleaned.empty())
    platform::ShowErrorBox("The game " + name + " was deleted, but these could not be removed:" +
                           JoinNames(removal.uncleaned));
  return true;
}

void AddDeleteGameChooserHook(OpenGameHooks& hooks) {
  hooks.deleteCustomGame = [](int game, const std::string& name) { DeleteGame(game, kDeleteFromChooser, name); };
}
