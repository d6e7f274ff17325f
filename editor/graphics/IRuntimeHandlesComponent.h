#pragma once
// IRuntimeHandlesComponent: the shared appearance settings of the transform handles.
#include "editor/graphics/UlmColors.h"

namespace fig::editor {

class IRuntimeHandlesComponent {
public:
    virtual ~IRuntimeHandlesComponent() = default;

    virtual const UlmColors& Colors() const = 0;
    virtual void SetColors(const UlmColors& colors) = 0;
    virtual float HandleScale() const = 0;
    virtual void SetHandleScale(float scale) = 0;
    // The stored margin times HandleScale.
    virtual float SelectionMargin() const = 0;
    virtual void SetSelectionMargin(float margin) = 0;
    virtual float SelectionMarginPixels() const = 0;
    virtual void SetSelectionMarginPixels(float pixels) = 0;
    virtual bool InvertZAxis() const = 0;
    virtual void SetInvertZAxis(bool invert) = 0;
    virtual bool PositionHandleArrowOnly() const = 0;
    virtual void SetPositionHandleArrowOnly(bool arrowOnly) = 0;
    virtual float SceneGizmoScale() const = 0;
    virtual void SetSceneGizmoScale(float scale) = 0;
    // Rebuilds every mesh and material from the current settings.
    virtual void ApplySettings() = 0;
};

} // namespace fig::editor
