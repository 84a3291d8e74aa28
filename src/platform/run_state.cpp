/*
 * Publishes a run as the current one while it lives, until Leave or destruction withdraws it.
 */
#include "platform/run_state.h"

namespace engine {

RunState::RunState(std::uint64_t seed) : gameplay_(seed), presentation_(seed ^ kPresentationSalt) { current_ = this; }

RunState::~RunState() { Leave(); }

void RunState::Leave() {
  if (current_ == this) current_ = nullptr;
}

}  // namespace engine
