/*
 * Performs a scripted drag that moves the handle, turns its targets and journals the calls in the
 * order they happen.
 */
#include "tests/editor/handles/TestHandle.h"

#include "platform/core/Transform.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor::test {

FIG_DEFINE_TYPE(TestHandle, t) {}

using ::fig::test::Journal;

void TestHandle::Listen() {
    BeforeDrag.Add([](BaseHandle*) { Journal::Add("BeforeDrag"); });
    Drag.Add([](BaseHandle*) { Journal::Add("Drag"); });
    Drop.Add([](BaseHandle*) { Journal::Add("Drop"); });
}

bool TestHandle::OnBeginDrag() {
    return BaseHandle::OnBeginDrag() && SelectedAxis() != RuntimeHandleAxis::None;
}

void TestHandle::OnDrag() {
    Journal::Add("OnDrag");
    // The handle moves first, so the targets turn about its new position.
    SetPosition(Position() + step);
    for (const Ref<Transform>& t : ActiveTargets()) {
        if (!t) continue;
        // Targets do not follow `step`: with an identity turn this gives back their old position.
        t->SetPositionAndRotation(Position() + turn * (t->Position() - Position()), turn * t->Rotation());
    }
}

void TestHandle::OnDrop() {
    Journal::Add("OnDrop");
}

} // namespace fig::editor::test
