#pragma once
// BaseHandleInput: turns the editor's input into drags of the handle on its object. It reads the
// input in force through the editor root every frame and keeps no input of its own: a press of
// pointer button 0 with fewer than two touches begins a drag; its release, or a second touch, ends
// it; Left Shift or the tools' unit snapping switches unit snapping on while dragging.
//
// Lifecycle: OnEnable binds to the object's handle when none is set, takes the handle's editor and
// begins a drag at once when a press is under way this frame; Start takes the handle's editor when
// it still has none; Update destroys the component once its handle is gone.
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class BaseHandle;
class IKuv;

class BaseHandleInput : public Behaviour {
    FIG_OBJECT(BaseHandleInput, Behaviour)
public:
    BaseHandleInput() = default;

    virtual BaseHandle* Handle() const { return m_handle.Get(); }
    virtual void SetHandle(BaseHandle* handle);

    void OnEnable() override;
    void Start() override;
    void Update() override;

protected:
    virtual bool BeginDragAction() const;
    virtual bool EndDragAction() const;
    virtual bool UnitSnappingAction() const;
    IKuv* Editor() const { return m_editor.Get(); }

private:
    int TouchCount() const;

    Ref<BaseHandle> m_handle;
    ServiceLink<IKuv> m_editor;
};

} // namespace fig::editor
