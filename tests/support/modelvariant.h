// The ZQ8170 model's description file compiled by the writer from its
// sources with some texts replaced: another model of the family.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rig {

// Each pair replaces the first occurrence of its first text, in every
// source file; empty (and a test failure) when the sources do not compile.
std::vector<uint8_t> VariantModel(const std::vector<std::pair<std::string, std::string>>& edits);

}  // namespace rig
