/*
 * Looks up the text edit a key stands for in one stateless switch; Insert is never the answer,
 * because typed characters arrive as text and not as key codes.
 */
#include "platform/input/TextEdit.h"

namespace fig {

std::optional<TextEditKind> EditingKeyOf(KeyCode key) {
    switch (key) {
    case KeyCode::Backspace:
        return TextEditKind::Backspace;
    case KeyCode::Delete:
        return TextEditKind::Delete;
    case KeyCode::LeftArrow:
        return TextEditKind::Left;
    case KeyCode::RightArrow:
        return TextEditKind::Right;
    case KeyCode::Home:
        return TextEditKind::Home;
    case KeyCode::End:
        return TextEditKind::End;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        return TextEditKind::Return;
    default:
        return std::nullopt;
    }
}

} // namespace fig
