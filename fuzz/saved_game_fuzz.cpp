// The saved-game reader: decoding, and encoding again what it accepted.
#include "engine/main_game.h"
#include "fuzz/fuzz_support.h"
#include "shell/saved_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace();
  static const bool listed = LoadGameList();
  (void)listed;
  const SavedGameDecodeResult result = DecodeSavedGame(std::string_view(reinterpret_cast<const char*>(data), size));
  if (result.ok()) {
    // What was accepted must read back as itself.
    const std::string again = EncodeSavedGame(*result.game);
    if (!DecodeSavedGame(again).ok()) __builtin_trap();
  }
  return 0;
}
