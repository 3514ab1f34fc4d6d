/*
 * Connects the customise dialog to its four sub-dialogs through function hooks. It has to run
 * before the General page is built, which tests its hooks only once.
 */
#include "customisation/widgets/customize_sub_dialogs.h"

#include "customisation/widgets/card_back_editor_form.h"
#include "customisation/widgets/customize_form.h"
#include "customisation/widgets/options_advanced_form.h"
#include "customisation/widgets/pointer_and_card_set_forms.h"

void InstallCustomizeSubDialogs() {
  TfrmCustomize::AdvancedOptionsEditor() = EditAdvancedOptions;
  TfrmCustomize::PointerChooser() = ChoosePointer;
  TfrmCustomize::CardSetAdder() = ShowCardSetInformation;
  TfrmCustomize::DeckEditor() = EditCardBack;
}
