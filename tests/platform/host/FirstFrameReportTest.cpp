// The first-frame report: one line with the monotonic time on the first present, written to the
// descriptor the variable names; bad values and gone readers warn and never stop the program.
#include "platform/host/FirstFrameReport.h"

#include "platform/core/Log.h"
#include "tests/support/LogCapture.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fig {
namespace {

// Nanoseconds on the monotonic clock, which setting the wall clock does not shift. The seconds are
// widened before multiplying so the product is computed in 64 bits: 5 s and 20 ns give 5000000020.
int64_t MonotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A pipe whose ends close with the test.
struct Pipe {
    Pipe() {
        EXPECT_EQ(pipe(fds), 0);
        // Lets Read return when the pipe is empty while its write end is still open; a blocking
        // read would wait there forever.
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
    }
    ~Pipe() {
        CloseReader();
        if (fds[1] >= 0) close(fds[1]);
    }
    // Leaves -1 behind, so the destructor's second call does not close a number that may by then
    // belong to another descriptor.
    void CloseReader() {
        if (fds[0] >= 0) close(fds[0]);
        fds[0] = -1;
    }
    // What was written so far.
    std::string Read() const {
        std::string text;
        char buffer[256];
        // Ends on 0, when the writers are gone, and on -1, when the pipe is merely empty for now.
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, size_t(n));
        return text;
    }
    int fds[2] = {-1, -1};
};

class FirstFrameReportTest : public ::testing::Test {
protected:
    std::vector<std::string> Warnings() const { return m_log.Of(LogType::Warning); }

    test::LogCapture m_log;
};

TEST_F(FirstFrameReportTest, FirstPresentWritesTheMonotonicTimeOnce) {
    Pipe pipe;
    FirstFrameReport report = FirstFrameReport::FromValue(std::to_string(pipe.fds[1]).c_str());
    // The two clock readings enclose the first Presented() alone, so a time taken when the report
    // was created, or at the second call, would fall outside them.
    const int64_t before = MonotonicNow();
    report.Presented();
    const int64_t after = MonotonicNow();
    report.Presented();

    const std::string text = pipe.Read();
    ASSERT_FALSE(text.empty());
    // The first newline being the last character also rules out a second line from the second
    // Presented().
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text; // one line
    const int64_t reported = std::stoll(text);
    EXPECT_GE(reported, before);
    EXPECT_LE(reported, after);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(FirstFrameReportTest, UnsetVariableReportsNothing) {
    FirstFrameReport::FromValue(nullptr).Presented();
    FirstFrameReport().Presented();
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(FirstFrameReportTest, BadValuesAreIgnoredWithAWarningNamingTheVariable) {
    Pipe readOnly;
    const std::string readEnd = std::to_string(readOnly.fds[0]);
    Pipe closed; // last, so that no later descriptor takes the closed number
    const std::string closedFd = std::to_string(closed.fds[1]);
    close(closed.fds[1]);
    // Keeps the destructor from closing this number again.
    closed.fds[1] = -1;
    const struct {
        std::string value;
        const char* why;
    } cases[] = {
        {"", "not a file descriptor number"},
        {"abc", "not a file descriptor number"},
        {"3x", "not a file descriptor number"},
        {" 3", "not a file descriptor number"},
        {"99999999999999999999", "not a file descriptor number"},
        {"-1", "cannot be negative"},
        {closedFd, "no such file descriptor is open"},
        {readEnd, "not open for writing"},
    };
    for (const auto& c : cases) {
        // Drops the previous case's warnings, so the counts below belong to this value alone.
        m_log.Clear();
        FirstFrameReport report = FirstFrameReport::FromValue(c.value.c_str());
        const std::vector<std::string> warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1u) << "'" << c.value << "'";
        EXPECT_NE(warnings[0].find("FIGURINE_FIRST_FRAME_FD='" + c.value + "'"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.why), std::string::npos) << warnings[0];
        // A refused value leaves a report that stays quiet: presenting must not add a second
        // warning to the one given on reading the value.
        report.Presented();
        EXPECT_EQ(Warnings().size(), 1u) << "'" << c.value << "'";
    }
    EXPECT_EQ(readOnly.Read(), "");
}

// Without the blocked signal, SIGPIPE would end the test program here.
TEST_F(FirstFrameReportTest, ReaderThatHasGoneIsAWarningNotAnEnd) {
    Pipe pipe;
    FirstFrameReport report = FirstFrameReport::FromValue(std::to_string(pipe.fds[1]).c_str());
    // With no reader left, the write in Presented() fails with EPIPE and raises SIGPIPE, whose
    // default action ends the process.
    pipe.CloseReader();
    report.Presented();
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("FIGURINE_FIRST_FRAME_FD"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(std::strerror(EPIPE)), std::string::npos) << warnings[0];
    // sigpending lists signals raised while blocked and not yet delivered. A SIGPIPE left there
    // would be delivered as soon as it was unblocked.
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE)); // nothing left to strike later
}

} // namespace
} // namespace fig
