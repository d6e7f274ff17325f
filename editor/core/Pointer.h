#pragma once
// Pointer: the pointer of one window, as a screen point and as a ray in the window's camera. When
// the window camera renders into a texture shown by a UI image on a canvas other than a screen-space
// overlay, screen points are turned into points of that image (its view points).
#include "editor/core/IRenderTextureCamera.h"
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fig {
class Canvas;
class CanvasScaler;
} // namespace fig

namespace fig::editor {

class RuntimeWindow;

class Pointer : public Behaviour {
    FIG_OBJECT(Pointer, Behaviour)
public:
    Pointer() = default;

    // The ray through ScreenPoint in the window's camera. With clamping on, a point outside the
    // camera's pixel rectangle (or a window without camera) gives a ray that hits nothing.
    virtual fig::Ray Ray() const;
    // The editor input's pointer 0 as a view point.
    virtual Vector2 ScreenPoint() const;

    bool ClampToCameraPixelRect() const { return m_clampToCameraPixelRect; }
    void SetClampToCameraPixelRect(bool clamp) { m_clampToCameraPixelRect = clamp; }

    void Awake() override;
    void Start() override;
    // Takes the window on its own object when none is set, the nearest canvas, and the window
    // camera's render-texture camera with the nearest canvas scaler.
    virtual void Init();

    // The window camera's screen projection of point; false without a camera.
    virtual bool WorldToScreenPoint(const Vector3& worldPoint, const Vector3& point, Vector2& screenPoint) const;
    // ScreenPoint.
    virtual bool XY(const Vector3& worldPoint, Vector2& screenPoint) const;
    // The window camera's camera-to-world matrix; false without a camera.
    virtual bool ToWorldMatrix(const Vector3& worldPoint, Matrix4x4& matrix) const;

    // The point itself, unless a render-texture camera shows the window camera on a canvas that is
    // not a screen-space overlay: then the point in the output image (scaled by a constant-size
    // canvas scaler's factor).
    Vector2 ScreenPointToViewPoint(Vector2 screenPoint) const;

    explicit operator fig::Ray() const { return Ray(); }

    RuntimeWindow* Window() const;

private:
    static fig::Ray NoHitRay();

    bool m_clampToCameraPixelRect = false;
    ServiceLink<IRenderTextureCamera> m_renderTextureCamera;
    Ref<CanvasScaler> m_canvasScaler;
    Ref<Canvas> m_canvas;
    Ref<RuntimeWindow> m_window;
};

} // namespace fig::editor
