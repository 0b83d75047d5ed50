// The engine's calls as JavaScript functions (embind): strings and numbers in, JSON text out.
#include "Engine.h"
#include "Playback.h"
#include "SearchRun.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The page's bytes (a Uint8Array; a string in the tests) into the engine's memory at once, by the
// typed array's own copy: embind's own conversion goes byte by byte in JavaScript.
std::string BytesOf(const emscripten::val& Value) {
    if (Value.isString()) {
        return Value.as<std::string>();
    }
    const auto Length = Value["length"].as<std::size_t>();
    // The string gets its full length first, because the copy below writes into its buffer and
    // cannot make it grow.
    std::string Bytes(Length, '\0');
    // The view is a window onto the engine's memory, not a copy, so set writes straight into
    // Bytes. Growing that memory would detach the view, which is why it is made for this one call
    // and not kept.
    emscripten::val(
        emscripten::typed_memory_view(Length, reinterpret_cast<unsigned char*>(Bytes.data())))
        .call<void>("set", Value);
    return Bytes;
}

// The characters a user names for a layout, as four strings and the digits' inversion.
TCharMapping Mapping(const std::string& Wall, const std::string& Free, const std::string& Start,
                     const std::string& Finish, bool Invert) {
    // The values fill the fields by position. Four of them are strings, so swapping two would
    // still compile.
    return {Wall, Free, Start, Finish, Invert};
}

// A file's bytes come from the page as a Uint8Array, which embind hands over as std::string.
std::string JsReadMaze(const emscripten::val& Bytes, const std::string& Wall,
                       const std::string& Free, const std::string& Start, const std::string& Finish,
                       bool Invert, const std::string& Language) {
    // The returned std::string reaches the page as a JavaScript string, decoded as UTF-8.
    return web::ReadMaze(BytesOf(Bytes), Mapping(Wall, Free, Start, Finish, Invert), Language);
}
std::string JsSolve(const emscripten::val& Cells, int N, int StartRow, int StartCol, int FinishRow,
                    int FinishCol, int Limit, const std::string& Language) {
    // JavaScript passes all these numbers by position and the compiler sees only ints, so a
    // changed order would go unnoticed on both sides.
    return web::Solve(BytesOf(Cells), N, StartRow, StartCol, FinishRow, FinishCol, Limit, Language);
}
std::string JsSolveFile(const emscripten::val& Bytes, const std::string& Wall,
                        const std::string& Free, const std::string& Start,
                        const std::string& Finish, bool Invert, int Limit,
                        const std::string& Language) {
    // Works from a file's bytes and the character mapping, so the page can solve a file without
    // first taking cells and points out of it.
    return web::SolveFile(BytesOf(Bytes), Mapping(Wall, Free, Start, Finish, Invert), Limit,
                          Language);
}
std::string JsCompare(const emscripten::val& Cells, int N, int StartRow, int StartCol,
                      int FinishRow, int FinishCol, int Limit, const std::string& Language) {
    return web::Compare(BytesOf(Cells), N, StartRow, StartCol, FinishRow, FinishCol, Limit,
                        Language);
}
// The way comes as an Int32Array of row, column pairs.
std::vector<std::int32_t> Ints(const emscripten::val& Array) {
    // Copies the array in one go and does not check the elements' types, so the page must send
    // numbers. The way (0,0), (0,1), (1,1) arrives as 0, 0, 0, 1, 1, 1.
    return emscripten::convertJSArrayToNumberVector<std::int32_t>(Array);
}
std::string JsCheckWay(const emscripten::val& Cells, int N, int StartRow, int StartCol,
                       int FinishRow, int FinishCol, int Limit, const emscripten::val& Way,
                       int Guess, const std::string& Language) {
    // Cells travel as bytes but the way as 32-bit integers, hence the two different conversions.
    return web::CheckWay(BytesOf(Cells), N, StartRow, StartCol, FinishRow, FinishCol, Limit,
                         Ints(Way), Guess, Language);
}
std::string JsWriteMazeWithWay(const emscripten::val& Cells, int N, int StartRow, int StartCol,
                               int FinishRow, int FinishCol, int Grenades,
                               const emscripten::val& Way) {
    return web::WriteMazeWithWay(BytesOf(Cells), N, StartRow, StartCol, FinishRow, FinishCol,
                                 Grenades, Ints(Way));
}
std::string JsWriteMaze(const emscripten::val& Cells, int N, int StartRow, int StartCol,
                        int FinishRow, int FinishCol, int Grenades) {
    return web::WriteMaze(BytesOf(Cells), N, StartRow, StartCol, FinishRow, FinishCol, Grenades);
}
// The page draws its seed from crypto.getRandomValues, a fresh one for every random maze.
std::string JsRandomMaze(int N, double Seed) {
    // The seed comes as a double because JavaScript numbers are doubles, which hold every 32-bit
    // unsigned value exactly, up to 4294967295. The cast has a defined result only from 0 to that
    // value.
    return web::RandomMaze(N, static_cast<std::uint32_t>(Seed));
}
std::string JsGenerate(const std::string& Kind, int Size, const std::string& Seed,
                       int GrenadesNeeded, int MinLength, bool FarthestEnds, double WallShare,
                       const std::string& Language) {
    // Unlike in JsRandomMaze, the seed is text here and is passed on unconverted.
    return web::Generate(Kind, Size, Seed, GrenadesNeeded, MinLength, FarthestEnds, WallShare,
                         Language);
}

std::string JsVariants(const std::string& Kind, int Size, const std::string& Seed,
                       int GrenadesNeeded, int Count, const std::string& Language) {
    return web::Variants(Kind, Size, Seed, GrenadesNeeded, Count, Language);
}

// The run to replay, recorded once: the page asks for steps by number.
std::unique_ptr<web::TPlayback> MakePlayback(const emscripten::val& Cells, int N, int StartRow,
                                             int StartCol, int FinishRow, int FinishCol, int Limit,
                                             bool ByLook) {
    // The JavaScript object owns the playback through this pointer. C++ destructors are not tied
    // to the page's variables, so the page must call delete() on it when done.
    return std::make_unique<web::TPlayback>(BytesOf(Cells), N, StartRow, StartCol, FinishRow,
                                            FinishCol, Limit, ByLook);
}

// A free function in place of a member, because Cells must first be turned from a JavaScript array
// into a vector. Its first parameter is the object the page calls it on.
std::string QuizAnswer(web::TPlayback& Run, int Row, int Col, int Number, bool NoWay,
                       const emscripten::val& Cells, const std::string& Language) {
    return Run.QuizAnswer(Row, Col, Number, NoWay, Ints(Cells), Language);
}

std::unique_ptr<web::TSearchRun> MakeSearchRun(int Kind, const emscripten::val& Cells, int N,
                                               int StartRow, int StartCol, int FinishRow,
                                               int FinishCol, int Limit, bool ByLook) {
    // Ownership is the same as for MakePlayback.
    return std::make_unique<web::TSearchRun>(Kind, BytesOf(Cells), N, StartRow, StartCol, FinishRow,
                                             FinishCol, Limit, ByLook);
}

} // namespace

// The quoted names are what the page calls, looked up at run time, so renaming one breaks the page
// without any compile error here.
EMSCRIPTEN_BINDINGS(prokhodchik) {
    // The constructor is a factory function: new SearchRun(...) in JavaScript runs MakeSearchRun
    // with the same arguments.
    emscripten::class_<web::TSearchRun>("SearchRun")
        .constructor(&MakeSearchRun)
        .function("valid", &web::TSearchRun::Valid)
        .function("steps", &web::TSearchRun::Steps)
        .function("goTo", &web::TSearchRun::GoTo)
        .function("stopStep", &web::TSearchRun::StopStep)
        .function("lines", &web::TSearchRun::Lines);
    // Here lines is a class function, called as Playback.lines without a run, whereas SearchRun
    // has it as a method of each object.
    emscripten::class_<web::TPlayback>("Playback")
        .constructor(&MakePlayback)
        .function("valid", &web::TPlayback::Valid)
        .function("steps", &web::TPlayback::Steps)
        .function("nextLayerStep", &web::TPlayback::NextLayerStep)
        .function("goTo", &web::TPlayback::GoTo)
        .function("stopStep", &web::TPlayback::StopStep)
        .function("quizStart", &web::TPlayback::QuizStart)
        .function("quizAnswer", &QuizAnswer)
        .function("quizPassTo", &web::TPlayback::QuizPassTo)
        .class_function("lines", &web::TPlayback::Lines);
    // embind checks the number of arguments at each call and knows nothing of C++ default values,
    // so a parameter added to one of these functions must be added to the page's calls as well.
    emscripten::function("readMaze", &JsReadMaze);
    emscripten::function("solve", &JsSolve);
    emscripten::function("solveFile", &JsSolveFile);
    emscripten::function("compare", &JsCompare);
    emscripten::function("writeMaze", &JsWriteMaze);
    emscripten::function("checkWay", &JsCheckWay);
    emscripten::function("writeMazeWithWay", &JsWriteMazeWithWay);
    emscripten::function("randomMaze", &JsRandomMaze);
    emscripten::function("generate", &JsGenerate);
    emscripten::function("variants", &JsVariants);
}
