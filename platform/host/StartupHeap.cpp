#include "platform/host/StartupHeap.h"

#include "platform/core/AddressSanitizer.h"

#include <algorithm>
#include <cstdlib>

#if defined(__GLIBC__) && !defined(FIG_ADDRESS_SANITIZER)
#define FIG_STARTUP_HEAP 1
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace fig {

namespace {

// The driver, the shader compiler and the engine's own start-up, measured at about 12 MiB.
constexpr size_t kBaseBytes = size_t(12) << 20;

} // namespace

size_t StartupHeap::ForScreen(int width, int height) {
    const size_t pixels = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    return std::min(kBaseBytes + pixels * 8, MaxBytes); // RGBA8 colour, 24-bit depth with stencil
}

#if defined(FIG_STARTUP_HEAP)

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
// glibc serves blocks below the mmap threshold from the heap; 32 MiB is the highest it takes.
constexpr int kReserveMmapThreshold = 32 << 20;
// glibc's defaults for both thresholds.
constexpr int kDefaultThreshold = 128 * 1024;

} // namespace

bool StartupHeap::Supported() { return true; }

void StartupHeap::Reserve(size_t bytes) {
    if (m_active) return;
    bytes = std::min(bytes, MaxBytes);
    mallopt(M_MMAP_THRESHOLD, kReserveMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, int(2 * bytes)); // the freed block must stay in the heap
    m_active = true;
    void* block = std::malloc(bytes);
    if (!block) return;
    const uintptr_t begin = reinterpret_cast<uintptr_t>(block);
    std::free(block); // back to the top of the heap, still mapped
    const uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first && madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0) {
        m_hugeBegin = first;
        m_hugeEnd = last;
    }
}

void StartupHeap::Release() {
    if (!m_active) return;
    mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
    mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
    m_active = false;
    m_hugeBegin = m_hugeEnd = 0;
}

#else

bool StartupHeap::Supported() { return false; }
void StartupHeap::Reserve(size_t) {}
void StartupHeap::Release() {}

#endif

} // namespace fig
