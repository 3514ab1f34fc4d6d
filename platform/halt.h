#pragma once
// Ending the program at once after a fatal message (a missing required file,
// a resource library that cannot be loaded). Tests replace the ending with one
// that throws, so that they can watch it happen.
#include <functional>
#include <stdexcept>

namespace platform {

[[noreturn]] void HaltProgram(int exitCode = 1);

// The handler must not return; when it does, the process exits anyway.
void SetHaltHandler(std::function<void(int)> handler);

// Thrown by the handler that tests install.
struct ProgramHalted : std::runtime_error {
  explicit ProgramHalted(int code) : std::runtime_error("program halted"), exitCode(code) {}
  int exitCode;
};

}  // namespace platform
