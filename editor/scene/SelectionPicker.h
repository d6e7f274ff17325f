#pragma once
// SelectionPicker: pixel-exact picking. The candidate renderers are drawn off-screen, each in the
// flat colour of its index (SelectionIdImage), through the id shader "Corvix/Tolvek/BoxSelectionShader",
// and the ids under a screen rectangle are read back: only what is visible and in front is found.
//
//   SelectionPicker picker(window, [](FilteringArgs& args) { ... args.SetCancel(true); });
//   std::vector<Ref<Renderer>> hit = picker.Pick({}, true);          // under the pointer
//   SelectionPicker::IdImage image = picker.BeginPick({});             // render once ...
//   hit = picker.EndPick(image, candidates, bounds);                 // ... read many times
//
// With no candidates given, every visible renderer without hide flags is a candidate. Each pick
// renders at the pixel size of the window's canvas and destroys its camera, texture and material at
// once. Candidates get "_SelectionColor" in their per-material property blocks (a slot without a
// block of its own starts from the renderer-wide one, so its normal look is kept).
#include "editor/scene/FilteringArgs.h"
#include "editor/scene/ISelectionPicker.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color32.h"
#include "platform/render/RenderTexture.h"

#include <functional>
#include <vector>

namespace fig {
class Camera;
class Renderer;
} // namespace fig

namespace fig::editor {

class RuntimeWindow;

class SelectionPicker : public ISelectionPicker {
public:
    using FilterCallback = std::function<void(FilteringArgs&)>;

    // An id image as read back: rows from the bottom up.
    struct IdImage {
        std::vector<Color32> pixels;
        int width = 0;
        int height = 0;
    };

    SelectionPicker(RuntimeWindow* window, FilterCallback filterCallback);
    ~SelectionPicker() override = default;

    // The renderers under the window pointer, or inside screen bounds (x and y used).
    std::vector<Ref<Renderer>> Pick(const std::vector<Ref<Renderer>>& renderers, bool filterObjects);
    std::vector<Ref<Renderer>> Pick(const std::vector<Ref<Renderer>>& renderers, const Bounds& bounds,
                                    bool filterObjects);
    // Renders the id image of the candidates at the canvas's pixel size.
    IdImage BeginPick(const std::vector<Ref<Renderer>>& renderers);
    // Reads the renderers from an image made earlier by BeginPick with the same candidates.
    std::vector<Ref<Renderer>> EndPick(const IdImage& image, const std::vector<Ref<Renderer>>& renderers);
    std::vector<Ref<Renderer>> EndPick(const IdImage& image, const std::vector<Ref<Renderer>>& renderers,
                                       const Bounds& bounds);
    // Renders at the canvas's pixel size and reads the renderers inside the screen bounds, unfiltered.
    std::vector<Ref<Renderer>> PixelPerfectDepthTest(const std::vector<Ref<Renderer>>& renderers,
                                                     const Bounds& bounds);

    void PickAtPointer(std::vector<Ref<Renderer>>& out) override;

    // Draws the candidates' ids as `camera` sees them into a width x height image (a negative size
    // means the camera's pixel size), in a texture of `format`. Empty when there is no camera or the
    // image cannot be made.
    static IdImage Render(const Camera* camera, const std::vector<Ref<Renderer>>& renderers, int width,
                          int height, RenderTextureFormat format = TextureFormat());
    // The colour format of the id texture: 8-bit ARGB, else 32-bit float ARGB, as the device offers.
    static RenderTextureFormat TextureFormat();

protected:
    // Every visible renderer in the scene without hide flags.
    virtual std::vector<Ref<Renderer>> GetRenderers();
    // The distinct renderers whose objects the filter callback did not cancel, in order.
    virtual std::vector<Ref<Renderer>> FilterObjects(FilteringArgs& args,
                                                     const std::vector<Ref<Renderer>>& renderers);

private:
    const std::vector<Ref<Renderer>>& CandidatesOr(const std::vector<Ref<Renderer>>& renderers,
                                                   std::vector<Ref<Renderer>>& scratch);
    std::vector<Ref<Renderer>> ReadInside(const IdImage& image, const std::vector<Ref<Renderer>>& renderers,
                                          const Bounds& bounds) const;
    Bounds PointerBounds() const;
    Camera* WindowCamera() const;

    Ref<RuntimeWindow> m_window;
    FilterCallback m_filterCallback;
};

} // namespace fig::editor
