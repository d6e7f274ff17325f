/*
 * Carries messages from the host to components of the active scene. Post and PostDelayed add
 * entries to a queue under a mutex; Dispatch, run by the hook that Install places in the Input
 * phase, takes out those that are due and delivers them. Delivery checks the message, finds the
 * object by name and calls the operation on components whose types were opened for it with
 * AllowOperation. The table of allowed operations and the hook id are not locked and belong to the
 * main thread.
 */
#include "platform/android/HostMessages.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/android/TextEncoding.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace fig {

namespace {

// ---------------------------------------------------------------------------------------------------
// The queue: the only state touched from other threads

struct Queued {
    HostMessage message;
    double due = 0; // real time; 0 means at the next delivery
};

struct Queue {
    std::mutex mutex;
    std::vector<Queued> entries;
    size_t dropped = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// At the limit the new entry is the one lost, and older ones stay. Delayed entries count towards
// the limit while they wait. The loss is only counted here; Dispatch logs the total.
bool Enqueue(Queued entry) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    if (queue.entries.size() >= HostMessages::MaxQueued) {
        ++queue.dropped;
        return false;
    }
    queue.entries.push_back(std::move(entry));
    return true;
}

struct DueMessages {
    std::vector<HostMessage> messages;
    size_t dropped = 0;
};

// Splits the queue at the given time and keeps the posting order on both sides. Messages that fall
// due in the same frame are therefore delivered as posted, not by due time: with delays of 2 s and
// then 1 s, both overdue at 3 s, the 2 s one goes first.
DueMessages TakeDue(double now) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    DueMessages due;
    std::vector<Queued> waiting;
    for (Queued& entry : queue.entries) {
        if (entry.due <= now)
            due.messages.push_back(std::move(entry.message));
        else
            waiting.push_back(std::move(entry));
    }
    queue.entries = std::move(waiting);
    // Reading and zeroing the count under the lock means a dropped message is reported once.
    due.dropped = std::exchange(queue.dropped, 0);
    return due;
}

// ---------------------------------------------------------------------------------------------------
// Main-thread state

using Operations = std::set<std::string, std::less<>>;

// Type name -> operations the host may call on it. Types may be allowed from static initialisers.
std::map<std::string, Operations, std::less<>>& Allowed() {
    static std::map<std::string, Operations, std::less<>> allowed;
    return allowed;
}

Engine::HookId s_hook = 0;

// Walks up the base types, so an operation allowed for a base type also holds for the types
// derived from it.
bool IsAllowed(const TypeInfo& type, std::string_view operation) {
    for (const TypeInfo* t = &type; t; t = t->Base()) {
        auto it = Allowed().find(t->Name());
        if (it != Allowed().end() && it->second.count(operation)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Delivery

std::optional<std::string> NameProblem(std::string_view what, std::string_view name) {
    if (name.empty()) return "the " + std::string(what) + " name is empty";
    if (name.size() > HostMessages::MaxNameBytes)
        return Format("the {0} name is longer than {1} bytes", what, HostMessages::MaxNameBytes);
    if (!IsValidUtf8(name)) return "the " + std::string(what) + " name is not UTF-8";
    return std::nullopt;
}

std::optional<std::string> Malformation(const HostMessage& message) {
    if (auto problem = NameProblem("object", message.object)) return problem;
    if (auto problem = NameProblem("operation", message.operation)) return problem;
    if (message.argument.size() > HostMessages::MaxArgumentBytes)
        return Format("the argument is longer than {0} bytes", HostMessages::MaxArgumentBytes);
    if (!IsValidUtf8(message.argument)) return std::string("the argument is not UTF-8");
    return std::nullopt;
}

std::string Describe(const HostMessage& message) {
    return Format("Host message {0} for {1}", QuotedForLog(message.operation), QuotedForLog(message.object));
}

// The components of the object whose type has the operation and allows it from the host, as links
// that stay safe while operations destroy things.
std::vector<Ref<Component>> Receivers(const SceneObject& object, std::string_view operation) {
    std::vector<Ref<Component>> receivers;
    for (Component* component : object.Components())
        if (component->Type().FindMethod(operation) && IsAllowed(component->Type(), operation))
            receivers.emplace_back(component);
    return receivers;
}

void Invoke(Component& component, const HostMessage& message) {
    const TypeInfo& type = component.Type(); // the call may free the component
    const MethodInfo& method = *type.FindMethod(message.operation);
    // An operation without an argument passes this test whatever the message carries; one whose
    // argument is of another kind is skipped, as no conversion from text is tried.
    if (method.hasArgument && method.argumentKind != ValueKind::String) {
        Log::Error("{0} skipped by {1}: its argument is {2}, not text", Describe(message), type.Name(),
                   ValueKindName(method.argumentKind));
        return;
    }
    try {
        // An exception is caught and logged right here, so one failing component stops neither the
        // other receivers nor the remaining messages.
        method.invoke(component, Value(message.argument));
    } catch (...) {
        Lifecycle::LogException(type, message.operation);
    }
}

void Deliver(const HostMessage& message) {
    if (auto problem = Malformation(message)) {
        Log::Error("{0} refused: {1}", Describe(message), *problem);
        return;
    }
    SceneObject* object = Scene::Active().Find(message.object);
    if (!object) {
        Log::Error("{0} refused: the active scene has no active object of that name", Describe(message));
        return;
    }
    // Gathered in full before the first call, because an operation may change the object's
    // component list while it would still be walked.
    const std::vector<Ref<Component>> receivers = Receivers(*object, message.operation);
    if (receivers.empty()) {
        Log::Error("{0} refused: no component of the object accepts that operation from the host",
                   Describe(message));
        return;
    }
    for (const Ref<Component>& receiver : receivers)
        if (receiver) Invoke(*receiver.Get(), message);
}

} // namespace

// ---------------------------------------------------------------------------------------------------

void HostMessages::AllowOperation(std::string_view typeName, std::string_view operation) {
    auto& allowed = Allowed();
    auto it = allowed.find(typeName);
    if (it == allowed.end()) it = allowed.emplace(std::string(typeName), Operations{}).first;
    it->second.emplace(operation);
}

bool HostMessages::Post(HostMessage message) {
    return Enqueue({std::move(message), 0});
}

// The due time is absolute: 1.5 seconds posted at real time 10 gives 11.5, and the message goes
// out at the first Dispatch from then on. A negative delay counts as 0.
bool HostMessages::PostDelayed(HostMessage message, double seconds) {
    const double delay = seconds > 0 ? seconds : 0; // also for NaN
    return Enqueue({std::move(message), Time::RealtimeSinceStartupAsDouble() + delay});
}

void HostMessages::Dispatch() {
    // The due messages leave the queue, and the lock is released, before the first is delivered.
    // An operation can therefore post again without deadlock, and what it posts waits for a later
    // Dispatch.
    DueMessages due = TakeDue(Time::RealtimeSinceStartupAsDouble());
    if (due.dropped > 0) Log::Error("{0} host messages were dropped: the queue was full", due.dropped);
    for (const HostMessage& message : due.messages)
        Deliver(message);
}

void HostMessages::Install() {
    // Removing the previous hook first keeps a repeated Install from leaving two in place.
    Engine::RemovePhaseHook(s_hook);
    s_hook = Engine::AddPhaseHook(FramePhase::Input, [] { Dispatch(); });
}

// Discards waiting messages and the count of dropped ones without logging. The allowed operations
// stay, since static initialisers that added them would not run again.
void HostMessages::Reset() {
    Engine::RemovePhaseHook(s_hook);
    s_hook = 0;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.entries.clear();
    queue.dropped = 0;
}

// Includes delayed messages that are not due yet.
size_t HostMessages::QueuedCount() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.entries.size();
}

} // namespace fig
