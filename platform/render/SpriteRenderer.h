#pragma once
// SpriteRenderer: draws a sprite as a quad in the object's XY plane, tinted by a colour and
// optionally mirrored. Without a material of its own it uses the "Sprites/Default" shader.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace fig {

class SpriteRenderer final : public Renderer {
    FIG_OBJECT(SpriteRenderer, Renderer)
public:
    SpriteRenderer();

    Ref<Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite);
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip);

    Bounds WorldBounds() const override;
    int SubMeshCount() const override { return m_sprite ? 1 : 0; }
    Material* DrawMaterial(int index) const override;
    bool PrepareDraw(int subMesh, DrawCall& call, std::vector<Matrix4x4>& bones) override;

    static Material* DefaultMaterial();

private:
    void RebuildQuad();

    Ref<Sprite> m_sprite;
    Color m_color = Color::White;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_quadDirty = true;
    std::unique_ptr<Mesh> m_quad;
    PropertySheet m_block;
};

} // namespace fig
