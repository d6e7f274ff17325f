#pragma once
// RawImage: a graphic showing any texture (a render texture, a camera feed) over its rect, the
// uvRect part of it, tinted by its colour.
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace fig {

class RawImage final : public Graphic {
    FIG_OBJECT(RawImage, Graphic)
public:
    RawImage() = default;

    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    const Rect& UVRect() const { return m_uvRect; }
    void SetUVRect(const Rect& uv);

    Texture* MainTexture() const override;
    void PopulateMesh(VertexHelper& vh) const override;

private:
    Ref<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

} // namespace fig
