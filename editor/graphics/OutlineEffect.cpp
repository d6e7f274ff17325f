/*
 * Draws a coloured outline around chosen renderers by recording a command buffer and letting the
 * camera replay it. Changes to the set of renderers, and a changed pixel rectangle seen in
 * OnPreRender, call RecreateCommandBuffer, which records everything anew: object ids into one
 * target, an id pass over it, two blur passes and a composite onto the camera target.
 * OutlineColor, BlurSize and Downsample are read while recording, so a new value shows only after
 * the next recording. Before Awake, adding renderers just stores them.
 */
#include "editor/graphics/OutlineEffect.h"

#include <algorithm>

#include "editor/core/RenderPipelineInfo.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"

namespace fig::editor {

FIG_DEFINE_TYPE(OutlineEffect, t) {
    t.Field("OutlineColor", &OutlineEffect::OutlineColor)
        .Field("BufferDrawEvent", &OutlineEffect::BufferDrawEvent)
        .Field("Downsample", &OutlineEffect::Downsample)
        .Field("BlurSize", &OutlineEffect::BlurSize)
        .Field("UseDepth", &OutlineEffect::UseDepth);
}

namespace {
constexpr float kIdStep = 0.25f;
constexpr int kPassObjectId = 0, kPassObjectDepth = 1, kPassBlur = 2, kPassIdTarget = 3, kPassComposite = 4;

// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. Layer 3 tests the mask bit with value 8.
bool IsDrawn(const Renderer& renderer, uint32_t cullingMask) {
    const int layer = renderer.Layer();
    return renderer.Enabled() && layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0;
}
} // namespace

OutlineEffect::~OutlineEffect() = default;

// ---- Lifecycle ---------------------------------------------------------------------------------

void OutlineEffect::Awake() {
    m_commandBuffer = std::make_unique<CommandBuffer>(CommandBufferName);
    m_blurredRTID = Shader::PropertyToID("_BlurredRT");
    m_temporaryRTID = Shader::PropertyToID("_TemporaryRT");
    m_depthRTID = Shader::PropertyToID("_DepthRT");
    m_idRTID = Shader::PropertyToID("_idRT");
    m_objectIdID = Shader::PropertyToID("_ObjectId");
    m_blurDirectionID = Shader::PropertyToID("_BlurDirection");
    m_outlineColorID = Shader::PropertyToID("_OutlineColor");
    m_outlineMaterial = std::make_unique<Material>(Shader::Find(ShaderName));
    m_outlineMaterial->SetName(ShaderName);
    fig::Camera* camera = GetComponent<fig::Camera>();
    m_camera = camera;
    if (!camera) return;
    camera->SetDepthTextureMode(DepthTextureMode::Depth);
    // Remembers the event actually used, so DetachBuffer removes the buffer from the right place
    // even if BufferDrawEvent changes later.
    m_attachedEvent = BufferDrawEvent;
    camera->AddCommandBuffer(m_attachedEvent, m_commandBuffer.get());
}

void OutlineEffect::OnPreRender() {
    const fig::Camera* camera = m_camera.Get();
    if (!camera) return;
    const Rect rect = camera->PixelRect();
    // The recorded target sizes depend on the camera's rectangle, so a change of it calls for a
    // new recording; an unchanged camera costs one comparison.
    if (rect == m_prevRect) return;
    m_prevRect = rect;
    RecreateCommandBuffer();
}

void OutlineEffect::OnDestroy() {
    DetachBuffer();
}

void OutlineEffect::DetachBuffer() {
    if (fig::Camera* camera = m_camera.Get(); camera && m_commandBuffer)
        camera->RemoveCommandBuffer(m_attachedEvent, m_commandBuffer.get());
}

// ---- Outlined renderers ------------------------------------------------------------------------

void OutlineEffect::AddRenderers(std::span<Renderer* const> renderers) {
    // The id set decides membership: insert reports false for a duplicate, from the same call or
    // an earlier one, and the list then stays unchanged.
    for (Renderer* renderer : renderers)
        if (renderer && m_objectRenderersHs.insert(renderer->InstanceId()).second) m_objectRenderers.emplace_back(renderer);
    RecreateCommandBuffer();
}

void OutlineEffect::RemoveRenderers(std::span<Renderer* const> renderers) {
    for (Renderer* renderer : renderers) {
        if (!renderer || m_objectRenderersHs.erase(renderer->InstanceId()) == 0) continue;
        std::erase_if(m_objectRenderers, [renderer](const Ref<Renderer>& r) { return r.Get() == renderer; });
    }
    RecreateCommandBuffer();
}

void OutlineEffect::AddRenderers(std::span<ICustomOutlinePrepass* const> prepasses) {
    for (ICustomOutlinePrepass* prepass : prepasses) {
        if (!prepass || FindPrepass(prepass) >= 0) continue;
        // The interface pointer alone cannot tell whether its target still lives, so the Object
        // behind it, if there is one, is kept as a Ref; the flag tells a dead Object from one that
        // never was.
        auto* object = dynamic_cast<Object*>(prepass);
        m_customObjectRenderers.push_back({prepass, Ref<Object>(object), object != nullptr});
    }
    RecreateCommandBuffer();
}

void OutlineEffect::RemoveRenderers(std::span<ICustomOutlinePrepass* const> prepasses) {
    for (ICustomOutlinePrepass* prepass : prepasses)
        if (const int index = FindPrepass(prepass); index >= 0) m_customObjectRenderers.erase(m_customObjectRenderers.begin() + index);
    RecreateCommandBuffer();
}

// Dead prepasses never match: their address may belong to a new object by now.
int OutlineEffect::FindPrepass(const ICustomOutlinePrepass* prepass) const {
    for (size_t i = 0; i < m_customObjectRenderers.size(); ++i)
        if (m_customObjectRenderers[i].prepass == prepass && m_customObjectRenderers[i].IsAlive()) return int(i);
    return -1;
}

bool OutlineEffect::ContainsRenderer(const Renderer* renderer) const {
    return renderer && m_objectRenderersHs.contains(renderer->InstanceId());
}

void OutlineEffect::ClearOutlineData() {
    m_objectRenderers.clear();
    m_objectRenderersHs.clear();
    RecreateCommandBuffer();
}

// ---- Recording ---------------------------------------------------------------------------------

void OutlineEffect::RecreateCommandBuffer() {
    const fig::Camera* camera = m_camera.Get();
    if (!camera || !m_commandBuffer) return;
    const int samples = camera->AllowMSAA() ? std::max(1, RenderPipelineInfo::MSAASampleCount()) : 1;
    const RenderTargetIdentifier depthSource = PrepareRenderSize(samples);
    CommandBuffer& cmd = *m_commandBuffer;
    cmd.Clear();
    DropDead();
    // The buffer was cleared above and stays attached to the camera, so with nothing left to draw
    // it replays no commands and the old outline disappears.
    if (m_objectRenderers.empty() && m_customObjectRenderers.empty()) return;

    cmd.GetTemporaryRT(m_depthRTID, m_rtWidth, m_rtHeight, 0, FilterMode::Point, RenderTextureFormat::ARGB32, samples);
    if (UseDepth) cmd.SetRenderTarget(m_depthRTID, depthSource);
    else cmd.SetRenderTarget(m_depthRTID);
    // Only colour is cleared: wiping depth would destroy the content that UseDepth just bound.
    cmd.ClearRenderTarget(false, true, Color::Clear);
    const bool intoTexture = camera->TargetTexture() && RenderPipelineInfo::Type() == RPType::Standard;
    if (intoTexture) cmd.SetViewport(camera->PixelRect());
    DrawObjectIds(camera->CullingMask());
    DrawBlurAndComposite(samples);
}

// Must run before any GetTemporaryRT, as it sets the target size. On the built-in pipeline a
// camera with a target texture gets screen-sized targets, and the caller then sets the viewport to
// the camera's rectangle. Otherwise the camera's pixel size is used, and its depth texture is
// returned if it exists and the targets are single-sampled.
RenderTargetIdentifier OutlineEffect::PrepareRenderSize(int samples) {
    const fig::Camera& camera = *m_camera.Get();
    if (camera.TargetTexture() && RenderPipelineInfo::Type() == RPType::Standard) {
        m_rtWidth = Screen::Width();
        m_rtHeight = Screen::Height();
        return BuiltinRenderTextureType::CurrentActive;
    }
    m_rtWidth = camera.PixelWidth();
    m_rtHeight = camera.PixelHeight();
    if (samples != 1 || !camera.DepthTexture()) return BuiltinRenderTextureType::CurrentActive;
    return camera.DepthTexture();
}

// Forgets renderers and prepasses whose objects died, so that nothing is recorded for them.
void OutlineEffect::DropDead() {
    // A dead renderer can no longer give its instance id, so the set is rebuilt from the survivors
    // instead of erasing single ids. DrawObjectIds relies on this pass, as it dereferences entries
    // without checking.
    if (std::erase_if(m_objectRenderers, [](const Ref<Renderer>& r) { return !r; }) > 0) {
        m_objectRenderersHs.clear();
        for (const Ref<Renderer>& r : m_objectRenderers) m_objectRenderersHs.insert(r->InstanceId());
    }
    std::erase_if(m_customObjectRenderers, [](const Prepass& p) { return !p.IsAlive() || !p.prepass->GetRenderer(); });
}

// The last added gets the first id, so ids run 0.25, 0.5, ... backwards through the list.
void OutlineEffect::DrawObjectIds(uint32_t cullingMask) {
    CommandBuffer& cmd = *m_commandBuffer;
    Material* material = m_outlineMaterial.get();
    float id = 0.0f;
    for (size_t i = m_objectRenderers.size(); i-- > 0;) {
        Renderer& renderer = *m_objectRenderers[i].Get();
        // Visibility is judged while recording, and skipped renderers use up no id. For A and B
        // added in that order plus one prepass P, B gets 0.25, A 0.5 and P 0.75; with A disabled,
        // P gets 0.5.
        if (!IsDrawn(renderer, cullingMask)) continue;
        id += kIdStep;
        cmd.SetGlobalFloat(m_objectIdID, id);
        for (int subMesh = 0; subMesh < int(renderer.SharedMaterials().size()); ++subMesh) {
            cmd.DrawRenderer(&renderer, material, subMesh, kPassObjectDepth);
            cmd.DrawRenderer(&renderer, material, subMesh, kPassObjectId);
        }
    }
    for (size_t i = m_customObjectRenderers.size(); i-- > 0;) {
        const Prepass& entry = m_customObjectRenderers[i];
        Renderer* renderer = entry.prepass->GetRenderer();
        if (!IsDrawn(*renderer, cullingMask)) continue;
        id += kIdStep;
        cmd.SetGlobalFloat(m_objectIdID, id);
        Material* prepassMaterial = entry.prepass->GetOutlinePrepassMaterial();
        for (int subMesh = 0; subMesh < int(renderer->SharedMaterials().size()); ++subMesh)
            cmd.DrawRenderer(renderer, prepassMaterial, subMesh, -1);
    }
}

void OutlineEffect::DrawBlurAndComposite(int samples) {
    CommandBuffer& cmd = *m_commandBuffer;
    Material* material = m_outlineMaterial.get();
    cmd.GetTemporaryRT(m_idRTID, m_rtWidth, m_rtHeight, 0, FilterMode::Point, RenderTextureFormat::ARGB32, samples);
    cmd.Blit(m_depthRTID, m_idRTID, material, kPassIdTarget);
    // Each Downsample step halves both sides: 1920 x 1080 with a value of 2 blurs at 480 x 270.
    const int blurWidth = m_rtWidth >> Downsample, blurHeight = m_rtHeight >> Downsample;
    cmd.GetTemporaryRT(m_temporaryRTID, blurWidth, blurHeight, 0, FilterMode::Point, RenderTextureFormat::ARGB32, samples);
    cmd.GetTemporaryRT(m_blurredRTID, blurWidth, blurHeight, 0, FilterMode::Point, RenderTextureFormat::ARGB32, samples);
    cmd.Blit(m_idRTID, m_blurredRTID);
    // Blurs along x into the temporary target, then along y back again, so that neither pass reads
    // the target it writes. The direction is a recorded global and must be set ahead of each blit.
    cmd.SetGlobalVector(m_blurDirectionID, Vector4(BlurSize, 0, 0, 0));
    cmd.Blit(m_blurredRTID, m_temporaryRTID, material, kPassBlur);
    cmd.SetGlobalVector(m_blurDirectionID, Vector4(0, BlurSize, 0, 0));
    cmd.Blit(m_temporaryRTID, m_blurredRTID, material, kPassBlur);
    cmd.SetGlobalColor(m_outlineColorID, OutlineColor);
    cmd.Blit(m_blurredRTID, BuiltinRenderTextureType::CameraTarget, material, kPassComposite);
    // The four targets taken here and in RecreateCommandBuffer are given back within the same
    // buffer, so a replay ends with none of them held.
    cmd.ReleaseTemporaryRT(m_blurredRTID);
    cmd.ReleaseTemporaryRT(m_temporaryRTID);
    cmd.ReleaseTemporaryRT(m_depthRTID);
    cmd.ReleaseTemporaryRT(m_idRTID);
}

} // namespace fig::editor
