/*
 * Turns the variable's text into a checked descriptor and writes one timestamp line to it.
 * FromEnvironment passes the value to FromValue, which keeps the number only if it parses, is open
 * and allows writing, and otherwise holds -1. Presented returns at once on -1 and sets it after
 * its write, so there is one attempt, successful or not.
 */
#include "platform/host/FirstFrameReport.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fig {

namespace {

void Ignored(std::string_view value, std::string_view why) {
    Log::Warning("{0}='{1}' is ignored: {2}; the first frame is not reported", FirstFrameReport::Variable,
                 value, why);
}

// The descriptor the value names, or -1 with a warning.
int WritableDescriptor(std::string_view value) {
    const ParsedNumber<int> number = ParseNumber<int>(value);
    if (!number) {
        Ignored(value, "it is not a file descriptor number");
        return -1;
    }
    const int fd = number.value;
    if (fd < 0) {
        Ignored(value, "a file descriptor cannot be negative");
        return -1;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags == -1) {
        Ignored(value, "no such file descriptor is open");
        return -1;
    }
    // The access mode is a small field rather than separate bits, so it is masked out and compared
    // whole.
    if ((flags & O_ACCMODE) == O_RDONLY) {
        Ignored(value, "the file descriptor is not open for writing");
        return -1;
    }
    return fd;
}

// While alive, a write to a pipe whose reader has gone fails with EPIPE instead of ending the process
// by SIGPIPE; the signal raised meanwhile is discarded.
class SigpipeBlock {
public:
    SigpipeBlock() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~SigpipeBlock() {
        sigset_t pending;
        const timespec none{};
        // The pending signal is taken while still blocked, since restoring the mask first would
        // deliver it. When the caller already had SIGPIPE blocked, it stays pending.
        if (!sigismember(&m_previous, SIGPIPE) && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE))
            sigtimedwait(&m_pipe, nullptr, &none);
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

private:
    sigset_t m_pipe, m_previous;
};

// Writes all of `text`; 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view text) {
    const SigpipeBlock block;
    // A pipe may accept only part of the text: if 10 of 16 bytes go out, the next pass writes the
    // other 6.
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // Counted as a failure, because retrying a write that makes no progress could loop
        // forever.
        if (n == 0) return EIO;
        text.remove_prefix(size_t(n));
    }
    return 0;
}

} // namespace

FirstFrameReport FirstFrameReport::FromValue(const char* value) {
    return value ? FirstFrameReport(WritableDescriptor(value)) : FirstFrameReport();
}

FirstFrameReport FirstFrameReport::FromEnvironment() {
    return FromValue(std::getenv(Variable));
}

void FirstFrameReport::Presented() {
    if (m_fd < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The seconds are widened to 64 bits before multiplying: 5 s and 20 ns give 5000000020, too
    // large for 32 bits.
    const std::string line = std::to_string(int64_t(now.tv_sec) * 1000000000 + now.tv_nsec) + "\n";
    if (const int error = WriteAll(m_fd, line))
        Log::Warning("{0}: the first frame's time cannot be written to file descriptor {1}: {2}", Variable,
                     m_fd, std::strerror(error));
    m_fd = -1;
}

} // namespace fig
