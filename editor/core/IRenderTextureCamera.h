#pragma once
// IRenderTextureCamera: a camera that renders into a texture shown by a UI raw image (the output).
// Windows and pointers of editor/core reach it through this interface; editor/graphics implements it.
namespace fig {
class RectTransform;
}

namespace fig::editor {

class IRenderTextureCamera {
public:
    virtual ~IRenderTextureCamera() = default;

    // The output image's rect; null without an output.
    virtual fig::RectTransform* RectTransform() const = 0;
};

} // namespace fig::editor
