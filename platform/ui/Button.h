#pragma once
// Button: a selectable that raises onClick when clicked while interactable: first the handlers added
// in code, then the persistent calls (bindings from scene files). In a scene file the bindings are
// the call list "OnClick" (see SceneFile::DeclareCallList). A submit (Return while it is selected)
// clicks it too.
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Selectable.h"

#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace fig {

class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    FIG_OBJECT(Button, Selectable)
public:
    Button() = default;

    Event<> onClick;

    const std::vector<PersistentCall>& PersistentCalls() const { return m_calls; }
    void AddPersistentCall(PersistentCall call) { m_calls.push_back(std::move(call)); }
    void ClearPersistentCalls() { m_calls.clear(); }

    // Raises the click as a pointer would. A press during this button's own click (a handler or
    // binding that presses it again, directly or through other buttons) is ignored with a warning.
    void Press();
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    void SetPersistentCalls(std::vector<PersistentCall> calls) { m_calls = std::move(calls); }

private:
    std::vector<PersistentCall> m_calls;
    bool m_clicking = false;
};

} // namespace fig
