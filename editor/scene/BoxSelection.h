#pragma once
// BoxSelection: the rectangle dragged over a scene window. BeginSelect (from BoxSelectionInput on a
// press) starts a box at the pointer; each frame the rectangle grows from the start point towards
// the pointer (negative scale for a drag to the left or down) while the box holds the active tool;
// EndSelect (on release) decides what lies inside by the method in force, runs each object through
// Filtering and either raises Selection or assigns the editor selection. A box whose diagonal
// stays within 25 canvas units selects nothing: the press was a click.
//
// Lifecycle:
//   Awake      registers as the window's fallback IBoxSelection; makes the rectangle's canvas when
//              none is set (a child "BoxSelection" of this object's parent, sorting order 2, overlay
//              or camera space) and moves this object onto it; adds a canvas scaler (reference
//              pixels per unit 1), a BoxSelectionInput, the rectangle transform and the sliced image
//              ("Ulm_BoxSelection" unless Graphics is set); makes the pixel-exact picker.
//   Start      takes the window's view root and the camera of its canvas.
//   activation enables the rectangle's canvas with the window, disables it (and gives up the active
//              tool) when the window is deactivated.
//   OnDestroy  unregisters, gives up the active tool, drops the picker and destroys the canvas
//              object it made (with this object below it) at the end of the frame.
#include "editor/core/KuvComponent.h"
#include "editor/scene/BoxSelectionRenderer.h"
#include "editor/scene/IBoxSelection.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace fig {
class Camera;
class Image;
class Mesh;
class RectTransform;
class Renderer;
class Sprite;
} // namespace fig

namespace fig::editor {

class RuntimeTools;
struct ScreenBox;
struct ScreenProjector;

class BoxSelection : public KuvComponent, public IBoxSelection {
    FIG_OBJECT(BoxSelection, KuvComponent)
public:
    BoxSelection() = default;

    BeginBoxSelectionEvent& Begin() override { return m_begin; }
    BoxFilteringEvent& Filtering() override { return m_filtering; }
    BoxSelectionEvent& Selection() override { return m_selection; }
    bool IsDragging() const override { return m_isDragging; }
    bool IsThresholdPassed() const override;
    const Bounds& SelectionBounds() const override { return m_selectionBounds; }
    fig::Canvas* Canvas() const override { return m_canvas.Get(); }
    BoxSelectionMethod MethodOverride() const override;
    void SetMethodOverride(BoxSelectionMethod method) override { m_methodOverride = method; }
    BoxSelectionMethod Method() const { return m_method; }
    void SetMethod(BoxSelectionMethod method) { m_method = method; }

    fig::Sprite* Graphics() const;
    void SetGraphics(fig::Sprite* sprite);
    bool UseCameraSpace() const { return m_useCameraSpace; }
    void SetUseCameraSpace(bool value) { m_useCameraSpace = value; }
    Vector2 ScreenSpaceMargin() const { return m_screenSpaceMargin; }
    void SetScreenSpaceMargin(Vector2 margin) { m_screenSpaceMargin = margin; }
    RectTransform* Rectangle() const { return m_rectTransform.Get(); }

    // The picker's operations.
    std::vector<Ref<Renderer>> Pick(const std::vector<Ref<Renderer>>& renderers, bool filterObjects);
    std::vector<Ref<Renderer>> Pick(const std::vector<Ref<Renderer>>& renderers, const Bounds& bounds,
                                    bool filterObjects);
    SelectionPicker::IdImage BeginPick(const std::vector<Ref<Renderer>>& renderers);
    std::vector<Ref<Renderer>> EndPick(const SelectionPicker::IdImage& image,
                                       const std::vector<Ref<Renderer>>& renderers);
    std::vector<Ref<Renderer>> EndPick(const SelectionPicker::IdImage& image,
                                       const std::vector<Ref<Renderer>>& renderers, const Bounds& bounds);

    // Starts a box at the pointer (nothing while a tool is active or the window has no view root).
    void BeginSelect();
    // Ends a box: selects what lies inside when the threshold was passed.
    void EndSelect();
    // The objects inside a screen box by the method in force, filtered, in the order found; the
    // renderers tested are the enabled ones in the camera's frustum.
    std::vector<Ref<SceneObject>> ObjectsInside(const Bounds& screenBounds);

    void Start() override;
    void Update() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void OnWindowActivated() override;
    void OnWindowDeactivated() override;

private:
    void CreateCanvas();
    void CreateRectangle();
    bool GetPoint(Vector2& localPoint) const;
    Vector2 ClampedPointer() const;
    void SetRectangle(Vector2 position, Vector2 size, Vector2 scale = Vector2(1, 1));
    void HitTest();
    void TestRenderers(const Camera& camera, const Bounds& screenBounds, std::vector<Ref<SceneObject>>& out);
    bool PassesObjectTest(BoxSelectionMethod method, Renderer& renderer, const ScreenProjector& projector,
                          const ScreenBox& box);
    void AddFiltered(SceneObject* object, std::vector<Ref<SceneObject>>& out);
    void RaiseFilteringFromPicker(FilteringArgs& args);
    void ReleaseActiveTool();
    bool IsActiveTool() const;
    RuntimeTools* Tools() const;
    Vector3 PointerScreenPosition() const;

    BeginBoxSelectionEvent m_begin;
    BoxFilteringEvent m_filtering;
    BoxSelectionEvent m_selection;
    Ref<fig::Sprite> m_graphics;
    Ref<fig::Image> m_image;
    Ref<RectTransform> m_rectTransform;
    Ref<fig::Canvas> m_canvas;
    Ref<SceneObject> m_createdCanvas;
    bool m_isDragging = false;
    Vector3 m_startMousePosition;
    Vector2 m_startPt, m_endPt;
    Ref<Camera> m_windowCanvasCamera;
    Ref<RectTransform> m_windowRectTransform;
    Vector2 m_screenSpaceMargin{2, 2};
    bool m_useCameraSpace = false;
    BoxSelectionMethod m_method = BoxSelectionMethod::Vertex;
    BoxSelectionMethod m_methodOverride = BoxSelectionMethod::Vertex;
    Bounds m_selectionBounds;
    std::unique_ptr<BoxSelectionRenderer> m_selectionRenderer;
    FilteringArgs m_filteringArgs;
    // The objects already in the result of the running ObjectsInside call (cleared by each call; a
    // filter listener may destroy objects, so entries are only compared, never followed).
    std::unordered_set<const SceneObject*> m_inResult;
    // Scratch of the vertex test, kept so that a finished box does not allocate per skinned mesh.
    std::unique_ptr<Mesh> m_bakedMesh;
};

} // namespace fig::editor
