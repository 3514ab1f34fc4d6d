#include "shell/game_file_dialogs.h"

#include <QFileDialog>

#include "shell/main_form.h"

namespace {

FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

QString DesktopDialog(const FileDialogRequest& request) {
  QFileDialog dialog(frmMain(), request.title, request.folder, request.filter);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The save flow asks about an existing file itself (Yes, No, Cancel).
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

QString AskForFileName(const FileDialogRequest& request) {
  return Handler() ? Handler()(request) : DesktopDialog(request);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  FileDialogHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}
