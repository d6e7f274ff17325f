#pragma once
// Image: a graphic showing a sprite (white without one) tinted by its colour.
//
//   Simple  the sprite stretched over the rect; with preserveAspect it keeps the sprite's aspect,
//           centred around the pivot.
//   Sliced  nine-patch: the sprite's border (left, bottom, right, top, in sprite pixels) keeps its
//           size in canvas units (scaled by the sprite's pixels per unit relative to 100, and by
//           pixelsPerUnitMultiplier), the edges stretch along one axis and the centre along both.
//           Borders larger than the rect shrink in proportion.
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector4.h"
#include "platform/ui/Graphic.h"

namespace fig {

class Sprite;

enum class ImageType { Simple, Sliced };

class Image final : public Graphic {
    FIG_OBJECT(Image, Graphic)
public:
    Image() = default;

    Sprite* GetSprite() const;
    void SetSprite(Sprite* sprite);
    ImageType GetType() const { return m_type; }
    void SetType(ImageType type);
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill);
    float PixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    bool HasBorder() const;

    Texture* MainTexture() const override;
    void PopulateMesh(VertexHelper& vh) const override;

private:
    Rect SpriteUV() const;
    Rect AspectRect(const Rect& rect) const;
    void PopulateSliced(VertexHelper& vh, const Rect& rect) const;
    // The border in canvas units, shrunk to fit the rect.
    // The reference pixels per unit of the canvas scaler of the root canvas drawing the image.
    float ReferencePixelsPerUnit() const;
    Vector4 FittedBorder(const Rect& rect) const;

    Ref<Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    float m_pixelsPerUnitMultiplier = 1.0f;
};

} // namespace fig
