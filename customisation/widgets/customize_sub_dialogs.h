#pragma once
// Plugs the advanced options, the mouse pointers, the card-set information
// and the card-back editor into the customise dialog.
void InstallCustomizeSubDialogs();
