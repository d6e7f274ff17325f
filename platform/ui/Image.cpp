/*
 * Builds the quads that show a sprite, either as one rectangle or as a bordered grid of up to
 * nine. Setters store a value and mark the canvas dirty; the geometry is computed afresh from the
 * current sprite, rect and canvas scaler when PopulateMesh is called. The sliced path runs through
 * FittedBorder, which sizes the border in canvas units, while texture coordinates keep using the
 * border in sprite pixels.
 */
#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <algorithm>

namespace fig {

FIG_DEFINE_TYPE(Image, t) {
    // Wrapped in lambdas because the registry stores a Ref while the accessors use plain pointers.
    t.Property("sprite", [](const Image& i) { return Ref<Sprite>(i.GetSprite()); },
               [](Image& i, Ref<Sprite> sprite) { i.SetSprite(sprite.Get()); })
        .Property("type", &Image::GetType, &Image::SetType)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
}

// ---------------------------------------------------------------------------------------------------
// Settings

Sprite* Image::GetSprite() const {
    return m_sprite.Get();
}

void Image::SetSprite(Sprite* sprite) {
    m_sprite = Ref<Sprite>(sprite);
    SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    m_type = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    m_preserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    m_fillCenter = fill;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The multiplier is a divisor in FittedBorder, so zero and negative values are raised to 0.01.
    m_pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
    SetVerticesDirty();
}

bool Image::HasBorder() const {
    return m_sprite && m_sprite->Border().SqrMagnitude() > 0.0f;
}

Texture* Image::MainTexture() const {
    return m_sprite ? m_sprite->GetTexture().Get() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Geometry

void Image::PopulateMesh(VertexHelper& vh) const {
    const Rect& rect = GetRectTransform()->GetRect();
    // A sliced image without a sprite or border falls through to the single quad. With a border,
    // preserveAspect has no effect.
    if (m_type == ImageType::Sliced && HasBorder()) {
        PopulateSliced(vh, rect);
        return;
    }
    vh.AddQuad(m_preserveAspect ? AspectRect(rect) : rect, SpriteUV(), GetColor());
}

Rect Image::SpriteUV() const {
    return m_sprite ? m_sprite->UVRect() : Rect(0, 0, 1, 1);
}

Rect Image::AspectRect(const Rect& rect) const {
    // Without a sprite, or with a height that cannot be divided by, the rect is used unchanged.
    if (!m_sprite || m_sprite->GetRect().height <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = m_sprite->GetRect().width / m_sprite->GetRect().height;
    Rect fitted = rect;
    const Vector2 pivot = GetRectTransform()->Pivot();
    // The sprite is relatively wider than the rect, so the width is kept and the height reduced. A
    // 200x100 sprite in a 100x100 rect gets height 50; with pivot y 0.5 it moves up by 25.
    if (spriteAspect > rect.width / rect.height) {
        fitted.height = rect.width / spriteAspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteAspect;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

float Image::ReferencePixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    // No canvas has placed the image yet, so the nearest one among its parents stands in.
    if (!canvas) canvas = GetSceneObject()->GetComponentInParent<Canvas>();
    const CanvasScaler* scaler = canvas ? canvas->RootCanvas()->GetSceneObject()->GetComponent<CanvasScaler>() : nullptr;
    return scaler ? scaler->ReferencePixelsPerUnit() : CanvasScaler::kDefaultReferencePixelsPerUnit;
}

// Needs a sprite, which HasBorder has confirmed in PopulateMesh. With 100 reference pixels per
// unit, a sprite at 100 and a multiplier of 2, a 20 pixel border becomes 10 units.
Vector4 Image::FittedBorder(const Rect& rect) const {
    const float unitsPerPixel =
        ReferencePixelsPerUnit() / (m_sprite->PixelsPerUnit() * m_pixelsPerUnitMultiplier);
    Vector4 border = m_sprite->Border() * unitsPerPixel;
    const float horizontal = border.x + border.z, vertical = border.y + border.w;
    if (horizontal > rect.width && horizontal > 0.0f) {
        // Both sides shrink by the same factor: left 20 and right 40 in a rect 30 wide are halved
        // to 10 and 20, which meet without overlapping. A negative width counts as 0.
        const float shrink = std::max(rect.width, 0.0f) / horizontal;
        border.x *= shrink;
        border.z *= shrink;
    }
    if (vertical > rect.height && vertical > 0.0f) {
        const float shrink = std::max(rect.height, 0.0f) / vertical;
        border.y *= shrink;
        border.w *= shrink;
    }
    return border;
}

void Image::PopulateSliced(VertexHelper& vh, const Rect& rect) const {
    const Vector4 border = FittedBorder(rect);
    const Vector4& pixels = m_sprite->Border();
    const Rect uv = SpriteUV();
    const Texture2D* texture = m_sprite->GetTexture().Get();
    const float texWidth = texture ? float(texture->Width()) : 1.0f;
    const float texHeight = texture ? float(texture->Height()) : 1.0f;
    // Four cut positions per axis bound three columns and three rows, from the rect's minimum to
    // its maximum.
    const float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
    // Uses the unscaled pixel border, so a shrunken border still shows its whole part of the
    // sprite. In a 64 pixel wide texture, a 16 pixel left border ends 0.25 after the sprite's left
    // edge.
    const float us[4] = {uv.XMin(), uv.XMin() + pixels.x / texWidth, uv.XMax() - pixels.z / texWidth,
                         uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + pixels.y / texHeight, uv.YMax() - pixels.w / texHeight,
                         uv.YMax()};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !m_fillCenter) continue;
            vh.AddQuad(Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                       Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), GetColor());
        }
}

} // namespace fig
