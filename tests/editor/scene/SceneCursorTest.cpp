/*
 * Checks the order in which cursor requests win: outside the editing area there is no cursor, then
 * free flight comes before the pan and the pan before the orbit. A gesture that isn't allowed
 * falls through to the next one asked for.
 */
#include "editor/scene/SceneCursor.h"

#include <gtest/gtest.h>

namespace fig::editor {
namespace {

TEST(SceneCursorTest, ShowsTheCursorOfTheGestureAskedForAndAllowed) {
    struct Case {
        const char* name;
        SceneCursorRequest request;
        SceneCursor expected;
    };
    using C = SceneCursor;
    // Requests are filled by position, and fields left out keep their defaults. In the refused
    // free flight case the seventh value is the false permission, so the pan wins.
    const Case cases[] = {
        {"outside the editing area", {false, true, true, true}, C::None},
        {"nothing asked", {true}, C::None},
        {"free flight first", {true, true, true, true}, C::FreeMove},
        {"free flight not allowed: the pan", {true, true, false, true, true, true, false}, C::Move},
        {"pan", {true, true}, C::Move},
        {"pan with orbit outside the View tool", {true, true, true}, C::Move},
        {"pan with orbit in the View tool", {true, true, true, false, true, true, true, true}, C::View},
        {"pan not allowed: the orbit", {true, true, true, false, false}, C::View},
        {"orbit", {true, false, true}, C::View},
        {"orbit not allowed", {true, false, true, false, true, false}, C::None},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseSceneCursor(c.request), c.expected) << c.name;
}

} // namespace
} // namespace fig::editor
