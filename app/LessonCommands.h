// The lesson commands of the command line: a maze generated, variants for a class, a student's
// way checked.
#pragma once

#include <vector>

class QCommandLineParser;

struct TOptionRow;

// The options of the commands below, rows of the command line's one table.
[[nodiscard]] const std::vector<TOptionRow>& LessonOptions();

// True when the arguments ask for a PDF (--pdf): painting its text needs the toolkit's fonts,
// so the program then runs under a QGuiApplication on the offscreen platform.
[[nodiscard]] bool WantsPainting(int argc, char** argv);

// --generate ВИД [--size N] [--grenades-needed K] [--min-length L] [--seed S] [--ends ...]
// [--wall-share ДОЛЯ] [--output ФАЙЛ]: the native file to the file or standard output. With
// --variants N --output-dir ПАПКА [--pdf ФАЙЛ] [--per-page 1|2|4]: N files and the sheets.
// Returns 0 done, 2 a request that cannot be met, bad usage or output that failed.
int RunGenerate(const QCommandLineParser& Parser);

// --check ФАЙЛ [--grenades K]: prints the sentence on the way the file holds. Returns 0 when the
// way is the fewest within the limit, 1 when it is not, 2 bad input.
int RunCheck(const QCommandLineParser& Parser);
