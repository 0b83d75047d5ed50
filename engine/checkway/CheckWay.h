// A student's way through a maze, checked against the rules of a way and against the search.
#pragma once

#include "CellPos.h"
#include "ULabirint.h"
#include "Words.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What first breaks the rules of a way, in the order they are checked along it.
enum class TWayFault {
    None,
    Empty,        // no cell marked
    Outside,      // a cell outside the maze
    NotAtStart,   // the first cell is not the start
    PastFinish,   // the way goes on after the finish
    NotNeighbour, // a step to a cell that is not a side neighbour (a diagonal, a jump)
    Twice,        // a cell met a second time
    MissesFinish, // the last cell is not the finish
    NoMaze,       // the maze itself has no proper start and finish
};

struct TWayVerdict {
    TWayFault Fault = TWayFault::NoMaze;
    bool IsWay = false;       // side steps from the start to the finish, no cell twice
    std::int32_t Walls = 0;   // walls the way blows (with IsWay)
    bool WithinLimit = false; // Walls <= the limit (with IsWay)
    std::int32_t Best = -1;   // the fewest walls any way needs, as the search finds it
    bool Fewest = false;      // IsWay and Walls == Best
    bool Right = false;       // Fewest and WithinLimit: the answer to the task
    // The first cell that is wrong, maze coordinates: where a rule breaks, where the way leaves
    // every fewest way, or the first wall beyond the limit. None for a right way or an empty one.
    std::optional<TCellPos> FirstWrong;
    std::optional<TCellPos> StepFrom; // the cell before FirstWrong on a step that is no step
    std::int32_t Limit = 0;           // the grenades allowed, never below 0
    std::string Sentence;             // VerdictSentence of all of the above, in Russian
};

// The one sentence that tells a verdict: whether it is a way, how many walls it blows, whether
// that is within the limit and whether it is the fewest.
[[nodiscard]] std::string VerdictSentence(const TWayVerdict& Verdict,
                                          TLanguage Language = TLanguage::Russian);

// Map is N x N (0 free, 1 wall); Start and Finish different cells of it, maze coordinates; Way
// in maze coordinates, from the start. A Limit below 0 counts as 0.
[[nodiscard]] TWayVerdict CheckWay(const TMatr& Map, std::int32_t N, TCellPos Start,
                                   TCellPos Finish, std::int32_t Limit,
                                   const std::vector<TCellPos>& Way);

// The answer to «Сколько гранат нужно?»: right, or wrong with more or fewer, without the number.
[[nodiscard]] std::string GuessSentence(std::int32_t Guess, std::int32_t Best,
                                        TLanguage Language = TLanguage::Russian);
