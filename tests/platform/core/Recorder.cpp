/*
 * Defines three recorder types that differ in priority: default, -10 and 10.
 */
#include "tests/platform/core/Recorder.h"

namespace fig::test {

FIG_DEFINE_TYPE(Recorder, builder) {}
FIG_DEFINE_TYPE(EarlyRecorder, builder) { builder.Priority(-10); }
FIG_DEFINE_TYPE(LateRecorder, builder) { builder.Priority(10); }

} // namespace fig::test
