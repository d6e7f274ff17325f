/*
 * Reads the process's resident page count from Linux and measures samples against a baseline taken
 * after the warm-up.
 */
#include "tests/soak/MemorySampler.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace fig::soak {

uint64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    uint64_t sizePages = 0;
    uint64_t residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    return residentPages * uint64_t(sysconf(_SC_PAGESIZE));
}

void MemorySampler::Sample(int64_t frame, uint64_t bytes) {
    m_peak = std::max(m_peak, bytes);
    m_last = bytes;
    // Zero means no baseline yet, so a reading that failed with 0 leaves it to the next sample.
    if (frame > m_warmUpFrames && m_baseline == 0) m_baseline = bytes;
}

double MemorySampler::Growth() const {
    if (m_baseline == 0) return 0.0;
    return (double(m_last) - double(m_baseline)) / double(m_baseline);
}

} // namespace fig::soak
