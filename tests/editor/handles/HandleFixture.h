#pragma once
// Fixture of the handle tests: a fresh engine, an editor root (HandleKuv) with real tools and a real
// undo that journals its calls, a test-driven input and touches, one active window with the pointer
// over it, and TestHandle objects built the way the selection component builds handles.
#include <memory>
#include <string>
#include <vector>

#include "editor/core/IOC.h"
#include "editor/core/ITouchInput.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/RuntimeTools.h"
#include "editor/model/RuntimeUndo.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/editor/handles/TestHandle.h"
#include "tests/platform/core/EngineFixture.h"
#include "tests/support/editor/FakeInput.h"
#include "tests/support/editor/InertKuv.h"

namespace fig::editor::test {

using ::fig::test::Journal;
using ::fig::test::Lines;

class FakeTouches : public ITouchInput {
public:
    int count = 0;
    bool IsTouchSupported() const override { return true; }
    int TouchCount() const override { return count; }
    Touch GetTouch(int) const override { return {}; }
};

// The real undo, journalling the group and transform records a drag makes.
class RecordingUndo : public RuntimeUndo {
public:
    using RuntimeUndo::RuntimeUndo;
    void BeginRecord() override;
    void EndRecord() override;
    void BeginRecordTransform(Transform* target, TransformCallback afterUndo) override;
    void EndRecordTransform(Transform* target, TransformCallback afterRedo) override;
    using RuntimeUndo::BeginRecordTransform;
    using RuntimeUndo::EndRecordTransform;
};

class HandleKuv : public Behaviour, public InertKuv {
    FIG_OBJECT(HandleKuv, Behaviour)
public:
    HandleKuv() : undo(this) {}

    FakeInput input;
    FakeTouches touches;
    RuntimeTools tools;
    RecordingUndo undo;
    Ref<RuntimeWindow> window;

    IInput* Input() const override { return const_cast<FakeInput*>(&input); }
    ITouchInput* TouchInput() const override { return const_cast<FakeTouches*>(&touches); }
    IRuntimeUndo* Undo() const override { return const_cast<RecordingUndo*>(&undo); }
    RuntimeTools* Tools() const override { return const_cast<RuntimeTools*>(&tools); }
    RuntimeWindow* ActiveWindow() const override { return window.Get(); }
    RuntimeWindow* PointerOverWindow() const override { return window.Get(); }
    RuntimeWindow* GetWindow(RuntimeWindowType) const override { return window.Get(); }
    std::vector<RuntimeWindow*> Windows() const override;
    bool Contains(RuntimeWindow* w) const override { return w && w == window.Get(); }
};

class HandleTest : public ::fig::test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A handle of the window, configured inactive and then activated.
    TestHandle* MakeHandle(const char* name);
    static Transform* MakeObject(const char* name, const Vector3& position, Transform* parent = nullptr);

    // One frame with pointer button 0 going down (or up), then the input goes idle again.
    void Press();
    void Release();
    void Frame();

    HandleKuv* kuv = nullptr;
    RuntimeWindow* window = nullptr;
};

} // namespace fig::editor::test
