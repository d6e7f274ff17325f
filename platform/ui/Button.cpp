#include "platform/ui/Button.h"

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

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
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
