/*
 * Checks how ParseCommandLine turns a list of arguments into options or into an error text,
 * without starting the application. The result is either Ok() with the options filled in, or not
 * Ok() with an error that quotes the argument at fault. One group of tests covers values, defaults
 * and limits with plain strings. Another builds real files and links in a temporary folder,
 * because whether two paths mean the same file depends on what is on disk.
 */
#include "platform/host/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fig {
namespace {

TEST(CommandLineTest, ParsesOptions) {
    auto r =
        ParseCommandLine({"--headless", "--scene", "Sample", "--frames", "12", "--fixed-dt", "0.02", "--size",
                          "300x500", "--input", "in.jsonl", "--record", "out.jsonl", "--screenshot",
                          "3:a.png", "--screenshot", "12:/tmp/b:c.png", "--dump", "state.json", "--keep-log"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.keepLog);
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
    // The frame number ends at the first colon and the rest is the path, so "12:/tmp/b:c.png"
    // gives frame 12 and "/tmp/b:c.png" with its own colon kept.
    EXPECT_EQ(r.options.screenshots[1].path, "/tmp/b:c.png");
    EXPECT_EQ(r.options.dumpPath, "state.json");
}

TEST(CommandLineTest, DefaultsRunUntilClosed) {
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.Ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.keepLog);
    // -1 marks that no frame count was given. It cannot be confused with a given count, because
    // --frames refuses negative numbers such as "-3".
    EXPECT_EQ(r.options.frames, -1);
    EXPECT_EQ(r.options.scene, "Menu");
    EXPECT_EQ(r.options.width, 540);
    EXPECT_EQ(r.options.height, 960);
    EXPECT_TRUE(r.options.inputScript.empty() && r.options.recordPath.empty() && r.options.dumpPath.empty());
    EXPECT_TRUE(r.options.screenshots.empty());
}

TEST(CommandLineTest, RefusesBadArguments) {
    struct Case {
        std::vector<std::string> args;
        // Text that must occur somewhere in the error: the option's name when its value is absent
        // or empty, otherwise mostly the refused value itself.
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
        {{"--fixed-dt", "9.9e-7"}, "needs seconds from 1e-06 to 1, not '9.9e-7'"}, // a script refuses it
        {{"--fixed-dt", "1e-300"}, "1e-300"}, // a float would make it 0: the real clock
        {{"--size", "8193x10"}, "each side from 1 to 8192, not '8193x10'"},    // the renderer's largest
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
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.Ok()) << c.mentions;
        // Prints the whole error on failure, since the case's own text does not show what was said
        // instead.
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, LimitsAreInclusive) {
    // Takes the largest side, the smallest side and the smallest step together; 8193 and 9.9e-7
    // just outside them are refused above.
    auto r = ParseCommandLine({"--size", "8192x1", "--fixed-dt", "1e-6"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.options.width, 8192);
    EXPECT_TRUE(ParseCommandLine({"--fixed-dt", "1"}).Ok());
}

// An output over an input or another output would destroy it: refused, naming both, however the
// paths are spelt.
TEST(CommandLineTest, OutputsMustNotBeInputsOrEachOther) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder, and
    // the removal below clears what a stopped run with the same id left behind.
    const fs::path dir = fs::temp_directory_path() / ("figurine-command-line-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    const std::string d = dir.string();
    std::ofstream(dir / "scene.json") << "{}";
    std::ofstream(dir / "in.jsonl") << "";
    fs::create_symlink(dir / "scene.json", dir / "link.json");
    // A hard link is a second name for the same file with no link to follow, so neither comparing
    // nor resolving the path text can tell that hard.jsonl is in.jsonl; the files' identity has to
    // be compared.
    fs::create_hard_link(dir / "in.jsonl", dir / "hard.jsonl");
    // Used for outputs that do not exist yet: sub/out.json and subLink/out.json have no file to
    // compare, so they can be matched only by resolving their folders.
    fs::create_directory_symlink(dir / "sub", dir / "subLink");

    struct Case {
        std::vector<std::string> args;
        std::string error; // empty: accepted
    };
    const Case cases[] = {
        {{"--dump", d + "/sub/../scene.json"}, "--dump '" + d + "/sub/../scene.json' would overwrite the --scene file '" + d + "/scene.json'"},
        {{"--record", d + "/link.json"}, "--record '" + d + "/link.json' would overwrite the --scene file"},
        {{"--input", d + "/in.jsonl", "--dump", d + "/hard.jsonl"}, "--dump '" + d + "/hard.jsonl' would overwrite the --input file '" + d + "/in.jsonl'"},
        {{"--input", d + "/in.jsonl", "--record", d + "//in.jsonl"},
         "--record '" + d + "//in.jsonl' would overwrite the --input file '" + d + "/in.jsonl'"},
        {{"--screenshot", "2:" + d + "/scene.json"}, "--screenshot 2 '" + d + "/scene.json' would overwrite the --scene file"},
        {{"--dump", d + "/out.json", "--screenshot", "1:" + d + "/sub/out.json"}, ""},
        {{"--record", d + "/sub/out.json", "--dump", d + "/subLink/out.json"},
         "--dump '" + d + "/subLink/out.json' and --record '" + d + "/sub/out.json' name the same file"},
        {{"--screenshot", "1:" + d + "/a.png", "--screenshot", "2:" + d + "/./a.png"},
         "--screenshot 2 '" + d + "/./a.png' and --screenshot 1 '" + d + "/a.png' name the same file"},
        {{"--input", d + "/in.jsonl", "--record", d + "/rec.jsonl", "--dump", d + "/dump.json"}, ""},
    };
    for (const Case& c : cases) {
        // Gives the cases a common --scene input, which is why a case with a single output can
        // already clash with something.
        std::vector<std::string> args{"--scene", d + "/scene.json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CommandLineResult r = ParseCommandLine(args);
        // The last argument is the output path that tells the cases apart in a failure report.
        SCOPED_TRACE(c.args.back());
        if (c.error.empty()) {
            EXPECT_TRUE(r.Ok()) << r.error;
        } else {
            EXPECT_FALSE(r.Ok());
            // rfind with position 0 matches only at the start, so a case may give just the opening
            // of the message, as the --record link.json one does.
            EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
        }
    }
    fs::remove_all(dir);
}

TEST(CommandLineTest, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--headless", "--size", "--scene", "--frames", "--fixed-dt", "--input",
                               "--record", "--screenshot", "--dump", "--keep-log", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace fig
