/*
 * Keeps one table of 32 layer names for the whole program, without a lock, and turns names into
 * layer numbers and mask bits.
 */
#include "platform/core/Layers.h"

#include <array>
#include <stdexcept>

namespace fig {

namespace {
using Names = std::array<std::string, LayerMask::LayerCount>;

Names BuiltInNames() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on first use, so static initialisers elsewhere can already call it.
Names& LayerNames() {
    static Names names = BuiltInNames();
    return names;
}
} // namespace

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // "Default" and "UI" set bits 0 and 5, giving 33.
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 3. With
    // duplicate names the lowest layer wins.
    if (name.empty()) return -1;
    const Names& names = LayerNames();
    for (int i = 0; i < LayerCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return LayerNames()[size_t(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range("A layer must be in the range [0...31]");
    LayerNames()[size_t(layer)] = std::move(name);
}

void LayerMask::ResetNames() { LayerNames() = BuiltInNames(); }

} // namespace fig
