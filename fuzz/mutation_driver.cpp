// A plain mutation driver for compilers without libFuzzer: takes the seed
// files of the folders given, and feeds the target mutated copies (bytes
// flipped, inserted, removed, lines cut or repeated) for a number of seconds.
//   <target> [-seconds=N] [-seed=N] SEED_FOLDER...
#include <QDirIterator>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
  int seconds = 60;
  unsigned long long seed = 1;
  std::vector<std::string> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("-seconds=", 0) == 0) seconds = std::stoi(arg.substr(9));
    else if (arg.rfind("-seed=", 0) == 0) seed = std::stoull(arg.substr(6));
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
    const std::string input = Mutate(seeds[random() % seeds.size()], random);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++runs;
  }
  std::printf("%lld inputs in %d seconds, no fault\n", runs, seconds);
  return 0;
}
