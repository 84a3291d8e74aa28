// Saves the profile the way the game does, for the save-fault table and the kill
// test; what the store reports goes to standard error as in the game. By
// default a save is the one at the end of a frame (written in the background,
// here waited for); with "quit" it is the one on quitting (written at once):
//   save_probe FILE VALUE [quit]  loads FILE, sets "Probe" to VALUE and saves once;
//                                 prints "written" or "kept in memory"
//   save_probe FILE loop [quit]   sets an ever larger "Probe" every frame and saves
//                                 it until it is killed
//   save_probe FILE check         loads FILE and prints "Probe"; exit 1 when the load complained
#include <cstdio>
#include <string>

#include "platform/log.h"
#include "platform/store/key_value_store.h"

namespace {

void Save(engine::KeyValueStore& store, bool quitting) {
  if (quitting)
    store.Flush();
  else
    store.FlushInBackground();
}

}  // namespace

int main(int argc, char** argv) {
  const bool quitting = argc == 4 && std::string(argv[3]) == "quit";
  if (argc != 3 && !quitting) {
    std::fprintf(stderr, "usage: save_probe FILE VALUE|loop|check [quit]\n");
    return 2;
  }
  const std::string mode = argv[2];
  engine::KeyValueStore store(argv[1]);
  if (mode == "check") {
    std::printf("%d\n", store.GetInt("Probe", -1));
    return engine::Log::ErrorCount() > 0 ? 1 : 0;
  }
  if (mode == "loop") {
    // Many keys make each write long enough for a kill to land inside it.
    for (int i = 0; i < 2000; ++i) store.SetInt("Padding" + std::to_string(i), i);
    for (int value = store.GetInt("Probe", 0) + 1;; ++value) {
      store.SetInt("Probe", value);
      Save(store, quitting);
    }
  }
  store.SetInt("Probe", std::stoi(mode));
  Save(store, quitting);
  store.WaitForWrites();
  std::printf("%s\n", store.Dirty() ? "kept in memory" : "written");
  return 0;
}
