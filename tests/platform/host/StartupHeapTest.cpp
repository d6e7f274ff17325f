// The start-up heap: while the reserve stands, big blocks come from the heap and the reserve is on
// huge pages where the kernel offers them; after the release big blocks are mapped on their own.
#include "platform/host/StartupHeap.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sstream>
#include <string>

namespace fig {
namespace {

bool KernelOffersHugePages() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(file, modes);
    return !modes.empty() && modes.find("[never]") == std::string::npos;
}

// The THPeligible flag of the mapping holding `address` (/proc/self/smaps); -1 when not found.
int HugePageEligible(uintptr_t address) {
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t begin = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = address >= begin && address < end;
        } else if (inside && line.rfind("THPeligible:", 0) == 0) {
            return std::stoi(line.substr(12));
        }
    }
    return -1;
}

size_t BlocksMappedOnTheirOwn() { return mallinfo2().hblks; }

// A block the compiler may not leave out: the pointer escapes.
void* Allocate(size_t bytes) {
    static void* volatile escaped = nullptr;
    escaped = std::malloc(bytes);
    return escaped;
}

TEST(StartupHeap, BigBlocksComeFromTheHugePageHeapUntilTheRelease) {
    if (!StartupHeap::Supported()) GTEST_SKIP() << "not glibc's allocator";
    const size_t mapped = BlocksMappedOnTheirOwn();
    StartupHeap heap;
    heap.Reserve(size_t(8) << 20);
    heap.Reserve(size_t(1) << 20); // a standing reserve stays as it is
    ASSERT_TRUE(heap.Active());

    // Bigger than the reserve, so the heap must grow for it rather than hand out free memory.
    const size_t big = size_t(12) << 20;
    void* during = Allocate(big);
    EXPECT_EQ(BlocksMappedOnTheirOwn(), mapped);
    if (KernelOffersHugePages()) {
        ASSERT_LT(heap.HugeBegin(), heap.HugeEnd());
        EXPECT_GE(heap.HugeEnd() - heap.HugeBegin(), size_t(6) << 20);
        EXPECT_EQ(HugePageEligible(heap.HugeBegin()), 1);
    }
    std::free(during);

    heap.Release();
    EXPECT_FALSE(heap.Active());
    void* after = Allocate(2 * big);
    EXPECT_EQ(BlocksMappedOnTheirOwn(), mapped + 1);
    std::free(after);
}

TEST(StartupHeap, SizeFollowsTheScreenUpToTheHeapLimit) {
    EXPECT_LT(StartupHeap::ForScreen(540, 960), StartupHeap::ForScreen(1080, 1920));
    EXPECT_EQ(StartupHeap::ForScreen(8000, 8000), StartupHeap::MaxBytes);
    EXPECT_EQ(StartupHeap::ForScreen(-5, 960), StartupHeap::ForScreen(0, 0));
}

} // namespace
} // namespace fig
