#pragma once
// Opening web links, e-mail addresses and documents with the desktop's own
// programs. Tests replace the opener to see what would be opened.
#include <QUrl>
#include <functional>

namespace platform {

bool OpenExternal(const QUrl& url);
// Returns the opener it replaces; an empty one restores the desktop's.
std::function<bool(const QUrl&)> SetExternalOpener(std::function<bool(const QUrl&)> opener);

}  // namespace platform
