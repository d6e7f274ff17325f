#pragma once
// FilteringArgs: the object a pick or a box is about to report, raised to filter listeners. Cancel
// only ever turns on while listeners run, so one listener's veto cannot be undone by another; the
// raiser reads it and calls Reset before the next object. One instance serves a whole pick.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

class FilteringArgs {
public:
    SceneObject* Object() const { return m_object.Get(); }
    void SetObject(SceneObject* object) { m_object = object; }
    bool Cancel() const { return m_cancel; }
    // Writing false changes nothing.
    void SetCancel(bool value) { m_cancel = m_cancel || value; }
    void Reset() {
        m_cancel = false;
        m_object = Ref<SceneObject>();
    }

private:
    Ref<SceneObject> m_object;
    bool m_cancel = false;
};

} // namespace fig::editor
