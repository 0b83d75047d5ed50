// libFuzzer target for the maze file reader: no crash, hang or leak on any bytes, and whatever it
// accepts writes back in the native format and reads again to the same maze.
#include "MazeFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    const TReadResult Read = ReadMaze(Bytes);
    if (!Read.Maze) {
        if (Read.Error.Text.empty()) {
            std::fprintf(stderr, "refused without saying why\n");
            std::abort();
        }
        return 0;
    }
    TMazeData Square = ToSquare(*Read.Maze);
    Square.Grenades = Square.Grenades.value_or(0);
    const std::string Written = WriteMaze(Square);
    const TReadResult Again = ReadMaze(Written);
    if (!Again.Maze || !(*Again.Maze == Square)) {
        std::fprintf(stderr, "did not read back what it wrote: %s\n%s\n",
                     Again.Error.Describe().c_str(), Written.c_str());
        std::abort();
    }
    return 0;
}
