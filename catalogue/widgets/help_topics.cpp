/*
 * Answers help requests by context number, with pages built from the game definitions and the
 * dialogs' help texts. InstallGameHelp registers the two providers and routes the engine's
 * requests to OpenHelp, which shows the topic in the requested window.
 */
#include "catalogue/widgets/help_topics.h"

#include "catalogue/dialog_help_pages.h"
#include "catalogue/rules_page.h"
#include "engine/main_window_ui.h"
#include "foundation/widgets/help_window.h"
#include "platform/ansi_text.h"

namespace {

std::optional<HelpTopic> GameTopic(int context) {
  if (context == kHelpContentsContext) {
    const RulesPage page = BuildHelpContentsPage();
    return HelpTopic{platform::FromAnsi(page.title), platform::FromAnsi(page.html)};
  }
  // A game's context is the base plus its number, so with base 3000 the context 3012 asks for game
  // 12. Contexts outside the thousand above the base get no topic from here.
  if (context < kRulesContextBase || context >= kRulesContextBase + 1000) return std::nullopt;
  const std::optional<RulesPage> page = BuildRulesPage(context - kRulesContextBase);
  if (!page) return std::nullopt;
  return HelpTopic{platform::FromAnsi(page->title), platform::FromAnsi(page->html)};
}

std::optional<HelpTopic> DialogTopic(int context) {
  const std::optional<DialogHelpPage> page = FindDialogHelpPage(context);
  if (!page) return std::nullopt;
  return HelpTopic{platform::FromAnsi(page->title), platform::FromAnsi(page->html)};
}

}  // namespace

void InstallGameHelp() {
  AddHelpTopicProvider(GameTopic);
  AddHelpTopicProvider(DialogTopic);
  SetHelpContextHandler([](const std::string&, const std::string& window, int context) { OpenHelp(window, context); });
}

void OpenHelp(const std::string& window, int context) { ShowHelpTopic(window.empty() ? "rules" : window, context); }
