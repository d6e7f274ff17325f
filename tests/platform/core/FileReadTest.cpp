/*
 * Checks a reader that returns a regular file's whole content up to a byte limit, or else nothing
 * and a message naming the path and the reason. The fixture gives each test a fresh folder to
 * write into and removes it afterwards.
 */
#include "platform/core/FileRead.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fig {
namespace {

namespace fs = std::filesystem;

class FileReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_dir = fs::temp_directory_path() / ("figurine-file-read-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // file before the path is returned.
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return m_dir / name;
    }

    fs::path m_dir;
};

TEST_F(FileReadTest, ReadsRegularFilesUpToTheLimit) {
    std::string error;
    // Ten bytes with a limit of ten: the limit itself is still allowed.
    EXPECT_EQ(ReadRegularFile(Write("ten", "0123456789"), 10, error), "0123456789") << error;
    EXPECT_EQ(ReadRegularFile(Write("empty", ""), 10, error), "") << error;
    const std::string big(100000, 'x'); // more than one read
    EXPECT_EQ(ReadRegularFile(Write("big", big), big.size(), error), big) << error;
    fs::create_symlink(m_dir / "ten", m_dir / "link");
    EXPECT_EQ(ReadRegularFile(m_dir / "link", 10, error), "0123456789") << error;
}

TEST_F(FileReadTest, RefusesWhatIsNotARegularFileOfTheSize) {
    ASSERT_EQ(mkfifo((m_dir / "pipe").c_str(), 0600), 0);
    // Eleven bytes, one more than the limit used below.
    Write("eleven", "0123456789a");
    struct Case {
        fs::path path;
        std::string reason;
    };
    const Case cases[] = {
        {m_dir / "missing", "cannot be read: No such file or directory"},
        {m_dir, "is a folder"},
        {"/dev/zero", "is a device, not a regular file"},
        {m_dir / "pipe", "is a pipe, not a regular file"}, // no writer: must not block either
        {m_dir / "eleven", "is larger than the limit of 10 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadRegularFile(c.path, 10, error)) << c.path;
        EXPECT_EQ(error, c.path.string() + ": " + c.reason);
    }
}

} // namespace
} // namespace fig
