// Files written whole or not at all: a temporary file beside the target, renamed over it once
// it is whole; a device or a pipe written into as it is; a link written through.
#include "MazeFile.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where Path lies, so the temporary file is made in the same folder and the rename stays
// within one file system.
std::string FolderOf(const std::string& Path) {
    const std::size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos) {
        return ".";
    }
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

// The mode a new file gets from the user's mask, or the mode of the file it replaces.
mode_t ModeFor(const std::string& Path) {
    struct stat Old {};
    if (::stat(Path.c_str(), &Old) == 0 && S_ISREG(Old.st_mode)) {
        return Old.st_mode & 07777;
    }
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
}

// A symbolic link is written through, as an editor saves: the link stays and its file changes.
std::string LinkTarget(const std::string& Path) {
    struct stat Link {};
    if (::lstat(Path.c_str(), &Link) != 0 || !S_ISLNK(Link.st_mode)) {
        return Path;
    }
    std::unique_ptr<char, decltype(&std::free)> Real(::realpath(Path.c_str(), nullptr), &std::free);
    return Real != nullptr ? std::string(Real.get()) : Path;
}

bool WriteAll(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t Done = ::write(Fd, Bytes.data(), Bytes.size());
        if (Done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        Bytes.remove_prefix(static_cast<std::size_t>(Done));
    }
    return true;
}

} // namespace

int SaveWholeFile(const std::string& Named, std::string_view Bytes) {
    const std::string Path = LinkTarget(Named);
    // A device or a pipe is written into as it is: renaming a file over it would replace the
    // device itself, for every program, when run as root.
    struct stat Existing {};
    if (::stat(Path.c_str(), &Existing) == 0 && !S_ISREG(Existing.st_mode) &&
        !S_ISDIR(Existing.st_mode)) {
        const int Fd = ::open(Path.c_str(), O_WRONLY | O_CLOEXEC);
        if (Fd < 0) {
            return errno;
        }
        int Failure = WriteAll(Fd, Bytes) ? 0 : errno;
        if (::close(Fd) != 0 && Failure == 0) {
            Failure = errno;
        }
        return Failure;
    }
    std::string Temporary = FolderOf(Path) + "/.prokhodchik-XXXXXX";
    const int Fd = ::mkstemp(Temporary.data());
    if (Fd < 0) {
        return errno;
    }
    const bool Written =
        ::fchmod(Fd, ModeFor(Path)) == 0 && WriteAll(Fd, Bytes) && ::fsync(Fd) == 0;
    int Failure = Written ? 0 : errno;
    if (::close(Fd) != 0 && Failure == 0) {
        Failure = errno;
    }
    if (Failure == 0 && ::rename(Temporary.c_str(), Path.c_str()) != 0) {
        Failure = errno;
    }
    if (Failure != 0) {
        ::unlink(Temporary.c_str());
        return Failure;
    }
    return 0;
}
