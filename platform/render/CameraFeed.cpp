/*
 * Has a camera render into a texture owned by this component and shows that texture on the
 * renderer of the same object. Awake creates the texture and connects both ends. Before that the
 * setters only store their values; afterwards they reconnect or resize immediately.
 */
#include "platform/render/CameraFeed.h"

#include <stdexcept>
#include <string>

#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"

namespace fig {

FIG_DEFINE_TYPE(CameraFeed, t) {
    t.Property("camera", &CameraFeed::GetCamera, &CameraFeed::SetCamera)
        .Property("width", &CameraFeed::Width, &CameraFeed::SetWidth)
        .Property("height", &CameraFeed::Height, &CameraFeed::SetHeight);
}

void CameraFeed::SetCamera(Ref<Camera> camera) {
    m_camera = camera;
    if (m_texture) Connect();
}

namespace {

// Render textures take 1..8192 pixels a side.
int CheckedSide(int pixels, const char* what) {
    if (pixels < 1 || pixels > 8192)
        throw std::invalid_argument(std::string("CameraFeed ") + what + " must be 1..8192, not " + std::to_string(pixels));
    return pixels;
}

} // namespace

void CameraFeed::SetWidth(int width) {
    // A bad size throws before the assignment, leaving the old width and texture untouched.
    m_width = CheckedSide(width, "width");
    if (m_texture) m_texture->SetSize(m_width, m_height);
}

void CameraFeed::SetHeight(int height) {
    m_height = CheckedSide(height, "height");
    if (m_texture) m_texture->SetSize(m_width, m_height);
}

void CameraFeed::Awake() {
    m_texture = std::make_unique<RenderTexture>(m_width, m_height, 24);
    m_texture->SetName(GetSceneObject()->Name() + " feed");
    m_texture->SetHideFlags(HideFlags::HideAndDontSave);
    Connect();
}

void CameraFeed::Connect() {
    if (m_camera) m_camera->SetTargetTexture(m_texture.get());
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    MaterialPropertyBlock block;
    // Reads the renderer's present block first, because setting a fresh one would drop properties
    // already placed there by others.
    renderer->GetPropertyBlock(block);
    block.SetTexture(Material::MainTexId(), m_texture.get());
    renderer->SetPropertyBlock(block);
}

} // namespace fig
