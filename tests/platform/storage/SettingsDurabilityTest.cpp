// A writer process is killed at a random moment; every write it had been told was done must be in
// the file afterwards, and the file must open as it is. Writes that meet a full disk or a folder
// turned read-only fail with an error naming the file, and take nothing written earlier with them.
//
// FIGURINE_CRASH_ROUNDS sets how many times the unlock writer is killed (default 200).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/NumberText.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/FailingFileLayer.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace fig {
namespace {

constexpr int kRounds = 5;
constexpr int kWritesPerChild = 1000000; // far more than a child gets through before it is killed

std::string Key(int round, int index) { return "round-" + std::to_string(round) + "/unlock-" + std::to_string(index); }
int Value(int round, int index) { return round * kWritesPerChild + index + 1; }

// The child: writes keys one by one and reports the index of each after SetInt returned true.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int round, int ackFd) {
    SettingsStore store(folder);
    if (!store.IsPersistent()) _exit(3);
    for (int i = 0; i < kWritesPerChild; ++i) {
        if (!store.SetInt(Key(round, i), Value(round, i)) || !store.SetInt("last", Value(round, i))) _exit(2);
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

bool ReadAck(int fd, int& index) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&index);
    while (got < sizeof index) {
        const ssize_t n = read(fd, bytes + got, sizeof index - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(SettingsDurabilityTest, AcknowledgedWritesSurviveSigkill) {
    test::TempFolder folder;
    std::mt19937 random(20240611);
    std::vector<std::pair<std::string, int>> acknowledged;
    int lastValue = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(folder.Path(), round, fds[1]);
        }
        close(fds[1]);

        // Kill after a random number of acknowledgements, then collect the ones already in the pipe.
        const int killAfter = std::uniform_int_distribution<int>(1, 150)(random);
        int index = 0;
        int seen = 0;
        while (seen < killAfter && ReadAck(fds[0], index)) {
            acknowledged.emplace_back(Key(round, index), Value(round, index));
            lastValue = Value(round, index);
            ++seen;
        }
        kill(child, SIGKILL);
        while (ReadAck(fds[0], index)) {
            acknowledged.emplace_back(Key(round, index), Value(round, index));
            lastValue = Value(round, index);
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;
        ASSERT_EQ(seen, killAfter);

        SettingsStore store(folder.Path());
        ASSERT_TRUE(store.IsPersistent());
        for (const auto& [key, value] : acknowledged) ASSERT_EQ(store.GetInt(key, -1), value) << key;
        // The last write may have landed without being acknowledged, but never an older value.
        EXPECT_GE(store.GetInt("last"), lastValue);
    }
}

// ---- Unlocks killed at random moments ------------------------------------------------------------

constexpr int kDefaultCrashRounds = 200;
constexpr int kLongestLifeMicroseconds = 20000;

int CrashRounds() {
    const char* text = std::getenv("FIGURINE_CRASH_ROUNDS");
    const ParsedNumber<int> rounds = ParseNumber<int>(text ? text : "");
    return rounds && rounds.value > 0 ? rounds.value : kDefaultCrashRounds;
}

std::string UnlockKey(int round, int index) {
    return "Canvas" + std::to_string(round) + "Unlock" + std::to_string(index);
}

// The child: opens the store and unlocks one key after the other, each acknowledged once SetInt
// returned true; killing it may land while it opens the file, writes, or checkpoints.
[[noreturn]] void UnlockUntilKilled(const std::filesystem::path& folder, int round, int ackFd) {
    SettingsStore store(folder);
    if (!store.IsPersistent()) _exit(3);
    for (int i = 0; i < kWritesPerChild; ++i) {
        if (!store.SetInt(UnlockKey(round, i), 1)) _exit(2);
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

// Runs one writer for `life` and kills it; returns the indices it acknowledged.
std::vector<int> KillUnlockWriter(const std::filesystem::path& folder, int round, std::chrono::microseconds life) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        UnlockUntilKilled(folder, round, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    std::vector<int> acknowledged;
    for (int index = 0; ReadAck(fds[0], index);) acknowledged.push_back(index);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;
    return acknowledged;
}

TEST(SettingsDurabilityTest, UnlockWriterKilledAtRandomMomentsLosesNothingAcknowledged) {
    test::TempFolder folder;
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> life(0, kLongestLifeMicroseconds);
    std::vector<std::vector<int>> acknowledged;
    const int rounds = CrashRounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        acknowledged.push_back(KillUnlockWriter(folder.Path(), round, std::chrono::microseconds(life(random))));

        test::LogCapture log;
        SettingsStore store(folder.Path());
        ASSERT_TRUE(store.IsPersistent());
        ASSERT_EQ(log.Count(), 0u) << "the store opens without a warning or an error";
        // This round's unlocks and the one before, which a later crash could have spoilt.
        for (int r = std::max(0, round - 1); r <= round; ++r)
            for (const int index : acknowledged[r]) ASSERT_EQ(store.GetInt(UnlockKey(r, index)), 1) << UnlockKey(r, index);
    }
    SettingsStore store(folder.Path());
    size_t total = 0;
    for (int round = 0; round < rounds; ++round) {
        total += acknowledged[round].size();
        for (const int index : acknowledged[round]) ASSERT_EQ(store.GetInt(UnlockKey(round, index)), 1);
    }
    EXPECT_GT(total, 0u) << "no writer got as far as an unlock";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

// ---- Full disk and read-only folder ------------------------------------------------------------

using test::FailingFileLayer;

constexpr int kEarlierUnlocks = 20;

struct FaultCase {
    const char* name;
    FailingFileLayer::Fault fault;
    int writesLetThrough; // how far into the commit the fault starts
};

TEST(SettingsDurabilityTest, UnlockMeetingFullDiskOrReadOnlyFolderFailsAndKeepsEarlierUnlocks) {
    using Fault = FailingFileLayer::Fault;
    const FaultCase cases[] = {
        {"disk full at the first write", Fault::DiskFull, 0},
        {"disk full in the middle of the commit", Fault::DiskFull, 1},
        {"read-only at the first write", Fault::ReadOnly, 0},
        {"read-only in the middle of the commit", Fault::ReadOnly, 1},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        FailingFileLayer layer;
        const std::string file = (folder.Path() / "settings.db").string();
        {
            SettingsStore store(folder.Path());
            ASSERT_TRUE(store.IsPersistent());
            for (int i = 0; i < kEarlierUnlocks; ++i) ASSERT_TRUE(store.SetInt(UnlockKey(0, i), 1));

            test::LogCapture log;
            layer.Fail(c.fault, c.writesLetThrough);
            EXPECT_FALSE(store.SetInt("HatUnlock", 1));
            ASSERT_TRUE(layer.Refused()) << "the fault never met a write";
            const std::vector<std::string> errors = log.Of(LogType::Error);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(file), std::string::npos) << "the error names the file: " << errors[0];
            EXPECT_NE(errors[0].find("'HatUnlock'"), std::string::npos) << errors[0];
            EXPECT_EQ(store.GetInt("HatUnlock"), 0) << "the unlock is not shown as granted";
            for (int i = 0; i < kEarlierUnlocks; ++i) EXPECT_EQ(store.GetInt(UnlockKey(0, i)), 1) << i;

            layer.Heal();
            EXPECT_TRUE(store.SetInt("ShoesUnlock", 1)) << "the store works again once the fault is gone";
        }
        test::LogCapture log;
        SettingsStore reopened(folder.Path());
        EXPECT_TRUE(reopened.IsPersistent());
        EXPECT_EQ(log.Count(), 0u);
        EXPECT_FALSE(reopened.HasKey("HatUnlock"));
        EXPECT_EQ(reopened.GetInt("ShoesUnlock"), 1);
        for (int i = 0; i < kEarlierUnlocks; ++i) EXPECT_EQ(reopened.GetInt(UnlockKey(0, i)), 1) << i;
    }
}

// Closing moves the log into the file and removes it; a fault there must leave the log to replay.
TEST(SettingsDurabilityTest, FullDiskOrReadOnlyFolderWhileClosingLosesNothing) {
    using Fault = FailingFileLayer::Fault;
    for (const Fault fault : {Fault::DiskFull, Fault::ReadOnly}) {
        SCOPED_TRACE(fault == Fault::DiskFull ? "disk full" : "read-only");
        test::TempFolder folder;
        FailingFileLayer layer;
        {
            SettingsStore store(folder.Path());
            for (int i = 0; i < kEarlierUnlocks; ++i) ASSERT_TRUE(store.SetInt(UnlockKey(0, i), 1));
            layer.Fail(fault);
        }
        EXPECT_TRUE(layer.Refused()) << "closing wrote nothing";
        layer.Heal();
        test::LogCapture log;
        SettingsStore reopened(folder.Path());
        EXPECT_TRUE(reopened.IsPersistent());
        EXPECT_EQ(log.Count(), 0u);
        for (int i = 0; i < kEarlierUnlocks; ++i) EXPECT_EQ(reopened.GetInt(UnlockKey(0, i)), 1) << i;
    }
}

} // namespace
} // namespace fig
