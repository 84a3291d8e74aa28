// Feeds every file of a corpus folder to one loader, so that each crash input
// the fuzzers once found keeps being tried in every build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "loaders.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_replay LOADER CORPUS_FOLDER\n");
    return 2;
  }
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!fuzz::RunLoader(argv[1], reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
      std::fprintf(stderr, "fuzz_replay: no loader \"%s\"\n", argv[1]);
      return 2;
    }
    ++inputs;
  }
  std::printf("%s: %d inputs replayed\n", argv[1], inputs);
  return inputs > 0 ? 0 : 1;
}
