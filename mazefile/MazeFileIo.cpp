// Maze files on disk and descriptors: opening, reading up to the cap, and the system's reasons.
#include "FileText.h"
#include "MazeFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the system said, as a user of this program reads it.
std::string Reason(int Errno) {
    switch (Errno) {
    case EACCES:
    case EPERM:
        return "нет доступа";
    case EISDIR:
        return "это папка";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    case ELOOP:
        return "петля ссылок";
    case ENOENT:
        return "нет такого файла";
    case ENOTDIR:
        return "часть пути — не папка";
    case ENXIO:
    case ENODEV:
        return "нет такого устройства";
    case EIO:
        return "ошибка ввода-вывода";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case ENOMEM:
        return "не хватает памяти";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    case EOVERFLOW:
    case EFBIG:
        return "файл слишком велик";
    default:
        return "системная ошибка " + std::to_string(Errno);
    }
}

TReadResult Refused(std::string Text) {
    TReadResult Result;
    Result.Error = {0, 0, std::move(Text)};
    return Result;
}

std::string TooLarge(const std::string& Found) {
    return FileText::Said(Found, "не больше " + std::to_string(MaxFileBytes) + " байт (64 МиБ)");
}

// Closes the descriptor it was given whatever way the reading ends.
struct TFdCloser {
    int Fd;
    ~TFdCloser() { ::close(Fd); }
};

// Reads Fd to its end, at most MaxFileBytes: one byte more and the file is refused, whatever
// its size claimed to be.
TReadResult ReadAll(int Fd, std::uintmax_t SizeHint, const TCharMapping& Mapping) {
    std::string Bytes;
    Bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(SizeHint, MaxFileBytes) + 1));
    constexpr std::size_t Chunk = 1U << 16;
    const auto Most = static_cast<std::size_t>(MaxFileBytes) + 1;
    while (true) {
        const std::size_t Had = Bytes.size();
        // Read into what is reserved: a file of known size ends in it with no second buffer.
        if (Bytes.capacity() == Had) {
            Bytes.reserve(std::min(Most, std::max(2 * Had, Chunk)));
        }
        const std::size_t Room = std::min(Chunk, std::min(Bytes.capacity(), Most) - Had);
        Bytes.resize(Had + Room);
        const ssize_t Got = ::read(Fd, Bytes.data() + Had, Room);
        if (Got < 0) {
            if (errno == EINTR) {
                Bytes.resize(Had);
                continue;
            }
            return Refused(Reason(errno));
        }
        Bytes.resize(Had + static_cast<std::size_t>(Got));
        if (Got == 0) {
            break;
        }
        if (Bytes.size() > MaxFileBytes) {
            return Refused(TooLarge("больше " + std::to_string(MaxFileBytes) + " байт"));
        }
    }
    return ReadMaze(Bytes, Mapping);
}

// What an open descriptor holds, unless it is a folder or a regular file over the limit; a
// device is refused too where a path named it (standard input may well be a terminal).
TReadResult ReadOpened(int Fd, const TCharMapping& Mapping, bool RefuseDevices) {
    struct stat Info {};
    if (::fstat(Fd, &Info) != 0) {
        return Refused(Reason(errno));
    }
    if (S_ISDIR(Info.st_mode)) {
        return Refused(Reason(EISDIR));
    }
    if (RefuseDevices && (S_ISCHR(Info.st_mode) || S_ISBLK(Info.st_mode))) {
        return Refused("это устройство, а не файл");
    }
    const auto Size = static_cast<std::uintmax_t>(Info.st_size);
    if (S_ISREG(Info.st_mode) && Size > MaxFileBytes) {
        return Refused(TooLarge("файл в " +
                                Counted(static_cast<std::int64_t>(Size), "байт", "байта", "байт")));
    }
    // A size of 0 proves nothing (/proc, pipes): the reading itself finds the end.
    return ReadAll(Fd, S_ISREG(Info.st_mode) ? Size : 0, Mapping);
}

} // namespace

TReadResult ReadMazeFile(const std::filesystem::path& Path, const TCharMapping& Mapping) {
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        return Refused(Reason(errno));
    }
    const TFdCloser Closer{Fd};
    return ReadOpened(Fd, Mapping, true);
}

TReadResult ReadMazeDescriptor(int Fd, const TCharMapping& Mapping) {
    return ReadOpened(Fd, Mapping, false);
}

std::string WriteMaze(const TMazeData& Maze) {
    std::string Out(NativeHeader);
    Out += "\nsize " + std::to_string(Maze.Rows) + "\ngrenades " +
           std::to_string(Maze.Grenades.value_or(0)) + "\n";
    Out.reserve(Out.size() + At(Maze.Rows) * At(Maze.Cols + 1) + Maze.Way.size() * 10);
    for (std::int32_t R = 0; R < Maze.Rows; ++R) {
        for (std::int32_t C = 0; C < Maze.Cols; ++C) {
            const TCellPos P{R, C};
            Out += P == Maze.Start                 ? 's'
                   : P == Maze.Finish              ? 'f'
                   : Maze.Cells[At(R)][At(C)] == 1 ? '#'
                                                   : '.';
        }
        Out += '\n';
    }
    if (!Maze.Way.empty()) {
        // Counted from 1, as a student reads the rows and columns.
        Out += "way " + std::to_string(Maze.Way.size()) + "\n";
        for (const TCellPos& P : Maze.Way) {
            Out += std::to_string(P.Row + 1) + " " + std::to_string(P.Col + 1) + "\n";
        }
    }
    return Out;
}

std::string NativeRangeFault(const TMazeData& Maze) {
    if (Maze.Rows < 1 || Maze.Rows > MaxFileSide || Maze.Cols != Maze.Rows) {
        return "в файле .maze лабиринт квадратный, со стороной от 1 до " +
               std::to_string(MaxFileSide) + ", а этот " + std::to_string(Maze.Rows) + " × " +
               std::to_string(Maze.Cols);
    }
    if (const std::int32_t Grenades = Maze.Grenades.value_or(0);
        Grenades < 0 || Grenades > MaxFileGrenades) {
        return "в файле .maze предел гранат от 0 до " + std::to_string(MaxFileGrenades) +
               ", а этому лабиринту нужно " + std::to_string(Grenades);
    }
    return {};
}

std::optional<TMazeError> SideFault(const TReadResult& Read, std::int32_t MaxSide,
                                    const std::string& Where) {
    const std::string Limit = "не больше " + std::to_string(MaxSide) + " " + Where;
    if (!Read.Maze) {
        if (!Read.Error.TooLarge) {
            return std::nullopt;
        }
        // What was found stays; what was expected is this reader's limit.
        TMazeError Fault = Read.Error;
        const std::string Expected = "; ожидалось: ";
        Fault.Text = Fault.Text.substr(0, Fault.Text.find(Expected)) + Expected + Limit;
        return Fault;
    }
    if (Read.Maze->Rows > MaxSide) {
        return TMazeError{
            Read.RowLines[At(MaxSide)], 1,
            FileText::Said(Counted(Read.Maze->Rows, "строка", "строки", "строк") + " лабиринта",
                           Limit)};
    }
    if (Read.Maze->Cols > MaxSide) {
        return TMazeError{Read.RowLines.front(), Read.FirstRowColumns[At(MaxSide)],
                          FileText::Said(FileText::RowOf(Read.Maze->Cols), Limit)};
    }
    return std::nullopt;
}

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

TMazeData ToSquare(const TMazeData& Maze) {
    return ToSquare(TMazeData(Maze));
}
