#include "platform/core/TextAsset.h"

namespace fig {

FIG_DEFINE_TYPE(TextAsset, t) {}

} // namespace fig
