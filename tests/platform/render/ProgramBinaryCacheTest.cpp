// The program cache's files: the byte layout round-trips, every kind of damage is refused with a
// reason, and the cache ignores (with a warning naming the file) anything it cannot trust.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/ProgramBinaryCache.h"
#include "platform/render/ProgramBinaryFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"

namespace fig::test {
namespace {

namespace fs = std::filesystem;

// Supplies one small valid record that the tests serialize, damage, store and read back. The first
// group works on bytes in memory through Serialize and Parse; the second puts files in a scratch
// folder and goes through the cache's Read and Write, counting the warnings logged on the way. The
// last test checks how the folder is chosen from environment variables and the application's data
// path, which are process-wide and so are put back afterwards.
ProgramBinaryFile Sample() {
    ProgramBinaryFile file;
    file.key = 0x0123456789abcdefull;
    file.driver = "Vendor | Renderer | OpenGL ES 3.2";
    file.format = 0x875f;
    file.binary = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    return file;
}

// Overwrites four bytes in place, lowest byte first: 5000 is 0x1388 and becomes 88 13 00 00. The
// vector must already reach at + 4.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

// The count must not exceed the size, or the erase range would be invalid.
void KeepFirst(std::vector<uint8_t>& bytes, size_t count) { bytes.erase(bytes.begin() + std::ptrdiff_t(count), bytes.end()); }

// Offsets in Sample().Serialize(): magic 0, key 8, driver length 16, driver 20.
constexpr size_t kDriverLengthAt = 16;
// Past the driver name come four bytes of format, then the binary's length. The sample's name has
// 33 characters, so the length is at 57, the nine binary bytes start at 61 and the 8-byte checksum
// at 70, giving 78 bytes in all.
const size_t kBinaryLengthAt = 20 + Sample().driver.size() + 4;

TEST(ProgramBinaryFileTest, RoundTripsEveryField) {
    const ProgramBinaryFile sample = Sample();
    std::string error;
    const std::optional<ProgramBinaryFile> parsed = ProgramBinaryFile::Parse(sample.Serialize(), error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->key, sample.key);
    EXPECT_EQ(parsed->driver, sample.driver);
    EXPECT_EQ(parsed->format, sample.format);
    EXPECT_EQ(parsed->binary, sample.binary);
}

TEST(ProgramBinaryFileTest, RefusesDamagedFilesSayingWhy) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    // Each case does one kind of damage, at offsets that hold for Sample() only. For example,
    // kBinaryLengthAt + 6 is 63, the third binary byte, and byte 9 is the second byte of the key.
    // The two huge lengths must be refused for being over a limit, not for running past the end of
    // the data.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "no FIGPROG1 header"},
        {"other magic", [](auto& b) { b[7] = '2'; }, "no FIGPROG1 header"},
        {"cut in the header", [](auto& b) { KeepFirst(b, 12); }, "ends inside its header"},
        {"huge driver name", [](auto& b) { PutU32(b, kDriverLengthAt, 5000); }, "driver name length 5000 is over"},
        {"huge binary", [](auto& b) { PutU32(b, kBinaryLengthAt, 0x7fffffff); }, "binary length 2147483647 is over"},
        {"cut in the binary", [](auto& b) { KeepFirst(b, kBinaryLengthAt + 4 + 3); }, "binary is cut short (3 of 9"},
        {"no checksum", [](auto& b) { KeepFirst(b, b.size() - 8); }, "checksum is missing"},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, "1 bytes follow the checksum"},
        {"flipped binary byte", [](auto& b) { b[kBinaryLengthAt + 6] ^= 0x40; }, "checksum does not match"},
        {"flipped key byte", [](auto& b) { b[9] ^= 0x01; }, "checksum does not match"},
    };
    for (const Case& c : cases) {
        // Serialized afresh for each case, so damage does not add up.
        std::vector<uint8_t> bytes = Sample().Serialize();
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(ProgramBinaryFile::Parse(bytes, error)) << c.name;
        // Only a fragment is looked for, so the rest of the message may change freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// ---------------------------------------------------------------------------------------------------
// The cache folder

class ProgramBinaryCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_folder);
        m_cache.SetFolder(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Goes round the cache's own Write, so that a test can plant any bytes under a name the cache
    // will look up.
    void WriteRaw(const fs::path& file, const std::vector<uint8_t>& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The process id keeps test processes running at the same time out of each other's folders.
    // Tests within one process reuse the name, which is why TearDown deletes the folder.
    fs::path m_folder = fs::temp_directory_path() / ("fig_program_cache_" + std::to_string(::getpid()));
    ProgramBinaryCache m_cache;
    LogCapture m_log;
};

TEST_F(ProgramBinaryCacheTest, KeysTellDriversAndStageSourcesApart) {
    // The first three keys differ at most in how the same letters are divided between the stages
    // or in their order, so joining the sources without marking the boundary would make "ab" + "c"
    // equal "a" + "bc".
    const uint64_t key = ProgramBinaryCache::Key("driver", "ab", "c");
    EXPECT_EQ(key, ProgramBinaryCache::Key("driver", "ab", "c"));
    EXPECT_NE(key, ProgramBinaryCache::Key("driver", "a", "bc")); // where one stage ends matters
    EXPECT_NE(key, ProgramBinaryCache::Key("driver", "c", "ab"));
    EXPECT_NE(key, ProgramBinaryCache::Key("other driver", "ab", "c"));
}

TEST_F(ProgramBinaryCacheTest, WrittenFileReadsBackAndAMissingOneIsSilent) {
    const ProgramBinaryFile sample = Sample();
    // Nothing has been written yet. This miss is also covered by the check below that no warning
    // was logged.
    EXPECT_FALSE(m_cache.Read(sample.key, sample.driver));
    ASSERT_TRUE(m_cache.Write(sample));
    const std::optional<ProgramBinaryFile> read = m_cache.Read(sample.key, sample.driver);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->binary, sample.binary);
    EXPECT_EQ(read->format, sample.format);
    EXPECT_TRUE(m_log.Of(LogType::Warning).empty());
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(ProgramBinaryCacheTest, UntrustedFilesAreIgnoredWithAWarningNamingThem) {
    const ProgramBinaryFile sample = Sample();
    ProgramBinaryFile otherKey = sample;
    // This file is well formed and its checksum is right, so only comparing the stored key with
    // the requested one can refuse it.
    otherKey.key ^= 1;
    std::vector<uint8_t> corrupt = sample.Serialize();
    // The last 8 bytes are the checksum, so 12 from the end is the sixth of the nine binary bytes.
    corrupt[corrupt.size() - 12] ^= 0xff;
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"corrupt", corrupt},
        {"another program's file under this name", otherKey.Serialize()},
        {"not a cache file", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& [name, bytes] : cases) {
        // Cleared for each case, so that exactly one warning must come from this read.
        m_log.Clear();
        WriteRaw(m_cache.FileFor(sample.key), bytes);
        EXPECT_FALSE(m_cache.Read(sample.key, sample.driver)) << name;
        const std::vector<std::string> warnings = m_log.Of(LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u) << name;
        EXPECT_NE(warnings[0].find(m_cache.FileFor(sample.key).string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("is ignored"), std::string::npos) << warnings[0];
    }
    m_log.Clear();
    ASSERT_TRUE(m_cache.Write(sample));
    // The key matches, so the stored driver name has to be compared too. The refusal must not
    // delete the file, because the last read of this test still needs it.
    EXPECT_FALSE(m_cache.Read(sample.key, "another driver"));
    const std::vector<std::string> warnings = m_log.Of(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("another driver"), std::string::npos) << warnings[0];
    // A good file written over a bad one is read again.
    EXPECT_TRUE(m_cache.Read(sample.key, sample.driver));
}

TEST_F(ProgramBinaryCacheTest, UnwritableFolderWarnsOnceAndAnEmptyFolderSwitchesTheCacheOff) {
    // A regular file used as a parent makes creating the folder fail even for a privileged user,
    // whom permission bits would not stop.
    WriteRaw(m_folder / "file", {1});
    m_cache.SetFolder(m_folder / "file" / "programs"); // under a regular file: cannot be made
    ProgramBinaryFile sample = Sample();
    EXPECT_FALSE(m_cache.Write(sample));
    // A different key makes this a second program, so the single warning below is not merely one
    // per program.
    sample.key += 1;
    EXPECT_FALSE(m_cache.Write(sample));
    const std::vector<std::string> warnings = m_log.Of(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot be stored"), std::string::npos) << warnings[0];

    // With no folder, both calls fail quietly: the warning count stays at the 1 from before.
    m_cache.SetFolder({});
    EXPECT_FALSE(m_cache.Write(sample));
    EXPECT_FALSE(m_cache.Read(sample.key, sample.driver));
    EXPECT_EQ(m_log.Of(LogType::Warning).size(), 1u);
}

// The variables override; a new user's cache goes to the platform's folder, an earlier user's stays.
TEST(ProgramBinaryCacheFolderTest, ComesFromTheVariablesThenThePlatformsFolder) {
    const fs::path home = fs::temp_directory_path() / ("figurine-cache-home-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left, since an existing cache
    // folder under this home changes the first result.
    fs::remove_all(home);
    // Keeps the settings of whoever runs the tests from deciding the results.
    const ScopedVariable homeVariable("HOME", home.c_str()), own("FIGURINE_PROGRAM_CACHE", nullptr),
        xdg("XDG_CACHE_HOME", nullptr);
    const fs::path previous = Application::PersistentDataPath();
    Application::SetPersistentDataPath("/platform/prefs");
    // The scratch home has no cache folder yet, so the application's data path is used.
    EXPECT_EQ(ProgramBinaryCache::FolderFromEnvironment(), "/platform/prefs/programs");
    // The mere existence of this folder makes it win over the data path.
    fs::create_directories(home / ".cache" / "figurine" / "programs");
    EXPECT_EQ(ProgramBinaryCache::FolderFromEnvironment(), home / ".cache" / "figurine" / "programs");
    {
        // XDG_CACHE_HOME goes ahead of the existing folder under home, and its own folder need not
        // exist.
        const ScopedVariable xdgSet("XDG_CACHE_HOME", "/xdg/cache");
        EXPECT_EQ(ProgramBinaryCache::FolderFromEnvironment(), "/xdg/cache/figurine/programs");
        // The program's own variable beats XDG_CACHE_HOME and is taken as it stands, relative and
        // with nothing appended.
        const ScopedVariable ownSet("FIGURINE_PROGRAM_CACHE", "own-cache");
        EXPECT_EQ(ProgramBinaryCache::FolderFromEnvironment(), "own-cache");
    }
    Application::SetPersistentDataPath(previous);
    fs::remove_all(home);
}

} // namespace
} // namespace fig::test
