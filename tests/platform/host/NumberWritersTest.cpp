// The files the program writes (scene files, input recordings, scene dumps) read back bit for bit
// with the number reader, and the readers read "1.5" as one and a half under a locale whose
// decimal point is a comma.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/NumberText.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/host/CommandLine.h"
#include "platform/host/HostFacts.h"
#include "platform/host/SceneDump.h"
#include "platform/input/InputScript.h"
#include "platform/render/ShaderFile.h"
#include "tests/support/EdgeNumbers.h"
#include "tests/support/ScopedVariable.h"

namespace fig {
namespace {

using test::SameBits;

class NumberProbe : public Behaviour {
    FIG_OBJECT(NumberProbe, Behaviour)
public:
    std::vector<float> values;
};
FIG_DEFINE_TYPE(NumberProbe, t) {
    t.Field("values", &NumberProbe::values);
}

// The edge floats followed by random finite ones.
std::vector<float> Floats(size_t randomCount) {
    std::vector<float> values = test::EdgeFloats();
    std::mt19937_64 random(99);
    for (size_t i = 0; i < randomCount; ++i) values.push_back(test::RandomFinite<float>(random));
    return values;
}

// Equal bit for bit, except that a zero may have lost its sign: JSON readers take "-0" for the
// integer 0, and the dump writes every zero as 0.
bool SameFloat(float read, float written) {
    return written == 0 ? read == 0 : SameBits(read, written);
}

// The float a dump or scene file holds at `value`, read from its text and through a double (as
// nlohmann-json readers of the dump do); NaN and infinities are strings there.
float ReadBack(JsonValue value) {
    EXPECT_TRUE(value.IsNumber());
    const ParsedNumber<float> read = ParseNumber<float>(value.Text());
    EXPECT_TRUE(read) << value.Text();
    EXPECT_TRUE(SameBits(float(value.Double()), read.value)) << value.Text();
    return read.value;
}

class NumberWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        (void)NumberProbe::StaticType();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(NumberWritersTest, SceneFilesKeepEveryFloat) {
    const std::vector<float> values = Floats(20000);
    SceneObject* object = SceneObject::Create("Numbers");
    object->AddComponent<NumberProbe>()->values = values;
    const std::string text = SceneFile::Write({object});

    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse(text, error)) << error;
    JsonValue written;
    for (const JsonValue component : (*doc.Root().Find("objects").begin()).Find("components"))
        if (component.Find("type").String() == "NumberProbe") written = component.Find("fields").Find("values");
    ASSERT_TRUE(written);
    ASSERT_EQ(written.Size(), values.size());
    size_t i = 0;
    for (const JsonValue value : written) {
        EXPECT_TRUE(SameBits(ReadBack(value), values[i])) << values[i];
        ++i;
    }

    const auto file = SceneFile::Parse(text, "numbers.json", error);
    ASSERT_TRUE(file) << error;
    const std::vector<SceneObject*> roots = file->Build();
    const std::vector<float>& read = roots.at(0)->GetComponent<NumberProbe>()->values;
    ASSERT_EQ(read.size(), values.size());
    for (size_t k = 0; k < values.size(); ++k) EXPECT_TRUE(SameBits(read[k], values[k])) << values[k];
}

TEST_F(NumberWritersTest, DumpsKeepEveryFloat) {
    const std::vector<float> values = Floats(7000);
    std::vector<const Transform*> transforms;
    for (size_t i = 0; i + 7 <= values.size(); i += 7) {
        Transform* t = SceneObject::Create("O")->GetTransform();
        t->SetPosition({values[i], values[i + 1], values[i + 2]});
        t->SetLocalRotation({values[i + 3], values[i + 4], values[i + 5], values[i + 6]});
        transforms.push_back(t);
    }
    JsonDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse(SceneDump::Text(), error)) << error;
    size_t i = 0;
    for (const JsonValue object : doc.Root().Find("objects")) {
        const Vector3 p = transforms[i]->Position();
        const Quaternion q = transforms[i]->Rotation();
        const float held[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        size_t k = 0;
        for (const JsonValue value : object.Find("position")) {
            EXPECT_TRUE(SameFloat(ReadBack(value), held[k])) << held[k];
            ++k;
        }
        for (const JsonValue value : object.Find("rotation")) {
            EXPECT_TRUE(SameFloat(ReadBack(value), held[k])) << held[k];
            ++k;
        }
        ++i;
    }
    EXPECT_EQ(i, transforms.size());
}

// Pointer positions are refused beyond a million pixels, so only floats within it are recorded.
TEST(NumberRecordingTest, RecordingsKeepEveryFloat) {
    std::string text;
    std::vector<float> recorded;
    for (const float f : Floats(20000)) {
        if (!(std::fabs(f) <= 1e6f)) continue;
        InputEvent event;
        event.frame = 1;
        event.kind = InputEventKind::MouseMove;
        event.position = {f, -f};
        text += InputScript::FormatLine(event) + "\n";
        recorded.push_back(f);
    }
    std::string error;
    const auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Events().size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_TRUE(SameFloat(script->Events()[i].position.x, recorded[i])) << recorded[i];
        EXPECT_TRUE(SameFloat(script->Events()[i].position.y, -recorded[i])) << recorded[i];
    }
}

// The C locale of the process set to one whose decimal point is a comma, for the scope:
// de_DE.UTF-8 when the system has it, else compiled with localedef into a folder of its own that
// LOCPATH names. Available() is false when neither works.
class CommaLocale {
public:
    CommaLocale() : m_previous(std::setlocale(LC_ALL, nullptr)) {
        if (Use()) return;
        m_folder = std::filesystem::temp_directory_path() / ("figurine-locale-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (m_folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        (void)std::system(command.c_str()); // warnings give a non-zero status; Use() tells
        m_path.emplace("LOCPATH", m_folder.c_str());
        Use();
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, m_previous.c_str());
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder);
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Available() const { return m_available; }

private:
    bool Use() {
        m_available = std::setlocale(LC_ALL, "de_DE.UTF-8") && std::localeconv()->decimal_point[0] == ',';
        return m_available;
    }

    std::string m_previous;
    std::filesystem::path m_folder;
    std::optional<test::ScopedVariable> m_path;
    bool m_available = false;
};

TEST_F(NumberWritersTest, ReadersAndWritersIgnoreTheLocale) {
    const CommaLocale locale;
    if (!locale.Available()) GTEST_SKIP() << "no locale with a decimal comma could be had";
    ASSERT_EQ(std::strtod("1.5", nullptr), 1.0); // the C library now stops at the '.'

    EXPECT_EQ(ParseNumber<float>("1.5").value, 1.5f);
    EXPECT_EQ(FormatNumber(1.5f), "1.5");

    ShaderDesc shader;
    std::string error;
    ASSERT_TRUE(ShaderFile::Parse("@shader \"T\"\n@property _Gloss float 1.5\n@pass\n@vertex\nvoid main() {}\n"
                                  "@fragment\nvoid main() {}\n",
                                  "t.shader", {}, shader, error))
        << error;
    EXPECT_EQ(shader.properties.at(0).defaultValue.x, 1.5f);

    const CommandLineResult line = ParseCommandLine({"--fixed-dt", "0.5"});
    EXPECT_TRUE(line.Ok()) << line.error;
    EXPECT_EQ(line.options.fixedStep, 0.5);
    std::string warning;
    EXPECT_EQ(ChooseDpi("1.5", std::nullopt, warning), 1.5f) << warning;

    InputEvent move;
    move.frame = 1;
    move.kind = InputEventKind::MouseMove;
    move.position = {1.5f, -2.25f};
    const std::string recorded = InputScript::FormatLine(move);
    EXPECT_NE(recorded.find("1.5"), std::string::npos) << recorded;
    const auto script = InputScript::Parse(recorded, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Events().at(0).position, Vector2(1.5f, -2.25f));

    SceneObject* object = SceneObject::Create("Numbers");
    object->GetTransform()->SetPosition({1.5f, 0, 0});
    object->AddComponent<NumberProbe>()->values = {1.5f};
    const auto file = SceneFile::Parse(SceneFile::Write({object}), "numbers.json", error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Build().at(0)->GetComponent<NumberProbe>()->values, std::vector<float>{1.5f});
    EXPECT_EQ(nlohmann::json::parse(SceneDump::Text())["objects"][0]["position"][0], 1.5);
}

} // namespace
} // namespace fig
