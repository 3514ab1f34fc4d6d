#pragma once
// qbtool's subcommands. Each source file of the tool registers its own with a
// static QbtoolCommand object, so adding one touches no other file.
#include <functional>
#include <string>
#include <vector>

struct QbtoolCommandInfo {
  std::string name;
  std::string summary;  // one line for "qbtool --help"
  std::string usage;    // the lines of "qbtool help <name>"
  std::function<int(const std::vector<std::string>& args)> run;
};

class QbtoolCommand {
 public:
  explicit QbtoolCommand(QbtoolCommandInfo info);
  static const std::vector<QbtoolCommandInfo>& All();
};
