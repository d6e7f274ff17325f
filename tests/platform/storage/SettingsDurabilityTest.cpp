// A writer process is killed at a random moment; every write it had been told was done must be in
// the file afterwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/TempFolder.h"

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

} // namespace
} // namespace fig
