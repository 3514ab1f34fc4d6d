#pragma once
// The busy pointer of the start. It goes up with the start's first step and
// comes down once the first activation has put the held game on the table,
// or before anything asks the player (the chooser, the newsletter, the tips,
// a message about a held game). Bringing the usual pointer back makes the
// system fetch the desktop's own pointer, a wait on the display server that
// the start is spared until its table is on the screen.
void RaiseStartBusyPointer();
// Brings the usual pointer back; a pointer already back stays as it is.
void LowerStartBusyPointer();
