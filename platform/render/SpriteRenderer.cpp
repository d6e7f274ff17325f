/*
 * Turns a sprite into a four-vertex mesh and fills in the draw call for it. The setters only mark
 * the quad dirty, and PrepareDraw rebuilds it before the next draw, so several changes in a row
 * cost one rebuild. Colour and mirroring are baked into the vertices, while position, rotation and
 * scale come from the transform at draw time and need no rebuild.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig {

FIG_DEFINE_TYPE(SpriteRenderer, t) {
    t.DisallowMultiple()
        .Property("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY);
}

SpriteRenderer::SpriteRenderer() : m_quad(std::make_unique<Mesh>("Sprite")) {
    m_quad->SetHideFlags(HideFlags::HideAndDontSave);
}

Material* SpriteRenderer::DefaultMaterial() {
    // Made on the first call and kept for the rest of the program, shared by the renderers that
    // have no material of their own.
    static auto* material = new Material(Shader::Find("Sprites/Default"));
    return material;
}

void SpriteRenderer::SetSprite(Ref<Sprite> sprite) {
    m_sprite = sprite;
    m_quadDirty = true;
}

void SpriteRenderer::SetColor(const Color& color) {
    m_color = color;
    m_quadDirty = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
    m_flipX = flip;
    m_quadDirty = true;
}

void SpriteRenderer::SetFlipY(bool flip) {
    m_flipY = flip;
    m_quadDirty = true;
}

// Needs a live sprite, as it is dereferenced unchecked; PrepareDraw tests for one first.
void SpriteRenderer::RebuildQuad() {
    const Sprite* sprite = m_sprite.Get();
    const Bounds b = sprite->GetBounds();
    float x0 = b.Min().x, x1 = b.Max().x, y0 = b.Min().y, y1 = b.Max().y;
    // Swapping the corners while the texture coordinates stay put mirrors the picture about its
    // own middle, within the same bounds: x from -0.25 to 0.75 becomes 0.75 to -0.25. A single
    // flip also reverses the triangles' winding; two flips restore it.
    if (m_flipX) std::swap(x0, x1);
    if (m_flipY) std::swap(y0, y1);
    const Rect uv = sprite->UVRect();
    const Vector3 vertices[] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    const Vector2 uvs[] = {{uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}};
    const Color colors[] = {m_color, m_color, m_color, m_color};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    m_quad->Clear();
    m_quad->SetVertices(vertices);
    m_quad->SetUVs(0, uvs);
    m_quad->SetColors(colors);
    m_quad->SetTriangles(indices, 0);
    m_block.SetTexture(Material::MainTexId(), Ref<Texture>(sprite->GetTexture().Get()));
    m_quadDirty = false;
}

Bounds SpriteRenderer::WorldBounds() const {
    const Matrix4x4& world = GetTransform()->LocalToWorldMatrix();
    if (!m_sprite) return TransformBounds(Bounds(), world);
    return TransformBounds(m_sprite->GetBounds(), world);
}

Material* SpriteRenderer::DrawMaterial(int index) const {
    Material* own = Renderer::DrawMaterial(index);
    return own ? own : DefaultMaterial();
}

bool SpriteRenderer::PrepareDraw(int subMesh, DrawCall& call, std::vector<Matrix4x4>& /*bones*/) {
    if (!m_sprite || subMesh != 0) return false;
    if (m_quadDirty) RebuildQuad();
    // The call gets pointers to this renderer's mesh and block, so both must outlive its use.
    call.mesh = m_quad.get();
    call.subMesh = 0;
    call.objectToWorld = GetTransform()->LocalToWorldMatrix();
    if (const PropertySheet* user = BlockFor(0)) {
        PropertySheet merged = m_block;
        merged.Merge(*user);
        m_block = merged;
    }
    call.block = &m_block;
    return true;
}

} // namespace fig
