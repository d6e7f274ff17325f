/*
 * Checks the service container by storing instances and factories under a type, under a type and
 * name, or as a type's fallback, and then resolving and removing them. Services are mostly locals
 * of the test body, and identity is judged by address, so a test can tell exactly which entry
 * answered. The fixture gives each test a fresh container and records log messages, which lets
 * tests demand an exact list of warnings or complete silence. Later tests cover refused null
 * arguments, the matching rules for removal and services whose engine object has been destroyed.
 */
#include "editor/core/IOCContainer.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fig::editor::ioc_test {

// ---- Services ------------------------------------------------------------------------------------------

struct IService {
    virtual ~IService() = default;
    virtual int Id() const = 0;
};

struct IOther {
    virtual ~IOther() = default;
    virtual int Other() const = 0;
};

struct Service : IService {
    explicit Service(int id) : m_id(id) {}
    int Id() const override { return m_id; }
    int m_id;
};

// Implements both interfaces, so its IOther view sits at another address than the object.
struct Both : IService, IOther {
    // The two views answer with different numbers, 1 here and 2 below, so a call that went through
    // the wrong view would show up in the result.
    int Id() const override { return 1; }
    int Other() const override { return 2; }
};

// A non-polymorphic service type.
struct Plain {
    int value = 5;
};

// Hands out its own service and counts the calls.
struct Provider {
    // The factories return the address of this member, so a Provider has to outlive any use of the
    // services it hands out.
    Service made{42};
    int calls = 0;
    IService* Make() {
        ++calls;
        return &made;
    }
    // Returns the same service as Make, so a delegate on it differs from one on Make by the method
    // alone. Removal tests use this to show that the method is part of the match.
    IService* MakeToo() { return &made; }
};

// An engine object offered as a service.
class ObjectService : public Object, public IService {
    FIG_OBJECT(ObjectService, Object)
public:
    int Id() const override { return 7; }
    // Serves as a factory method whose target is itself an engine object, so the factory can lose
    // its target when that object is destroyed.
    IService* Self() { return this; }
};
FIG_DEFINE_TYPE(ObjectService, builder) {}

using Factory = IOCContainer::Factory<IService>;

// ---- Fixture -------------------------------------------------------------------------------------------

class IOCContainerTest : public testing::Test {
protected:
    // Logging is switched on because the tests compare messages, and echo is switched off so that
    // expected warnings do not clutter the output.
    void SetUp() override {
        Log::SetEnabled(true);
        Log::SetEcho(false);
        m_token = Log::MessageReceived().Add([this](LogType type, const std::string& text) {
            // Each entry is the type's name, a colon and the text, for example "Warning: type
            // IService already registered."
            m_log.push_back(std::string(LogTypeName(type)) + ": " + text);
        });
    }
    // The handler writes into this fixture through its captured pointer, so it must be removed
    // before the fixture goes away. Echo is a global setting and is turned back on for whatever
    // runs next.
    void TearDown() override {
        Log::MessageReceived().Remove(m_token);
        Log::SetEcho(true);
    }

    IOCContainer m_container;
    std::vector<std::string> m_log;

private:
    EventToken m_token;
};

// ---- Resolve -------------------------------------------------------------------------------------------

TEST_F(IOCContainerTest, UnnamedResolvePrefersRegisteredOverFallback) {
    Service registered(1), fallback(2);
    EXPECT_EQ(m_container.Resolve<IService>(), nullptr);

    m_container.RegisterFallback<IService>(&fallback);
    EXPECT_EQ(m_container.Resolve<IService>(), &fallback);
    // The fallback was there first, yet the registered entry wins: precedence depends on the kind
    // of entry and not on the order of registration.
    m_container.Register<IService>(&registered);
    EXPECT_EQ(m_container.Resolve<IService>(), &registered);

    // Removing the registered entry uncovers the fallback, which stayed stored the whole time.
    m_container.Unregister<IService>();
    EXPECT_EQ(m_container.Resolve<IService>(), &fallback);
    m_container.UnregisterFallback<IService>();
    EXPECT_EQ(m_container.Resolve<IService>(), nullptr);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(IOCContainerTest, NamedResolveNeverFallsBack) {
    // As the editor root does: a fallback factory whose product registers itself under "Instance".
    Service root(1);
    int created = 0;
    // This factory calls back into the container while a Resolve is running, and even adds an
    // entry. The container must therefore tolerate being changed from inside a factory call.
    m_container.RegisterFallback<IService>(Factory([&]() -> IService* {
        if (!m_container.Resolve<IService>("Instance")) {
            ++created;
            m_container.Register<IService>("Instance", &root);
        }
        return m_container.Resolve<IService>("Instance");
    }));
    Service registered(2);
    m_container.Register<IService>(&registered);
    // Both a registered service and a fallback exist, but neither stands in for a missing name.
    // The factory has not run yet, so nothing is stored under "Instance".
    EXPECT_EQ(m_container.Resolve<IService>("Instance"), nullptr);

    // With the unnamed entry gone, the next Resolve reaches the fallback. The first call creates
    // and names the root, the second finds the name already taken, and created stays at 1.
    m_container.Unregister<IService>();
    EXPECT_EQ(m_container.Resolve<IService>(), &root);
    EXPECT_EQ(m_container.Resolve<IService>(), &root);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(m_container.Resolve<IService>("Instance"), &root);
    EXPECT_EQ(m_container.Resolve<IService>("other"), nullptr);
}

TEST_F(IOCContainerTest, FactoryIsCalledOnEveryResolve) {
    Provider provider;
    m_container.Register<IService>(Factory(&provider, &Provider::Make));
    m_container.Register<IService>("named", Factory(&provider, &Provider::Make));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_container.Resolve<IService>(), &provider.made);
    EXPECT_EQ(m_container.Resolve<IService>("named"), &provider.made);
    // Three unnamed calls and one named call make 4, so a factory's result is not cached for
    // either kind of entry.
    EXPECT_EQ(provider.calls, 4);
}

TEST_F(IOCContainerTest, FactoryMayRemoveItsOwnEntryWhileResolving) {
    Service service(3);
    // The factory removes the entry that holds it and then still reads its captured reference to
    // the service. The callable being run must therefore stay alive until it returns, even though
    // its entry is already gone.
    m_container.RegisterFallback<IService>(Factory([&]() -> IService* {
        m_container.UnregisterFallback<IService>();
        return &service;
    }));
    EXPECT_EQ(m_container.Resolve<IService>(), &service);
    EXPECT_FALSE(m_container.IsFallbackRegistered<IService>());
}

TEST_F(IOCContainerTest, TypesAreKeptApart) {
    Both both;
    Plain plain;
    // The same object goes in twice under different interfaces, each time converted to that
    // interface's pointer. Neither registration counts as a duplicate, which is why the log stays
    // empty.
    m_container.Register<IService>(&both);
    m_container.Register<IOther>(&both);
    m_container.Register<Plain>(&plain);

    EXPECT_EQ(m_container.Resolve<IService>()->Id(), 1);
    EXPECT_EQ(m_container.Resolve<IOther>()->Other(), 2);
    EXPECT_EQ(m_container.Resolve<Plain>(), &plain);
    EXPECT_TRUE(m_log.empty());

    // The argument is converted to IOther before it is compared, so it equals the pointer stored
    // under that type even though it may differ from the object's own address.
    m_container.Unregister<IOther>(&both); // the IOther view of the same object
    EXPECT_FALSE(m_container.IsRegistered<IOther>());
    EXPECT_TRUE(m_container.IsRegistered<IService>());
}

TEST_F(IOCContainerTest, ClearEmptiesEveryKindOfEntry) {
    Service service(1);
    m_container.Register<IService>(&service);
    m_container.Register<IService>("a", &service);
    m_container.RegisterFallback<IService>(&service);
    m_container.Clear();
    EXPECT_FALSE(m_container.IsRegistered<IService>());
    EXPECT_FALSE(m_container.IsRegistered<IService>("a"));
    EXPECT_FALSE(m_container.IsFallbackRegistered<IService>());
    EXPECT_EQ(m_container.Resolve<IService>(), nullptr);
}

// ---- Replacement and warnings --------------------------------------------------------------------------

TEST_F(IOCContainerTest, NewerEntryWinsWithAWarningNamingTypeOrName) {
    Service first(1), second(2), third(3);
    Provider provider;
    m_container.Register<IService>(&first);
    m_container.Register<IService>(Factory(&provider, &Provider::Make));
    m_container.Register<IService>("main", &first);
    m_container.Register<IService>("main", &second);
    m_container.Register<IService>("side", &third);
    m_container.RegisterFallback<IService>(&first);
    m_container.RegisterFallback<IService>(&second);
    m_container.RegisterFallback<IService>(Factory(&provider, &Provider::Make));
    m_container.RegisterFallback<IService>(&third);

    // The warnings follow the calls in order. The factory replacing the first instance gives the
    // first one, and the second "main" gives the next, while the new name "side" gives none. Of
    // the three fallback replacements, the two made with an instance use the plain type wording,
    // and only the one made with a factory mentions the fallback.
    EXPECT_EQ(m_log, (std::vector<std::string>{
                         "Warning: type IService already registered.",
                         "Warning: item with name main already registered",
                         "Warning: type IService already registered.",
                         "Warning: fallback for type IService already registered.",
                         "Warning: type IService already registered.",
                     }));
    // An instance was replaced by a factory here, so the newer entry wins even when the two differ
    // in form.
    EXPECT_EQ(m_container.Resolve<IService>(), &provider.made);
    EXPECT_EQ(m_container.Resolve<IService>("main"), &second);
    m_container.Unregister<IService>();
    EXPECT_EQ(m_container.Resolve<IService>(), &third);
}

TEST_F(IOCContainerTest, UnregisteringAReplacedFallbackLeavesTheNewOne) {
    Service first(1), second(2);
    m_container.RegisterFallback<IService>(&first);
    m_container.RegisterFallback<IService>(&second);
    // The first service was already replaced and no longer matches the stored entry, so this call
    // must change nothing.
    m_container.UnregisterFallback<IService>(&first);
    EXPECT_EQ(m_container.Resolve<IService>(), &second);
}

// ---- Null arguments ------------------------------------------------------------------------------------

TEST_F(IOCContainerTest, NullArgumentsAreRefusedAndNothingIsStored) {
    // A typed null pointer selects the overload that takes an instance, while the empty factory
    // below selects the one that takes a function.
    IService* none = nullptr;
    const Factory empty;
    // Each row pairs the text expected in the exception, which names the offending parameter, with
    // a call that must throw it. The last row has a valid method but a null target, and it must be
    // refused just like an empty function.
    const std::pair<const char*, std::function<void()>> forms[] = {
        {"instance", [&] { m_container.Register<IService>(none); }},
        {"function", [&] { m_container.Register<IService>(empty); }},
        {"instance", [&] { m_container.Register<IService>("n", none); }},
        {"function", [&] { m_container.Register<IService>("n", empty); }},
        {"instance", [&] { m_container.RegisterFallback<IService>(none); }},
        {"function", [&] { m_container.RegisterFallback<IService>(empty); }},
        {"function",
         [&] { m_container.Register<IService>(Factory(static_cast<Provider*>(nullptr), &Provider::Make)); }},
    };
    for (const auto& [parameter, form] : forms) {
        // The call is caught by hand because the message is compared as well as the exception
        // type.
        try {
            form();
            ADD_FAILURE() << "no failure for a null " << parameter;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), parameter);
        }
    }
    EXPECT_FALSE(m_container.IsRegistered<IService>());
    EXPECT_FALSE(m_container.IsRegistered<IService>("n"));
    EXPECT_FALSE(m_container.IsFallbackRegistered<IService>());

    // A refused argument leaves an existing entry in place and logs nothing.
    Service kept(1);
    // From here on both entries exist, so a refusal that came only after the old entry had been
    // dropped or a warning logged would be noticed.
    m_container.Register<IService>(&kept);
    m_container.Register<IService>("n", &kept);
    EXPECT_THROW(m_container.Register<IService>(none), std::invalid_argument);
    EXPECT_THROW(m_container.Register<IService>("n", empty), std::invalid_argument);
    EXPECT_EQ(m_container.Resolve<IService>(), &kept);
    EXPECT_EQ(m_container.Resolve<IService>("n"), &kept);
    EXPECT_TRUE(m_log.empty());
}

// ---- Unregister ----------------------------------------------------------------------------------------

// Each kind of entry, with an instance or a factory in it, and the ways of reaching it.
enum class Kind { Registered, Named, Fallback };

// Routes the same put, remove and exists steps to one of the three kinds of entry, so a single
// test body can check that all of them follow the same matching rules. It only refers to the
// container, which must outlive it.
struct Access {
    IOCContainer& container;
    Kind kind;

    void Put(IService* instance) const {
        if (kind == Kind::Registered) container.Register<IService>(instance);
        if (kind == Kind::Named) container.Register<IService>("n", instance);
        if (kind == Kind::Fallback) container.RegisterFallback<IService>(instance);
    }
    void Put(const Factory& function) const {
        if (kind == Kind::Registered) container.Register<IService>(function);
        if (kind == Kind::Named) container.Register<IService>("n", function);
        if (kind == Kind::Fallback) container.RegisterFallback<IService>(function);
    }
    // A literal nullptr also ends up in this overload, because converting it to a pointer ranks
    // above building a Factory from it.
    void Remove(const IService* instance) const {
        if (kind == Kind::Registered) container.Unregister<IService>(instance);
        if (kind == Kind::Named) container.Unregister<IService>("n", instance);
        if (kind == Kind::Fallback) container.UnregisterFallback<IService>(instance);
    }
    void Remove(const Factory& function) const {
        if (kind == Kind::Registered) container.Unregister<IService>(function);
        if (kind == Kind::Named) container.Unregister<IService>("n", function);
        if (kind == Kind::Fallback) container.UnregisterFallback<IService>(function);
    }
    bool Exists() const {
        if (kind == Kind::Registered) return container.IsRegistered<IService>();
        if (kind == Kind::Named) return container.IsRegistered<IService>("n");
        return container.IsFallbackRegistered<IService>();
    }
};

const Kind kKinds[] = {Kind::Registered, Kind::Named, Kind::Fallback};

TEST_F(IOCContainerTest, UnregisterRemovesOnlyAMatchingEntrySilently) {
    Service service(1), stranger(2);
    Provider provider, otherProvider;
    const Factory factory(&provider, &Provider::Make);

    for (Kind kind : kKinds) {
        // Adds the kind's number, 0 to 2, to any failure message, since the lines below are the
        // same for each round.
        SCOPED_TRACE(int(kind));
        const Access access{m_container, kind};

        access.Put(&service);
        // Another instance, a null and a factory are tried against a stored instance. None of them
        // matches, so the entry has to survive all three.
        access.Remove(&stranger);
        access.Remove(nullptr);
        access.Remove(factory);
        EXPECT_TRUE(access.Exists());
        access.Remove(&service);
        EXPECT_FALSE(access.Exists());
        // The entry is already gone, and removing it again must be a silent no-op.
        access.Remove(&service);

        access.Put(factory);
        // Five near misses follow: the same method on another target, another method on the same
        // target, a lambda that merely calls Make, the very service the factory would return, and
        // null. A factory entry matches only a delegate with equal target and method.
        access.Remove(Factory(&otherProvider, &Provider::Make));
        access.Remove(Factory(&provider, &Provider::MakeToo));
        access.Remove(Factory([&] { return provider.Make(); }));
        access.Remove(&provider.made);
        access.Remove(nullptr);
        EXPECT_TRUE(access.Exists());
        access.Remove(Factory(&provider, &Provider::Make)); // an equal delegate, not the same one
        EXPECT_FALSE(access.Exists());
        access.Remove(factory);
    }
    EXPECT_TRUE(m_log.empty());
    // No factory ran during the whole test, so matching compares the delegates themselves and
    // never the services they produce.
    EXPECT_EQ(provider.calls, 0);
}

TEST_F(IOCContainerTest, UnregisterWithoutArgumentRemovesAnyEntry) {
    Service service(1);
    Provider provider;
    m_container.Register<IService>(Factory(&provider, &Provider::Make));
    m_container.RegisterFallback<IService>(&service);
    m_container.Unregister<IService>();
    m_container.UnregisterFallback<IService>();
    // A further removal with nothing left to remove must not log or fail.
    m_container.Unregister<IService>();
    EXPECT_FALSE(m_container.IsRegistered<IService>());
    EXPECT_FALSE(m_container.IsFallbackRegistered<IService>());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(IOCContainerTest, RemovingTheLastNameDropsTheTypesNames) {
    Service a(1), b(2);
    m_container.Register<IService>("a", &a);
    m_container.Register<IService>("b", &b);
    // The name "b" must outlive the removal of "a", since names of one type are removed one at a
    // time.
    m_container.Unregister<IService>("a", &a);
    EXPECT_FALSE(m_container.IsRegistered<IService>("a"));
    EXPECT_TRUE(m_container.IsRegistered<IService>("b"));
    EXPECT_EQ(m_container.Resolve<IService>("b"), &b);

    m_container.Unregister<IService>("b", &b);
    EXPECT_FALSE(m_container.IsRegistered<IService>("b"));
    // No names are left for this type now, and looking one up must still give null.
    EXPECT_EQ(m_container.Resolve<IService>("b"), nullptr);

    // Reusing the name with a different service succeeds without a warning, which shows that
    // nothing was left behind under "b".
    m_container.Register<IService>("b", &a);
    EXPECT_EQ(m_container.Resolve<IService>("b"), &a);
    EXPECT_TRUE(m_log.empty());
}

// ---- Engine objects ------------------------------------------------------------------------------------

TEST_F(IOCContainerTest, DestroyedObjectResolvesAsNull) {
    auto object = std::make_unique<ObjectService>();
    IService* service = object.get();
    m_container.Register<IService>(service);
    m_container.Register<IService>("n", service);
    // The fallback is a factory bound to the same object, so one destruction affects all three
    // entries.
    m_container.RegisterFallback<IService>(Factory(object.get(), &ObjectService::Self));
    ASSERT_EQ(m_container.Resolve<IService>(), service);

    object.reset();
    // An entry that recognised its object by slot or address alone could mistake this newcomer for
    // the dead service and return it.
    auto successor = std::make_unique<ObjectService>(); // may take the freed slot or address
    EXPECT_EQ(m_container.Resolve<IService>(), nullptr);
    EXPECT_EQ(m_container.Resolve<IService>("n"), nullptr);
    // Unnamed lookups were answered by the registered entry until now. Removing it lets the next
    // Resolve get as far as the fallback factory.
    m_container.Unregister<IService>();
    EXPECT_EQ(m_container.Resolve<IService>(), nullptr); // the factory's target is gone too

    // The dead entry is still removed by the pointer it was registered with.
    m_container.Unregister<IService>("n", service);
    EXPECT_FALSE(m_container.IsRegistered<IService>("n"));
}

} // namespace fig::editor::ioc_test
