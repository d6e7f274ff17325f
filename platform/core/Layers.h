#pragma once
// Layers 0..31 with names, and 32-bit layer masks. Built-in names: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the others are empty until named.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fig {

struct LayerMask {
    static constexpr int LayerCount = 32;

    uint32_t value = 0;

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && (value & (1u << layer)) != 0;
    }

    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static uint32_t GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // The layer with this name, or -1 (also for the empty name).
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for unnamed layers and for numbers outside 0..31.
    static std::string LayerToName(int layer);
    // Names a layer (0..31; std::out_of_range otherwise).
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names.
    static void ResetNames();
};

} // namespace fig
