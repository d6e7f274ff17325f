// Material files: a full file read into a material, and refusals that name the file and the field.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/MaterialFile.h"

namespace fig::test {
namespace {

// Turns JSON text into a MaterialFile under the fixed name "a.mat", which is why every expected
// message starts with that name. The tests go through here: one carries on to Load and reads the
// values back from the material, the other expects a runtime_error from parsing alone.
MaterialFile Parse(const std::string& text) {
    return MaterialFile::Parse(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "a.mat");
}

TEST(MaterialFileTest, ReadsEveryFieldIntoTheMaterial) {
    const MaterialFile file = Parse(R"({"shader": "Unlit/Color", "enableInstancing": true, "renderQueue": 3000,
        "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Scale": 2}})");
    const auto material = file.Load();
    EXPECT_TRUE(material->EnableInstancing());
    EXPECT_EQ(material->RenderQueue(), 3000);
    EXPECT_EQ(material->GetColor(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(material->GetFloat("_Scale"), 2);
}

TEST(MaterialFileTest, RefusesBadFilesNamingTheField) {
    // The shader "S" is only a placeholder name, and the faulty field is still what gets reported.
    // The value 1e300 fits a double but not a float, whose largest value is about 3.4e38, and 9999
    // is a whole number refused for its range. Nesting is reported for the file, without a field.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"not json", "a.mat: not a JSON material"},
        {"[1]", "a.mat: expected a JSON object"},
        {"{}", "a.mat: field \"shader\": missing"},
        {R"({"shader": 3})", "a.mat: field \"shader\": expected a shader name"},
        {R"({"shader": "S", "colour": 1})", "a.mat: field \"colour\": unknown field"},
        {R"({"shader": "S", "colors": {"_Color": [1, 1]}})", "a.mat: field \"colors._Color\": expected an array of 4"},
        {R"({"shader": "S", "floats": {"_S": 1e300}})", "a.mat: field \"floats._S\": expected a finite number"},
        {R"({"shader": "S", "renderQueue": 9999})", "a.mat: field \"renderQueue\": expected an integer"},
        {R"({"shader": "S", "textures": {"_MainTex": ""}})", "a.mat: field \"textures._MainTex\": expected a texture"},
        {R"({"shader": "S", "floats": {"a": [[[[[[[[[[1]]]]]]]]]]}})", "a.mat: nested too deeply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Finding the message at position 0 makes this a prefix test, so the real text may go
            // on with details. An exception of another type is not caught here and fails the test.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

} // namespace
} // namespace fig::test
