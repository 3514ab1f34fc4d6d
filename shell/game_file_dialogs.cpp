/*
 * Turns a request for a file name into a path, or an empty string on cancel. AskForFileName gives
 * the request to the installed handler and falls back to a modal Qt dialog when there is none.
 * Both roads share the one handler slot that SetFileDialogHandler swaps.
 */
#include "shell/game_file_dialogs.h"

#include <QFileDialog>

#include "platform/ansi_text.h"
#include "shell/command_window.h"

namespace {

FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

QString DesktopDialog(const FileDialogRequest& request) {
  QFileDialog dialog(MainCommandOwner(), request.title, request.folder, request.filter);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets the player type a name that does not exist yet; ExistingFile accepts only a file
  // already there.
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The save flow asks about an existing file itself (Yes, No, Cancel).
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.suggestedName.isEmpty()) dialog.selectFile(request.suggestedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

// The replacement runs before the leading dots go, so "../x" becomes ".._x" and then "_x"; a name
// of dots alone ends up empty and becomes "Game".
QString SuggestedSaveFileName(const std::string& gameName, const std::string& dealNumber) {
  QString name = platform::FromAnsi(gameName).trimmed();
  // Customised games carry names the player typed: nothing in them may
  // climb out of the folder or hide the file.
  for (QChar& c : name)
    if (c < QLatin1Char(' ') || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  if (name.isEmpty()) name = QStringLiteral("Game");
  const QString deal = QString::fromLatin1(dealNumber.c_str()).trimmed();
  if (!deal.isEmpty()) name += QLatin1Char(' ') + deal;
  return name + QStringLiteral(".gam");
}

QString AskForFileName(const FileDialogRequest& request) {
  return Handler() ? Handler()(request) : DesktopDialog(request);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  // The move leaves the slot in an unspecified state, so the assignment below must follow before
  // anything tests or calls it.
  FileDialogHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}
