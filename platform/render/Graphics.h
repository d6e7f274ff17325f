#pragma once
// Graphics: the render loop and the renderer's immediate operations.
//
// The host calls Install() once (it registers the renderer's component types and resource loaders
// and puts RenderAll on the engine's Render hook), creates the GraphicsContext, runs frames and
// presents. Cameras draw into the screen target, an offscreen buffer the size of Screen; Present
// copies it into the window, and screenshots read it, so the last frame stays readable after
// presenting.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Color32.h"

namespace fig {

class CommandBuffer;
class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    // Registers types and loaders (once) and adds RenderAll to the Render hook; returns the hook.
    static Engine::HookId Install();
    static void RegisterTypes();

    // Renders every enabled camera in depth order (equal depths in the order they were enabled).
    static void RenderAll();
    // Runs a command buffer now, into RenderTexture::Active() (else the screen target).
    static void ExecuteCommandBuffer(const CommandBuffer& buffer);
    // Draws `source` into `dest` (null: the screen target) with a material pass, or copies it; `dest`
    // becomes the active render texture.
    static void Blit(Texture* source, RenderTexture* dest, Material* material = nullptr, int pass = -1);
    // Writes the last rendered frame of the screen target as a PNG.
    static bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // Frames rendered since start (RenderAll calls that reached GL).
    static int64_t FrameCount();

    // ---- renderer use
    static RenderTexture* ScreenTarget();
    static void BlitNow(Texture* source, RenderTexture* dest, Material* material, int pass);
    // Reads a rectangle of RenderTexture::Active() (else the screen target), clipped to it.
    static bool ReadCurrentTarget(int x, int y, int width, int height, std::vector<Color32>& out, int& readX,
                                  int& readY, int& readWidth, int& readHeight);
    static void CopyScreenTargetToWindow(int width, int height);
    static void ReleaseScreenTarget();
};

} // namespace fig
