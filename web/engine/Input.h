// The maze as the page hands it over, checked once for every call that takes it.
#pragma once

#include "CellPos.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace web {

// N*N cells as the maze matrix, a wall each byte that is '1' or 1 (the page passes its own
// bytes, the tests text); nothing when they do not make one.
[[nodiscard]] std::optional<TMatr> MapOf(std::string_view Cells, std::int32_t N);

// P is a free cell of the N x N Map.
[[nodiscard]] bool FreeCell(const TMatr& Map, std::int32_t N, TCellPos P);

} // namespace web
