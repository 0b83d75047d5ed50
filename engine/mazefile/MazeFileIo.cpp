// Maze files on disk and descriptors: opening, reading up to the cap, and the system's reasons.
#include "FileText.h"
#include "MazeFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// What the system said, as a user of this program reads it.
TMazeWords Reason(int Errno) {
    // Codes that mean the same to a user share one answer. An errno without a case of its own is
    // still told, by its number, so no failure is left without a reason.
    switch (Errno) {
    case EACCES:
    case EPERM:
        return {{"нет доступа", "permission denied"}};
    case EISDIR:
        return {{"это папка", "it is a folder"}};
    case ENAMETOOLONG:
        return {{"слишком длинное имя", "the name is too long"}};
    case ELOOP:
        return {{"петля ссылок", "a loop of links"}};
    case ENOENT:
        return {{"нет такого файла", "no such file"}};
    case ENOTDIR:
        return {{"часть пути — не папка", "a part of the path is not a folder"}};
    case ENXIO:
    case ENODEV:
        return {{"нет такого устройства", "no such device"}};
    case EIO:
        return {{"ошибка ввода-вывода", "an input/output error"}};
    case EMFILE:
    case ENFILE:
        return {{"открыто слишком много файлов", "too many files are open"}};
    case ENOMEM:
        return {{"не хватает памяти", "not enough memory"}};
    case EBUSY:
    case ETXTBSY:
        return {{"файл занят", "the file is busy"}};
    case EOVERFLOW:
    case EFBIG:
        return {{"файл слишком велик", "the file is too large"}};
    default:
        return {{"системная ошибка {1}", "system error {1}"}, {TMazeWords::Number(Errno)}};
    }
}

TReadResult Refused(TMazeFault Kind, TMazeWords Found, TMazeWords Expected = {}) {
    TReadResult Result;
    Result.Error = TMazeError::Of(0, 0, Kind, std::move(Found), std::move(Expected));
    return Result;
}

// The kind is FileTooBig, not TooLarge: TMazeError::Of raises its TooLarge flag for the latter
// alone, so SideFault passes over this refusal and does not put a limit on sides in place of the
// limit on bytes.
TReadResult TooLarge(TMazeWords Found) {
    return Refused(TMazeFault::FileTooBig, std::move(Found),
                   {{"не больше {1} байт (64 МиБ)", "at most {1} bytes (64 MiB)"},
                    {TMazeWords::Number(static_cast<std::int64_t>(MaxFileBytes))}});
}

// Closes the descriptor it was given whatever way the reading ends.
struct TFdCloser {
    // Must be an open descriptor, and the closer must not be copied, since each copy would close
    // the same number again.
    int Fd;
    ~TFdCloser() { ::close(Fd); }
};

// Reads Fd to its end, at most MaxFileBytes: one byte more and the file is refused, whatever
// its size claimed to be.
TReadResult ReadAll(int Fd, std::uintmax_t SizeHint, const TCharMapping& Mapping) {
    std::string Bytes;
    // The spare byte lets the last read find the end without growing the buffer: a file of 1000
    // bytes reserves 1001, and the read into the byte left over returns 0. The hint is cut to the
    // limit first, so a huge claimed size cannot reserve more than that.
    Bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(SizeHint, MaxFileBytes) + 1));
    constexpr std::size_t Chunk = 1U << 16;
    // One byte past the limit has to fit, or the check after the read could not tell a file of
    // exactly MaxFileBytes from a longer one.
    const auto Most = static_cast<std::size_t>(MaxFileBytes) + 1;
    while (true) {
        const std::size_t Had = Bytes.size();
        // Read into what is reserved: a file of known size ends in it with no second buffer.
        if (Bytes.capacity() == Had) {
            // Growth starts at 64 KiB and doubles from there, 65536 to 131072 and so on, but asks
            // for no more than Most.
            Bytes.reserve(std::min(Most, std::max(2 * Had, Chunk)));
        }
        // Room is at least 1 here: Had is at most MaxFileBytes, one less than Most, and the
        // capacity is above Had. A read of 0 bytes would return 0 and pass for the end of the
        // file.
        const std::size_t Room = std::min(Chunk, std::min(Bytes.capacity(), Most) - Had);
        // read() needs bytes that belong to the string, so it is lengthened first and cut back to
        // what really came; a pipe often gives less than was asked.
        Bytes.resize(Had + Room);
        const ssize_t Got = ::read(Fd, Bytes.data() + Had, Room);
        if (Got < 0) {
            if (errno == EINTR) {
                // A signal came before any data. The unread room is dropped before trying again,
                // or its zero bytes would count as the file's own.
                Bytes.resize(Had);
                continue;
            }
            return Refused(TMazeFault::Path, Reason(errno));
        }
        Bytes.resize(Had + static_cast<std::size_t>(Got));
        if (Got == 0) {
            break;
        }
        if (Bytes.size() > MaxFileBytes) {
            return TooLarge({{"больше {1} байт", "more than {1} bytes"},
                             {TMazeWords::Number(static_cast<std::int64_t>(MaxFileBytes))}});
        }
    }
    return ReadMaze(Bytes, Mapping);
}

// What an open descriptor holds, unless it is a folder or a regular file over the limit; a
// device is refused too where a path named it (standard input may well be a terminal).
TReadResult ReadOpened(int Fd, const TCharMapping& Mapping, bool RefuseDevices) {
    struct stat Info {};
    // The descriptor is asked, not the path, so the answer is about the very file that will be
    // read, even if the path has come to name another.
    if (::fstat(Fd, &Info) != 0) {
        return Refused(TMazeFault::Path, Reason(errno));
    }
    // Opening a folder for reading can succeed, so it is refused here in the words a failed read
    // would give.
    if (S_ISDIR(Info.st_mode)) {
        return Refused(TMazeFault::Path, Reason(EISDIR));
    }
    if (RefuseDevices && (S_ISCHR(Info.st_mode) || S_ISBLK(Info.st_mode))) {
        return Refused(TMazeFault::NotFile,
                       {{"это устройство, а не файл", "it is a device, not a file"}});
    }
    const auto Size = static_cast<std::uintmax_t>(Info.st_size);
    // Only a regular file's size is trusted enough to refuse by. Exactly MaxFileBytes is still
    // accepted.
    if (S_ISREG(Info.st_mode) && Size > MaxFileBytes) {
        return TooLarge({{"файл в {1}", "a file of {1}"},
                         {TMazeWords::Counted(
                             static_cast<std::int64_t>(Size),
                             {"{n} байт", "{n} байта", "{n} байт", "{n} byte", "{n} bytes"})}});
    }
    // A size of 0 proves nothing (/proc, pipes): the reading itself finds the end.
    return ReadAll(Fd, S_ISREG(Info.st_mode) ? Size : 0, Mapping);
}

} // namespace

TReadResult ReadMazeFile(const std::filesystem::path& Path, const TCharMapping& Mapping) {
    // O_CLOEXEC keeps the descriptor from passing to programs this process may start.
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        return Refused(TMazeFault::Path, Reason(errno));
    }
    // Closes after the result is built, so close() cannot change an errno that is yet to be put
    // into words.
    const TFdCloser Closer{Fd};
    return ReadOpened(Fd, Mapping, true);
}

// The descriptor stays the caller's: it is not closed here, and reading goes on from its current
// position.
TReadResult ReadMazeDescriptor(int Fd, const TCharMapping& Mapping) {
    return ReadOpened(Fd, Mapping, false);
}

// Writes what ReadNative reads back. Only Rows goes into the size line and nothing is checked, so
// the maze has to be square and in range already: ToSquare and NativeRangeFault see to that.
std::string WriteMaze(const TMazeData& Maze) {
    std::string Out(NativeHeader);
    Out += "\nsize " + std::to_string(Maze.Rows) + "\ngrenades " +
           std::to_string(Maze.Grenades.value_or(0)) + "\n";
    // A row takes Cols + 1 bytes with its line end, and 10 bytes are allowed for a way cell: a
    // side of 3 with two way cells adds 3 * 4 + 20 = 32. It is an estimate, and the string still
    // grows if it falls short.
    Out.reserve(Out.size() + At(Maze.Rows) * At(Maze.Cols + 1) + Maze.Way.size() * 10);
    for (std::int32_t R = 0; R < Maze.Rows; ++R) {
        for (std::int32_t C = 0; C < Maze.Cols; ++C) {
            const TCellPos P{R, C};
            // Start and finish are tested before the cell's own value, because the one character
            // has to show them instead of the free cell beneath.
            Out += P == Maze.Start                 ? 's'
                   : P == Maze.Finish              ? 'f'
                   : Maze.Cells[At(R)][At(C)] == 1 ? '#'
                                                   : '.';
        }
        Out += '\n';
    }
    // An empty way gets no line at all: ReadAfterRows takes a count from 1 up, so "way 0" would be
    // refused.
    if (!Maze.Way.empty()) {
        // Counted from 1, as a student reads the rows and columns.
        Out += "way " + std::to_string(Maze.Way.size()) + "\n";
        for (const TCellPos& P : Maze.Way) {
            Out += std::to_string(P.Row + 1) + " " + std::to_string(P.Col + 1) + "\n";
        }
    }
    return Out;
}

// An empty string means the maze fits the native format. A maze of 5 × 7 is refused, while
// ToSquare would make it 7 × 7.
std::string NativeRangeFault(const TMazeData& Maze, TLanguage Language) {
    if (Maze.Rows < 1 || Maze.Rows > MaxFileSide || Maze.Cols != Maze.Rows) {
        return Say(
            Language,
            {"в файле .maze лабиринт квадратный, со стороной от 1 до {1}, а этот {2} × {3}",
             "a .maze file holds a square maze with a side from 1 to {1}, and this one is "
             "{2} × {3}"},
            {std::to_string(MaxFileSide), std::to_string(Maze.Rows), std::to_string(Maze.Cols)});
    }
    if (const std::int32_t Grenades = Maze.Grenades.value_or(0);
        Grenades < 0 || Grenades > MaxFileGrenades) {
        return Say(Language,
                   {"в файле .maze предел гранат от 0 до {1}, а этому лабиринту нужно {2}",
                    "a .maze file holds a grenade limit from 0 to {1}, and this maze needs {2}"},
                   {std::to_string(MaxFileGrenades), std::to_string(Grenades)});
    }
    return {};
}

std::optional<TMazeError> SideFault(const TReadResult& Read, std::int32_t MaxSide,
                                    const TMazeWords& Where) {
    const TMazeWords Limit({"не больше {1} {2}", "at most {1} {2}"},
                           {TMazeWords::Number(MaxSide), Where});
    // No maze and no TooLarge flag means the reading failed for another reason. That is not this
    // function's to tell, so nullopt does not promise that there is a maze.
    if (!Read.Maze) {
        if (!Read.Error.TooLarge) {
            return std::nullopt;
        }
        // What was found stays; what was expected is this reader's limit.
        TMazeError Fault = Read.Error;
        Fault.Expected = Limit;
        Fault.Limit = MaxSide;
        return Fault;
    }
    const auto Over = [&](std::int32_t Line, std::int32_t Column, TMazeWords Found) {
        TMazeError Fault =
            TMazeError::Of(Line, Column, TMazeFault::TooLarge, std::move(Found), Limit);
        Fault.Limit = MaxSide;
        return Fault;
    };
    // Points at the first row past the limit: with MaxSide 20 that is index 20, the 21st row. Rows
    // go first, so a maze too big both ways is reported by its rows.
    if (Read.Maze->Rows > MaxSide) {
        return Over(Read.RowLines[At(MaxSide)], 1,
                    {{"{1} лабиринта", "{1} of the maze"}, {FileText::RowsCount(Read.Maze->Rows)}});
    }
    // The same for columns, placed on the first row at its first cell past the limit.
    if (Read.Maze->Cols > MaxSide) {
        return Over(Read.RowLines.front(), Read.FirstRowColumns[At(MaxSide)],
                    FileText::RowOf(Read.Maze->Cols));
    }
    return std::nullopt;
}

std::optional<TMazeError> SideFault(const TReadResult& Read, std::int32_t MaxSide,
                                    const std::string& Where) {
    return SideFault(Read, MaxSide, TMazeWords::Verbatim(Where));
}

// Walls are added only on the right and at the bottom, so Start, Finish and the way keep their
// coordinates. A 2 × 3 maze gets a third row of walls, a 3 × 2 one a third column.
TMazeData ToSquare(TMazeData&& Maze) {
    const std::int32_t Side = std::max(Maze.Rows, Maze.Cols);
    if (Maze.Rows != Side || Maze.Cols != Side) {
        for (auto& Row : Maze.Cells) {
            Row.resize(At(Side), 1);
        }
        Maze.Cells.resize(At(Side), std::vector<std::int32_t>(At(Side), 1));
        Maze.Rows = Side;
        Maze.Cols = Side;
    }
    return std::move(Maze);
}

// Works on a copy, so the caller's maze is left as it was.
TMazeData ToSquare(const TMazeData& Maze) {
    return ToSquare(TMazeData(Maze));
}
