// A plain mutation driver for compilers without libFuzzer: takes the seed
// files of the folders given, and feeds the target mutated copies (bytes
// flipped, inserted, removed, lines cut or repeated) for a number of seconds.
//   <target> [-seconds=N] [-seed=N] SEED_FOLDER...
//   <target> -replay=FILE    (runs one input, as "fuzz-crash-input" saved it)
#include <QDirIterator>
#include <QFile>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

std::string Mutate(std::string input, std::mt19937_64& random) {
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int e = 0; e < edits; ++e) {
    const size_t at = input.empty() ? 0 : random() % (input.size() + 1);
    switch (random() % 6) {
      case 0:
        if (at < input.size()) input[at] = static_cast<char>(random());
        break;
      case 1:
        input.insert(at, 1, static_cast<char>(random()));
        break;
      case 2:
        if (at < input.size()) input.erase(at, 1 + random() % 16);
        break;
      case 3:
        input.resize(at);  // a file cut short
        break;
      case 4: {  // a piece repeated elsewhere
        if (input.empty()) break;
        const size_t from = random() % input.size();
        input.insert(at, input.substr(from, 1 + random() % 64));
        break;
      }
      default: {  // a character that means something to the readers
        static const char special[] = "[]=\r\n-0123456789 ";
        if (at < input.size()) input[at] = special[random() % (sizeof special - 1)];
      }
    }
  }
  return input;
}

// The input being run, written out when the run dies (a sanitizer report, a
// broken property), so that the finding can be run again.
std::string g_current;

extern "C" void __sanitizer_set_death_callback(void (*callback)());

void SaveCurrentInput() {
  const int fd = ::open("fuzz-crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const ssize_t written = ::write(fd, g_current.data(), g_current.size());
  (void)written;
  ::close(fd);
}

void OnFatalSignal(int signal) {
  SaveCurrentInput();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
  __sanitizer_set_death_callback(SaveCurrentInput);
  for (int signal : {SIGILL, SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(signal, OnFatalSignal);
  int seconds = 60;
  unsigned long long seed = 1;
  std::vector<std::string> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("-seconds=", 0) == 0) seconds = std::stoi(arg.substr(9));
    else if (arg.rfind("-seed=", 0) == 0) seed = std::stoull(arg.substr(6));
    else if (arg.rfind("-replay=", 0) == 0) {
      // Runs one saved input once (a finding), with nothing mutated.
      QFile file(QString::fromLocal8Bit(arg.substr(8).c_str()));
      if (!file.open(QIODevice::ReadOnly)) return 2;
      g_current = file.readAll().toStdString();
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(g_current.data()), g_current.size());
      std::printf("the input ran without fault\n");
      return 0;
    }
    else {
      QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files);
      while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) seeds.push_back(file.readAll().toStdString());
      }
    }
  }
  if (seeds.empty()) seeds.emplace_back();
  std::mt19937_64 random(seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  long long runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    g_current = Mutate(seeds[random() % seeds.size()], random);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(g_current.data()), g_current.size());
    ++runs;
  }
  std::printf("%lld inputs in %d seconds, no fault\n", runs, seconds);
  return 0;
}
