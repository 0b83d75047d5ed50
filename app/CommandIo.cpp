// The command line's input and output, with the system's reasons told in the user's language.
#include "CommandIo.h"

#include "MazeLimits.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first failure of standard output: later writes may seem to succeed into the buffer.
int OutputErrno = 0;

void KeepOutputFailure() {
    if (OutputErrno == 0) {
        // Zero in OutputErrno means no failure, so a failure that left errno at 0 is kept as EIO;
        // otherwise it would be lost.
        OutputErrno = errno != 0 ? errno : EIO;
    }
}

void PrintError(const std::string& Text) {
    std::fwrite(Text.data(), 1, Text.size(), stderr);
}

} // namespace

void HoldClosedStandardStreams() {
    for (int Fd = STDIN_FILENO; Fd <= STDERR_FILENO; ++Fd) {
        // The lowest free number is the one open() gives: Fd itself, as the lower ones are open.
        if (::fcntl(Fd, F_GETFD) == -1 && errno == EBADF) {
            ::open("/dev/null", O_RDONLY);
        }
    }
}

TLanguage CommandLanguage() {
    static const TLanguage Language =
        LanguageFromEnvironment([](const char* Name) -> const char* { return std::getenv(Name); });
    return Language;
}

std::string Tell(const TWords& Words, std::initializer_list<std::string_view> Args) {
    return Say(CommandLanguage(), Words, Args);
}

QString TellText(const TWords& Words, std::initializer_list<std::string_view> Args) {
    return QString::fromStdString(Tell(Words, Args));
}

std::string SystemReason(int Errno) {
    const auto Reason = [](const TWords& Words) { return Tell(Words); };
    switch (Errno) {
    case EACCES:
    case EPERM:
        return Reason({"нет доступа", "permission denied"});
    case ENOENT:
        return Reason({"нет такого файла или папки", "no such file or folder"});
    case EISDIR:
        return Reason({"это папка", "is a folder"});
    case ENOTDIR:
        return Reason({"часть пути — не папка", "a part of the path is not a folder"});
    case ENAMETOOLONG:
        return Reason({"слишком длинное имя", "name too long"});
    case ELOOP:
        return Reason({"петля ссылок", "too many levels of links"});
    case ENOSPC:
        return Reason({"нет места на устройстве", "no space left on device"});
    case EDQUOT:
        return Reason({"превышена дисковая квота", "disk quota exceeded"});
    case EROFS:
        return Reason({"файловая система только для чтения", "read-only file system"});
    case EIO:
        return Reason({"ошибка ввода-вывода", "input/output error"});
    case EPIPE:
        return Reason({"канал закрыт с той стороны", "broken pipe"});
    case EFBIG:
        return Reason({"файл слишком велик", "file too large"});
    case EBADF:
        return Reason({"поток закрыт", "stream closed"});
    case ENXIO:
    case ENODEV:
        return Reason({"нет такого устройства", "no such device"});
    case EMFILE:
    case ENFILE:
        return Reason({"открыто слишком много файлов", "too many open files"});
    case ENOMEM:
        return Reason({"не хватает памяти", "out of memory"});
    case ETXTBSY:
        return Reason({"файл занят", "file busy"});
    case EBUSY:
        return Reason({"устройство или ресурс занят", "device or resource busy"});
    case EAGAIN:
        return Reason({"ресурс временно недоступен", "resource temporarily unavailable"});
    default: {
        // The symbolic name, such as EINVAL, is the same in every language, unlike the text of
        // strerror. It is null for a number the C library does not know, and then the number
        // itself is shown.
        const char* Name = strerrorname_np(Errno);
        return Tell({"системная ошибка {1}", "system error {1}"},
                    {Name != nullptr ? std::string(Name) : std::to_string(Errno)});
    }
    }
}

std::string Quoted(std::string_view Text) {
    constexpr std::size_t Most = 40;
    std::size_t Points = 0;
    // The cut falls at the first byte of the 41st code point, so no character is split. Forty
    // Cyrillic letters, 80 bytes, come back whole; with one more, the first forty are followed by
    // the ellipsis.
    for (std::size_t I = 0; I < Text.size(); ++I) {
        // A code point begins at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(Text[I]) & 0xC0U) != 0x80U && Points++ == Most) {
            return std::string(Text.substr(0, I)) + "…";
        }
    }
    return std::string(Text);
}

void Out(std::string_view Text) {
    // A successful call may leave an old errno behind; cleared, it cannot pass for the reason of a
    // short write.
    errno = 0;
    if (std::fwrite(Text.data(), 1, Text.size(), stdout) != Text.size()) {
        KeepOutputFailure();
    }
}

std::string OutputFailure() {
    errno = 0;
    // The flush brings out failures that buffering had hidden, and ferror catches an earlier one
    // that the flush itself does not report. If Out has already kept a reason, that one stands.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        KeepOutputFailure();
    }
    return OutputErrno == 0 ? std::string() : SystemReason(OutputErrno);
}

void Note(const std::string& Text) {
    PrintError("prokhodchik: " + Text + "\n");
}

int UsageError(const std::string& Text) {
    Note(Text + "\n" + Tell({"Справка: prokhodchik --help", "Help: prokhodchik --help"}));
    return 2;
}

int FileError(const std::string& Name, const TMazeError& Error) {
    std::string Place = Name;
    // A line or column of 0 means the place is not known. The column is added only after a line,
    // as in "maze.txt:3:7", since alone it would read as a line number.
    if (Error.Line > 0) {
        Place += ":" + std::to_string(Error.Line);
        if (Error.Column > 0) {
            Place += ":" + std::to_string(Error.Column);
        }
    }
    Note(Place + ": " + Error.Text(CommandLanguage()));
    return 2;
}

int NamedError(const std::string& Name, const std::string& Text) {
    Note(Name + ": " + Text);
    return 2;
}

void NoteWindowSide(const std::string& Name, std::int32_t Side) {
    if (Side <= MaxSize) {
        return;
    }
    const std::string Where = Name == "-" ? Tell({"стандартный вывод", "standard output"}) : Name;
    Note(Where + ": " +
         Tell({"сторона лабиринта — {1}, а окно открывает не больше {2}; такие файлы "
               "прочтут «--solve» и «--check»",
               "the maze is {1} a side, and the window opens at most {2}; such files are "
               "read by “--solve” and “--check”"},
              {Count(CommandLanguage(), Side, CellCount), std::to_string(MaxSize)}));
}

bool SameFile(const std::string& One, const std::string& Other) {
    struct stat A {};
    struct stat B {};
    // stat follows links, so a link and its target compare equal. An inode number is unique only
    // within its device, hence both are compared. A name that cannot be examined makes the answer
    // false.
    return One != "-" && Other != "-" && ::stat(One.c_str(), &A) == 0 &&
           ::stat(Other.c_str(), &B) == 0 && A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

namespace {

constexpr char16_t ForeignByte = 0xDC00; // plus the byte, 0x80..0xFF

// The length of the UTF-8 sequence that begins Bytes, 0 when it is not one (an overlong form, a
// surrogate, past U+10FFFF, cut short).
std::size_t SequenceLength(std::string_view Bytes) {
    // Plain char may be signed, and a byte such as 0xC3 would then compare as negative.
    const auto Byte = [&Bytes](std::size_t I) { return static_cast<unsigned char>(Bytes[I]); };
    // Bytes must not be empty; the loop in ArgumentText sees to that.
    const unsigned char Lead = Byte(0);
    if (Lead < 0x80) {
        return 1;
    }
    std::size_t Length = 0;
    unsigned char Low = 0x80;
    unsigned char High = 0xBF;
    // 0xC0 and 0xC1 could begin only overlong forms, so the range starts at 0xC2.
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // give a surrogate, as ED A0 80 would give U+D800.
        Low = Lead == 0xE0 ? 0xA0 : 0x80;
        High = Lead == 0xED ? 0x9F : 0xBF;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF, as F4 90 80 80 would give U+110000.
        Low = Lead == 0xF0 ? 0x90 : 0x80;
        High = Lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so Byte(1) is never read past the end.
    if (Bytes.size() < Length || Byte(1) < Low || Byte(1) > High) {
        return 0;
    }
    for (std::size_t I = 2; I < Length; ++I) {
        if ((Byte(I) & 0xC0U) != 0x80U) {
            return 0;
        }
    }
    return Length;
}

// A kept byte at I; the second half of a pair (a character past U+FFFF) may look the same.
bool ForeignAt(const QString& Text, qsizetype I) {
    // For example, U+1F480 is stored as D83D DC80, and its second half lies in the range of kept
    // bytes. The high surrogate before it tells the two apart.
    const char16_t Unit = Text[I].unicode();
    return Unit >= ForeignByte + 0x80 && Unit <= ForeignByte + 0xFF &&
           !(I > 0 && Text[I - 1].isHighSurrogate());
}

} // namespace

QString ArgumentText(std::string_view Bytes) {
    QString Text;
    while (!Bytes.empty()) {
        const std::size_t Length = SequenceLength(Bytes);
        if (Length == 0) {
            // Only one byte is kept before decoding is tried again, so a stray 0xC3 before "A"
            // becomes U+DCC3 and the "A" is still read as itself.
            Text +=
                QChar(static_cast<char16_t>(ForeignByte + static_cast<unsigned char>(Bytes[0])));
            Bytes.remove_prefix(1);
        } else {
            Text += QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Length));
            Bytes.remove_prefix(Length);
        }
    }
    return Text;
}

std::string ArgumentBytes(const QString& Text) {
    std::string Bytes;
    qsizetype From = 0;
    // Runs of ordinary text convert at once; each kept byte goes back as it was.
    for (qsizetype I = 0; I <= Text.size(); ++I) {
        // The round at Text.size() writes out the last run; testing for it first keeps ForeignAt
        // from reading past the end.
        if (I == Text.size() || ForeignAt(Text, I)) {
            // The run stops short of the kept byte, because a lone surrogate has no UTF-8 form and
            // would not survive the conversion. Between two neighbouring kept bytes the run is
            // empty.
            Bytes += Text.sliced(From, I - From).toStdString();
            if (I < Text.size()) {
                Bytes += static_cast<char>(Text[I].unicode() - ForeignByte);
            }
            From = I + 1;
        }
    }
    return Bytes;
}

bool HasForeignBytes(const QString& Text) {
    for (qsizetype I = 0; I < Text.size(); ++I) {
        if (ForeignAt(Text, I)) {
            return true;
        }
    }
    return false;
}

TReadResult ReadInput(const std::string& Name, const TCharMapping& Mapping) {
    if (Name == "-") {
        return ReadMazeDescriptor(STDIN_FILENO, Mapping);
    }
    // Only the bare "-" means standard input, so a file of that name can be given as "./-".
    return ReadMazeFile(std::filesystem::path(Name), Mapping);
}

std::string WriteWholeFile(const std::string& Path, std::string_view Bytes) {
    // The result is 0 or an error number, which SystemReason puts into words.
    const int Failure = SaveWholeFile(Path, Bytes);
    return Failure == 0 ? std::string() : SystemReason(Failure);
}
