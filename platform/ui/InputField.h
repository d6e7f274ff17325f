#pragma once
// InputField: a selectable holding a line of text. It takes the focus when selected (or when
// ActivateInputField is called) and loses it when deselected or deactivated, raising onEndEdit
// with the text then. Setting a different text raises onValueChanged. Typing is not handled yet.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace fig {

class InputField final : public Selectable {
    FIG_OBJECT(InputField, Selectable)
public:
    InputField() = default;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return m_focused; }
    // Takes the focus (when interactable) and selects the field.
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;

private:
    std::string m_text;
    bool m_focused = false;
};

} // namespace fig
