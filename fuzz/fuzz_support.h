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
// Reads back a file of the data folder ("" when it is missing).
std::string ReadOutput(const std::string& name);
// Removes every file of the data folder: each input starts from nothing.
void ClearDataFolder();
// Message boxes shown since the process started: a repair is told once, and
// the next read of the repaired file tells nothing.
int MessagesShown();

// A property of the readers does not hold: says which, and stops like a
// crash (the driver keeps the input).
[[noreturn]] void PropertyBroken(const char* file, int line);

}  // namespace fuzzing

// The entry point libFuzzer (or our own mutation driver) calls.
#define FUZZ_PROPERTY_BROKEN() fuzzing::PropertyBroken(__FILE__, __LINE__)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
