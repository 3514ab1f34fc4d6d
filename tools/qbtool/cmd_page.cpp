// "qbtool page": a built-in game's rules page as the help window gets it,
// one sentence a line with the number of what it claims, markup left out.
#include <cstdio>

#include "catalogue/rules_page.h"
#include "engine/main_game.h"
#include "tools/qbtool/command_registry.h"
#include "tools/qbtool/tool_games.h"

namespace {

std::string WithoutMarkup(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) text += c;
  }
  return text;
}

int RunPage(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: qbtool page GAME\n");
    return 2;
  }
  InitEngineGlobals();
  if (!LoadToolGameList()) return 1;
  const int game = FindToolGame(args[0]);
  if (game < 0) return 1;
  const std::optional<RulesPage> page = BuildRulesPage(game);
  if (!page) {
    std::fprintf(stderr, "qbtool: game %d has no rules page\n", game);
    return 1;
  }
  std::printf("%s\n", page->title.c_str());
  for (const RulesSentence& sentence : page->sentences)
    std::printf("%3d  %s\n", static_cast<int>(sentence.claim), WithoutMarkup(sentence.text).c_str());
  return 0;
}

const QbtoolCommand kPage({"page", "print a built-in game's rules page, a sentence a line",
                           "qbtool page GAME   GAME is a number or a name; each line starts with the number of "
                           "what the sentence claims",
                           RunPage});

}  // namespace
