// The cursor: images are turned top row first with the hotspot kept inside; headless calls do nothing.
#include "platform/host/Cursor.h"

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace fig {
namespace {

// A w x h texture whose pixel (x, y) counted from the bottom is (x, y, 7, 255).
std::unique_ptr<Texture2D> Numbered(int w, int h) {
    auto texture = std::make_unique<Texture2D>(w, h);
    std::vector<Color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.emplace_back(uint8_t(x), uint8_t(y), 7, 255);
    texture->SetPixels32(pixels);
    return texture;
}

TEST(Cursor, ImageRowsRunFromTheTop) {
    const auto texture = Numbered(3, 2);
    const Cursor::Image image = Cursor::MakeImage(*texture, {0, 0});
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    ASSERT_EQ(image.pixels.size(), 6u);
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 3; ++x) {
            const Color32 p = image.pixels[size_t(row * 3 + x)];
            EXPECT_EQ(int(p.r), x);
            EXPECT_EQ(int(p.g), 1 - row) << "row " << row;
        }
}

TEST(Cursor, HotspotIsClampedToWholePixelsInside) {
    const auto texture = Numbered(32, 16);
    struct Case {
        Vector2 hotspot;
        int x, y;
    };
    const Case cases[] = {
        {{16, 8}, 16, 8}, {{0.9f, 15.5f}, 0, 15}, {{-4, -1}, 0, 0}, {{32, 16}, 31, 15}, {{1e9f, 3}, 31, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hotspot.x << ", " << c.hotspot.y);
        const Cursor::Image image = Cursor::MakeImage(*texture, c.hotspot);
        EXPECT_EQ(image.hotspotX, c.x);
        EXPECT_EQ(image.hotspotY, c.y);
    }
}

// Without a display every call is harmless and silent, with or without SDL video started.
void CallEverything() {
    const auto texture = Numbered(8, 8);
    Cursor::SetCursor(texture.get(), {4, 4}, CursorMode::Auto);
    Cursor::SetCursor(texture.get(), {0, 0}, CursorMode::ForceSoftware);
    Cursor::SetCursor(nullptr, {0, 0}, CursorMode::Auto);
    Cursor::Reset();
}

TEST(Cursor, HeadlessCallsDoNothing) {
    int messages = 0;
    const EventToken token = Log::MessageReceived().Add([&](LogType, const std::string&) { ++messages; });
    CallEverything(); // SDL video not started
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); // offscreen, set by the test main
    CallEverything();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::MessageReceived().Remove(token);
    EXPECT_EQ(messages, 0);
}

} // namespace
} // namespace fig
