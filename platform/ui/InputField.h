#pragma once
// InputField: a selectable holding a line of text. It takes the focus when selected, pressed (or
// when ActivateInputField is called) and loses it when deselected or deactivated, raising onEndEdit
// with the text then. Setting a different text raises onValueChanged.
//
// While focused it asks the host for text input and takes the frame's typing (Input::TextEdits):
// typed text goes in at the caret, Backspace and Delete remove the character before or after it,
// Left, Right, Home and End move it. Return ends editing in a single-line field and starts a new
// line in a multi-line one. A character limit above 0 caps the typed length; control characters are
// never typed in. The caret counts characters (code points of the UTF-8 text), not bytes.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace fig {

struct TextEdit;

class InputField final : public Selectable {
    FIG_OBJECT(InputField, Selectable)
public:
    InputField() = default;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return m_focused; }
    // Takes the focus (when interactable) and selects the field; the caret goes to the end.
    void ActivateInputField();
    void DeactivateInputField();

    // Characters before the caret, 0 to the text's length.
    int CaretPosition() const { return m_caret; }
    void SetCaretPosition(int position);
    // The most characters typing may make (0: no limit).
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit < 0 ? 0 : limit; }
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool multiLine) { m_multiLine = multiLine; }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;
    void Update() override;

private:
    // Applies one edit; false when it ended editing (the frame's later edits are not for this field).
    bool Apply(const TextEdit& edit);
    // How many more characters may be typed (-1: no limit).
    int Room() const;
    // Puts text in at the caret and moves the caret past it.
    void Insert(const std::string& text);
    // Removes the character starting `at` characters into the text, if there is one.
    void RemoveAt(int at);
    void Changed();

    std::string m_text;
    bool m_focused = false;
    int m_caret = 0;
    int m_characterLimit = 0;
    bool m_multiLine = false;
};

} // namespace fig
