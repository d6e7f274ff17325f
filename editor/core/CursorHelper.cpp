/*
 * Arbitrates the single platform cursor between lockers. The public setters funnel into the
 * four-argument image overload of SetCursor, which checks the lock, substitutes the default image
 * for null and touches the platform only when the image changes. ResetCursor goes through that
 * overload too, after giving up the lock.
 */
#include "editor/core/CursorHelper.h"

namespace fig::editor {

namespace {
constexpr Vector2 kCenterHotspot{0.5f, 0.5f};

// The relative hotspot in pixels of the image; zero without an image.
Vector2 PixelHotspot(const Texture2D* image, Vector2 hotspot) {
    // Zero here also keeps a null default image from being dereferenced. With an image, {0.5, 0.5}
    // on 32 by 16 pixels gives {16, 8}.
    if (!image) return Vector2::Zero;
    return {hotspot.x * float(image->Width()), hotspot.y * float(image->Height())};
}
} // namespace

void CursorHelper::Map(KnownCursor cursor, Texture2D* image) {
    m_knownCursorToTexture[cursor] = Ref<Texture2D>(image);
}

void CursorHelper::Reset() {
    m_knownCursorToTexture.clear();
}

void CursorHelper::SetDefaultCursor(Texture2D* image, Vector2 hotspot) {
    m_defaultCursorTexture = Ref<Texture2D>(image);
    m_defaultCursorHotspot = hotspot;
    // Null matches only an unheld cursor, so a current holder keeps its image and the new default
    // appears once it releases.
    ResetCursor(nullptr);
}

bool CursorHelper::SetCursor(const void* locker, KnownCursor cursor) {
    return SetCursor(locker, cursor, kCenterHotspot, CursorMode::Auto);
}

bool CursorHelper::SetCursor(const void* locker, KnownCursor cursor, Vector2 hotspot, CursorMode mode) {
    return SetCursor(locker, MappedImage(cursor), hotspot, mode);
}

bool CursorHelper::SetCursor(const void* locker, Texture2D* image) {
    return SetCursor(locker, image, kCenterHotspot, CursorMode::Auto);
}

bool CursorHelper::SetCursor(const void* locker, Texture2D* image, Vector2 hotspot, CursorMode mode) {
    if (m_lock && m_lock != locker) return false;
    if (!image) {
        image = m_defaultCursorTexture.Get();
        hotspot = m_defaultCursorHotspot;
    }
    // Taken before the image comparison, so a locker asking for the image already in force gets
    // false yet holds the cursor and must still release it.
    m_lock = locker;
    // Identity, not liveness: an image in force that has since been destroyed is replaced.
    const Ref<Texture2D> next(image);
    if (next == m_texture) return false;
    ResetPlatformCursor();
    SetPlatformCursor(image, PixelHotspot(image, hotspot), mode);
    m_texture = next;
    return true;
}

void CursorHelper::ResetCursor(const void* locker) {
    if (m_lock != locker) return;
    // Must precede the call below: with the lock still set, SetCursor would refuse the null locker
    // and the default image would not return.
    m_lock = nullptr;
    SetCursor(nullptr, m_defaultCursorTexture.Get(), m_defaultCursorHotspot, CursorMode::Auto);
}

void CursorHelper::ResetPlatformCursor() {
    Cursor::Reset();
}

void CursorHelper::SetPlatformCursor(const Texture2D* image, Vector2 pixelHotspot, CursorMode mode) {
    Cursor::SetCursor(image, pixelHotspot, mode);
}

Texture2D* CursorHelper::MappedImage(KnownCursor cursor) const {
    const auto found = m_knownCursorToTexture.find(cursor);
    return found == m_knownCursorToTexture.end() ? nullptr : found->second.Get();
}

} // namespace fig::editor
