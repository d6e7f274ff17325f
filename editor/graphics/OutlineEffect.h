#pragma once
// OutlineEffect: a soft coloured rim around a set of renderers, drawn by one command buffer on the
// camera of its object. The buffer draws every outlined renderer into an off-screen target with its
// own id ("_ObjectId" = 0.25, 0.5, ... from the last added to the first), turns that into an id
// target, blurs it in two directions at a resolution reduced by Downsample and composites the blur
// over the camera image in OutlineColor. It is recorded once per change (and when the camera's pixel
// rectangle changes), never per frame; with nothing outlined it stays empty and costs nothing.
//
// Shader "Hidden/KestraOutline": passes 1 and 0 draw a renderer with "_ObjectId", pass 3 makes the
// id target, pass 2 blurs along "_BlurDirection", pass 4 composites in "_OutlineColor".
//
// Lifecycle: Awake makes the buffer "KestraOutlineFX Command Buffer" and the outline material, takes
// the camera on its object, asks it for a depth texture and attaches the buffer at BufferDrawEvent.
// OnPreRender re-records after a change of the camera's pixel rectangle. OnDestroy detaches the
// buffer. Renderers and prepasses whose objects died are dropped at the next recording.
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "editor/graphics/ICustomOutlinePrepass.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/CameraEvent.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace fig {
class Camera;
}

namespace fig::editor {

class OutlineEffect : public Behaviour {
    FIG_OBJECT(OutlineEffect, Behaviour)
public:
    static constexpr const char* ShaderName = "Hidden/KestraOutline";
    static constexpr const char* CommandBufferName = "KestraOutlineFX Command Buffer";

    OutlineEffect() = default;
    ~OutlineEffect() override;

    Color OutlineColor{1.0f, 0.35f, 0.0f, 0.05f};
    CameraEvent BufferDrawEvent = CameraEvent::BeforeImageEffects;
    // The blur targets are the render size shifted right by this many bits.
    int Downsample = 0;
    float BlurSize = 0.9f;
    // Whether the first pass tests against the camera's depth.
    bool UseDepth = false;

    // Renderers already outlined are skipped; each call records the buffer again.
    void AddRenderers(std::span<Renderer* const> renderers);
    void RemoveRenderers(std::span<Renderer* const> renderers);
    void AddRenderers(std::span<ICustomOutlinePrepass* const> prepasses);
    void RemoveRenderers(std::span<ICustomOutlinePrepass* const> prepasses);
    bool ContainsRenderer(const Renderer* renderer) const;
    // Forgets the ordinary renderers (custom prepasses stay) and records again.
    void ClearOutlineData();
    void RecreateCommandBuffer();

    // In order of first addition.
    const std::vector<Ref<Renderer>>& ObjectRenderers() const { return m_objectRenderers; }
    const CommandBuffer* GetCommandBuffer() const { return m_commandBuffer.get(); }
    Material* OutlineMaterial() const { return m_outlineMaterial.get(); }
    // The size of the off-screen targets at the last recording.
    int RenderWidth() const { return m_rtWidth; }
    int RenderHeight() const { return m_rtHeight; }

    void Awake() override;
    void OnPreRender() override;
    void OnDestroy() override;

private:
    // A prepass with a link to the engine object it is (null for one that is not an engine object).
    struct Prepass {
        ICustomOutlinePrepass* prepass;
        Ref<Object> object;
        bool isObject;
        bool IsAlive() const { return !isObject || bool(object); }
    };

    void DetachBuffer();
    // Pick the render size and the depth the first pass tests against.
    RenderTargetIdentifier PrepareRenderSize(int samples);
    void DropDead();
    // Draws every outlined renderer and prepass into the current target, each with its own id.
    void DrawObjectIds(uint32_t cullingMask);
    int FindPrepass(const ICustomOutlinePrepass* prepass) const;
    void DrawBlurAndComposite(int samples);

    std::unique_ptr<CommandBuffer> m_commandBuffer;
    int m_blurredRTID = 0, m_temporaryRTID = 0, m_depthRTID = 0, m_idRTID = 0;
    int m_objectIdID = 0, m_blurDirectionID = 0, m_outlineColorID = 0;
    std::vector<Ref<Renderer>> m_objectRenderers;
    // Instance ids, which a later object never reuses (addresses may be).
    std::unordered_set<int32_t> m_objectRenderersHs;
    std::vector<Prepass> m_customObjectRenderers;
    std::unique_ptr<Material> m_outlineMaterial;
    Ref<fig::Camera> m_camera;
    CameraEvent m_attachedEvent = CameraEvent::BeforeImageEffects;
    int m_rtWidth = 512, m_rtHeight = 512;
    Rect m_prevRect;
};

} // namespace fig::editor
