#pragma once
// Opening web links, e-mail addresses and documents with the desktop's own
// programs. Tests replace the opener to see what would be opened.
#include <QUrl>
#include <functional>

namespace platform {

bool OpenExternal(const QUrl& url);
// Opens a web page or an e-mail address of a link; when no program of the
// desktop could be started for it, tells the user so (TellLinkNotOpened).
// False then.
bool OpenLinkOrTell(const QUrl& url);
// Tells that no browser (or e-mail program) could be started for the link,
// with the address to copy.
void TellLinkNotOpened(const QUrl& url);
// Returns the opener it replaces; an empty one restores the desktop's.
std::function<bool(const QUrl&)> SetExternalOpener(std::function<bool(const QUrl&)> opener);

}  // namespace platform
