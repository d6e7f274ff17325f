/*
 * Makes an SDL cursor from a texture and shows it, keeping at most one such cursor in s_custom.
 * SetCursor first goes back to the default cursor and frees the old one, then builds the new one
 * through MakeImage; a null texture or a failure thus leaves the default in place. Without a real
 * display nothing happens.
 */
#include "platform/host/Cursor.h"

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace fig {

namespace {

SDL_Cursor* s_custom = nullptr; // the cursor this module made, if any

bool HasDisplay() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy";
}

// Freed before a new one is made: a cursor SDL_Quit already freed is then only compared, never reused.
void FreeCustom() {
    // The default is set first so that the cursor being freed is not the one in use.
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(std::exchange(s_custom, nullptr));
}

int ClampedPixel(float value, int size) {
    // For size 4, -1 gives 0, while 3.7 and 9 give 3; SDL rejects a hotspot outside the image.
    return std::clamp(int(std::floor(value)), 0, size - 1);
}

} // namespace

Cursor::Image Cursor::MakeImage(const Texture2D& texture, const Vector2& hotspot) {
    Image image;
    image.width = texture.Width();
    image.height = texture.Height();
    const std::vector<Color32>& bottomUp = texture.GetPixels32();
    image.pixels.reserve(bottomUp.size());
    // Texture rows start at the bottom and SDL's at the top, so a height of 3 copies rows 2, 1, 0.
    for (int row = image.height - 1; row >= 0; --row) {
        const auto start = bottomUp.begin() + std::ptrdiff_t(row) * image.width;
        image.pixels.insert(image.pixels.end(), start, start + image.width);
    }
    image.hotspotX = ClampedPixel(hotspot.x, image.width);
    image.hotspotY = ClampedPixel(hotspot.y, image.height);
    return image;
}

void Cursor::SetCursor(const Texture2D* texture, const Vector2& hotspot, CursorMode /*mode*/) {
    if (!HasDisplay()) return;
    FreeCustom();
    if (!texture) return;
    Image image = MakeImage(*texture, hotspot);
    // The surface borrows image's pixels without a copy, so image must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height,
                                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        s_custom = SDL_CreateColorCursor(surface, image.hotspotX, image.hotspotY);
        SDL_FreeSurface(surface);
    }
    // Catches a failed surface as well as a failed cursor, since FreeCustom left s_custom null.
    if (!s_custom) {
        Log::Warning("The cursor '{0}' could not be set: {1}", texture->Name(), SDL_GetError());
        return;
    }
    SDL_SetCursor(s_custom);
}

void Cursor::Reset() {
    if (HasDisplay()) FreeCustom();
}

} // namespace fig
