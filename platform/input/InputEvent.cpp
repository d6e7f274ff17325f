/*
 * Converts event kinds to and from their script names through one table, in which a name's
 * position is the enum value.
 */
#include "platform/input/InputEvent.h"

#include <iterator>

namespace fig {

namespace {

constexpr const char* kKindNames[] = {
    "keyDown",  "keyUp",       "mouseMove", "mouseDown", "mouseUp", "mouseWheel", "touchBegin", "touchMove",
    "touchEnd", "touchCancel", "text",      "focus",     "pause",   "quit",       "resize",     "step",
};
// This checks the count alone. The names must also keep the enum's order, or both lookups pair
// names with the wrong kinds.
static_assert(std::size(kKindNames) == size_t(InputEventKind::Step) + 1);

} // namespace

const char* InputEventKindName(InputEventKind kind) {
    return kKindNames[size_t(kind)];
}

std::optional<InputEventKind> InputEventKindFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kKindNames); ++i)
        if (name == kKindNames[i]) return InputEventKind(i);
    return std::nullopt;
}

} // namespace fig
