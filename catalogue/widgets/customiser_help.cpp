/*
 * Opens the help file at the topic of the nearest widget, from the focused one up through its
 * parents, that has its own, else at the form's.
 */
#include "catalogue/widgets/customiser_help.h"

#include <QVariant>
#include <QWidget>

#include "engine/main_window_ui.h"
#include "foundation/cfg_record.h"

void ShowCustomiserHelp(const QWidget* focus, int formContext) {
  int context = formContext;
  for (const QWidget* w = focus; w; w = w->parentWidget()) {
    const QVariant own = w->property(kHelpContextProperty);
    if (own.isValid()) {
      context = own.toInt();
      break;
    }
  }
  GetMainWindowUi().ShowHelpContext(GetCfgField(cfg_field::kProgramFolder) + "quillbay.hlp", "proc", context);
}
