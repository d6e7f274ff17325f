#pragma once
// KuvComponent: the base of script components that work inside one window (handles, handle models,
// the selection component, the scene gizmo, the grid). It finds the editor root and its window on
// creation and turns changes of the active window into activation callbacks. The window is fixed
// from the start step on.
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class IKuv;
class RuntimeWindow;

class KuvComponent : public Behaviour {
    FIG_OBJECT(KuvComponent, Behaviour)
public:
    KuvComponent() = default;

    // The editor root; null when there is none or it has been destroyed.
    IKuv* Editor() const;

    RuntimeWindow* Window() const;
    // Throws std::logic_error once started if the window would change.
    void SetWindow(RuntimeWindow* window);
    // Whether the window is the editor's active window.
    bool IsWindowActive() const;
    // Set at the end of the start step, once the component listens to the active window.
    bool IsStarted() const { return m_isStarted; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void AwakeOverride() {}
    virtual void OnDestroyOverride() {}
    virtual void OnWindowActivating() {}
    virtual void OnWindowDeactivating() {}
    virtual void OnWindowActivated() {}
    virtual void OnWindowDeactivated() {}
    // The editor's first Scene window.
    virtual RuntimeWindow* GetDefaultWindow();

private:
    void ResolveEditor();
    void OnActiveWindowChanging(RuntimeWindow* activatedWindow);
    void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);

    ServiceLink<IKuv> m_editor;
    Ref<RuntimeWindow> m_window;
    bool m_isStarted = false;
    EventToken m_activeWindowChanging;
    EventToken m_activeWindowChanged;
};

} // namespace fig::editor
