/*
 * Registers the members of the lock component with the type system and merges many such components
 * into a single lock object. Eval drops null entries, ORs the axis flags through AnyLocks and
 * settles the two pivot overrides through the Merged functions, which can also end in no override.
 * It only reads its input, and each call returns a fresh object that shares nothing with the
 * components.
 */
#include "editor/model/LockAxes.h"

#include <algorithm>
#include <iterator>

namespace fig::editor {

// Each member is registered under its own name. A new axis flag needs a line here as well as in
// Reset, in LockObject::Flags and in Eval, because nothing ties these lists together.
FIG_DEFINE_TYPE(LockAxes, t) {
    t.Field("PositionX", &LockAxes::PositionX)
        .Field("PositionY", &LockAxes::PositionY)
        .Field("PositionZ", &LockAxes::PositionZ)
        .Field("RotationX", &LockAxes::RotationX)
        .Field("RotationY", &LockAxes::RotationY)
        .Field("RotationZ", &LockAxes::RotationZ)
        .Field("RotationFree", &LockAxes::RotationFree)
        .Field("RotationScreen", &LockAxes::RotationScreen)
        .Field("ScaleX", &LockAxes::ScaleX)
        .Field("ScaleY", &LockAxes::ScaleY)
        .Field("ScaleZ", &LockAxes::ScaleZ)
        .Field("RectXY", &LockAxes::RectXY)
        .Field("RectYZ", &LockAxes::RectYZ)
        .Field("RectXZ", &LockAxes::RectXZ)
        .Field("PivotMode", &LockAxes::PivotMode)
        .Field("PivotModeValue", &LockAxes::PivotModeValue)
        .Field("PivotRotation", &LockAxes::PivotRotation)
        .Field("PivotRotationValue", &LockAxes::PivotRotationValue);
}

namespace {

using Components = std::vector<LockAxes*>;

// The flag is a pointer to member, so one function serves all the axis flags and both pivot
// switches. An empty list gives false.
bool AnyLocks(const Components& components, bool LockAxes::*flag) {
    return std::any_of(components.begin(), components.end(), [flag](const LockAxes* c) { return c->*flag; });
}

// True for an empty list, as std::all_of is; the Merged functions ask AnyLocks first, which
// already returns false in that case.
template <class T> bool AllHave(const Components& components, T LockAxes::*field, T value) {
    return std::all_of(components.begin(), components.end(), [&](const LockAxes* c) { return c->*field == value; });
}

// The value is compared over all components, also those whose own PivotMode switch is off. With A
// locking to Pivot and B not locking but holding the default Center, neither AllHave test passes
// and the result is no override.
std::optional<RuntimePivotMode> MergedPivotMode(const Components& components) {
    if (!AnyLocks(components, &LockAxes::PivotMode)) return std::nullopt;
    if (AllHave(components, &LockAxes::PivotModeValue, RuntimePivotMode::Center)) return RuntimePivotMode::Center;
    if (AllHave(components, &LockAxes::PivotModeValue, RuntimePivotMode::Pivot)) return RuntimePivotMode::Pivot;
    return std::nullopt;
}

// Works like MergedPivotMode, but the default value here is Local: one component locking to Global
// beside an untouched one yields no override, while one locking to Local beside it yields Local.
std::optional<RuntimePivotRotation> MergedPivotRotation(const Components& components) {
    if (!AnyLocks(components, &LockAxes::PivotRotation)) return std::nullopt;
    if (AllHave(components, &LockAxes::PivotRotationValue, RuntimePivotRotation::Global))
        return RuntimePivotRotation::Global;
    if (AllHave(components, &LockAxes::PivotRotationValue, RuntimePivotRotation::Local))
        return RuntimePivotRotation::Local;
    return std::nullopt;
}

} // namespace

// Gives the same values as the member initialisers in the header; the two must be kept in step.
void LockAxes::Reset() {
    PositionX = PositionY = PositionZ = false;
    RotationX = RotationY = RotationZ = RotationFree = RotationScreen = false;
    ScaleX = ScaleY = ScaleZ = false;
    RectXY = RectYZ = RectXZ = false;
    PivotMode = false;
    PivotModeValue = RuntimePivotMode::Center;
    PivotRotation = false;
    PivotRotationValue = RuntimePivotRotation::Local;
}

std::shared_ptr<LockObject> LockAxes::Eval(const std::vector<LockAxes*>& input) {
    auto result = std::make_shared<LockObject>();
    Components components;
    // Callers may pass null entries. They are removed here because the helpers dereference every
    // pointer they get.
    std::copy_if(input.begin(), input.end(), std::back_inserter(components), [](LockAxes* c) { return c != nullptr; });
    // With nothing to merge the result stays a default lock object: no flag set and no override.
    if (components.empty()) return result;

    // Writes straight into the result's own flags; the reference stays valid because result keeps
    // the object alive until the return.
    LockObject::Flags& flags = result->OwnFlags();
    flags.PositionX = AnyLocks(components, &LockAxes::PositionX);
    flags.PositionY = AnyLocks(components, &LockAxes::PositionY);
    flags.PositionZ = AnyLocks(components, &LockAxes::PositionZ);
    flags.RotationX = AnyLocks(components, &LockAxes::RotationX);
    flags.RotationY = AnyLocks(components, &LockAxes::RotationY);
    flags.RotationZ = AnyLocks(components, &LockAxes::RotationZ);
    flags.RotationFree = AnyLocks(components, &LockAxes::RotationFree);
    flags.RotationScreen = AnyLocks(components, &LockAxes::RotationScreen);
    flags.ScaleX = AnyLocks(components, &LockAxes::ScaleX);
    flags.ScaleY = AnyLocks(components, &LockAxes::ScaleY);
    flags.ScaleZ = AnyLocks(components, &LockAxes::ScaleZ);
    flags.RectXY = AnyLocks(components, &LockAxes::RectXY);
    flags.RectYZ = AnyLocks(components, &LockAxes::RectYZ);
    flags.RectXZ = AnyLocks(components, &LockAxes::RectXZ);
    result->SetPivotMode(MergedPivotMode(components));
    result->SetPivotRotation(MergedPivotRotation(components));
    return result;
}

} // namespace fig::editor
