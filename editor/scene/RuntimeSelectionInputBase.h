#pragma once
// RuntimeSelectionInputBase: the base of the scene window's input components, which sit on the
// selection component's object and turn the editor's input into selection and camera gestures.
// Update priority -60, shared by every derived input: in the after-all-updates phase it runs after
// the handle inputs and the tool keys, and before the handles give up the active tool and before the
// box selection ends its drag, so neither release is taken as a click.
//
// The click rule: a press of pointer button 0 that began over the active window, and its release
// anywhere, however far the pointer moved in between. A click selects only while no tool is active
// (or the window's box selection is), the editor is not viewing and the selection is enabled.
//
// Lifecycle:
//   Awake      does nothing.
//   Start      takes the selection component of the same object and the editor root, and listens
//              to the component's box selection (token kept).
//   OnDestroy  drops that subscription; derived inputs drop theirs.
#include "editor/core/ServiceLink.h"
#include "editor/scene/BoxSelectionArgs.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class BoxSelection;
class IInput;
class IKuv;
class IRuntimeSceneComponent;
class RuntimeSelectionComponent;
class RuntimeTools;
class RuntimeWindow;

class RuntimeSelectionInputBase : public Behaviour {
    FIG_OBJECT(RuntimeSelectionInputBase, Behaviour)
public:
    RuntimeSelectionInputBase() = default;

    void Awake() override {}
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Notes a press of pointer button 0 made this frame.
    virtual void BeginSelectAction();
    // True once per noted press, in the frame its release comes.
    virtual bool SelectAction();
    virtual void SelectGO();
    virtual void OnSelectGO();
    virtual void SelectAll();
    // A box selection ended: the boxed objects replace the selection.
    virtual void OnBoxSelection(Object* sender, const BoxSelectionArgs& e);

    RuntimeSelectionComponent* Component() const { return m_component.Get(); }

protected:
    IKuv* Editor() const { return m_editor.Get(); }
    IInput* Input() const;
    RuntimeTools* Tools() const;
    // The component's window; null without a component.
    RuntimeWindow* Window() const;
    bool IsWindowActive() const;
    bool IsPointerOverWindow() const;
    // The component as the navigating scene component, or null when it only selects.
    IRuntimeSceneComponent* SceneComponent() const;
    // No tool is active, or the active one is the window's box selection; and the selection is
    // enabled.
    bool MaySelect() const;
    // No tool is active, or only the window's box selection, whose release may still be a click.
    bool IsPointerFree() const;

    Ref<RuntimeSelectionComponent> m_component;
    bool m_isPointerPressed = false;

private:
    ServiceLink<IKuv> m_editor;
    Ref<BoxSelection> m_subscribedBox;
    EventToken m_boxSelectionToken;
};

} // namespace fig::editor
