#pragma once
// Fixture for the editor input tests: the platform input fixture (fresh engine, input state on the
// Input hook) plus a fake editor root registered as the IKuv of the default service container, and
// the warnings and errors logged during the test.
#include "editor/core/IOC.h"
#include "platform/core/Log.h"
#include "tests/editor/core/input/FakeKuv.h"
#include "tests/platform/input/InputFixture.h"

#include <string>
#include <vector>

namespace fig::editor::test {

class EditorInputTest : public fig::test::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        IOC::Clear();
        IOC::Register<IKuv>(&kuv);
        m_logToken = Log::MessageReceived().Add([this](LogType type, const std::string& text) {
            if (type != LogType::Log) log.push_back(text);
        });
    }
    void TearDown() override {
        Log::MessageReceived().Remove(m_logToken);
        IOC::Clear();
        InputTest::TearDown();
    }

    static InputEvent Wheel(float steps) {
        InputEvent e;
        e.kind = InputEventKind::MouseWheel;
        e.scroll = {0.0f, steps};
        return e;
    }
    // A mouse click (down, then up a frame later) at the point.
    static void ClickAt(float x, float y) {
        Frame({MouseTo(x, y), Button(InputEventKind::MouseDown, 0)});
        Frame({Button(InputEventKind::MouseUp, 0)});
    }
    static void TapAt(int finger, float x, float y) {
        Frame({Finger(InputEventKind::TouchBegin, finger, x, y)});
        Frame({Finger(InputEventKind::TouchEnd, finger, x, y)});
    }

    FakeKuv kuv;
    std::vector<std::string> log; // warnings and errors

private:
    EventToken m_logToken;
};

} // namespace fig::editor::test
