#pragma once
// RenderTargetIdentifier: names a render target inside a command buffer: a render texture, a
// temporary target by id (GetTemporaryRT), the camera's own target, or whatever is bound when the
// command runs.
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/render/RenderTexture.h"

namespace fig {

enum class BuiltinRenderTextureType : uint8_t { None = 0, CurrentActive = 1, CameraTarget = 2 };

struct RenderTargetIdentifier {
    enum class Kind : uint8_t { None, CurrentActive, CameraTarget, Texture, Temporary };

    Kind kind = Kind::None;
    Ref<RenderTexture> texture;
    int id = -1;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(BuiltinRenderTextureType type) // NOLINT: implicit like the engine's
        : kind(type == BuiltinRenderTextureType::CameraTarget    ? Kind::CameraTarget
               : type == BuiltinRenderTextureType::CurrentActive ? Kind::CurrentActive
                                                                 : Kind::None) {}
    RenderTargetIdentifier(RenderTexture* target) : kind(Kind::Texture), texture(target) {} // NOLINT
    RenderTargetIdentifier(Ref<RenderTexture> target) : kind(Kind::Texture), texture(target) {} // NOLINT
    // A temporary target by its id (Shader::PropertyToID of its name).
    RenderTargetIdentifier(int temporaryId) : kind(Kind::Temporary), id(temporaryId) {} // NOLINT
};

} // namespace fig
