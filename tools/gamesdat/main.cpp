// Builds "GAMES.DAT" from the readable definitions of data/ at build time.
// usage: qb_gamesdat DATA_FOLDER OUTPUT_FILE
// A broken definition stops the build with "file:line: message" lines.
#include <QString>
#include <cstdio>

#include "platform/file_io.h"
#include "tools/gamesdat/game_definitions.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qb_gamesdat DATA_FOLDER OUTPUT_FILE\n");
    return 2;
  }
  const gamesdat::BuildResult result = gamesdat::BuildGamesDatFromFolder(argv[1]);
  if (!result.ok()) {
    std::fprintf(stderr, "GAMES.DAT not built: the game definitions are broken.\n");
    for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  QString error;
  if (!platform::WriteFileAtomically(QString::fromLocal8Bit(argv[2]), platform::JoinLinesCrLf(result.lines), &error)) {
    std::fprintf(stderr, "GAMES.DAT not written to %s: %s\n", argv[2], qPrintable(error));
    return 1;
  }
  std::printf("GAMES.DAT: %zu games\n", result.games.size());
  return 0;
}
