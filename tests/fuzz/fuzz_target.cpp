// One libFuzzer target; FUZZ_LOADER names the loader it feeds.
#include <cstddef>
#include <cstdint>

#include "loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunLoader(FUZZ_LOADER, data, size);
  return 0;
}
