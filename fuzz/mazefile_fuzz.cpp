// libFuzzer target for the maze file reader: no crash, hang or leak on any bytes, errors that
// never repeat a huge line, and whatever it accepts writes back in the native format and reads
// again to the same maze. The first byte also picks a character mapping.
#include "MazeFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// A few mappings a user might give; the usual first characters of a file pick the empty one.
const TCharMapping Mappings[] = {
    {},
    {},
    {},
    {},
    {"@", "-", "", "", false},
    {"", "", "", "", true},
    {"\xE2\x96\x88", " ", "o", "x", false},
    {"1", "0", "", "", true},
    {"", "", "", "", false, 0},
    {"", " G", "", "", false, 1},
};

// The longest error: a fixed wording around at most about 40 quoted characters.
constexpr std::size_t MostErrorBytes = 600;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) {
        return 0;
    }
    const TCharMapping& Mapping = Mappings[Data[0] % (sizeof Mappings / sizeof Mappings[0])];
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    const TReadResult Read = ReadMaze(Bytes, Mapping);
    if (!Read.Maze) {
        if (Read.Error.Kind == TMazeFault::None) {
            std::fprintf(stderr, "refused without a kind\n");
            std::abort();
        }
        for (const TLanguage Language : {TLanguage::Russian, TLanguage::English}) {
            const std::string Text = Read.Error.Text(Language);
            if (Text.empty() || Text.size() > MostErrorBytes) {
                std::fprintf(stderr, "refused without saying why, or at length: %zu bytes\n",
                             Text.size());
                std::abort();
            }
        }
        return 0;
    }
    if (Read.Maze->Rows > MaxFileSide || Read.Maze->Cols > MaxFileSide) {
        std::fprintf(stderr, "accepted a maze past the side limit\n");
        std::abort();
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
