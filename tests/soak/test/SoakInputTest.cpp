#include "tests/soak/SoakInput.h"

#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace fig::soak {
namespace {

// A screen with two buttons and a handle, as the Game scene shows them.
SoakScreen SampleScreen() {
    SoakScreen screen;
    screen.width = 540;
    screen.height = 960;
    screen.buttons = {Rect(20, 20, 120, 60), Rect(400, 880, 100, 60)};
    screen.handles = {Vector2(270, 480)};
    return screen;
}

// The run's events as the lines of an input script.
std::string Script(uint64_t seed, int64_t frames, SoakInput* keep = nullptr) {
    SoakInput local(seed);
    SoakInput& input = keep ? *keep : local;
    std::string text;
    for (int64_t frame = 1; frame <= frames; ++frame)
        for (const InputEvent& event : input.Next(frame, SampleScreen()).events)
            text += InputScript::FormatLine(event) + "\n";
    return text;
}

TEST(SoakInputTest, SameSeedSameEventsOtherSeedOthers) {
    const std::string first = Script(7, 3000);
    EXPECT_EQ(first, Script(7, 3000));
    EXPECT_NE(first, Script(8, 3000));
}

// The input script reader refuses a finger that moves before it went down or goes down twice,
// sizes out of range and frames out of order: the generated events must pass it.
TEST(SoakInputTest, EventsFormAValidScriptAndEveryKindComesInTheOpening) {
    for (uint64_t seed : {1u, 2u, 99u}) {
        SoakInput input(seed);
        const std::string text = Script(seed, 20000, &input);
        std::string error;
        EXPECT_TRUE(InputScript::Parse(text, error).has_value()) << "seed " << seed << ": " << error;
        for (int kind = 0; kind < SoakActionCount; ++kind)
            EXPECT_GT(input.ActionCounts()[size_t(kind)], 0) << "seed " << seed << ", kind " << kind;
    }
}

TEST(SoakInputTest, ButtonTapsLandInsideAButtonAndSceneSwitchesAreAsked) {
    SoakInput input(3);
    const SoakScreen screen = SampleScreen();
    int inside = 0;
    int switches = 0;
    for (int64_t frame = 1; frame <= 20000; ++frame) {
        const SoakFrame next = input.Next(frame, screen);
        switches += next.switchScene;
        for (const InputEvent& event : next.events)
            if (event.kind == InputEventKind::TouchBegin)
                for (const Rect& button : screen.buttons) inside += button.Contains(event.position);
    }
    EXPECT_GE(inside, input.ActionCounts()[size_t(SoakAction::TapButton)]);
    EXPECT_EQ(switches, input.ActionCounts()[size_t(SoakAction::SwitchScene)]);
}

} // namespace
} // namespace fig::soak
