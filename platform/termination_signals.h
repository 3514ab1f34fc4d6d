#pragma once
// The signals that end a desktop program from outside (a session logging
// out, "kill", a closed terminal, Ctrl+C) turned into a call on the event
// loop, where the program can close as it always does.
#include <functional>

namespace platform {

// From now on SIGTERM, SIGHUP and SIGINT run `action` on the event loop of
// the application object, which must exist. An empty action gives the
// signals back their default effect.
void OnTerminationSignal(std::function<void()> action);

}  // namespace platform
