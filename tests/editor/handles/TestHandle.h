#pragma once
// TestHandle: the smallest concrete handle, to drive the base. Its hit test answers the axis and
// distance a test sets; a drag refuses None and each drag frame moves the handle by `step` and turns
// every active target by `turn` about the handle. Its drag steps and events go to the journal.
#include "editor/handles/BaseHandle.h"

namespace fig::editor::test {

class TestHandle : public BaseHandle {
    FIG_OBJECT(TestHandle, BaseHandle)
public:
    TestHandle() = default;

    RuntimeHandleAxis hitAxis = RuntimeHandleAxis::X;
    float hitDistance = 1.0f;
    Vector3 step;
    Quaternion turn = Quaternion::Identity;

    RuntimeHandleAxis HitTest(float& distance) override {
        distance = hitDistance;
        return hitAxis;
    }
    // Journals BeforeDrag, Drag and Drop.
    void Listen();

protected:
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;

private:
    void OnEvent(BaseHandle* handle, const char* name);
};

} // namespace fig::editor::test
