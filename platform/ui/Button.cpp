#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"
#include "platform/ui/BaseEventData.h"

namespace fig {

FIG_DEFINE_TYPE(Button, t) {
    t.Property("OnClick", &Button::PersistentCalls, &Button::SetPersistentCalls)
        .Method("Press", &Button::Press);
}

namespace {
[[maybe_unused]] const bool onClickIsACallList =
    (SceneFile::DeclareCallList(Button::StaticType(), "OnClick"), true);
} // namespace

namespace {

// Marks a button as clicking while it lives. The button may be destroyed by its own click, so the
// mark is cleared through a link, never through the pointer.
class ClickScope {
public:
    ClickScope(Button& button, bool& clicking) : m_button(&button), m_clicking(clicking) { m_clicking = true; }
    ~ClickScope() {
        if (m_button) m_clicking = false;
    }
    ClickScope(const ClickScope&) = delete;
    ClickScope& operator=(const ClickScope&) = delete;

private:
    Ref<Button> m_button;
    bool& m_clicking;
};

} // namespace

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A click that presses its own button, directly or through other buttons, would never end.
    if (m_clicking) {
        Log::Warning("Button \"{0}\" is pressed during its own click; the press is ignored", GetSceneObject()->Name());
        return;
    }
    const ClickScope scope(*this, m_clicking);
    // Copied before anything runs: a handler may change the list or destroy the button.
    const std::vector<PersistentCall> calls = m_calls;
    onClick.Invoke();
    for (const PersistentCall& call : calls)
        call.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(BaseEventData& data) {
    data.Use();
    Press();
}

} // namespace fig
