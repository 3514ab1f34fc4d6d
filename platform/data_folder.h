#pragma once
// The data folder as the place the records are kept: made when missing,
// checked that it can hold them, and cleared of what interrupted runs left.
#include <QString>

namespace platform {

// Makes the data folder when it is missing. Empty when it is a folder the
// program can write in; else what is wrong, in words for the user ("is a
// file, not a folder", "is read-only", "cannot be created: ...").
QString PrepareDataFolder();

// Removes, below the data folder, the temporary files that rewrites
// interrupted by a crash or a kill left behind (only files of our own
// temporary name). Run it only while holding the data folder's lock, so that
// no running copy's write is taken. The number removed.
int RemoveStaleTemporaryFiles();

}  // namespace platform
