#pragma once
// Cursor: the pointer's image on the desktop, as an SDL colour cursor made from a texture's pixels.
// Without a display (no SDL video, or the offscreen or dummy driver) every call does nothing.
#include <cstdint>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"

namespace fig {

class Texture2D;

// ForceSoftware asks for a cursor drawn by the app; SDL draws none, so it behaves as Auto.
enum class CursorMode { Auto = 0, ForceSoftware = 1 };

class Cursor {
public:
    // The texture's pixels top row first, with the hotspot in whole pixels inside the image.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
        int hotspotX = 0;
        int hotspotY = 0;
    };

    // Shows `texture` with `hotspot` (pixels from its top-left corner) as the cursor; a null texture
    // brings back the system arrow.
    static void SetCursor(const Texture2D* texture, const Vector2& hotspot, CursorMode mode);
    // The system arrow again.
    static void Reset();

    static Image MakeImage(const Texture2D& texture, const Vector2& hotspot);
};

} // namespace fig
