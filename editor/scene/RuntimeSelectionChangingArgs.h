#pragma once
// RuntimeSelectionChangingArgs: the objects a click, a box, select-all or a clear is about to
// select. A listener may edit or replace Selected, or set Cancel to stop the change.
#include <vector>

#include "platform/core/Ref.h"

namespace fig::editor {

class RuntimeSelectionChangingArgs {
public:
    explicit RuntimeSelectionChangingArgs(std::vector<Ref<Object>> selected) : m_selected(std::move(selected)) {}

    bool Cancel() const { return m_cancel; }
    void SetCancel(bool value) { m_cancel = value; }
    std::vector<Ref<Object>>& Selected() { return m_selected; }
    void SetSelected(std::vector<Ref<Object>> selected) { m_selected = std::move(selected); }

private:
    bool m_cancel = false;
    std::vector<Ref<Object>> m_selected;
};

} // namespace fig::editor
