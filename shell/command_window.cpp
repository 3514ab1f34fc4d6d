#include "shell/command_window.h"

#include <QAction>
#include <stdexcept>
#include <string>

namespace {

CommandWindow* g_window = nullptr;

}  // namespace

QString CommandNotAvailableReason(const QObject* command) {
  return command ? command->property(kNotAvailableProperty).toString() : QString();
}

void EnableCommandUnlessNotAvailable(QObject* command, bool enabled) {
  const bool on = enabled && CommandNotAvailableReason(command).isEmpty();
  if (auto* action = qobject_cast<QAction*>(command)) action->setEnabled(on);
  else if (auto* widget = qobject_cast<QWidget*>(command)) widget->setEnabled(on);
}

void CommandWindow::ThrowNoControl(std::string_view name) {
  throw std::logic_error("The main window has no control named " + std::string(name));
}

QAction* CommandWindow::Command(std::string_view name) { return Find<QAction>(name); }

void CommandWindow::OnCommand(std::string_view name, std::function<void()> handler) {
  QObject::connect(Command(name), &QAction::triggered, Window(), [handler = std::move(handler)] { handler(); });
}

void CommandWindow::SetCommandEnabled(std::string_view name, bool enabled) {
  EnableCommandUnlessNotAvailable(Find<QObject>(name), enabled);
}

bool CommandWindow::CommandEnabled(std::string_view name) {
  QObject* command = Find<QObject>(name);
  if (auto* action = qobject_cast<QAction*>(command)) return action->isEnabled();
  if (auto* widget = qobject_cast<QWidget*>(command)) return widget->isEnabled();
  return false;
}

bool CommandWindow::CommandChecked(std::string_view name) { return Command(name)->isChecked(); }

CommandWindow* MainCommandWindow() { return g_window; }

CommandWindow* SetMainCommandWindow(CommandWindow* window) {
  CommandWindow* old = g_window;
  g_window = window;
  return old;
}

QWidget* MainCommandOwner() { return g_window ? g_window->Window() : nullptr; }
