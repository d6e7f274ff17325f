#pragma once
// TextEdit: one step of typing into a text field, in the order the user made them within a frame:
// typed text, or an editing key. Editing keys count again on every key repeat, so holding Backspace
// keeps deleting.
#include "platform/input/KeyCode.h"

#include <optional>
#include <string>

namespace fig {

enum class TextEditKind { Insert, Backspace, Delete, Left, Right, Home, End, Return };

struct TextEdit {
    TextEditKind kind = TextEditKind::Insert;
    std::string text; // Insert: the characters typed (UTF-8)

    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// The edit an editing key stands for (Return and the keypad's Enter both are Return); nullopt for
// the other keys.
std::optional<TextEditKind> EditingKeyOf(KeyCode key);

} // namespace fig
