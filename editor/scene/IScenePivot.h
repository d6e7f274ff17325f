#pragma once
// IScenePivot: the frame the scene camera orbits: a pivot point the camera looks at, a secondary
// pivot, the camera position and projection, and focusing (which the navigating scene component
// implements; the selection component does nothing there).
#include "editor/scene/FocusMode.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

class IScenePivot {
public:
    virtual ~IScenePivot() = default;

    virtual Vector3 Pivot() const = 0;
    // Moves the pivot and turns the window camera to look at it.
    virtual void SetPivot(const Vector3& value) = 0;
    virtual Vector3 SecondaryPivot() const = 0;
    virtual void SetSecondaryPivot(const Vector3& value) = 0;
    virtual Vector3 CameraPosition() const = 0;
    // Moves the window camera and turns it to look at the pivot.
    virtual void SetCameraPosition(const Vector3& value) = 0;
    virtual bool IsOrthographic() const = 0;
    virtual void SetIsOrthographic(bool value) = 0;
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float value) = 0;

    // Moves the camera to position looking at pivot, then moves the pivot there.
    virtual void SetCameraPositionAndPivot(const Vector3& position, const Vector3& pivot) = 0;
    virtual void Focus() = 0;
    virtual void Focus(FocusMode mode) = 0;
    virtual void Focus(const Vector3& objPosition, float objSize) = 0;
};

} // namespace fig::editor
