// The real `figurine` program's command line and files: outputs that would destroy an input, files
// that are not input scripts, limits shared by the command line and input scripts, recordings that
// replay the whole run, and errors said once.
#include "tests/e2e/ProgramRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fig::e2e::ReadFile;
using nlohmann::json;

// Each test starts the program through the inherited Run, then judges the exit status, the text
// kept in m_stderr and the files in the test's folder. The statuses follow one scheme: 2 when the
// command line itself is refused, 1 when the scene or input file it names is at fault, 0 for a
// finished run. SetUp supplies a scene and a short script that the overwrite test names as inputs
// and compares with their old contents after each run.
class CommandLineTest : public fig::e2e::ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        // copy_file without options throws when the target exists, so the folder must hold no
        // scene.json yet.
        fs::copy_file(fs::path(FIGURINE_E2E_ASSETS) / "scenes" / "Sample.json", Path("scene.json"));
        std::ofstream(Path("in.jsonl")) << "{\"frame\": 2, \"kind\": \"keyDown\", \"key\": \"A\"}\n";
    }

    // How often `text` appears in what the program wrote to stderr.
    size_t Said(const std::string& text) const {
        size_t count = 0;
        // The search resumes one character after the last match's start, so overlapping matches
        // count too: "aa" is found twice in "aaa".
        for (size_t at = m_stderr.find(text); at != std::string::npos; at = m_stderr.find(text, at + 1))
            ++count;
        return count;
    }
};

TEST_F(CommandLineTest, OutputThatIsAnInputOrAnotherOutputIsRefusedBeforeAnythingRuns) {
    // Neither link shows by its name that it leads to an input, and a hard link stays hidden even
    // when the path is resolved, so only comparing the files themselves catches it.
    fs::create_symlink(Path("scene.json"), Path("link.json"));
    fs::create_hard_link(Path("in.jsonl"), Path("hard.jsonl"));
    const std::string scene = ReadFile(Path("scene.json"));
    const std::string script = ReadFile(Path("in.jsonl"));
    struct Case {
        std::string args;
        std::string says;
    };
    // The last pair names a file that does not exist yet, so there the two paths must be compared.
    // The messages quote each path as it was given, "./" included.
    const Case cases[] = {
        {"--dump " + Quoted("link.json"),
         "--dump '" + Path("link.json").string() + "' would overwrite the --scene file '" +
             Path("scene.json").string() + "'"},
        {"--record " + Quoted("sub/../scene.json"), "would overwrite the --scene file"},
        {"--input " + Quoted("in.jsonl") + " --dump " + Quoted("hard.jsonl"),
         "--dump '" + Path("hard.jsonl").string() + "' would overwrite the --input file '" +
             Path("in.jsonl").string() + "'"},
        {"--input " + Quoted("in.jsonl") + " --screenshot 1:" + Quoted("./in.jsonl"),
         "--screenshot 1 '" + Path("./in.jsonl").string() + "' would overwrite the --input file"},
        {"--record " + Quoted("out.json") + " --dump " + Quoted("./out.json"),
         "--dump '" + Path("./out.json").string() + "' and --record '" + Path("out.json").string() +
             "' name the same file"},
    };
    // The system resolves "sub/../scene.json" only while sub exists, so the folder has to be there
    // before the runs.
    fs::create_directory(Path("sub"));
    for (const Case& c : cases) {
        EXPECT_EQ(Run("--headless --frames 1 --scene " + Quoted("scene.json") + " " + c.args), 2) << c.args;
        EXPECT_EQ(Said(c.says), 1u) << c.args << "\n" << m_stderr;
        EXPECT_EQ(ReadFile(Path("scene.json")), scene) << c.args;
        EXPECT_EQ(ReadFile(Path("in.jsonl")), script) << c.args;
        EXPECT_FALSE(fs::exists(Path("out.json"))) << c.args;
    }
}

TEST_F(CommandLineTest, InputThatIsNotAScriptFileIsRefused) {
    fs::create_directory(Path("folder"));
    // The bad line comes after a quit at frame 1, so the refusal shows that reading goes on past
    // the quit.
    std::ofstream(Path("twice.jsonl")) << "{\"frame\": 1, \"kind\": \"quit\"}\n"
                                          "{\"frame\": 2, \"kind\": \"keyDown\", \"key\": \"A\", \"key\": \"B\"}\n";
    struct Case {
        std::string input;
        std::string says;
    };
    // /dev/zero never ends, so it has to be refused by its file type; reading it to the end would
    // hang the test.
    const Case cases[] = {
        {Quoted("folder"), Path("folder").string() + ": is a folder"},
        {"/dev/zero", "/dev/zero: is a device, not a regular file"},
        {Quoted("absent.jsonl"), "absent.jsonl: cannot be read"},
        {Quoted("twice.jsonl"), "twice.jsonl: line 2: duplicate key \"key\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run("--headless --scene Sample --input " + c.input), 1) << c.input;
        EXPECT_EQ(Said(c.says), 1u) << c.input << "\n" << m_stderr;
    }
}

// What the command line accepts, a recording of it replays; what the renderer cannot make, neither
// accepts.
TEST_F(CommandLineTest, CommandLineAndScriptsShareTheirLimits) {
    // 8193 and 9.9e-7 lie just outside the limits that the next run meets exactly, 8192 and 1e-6.
    // 1e-300 is above zero as a double but would become zero as a float.
    for (const char* args : {"--size 16384x16", "--size 8193x16", "--fixed-dt 9.9e-7", "--fixed-dt 1e-300"}) {
        EXPECT_EQ(Run(std::string("--headless --scene Sample --frames 1 ") + args), 2) << args;
        EXPECT_EQ(Said("Usage: figurine"), 1u) << args << "\n" << m_stderr;
    }
    ASSERT_EQ(Run("--headless --scene Sample --frames 2 --size 8192x16 --fixed-dt 1e-6 --record " +
                  Quoted("r.jsonl") + " --screenshot 2:" + Quoted("wide.png") + " --dump " + Quoted("a.json")),
              0)
        << m_stderr;
    EXPECT_TRUE(fs::exists(Path("wide.png")));
    // The replay is given no size, time step or frame count, so the recording has to supply them
    // for the dumps to match.
    ASSERT_EQ(Run("--headless --scene Sample --input " + Quoted("r.jsonl") + " --dump " + Quoted("b.json")), 0)
        << m_stderr;
    EXPECT_EQ(ReadFile(Path("b.json")), ReadFile(Path("a.json")));
}

TEST_F(CommandLineTest, RecordingReplaysEveryFrameOfTheRun) {
    ASSERT_EQ(Run("--headless --scene Sample --frames 10 --fixed-dt 0.02 --record " + Quoted("r.jsonl") +
                  " --dump " + Quoted("a.json")),
              0)
        << m_stderr;
    ASSERT_EQ(Run("--headless --scene Sample --input " + Quoted("r.jsonl") + " --dump " + Quoted("b.json")), 0)
        << m_stderr;
    const std::string a = ReadFile(Path("a.json"));
    // Two runs that both stopped early would still give equal dumps, so the frame number is
    // checked on its own.
    EXPECT_EQ(json::parse(a)["frame"], 10);
    EXPECT_EQ(ReadFile(Path("b.json")), a);
}

TEST_F(CommandLineTest, RunThatCannotStartLeavesAnOldRecordingAlone) {
    std::ofstream(Path("r.jsonl")) << "{\"frame\": 1, \"kind\": \"quit\"}\n";
    // The scene fails to load, so the recording must not be opened for writing before that point,
    // or the old one would be emptied.
    EXPECT_EQ(Run("--headless --scene Broken --record " + Quoted("r.jsonl")), 1);
    EXPECT_EQ(Said("Broken.json"), 1u) << m_stderr;
    EXPECT_EQ(ReadFile(Path("r.jsonl")), "{\"frame\": 1, \"kind\": \"quit\"}\n");
}

TEST_F(CommandLineTest, DumpPathsKeepNamesWithSlashesApart) {
    // Joined plainly, the root "a/b" and the child "b" of "a" would both be "/a/b". Escaping the
    // slash as %2F parts them, and the percent sign must become %25 so that a name really
    // containing "%2F" cannot pass for an escaped slash.
    std::ofstream(Path("slashes.json")) << R"({"format": "figurine-scene", "version": 1, "objects": [
      {"id": 1, "name": "a/b", "components": [{"id": 2, "type": "Transform"}]},
      {"id": 3, "name": "a", "components": [{"id": 4, "type": "Transform"}]},
      {"id": 5, "name": "b", "parent": 3, "components": [{"id": 6, "type": "Transform"}]},
      {"id": 7, "name": "100%", "components": [{"id": 8, "type": "Transform"}]}
    ]})";
    ASSERT_EQ(Run("--headless --scene " + Quoted("slashes.json") + " --dump " + Quoted("d.json")), 0) << m_stderr;
    const json dump = json::parse(ReadFile(Path("d.json")));
    std::vector<std::string> paths;
    for (const json& object : dump["objects"])
        paths.push_back(object["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"/a%2Fb", "/a", "/a/b", "/100%25"}));
}

} // namespace
