#pragma once
// What the soak's random user sees of the running app: the screen size, the rectangles of the
// buttons that would take a tap now, and the screen points of the transform handles and of the
// objects exposed to the editor (the IK targets). Read from the active scene before every frame.
#include "tests/soak/SoakInput.h"

namespace fig::soak {

SoakScreen ReadScreen();

} // namespace fig::soak
