#include "platform/host/CommandLine.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

TEST(CommandLineTest, ParsesOptions) {
    auto r = ParseCommandLine({"--headless", "--scene", "Sample", "--frames", "12", "--fixed-dt", "0.02"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.scene, "Sample");
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_DOUBLE_EQ(r.options.fixedStep, 0.02);
}

TEST(CommandLineTest, DefaultsRunUntilClosed) {
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.Ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.frames, -1);
    EXPECT_TRUE(r.options.scene.empty());
}

TEST(CommandLineTest, RefusesBadArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-3"}, "-3"},
        {{"--frames", "5x"}, "5x"},
        {{"--fixed-dt", "0"}, "0"},
        {{"--fixed-dt", "nan"}, "nan"},
        {{"--scene"}, "--scene"},
        {{"--bogus"}, "--bogus"},
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.Ok()) << c.mentions;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

} // namespace
} // namespace fig
