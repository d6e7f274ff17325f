#pragma once
// Fixture for the host bridge: a fresh engine (fixed 20 ms step, log captured) with host messages
// delivered at the start of every frame, and HostReceiver, a component whose host-callable
// operations write "Operation(argument):Object@frame" to the Journal.
#include "platform/android/HostActivity.h"
#include "platform/android/HostMessages.h"
#include "platform/core/Behaviour.h"
#include "tests/platform/core/EngineFixture.h"

#include <stdexcept>
#include <string>

namespace fig::test {

class HostReceiver : public Behaviour {
    FIG_OBJECT(HostReceiver, Behaviour)
public:
    bool noteUpdates = false;

    void Update() override {
        if (noteUpdates) Note("Update");
    }

    // Allowed from the host:
    void ReceiveRewardFromAndroid(std::string reward) { Note("ReceiveRewardFromAndroid(" + reward + ")"); }
    void SetAdTagToTrue() { Note("SetAdTagToTrue()"); }
    void TakesNumber(int number) { Note("TakesNumber(" + std::to_string(number) + ")"); }
    void Explode(std::string) { throw std::runtime_error("exploded"); }
    void Vanish(std::string);
    void Repost(std::string argument);
    // Registered for scene bindings, but not allowed from the host:
    void Secret(std::string text) { Note("Secret(" + text + ")"); }

protected:
    void Note(const std::string& call);
};

// Allowed through HostReceiver.
class DerivedReceiver : public HostReceiver {
    FIG_OBJECT(DerivedReceiver, HostReceiver)
};

// Has a "ReceiveRewardFromAndroid" of its own that the host is not allowed to call.
class Bystander : public Behaviour {
    FIG_OBJECT(Bystander, Behaviour)
public:
    void ReceiveRewardFromAndroid(std::string reward) { Journal::Add("Bystander heard " + reward); }
};

class HostTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static HostReceiver* AddReceiver(const std::string& objectName);
};

} // namespace fig::test
