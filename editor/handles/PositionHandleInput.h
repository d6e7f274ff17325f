#pragma once
// PositionHandleInput: the position handle's input. On top of the drags of BaseHandleInput, while
// the pointer is over the active window and the user is not viewing: the handle's SnapToGround
// follows the snap-to-ground key; the vertex-snapping key going down enters vertex-snapping mode
// (flipping the tools' snapping when the toggle key is held), and going up leaves it.
#include "editor/handles/BaseHandleInput.h"
#include "platform/input/KeyCode.h"

namespace fig::editor {

class PositionHandle;

class PositionHandleInput : public BaseHandleInput {
    FIG_OBJECT(PositionHandleInput, BaseHandleInput)
public:
    PositionHandleInput() = default;

    KeyCode VertexSnappingKey = KeyCode::V;
    KeyCode VertexSnappingToggleKey = KeyCode::LeftShift;
    KeyCode SnapToGroundKey = KeyCode::None;

    editor::PositionHandle* PositionHandle() const;

    void Update() override;

protected:
    virtual bool BeginVertexSnappingAction() const;
    virtual bool EndVertexSnappingAction() const;
    virtual bool VertexSnappingToggleAction() const;
    virtual bool SnapToGroundAction() const;
};

} // namespace fig::editor
