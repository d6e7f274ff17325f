/*
 * Draws one textured quad over the element's rect; the UV rect and colour are read when the mesh
 * is populated, so the setters just store the value and mark the vertices dirty.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace fig {

FIG_DEFINE_TYPE(RawImage, t) {
    (void)t;
}

Texture* RawImage::GetTexture() const {
    return m_texture.Get();
}

Texture* RawImage::MainTexture() const {
    return GetTexture();
}

void RawImage::SetTexture(Texture* texture) {
    m_texture = Ref<Texture>(texture);
    SetVerticesDirty();
}

void RawImage::SetUVRect(const Rect& uv) {
    m_uvRect = uv;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(VertexHelper& vh) const {
    vh.AddQuad(GetRectTransform()->GetRect(), m_uvRect, GetColor());
}

} // namespace fig
