/*
 * Reads a whole regular file into text or bytes under a size limit, through one template shared by
 * both public functions. The file is opened first, then its kind and size are checked on the open
 * descriptor, and only then is it read. The reported size serves as a first guess: reading goes on
 * to the actual end, and the limit is enforced again along the way. Each failure sets the error
 * text and returns nothing.
 */
#include "platform/core/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fig {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        // A failed open leaves -1 here, which must not be closed.
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISFIFO(mode)) return "is a pipe, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

std::string TooLarge(size_t maxBytes) {
    return "is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

// The reading for both kinds of result: text and bytes.
template <class Bytes>
std::optional<Bytes> ReadInto(const std::filesystem::path& path, size_t maxBytes, std::string& error) {
    auto fail = [&](const std::string& why) -> std::optional<Bytes> {
        error = path.string() + ": " + why;
        return std::nullopt;
    };
    // Non-blocking, so that opening a pipe with no writer returns at once; fstat then refuses it.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the answer holds for the file being
    // read even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail(KindOf(info.st_mode));
    if (info.st_size < 0 || uint64_t(info.st_size) > maxBytes) return fail(TooLarge(maxBytes));

    Bytes text(size_t(info.st_size), 0);
    size_t filled = 0;
    for (;;) {
        // A full buffer does not prove the end of the file, so it grows and reads again until read
        // returns 0. With 10 bytes and a limit of 100, the buffer goes from 10 to 101, the next
        // read gives 0, and the text is cut back to 10. The one byte above the limit is what
        // reveals a file that is too long.
        if (filled == text.size()) {
            if (text.size() > maxBytes) return fail(TooLarge(maxBytes));
            text.resize(std::min(maxBytes + 1, std::max<size_t>(text.size() * 2, 4096)));
        }
        const ssize_t n = ::read(file.Get(), text.data() + filled, text.size() - filled);
        // A signal interrupted the read before it got data; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0) break;
        filled += size_t(n);
    }
    if (filled > maxBytes) return fail(TooLarge(maxBytes));
    text.resize(filled);
    return text;
}

} // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes, std::string& error) {
    return ReadInto<std::string>(path, maxBytes, error);
}

std::optional<std::vector<uint8_t>> ReadRegularFileBytes(const std::filesystem::path& path, size_t maxBytes,
                                                         std::string& error) {
    return ReadInto<std::vector<uint8_t>>(path, maxBytes, error);
}

} // namespace fig
