/*
 * Edits a UTF-8 string through a caret counted in characters, converting to byte offsets only
 * where the string is cut or extended. While focused, Update feeds the frame's edits in order to
 * Apply, which changes text and caret and raises onValueChanged through Changed. Activation and
 * deactivation switch the host's text input together with m_focused. Handlers run in the middle of
 * this, so text, caret and focus are updated before an event is raised.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

namespace fig {

FIG_DEFINE_TYPE(InputField, t) {
    t.Property("Text", &InputField::Text, &InputField::SetText)
        .Property("CharacterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Property("MultiLine", &InputField::MultiLine, &InputField::SetMultiLine)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

namespace {

// ---- UTF-8 text measured in characters (code points)

bool StartsCharacter(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx; every other byte begins a character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

int CharacterCount(const std::string& text) {
    return int(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The byte where character `index` starts (the text's size past the last one).
size_t ByteOffset(const std::string& text, int index) {
    size_t at = 0;
    // Counting from -1 gives the first character index 0. For a one-byte character followed by a
    // two-byte one, index 1 is byte 1 and index 2 is the size, 3.
    for (int seen = -1; at < text.size(); ++at)
        if (StartsCharacter(text[at]) && ++seen == index) return at;
    return text.size();
}

bool IsControl(char c) {
    // The cast matters where char is signed: bytes of non-ASCII characters would be negative and
    // pass for control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// The typed text without control characters, cut to at most `room` characters (room < 0: no cut).
std::string Typeable(const std::string& typed, int room) {
    std::string kept;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (IsControl(typed[i])) continue;
        // Tested only where a character starts, so the last one kept keeps all its bytes. With
        // room 2, "abc" stops at "c".
        if (StartsCharacter(typed[i]) && room >= 0 && room-- == 0) break;
        kept += typed[i];
    }
    return kept;
}

} // namespace

void InputField::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    // A shorter text may end before the old caret. The character limit is not applied here, as it
    // caps typing only.
    m_caret = std::min(m_caret, CharacterCount(m_text));
    onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    m_text = std::move(text);
    m_caret = std::min(m_caret, CharacterCount(m_text));
}

void InputField::SetCaretPosition(int position) {
    m_caret = std::clamp(position, 0, CharacterCount(m_text));
}

void InputField::ActivateInputField() {
    if (m_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before Select, so that a nested call through OnSelect returns at the check above.
    m_focused = true;
    m_caret = CharacterCount(m_text);
    Input::SetTextInputActive(true);
    Select();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before onEndEdit, so a handler that deactivates the field again does not raise the
    // event twice.
    m_focused = false;
    Input::SetTextInputActive(false);
    onEndEdit.Invoke(m_text);
}

// ---------------------------------------------------------------------------------------------------
// Typing

void InputField::Update() {
    Selectable::Update();
    if (!m_focused) return;
    for (const TextEdit& edit : Input::TextEdits())
        if (!Apply(edit)) return;
}

bool InputField::Apply(const TextEdit& edit) {
    switch (edit.kind) {
    case TextEditKind::Insert:
        // Room is measured for each edit, so text typed earlier in the same frame counts against
        // the limit.
        Insert(Typeable(edit.text, Room()));
        break;
    case TextEditKind::Backspace:
        // The caret steps back first, so it is already right when onValueChanged runs.
        if (m_caret > 0) RemoveAt(--m_caret);
        break;
    case TextEditKind::Delete:
        RemoveAt(m_caret);
        break;
    case TextEditKind::Left:
        SetCaretPosition(m_caret - 1);
        break;
    case TextEditKind::Right:
        SetCaretPosition(m_caret + 1);
        break;
    case TextEditKind::Home:
        m_caret = 0;
        break;
    case TextEditKind::End:
        m_caret = CharacterCount(m_text);
        break;
    case TextEditKind::Return:
        if (!m_multiLine) {
            DeactivateInputField();
            return false;
        }
        // Inserted directly, since Typeable would strip the line break as a control character.
        // Room is -1 without a limit, which passes.
        if (Room() != 0) Insert("\n");
        break;
    }
    return m_focused; // a handler may have ended the edit
}

int InputField::Room() const {
    // A text already over the limit gives 0: limit 5 with 8 characters must not yield -3, as
    // negative means no limit.
    return m_characterLimit > 0 ? std::max(0, m_characterLimit - CharacterCount(m_text)) : -1;
}

void InputField::Insert(const std::string& text) {
    if (text.empty()) return;
    m_text.insert(ByteOffset(m_text, m_caret), text);
    m_caret += CharacterCount(text);
    Changed();
}

void InputField::RemoveAt(int at) {
    const size_t from = ByteOffset(m_text, at);
    // At the end of the text there is nothing to remove, and no change is reported.
    if (from >= m_text.size()) return;
    m_text.erase(from, ByteOffset(m_text, at + 1) - from);
    Changed();
}

void InputField::Changed() {
    onValueChanged.Invoke(m_text);
}

// ---------------------------------------------------------------------------------------------------
// Focus

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    ActivateInputField(); // also when already selected, after Return ended the edit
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
    // Ends a running edit, so the host's text input does not stay on for a disabled field.
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace fig
