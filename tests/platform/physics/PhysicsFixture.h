#pragma once
// Fixture for physics tests: a fresh engine (see EngineFixture.h), the physics settings at their
// defaults, and helpers that build collider objects and compare results.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetSettings();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetSettings();
    }

    // A root object at `position` carrying a collider of type T.
    template <class T> static T* Make(const char* name, const Vector3& position, Transform* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent, false);
        object->GetTransform()->SetLocalPosition(position);
        return object->AddComponent<T>();
    }

    static BoxCollider* Box(const char* name, const Vector3& position, const Vector3& size = Vector3::One) {
        BoxCollider* box = Make<BoxCollider>(name, position);
        box->SetSize(size);
        return box;
    }

    // The name of the nearest collider's object along the ray, or "" for a miss.
    static std::string NearestName(const Ray& ray, float maxDistance = Mathf::Infinity,
                                   uint32_t mask = Physics::DefaultRaycastLayers) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit, maxDistance, mask) ? hit.collider->GetSceneObject()->Name() : "";
    }

    // The names of every collider's object along the ray, nearest first.
    static std::vector<std::string> AllNames(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             uint32_t mask = Physics::DefaultRaycastLayers) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance, mask))
            names.push_back(hit.collider->GetSceneObject()->Name());
        return names;
    }

private:
    static void ResetSettings() {
        Physics::SetQueriesHitTriggers(true);
        Physics::SetQueriesHitBackfaces(false);
    }
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

} // namespace fig::test
