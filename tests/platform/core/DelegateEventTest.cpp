/*
 * Exercises delegates, which bind a callable and may follow the life of an engine object, and
 * events, which hold a list of them and raise it. The delegate tests cover equality, calling, null
 * bindings and targets that have been destroyed. The event tests build on these rules: removal by
 * object and method depends on delegate equality, and the skipping of dead handlers on delegate
 * liveness. Handlers mostly write into a log vector local to the test, so one comparison checks
 * both which handlers ran and in what order.
 */
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fig {
namespace {

// ---- Test types ----------------------------------------------------------------------------------------

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
    int Twice(int value) const { return 2 * value; }
};

int g_freeA = 0;
int g_freeB = 0;
void FreeA() {
    ++g_freeA;
}
// The counter is global and keeps its value between tests, so callers compare against a reading
// taken beforehand instead of an absolute number.
void FreeB() {
    g_freeB += 2;
}
int Square(int value) {
    return value * value;
}

// An engine object whose handlers write its name into a shared log.
class DelegateTarget : public Object {
    FIG_OBJECT(DelegateTarget, Object)
public:
    // Leaves m_log null, so On() must not be called on an object built this way.
    DelegateTarget() = default;
    DelegateTarget(std::string label, std::vector<std::string>* log)
        : m_label(std::move(label)), m_log(log) {}
    void On() { m_log->push_back(m_label); }
    int Twice(int value) { return 2 * value; }

private:
    std::string m_label;
    // Not owned. The vector has to outlive each call of On().
    std::vector<std::string>* m_log = nullptr;
};
FIG_DEFINE_TYPE(DelegateTarget, builder) {}

// A plain listener with a name, writing into a shared log.
struct Listener {
    std::string name;
    std::vector<std::string>* log;
    void On() { log->push_back(name); }
    void OnOther() { log->push_back(name + "'"); }
};

// ---- Delegate ------------------------------------------------------------------------------------------

TEST(DelegateTest, EqualityFollowsTargetAndMethod) {
    Counter a, b;
    auto capturing = [&a] { a.Hit(); };
    auto captureless = [] {};
    // Wrapped once here and copied into the table below. Copies of this delegate compare equal,
    // while wrapping the same lambda a second time gives a delegate that differs from the first.
    Delegate<void()> wrapped(capturing);

    struct Case {
        const char* what;
        Delegate<void()> left;
        Delegate<void()> right;
        bool equal;
    };
    // A delegate is equal to another when the object and method, or the free function, match.
    // Lambdas have no such identity, so even a captureless one differs from itself when wrapped
    // twice. Two empty delegates are also unequal, so an empty one can't match anything in a
    // search by equality.
    const Case cases[] = {
        {"same object and method", {&a, &Counter::Hit}, {&a, &Counter::Hit}, true},
        {"other object, same method", {&a, &Counter::Hit}, {&b, &Counter::Hit}, false},
        {"same object, other method", {&a, &Counter::Hit}, {&a, &Counter::Other}, false},
        {"same free function", &FreeA, &FreeA, true},
        {"other free function", &FreeA, &FreeB, false},
        {"free function and member", &FreeA, {&a, &Counter::Hit}, false},
        {"copies of one wrapped lambda", wrapped, wrapped, true},
        {"one capturing lambda wrapped twice", capturing, capturing, false},
        {"one captureless lambda wrapped twice", captureless, captureless, false},
        {"two empty delegates", {}, {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        // Swapping the sides checks that equality is symmetric, which matters for pairs of
        // different kinds such as a free function and a member.
        EXPECT_EQ(c.right == c.left, c.equal) << c.what << " (reversed)";
    }
}

TEST(DelegateTest, CallsTheBoundCallableWithItsArguments) {
    Counter counter;
    int offset = 10;
    EXPECT_EQ((Delegate<int(int)>(&counter, &Counter::Twice))(4), 8);
    EXPECT_EQ((Delegate<int(int)>(&Square))(5), 25);
    // The lambda holds offset by reference and is called within the same statement, while offset
    // is alive: 1 + 10 = 11.
    EXPECT_EQ((Delegate<int(int)>([&offset](int v) { return v + offset; }))(1), 11);

    Delegate<void()> free(&FreeB);
    const int before = g_freeB;
    free();
    EXPECT_EQ(g_freeB, before + 2);
}

TEST(DelegateTest, EmptyOrNullBoundDelegateIsFalseAndCallsNothing) {
    Delegate<int(int)> empty;
    // The casts give each null a pointer type, so that the function and the object-and-method
    // constructors are tested and not the empty one.
    Delegate<int(int)> nullFunction(static_cast<int (*)(int)>(nullptr));
    Delegate<int(int)> nullTarget(static_cast<Counter*>(nullptr), &Counter::Twice);
    for (const Delegate<int(int)>* d : {&empty, &nullFunction, &nullTarget}) {
        EXPECT_FALSE(*d);
        EXPECT_FALSE(d->IsAlive());
        // A call with nothing bound returns a zero int. Had Twice run with 3, the result would be
        // 6.
        EXPECT_EQ((*d)(3), 0);
    }
}

TEST(DelegateTest, DelegateOfADestroyedObjectDoesNothing) {
    std::vector<std::string> log;
    auto target = std::make_unique<DelegateTarget>("t", &log);
    Delegate<int(int)> member(target.get(), &DelegateTarget::Twice);
    int ownedCalls = 0;
    // The lambda never touches the target. Owned() ties it to the target's life all the same, so
    // it must fall silent once the target is gone.
    auto owned = Delegate<void()>::Owned(target.get(), [&ownedCalls] { ++ownedCalls; });
    ASSERT_EQ(member(3), 6);
    owned();
    ASSERT_EQ(ownedCalls, 1);

    target.reset();
    // If the new object lands at the old address, a delegate that compared only addresses would
    // take it for its target and call it.
    auto successor = std::make_unique<DelegateTarget>("u", &log); // may take the freed slot

    // The two tests differ here: the delegate still converts to true because something was bound,
    // while IsAlive() reports that the target has ended.
    EXPECT_TRUE(member);
    EXPECT_FALSE(member.IsAlive());
    EXPECT_EQ(member(3), 0);
    EXPECT_FALSE(owned.IsAlive());
    owned();
    EXPECT_EQ(ownedCalls, 1);
}

// ---- Event ---------------------------------------------------------------------------------------------

TEST(EventTest, RaisesHandlersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> log;
    event += [&](int n, const std::string& s) { log.push_back("1:" + s + std::to_string(n)); };
    event.Add([&](int n, const std::string& s) { log.push_back("2:" + s + std::to_string(n)); });
    event(7, "x");
    event.Invoke(8, "y");
    // Handlers run in order within one raise, and the first raise is complete before the second
    // starts, hence both lines with 7 before those with 8.
    EXPECT_EQ(log, (std::vector<std::string>{"1:x7", "2:x7", "1:y8", "2:y8"}));
}

TEST(EventTest, EmptyHandlerIsNotSubscribed) {
    Event<> event;
    // Add() returns a token that converts to false when nothing was subscribed, be it for an empty
    // handler or a null object.
    EXPECT_FALSE(event.Add(Event<>::Handler{}));
    EXPECT_FALSE(event.Add(static_cast<Counter*>(nullptr), &Counter::Hit));
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, SubscriptionChangesDuringRaiseApplyFromTheNextRaise) {
    Event<> event;
    std::vector<std::string> log;
    // Declared ahead of the handlers because they capture the tokens by reference and read them
    // during the raise, by which time both have been assigned.
    EventToken late;
    EventToken once;
    event.Add([&] {
        log.push_back("first");
        event.Remove(late);
        event.Add([&] { log.push_back("added"); });
    });
    once = event.Add([&] {
        log.push_back("once");
        event.Remove(once);
    });
    late = event.Add([&] { log.push_back("late"); });

    event();
    // The handler "late" was removed by "first" earlier in this raise and still runs, and the one
    // just added does not. Both changes count from the next raise.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "once", "late"}));
    log.clear();
    event();
    // The second raise subscribes another "added" handler, which again has to wait, so the word
    // appears once and not twice.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, RemoveByPairTakesTheLastMatchingSubscription) {
    Event<> event;
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log};
    event.Add(&a, &Listener::On);
    event.Add(&b, &Listener::On);
    event.Add(&a, &Listener::On);

    EXPECT_FALSE(event.Remove(&a, &Listener::OnOther));
    // The subscriptions are a, b, a. Taking the last match leaves a, b; taking the first would
    // leave b, a.
    EXPECT_TRUE(event.Remove(&a, &Listener::On));
    event();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // The handler is built anew here and is found by equality, not by being the same delegate that
    // was added.
    EXPECT_TRUE(event -= Event<>::Handler(&a, &Listener::On));
    EXPECT_FALSE(event.Remove(&a, &Listener::On));
    log.clear();
    event();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST(EventTest, RemoveByTokenTakesExactlyThatSubscription) {
    Event<> event;
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log};
    EventToken first = event.Add(&a, &Listener::On);
    event.Add(&b, &Listener::On);
    event.Add(&a, &Listener::On);

    // The token names the first of two equal subscriptions, so b, a remains. Removal by pair would
    // have left a, b.
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    EXPECT_FALSE(event.Remove(EventToken{}));
    event();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST(EventTest, HandlersOfDestroyedObjectsAreSkippedAndDropped) {
    Event<> event;
    std::vector<std::string> log;
    auto gone = std::make_unique<DelegateTarget>("gone", &log);
    auto killedMidRaise = std::make_unique<DelegateTarget>("killed", &log);
    auto alive = std::make_unique<DelegateTarget>("alive", &log);
    event.Add(gone.get(), &DelegateTarget::On);
    event.Add([&] {
        log.push_back("killer");
        // Destroys a target whose handler comes later in the same raise, so liveness has to be
        // tested just before each call and not once at the start. In the second raise the pointer
        // is already null and the reset does nothing.
        killedMidRaise.reset();
    });
    event.Add(killedMidRaise.get(), &DelegateTarget::On);
    event.Add(alive.get(), &DelegateTarget::On);
    gone.reset();

    event();
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "alive"}));
    event();
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "alive", "killer", "alive"}));
    // Four handlers were added. The killer and "alive" remain, since those of the two destroyed
    // objects were dropped.
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, HandlerMayDestroyTheEventItRunsIn) {
    struct Owner {
        Event<> closed;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> log;
    auto dead = std::make_unique<DelegateTarget>("dead", &log);
    // A handler with a dead target sits ahead of the closing one, so the raise has something to
    // drop by the time its event no longer exists.
    owner->closed.Add(dead.get(), &DelegateTarget::On);
    owner->closed.Add([&] {
        log.push_back("closing");
        // Destroys the event while it is being raised. The running lambda and the handlers after
        // it must stay valid until the raise is over, and the raise must not touch the event
        // afterwards.
        owner.reset();
    });
    owner->closed.Add([&] { log.push_back("after"); });
    dead.reset();

    owner->closed();
    EXPECT_EQ(log, (std::vector<std::string>{"closing", "after"}));
}

} // namespace
} // namespace fig
