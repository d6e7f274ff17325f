#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, later text). A graphic has a
// colour, a material (the shared "UI/Default" one unless set), a main texture, and fills its
// geometry in local space when its canvas rebuilds. Its depth is its place in the canvas' draw order
// (later in the hierarchy = higher = in front); raycasts hit it where its rect covers the point,
// when raycastTarget is on.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"

namespace fig {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;
class VertexHelper;

class Graphic : public Behaviour {
    FIG_OBJECT(Graphic, Behaviour)
public:
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    // The material drawn with: the one set, else DefaultMaterial().
    Material* GetMaterial() const;
    void SetMaterial(Material* material);
    // The texture bound as "_MainTex"; null draws the material's own.
    virtual Texture* MainTexture() const { return nullptr; }

    RectTransform* GetRectTransform() const;
    // The canvas drawing this graphic and its place in that canvas' order (-1 when not drawn), as of
    // the canvas' last refresh.
    Canvas* GetCanvas() const;
    int Depth() const { return GetCanvas() ? m_depth : -1; }

    // Appends the geometry in local space; the base fills the rect with the colour.
    virtual void PopulateMesh(VertexHelper& vh) const;
    // The geometry changed: the canvas rebuilds at its next refresh.
    void SetVerticesDirty();
    // Whether the view ray through a screen point (RectTransformUtility::ScreenRay) meets the
    // graphic's rect; fromCamera: the ray starts at a camera and hits behind it do not count.
    virtual bool Raycast(const Ray& ray, bool fromCamera) const;

    // Material of the "UI/Default" shader shared by graphics without their own.
    static Material* DefaultMaterial();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // Canvas use.
    void SetCanvasPlacement(Canvas* canvas, int depth);

protected:
    Graphic() = default;

private:
    void MarkLastCanvasDirty() const;

    Color m_color = Color::White;
    bool m_raycastTarget = true;
    Ref<Material> m_material;
    Ref<Canvas> m_canvas;
    int m_depth = -1;
};

} // namespace fig
