/*
 * Polls the registered handles and caches one winning handle with its axis, so that handles can
 * query the result instead of comparing themselves with one another. Update and the window-change
 * callback both go through HitTestAll, which rebuilds the cached pair from scratch; a query
 * between passes sees the last result. Awake has to find the window before the callback can do
 * anything.
 */
#include "editor/handles/RuntimeHandlesHitTester.h"

#include <algorithm>
#include <cmath>

#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/handles/BaseHandle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeHandlesHitTester, t) {
    t.Priority(-89);
}

// A filled hitTester returns at once, so repeated calls are cheap, and a null window leaves it as
// it was.
void RuntimeHandlesHitTester::InitializeIfRequired(RuntimeWindow* window, Ref<RuntimeHandlesHitTester>& hitTester) {
    if (hitTester || !window) return;
    SceneObject* object = window->GetSceneObject();
    auto* found = object->GetComponent<RuntimeHandlesHitTester>();
    hitTester = found ? found : object->AddComponent<RuntimeHandlesHitTester>();
}

void RuntimeHandlesHitTester::Add(BaseHandle* handle) {
    const Ref<BaseHandle> ref(handle);
    if (handle && std::find(m_handles.begin(), m_handles.end(), ref) == m_handles.end()) m_handles.push_back(ref);
}

void RuntimeHandlesHitTester::Remove(BaseHandle* handle) {
    // Empty references are swept out along with the requested handle.
    std::erase_if(m_handles, [handle](const Ref<BaseHandle>& h) { return !h || h.Get() == handle; });
}

RuntimeHandleAxis RuntimeHandlesHitTester::GetSelectedAxis(const BaseHandle* handle) const {
    return handle && m_selectedHandle.Get() == handle ? m_selectedAxis : RuntimeHandleAxis::None;
}

void RuntimeHandlesHitTester::HitTestAll() {
    m_selectedHandle = nullptr;
    m_selectedAxis = RuntimeHandleAxis::None;
    float best = INFINITY;
    // By index: a handle's hit test may register or remove handles.
    for (size_t i = 0; i < m_handles.size(); ++i) {
        BaseHandle* handle = m_handles[i].Get();
        if (!handle) continue;
        float distance = INFINITY;
        const RuntimeHandleAxis axis = handle->HitTest(distance);
        // A distance left at infinity can't win. With distances 5, 3 and 3 the second handle is
        // kept.
        if (distance < best) {
            best = distance;
            m_selectedHandle = handle;
            m_selectedAxis = axis;
        }
    }
}

void RuntimeHandlesHitTester::Awake() {
    m_editor = IOC::Resolve<IKuv>();
    if (IKuv* kuv = m_editor.Get())
        m_activeWindowChangedToken = kuv->ActiveWindowChanged().Add(this, &RuntimeHandlesHitTester::OnActiveWindowChanged);
    m_window = GetComponent<RuntimeWindow>();
    if (!m_window) Log::Error("Unable to find window");
}

void RuntimeHandlesHitTester::OnDestroy() {
    if (IKuv* kuv = m_editor.Get()) kuv->ActiveWindowChanged().Remove(m_activeWindowChangedToken);
}

void RuntimeHandlesHitTester::Update() {
    HitTestAll();
}

// The argument is the window being left, so the new one is read from the editor.
void RuntimeHandlesHitTester::OnActiveWindowChanged(RuntimeWindow*) {
    IKuv* kuv = m_editor.Get();
    if (kuv && m_window && kuv->ActiveWindow() == m_window.Get()) HitTestAll();
}

} // namespace fig::editor
