#pragma once
// A minimal editor root for the window tests, as a component so that it can die before the windows
// that know it. It keeps the registered windows (the first one becomes active, unregistering the
// active one activates the first left), hands out indices per window type, records the pointer-over
// calls and serves the default camera layer settings and a fake input; everything else is inert.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "tests/support/editor/FakeInput.h"
#include "tests/support/editor/InertKuv.h"

namespace fig::editor::test {

class FakeKuv : public Behaviour, public InertKuv {
    FIG_OBJECT(FakeKuv, Behaviour)
public:
    FakeKuv() = default;

    FakeInput input;
    // Every SetPointerOverWindow call, in order.
    std::vector<RuntimeWindow*> pointerOverCalls;

    IInput* Input() const override { return const_cast<FakeInput*>(&input); }

    RuntimeWindow* ActiveWindow() const override { return m_active.Get(); }
    RuntimeWindow* PointerOverWindow() const override { return m_pointerOver.Get(); }
    std::vector<RuntimeWindow*> Windows() const override;

    bool Contains(RuntimeWindow* window) const override;
    int GetIndex(RuntimeWindowType type) const override;
    RuntimeWindow* GetWindow(RuntimeWindowType type) const override;
    void ActivateWindow(RuntimeWindowType type) override { ActivateWindow(GetWindow(type)); }
    void ActivateWindow(RuntimeWindow* window) override;
    void SetPointerOverWindow(RuntimeWindow* window) override;
    void RegisterWindow(RuntimeWindow* window) override;
    void UnregisterWindow(RuntimeWindow* window) override;

private:
    std::vector<Ref<RuntimeWindow>> m_windows;
    Ref<RuntimeWindow> m_active;
    Ref<RuntimeWindow> m_pointerOver;
};

} // namespace fig::editor::test
