// Host messages: delivery at the start of the next frame, what the host may reach, refusal of bad
// messages, other threads, the queue limit and delayed messages.
#include "platform/android/HostMessages.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/android/HostFixture.h"

namespace fig::test {
namespace {

using HostMessagesTest = HostTest;

TEST_F(HostMessagesTest, DeliversAnAllowedOperationWithItsTextToTheNamedObjectAtTheStartOfTheNextFrame) {
    HostReceiver* bridge = AddReceiver("AdEmpty");
    AddReceiver("Other")->noteUpdates = true;
    bridge->noteUpdates = true;
    // Uses up frame 1 and its Update notes, so the frames seen below are 2 and 3.
    Frames(1);
    Journal::Take();

    HostMessages::Post({"AdEmpty", "ReceiveRewardFromAndroid", "Reward"});
    // Post only queues: nothing may run inside the call itself.
    EXPECT_TRUE(Journal::Take().empty());
    EXPECT_EQ(HostMessages::QueuedCount(), 1u);
    Frames(2);
    // The message stands before both Update notes of frame 2, which shows delivery ahead of all
    // updates, and it does not appear again in frame 3.
    EXPECT_EQ(Journal::Take(), (Lines{"ReceiveRewardFromAndroid(Reward):AdEmpty@2", "Update:AdEmpty@2",
                                      "Update:Other@2", "Update:AdEmpty@3", "Update:Other@3"}));
    EXPECT_EQ(HostMessages::QueuedCount(), 0u);
    EXPECT_EQ(LogCount(LogType::Error), 0u);
}

TEST_F(HostMessagesTest, DeliversInPostingOrderAndOperationsWithoutArgumentIgnoreTheText) {
    AddReceiver("AdEmpty");
    // Canvas is a child here, so the message below has to address it by the path "Root/Canvas",
    // while the Journal notes only its own name.
    AddReceiver("Canvas")->GetTransform()->SetParent(SceneObject::Create("Root")->GetTransform());
    HostMessages::Post({"AdEmpty", "SetAdTagToTrue", "ignored"});
    HostMessages::Post({"Root/Canvas", "ReceiveRewardFromAndroid", "观看视频解锁"});
    // Empty text is a valid argument and is passed on, noted as "ReceiveRewardFromAndroid()".
    HostMessages::Post({"AdEmpty", "ReceiveRewardFromAndroid", ""});
    Frames(1);
    EXPECT_EQ(Journal::Take(),
              (Lines{"SetAdTagToTrue():AdEmpty@1", "ReceiveRewardFromAndroid(观看视频解锁):Canvas@1",
                     "ReceiveRewardFromAndroid():AdEmpty@1"}));
}

TEST_F(HostMessagesTest, ReachesOnlyComponentsWhoseTypeAllowsTheOperation) {
    SceneObject* bridge = SceneObject::Create("AdEmpty");
    // Has a method of the same name, but the operation was allowed for HostReceiver only. If the
    // name alone decided, the Journal would also hold "Bystander heard Reward".
    bridge->AddComponent<Bystander>();
    bridge->AddComponent<DerivedReceiver>(); // allowed through its base type
    HostMessages::Post({"AdEmpty", "ReceiveRewardFromAndroid", "Reward"});
    Frames(1);
    EXPECT_EQ(Journal::Take(), (Lines{"ReceiveRewardFromAndroid(Reward):AdEmpty@1"}));

    bridge->GetComponent<DerivedReceiver>()->SetEnabled(false); // a disabled component still hears it
    HostMessages::Post({"AdEmpty", "ReceiveRewardFromAndroid", "again"});
    Frames(1);
    EXPECT_EQ(Journal::Take(), (Lines{"ReceiveRewardFromAndroid(again):AdEmpty@2"}));
}

TEST_F(HostMessagesTest, RefusesBadMessagesWithAnErrorNamingObjectAndOperation) {
    AddReceiver("AdEmpty");
    // Created inactive, so although it has a fitting component it must be reported as no active
    // object.
    SceneObject::Create("Hidden", false)->AddComponent<HostReceiver>();
    SceneObject::Create("Plain");
    struct Case {
        HostMessage message;
        std::string names;  // how the error names the pair
        std::string reason; // a fragment of the reason given
    };
    // One byte over the limit, 257 in all, the shortest name that has to be refused for its
    // length.
    const std::string longName(HostMessages::MaxNameBytes + 1, 'A');
    // "Secret" is registered but not allowed, "NotRegistered" is allowed but not registered, and
    // "Update" is neither; all three end as "no component". Some literals are split in two because
    // a hex escape takes in every hex digit that follows: "\x80Empty" would read the E as part of
    // the number.
    const Case cases[] = {
        {{"Missing", "ReceiveRewardFromAndroid", "Reward"},
         "\"ReceiveRewardFromAndroid\" for \"Missing\"",
         "no active object"},
        {{"Hidden", "ReceiveRewardFromAndroid", "Reward"}, "for \"Hidden\"", "no active object"},
        {{"Plain", "ReceiveRewardFromAndroid", "Reward"}, "for \"Plain\"", "no component"},
        {{"AdEmpty", "Secret", "x"}, "\"Secret\" for \"AdEmpty\"", "no component"},
        {{"AdEmpty", "NotRegistered", "x"}, "\"NotRegistered\" for \"AdEmpty\"", "no component"},
        {{"AdEmpty", "Update", ""}, "\"Update\" for \"AdEmpty\"", "no component"},
        {{"AdEmpty", "", "x"}, "\"\" for \"AdEmpty\"", "operation name is empty"},
        {{"", "ReceiveRewardFromAndroid", "x"}, "for \"\"", "object name is empty"},
        {{longName, "ReceiveRewardFromAndroid", "x"}, "for \"AAAA", "longer than 256 bytes"},
        {{"AdEmpty", "ReceiveRewardFromAndroid", std::string(HostMessages::MaxArgumentBytes + 1, 'x')},
         "for \"AdEmpty\"",
         "argument is longer"},
        {{"AdEmpty", "ReceiveRewardFromAndroid",
          "Re\xff"
          "ward"},
         "for \"AdEmpty\"",
         "argument is not UTF-8"},
        {{"Ad\xc0\x80"
          "Empty\n",
          "ReceiveRewardFromAndroid", ""},
         "for \"Ad\\xc0\\x80Empty\\x0a\"",
         "object name is not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        // Keeps the count below to the errors of this case alone.
        m_log.clear();
        HostMessages::Post(c.message);
        Frames(1);
        EXPECT_TRUE(Journal::Take().empty());
        // An ASSERT, because the lines below call m_log.back(), which is undefined on an empty
        // log.
        ASSERT_EQ(LogCount(LogType::Error), 1u);
        EXPECT_TRUE(Logged(LogType::Error, "Host message")) << m_log.back().second;
        EXPECT_TRUE(Logged(LogType::Error, c.names)) << m_log.back().second;
        EXPECT_TRUE(Logged(LogType::Error, c.reason)) << m_log.back().second;
    }
}

TEST_F(HostMessagesTest, AnOperationTakingAnotherKindIsNotCalledWithText) {
    AddReceiver("AdEmpty");
    HostMessages::Post({"AdEmpty", "TakesNumber", "12"});
    Frames(1);
    EXPECT_TRUE(Journal::Take().empty());
    // "12" would read as a number, yet text is not converted: the parameter's kind decides, and
    // the component is skipped.
    EXPECT_TRUE(Logged(LogType::Error, "skipped by HostReceiver: its argument is Int, not text"));
    // The mismatch has to be found before the call, not surface as an exception from it.
    EXPECT_EQ(LogCount(LogType::Exception), 0u);
}

TEST_F(HostMessagesTest, ThrowingOrSelfDestroyingOperationsLeaveTheRestOfTheQueueWorking) {
    AddReceiver("AdEmpty");
    AddReceiver("Doomed");
    // Four messages in one frame: the first throws before it notes anything, the second destroys
    // its own object, the third then finds no "Doomed", and the fourth must still arrive.
    HostMessages::Post({"AdEmpty", "Explode", ""});
    HostMessages::Post({"Doomed", "Vanish", ""});
    HostMessages::Post({"Doomed", "ReceiveRewardFromAndroid", "late"});
    HostMessages::Post({"AdEmpty", "ReceiveRewardFromAndroid", "Reward"});
    Frames(1);
    EXPECT_EQ(Journal::Take(), (Lines{"Vanish():Doomed@1", "ReceiveRewardFromAndroid(Reward):AdEmpty@1"}));
    EXPECT_TRUE(Logged(LogType::Exception, "HostReceiver.Explode"));
    // The target is looked up when its message is delivered. Both "Doomed" messages were posted
    // while the object existed, and the later one is still refused.
    EXPECT_TRUE(Logged(LogType::Error, "for \"Doomed\" refused: the active scene has no active object"));
    EXPECT_EQ(Scene::Active().Find("Doomed"), nullptr);
}

TEST_F(HostMessagesTest, MessagesPostedDuringDeliveryWaitForTheNextFrame) {
    AddReceiver("AdEmpty");
    HostMessages::Post({"AdEmpty", "Repost", "a"});
    // Each delivery posts the next message, so three frames give "a", "a+" and "a++", one per
    // frame. A delivery that also took messages posted meanwhile would never come to an end here.
    Frames(3);
    EXPECT_EQ(Journal::Take(),
              (Lines{"Repost(a):AdEmpty@1", "Repost(a+):AdEmpty@2", "Repost(a++):AdEmpty@3"}));
}

TEST_F(HostMessagesTest, MessagesFromOtherThreadsAreAllDeliveredOnceInEachThreadsOrder) {
    AddReceiver("AdEmpty");
    constexpr int Threads = 4, PerThread = 200;
    // Holds the threads back until all of them exist, so that they post at the same time and
    // compete for the queue.
    std::atomic<bool> go = false;
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        // Takes t by value because the loop goes on changing it. The flag is taken by reference,
        // so the threads must be joined before it goes out of scope.
        posters.emplace_back([t, &go] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < PerThread; ++i)
                HostMessages::Post(
                    {"AdEmpty", "ReceiveRewardFromAndroid", std::to_string(t) + ":" + std::to_string(i)});
        });
    }
    go = true;
    for (int frame = 0; frame < 20; ++frame)
        Frames(1); // delivering while the threads post
    for (std::thread& poster : posters)
        poster.join();
    // The threads may have posted after the last of the 20 frames. Once they are joined nothing
    // more can arrive, so one more frame empties the queue.
    Frames(1);

    // For each thread, the number its next message must carry.
    std::vector<int> next(Threads, 0);
    for (const std::string& line : Journal::Take()) {
        // A line such as "ReceiveRewardFromAndroid(2:17):AdEmpty@5" gives t = 2 and i = 17. The
        // colon is searched from the parenthesis on, so it is the one inside the argument and not
        // the one before the object name.
        const size_t open = line.find('('), colon = line.find(':', open), close = line.find(')');
        const int t = std::stoi(line.substr(open + 1, colon - open - 1));
        const int i = std::stoi(line.substr(colon + 1, close - colon - 1));
        EXPECT_EQ(i, next[size_t(t)]) << line;
        // Set from the number seen instead of counted up, so one lost message gives one failure
        // and not one for every line after it.
        next[size_t(t)] = i + 1;
    }
    // In order from 0 and ending at 200 for each thread means no message was lost or delivered
    // twice.
    EXPECT_EQ(next, std::vector<int>(Threads, PerThread));
    // Messages dropped by a full queue would show up here as an error.
    EXPECT_EQ(LogCount(LogType::Error), 0u);
}

TEST_F(HostMessagesTest, AFullQueueDropsFurtherMessagesAndTheNextDeliverySaysHowMany) {
    AddReceiver("AdEmpty");
    // Fills the queue exactly to its limit, so the very next Post is the first to be turned away.
    for (size_t i = 0; i < HostMessages::MaxQueued; ++i)
        ASSERT_TRUE(HostMessages::Post({"AdEmpty", "SetAdTagToTrue", ""}));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(HostMessages::Post({"AdEmpty", "SetAdTagToTrue", ""}));
    Frames(1);
    EXPECT_EQ(Journal::Take().size(), HostMessages::MaxQueued);
    // The caller learns of a drop from the false result; the log gets one total at the next
    // delivery.
    EXPECT_TRUE(Logged(LogType::Error, "3 host messages were dropped"));
    // Delivery has emptied the queue, so there is room again.
    EXPECT_TRUE(HostMessages::Post({"AdEmpty", "SetAdTagToTrue", ""}));
}

TEST_F(HostMessagesTest, ADelayedMessageWaitsForRealTimeWhateverTheTimeScale) {
    AddReceiver("AdEmpty");
    Frames(1);
    // Scaled time stands still from here on, so only unscaled time can release the delayed
    // message.
    Time::SetTimeScale(0);
    // 0.1 s is five steps of 20 ms. The checks are made after four and after six frames, which
    // keeps rounding at the exact limit out of the result.
    HostMessages::PostDelayed({"AdEmpty", "ReceiveRewardFromAndroid", "late"}, 0.1);
    HostMessages::Post({"AdEmpty", "ReceiveRewardFromAndroid", "now"});
    Frames(4); // 80 ms
    // The later message overtakes the delayed one, which does not hold up the queue.
    EXPECT_EQ(Journal::Take(), (Lines{"ReceiveRewardFromAndroid(now):AdEmpty@2"}));
    Frames(2); // 120 ms
    EXPECT_EQ(Journal::Take().size(), 1u);
    EXPECT_EQ(HostMessages::QueuedCount(), 0u);
}

TEST_F(HostMessagesTest, NothingIsDeliveredWithoutTheHookAndResetForgetsTheQueue) {
    AddReceiver("AdEmpty");
    // Takes out the hook that SetUp installed, so running a frame no longer delivers anything.
    HostMessages::Reset();
    HostMessages::Post({"AdEmpty", "SetAdTagToTrue", ""});
    Frames(1);
    EXPECT_TRUE(Journal::Take().empty());
    // Delivers by hand between frames, so the note still carries frame 1.
    HostMessages::Dispatch();
    EXPECT_EQ(Journal::Take(), (Lines{"SetAdTagToTrue():AdEmpty@1"}));

    HostMessages::Post({"AdEmpty", "SetAdTagToTrue", ""});
    HostMessages::Reset();
    // The hook is back, so an empty Journal after the next frame can only mean that Reset dropped
    // the queued message.
    HostMessages::Install();
    Frames(1);
    EXPECT_TRUE(Journal::Take().empty());
}

} // namespace
} // namespace fig::test
