#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The loaders fed with untrusted bytes, by name: "scene", "map", "template",
// "settings", "input", "profile", "clip", "controller", "sprite", "project".
const std::vector<std::string>& LoaderNames();

// Hands `size` bytes to the named loader as the content of its file. Whatever
// the bytes, the loader must refuse or accept them without crashing; a refusal
// is one error line. False for an unknown name.
bool RunLoader(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
