/*
 * Drives the static fig::Log through its public calls and compares what comes out at its three
 * outputs: listeners added to MessageReceived, a replaceable sink, and stderr. The fixture's own
 * listener collects type and text in m_messages, so most checks compare one ordered list. The
 * enabled and echo switches are shared by the whole process, which is why SetUp and TearDown set
 * them around each test. A sink is not reset there, so a test that installs one has to clear it
 * itself.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fig {
namespace {

using Message = std::pair<LogType, std::string>;

// Records every message the log hands to its listeners; leaves the log on and quiet on stderr.
class LogTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEnabled(true);
        Log::SetEcho(false);
        m_token = Log::MessageReceived().Add(
            [this](LogType type, const std::string& text) { m_messages.emplace_back(type, text); });
    }
    // The listener captures this, so it has to be removed before the fixture dies; a later message
    // would otherwise write into a destroyed vector.
    void TearDown() override {
        Log::MessageReceived().Remove(m_token);
        Log::SetEnabled(true);
        Log::SetEcho(true);
    }

    std::vector<Message> m_messages;

private:
    EventToken m_token;
};

TEST_F(LogTest, EachEntryPointWritesItsLevel) {
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    Log::Write(LogType::Assert, "assert");
    Log::Exception(std::runtime_error("boom"));
    // The second argument becomes a prefix: "Spinner.Update" and the text "index 3" arrive as
    // "Spinner.Update: index 3".
    Log::Exception(std::out_of_range("index 3"), "Spinner.Update");

    const std::vector<Message> expected{
        {LogType::Log, "info"},       {LogType::Warning, "warning"},
        {LogType::Error, "error"},    {LogType::Assert, "assert"},
        {LogType::Exception, "boom"}, {LogType::Exception, "Spinner.Update: index 3"}};
    EXPECT_EQ(m_messages, expected);
}

// The host may point the log elsewhere (Android's system log); the sink sees only echoed messages,
// and an empty sink goes back to stderr.
TEST_F(LogTest, ASinkReplacesStderrUntilReset) {
    std::vector<Message> sunk;
    // The lambda holds sunk by reference, so it must not outlive this test. The text is a view and
    // is copied into a string to be kept.
    Log::SetSink([&](LogType type, std::string_view text) { sunk.emplace_back(type, std::string(text)); });
    Log::SetEcho(true);
    testing::internal::CaptureStderr();
    Log::Warning("to the sink");
    Log::SetEcho(false);
    Log::Info("listeners only");
    Log::SetEcho(true);
    Log::SetEnabled(false);
    Log::Error("nowhere");
    Log::SetEnabled(true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(sunk, (std::vector<Message>{{LogType::Warning, "to the sink"}}));
    // The listener got "to the sink" and "listeners only": echo affects the sink alone, while
    // switching the log off stops "nowhere" for both.
    EXPECT_EQ(m_messages.size(), 2u);

    Log::SetSink({});
    testing::internal::CaptureStderr();
    Log::Error("back on stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error] back on stderr\n");
    EXPECT_EQ(sunk.size(), 1u);
}

TEST_F(LogTest, PatternFormsFormatAndPlainFormsDoNot) {
    Log::Warning("type {0} already registered.", "IKuv");
    // Placeholders go by index, not by order of appearance: {1} takes 2 and {0} takes 3, giving "2
    // of 3".
    Log::Error("{1} of {0}", 3, 2);
    // Without arguments the text is passed on untouched, so braces inside a name or a message
    // survive.
    Log::Info("{0} stays");
    Log::Warning("item with name {0} already registered");

    const std::vector<Message> expected{{LogType::Warning, "type IKuv already registered."},
                                        {LogType::Error, "2 of 3"},
                                        {LogType::Log, "{0} stays"},
                                        {LogType::Warning, "item with name {0} already registered"}};
    EXPECT_EQ(m_messages, expected);
}

TEST_F(LogTest, EveryListenerHearsUntilRemoved) {
    std::vector<std::string> second;
    EventToken token =
        Log::MessageReceived().Add([&](LogType, const std::string& text) { second.push_back(text); });
    Log::Info("both");
    Log::MessageReceived().Remove(token);
    Log::Info("first only");

    EXPECT_EQ(second, std::vector<std::string>{"both"});
    // The fixture's listener still hears both messages, so Remove took out just the one that its
    // token names.
    EXPECT_EQ(m_messages.size(), 2u);
}

TEST_F(LogTest, SwitchedOffLogSilencesEveryLevelUntilSwitchedOn) {
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::Enabled());
    Log::Info("a");
    Log::Warning("b {0}", 1);
    Log::Error("c");
    Log::Exception(std::runtime_error("d"));
    Log::Write(LogType::Assert, "e");
    EXPECT_TRUE(m_messages.empty());

    Log::SetEnabled(true);
    Log::Error("back");
    EXPECT_EQ(m_messages, (std::vector<Message>{{LogType::Error, "back"}}));
}

TEST_F(LogTest, EchoWritesLevelAndTextToStderr) {
    Log::SetEcho(true);
    testing::internal::CaptureStderr();
    Log::Warning("careful");
    Log::SetEnabled(false);
    Log::Warning("silent");
    // Echo is still on when "silent" is written, so its absence shows that the enabled switch
    // comes before echo.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] careful\n");
}

} // namespace
} // namespace fig
