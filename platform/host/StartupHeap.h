#pragma once
// StartupHeap: puts the memory that start-up allocates on huge pages. Opening the window, making
// the GL context, building the screen target and compiling the first frame's shaders allocate
// some 15 MiB, most of it touched for the first time; on 4 KiB pages every first touch is a page
// fault, and those faults take about a third of the time from the GL context to the first frame.
//
// Reserve grows the allocator's heap by `bytes` at once and asks the kernel for transparent huge
// pages over it (2 MiB a fault); while the reserve stands, big blocks come from the heap rather
// than from mappings of their own, so they land in it too. Release gives the allocator back its
// default thresholds: later big blocks are mapped on their own again and free memory at the top of
// the heap goes back to the system.
//
//   StartupHeap heap;
//   heap.Reserve(StartupHeap::ForScreen(540, 960));
//   ... open the window, draw the first frame ...
//   heap.Release();
//
// Only with glibc's allocator, and not under AddressSanitizer (whose allocator is its own): there
// both do nothing. A kernel without huge pages leaves the reserve on ordinary pages.
#include <cstddef>
#include <cstdint>

namespace fig {

class StartupHeap {
public:
    StartupHeap() = default;
    ~StartupHeap() { Release(); }
    StartupHeap(const StartupHeap&) = delete;
    StartupHeap& operator=(const StartupHeap&) = delete;

    // What start-up needs for a window of this size: the driver's and shader compiler's share plus
    // the screen target's colour and depth, at most MaxBytes.
    static size_t ForScreen(int width, int height);
    static constexpr size_t MaxBytes = size_t(30) << 20;
    static bool Supported();

    // Does nothing when a reserve stands already; `bytes` is capped at MaxBytes.
    void Reserve(size_t bytes);
    void Release();

    bool Active() const { return m_active; }
    // The part of the reserve given huge pages: whole 2 MiB pages inside it; empty when none.
    uintptr_t HugeBegin() const { return m_hugeBegin; }
    uintptr_t HugeEnd() const { return m_hugeEnd; }

private:
    bool m_active = false;
    uintptr_t m_hugeBegin = 0;
    uintptr_t m_hugeEnd = 0;
};

} // namespace fig
