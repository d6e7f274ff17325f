#include "platform/ui/InputField.h"

#include <utility>

namespace fig {

FIG_DEFINE_TYPE(InputField, t) {
    t.Property("Text", &InputField::Text, &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    m_text = std::move(text);
}

void InputField::ActivateInputField() {
    if (m_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    m_focused = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace fig
