#pragma once
// MemorySampler: the process's resident memory, sampled now and then during a run, and the verdict
// on it: after the warm-up the memory must stay flat, the last sample within a given growth of the
// first sample after the warm-up.
#include <cstdint>

namespace fig::soak {

// The resident memory of this process in bytes (Linux: /proc/self/statm); 0 where unknown.
uint64_t ResidentBytes();

class MemorySampler {
public:
    // Frames up to warmUpFrames are the warm-up.
    explicit MemorySampler(int64_t warmUpFrames) : m_warmUpFrames(warmUpFrames) {}

    void Sample(int64_t frame, uint64_t bytes);

    uint64_t Peak() const { return m_peak; }
    uint64_t Baseline() const { return m_baseline; } // the first sample after the warm-up; 0 if none
    uint64_t Last() const { return m_last; }
    // (Last − Baseline) / Baseline; 0 without a baseline.
    double Growth() const;

private:
    int64_t m_warmUpFrames;
    uint64_t m_peak = 0;
    uint64_t m_baseline = 0;
    uint64_t m_last = 0;
};

} // namespace fig::soak
