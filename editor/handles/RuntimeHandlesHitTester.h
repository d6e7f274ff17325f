#pragma once
// RuntimeHandlesHitTester: one per window. Every frame, and whenever its window becomes the active
// one, it asks every registered handle for its hit test and keeps the single winner: the handle with
// the strictly smallest distance, so ties keep the handle registered first. Handles read their axis
// back with GetSelectedAxis.
//
// Lifecycle: Awake resolves the editor root, subscribes to its ActiveWindowChanged (token kept) and
// finds the window on its own object; OnDestroy unsubscribes while the editor still exists.
#include <vector>

#include "editor/core/ServiceLink.h"
#include "editor/graphics/RuntimeHandleAxis.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class BaseHandle;
class IKuv;
class RuntimeWindow;

class RuntimeHandlesHitTester : public Behaviour {
    FIG_OBJECT(RuntimeHandlesHitTester, Behaviour)
public:
    RuntimeHandlesHitTester() = default;

    // The window object's hit tester, added when it has none; kept in hitTester.
    static void InitializeIfRequired(RuntimeWindow* window, Ref<RuntimeHandlesHitTester>& hitTester);

    // Registers a handle once; registration order breaks ties.
    void Add(BaseHandle* handle);
    void Remove(BaseHandle* handle);
    // The winner's axis for the winner, None for every other handle.
    RuntimeHandleAxis GetSelectedAxis(const BaseHandle* handle) const;
    // Runs the hit tests of every registered handle and keeps the winner.
    void HitTestAll();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);

    std::vector<Ref<BaseHandle>> m_handles;
    Ref<BaseHandle> m_selectedHandle;
    RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
    Ref<RuntimeWindow> m_window;
    ServiceLink<IKuv> m_editor;
    EventToken m_activeWindowChangedToken;
};

} // namespace fig::editor
