#pragma once
// HostMessages: the host activity invoking a named operation, with one text argument, on a named
// scene object ("AdEmpty", "ReceiveRewardFromAndroid", "Reward").
//
// The host may post from any thread; messages wait in a queue (the one locked piece) and are
// delivered on the main thread at the start of the next frame, in the order they were posted. A
// message goes to the active scene's object of that name (Scene::Find, so a path works too) and
// runs the operation on each of its components whose type allows it from the host:
//
//   HostMessages::AllowOperation("AdEmpty", "ReceiveRewardFromAndroid");
//
// The operation must also be a registered method of the type (TypeBuilder::Method) taking no
// argument (the text is then ignored) or a string. Allowing it on a type allows it on the types
// derived from it. Nothing else about a component can be reached from the host.
//
// What the host sends is outside input. A malformed message (an empty or overlong name, an overlong
// argument, text that is not UTF-8), an unknown object, or an object without a component that
// allows the operation is refused with an error naming the object and the operation, and changes
// nothing. An exception escaping the operation is logged as "<Type>.<operation>". When the queue
// is full further messages are dropped, and the next delivery logs how many.
#include <cstddef>
#include <string>
#include <string_view>

namespace fig {

struct HostMessage {
    std::string object;
    std::string operation;
    std::string argument;
};

class HostMessages {
public:
    static constexpr size_t MaxQueued = 1024;
    static constexpr size_t MaxNameBytes = 256;
    static constexpr size_t MaxArgumentBytes = 64 * 1024;

    // Main thread.
    static void AllowOperation(std::string_view typeName, std::string_view operation);

    // Any thread. False when the queue is full and the message was dropped.
    static bool Post(HostMessage message);
    // Main thread (it reads the engine clock): delivered at the first frame start at least
    // `seconds` of real time (Time::RealtimeSinceStartup, whatever the time scale) from now.
    static bool PostDelayed(HostMessage message, double seconds);

    // Delivers every message that is due; messages posted meanwhile wait for the next delivery.
    static void Dispatch();
    // Runs Dispatch on the engine's Input hook, at the start of every frame.
    static void Install();
    // Forgets queued messages and removes the hook; allowed operations stay.
    static void Reset();

    static size_t QueuedCount();
};

} // namespace fig
