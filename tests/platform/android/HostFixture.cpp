/*
 * Registers the receivers' methods under text names and brings host message delivery up and down
 * around each test. The operations write to the Journal with object name and frame number, which
 * lets tests check the order and the frame of a delivery. SetUp needs the engine first, then the
 * allowed operations, then an emptied queue and the installed hook; TearDown undoes this before
 * the engine goes.
 */
#include "tests/platform/android/HostFixture.h"

#include "platform/core/Destroy.h"

namespace fig::test {

FIG_DEFINE_TYPE(HostReceiver, builder) {
    builder.Method("ReceiveRewardFromAndroid", &HostReceiver::ReceiveRewardFromAndroid)
        .Method("SetAdTagToTrue", &HostReceiver::SetAdTagToTrue)
        .Method("TakesNumber", &HostReceiver::TakesNumber)
        .Method("Explode", &HostReceiver::Explode)
        .Method("Vanish", &HostReceiver::Vanish)
        .Method("Repost", &HostReceiver::Repost)
        .Method("Secret", &HostReceiver::Secret);
}
// Adds no methods of its own; the operations come from HostReceiver.
FIG_DEFINE_TYPE(DerivedReceiver, builder) {}
FIG_DEFINE_TYPE(Bystander, builder) {
    builder.Method("ReceiveRewardFromAndroid", &Bystander::ReceiveRewardFromAndroid);
}

void HostReceiver::Vanish(std::string) {
    // Noted first, because Note reads the object's name and the next line destroys the object.
    Note("Vanish()");
    DestroyImmediate(GetSceneObject());
}

void HostReceiver::Repost(std::string argument) {
    Note("Repost(" + argument + ")");
    // Posts to itself from inside a delivery, and each round adds one "+" to the text.
    HostMessages::Post({Name(), "Repost", argument + "+"});
}

void HostReceiver::Note(const std::string& call) {
    Journal::Add(call + ":" + Name() + "@" + std::to_string(Time::FrameCount()));
}

void HostTest::SetUp() {
    EngineTest::SetUp();
    // "NotRegistered" is allowed but has no method behind it, while "Secret" has a method but is
    // not allowed; refusal tests use both.
    for (const char* operation : {"ReceiveRewardFromAndroid", "SetAdTagToTrue", "TakesNumber", "Explode",
                                  "Vanish", "Repost", "NotRegistered"})
        HostMessages::AllowOperation("HostReceiver", operation);
    HostMessages::Reset();
    // Comes after Reset, which also takes the hook out.
    HostMessages::Install();
}

void HostTest::TearDown() {
    HostMessages::Reset();
    // Hosts set by tests can be locals, so no pointer to one may stay behind for the next test.
    HostActivity::SetCurrent(nullptr);
    EngineTest::TearDown();
}

HostReceiver* HostTest::AddReceiver(const std::string& objectName) {
    return SceneObject::Create(objectName)->AddComponent<HostReceiver>();
}

} // namespace fig::test
