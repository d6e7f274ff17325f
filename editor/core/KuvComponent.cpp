/*
 * Turns the editor-wide events about the active window into callbacks for one component. Awake
 * links the editor root and settles the window, Start catches up with a window that is already
 * active and then subscribes, and OnDestroy unsubscribes. The changing handler compares the window
 * passed to it, while the changed handler asks the editor which window is active now.
 */
#include "editor/core/KuvComponent.h"

#include <stdexcept>

#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/core/RuntimeWindowType.h"
#include "platform/core/Log.h"

namespace fig::editor {

FIG_DEFINE_TYPE(KuvComponent, t) {
    t.Field("m_window", &KuvComponent::m_window);
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void KuvComponent::Awake() {
    // Has to come first, since the default window is looked up through this link.
    ResolveEditor();
    if (!m_window) m_window = GetDefaultWindow();
    if (!m_window) {
        Log::Error("m_window == null");
        // AwakeOverride is skipped on this path, so an override can count on having a window.
        SetEnabled(false);
        return;
    }
    AwakeOverride();
}

void KuvComponent::Start() {
    // Events raised before the subscription below went unheard, so both activation callbacks are
    // made up for here, in their usual order.
    if (IsWindowActive()) {
        OnWindowActivating();
        OnWindowActivated();
    }
    if (IKuv* editor = Editor()) {
        m_activeWindowChanging = editor->ActiveWindowChanging().Add(this, &KuvComponent::OnActiveWindowChanging);
        m_activeWindowChanged = editor->ActiveWindowChanged().Add(this, &KuvComponent::OnActiveWindowChanged);
    }
    m_isStarted = true;
}

void KuvComponent::OnDestroy() {
    if (IKuv* editor = Editor()) {
        editor->ActiveWindowChanging().Remove(m_activeWindowChanging);
        editor->ActiveWindowChanged().Remove(m_activeWindowChanged);
    }
    OnDestroyOverride();
}

// ---- Editor and window -------------------------------------------------------------------------

void KuvComponent::ResolveEditor() {
    m_editor = IOC::Resolve<IKuv>();
}

IKuv* KuvComponent::Editor() const {
    return m_editor.Get();
}

RuntimeWindow* KuvComponent::Window() const {
    return m_window.Get();
}

void KuvComponent::SetWindow(RuntimeWindow* window) {
    // Setting the same window again is accepted even after the start step.
    if (window == m_window.Get()) return;
    if (m_isStarted) throw std::logic_error("window change is not supported");
    ResolveEditor();
    m_window = window;
}

bool KuvComponent::IsWindowActive() const {
    IKuv* editor = Editor();
    return editor && m_window && editor->ActiveWindow() == m_window.Get();
}

RuntimeWindow* KuvComponent::GetDefaultWindow() {
    IKuv* editor = Editor();
    return editor ? editor->GetWindow(RuntimeWindowType::Scene) : nullptr;
}

// ---- Active window -----------------------------------------------------------------------------

void KuvComponent::OnActiveWindowChanging(RuntimeWindow* activatedWindow) {
    // Without the null test, a lost window would compare equal to a null argument and count as
    // activation. The other branch also runs when the change is between two other windows, so
    // overrides must bear repeated calls.
    if (m_window && activatedWindow == m_window.Get()) OnWindowActivating();
    else OnWindowDeactivating();
}

void KuvComponent::OnActiveWindowChanged(RuntimeWindow* /*deactivatedWindow*/) {
    if (IsWindowActive()) OnWindowActivated();
    else OnWindowDeactivated();
}

} // namespace fig::editor
