#include "platform/host/CommandLine.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

TEST(CommandLineTest, ParsesOptions) {
    auto r =
        ParseCommandLine({"--headless", "--scene", "Sample", "--frames", "12", "--fixed-dt", "0.02", "--size",
                          "300x500", "--input", "in.jsonl", "--record", "out.jsonl", "--screenshot",
                          "3:a.png", "--screenshot", "12:/tmp/b:c.png", "--dump", "state.json"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.scene, "Sample");
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_DOUBLE_EQ(r.options.fixedStep, 0.02);
    EXPECT_EQ(r.options.width, 300);
    EXPECT_EQ(r.options.height, 500);
    EXPECT_EQ(r.options.inputScript, "in.jsonl");
    EXPECT_EQ(r.options.recordPath, "out.jsonl");
    ASSERT_EQ(r.options.screenshots.size(), 2u);
    EXPECT_EQ(r.options.screenshots[0].frame, 3);
    EXPECT_EQ(r.options.screenshots[0].path, "a.png");
    EXPECT_EQ(r.options.screenshots[1].frame, 12);
    EXPECT_EQ(r.options.screenshots[1].path, "/tmp/b:c.png");
    EXPECT_EQ(r.options.dumpPath, "state.json");
}

TEST(CommandLineTest, DefaultsRunUntilClosed) {
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.Ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.frames, -1);
    EXPECT_TRUE(r.options.scene.empty());
    EXPECT_EQ(r.options.width, 540);
    EXPECT_EQ(r.options.height, 960);
    EXPECT_TRUE(r.options.inputScript.empty() && r.options.recordPath.empty() && r.options.dumpPath.empty());
    EXPECT_TRUE(r.options.screenshots.empty());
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
        {{"--fixed-dt", "2"}, "2"},
        {{"--scene"}, "--scene"},
        {{"--scene", ""}, "--scene"},
        {{"--bogus"}, "--bogus"},
        {{"--size", "540"}, "540"},
        {{"--size", "0x960"}, "0x960"},
        {{"--size", "540x99999"}, "540x99999"},
        {{"--size", "x960"}, "x960"},
        {{"--size", "540x960x2"}, "540x960x2"},
        {{"--size", "-5x10"}, "-5x10"},
        {{"--screenshot", "3"}, "'3'"},
        {{"--screenshot", "0:a.png"}, "0:a.png"},
        {{"--screenshot", "3:"}, "3:"},
        {{"--screenshot", "x:a.png"}, "x:a.png"},
        {{"--screenshot"}, "--screenshot"},
        {{"--input"}, "--input"},
        {{"--record"}, "--record"},
        {{"--dump"}, "--dump"},
        {{"--input", "s.jsonl", "--record", "./s.jsonl"}, "would overwrite"},
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.Ok()) << c.mentions;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--headless", "--size", "--scene", "--frames", "--fixed-dt", "--input",
                               "--record", "--screenshot", "--dump", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace fig
