#pragma once
// UlmDrawingSettings: what a handle passes to a drawing operation of RuntimeHandlesComponent: its
// pose, the selected part, its axis locks, and the property blocks the operation colours its draws
// with. Each operation uses a fixed number of blocks (position 11, rotation 5, scale 3) and calls
// Init with it; the blocks are made once and kept, so one settings object serves one kind of handle
// and drawing allocates nothing after the first time.
#include <optional>
#include <vector>

#include "editor/graphics/RuntimeHandleAxis.h"
#include "editor/model/LockObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace fig::editor {

class UlmDrawingSettings {
public:
    Vector3 Position = Vector3::Zero;
    Quaternion Rotation = Quaternion::Identity;
    Vector3 Scale = Vector3::One;
    RuntimeHandleAxis SelectedAxis = RuntimeHandleAxis::None;
    // The locks in force, or none.
    std::optional<editor::LockObject> LockObject;
    // Whether locked parts are still drawn, in the disabled colour.
    bool DrawLocked = true;

    // Makes at least `count` blocks; existing ones are kept, so only the first call allocates.
    void Init(int count) {
        if (m_propertyBlocks.size() < size_t(count)) m_propertyBlocks.resize(size_t(count));
    }
    std::vector<MaterialPropertyBlock>& PropertyBlocks() { return m_propertyBlocks; }

private:
    std::vector<MaterialPropertyBlock> m_propertyBlocks;
};

} // namespace fig::editor
