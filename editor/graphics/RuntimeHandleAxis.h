#pragma once
// RuntimeHandleAxis: the part of a transform handle under the pointer or being dragged. Flags: a
// plane is the union of its two axes, XYZ all three.
#include <cstdint>

namespace fig::editor {

enum class RuntimeHandleAxis : uint32_t {
    None = 0,
    X = 1,
    Y = 2,
    XY = 3,
    Z = 4,
    XZ = 5,
    YZ = 6,
    XYZ = 7,
    Screen = 8,
    Free = 16,
    Snap = 32,
    Custom = 65536,
};

constexpr RuntimeHandleAxis operator|(RuntimeHandleAxis a, RuntimeHandleAxis b) {
    return RuntimeHandleAxis(uint32_t(a) | uint32_t(b));
}
constexpr RuntimeHandleAxis operator&(RuntimeHandleAxis a, RuntimeHandleAxis b) {
    return RuntimeHandleAxis(uint32_t(a) & uint32_t(b));
}
// True when any bit of `part` is set in `axis`.
constexpr bool HasAxis(RuntimeHandleAxis axis, RuntimeHandleAxis part) { return (axis & part) != RuntimeHandleAxis::None; }

} // namespace fig::editor
