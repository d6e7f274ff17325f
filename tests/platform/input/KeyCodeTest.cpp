/*
 * Checks that key names and key numbers convert into each other, first against a fixed table and
 * then over the whole range of numbers.
 */
#include "platform/input/KeyCode.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

TEST(KeyCodeTest, NamesCarryTheEngineNumbers) {
    struct Case {
        const char* name;
        int number;
    };
    // The numbers are written out because scripts may store a key by number, so changing one would
    // change what such a script presses.
    const Case cases[] = {
        {"A", 97},
        {"Z", 122},
        {"Alpha0", 48},
        {"Alpha9", 57},
        {"F1", 282},
        {"F12", 293},
        {"F15", 296},
        {"LeftShift", 304},
        {"RightShift", 303},
        {"LeftControl", 306},
        {"RightControl", 305},
        {"LeftAlt", 308},
        {"RightAlt", 307},
        {"Escape", 27},
        {"Space", 32},
        {"Delete", 127},
        {"Return", 13},
        {"Backspace", 8},
        {"Tab", 9},
        {"UpArrow", 273},
        {"DownArrow", 274},
        {"RightArrow", 275},
        {"LeftArrow", 276},
        {"Keypad0", 256},
        {"KeypadEnter", 271},
        {"PageDown", 281},
        {"Menu", 319},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeFromName(c.name), KeyCode(c.number)) << c.name;
        EXPECT_STREQ(KeyCodeName(KeyCode(c.number)), c.name);
    }
}

TEST(KeyCodeTest, EveryNamedNumberReadsBack) {
    // Starts below 0 and runs past the limit, so the lookups must also answer for numbers outside
    // the range. A number is accepted exactly when it has a name.
    for (int number = -5; number < KeyCodeLimit + 5; ++number) {
        const char* name = KeyCodeName(KeyCode(number));
        EXPECT_EQ(KeyCodeFromNumber(number).has_value(), name != nullptr) << number;
        if (!name) continue;
        EXPECT_EQ(KeyCodeFromName(name), KeyCode(number)) << name;
    }
    EXPECT_FALSE(KeyCodeFromName("a")); // names are case-sensitive
    // A gap inside the range: Menu, at 319, is higher and valid, but 314 has no name.
    EXPECT_FALSE(KeyCodeFromNumber(314));
}

} // namespace
} // namespace fig
