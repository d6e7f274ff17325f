#pragma once
// Fixture for input tests: a fresh engine with a 20 ms step, the input state installed on its Input
// hook, and helpers to deliver events and run frames.
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>
#include <vector>

namespace fig::test {

class InputTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.02f;

    void SetUp() override {
        Engine::Reset();
        Input::Reset();
        Time::SetFixedStep(Step);
        Screen::SetSize(540, 960);
        Input::Install();
    }

    void TearDown() override {
        Input::Reset();
        Engine::Reset();
    }

    // Queues the events and runs one frame.
    static void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& e : events)
            Input::QueueEvent(e);
        Engine::RunFrame();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    static InputEvent Key(InputEventKind kind, KeyCode key) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    static InputEvent Button(InputEventKind kind, int button) {
        InputEvent e;
        e.kind = kind;
        e.button = button;
        return e;
    }
    static InputEvent MouseTo(float x, float y) {
        InputEvent e;
        e.kind = InputEventKind::MouseMove;
        e.position = {x, y};
        return e;
    }
    static InputEvent Finger(InputEventKind kind, int finger, float x, float y) {
        InputEvent e;
        e.kind = kind;
        e.fingerId = finger;
        e.position = {x, y};
        return e;
    }
};

} // namespace fig::test
