/*
 * Tells canvases when a graphic changes and supplies the mesh and material they draw by default. A
 * new colour or material, enabling, disabling and reparenting all end in Canvas::MarkDirtyAbove,
 * so the rebuild itself waits for the canvas' refresh. The canvas answers through
 * SetCanvasPlacement, and the reference kept there lets the graphic notify that canvas even after
 * moving out from under it.
 */
#include "platform/ui/Graphic.h"

#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VertexHelper.h"

namespace fig {

FIG_DEFINE_TYPE(Graphic, t) {
    t.template Requires<RectTransform>()
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

void Graphic::SetColor(const Color& color) {
    m_color = color;
    SetVerticesDirty();
}

Material* Graphic::GetMaterial() const {
    return m_material ? m_material.Get() : DefaultMaterial();
}

void Graphic::SetMaterial(Material* material) {
    m_material = Ref<Material>(material);
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    // The cast is unchecked: it relies on the RectTransform that the type registration requires.
    return static_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return m_canvas.Get();
}

void Graphic::PopulateMesh(VertexHelper& vh) const {
    vh.AddQuad(GetRectTransform()->GetRect(), Rect(0, 0, 1, 1), m_color);
}

void Graphic::SetVerticesDirty() {
    // Without a transform there is no canvas above to mark.
    if (GetTransform()) Canvas::MarkDirtyAbove(*GetTransform());
}

bool Graphic::Raycast(const Ray& ray, bool fromCamera) const {
    return RectTransformUtility::RectangleContainsRay(*GetRectTransform(), ray, fromCamera);
}

Material* Graphic::DefaultMaterial() {
    static Material* material = nullptr; // kept to the end of the process, past the object table's statics
    // Rebuilt once its shader is gone. That deletes the old material, so ask for it again rather
    // than keep the pointer.
    if (!material || !material->GetShader()) {
        delete material;
        material = new Material(Shader::Find("UI/Default"));
    }
    return material;
}

void Graphic::OnEnable() {
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    SetVerticesDirty();
    // Has to run before m_canvas is cleared, since it finds the canvas through it.
    MarkLastCanvasDirty();
    m_canvas = Ref<Canvas>();
    m_depth = -1;
}

void Graphic::OnTransformParentChanged() {
    SetVerticesDirty();
    MarkLastCanvasDirty();
}

// The canvas that drew the graphic last may no longer be above it: it must drop the graphic too.
void Graphic::MarkLastCanvasDirty() const {
    if (const Canvas* canvas = m_canvas.Get()) Canvas::MarkDirtyAbove(*canvas->GetTransform());
}

void Graphic::SetCanvasPlacement(Canvas* canvas, int depth) {
    m_canvas = Ref<Canvas>(canvas);
    m_depth = depth;
}

} // namespace fig
