// The yardstick for `prokhodchik --solve`: a plain program that reads a native maze file into flat
// arrays, finds the fewest grenades by a 0-1 BFS, and prints the count and the maze with the way
// over it ('o' free, 'x' blown), as the command does. Usage: flat_solve FILE (native or rows
// alone).
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Reads the rows into a square grid framed by -1, searches it from the start with a deque, then
// walks the recorded directions back from the finish to mark the way. Cell, Dist, Came and Way
// share one index, (R + 1) * W + C + 1 for row R and column C counted from 0. A wrong argument
// count, no rows, or a missing start or finish ends the run with 2 before any search.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: flat_solve FILE\n");
        return 2;
    }
    std::ifstream In(argv[1], std::ios::binary);
    // The rows of # . s f; the native header's lines ("size 2000", ...) hold a blank or its name.
    std::vector<std::string> Rows;
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.find(' ') == std::string::npos && Line.rfind("PROKH", 0) != 0) {
            Rows.push_back(std::move(Line));
        }
    }
    const auto N = static_cast<std::int64_t>(Rows.size());
    if (N == 0) {
        return 2;
    }
    // The count of rows is taken as the side. With N = 3, W is 5 and the first cell sits at 6; the
    // frame of -1 lets the search step without checking bounds. Cells a short row lacks stay -1,
    // and what lies past N columns is ignored.
    const std::int64_t W = N + 2;
    std::vector<std::int8_t> Cell(static_cast<std::size_t>(W * W), -1);
    std::int64_t From = -1;
    std::int64_t To = -1;
    for (std::int64_t R = 0; R < N; ++R) {
        const std::string& Line = Rows[static_cast<std::size_t>(R)];
        for (std::int64_t C = 0; C < N && C < static_cast<std::int64_t>(Line.size()); ++C) {
            const std::int64_t I = (R + 1) * W + C + 1;
            const char Ch = Line[static_cast<std::size_t>(C)];
            // Only '#' costs a grenade; 's', 'f' and any other character are free. If a point is
            // given twice, the last one counts.
            Cell[static_cast<std::size_t>(I)] = Ch == '#' ? 1 : 0;
            From = Ch == 's' ? I : From;
            To = Ch == 'f' ? I : To;
        }
    }
    if (From < 0 || To < 0) {
        return 2;
    }
    std::vector<std::int32_t> Dist(Cell.size(), std::numeric_limits<std::int32_t>::max());
    std::vector<std::uint8_t> Came(Cell.size(), 0);
    const std::int64_t Step[4] = {-1, 1, -W, W};
    std::deque<std::int64_t> Queue{From};
    Dist[static_cast<std::size_t>(From)] = 0;
    while (!Queue.empty()) {
        const std::int64_t V = Queue.front();
        Queue.pop_front();
        // Cells leave the deque in order of cost, so the finish's count is final once it is taken.
        if (V == To) {
            break;
        }
        for (std::uint8_t D = 0; D < 4; ++D) {
            const auto B = static_cast<std::size_t>(V + Step[D]);
            if (Cell[B] < 0) {
                continue;
            }
            const std::int32_t Through = Dist[static_cast<std::size_t>(V)] + Cell[B];
            if (Through < Dist[B]) {
                Dist[B] = Through;
                Came[B] = D;
                // A free cell costs the same as V and goes next; a wall costs one more and waits
                // behind. This keeps the deque sorted, holding at most two neighbouring costs.
                if (Cell[B] == 0) {
                    Queue.push_front(static_cast<std::int64_t>(B));
                } else {
                    Queue.push_back(static_cast<std::int64_t>(B));
                }
            }
        }
    }
    std::string Out = "grenades: " + std::to_string(Dist[static_cast<std::size_t>(To)]) + "\n";
    std::vector<char> Way(Cell.size(), 0);
    // Subtracting the step undoes it: a cell entered by +W leads back to the row above.
    for (std::int64_t P = To; P != From; P -= Step[Came[static_cast<std::size_t>(P)]]) {
        Way[static_cast<std::size_t>(P)] = Cell[static_cast<std::size_t>(P)] == 1 ? 'x' : 'o';
    }
    Way[static_cast<std::size_t>(From)] = 'o';
    for (std::int64_t R = 1; R <= N; ++R) {
        for (std::int64_t C = 1; C <= N; ++C) {
            const auto I = static_cast<std::size_t>(R * W + C);
            // The ends are tested before Way, because the trace marks the finish too and its 'o'
            // would hide the 'f'.
            const char Mark = static_cast<std::int64_t>(I) == From ? 's'
                              : static_cast<std::int64_t>(I) == To ? 'f'
                              : Way[I] != 0                        ? Way[I]
                              : Cell[I] == 1                       ? '#'
                                                                   : '.';
            Out += Mark;
        }
        Out += '\n';
    }
    std::fwrite(Out.data(), 1, Out.size(), stdout);
    return 0;
}
