// The host activity interface: what reaches the host, and every failure reported as false / nullopt
// with an error instead of escaping.
#include "platform/android/HostActivity.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/android/DesktopHostActivity.h"
#include "tests/platform/android/HostFixture.h"
#include "tests/platform/storage/TempFolder.h"

namespace fig::test {
namespace {

// A host that records what reaches it and fails on request.
class ScriptedHost : public HostActivity {
public:
    bool available = true;
    // Picks what Reach throws. Other stands for a thrown value that is not a std::exception.
    enum class Failure { None, StdException, Other } failure = Failure::None;
    // One entry for each Invoke or ReadStaticString that arrived, including those that then threw.
    std::vector<std::string> reached;

    bool IsAvailable() const override { return available; }

protected:
    // Joins the method and its arguments with single spaces, so the record does not keep argument
    // boundaries: {"a", "b c"} is noted as "a b c".
    void Invoke(std::string_view method, const std::vector<std::string>& args) override {
        std::string line(method);
        for (const std::string& arg : args)
            line += " " + arg;
        Reach(line);
    }
    std::string ReadStaticString(std::string_view field) override {
        Reach(std::string(field));
        return "value of " + std::string(field);
    }

private:
    void Reach(const std::string& what) {
        // Recorded before the throw, so a failing call still counts as having reached the host.
        reached.push_back(what);
        if (failure == Failure::StdException) throw std::runtime_error("the activity is gone");
        // An int does not derive from std::exception, so only a catch-all handler in the caller
        // can stop it; there is no what() to quote, hence "unknown error" in the table below.
        if (failure == Failure::Other) throw 42;
    }
};

using HostActivityTest = HostTest;

TEST_F(HostActivityTest, PassesCallsAndFieldReadsThroughToTheHost) {
    ScriptedHost host;
    EXPECT_TRUE(host.CallMethod("ADShowReward", {"Reward"}));
    EXPECT_TRUE(host.CallMethod("ADShowBanner"));
    EXPECT_TRUE(host.CallMethod("Two_Args$1", {"a", "b c"}));
    EXPECT_EQ(host.GetStaticString("platformName"), "value of platformName");
    EXPECT_EQ(host.reached, (std::vector<std::string>{"ADShowReward Reward", "ADShowBanner",
                                                      "Two_Args$1 a b c", "platformName"}));
    EXPECT_EQ(LogCount(LogType::Error), 0u);
}

TEST_F(HostActivityTest, AFailingHostIsReportedAsFalseOrNulloptWithAnError) {
    struct Case {
        ScriptedHost::Failure failure;
        bool available;
        std::string reason;
        bool reachesHost;
    };
    const Case cases[] = {
        {ScriptedHost::Failure::StdException, true, "failed: the activity is gone", true},
        {ScriptedHost::Failure::Other, true, "failed: unknown error", true},
        {ScriptedHost::Failure::None, false, "failed: no host activity is available", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Errors of the previous case would otherwise satisfy the checks of this one.
        m_log.clear();
        ScriptedHost host;
        host.failure = c.failure;
        host.available = c.available;
        EXPECT_FALSE(host.CallMethod("ADShowReward", {"Reward"}));
        EXPECT_EQ(host.GetStaticString("platformName"), std::nullopt);
        // Two entries, one from CallMethod and one from GetStaticString. With available set to
        // false neither hook may run, so the count stays 0.
        EXPECT_EQ(host.reached.size(), c.reachesHost ? 2u : 0u);
        EXPECT_TRUE(Logged(LogType::Error, "Host activity call ADShowReward " + c.reason));
        EXPECT_TRUE(Logged(LogType::Error, "Host activity field platformName " + c.reason));
    }
}

TEST_F(HostActivityTest, NamesThatAreNotJavaIdentifiersNeverReachTheHost) {
    ScriptedHost host;
    for (const std::string name : {"", "1Reward", "AD Show", "com.Activity.ADShowBanner", "名字", "ADShow\n",
                                   "(Ljava/lang/String;)V"}) {
        SCOPED_TRACE(name);
        m_log.clear();
        EXPECT_FALSE(host.CallMethod(name));
        EXPECT_EQ(host.GetStaticString(name), std::nullopt);
        EXPECT_TRUE(Logged(LogType::Error, "refused: not a Java identifier"));
        // One error for the refused call and one for the refused field read.
        EXPECT_EQ(LogCount(LogType::Error), 2u);
    }
    // The same host serves all the names, so one check after the loop covers every refusal.
    EXPECT_TRUE(host.reached.empty());
}

TEST_F(HostActivityTest, CurrentIsTheStandInConfiguredNextToThePreferencesUntilReplaced) {
    TempFolder prefs;
    // The temporary stream is destroyed at the end of this statement, which closes and flushes the
    // file before Current() is asked for the host.
    std::ofstream(prefs.Path() / DesktopHostSettings::FileName) << R"({"platformName": "FromFile"})";
    setenv("FIGURINE_PREFS", prefs.Path().c_str(), 1);
    // Removes a value inherited from the environment of the test run, so the name expected below
    // is the one in the file.
    unsetenv("FIGURINE_PLATFORM_NAME");

    HostActivity& platformHost = HostActivity::Current();
    EXPECT_NE(dynamic_cast<DesktopHostActivity*>(&platformHost), nullptr);
    EXPECT_TRUE(platformHost.IsAvailable());
    EXPECT_EQ(platformHost.GetStaticString("platformName"), "FromFile");

    ScriptedHost replacement;
    // The test passes the address of a local, so it must be taken out again before the local goes
    // out of scope.
    HostActivity::SetCurrent(&replacement);
    EXPECT_EQ(&HostActivity::Current(), &replacement);
    HostActivity::SetCurrent(nullptr);
    // The address is compared, not just the type: clearing the replacement brings back the very
    // object returned earlier.
    EXPECT_EQ(&HostActivity::Current(), &platformHost);
}

} // namespace
} // namespace fig::test
