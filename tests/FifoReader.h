// A named pipe in a test's folder with a reader on a thread of its own, to see what a save wrote
// into it; the reader gives up after a few seconds so a save that misses the pipe fails fast.
#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TFifoReader {
public:
    explicit TFifoReader(const QString& Path) : FPath(QFile::encodeName(Path).toStdString()) {
        Made = ::mkfifo(FPath.c_str(), 0600) == 0;
        // Opened for reading first and without waiting, so a writer's open finds a reader.
        FFd = Made ? ::open(FPath.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        if (FFd >= 0) {
            FThread = std::thread([this] { Drain(); });
        }
    }
    ~TFifoReader() { Take(); }
    TFifoReader(const TFifoReader&) = delete;
    TFifoReader& operator=(const TFifoReader&) = delete;

    [[nodiscard]] bool Ready() const { return FFd >= 0; }
    // What reached the reader: waits for the writer to close, or for the time-out.
    std::string Take() {
        if (FThread.joinable()) {
            FThread.join();
            ::close(FFd);
        }
        return FGot;
    }
    // Whether the path is still the pipe, not a file put in its place.
    [[nodiscard]] bool StillAPipe() const {
        struct stat Info {};
        return ::lstat(FPath.c_str(), &Info) == 0 && S_ISFIFO(Info.st_mode);
    }

private:
    void Drain() {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        char Buffer[4096];
        while (std::chrono::steady_clock::now() < Deadline) {
            const ssize_t Count = ::read(FFd, Buffer, sizeof Buffer);
            if (Count > 0) {
                FGot.append(Buffer, static_cast<std::size_t>(Count));
            } else if (Count == 0 && !FGot.empty()) {
                return; // the writer has closed its end
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    std::string FPath;
    bool Made = false;
    int FFd = -1;
    std::string FGot;
    std::thread FThread;
};
