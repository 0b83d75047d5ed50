// The engine as the web page calls it: each call takes plain values and gives its result as
// one JSON text, so the page never learns the engine's types and no logic is written twice.
#pragma once

#include "MazeFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// Bytes of any maze file the reader takes. {"ok":true,"rows":R,"cols":C,"cells":"0110...",
// "start":[r,c]|null,"finish":[r,c]|null,"grenades":K|null,"way":[[r,c],...],"format":"..."}
// with cells row by row, 0 free and 1 wall; or {"ok":false,"line":L,"column":C,"text":"..."}.
// Mapping names the characters of a layout the reader cannot tell by itself.
// A refusal's text is in Language ("ru", "en").
[[nodiscard]] std::string ReadMaze(std::string_view Bytes, const TCharMapping& Mapping = {},
                                   std::string_view Language = "ru");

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
                                   bool FarthestEnds, double WallShare, std::string_view Language);

// A student's way checked: Way is its cells, maze coordinates, as r0,c0,r1,c1,... (Int32 pairs,
// from the start). {"ok":true,"fault":"...","isWay":bool,"walls":W,"withinLimit":bool,
// "best":B,"fewest":bool,"right":bool,"firstWrong":[r,c]|null,"stepFrom":[r,c]|null,
// "sentence":"..."}; with Guess >= 0 also "guess":"..." (the answer to how many grenades are
// needed, without the number when wrong). Solve's arguments otherwise.
[[nodiscard]] std::string CheckWay(std::string_view Cells, std::int32_t N, std::int32_t StartRow,
                                   std::int32_t StartCol, std::int32_t FinishRow,
                                   std::int32_t FinishCol, std::int32_t Limit,
                                   const std::vector<std::int32_t>& Way, std::int32_t Guess,
                                   std::string_view Language);

// The native file with a student's way in it (Way as CheckWay takes it), for handing in.
[[nodiscard]] std::string WriteMazeWithWay(std::string_view Cells, std::int32_t N,
                                           std::int32_t StartRow, std::int32_t StartCol,
                                           std::int32_t FinishRow, std::int32_t FinishCol,
                                           std::int32_t Grenades,
                                           const std::vector<std::int32_t>& Way);

// Count variants of a class set from the base Seed, as the window makes them (a variant too like
// an earlier one is made from another seed): {"ok":true,"variants":[{maze fields,"seed":"...",
// "needed":K,"length":L},...]} or a refusal naming the variant that could not be made.
[[nodiscard]] std::string Variants(std::string_view Kind, std::int32_t Size, std::string_view Seed,
                                   std::int32_t GrenadesNeeded, std::int32_t Count,
                                   std::string_view Language);

} // namespace web
