// What --generate and --generate --variants share: their refusals, the progress line and the
// seed told. Inside app/ only.
#pragma once

#include "CommandIo.h"
#include "Generate.h"

#include <QCommandLineParser>

#include <chrono>
#include <cstdio>
#include <future>
#include <string>

#include <unistd.h>

// "prokhodchik: TEXT" on standard error: a request the generator or the files cannot meet. The
// window's sentences end in a full stop; here, as every line of the command line, they do not.
int Refuse(std::string Text);

// A maze that needs more grenades than a file holds, not written; for random walls, with what
// makes them need fewer.
[[nodiscard]] std::string NotWritten(const TGenerateOptions& Options, const std::string& Range,
                                     const TWords& Words);

// A seed of its own each run, said on standard error so the maze can be made again; told only
// once the mazes are made: a refused request has no maze to make again.
void TellSeed(const QCommandLineParser& Parser, const TGenerateOptions& Options);

// --generate --variants N with the generator's options read: the files and the sheets.
int RunVariants(const QCommandLineParser& Parser, const TGenerateOptions& Options);

// A large maze with a grenade target takes seconds to make: when standard error is a terminal,
// a line there says it is being made and for how long, so it does not look stuck, and is wiped
// once Make returns. Elsewhere (a log, a pipe, the tests) nothing is said.
template <class TMake> auto WithProgress(const TWords& What, TMake Make) -> decltype(Make()) {
    if (::isatty(STDERR_FILENO) != 1) {
        return Make();
    }
    auto Made = std::async(std::launch::async, std::move(Make));
    const auto Begun = std::chrono::steady_clock::now();
    std::int64_t Told = 0;
    while (Made.wait_for(std::chrono::milliseconds(250)) != std::future_status::ready) {
        const auto Seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::steady_clock::now() - Begun)
                                 .count();
        if (Seconds > Told) {
            const std::string Spent =
                ::Count(CommandLanguage(), Seconds,
                        {"{n} секунду", "{n} секунды", "{n} секунд", "{n} second", "{n} seconds"});
            std::fputs(("\rprokhodchik: " + Tell(What, {Spent}) + "\033[K").c_str(), stderr);
            Told = Seconds;
        }
    }
    if (Told > 0) {
        std::fputs("\r\033[K", stderr);
    }
    return Made.get();
}
