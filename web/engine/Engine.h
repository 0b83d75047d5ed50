// The engine as the web page calls it: each call takes plain values and gives its result as
// one JSON text, so the page never learns the engine's types and no logic is written twice.
#pragma once

#include "MazeFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace web {

// Bytes of any maze file the reader takes. {"ok":true,"rows":R,"cols":C,"cells":"0110...",
// "start":[r,c]|null,"finish":[r,c]|null,"grenades":K|null,"way":[[r,c],...],"format":"..."}
// with cells row by row, 0 free and 1 wall; or {"ok":false,"line":L,"column":C,"text":"..."}.
// Mapping names the characters of a layout the reader cannot tell by itself.
[[nodiscard]] std::string ReadMaze(std::string_view Bytes, const TCharMapping& Mapping = {});

// Cells: N*N bytes, row by row, '1' or 1 a wall and anything else free; Start and Finish different
// free cells in maze coordinates; Limit < 0 means no limit; Language "ru" or "en" (any other
// English) for the message.
// {"ok":true,"found":bool,"grenades":K|null, "message":"...","way":[[r,c,blown],...]} with the way
// from the start to the finish; input that breaks these rules gives {"ok":false,"text":"..."}.
[[nodiscard]] std::string Solve(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                                std::int32_t StartCol, std::int32_t FinishRow,
                                std::int32_t FinishCol, std::int32_t Limit,
                                std::string_view Language);

// Bytes of a maze file solved as the command line solves it: a rectangular maze inside a square
// of walls; Limit < 0 takes the file's own limit, else none. Solve's answer, or ReadMaze's
// refusal.
[[nodiscard]] std::string SolveFile(std::string_view Bytes, const TCharMapping& Mapping,
                                    std::int32_t Limit, std::string_view Language);

// The native file of a square maze as the page holds it (Solve's arguments); a point that is off
// the maze or on a wall is written as not placed. Empty when the cells make no maze.
[[nodiscard]] std::string WriteMaze(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                                    std::int32_t StartCol, std::int32_t FinishRow,
                                    std::int32_t FinishCol, std::int32_t Grenades);

// The window's «Рандомно»: every cell a wall with probability one half, then the two points, from
// a generator seeded with Seed. ReadMaze's fields; with N = 1 the finish is not placed.
[[nodiscard]] std::string RandomMaze(std::int32_t N, std::uint32_t Seed);

// The four searches on one maze (Solve's arguments, Limit >= 0), told in Language ("ru" or
// "en"): {"ok":true,"rows":[{"kind":"wave","name":"...","found":bool,"grenades":K,"length":L,
// "examined":E,"peakQueue":Q,"ms":T},...],"conclusion":"..."}, or a refusal.
[[nodiscard]] std::string Compare(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                                  std::int32_t StartCol, std::int32_t FinishRow,
                                  std::int32_t FinishCol, std::int32_t Limit,
                                  std::string_view Language);

// Kind "random", "perfect", "prim" or "division"; Seed in decimal; GrenadesNeeded < 0 for none.
// The maze as ReadMaze gives it, plus "needed" and "length" (what the search says of it), or
// {"ok":false,"text":"..."} when the request cannot be met.
[[nodiscard]] std::string Generate(std::string_view Kind, std::int32_t Size, std::string_view Seed,
                                   std::int32_t GrenadesNeeded, std::int32_t MinLength,
                                   bool FarthestEnds, double WallShare);

// The seed of variant I (0-based) of a class set made from Base, in decimal; empty when Base is not
// a whole number.
[[nodiscard]] std::string VariantSeedOf(std::string_view Base, std::int32_t I);

} // namespace web
