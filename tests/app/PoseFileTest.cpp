// Pose files: what is written reads back to the same pose, and every kind of bad file is refused
// with the file, the field and the place, leaving the output as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/PoseFile.h"

namespace fig::test {
namespace {

Pose SamplePose() {
    Pose pose;
    pose.targets = {{"LeftHandTarget", {0.5f, 1.25f, -0.1f}, Quaternion::Euler(10, 20, 30)},
                    {"LookAtTarget", {0, 1.6f, 0.5f}, Quaternion::Identity}};
    pose.modelRotation = Quaternion::Euler(0, 150, 0);
    pose.animatorState = "POSE3";
    pose.ik = true;
    pose.outfits = {{"上衣", "上衣 绿"}, {"鞋子", std::nullopt}};
    return pose;
}

// Checks the round trip twice, once through text alone and once through a file, so a failure shows
// which half is at fault.
TEST(PoseFileTest, WrittenPoseReadsBackAndSavesThroughAFile) {
    const Pose pose = SamplePose();
    Pose read;
    std::string error;
    ASSERT_TRUE(PoseFile::Read(PoseFile::Write(pose), "a.json", read, error)) << error;
    EXPECT_EQ(read, pose);
    // Comparing the text as well catches a difference that the poses' own equality might let pass.
    EXPECT_EQ(PoseFile::Write(read), PoseFile::Write(pose)); // bit for bit: floats survive as written

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "figurine-posefile-test.json";
    ASSERT_TRUE(PoseFile::Save(path, pose, error)) << error;
    Pose loaded;
    ASSERT_TRUE(PoseFile::Load(path, loaded, error)) << error;
    EXPECT_EQ(loaded, pose);
    // A finished save must leave no ".tmp" file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    std::filesystem::remove(path);
}

TEST(PoseFileTest, RefusesBadFilesNamingFileAndFieldAndLeavesOutputUntouched) {
    const std::string good = PoseFile::Write(SamplePose());
    // Changes only the first occurrence. If the pattern is absent, because the writer's layout
    // changed, it records a failure and returns the good text instead of quietly testing nothing.
    auto replace = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string text;
        const char* expected; // the start of the error after "p.json: "
    };
    // Patterns with line breaks and spaces depend on the writer's indentation. Some values are
    // chosen with care: 1e39 is a valid JSON number that fits a double but exceeds a float's
    // maximum of about 3.4e38. Setting the first component of modelRotation to 0.5 raises its
    // squared length from 1 to 1.25. Removing the first coordinate leaves two numbers where three
    // are needed.
    const Case cases[] = {
        {"not JSON", "{\"format\": ", "not JSON: "},
        {"not an object", "[]", "the file: expected an object, got an array"},
        {"future version", replace("\"version\": 1", "\"version\": 2"),
         "version: version 2 is not supported (this program reads 1)"},
        {"version not whole", replace("\"version\": 1", "\"version\": 1.5"), "version: expected a whole number"},
        {"other format", replace("figurine-pose", "figurine-scene"), "format: expected \"figurine-pose\""},
        {"unknown field", replace("\"ik\": true", "\"ik\": true, \"extra\": 0"), "extra: unknown field"},
        {"missing field", replace("\"ik\": true,", ""), "ik: missing"},
        {"duplicate key", replace("\"ik\": true", "\"ik\": true, \"ik\": false"), "not JSON: "},
        {"ik not a boolean", replace("\"ik\": true", "\"ik\": 1"), "ik: expected true or false, got a number"},
        {"empty target name", replace("\"LeftHandTarget\"", "\"\""), "targets[0].name: empty name"},
        {"target twice", replace("\"LookAtTarget\"", "\"LeftHandTarget\""),
         "targets[1]: \"LeftHandTarget\" is listed twice"},
        {"short position", replace("\"position\": [\n        0.5,", "\"position\": ["),
         "targets[0].position: expected an array of 3 numbers"},
        {"beyond a float", replace("\"position\": [\n        0.5", "\"position\": [1e39"),
         "targets[0].position[0]: expected a finite number"},
        {"non-unit rotation", replace("\"modelRotation\": [\n    0.0", "\"modelRotation\": [\n    0.5"),
         "modelRotation: not a unit quaternion"},
        {"state not a string", replace("\"POSE3\"", "null"), "animatorState: expected a string, got null"},
        {"material empty", replace("\"上衣 绿\"", "\"\""), "outfits[0].material: empty name"},
        {"part twice", replace("\"鞋子\"", "\"上衣\""), "outfits[1]: \"上衣\" is listed twice"},
        {"too large", std::string(PoseFile::MaxFileSize + 1, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pose out;
        // A mark no case contains, so a reader that fills the output before it has checked
        // everything is caught.
        out.animatorState = "sentinel";
        std::string error;
        EXPECT_FALSE(PoseFile::Read(c.text, "p.json", out, error));
        // rfind with position 0 matches only at the very start, so this is a prefix test; details
        // after the expected words are free to vary.
        EXPECT_EQ(error.rfind(std::string("p.json: ") + c.expected, 0), 0u) << error;
        // A place in the file is demanded only where a field was refused. The conditions leave out
        // the oversized text, the "[]" text, which does not begin with a brace, and the texts that
        // failed to parse as JSON.
        if (c.text.size() < 4096 && c.text.front() == '{' && std::string(c.expected) != "not JSON: ") {
            EXPECT_NE(error.find("(line "), std::string::npos) << error;
        }
        EXPECT_EQ(out.animatorState, "sentinel");
        EXPECT_TRUE(out.targets.empty());
    }
}

// Each case breaks one rule in an otherwise good pose and passes it to Check, Write and Save,
// which must agree in refusing it.
TEST(PoseFileTest, WriterRefusesWhatTheReaderWouldRefuse) {
    struct Case {
        const char* name;
        std::function<void(Pose&)> spoil;
        const char* expected;
    };
    // A NaN in y is reported for the position as a whole, without an index. The zero rotation has
    // length 0 rather than 1. The third case gives both outfits the first one's part.
    const Case cases[] = {
        {"NaN position", [](Pose& p) { p.targets[0].position.y = NAN; }, "targets[0].position: not finite"},
        {"zero rotation", [](Pose& p) { p.modelRotation = {0, 0, 0, 0}; }, "modelRotation: not a unit quaternion"},
        {"repeated part", [](Pose& p) { p.outfits[1].part = p.outfits[0].part; }, "outfits[1]: \"上衣\" is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pose pose = SamplePose();
        c.spoil(pose);
        // Check knows no file, so its message is compared in full and has no file name in front.
        EXPECT_EQ(PoseFile::Check(pose), c.expected);
        // Write reports a bad pose by throwing, while Save below returns false and must not let
        // that exception out.
        EXPECT_THROW(PoseFile::Write(pose), std::invalid_argument);
        std::string error;
        EXPECT_FALSE(PoseFile::Save(std::filesystem::temp_directory_path() / "figurine-never.json", pose, error));
    }
    // None of the refused saves may have created the file, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "figurine-never.json"));
}

} // namespace
} // namespace fig::test
