#include "platform/ui/Button.h"

#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"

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
    onClick.Invoke();
    const std::vector<PersistentCall> calls = m_calls; // a call may change the list
    for (const PersistentCall& call : calls)
        call.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

} // namespace fig
