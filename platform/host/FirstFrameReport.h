#pragma once
// FirstFrameReport: tells a watching process when the first frame was presented. A start-up
// benchmark sets FIGURINE_FIRST_FRAME_FD to a descriptor open for writing (a pipe's end it passes
// down); right after the first present, the CLOCK_MONOTONIC time in nanoseconds is written to it as
// one decimal line. The descriptor stays open. Without the variable nothing happens; a value that is
// not a descriptor open for writing is ignored with a warning naming the variable.
namespace fig {

class FirstFrameReport {
public:
    static constexpr const char* Variable = "FIGURINE_FIRST_FRAME_FD";

    FirstFrameReport() = default;
    // From the variable's value; null (unset) reports nothing.
    static FirstFrameReport FromValue(const char* value);
    static FirstFrameReport FromEnvironment();

    // Called after every present: writes the time on the first call only.
    void Presented();

private:
    explicit FirstFrameReport(int fd) : m_fd(fd) {}

    int m_fd = -1; // -1 once written, or when there is nothing to report to
};

} // namespace fig
