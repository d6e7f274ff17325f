#pragma once
// CustomOutlinePrepass: a scene-set renderer and prepass material for the outline of its object.
// No per-frame work.
#include "editor/graphics/ICustomOutlinePrepass.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace fig::editor {

class CustomOutlinePrepass : public Behaviour, public ICustomOutlinePrepass {
    FIG_OBJECT(CustomOutlinePrepass, Behaviour)
public:
    CustomOutlinePrepass() = default;

    fig::Renderer* GetRenderer() const override { return Renderer.Get(); }
    fig::Material* GetOutlinePrepassMaterial() const override { return PrepassMaterial.Get(); }

    Ref<fig::Renderer> Renderer;
    Ref<fig::Material> PrepassMaterial;
};

} // namespace fig::editor
