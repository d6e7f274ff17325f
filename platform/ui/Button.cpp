#include "platform/ui/Button.h"

#include "platform/core/Object.h"

namespace fig {

FIG_DEFINE_TYPE(Button, t) {
    t.Property("OnClickTargets", &Button::CallTargets, &Button::SetCallTargets)
        .Property("OnClickMethods", &Button::CallMethods, &Button::SetCallMethods)
        .Method("Press", &Button::Press);
}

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

std::vector<Ref<Object>> Button::CallTargets() const {
    std::vector<Ref<Object>> targets;
    for (const PersistentCall& call : m_calls)
        targets.push_back(call.target);
    return targets;
}

void Button::SetCallTargets(std::vector<Ref<Object>> targets) {
    m_calls.resize(targets.size());
    for (size_t i = 0; i < targets.size(); ++i)
        m_calls[i].target = targets[i];
}

std::vector<std::string> Button::CallMethods() const {
    std::vector<std::string> methods;
    for (const PersistentCall& call : m_calls)
        methods.push_back(call.method);
    return methods;
}

void Button::SetCallMethods(std::vector<std::string> methods) {
    m_calls.resize(methods.size());
    for (size_t i = 0; i < methods.size(); ++i)
        m_calls[i].method = std::move(methods[i]);
}

} // namespace fig
