// qbtool: the command-line window into the engine and the view, for
// developers and tests. "qbtool --help" lists the subcommands.
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/qbtool/command_registry.h"

namespace {

std::vector<QbtoolCommandInfo>& Registry() {
  static std::vector<QbtoolCommandInfo> commands;
  return commands;
}

void PrintHelp() {
  std::printf("usage: qbtool <command> [arguments]\n\ncommands:\n");
  std::vector<QbtoolCommandInfo> commands = QbtoolCommand::All();
  std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const QbtoolCommandInfo& c : commands) std::printf("  %-12s %s\n", c.name.c_str(), c.summary.c_str());
  std::printf("\n\"qbtool help <command>\" shows a command's arguments.\n");
}

int Help(const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintHelp();
    return 0;
  }
  for (const QbtoolCommandInfo& c : QbtoolCommand::All()) {
    if (c.name == args[0]) {
      std::printf("qbtool %s: %s\n%s\n", c.name.c_str(), c.summary.c_str(), c.usage.c_str());
      return 0;
    }
  }
  std::fprintf(stderr, "qbtool: no command \"%s\"\n", args[0].c_str());
  return 2;
}

const QbtoolCommand kHelp({"help", "show the commands, or one command's arguments", "qbtool help [command]", Help});

}  // namespace

QbtoolCommand::QbtoolCommand(QbtoolCommandInfo info) { Registry().push_back(std::move(info)); }

const std::vector<QbtoolCommandInfo>& QbtoolCommand::All() { return Registry(); }

int main(int argc, char* argv[]) {
  // Pictures are drawn without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt takes options such as "-style" out of the command line: keep ours whole
  // and give Qt only the program's name.
  std::vector<std::string> args(argv + 1, argv + argc);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintHelp();
    return args.empty() ? 2 : 0;
  }
  const std::string name = args[0];
  args.erase(args.begin());
  for (const QbtoolCommandInfo& c : QbtoolCommand::All()) {
    if (c.name == name) return c.run(args);
  }
  std::fprintf(stderr, "qbtool: no command \"%s\"; see qbtool --help\n", name.c_str());
  return 2;
}
