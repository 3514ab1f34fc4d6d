#pragma once
// The hourglass now lives with the shared widgets; this name stays for the
// catalogue sources that still include it here.
#include "foundation/widgets/wait_cursor.h"
