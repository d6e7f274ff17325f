// The real `figurine` program, run headless on a scene of its own asset folder: exit status, the
// scene dump, screenshots, and record and replay through files.
#include "tests/e2e/ProgramRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using fig::e2e::ReadFile;
using nlohmann::json;

// The fixture adds nothing to ProgramRun beyond the suite's name; each test makes its own files
// and starts the program with Run. Results are checked against numbers worked out by hand or
// against a second run, not against stored reference output. Where a later step reads a file the
// program wrote, the run is asserted first, so a failed start ends the test there with the
// program's stderr.
class FigurineTest : public fig::e2e::ProgramRun {};

TEST_F(FigurineTest, HeadlessRunDumpsTheSceneState) {
    ASSERT_EQ(Run("--headless --scene Sample --frames 5 --dump " + Quoted("dump.json")), 0) << m_stderr;
    const json dump = json::parse(ReadFile(Path("dump.json")));
    EXPECT_EQ(dump["scene"], "Sample");
    EXPECT_EQ(dump["frame"], 5);
    EXPECT_EQ(dump["screen"], (json{{"width", 540}, {"height", 960}}));

    std::vector<std::string> paths;
    for (const json& object : dump["objects"])
        paths.push_back(object["path"]);
    // Parents come before their children, and the inactive object is listed too. The indexes 0, 3
    // and 4 used below rely on this order.
    EXPECT_EQ(paths, (std::vector<std::string>{"/Main Camera", "/Stage", "/Stage/Model", "/Stage/Model/Hand",
                                               "/Stage/Hidden"}));
    const json& camera = dump["objects"][0];
    EXPECT_EQ(camera["components"], json::array({"Transform", "Camera"}));

    // Hand: one forward of a model turned a quarter round the up axis and scaled 2, so 2 to the right.
    const json& hand = dump["objects"][3];
    // The offset (0, 0, 1) doubled is (0, 0, 2), and a quarter turn round the up axis carries it
    // to x = 2, z = 0.
    EXPECT_NEAR(hand["position"][0].get<double>(), 2.0, 1e-5);
    EXPECT_NEAR(hand["position"][1].get<double>(), 1.0, 1e-5);
    EXPECT_NEAR(hand["position"][2].get<double>(), 0.0, 1e-5);
    EXPECT_NEAR(hand["eulerAngles"][1].get<double>(), 90.0, 1e-3);
    // The quaternion is listed from x, so index 1 is y: the sine of half the angle, sin 45° =
    // 0.7071.
    EXPECT_NEAR(hand["rotation"][1].get<double>(), 0.70710677, 1e-6);
    EXPECT_NEAR(hand["scale"][2].get<double>(), 2.0, 1e-5);
    EXPECT_EQ(hand["activeInHierarchy"], true);

    const json& hidden = dump["objects"][4];
    EXPECT_EQ(hidden["activeSelf"], false);
    EXPECT_EQ(hidden["activeInHierarchy"], false);
}

TEST_F(FigurineTest, ScreenshotIsAPngOfTheScreenSize) {
    // The size differs from the default 540x960, so the header can only match if the option
    // reached the picture.
    ASSERT_EQ(Run("--headless --size 90x160 --scene Sample --frames 2 --screenshot 2:" + Quoted("shot.png")),
              0)
        << m_stderr;
    const std::string png = ReadFile(Path("shot.png"));
    // The signature takes 8 bytes, the first chunk's length and type 8 more, then width and height
    // 4 each: 24 in all. A shorter file must stop here, before be32 reads past its end.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // PNG stores numbers with the high byte first. Each char goes through uint8_t because a signed
    // char from 0x80 up would otherwise spread its sign over the higher bits.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 90u); // IHDR width and height
    EXPECT_EQ(be32(20), 160u);
}

TEST_F(FigurineTest, RecordingReplaysToTheSameDump) {
    std::ofstream(Path("script.jsonl"))
        << "{\"frame\": 1, \"kind\": \"mouseMove\", \"x\": 10, \"y\": 10}\n"
           "{\"frame\": 2, \"kind\": \"touchBegin\", \"finger\": 0, \"x\": 5, \"y\": 5}\n"
           "{\"frame\": 4, \"kind\": \"touchEnd\", \"finger\": 0, \"x\": 5, \"y\": 5}\n"
           "{\"frame\": 6, \"kind\": \"keyDown\", \"key\": \"F12\"}\n";
    ASSERT_EQ(Run("--headless --scene Sample --fixed-dt 0.02 --input " + Quoted("script.jsonl") +
                  " --record " + Quoted("rec.jsonl") + " --dump " + Quoted("a.json")),
              0)
        << m_stderr;
    // Only the first run is given the time step; this one has to take it from the recording's step
    // lines.
    ASSERT_EQ(Run("--headless --scene Sample --input " + Quoted("rec.jsonl") + " --dump " + Quoted("b.json")),
              0)
        << m_stderr;
    const std::string a = ReadFile(Path("a.json"));
    // No frame count was given, so the run ended with the script's last event, at frame 6.
    EXPECT_EQ(json::parse(a)["frame"], 6);
    EXPECT_EQ(ReadFile(Path("b.json")), a);
    const std::string recording = ReadFile(Path("rec.jsonl"));
    // The match is literal, so key order and the lack of spaces count. The script had spaces, so
    // the events are written anew, not copied.
    EXPECT_NE(recording.find(R"({"frame":1,"kind":"step","dt":0.02})"), std::string::npos) << recording;
    EXPECT_NE(recording.find(R"({"frame":6,"kind":"keyDown","key":"F12"})"), std::string::npos) << recording;
}

TEST_F(FigurineTest, FailuresGiveTheirExitStatus) {
    std::ofstream(Path("bad.jsonl")) << "\n{\"frame\": 1, \"kind\": \"keyDown\", \"key\": \"Hyper\"}\n";
    struct Case {
        std::string args;
        int status;
        std::string mentions;
        std::string environment;
    };
    // Cases that leave out the last field run with an empty environment prefix.
    const Case cases[] = {
        {"--headless --scene Broken --frames 1", 1, "Broken.json"},
        {"--headless --scene Absent", 1, "Absent.json"},
        {"--headless --scene Sample --input " + Quoted("bad.jsonl"), 1, "line 2: unknown key \"Hyper\""},
        {"--headless --frames many", 2, "--frames needs a whole number of frames, not 'many'"},
        {"--size 10", 2, "Usage: figurine"},
        // Mesa then offers no ES 3.0 context.
        {"--headless --scene Sample", 1, "no OpenGL ES 3.0 context could be made",
         "MESA_GLES_VERSION_OVERRIDE=2.0"},
        {"--scene Sample", 1, "the window could not be created",
         "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args, c.environment), c.status) << c.args << "\n" << m_stderr;
        const size_t at = m_stderr.find(c.mentions);
        EXPECT_NE(at, std::string::npos) << c.args << "\n" << m_stderr;
        // When the first search fails, at + 1 wraps round to 0 and this search finds nothing
        // either, so a missing message is not also reported as said twice.
        EXPECT_EQ(m_stderr.find(c.mentions, at + 1), std::string::npos) << "said twice: " << c.args << "\n" << m_stderr;
    }
}

} // namespace
