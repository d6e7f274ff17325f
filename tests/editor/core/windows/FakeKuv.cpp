/*
 * Window bookkeeping for the tests' editor root. Registering a window may activate it and
 * unregistering the active one picks a successor, and both go through ActivateWindow, which raises
 * the two change events around the switch. The lookups work on the list from Windows(), which
 * leaves out references that test false.
 */
#include "tests/editor/core/windows/FakeKuv.h"

#include <algorithm>

#include "editor/core/RuntimeWindow.h"

namespace fig::editor::test {

FIG_DEFINE_TYPE(FakeKuv, t) {}

std::vector<RuntimeWindow*> FakeKuv::Windows() const {
    std::vector<RuntimeWindow*> windows;
    for (const Ref<RuntimeWindow>& window : m_windows)
        if (window) windows.push_back(window.Get());
    return windows;
}

bool FakeKuv::Contains(RuntimeWindow* window) const {
    const std::vector<RuntimeWindow*> windows = Windows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

int FakeKuv::GetIndex(RuntimeWindowType type) const {
    const std::vector<RuntimeWindow*> windows = Windows();
    // Takes the lowest free index, so gaps are reused: with 0 and 2 taken for a type, the result
    // is 1.
    for (int index = 0;; ++index) {
        const bool used = std::any_of(windows.begin(), windows.end(), [&](RuntimeWindow* w) {
            return w->WindowType() == type && w->Index() == index;
        });
        if (!used) return index;
    }
}

RuntimeWindow* FakeKuv::GetWindow(RuntimeWindowType type) const {
    for (RuntimeWindow* window : Windows())
        if (window->WindowType() == type) return window;
    return nullptr;
}

void FakeKuv::ActivateWindow(RuntimeWindow* window) {
    if (window == m_active.Get()) return;
    // Listeners get the incoming window here while ActiveWindow() still returns the old one; the
    // second event carries the outgoing window instead.
    ActiveWindowChanging()(window);
    RuntimeWindow* deactivated = m_active.Get();
    m_active = window;
    ActiveWindowChanged()(deactivated);
}

void FakeKuv::SetPointerOverWindow(RuntimeWindow* window) {
    pointerOverCalls.push_back(window);
    m_pointerOver = window;
}

void FakeKuv::RegisterWindow(RuntimeWindow* window) {
    m_windows.emplace_back(window);
    if (!m_active) ActivateWindow(window);
}

void FakeKuv::UnregisterWindow(RuntimeWindow* window) {
    // Removed before a successor is chosen, so the window cannot be handed its own activation.
    std::erase(m_windows, Ref<RuntimeWindow>(window));
    if (window != m_active.Get()) return;
    const std::vector<RuntimeWindow*> windows = Windows();
    ActivateWindow(windows.empty() ? nullptr : windows.front());
}

} // namespace fig::editor::test
