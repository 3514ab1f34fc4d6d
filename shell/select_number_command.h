#pragma once
// The File menu's "Select a game number...": a chosen deal of a chosen game.
class TfrmMain;

void WireSelectNumberCommand(TfrmMain& form);
