#pragma once
// RuntimeWindow: a UI rectangle the editor root knows about. It registers with the root on creation,
// becomes active or inactive as the root's active window changes, reports when the pointer is over
// it, and carries a service container of its own for the services that exist once per window.
// Update priority -60.
#include <string>

#include "editor/core/DragDropTarget.h"
#include "editor/core/IOCContainer.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindowType.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fig {
class Camera;
} // namespace fig

namespace fig::editor {

class RuntimeWindow : public DragDropTarget {
    FIG_OBJECT(RuntimeWindow, DragDropTarget)
public:
    RuntimeWindow() = default;

    // Raised with this window when it becomes (stops being) the active window.
    Event<RuntimeWindow*>& Activated() { return m_activated; }
    Event<RuntimeWindow*>& Deactivated() { return m_deactivated; }

    bool CanActivate() const { return m_canActivate; }
    void SetCanActivate(bool value) { m_canActivate = value; }
    bool ActivateOnAnyKey() const { return m_activateOnAnyKey; }
    void SetActivateOnAnyKey(bool value) { m_activateOnAnyKey = value; }

    // Null here; camera windows show a camera.
    virtual fig::Camera* Camera() const { return nullptr; }
    // Throws std::logic_error: a plain window has no camera.
    virtual void SetCamera(fig::Camera* camera);

    Pointer* GetPointer() const { return m_pointer.Get(); }
    IOCContainer& Container() { return m_container; }

    RuntimeWindowType WindowType() const { return m_windowType; }
    // A new type takes the editor's next free index of that type.
    virtual void SetWindowType(RuntimeWindowType type);
    // The window's number among the windows of its type.
    int Index() const { return m_index; }
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    fig::CanvasGroup* CanvasGroup() const { return m_canvasGroup.Get(); }
    fig::Canvas* Canvas() const { return m_canvas.Get(); }
    Image* Background() const { return m_background.Get(); }
    // The configured view root, or the window's own rect transform.
    RectTransform* ViewRoot() const;

    const std::string& Args() const { return m_args; }
    void SetArgs(std::string args) { m_args = std::move(args); }

    // A new value first tells the editor (this window, or null) and then is stored.
    void SetIsPointerOver(bool value) override;

    void EnableRaycasts();
    // Only while the window is not activated.
    void DisableRaycasts();

    void Update() override;
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;

    virtual void UpdateOverride() {}
    virtual void HandleResize() {}
    virtual void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    void InitViewRoot();
    void InitBackground();
    void InitCanvasGroup();
    void InitPointer();
    void Activate();
    void Deactivate();

    Event<RuntimeWindow*> m_activated;
    Event<RuntimeWindow*> m_deactivated;
    bool m_isActivated = false;
    bool m_canActivate = true;
    bool m_activateOnAnyKey = false;
    Ref<Pointer> m_pointer;
    IOCContainer m_container;
    RuntimeWindowType m_windowType = RuntimeWindowType::Scene;
    int m_index = 0;
    int m_depth = 0;
    Ref<fig::CanvasGroup> m_canvasGroup;
    Ref<fig::Canvas> m_canvas;
    Ref<Image> m_background;
    Ref<RectTransform> m_viewRoot;
    std::string m_args;
    EventToken m_activeWindowChanged;
};

} // namespace fig::editor
