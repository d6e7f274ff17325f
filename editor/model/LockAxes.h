#pragma once
// LockAxes: a script component that locks axes of the handles while its scene object is selected.
// Eval merges the components of the selected objects into one lock object.
#include <memory>
#include <vector>

#include "editor/model/LockObject.h"
#include "platform/core/Behaviour.h"

namespace fig::editor {

class LockAxes : public Behaviour {
    FIG_OBJECT(LockAxes, Behaviour)
public:
    bool PositionX = false;
    bool PositionY = false;
    bool PositionZ = false;
    bool RotationX = false;
    bool RotationY = false;
    bool RotationZ = false;
    bool RotationFree = false;
    bool RotationScreen = false;
    bool ScaleX = false;
    bool ScaleY = false;
    bool ScaleZ = false;
    bool RectXY = false;
    bool RectYZ = false;
    bool RectXZ = false;
    bool PivotMode = false; // lock the pivot mode to PivotModeValue
    RuntimePivotMode PivotModeValue = RuntimePivotMode::Center;
    bool PivotRotation = false; // lock the pivot rotation to PivotRotationValue
    RuntimePivotRotation PivotRotationValue = RuntimePivotRotation::Local;

    void Reset();

    // A flag is locked when any component locks it. A pivot override is set only when some component
    // locks it and all components agree on the value. The result has no global lock.
    static std::shared_ptr<LockObject> Eval(const std::vector<LockAxes*>& components);
};

} // namespace fig::editor
