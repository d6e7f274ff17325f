#pragma once
// Handle: marks the scene objects that carry the editing mode's transform handles. No fields, no
// behaviour.
#include "platform/core/Behaviour.h"

namespace fig {

class Handle final : public Behaviour {
    FIG_OBJECT(Handle, Behaviour)
};

} // namespace fig
