/*
 * Finds the renderers visible under a screen rectangle by drawing each in a colour made from its
 * list index and reading the pixels back. A pick resolves the candidate list, Render draws it
 * through a short-lived camera, ReadInside maps the pixels back to list entries, and FilterObjects
 * lets the callback reject some. The position in the candidate list is the only link between a
 * pixel and a renderer, so drawing and reading need the same list in the same order.
 */
#include "editor/scene/SelectionPicker.h"

#include "editor/core/IKuvCamera.h"
#include "editor/core/IKuvGraphics.h"
#include "editor/core/IOC.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/IRenderPipelineCameraUtility.h"
#include "editor/graphics/IRenderersCache.h"
#include "editor/graphics/KuvCamera.h"
#include "editor/scene/SelectionIdImage.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace fig::editor {

namespace {

constexpr const char* kShaderName = "Corvix/Tolvek/BoxSelectionShader";
constexpr const char* kColorProperty = "_SelectionColor";
constexpr std::array kPreferredFormats{RenderTextureFormat::ARGB32, RenderTextureFormat::ARGBFloat};
constexpr int kDepthBits = 16;

// Class-wide picking state, found once on first use.
struct PickingResources {
    Ref<Shader> shader;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
};

const PickingResources& Resources() {
    // The local static runs its initialiser once, on the first call, and keeps the shader
    // reference afterwards. The first supported format in the list wins; if neither is supported,
    // the ARGB32 default stays.
    static const PickingResources resources = [] {
        PickingResources r;
        r.shader = Shader::Find(kShaderName);
        const auto* supported =
            std::find_if(kPreferredFormats.begin(), kPreferredFormats.end(),
                         [](RenderTextureFormat f) { return RenderTexture::SupportsFormat(f); });
        if (supported != kPreferredFormats.end()) r.format = *supported;
        return r;
    }();
    return resources;
}

// Gives every material slot of renderer `index` the colour of its id.
void SetIdColor(Renderer& renderer, uint32_t index) {
    // Index 0 becomes id 1, because id 0 means no object. Index 299 becomes id 300 = 1 * 256 + 44,
    // so red 0, green 1, blue 44.
    const Color color = EncodeSelectionId(index + 1);
    MaterialPropertyBlock block;
    for (size_t slot = 0; slot < renderer.SharedMaterials().size(); ++slot) {
        renderer.GetPropertyBlock(block, int(slot));
        if (block.IsEmpty()) renderer.GetPropertyBlock(block);
        // Only this property is changed in the block just read; the slot's other overrides are
        // written back with it.
        block.SetColor(kColorProperty, color);
        renderer.SetPropertyBlock(block, int(slot));
    }
}

bool HasAnyMaterial(const Renderer& renderer) {
    const auto& materials = renderer.SharedMaterials();
    return std::any_of(materials.begin(), materials.end(), [](const Ref<Material>& m) { return bool(m); });
}

// The temporary camera: the window camera's view, no scene renderers, white background.
void ConfigureIdCamera(Camera& camera, const Camera& source, RenderTexture& target) {
    // The copy comes first, since the calls below override parts of what it brings over.
    camera.CopyFrom(source);
    camera.SetEnabled(false);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color::White);
    if (auto* pipeline = IOC::Resolve<IRenderPipelineCameraUtility>()) {
        pipeline->ResetCullingMask(&camera);
        pipeline->EnablePostProcessing(&camera, false);
        pipeline->SetBackgroundColor(&camera, Color::White);
    } else {
        // With an empty culling mask the camera draws no scene layers by itself, so the image
        // holds just what the drawer adds.
        camera.SetCullingMask(0);
    }
    camera.SetAllowHDR(false);
    // Multisampling would blend colours along edges, and a blended colour decodes to the id of
    // some unrelated renderer.
    camera.SetAllowMSAA(false);
    camera.SetDepthTextureMode(DepthTextureMode::None);
    camera.SetTargetTexture(&target);
    camera.SetRect(Rect(0, 0, 1, 1));
    // The source's aspect is kept so that the projection matches the window's view even where
    // rounding gives the texture slightly different proportions.
    camera.SetAspect(source.Aspect());
}

// The graphics camera that draws the candidates with the id material, made through the editor's
// graphics service when there is one.
IKuvCamera* CreateIdDrawer(Camera& camera) {
    if (auto* graphics = IOC::Resolve<IKuvGraphics>())
        return graphics->CreateCamera(&camera, CameraEvent::AfterForwardAlpha, false, true);
    SceneObject* object = camera.GetSceneObject();
    const bool wasActive = object->ActiveSelf();
    // The object is switched off while the component is added, so that its event and cache are set
    // before it becomes active; afterwards the earlier state is restored.
    object->SetActive(false);
    auto* drawer = object->AddComponent<KuvCamera>();
    drawer->SetEvent(CameraEvent::AfterForwardAlpha);
    drawer->CreateRenderersCache();
    object->SetActive(wasActive);
    return drawer;
}

} // namespace

SelectionPicker::SelectionPicker(RuntimeWindow* window, FilterCallback filterCallback)
    : m_window(window), m_filterCallback(std::move(filterCallback)) {}

RenderTextureFormat SelectionPicker::TextureFormat() {
    return Resources().format;
}

SelectionPicker::IdImage SelectionPicker::Render(const Camera* source,
                                                 const std::vector<Ref<Renderer>>& renderers, int width,
                                                 int height, RenderTextureFormat format) {
    IdImage image;
    if (!source) return image;
    // One negative size replaces both with the camera's own, whereas a size of zero gives an empty
    // image.
    if (width < 0 || height < 0) {
        width = source->PixelWidth();
        height = source->PixelHeight();
    }
    if (width <= 0 || height <= 0) return image;
    const PickingResources& resources = Resources();
    // Renderers in a static batch are passed over but still use up their index, so the ids of the
    // others keep matching their places in the list.
    for (size_t i = 0; i < renderers.size(); ++i)
        if (Renderer* r = renderers[i].Get(); r && !r->IsPartOfStaticBatch()) SetIdColor(*r, uint32_t(i));

    // Remembered so that the caller's active render target can be put back once the temporary one
    // is done with.
    RenderTexture* previous = RenderTexture::Active();
    RenderTexture* target =
        RenderTexture::GetTemporary(width, height, kDepthBits, format, 1, FilterMode::Point);
    SceneObject* object = SceneObject::Create("BoxSelectionCamera", false);
    auto* camera = object->AddComponent<Camera>();
    ConfigureIdCamera(*camera, *source, *target);
    object->SetActive(true);
    auto material = std::make_unique<Material>(resources.shader);
    IKuvCamera* drawer = CreateIdDrawer(*camera);
    // Without a drawer or a cache the image stays empty, but the cleanup below still runs.
    if (IRenderersCache* cache = drawer ? drawer->RenderersCache() : nullptr) {
        cache->SetMaterialOverride(material.get());
        for (const Ref<Renderer>& link : renderers)
            if (Renderer* r = link.Get(); r && !r->IsPartOfStaticBatch() && HasAnyMaterial(*r))
                cache->Add(r, true, false);
        // The order matters: the cache is filled, the command buffer is rebuilt from it, and only
        // then does the camera render and the texture get read.
        drawer->RefreshCommandBuffer();
        camera->Render();
        image.pixels = target->ReadPixels();
        image.width = width;
        image.height = height;
        cache->Clear();
    }
    RenderTexture::SetActive(previous);
    RenderTexture::ReleaseTemporary(target);
    // The drawer goes before the object, because in the fallback it is a component of that object.
    // The material is freed last, when the function returns.
    if (drawer) drawer->Destroy();
    DestroyImmediate(object);
    return image;
}

Camera* SelectionPicker::WindowCamera() const {
    RuntimeWindow* window = m_window.Get();
    return window ? window->Camera() : nullptr;
}

SelectionPicker::IdImage SelectionPicker::BeginPick(const std::vector<Ref<Renderer>>& renderers) {
    RuntimeWindow* window = m_window.Get();
    Canvas* canvas = window ? window->Canvas() : nullptr;
    const Rect pixels =
        canvas ? canvas->PixelRect() : Rect(0, 0, float(Screen::Width()), float(Screen::Height()));
    // CandidatesOr may return a reference to this vector, so it has to live until Render is done.
    std::vector<Ref<Renderer>> scratch;
    return Render(WindowCamera(), CandidatesOr(renderers, scratch), int(std::lround(pixels.width)),
                  int(std::lround(pixels.height)));
}

std::vector<Ref<Renderer>> SelectionPicker::EndPick(const IdImage& image,
                                                    const std::vector<Ref<Renderer>>& renderers) {
    return EndPick(image, renderers, PointerBounds());
}

std::vector<Ref<Renderer>> SelectionPicker::EndPick(const IdImage& image,
                                                    const std::vector<Ref<Renderer>>& renderers,
                                                    const Bounds& bounds) {
    std::vector<Ref<Renderer>> scratch;
    // An empty list is gathered from the scene again here, so the ids in the image fit only if
    // that yields the same renderers in the same order as when it was drawn.
    return ReadInside(image, CandidatesOr(renderers, scratch), bounds);
}

std::vector<Ref<Renderer>> SelectionPicker::ReadInside(const IdImage& image,
                                                       const std::vector<Ref<Renderer>>& renderers,
                                                       const Bounds& bounds) const {
    std::vector<Ref<Renderer>> found;
    const Camera* camera = WindowCamera();
    if (!camera) return found;
    const Vector3 lo = bounds.Min(), hi = bounds.Max();
    // The bounds are in screen pixels while the image may differ in size from the camera's
    // rectangle, so the block is scaled between the two.
    const PixelBlock block = TextureBlockOf(Vector2(lo.x, lo.y), Vector2(hi.x, hi.y), camera->PixelRect(),
                                            image.width, image.height);
    std::vector<uint32_t> indices;
    std::vector<uint8_t> seen;
    SelectionIdImage{image.pixels, image.width, image.height}.ReadIndices(block, renderers.size(), indices,
                                                                          seen);
    found.reserve(indices.size());
    for (uint32_t index : indices)
        if (renderers[index]) found.push_back(renderers[index]);
    return found;
}

std::vector<Ref<Renderer>> SelectionPicker::PixelPerfectDepthTest(const std::vector<Ref<Renderer>>& renderers,
                                                                  const Bounds& bounds) {
    return ReadInside(BeginPick(renderers), renderers, bounds);
}

std::vector<Ref<Renderer>> SelectionPicker::Pick(const std::vector<Ref<Renderer>>& renderers,
                                                 bool filterObjects) {
    return Pick(renderers, PointerBounds(), filterObjects);
}

std::vector<Ref<Renderer>> SelectionPicker::Pick(const std::vector<Ref<Renderer>>& renderers,
                                                 const Bounds& bounds, bool filterObjects) {
    std::vector<Ref<Renderer>> scratch;
    // Resolved before the test, so that a non-empty list is shared by the drawing and the reading
    // and the indices agree.
    const std::vector<Ref<Renderer>>& candidates = CandidatesOr(renderers, scratch);
    std::vector<Ref<Renderer>> found = PixelPerfectDepthTest(candidates, bounds);
    if (!filterObjects) return found;
    FilteringArgs args;
    return FilterObjects(args, found);
}

void SelectionPicker::PickAtPointer(std::vector<Ref<Renderer>>& out) {
    out = Pick({}, true);
}

Bounds SelectionPicker::PointerBounds() const {
    RuntimeWindow* window = m_window.Get();
    Pointer* pointer = window ? window->GetPointer() : nullptr;
    // Without a pointer the point is (-1, -1), which falls outside a camera rectangle that starts
    // at 0 and so finds nothing. The bounds have zero size, which reads a single pixel.
    const Vector2 screen = pointer ? pointer->ScreenPoint() : Vector2(-1, -1);
    return Bounds(Vector3(screen.x, screen.y, 0), Vector3::Zero);
}

// Returns either the caller's list or scratch by reference, without copying the former; both must
// outlive the result.
const std::vector<Ref<Renderer>>& SelectionPicker::CandidatesOr(const std::vector<Ref<Renderer>>& renderers,
                                                                std::vector<Ref<Renderer>>& scratch) {
    if (!renderers.empty()) return renderers;
    scratch = GetRenderers();
    return scratch;
}

std::vector<Ref<Renderer>> SelectionPicker::GetRenderers() {
    std::vector<Ref<Renderer>> renderers;
    for (Renderer* r : Renderer::AllEnabled())
        if (r->GetHideFlags() == HideFlags::None && r->IsVisible()) renderers.emplace_back(r);
    return renderers;
}

std::vector<Ref<Renderer>> SelectionPicker::FilterObjects(FilteringArgs& args,
                                                          const std::vector<Ref<Renderer>>& renderers) {
    std::vector<Ref<Renderer>> kept;
    for (const Ref<Renderer>& link : renderers) {
        Renderer* renderer = link.Get();
        // Duplicates are looked for among the kept renderers only, so one that was cancelled is
        // put to the callback again if it recurs.
        if (!renderer || std::find(kept.begin(), kept.end(), link) != kept.end()) continue;
        bool cancelled = false;
        if (m_filterCallback) {
            args.SetObject(renderer->GetSceneObject());
            m_filterCallback(args);
            cancelled = args.Cancel();
            // The same args object serves each renderer, so the verdict is read first and then
            // reset before the next one.
            args.Reset();
        }
        if (!cancelled) kept.push_back(link);
    }
    return kept;
}

} // namespace fig::editor
