/*
 * Builds small scenes, parses the text of SceneDump::Text() back with nlohmann-json and compares
 * its fields with what the transforms were given or report. The dump call takes no scene, so the
 * fixture resets the engine around each test to keep one test's objects out of the next one's
 * dump. Entries are looked up by index, so the expectations depend on the order in which the
 * objects are created and parented.
 */
#include "platform/host/SceneDump.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace fig {
namespace {

// Registers no fields: it only gives Root a second component type for the dump to name.
class DumpProbe : public Behaviour {
    FIG_OBJECT(DumpProbe, Behaviour)
};
FIG_DEFINE_TYPE(DumpProbe, t) {
    (void)t;
}

// Works for numeric entries only: get<float>() throws on the strings that stand for NaN and the
// infinities.
Vector3 Vec(const nlohmann::json& a) {
    return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
}

class SceneDumpTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(SceneDumpTest, ListsEveryObjectWithWorldPlacement) {
    SceneObject* root = SceneObject::Create("Root");
    root->GetTransform()->SetPosition({1, 2, 3});
    root->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    root->AddComponent<DumpProbe>();
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform()->SetParent(root->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({0, 0, 1});
    child->GetTransform()->SetLocalScale({2, 2, 2});
    child->SetActive(false);
    SceneObject* grandchild = SceneObject::Create("Grand\xff"); // not UTF-8: still dumped
    grandchild->GetTransform()->SetParent(child->GetTransform(), false);
    SceneObject::Create("Second");
    Engine::RunFrame();

    // The parser throws on ill-formed UTF-8, so getting past this line shows that the 0xff byte in
    // the grandchild's name did not reach the text raw.
    const nlohmann::json dump = nlohmann::json::parse(SceneDump::Text());
    EXPECT_EQ(dump["frame"], 1);
    const auto& objects = dump["objects"];
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]["path"], "/Root");
    EXPECT_EQ(objects[0]["components"], nlohmann::json::array({"Transform", "DumpProbe"}));
    EXPECT_EQ(Vec(objects[0]["eulerAngles"]), Vector3(0, 90, 0));
    EXPECT_EQ(objects[0]["activeInHierarchy"], true);

    const auto& c = objects[1];
    EXPECT_EQ(c["path"], "/Root/Child");
    EXPECT_EQ(c["activeSelf"], false);
    EXPECT_EQ(c["activeInHierarchy"], false);
    // Local (0, 0, 1) turns into (1, 0, 0), and adding Root's (1, 2, 3) gives (2, 2, 3). Child's
    // own scale of 2 does not stretch its own offset.
    EXPECT_EQ(Vec(c["position"]), Vector3(2, 2, 3)); // turned 90 degrees about up, forward is right
    EXPECT_EQ(Vec(c["scale"]), Vector3(2, 2, 2));
    const auto& q = c["rotation"];
    EXPECT_EQ(Quaternion(q[0], q[1], q[2], q[3]), Quaternion::Euler(0, 90, 0));

    // The grandchild's own flag was never touched; it is inactive in the hierarchy only through
    // Child.
    EXPECT_EQ(objects[2]["activeSelf"], true);
    EXPECT_EQ(objects[2]["activeInHierarchy"], false);
    EXPECT_EQ(objects[3]["path"], "/Second");
}

// JSON has no NaN or infinities: each has a string of its own rather than one shared null. A
// rotation that is not a unit quaternion is dumped as the transform holds it.
TEST_F(SceneDumpTest, ValuesJsonLacksAreToldApartAndRotationsAreNotNormalised) {
    const float inf = std::numeric_limits<float>::infinity();
    SceneObject* odd = SceneObject::Create("Odd");
    odd->GetTransform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), inf, -inf});
    odd->GetTransform()->SetLocalRotation({3e38f, 0, 0, 0}); // normalising overflows to all zeros
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform()->SetParent(odd->GetTransform(), false);

    const nlohmann::json dump = nlohmann::json::parse(SceneDump::Text());
    EXPECT_EQ(dump["objects"][0]["position"], nlohmann::json::array({"NaN", "Infinity", "-Infinity"}));
    for (const SceneObject* object : {odd, child}) {
        const Quaternion held = object->GetTransform()->Rotation();
        // Makes sure the case still bites: with a unit rotation, a dump that normalised would pass
        // too. For odd, 3e38 squared overflows a float to infinity, which is not 1.
        ASSERT_NE(held.x * held.x + held.y * held.y + held.z * held.z + held.w * held.w, 1.0f);
        const auto& q = dump["objects"][object == odd ? 0 : 1]["rotation"];
        // Compared as four plain floats, so the check is exact and does not rest on how Quaternion
        // defines equality.
        EXPECT_EQ((std::array<float, 4>{q[0], q[1], q[2], q[3]}), (std::array<float, 4>{held.x, held.y, held.z, held.w}));
    }
}

} // namespace
} // namespace fig
