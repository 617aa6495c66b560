#pragma once
// The controls drawn over another, outside their window or cut by the edge
// of their scroll box or panel, as a user sees them, that the check found in
// the windows of the main menu, not yet mended: the pass that meets them and
// "menu path | kind | component".
// They are listed with the other known faults and may only go: mend one and
// take its line out.  None is left.
#include <array>

namespace {
const std::array<FalhaConhecida, 0> kSobreposicoesConhecidas{};
}  // namespace
