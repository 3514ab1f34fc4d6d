#pragma once
// What every fuzz target shares: a data folder and a program folder of its
// own, message boxes that answer at once, and a way to put the input where
// the reader looks for it. The readers are driven as the program drives
// them; a crash, a hang or a sanitizer report is the finding.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// Sets up the folders and the settings store once per process; GAMES.DAT of
// the build goes into the program folder unless `withGameData` is false.
void PrepareWorkspace(bool withGameData = true);
// Writes the input as a file of the data folder ("Stat.dat") or, with
// `inProgramFolder`, of the program folder ("GAMES.DAT").
void PutInput(const std::string& name, const uint8_t* data, size_t size, bool inProgramFolder = false);

}  // namespace fuzzing

// The entry point libFuzzer (or our own mutation driver) calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
