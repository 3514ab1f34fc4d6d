#include "catalogue/dialog_help_pages.h"

#include <vector>

namespace {

struct PageText {
  int context;
  const char* title;
  const char* purpose;
  std::vector<const char*> steps;
};

// One page each; a context shared by two dialogs (the series editor and the
// unfinished-series question) says what both are for.
const std::vector<PageText>& Pages() {
  static const std::vector<PageText> pages = {
      {1003, "New player",
       "Adds a player. Every player keeps his or her own statistics, hi-score entries, series and overall score.",
       {"Type the player's name in the box (blanks at either end are dropped).",
        "Click OK to add the player and make him or her the current player, or Cancel to add nobody.",
        "A name that is already taken or empty is refused with a message; type another."}},
      {1018, "Rename player",
       "Gives the selected player another name. The player's statistics, hi-score entries and series follow the new "
       "name.",
       {"Change the name in the box.", "Click OK to keep the new name, or Cancel to keep the old one.",
        "A name another player already has is refused with a message."}},
      {1007, "Players' chart",
       "Compares the players on one game in a bar chart: the share of games each has won, or each one's average "
       "score.",
       {"Pick a game in the list on the left; the chart shows every player who has played it.",
        "Choose \"% Games won\" or \"Average score\" to change what the bars measure.",
        "Click OK to close the chart."}},
      {1008, "All games statistics",
       "Lists every game a player has played with the games won and lost and the share won, so that you can see "
       "where you play best.",
       {"Pick the player in the \"Player\" list.",
        "Choose which values to see: the totals, the current session only, or the longest winning and losing "
        "sequences.",
        "Click a column title to sort the list by that column; click it again to reverse the order.",
        "Click OK to close."}},
      {1009, "Statistics log",
       "Shows the log of the games played: one line per game with its date and time, the game, the deal number, "
       "the player, the result, the score and the time taken.",
       {"Pick a player and a game at the top to see only their lines, or \"[All players]\" and \"[All games]\" to "
        "see them all; the count below says how many lines are shown.",
        "Click a column title to sort by that column.",
        "Select a line and choose \"Play this game\" to deal that game again with the same deal number.",
        "Right-click the list and choose \"Clear values...\" to delete lines of the log."}},
      {1019, "Customize",
       "Changes how the program looks and sounds: the general options, the sounds, the card animations, the card "
       "sets, the card backs and the table's background. Every change is tried on the table at once and kept only "
       "when you click OK.",
       {"Go through the pages with the tabs at the top.",
        "On the card sets, card backs and backgrounds pages, pick an item in the tree to see it in the Sample box "
        "and on the table; your own items are in the \"Customized\" folder, where you can add and delete them "
        "(right-click the folder, or use the Add button).",
        "\"Advanced...\" opens the advanced options: undo levels, confirmations, autoplay, hold and exit and "
        "statistics.",
        "Click OK to keep every change, or Cancel to put back what was in use before the dialog opened."}},
      {1021, "Game won",
       "Appears when you win a game: it shows your results for this game (won, lost, total and the share of each) "
       "and offers what to do next.",
       {"\"New game\" deals the same game again with a new deal; \"Restart game\" deals the same cards again.",
        "\"Open a game\" and \"Select game\" choose another game; \"Random game\" picks one for you.",
        "\"Statistics\" shows the records of the game just won; the dialog stays open behind it.",
        "A button that cannot be used now is dimmed; its tip says why.",
        "Cancel closes the dialog and leaves the won table on the screen."}},
      {1022, "Delete log lines",
       "Deletes lines of the statistics log. The other statistics are not changed by it.",
       {"Choose which lines to delete: those of the player, of the game, or all of them; the count says how many "
        "lines that is.",
        "Click OK to delete them, or Cancel to keep the log as it is. Deleted lines cannot be brought back."}},
      {1023, "Hi-Scores",
       "Shows the best results of a game: the twenty highest scores with the player, the date, the time taken and "
       "the deal number. A new entry of yours is marked when the dialog opens after a game.",
       {"Pick the game in the list to see its hi-scores.",
        "Right-click the list for \"Clear values...\" to empty it, and, when the dialog opens after a game, to stop "
        "it opening after every new entry.",
        "Click OK to close."}},
      {1024, "Customized game name",
       "Names a customized game: a game of your own, made from a built-in game with the rules you changed.",
       {"Type a name that no other game has.", "Click OK to save the game under that name, or Cancel to go back to "
                                                 "the rules."}},
      {1035, "Publish your score",
       "Gives you the code of your score for one game, to publish it on the Web page of the results.",
       {"Open the page named at the top (click the address).",
        "Copy the encrypted score shown (Ctrl+C) and paste it (Ctrl+V) in the Score field of the page.",
        "Click Close when you are done."}},
      {1036, "Overall Score",
       "Ranks the players by their overall score: the sum of each player's best score in every game, with the time "
       "those games took.",
       {"Select a player's row and click \"Details...\" to see the best score and time of that player in every game; "
        "there, select a game and click \"Play this game\" to play it.",
        "Click \"Publishing on the Web...\" to get the code that publishes the selected player's overall score.",
        "Right-click the list and choose \"Clear values...\" to clear the records of a player or of every player.",
        "Click the address at the bottom to see the champions' page, and Close to leave."}},
      {1037, "Publish your Overall Score",
       "Gives you the code of a player's overall score, to publish it on the Web page of the champions.",
       {"Open the page named at the top (click the address).",
        "Copy the encrypted score shown (Ctrl+C) and paste it (Ctrl+V) in the Score field of the page.",
        "Click Close when you are done."}},
      {1041, "Series",
       "A series is a list of games played one after the other, with a total score kept for the whole list. This "
       "page covers the series editor, where a series is made or changed, and the question asked when you leave a "
       "series before its end.",
       {"In the editor, type the series' name, select games in \"Games list\" and move them to \"Selected games\" "
        "with \">\"; \"<\" and \"<<\" take them out again; drag a game to change the order. Click OK to save the "
        "series.",
        "When you leave an unfinished series, choose \"Quit series\" to end it, \"Next game\" to go on with the next "
        "game of the series, or Cancel to return to the current game."}},
      {1260, "Hold and exit",
       "Appears when you leave the program with a game unfinished: you can hold the game to finish it later "
       "without a loss, or abandon it.",
       {"\"Hold and exit\" holds the game; it is offered again the next time you choose it.",
        "\"Exit and post a loss\" abandons the game: it counts as lost, and the program closes.",
        "Cancel returns to the game.",
        "The advanced options (Customize, Advanced..., Hold and exit) decide whether this question is asked."}},
      {4008, "Statistics",
       "Shows a player's results for a game: games won and lost, the share of each, scores, times and winning and "
       "losing sequences, in total and for the current session.",
       {"Pick the game and the player at the top.",
        "\"All games\", \"Players' statistics\", \"Log statistics\" and \"Hi-Scores\" open the other records of the "
        "same game and player.",
        "Right-click the dialog and choose \"Clear values...\" to clear the values shown.",
        "Click OK to close."}},
      {4033, "Customize the rules",
       "Makes a game of your own from the game chosen: you change how cards are built on the foundations and the "
       "tableau, how many cards are dealt at a time and how many redeals are allowed, and save the result as a "
       "customized game under a new name.",
       {"Change the rules in the groups of the dialog; press F1 on a control for its own help.",
        "Click OK and name the game; it then appears in the chooser's \"Customized games\" folder.",
        "Delete removes a customized game you made before."}},
      {5900, "Cancel", "Closes the dialog without keeping any change made in it.", {"Click Cancel or press Esc."}},
      {5902, "OK", "Keeps the changes made in the dialog and closes it.", {"Click OK or press Enter."}},
      {5940, "Building on the foundations",
       "Says how cards are built on the foundations: by suit, by colour or regardless of suit.",
       {"Pick the method in the list; the other rules of the game stay as they were."}},
      {5941, "Building on the tableau",
       "Says how cards are built on the tableau piles: in alternate colours, by suit, regardless of suit, and so "
       "on.",
       {"Pick the method in the list; the direction is chosen beside it."}},
      {5942, "Direction on the foundations",
       "Says whether the foundations are built up (ace to king) or down (king to ace).",
       {"Choose the direction; the first card of each foundation follows from it."}},
      {5943, "Direction on the tableau",
       "Says whether cards are built up, down, or either way on the tableau piles.", {"Choose the direction."}},
      {5944, "Cards dealt",
       "How many cards the stock deals at each press.", {"Type the number or use the arrows beside the box."}},
      {5945, "Redeals",
       "How many times the waste may be turned over to form a new stock once the stock is used up.",
       {"Type the number or use the arrows beside the box."}},
      {5975, "Advanced options",
       "Sets the options that change how the program behaves rather than how it looks: undo and redo, which "
       "confirmations appear, the mark on a completed foundation, autoplay, what happens to an unfinished game "
       "when you leave, and whether statistics are kept.",
       {"\"Undo and Redo\": unlimited levels, only one, or none.",
        "\"Dialog box\": choose which questions and dialogs appear (leaving the program or a game, the hi-score "
        "dialog, the tip of the day).",
        "\"Highlights\": the mark and colour drawn on a completed foundation, seen in the preview.",
        "\"Autoplay\": on or off for every game at once, or game by game in the list.",
        "\"Hold and exit\": ask about unfinished games on exit, or always abandon or hold them.",
        "\"Statistics\": switch all statistics off, or clear their values.",
        "Click OK to take the options back to the Customize dialog; they are saved when you click its OK."}},
      {5977, "Mouse pointers",
       "Chooses the set of mouse pointers used over the table.",
       {"Pick a pointer set in the list; it is shown as you pick it.", "Click OK to use it, or Cancel to keep the "
                                                                        "one in use."}},
      {5978, "Your own card sets, backs and backgrounds",
       "Adds a card set, a card back or a background of your own to the \"Customized\" folder of its page.",
       {"For a background, choose a picture (JPEG, PNG or BMP); it is used as it is or tiled over the table.",
        "For a card back, draw or load a picture in the card-back editor and save it under a name.",
        "To delete one, select it and press Delete, or right-click it. Deleting the item in use puts a built-in "
        "one in its place."}},
      {5980, "Series manager",
       "Lists the series of games you can play, and lets you make, change, delete and play them.",
       {"Select a series in the tree to see its games on the right.",
        "Pick the player and, if you like, \"Random sequence\" to play the games in a random order.",
        "Click Play to start the series with its first game.",
        "Use the New, Edit and Delete buttons to manage series; \"Hi-Scores\" shows the best totals of a series.",
        "Click Close to leave."}},
      {5982, "Series window",
       "The small window shown while a series runs: the previous, current and next games, the games played so far "
       "and the total score of the series.",
       {"\"Next game\" goes on to the next game of the series.", "\"Quit Series\" ends the series.",
        "\"Situation...\" shows every game of the series played so far."}},
      {5983, "Series situation",
       "Lists the games of the running series with the result and score of each, and the series' total score so "
       "far.",
       {"Click a column title to sort the list.", "\"Statistics\" opens the statistics of the series.",
        "Click OK to close."}},
      {5984, "Series Hi-Scores",
       "Shows the best totals reached in a series, with the player and the date.",
       {"Pick the series in the list.", "Right-click the list and choose \"Clear values...\" to empty it.",
        "Click OK to close."}},
  };
  return pages;
}

std::string PageHtml(const PageText& page) {
  std::string html = std::string("<h1>") + page.title + "</h1><p>" + page.purpose + "</p><h2>How to use it</h2><ul>";
  for (const char* step : page.steps) html += std::string("<li>") + step + "</li>";
  return html + "</ul><p><a href=\"help:1\">Help contents</a></p>";
}

}  // namespace

std::optional<DialogHelpPage> FindDialogHelpPage(int context) {
  for (const PageText& page : Pages())
    if (page.context == context) return DialogHelpPage{page.title, PageHtml(page)};
  return std::nullopt;
}
