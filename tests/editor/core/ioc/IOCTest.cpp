/*
 * Checks how the static front finds its containers: the default one when no component is given or
 * no group encloses it, otherwise the one of the nearest group up the hierarchy. Tests build small
 * trees of scene objects, add groups to some of them and compare container addresses or the
 * services found through them. The default container is shared by the whole process, so the
 * fixture empties it and resets the engine after each test.
 */
#include "editor/core/IOC.h"

#include "editor/core/IOCGroup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

namespace fig::editor::ioc_front_test {

struct IService {
    virtual ~IService() = default;
};
struct Service : IService {};

class IOCTest : public testing::Test {
protected:
    void TearDown() override {
        // The registered services are locals of the test bodies, so entries left in the static
        // containers would point to dead objects in the next test.
        IOC::ClearAll();
        Engine::Reset();
    }

    static SceneObject* Child(const char* name, SceneObject* parent) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetParent(parent->GetTransform());
        return object;
    }
};

TEST_F(IOCTest, StaticFrontServesTheDefaultContainer) {
    Service registered, fallback, named;
    IOCContainer& defaults = IOC::GetContainerFor(nullptr);
    IOC::Register<IService>(&registered);
    IOC::RegisterFallback<IService>(&fallback);
    IOC::Register<IService>("n", &named);
    EXPECT_EQ(defaults.Resolve<IService>(), &registered);
    EXPECT_EQ(defaults.Resolve<IService>("n"), &named);

    // What was registered through the static front is removed through the container itself, so
    // both must work on the same entries.
    defaults.Unregister<IService>(&registered);
    EXPECT_FALSE(IOC::IsRegistered<IService>());
    EXPECT_EQ(IOC::Resolve<IService>(), &fallback);

    IOC::ClearAll();
    EXPECT_FALSE(defaults.IsFallbackRegistered<IService>());
    EXPECT_FALSE(defaults.IsRegistered<IService>("n"));
}

// outer (group A)
//   mid
//     inner (group B)
//       leaf
//   side
// loose
TEST_F(IOCTest, ComponentIsServedByTheNearestGroupAtOrAboveIt) {
    SceneObject* outer = SceneObject::Create("outer");
    SceneObject* mid = Child("mid", outer);
    SceneObject* inner = Child("inner", mid);
    SceneObject* leaf = Child("leaf", inner);
    SceneObject* side = Child("side", outer);
    SceneObject* loose = SceneObject::Create("loose");
    IOCGroup* a = outer->AddComponent<IOCGroup>();
    IOCGroup* b = inner->AddComponent<IOCGroup>();
    IOCContainer& defaults = IOC::GetContainerFor(nullptr);
    // If both groups shared a container, the table below could not tell them apart.
    ASSERT_NE(&a->Container(), &b->Container());

    // The transforms stand in for arbitrary components, and one row passes the group component
    // itself.
    const struct {
        const char* what;
        const Component* component;
        IOCContainer* expected;
    } cases[] = {
        {"leaf below inner group", leaf->GetTransform(), &b->Container()},
        {"object of inner group", inner->GetTransform(), &b->Container()},
        {"inner group itself", b, &b->Container()},
        {"between the groups", mid->GetTransform(), &a->Container()},
        {"other branch", side->GetTransform(), &a->Container()},
        {"object of outer group", outer->GetTransform(), &a->Container()},
        {"outside every group", loose->GetTransform(), &defaults},
        {"no component", nullptr, &defaults},
    };
    for (const auto& c : cases)
        EXPECT_EQ(&IOC::GetContainerFor(c.component), c.expected) << c.what;

    // Switched-off subtrees keep their container, so services find it again on their way out.
    inner->SetActive(false);
    outer->SetActive(false);
    EXPECT_EQ(&IOC::GetContainerFor(leaf->GetTransform()), &b->Container());
    EXPECT_EQ(&IOC::GetContainerFor(mid->GetTransform()), &a->Container());

    // The lookup follows the hierarchy as it is now.
    leaf->GetTransform()->SetParent(side->GetTransform());
    // The leaf has left the subtree of group B for a branch that has only group A above it, so the
    // answer changes from B to A.
    EXPECT_EQ(&IOC::GetContainerFor(leaf->GetTransform()), &a->Container());
}

TEST_F(IOCTest, GroupContainersAreSeparateFromEachOtherAndTheDefault) {
    SceneObject* outer = SceneObject::Create("outer");
    SceneObject* inner = Child("inner", outer);
    IOCContainer& a = outer->AddComponent<IOCGroup>()->Container();
    IOCContainer& b = inner->AddComponent<IOCGroup>()->Container();
    Service service;

    // The service is registered through the container found for the inner object, which is that of
    // the inner group.
    IOC::GetContainerFor(inner->GetTransform()).RegisterFallback<IService>(&service);
    EXPECT_EQ(b.Resolve<IService>(), &service);
    // The enclosing group does not see it and neither does the default container: a registration
    // is not passed upwards.
    EXPECT_EQ(a.Resolve<IService>(), nullptr);
    EXPECT_EQ(IOC::Resolve<IService>(), nullptr);
}

} // namespace fig::editor::ioc_front_test
