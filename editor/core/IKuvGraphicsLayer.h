#pragma once
// IKuvGraphicsLayer: a window's overlay camera for editor drawing, one depth step above the window
// camera; windows that have one draw their handles through its IKuvCamera.
namespace fig::editor {

class IKuvCamera;

class IKuvGraphicsLayer {
public:
    virtual ~IKuvGraphicsLayer() = default;

    virtual IKuvCamera* Camera() const = 0;
};

} // namespace fig::editor
