#include "app/Handle.h"

namespace fig {

FIG_DEFINE_TYPE(Handle, t) {}

} // namespace fig
