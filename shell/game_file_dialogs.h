#pragma once
// The file dialogs of File > Save and File > Open. They go through one seam so
// that tests answer them without a native dialog.
#include <QString>
#include <functional>

struct FileDialogRequest {
  bool save = false;
  QString title;
  QString folder;         // where the dialog opens
  QString filter;         // Qt filter text
  QString defaultSuffix;  // added to a typed name without one (save only)
  QString suggestedName;  // the file name offered in the name box (save only)
};

// The name "Save" offers: the game's name and its deal number, with the
// characters a file name cannot hold replaced, so the player can tell saved
// games apart without typing.
QString SuggestedSaveFileName(const std::string& gameName, const std::string& dealNumber);

// The chosen file's full path; empty when the dialog was cancelled.
using FileDialogHandler = std::function<QString(const FileDialogRequest&)>;

QString AskForFileName(const FileDialogRequest& request);
// Installs a handler (an empty one puts the desktop's dialog back); returns
// the one it replaces.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
