#pragma once
// ISpriteGizmoManager: the icons shown for objects whose components draw nothing themselves. A
// registration maps a component type to the material its gizmos are drawn with; it takes effect at
// the next Refresh.
#include "platform/core/TypeRegistry.h"

namespace fig {
class Material;
}

namespace fig::editor {

class ISpriteGizmoManager {
public:
    virtual ~ISpriteGizmoManager() = default;

    // Ignored, with a warning, when the material does not draw instanced.
    virtual void Register(const TypeInfo& type, fig::Material* material) = 0;
    // The material the type was registered with, or null.
    virtual fig::Material* Unregister(const TypeInfo& type) = 0;
    virtual void Refresh() = 0;
};

} // namespace fig::editor
