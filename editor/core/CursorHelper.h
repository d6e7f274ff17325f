#pragma once
// CursorHelper: the editor's cursor lock. One locker at a time holds the cursor; only the holder can
// change or release it, and a request from anyone else is refused with false. Cursor images are
// looked up by KnownCursor in a map filled by whoever configures the toolkit; releasing the cursor
// brings back the default image. Hotspots are given relative to the image size.
#include "editor/core/KnownCursor.h"
#include "platform/core/Ref.h"
#include "platform/host/Cursor.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture2D.h"

#include <map>

namespace fig::editor {

class CursorHelper {
public:
    CursorHelper() = default;
    virtual ~CursorHelper() = default;

    void Map(KnownCursor cursor, Texture2D* image);
    void SetCursorTexture(KnownCursor cursor, Texture2D* image) { Map(cursor, image); }
    void Reset();
    void ClearCursorTextures() { Reset(); }

    Texture2D* DefaultCursorTexture() const { return m_defaultCursorTexture.Get(); }
    Vector2 DefaultCursorHotspot() const { return m_defaultCursorHotspot; }
    // Stores both, then releases an unheld cursor to the new default (ResetCursor(nullptr)).
    void SetDefaultCursor(Texture2D* image, Vector2 hotspot);

    // Locks the cursor for `locker` and shows the image. False when another locker holds the cursor,
    // or when the image is already in force (the platform cursor is then left alone). A null image
    // (or an unmapped cursor) means the default image with the default hotspot.
    bool SetCursor(const void* locker, KnownCursor cursor);
    bool SetCursor(const void* locker, KnownCursor cursor, Vector2 hotspot, CursorMode mode);
    bool SetCursor(const void* locker, Texture2D* image);
    bool SetCursor(const void* locker, Texture2D* image, Vector2 hotspot, CursorMode mode);
    // Only if `locker` holds the cursor (null matches an unheld one): releases it and shows the
    // default image.
    void ResetCursor(const void* locker);

protected:
    // The platform cursor; a seam for tests.
    virtual void ResetPlatformCursor();
    virtual void SetPlatformCursor(const Texture2D* image, Vector2 pixelHotspot, CursorMode mode);

private:
    Texture2D* MappedImage(KnownCursor cursor) const;

    const void* m_lock = nullptr;
    Ref<Texture2D> m_texture;
    std::map<KnownCursor, Ref<Texture2D>> m_knownCursorToTexture;
    Ref<Texture2D> m_defaultCursorTexture;
    Vector2 m_defaultCursorHotspot;
};

} // namespace fig::editor
