#pragma once
// Sprite: a rectangle of a texture with a pivot, a border for sliced (nine-patch) drawing and a
// pixels-per-unit scale. Sprites load by name through Resources from PNG files; an optional
// "<name>.sprite.json" beside the PNG gives "rect" [x, y, w, h] in pixels, "pivot" [x, y] as
// fractions, "border" [left, bottom, right, top] in pixels and "pixelsPerUnit".
#include <filesystem>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Texture2D.h"

namespace fig {

class Sprite final : public Object {
    FIG_OBJECT(Sprite, Object)
public:
    Sprite() = default;
    // `rect` in texture pixels (clipped to the texture), `pivot` as fractions of the rect.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, const Rect& rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = Vector4::Zero);
    // A sprite over the whole of the PNG bytes of `asset`, shaped by the asset beside it with the
    // extension .sprite.json when the index lists one; bad PNG bytes give the fallback texture, as
    // Texture2D::Load does. Throws std::invalid_argument naming the asset for a bad or unreadable
    // .sprite.json.
    static std::unique_ptr<Sprite> Load(std::span<const uint8_t> png, std::string_view asset);

    Ref<Texture2D> GetTexture() const { return m_texture; }
    const Rect& GetRect() const { return m_rect; }
    // In pixels from the rect's lower left corner.
    Vector2 Pivot() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    Vector2 NormalizedPivot() const { return m_pivot; }
    const Vector4& Border() const { return m_border; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // The sprite's extent in local units, around the pivot.
    Bounds GetBounds() const;
    // The rect in texture coordinates (0..1).
    Rect UVRect() const;

private:
    Ref<Texture2D> m_texture;
    std::unique_ptr<Texture2D> m_ownedTexture; // when loaded from a file
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    Vector4 m_border;
    float m_pixelsPerUnit = 100.0f;
};

} // namespace fig
