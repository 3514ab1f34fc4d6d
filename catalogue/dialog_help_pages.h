#pragma once
// The help pages of the program's dialogs: for each help context a dialog's
// "?" or Help button, F1 or a control names, a page that says what the
// dialog is for and how to use it. The games' rules pages are built apart
// (rules_page.h).
#include <optional>
#include <string>

struct DialogHelpPage {
  std::string title;
  std::string html;  // the body of the page, ANSI bytes
};

// The page of a dialog's help context; nothing for a context no dialog names.
std::optional<DialogHelpPage> FindDialogHelpPage(int context);
