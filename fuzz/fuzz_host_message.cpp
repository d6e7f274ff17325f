// Feeds arbitrary (object, operation, argument) triples to host message delivery, as a hostile host
// could send them. Input layout: one byte giving the object name's length, one giving the
// operation's, then the object name, the operation, and the argument (the rest). Delivery must never
// crash; it may only ever run an operation allowed from the host, with exactly the argument sent;
// anything it does not run must be reported as an error. The text conversions on the way in from
// Java must give well-formed UTF-8 for any input.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/android/HostMessages.h"
#include "platform/android/TextEncoding.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig {
namespace {

struct Heard {
    std::string operation;
    std::string argument;
    int calls = 0;
};

Heard g_heard;
int g_errors = 0;

const std::set<std::string, std::less<>> Allowed = {"ReceiveRewardFromAndroid", "SetAdTagToTrue",
                                                    "ShowLoopDialog", "TakesNumber"};

class FuzzBridge : public Behaviour {
    FIG_OBJECT(FuzzBridge, Behaviour)
public:
    void ReceiveRewardFromAndroid(std::string reward) { Hear("ReceiveRewardFromAndroid", std::move(reward)); }
    void SetAdTagToTrue() { Hear("SetAdTagToTrue", {}); }
    void ShowLoopDialog() { Hear("ShowLoopDialog", {}); }
    void TakesNumber(int) { Hear("TakesNumber", {}); }
    void Btn_Yes() { Hear("Btn_Yes", {}); } // a UI binding, not for the host

private:
    static void Hear(std::string operation, std::string argument) {
        g_heard.operation = std::move(operation);
        g_heard.argument = std::move(argument);
        ++g_heard.calls;
    }
};

FIG_DEFINE_TYPE(FuzzBridge, t) {
    t.Method("ReceiveRewardFromAndroid", &FuzzBridge::ReceiveRewardFromAndroid)
        .Method("SetAdTagToTrue", &FuzzBridge::SetAdTagToTrue)
        .Method("ShowLoopDialog", &FuzzBridge::ShowLoopDialog)
        .Method("TakesNumber", &FuzzBridge::TakesNumber)
        .Method("Btn_Yes", &FuzzBridge::Btn_Yes);
}

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

void CheckConversions(std::string_view text) {
    const std::string converted = Utf8FromUtf16(Utf16FromUtf8(text));
    Require(IsValidUtf8(converted));
    Require(!IsValidUtf8(text) || converted == text);
    Require(IsValidUtf8(QuotedForLog(text)));
}

HostMessage Split(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t objectLength = size > 0 ? data[0] : 0, operationLength = size > 1 ? data[1] : 0;
    std::string_view rest = bytes.substr(size < 2 ? size : 2);
    HostMessage message;
    message.object = rest.substr(0, objectLength);
    rest.remove_prefix(message.object.size());
    message.operation = rest.substr(0, operationLength);
    rest.remove_prefix(message.operation.size());
    message.argument = rest;
    return message;
}

} // namespace
} // namespace fig

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace fig;
    Log::SetEcho(false);
    Log::MessageReceived().Add(+[](LogType type, const std::string&) { g_errors += type == LogType::Error; });
    for (const std::string& operation : Allowed)
        HostMessages::AllowOperation("FuzzBridge", operation);
    SceneObject* bridge = SceneObject::Create("AdEmpty");
    bridge->AddComponent<FuzzBridge>();
    SceneObject* canvas = SceneObject::Create("CustomCanvas");
    canvas->GetTransform()->SetParent(bridge->GetTransform());
    canvas->AddComponent<FuzzBridge>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fig;
    const HostMessage message = Split(data, size);
    for (const std::string* text : {&message.object, &message.operation, &message.argument})
        CheckConversions(*text);

    g_heard = {};
    g_errors = 0;
    Require(HostMessages::Post(message));
    HostMessages::Dispatch();
    Require(HostMessages::QueuedCount() == 0);

    if (g_heard.calls == 0) {
        Require(g_errors > 0);
        return 0;
    }
    Require(g_heard.calls == 1 && g_errors == 0);
    Require(Allowed.count(message.operation) && g_heard.operation == message.operation);
    Require(g_heard.argument.empty() || g_heard.argument == message.argument);
    Require(message.operation != "ReceiveRewardFromAndroid" || g_heard.argument == message.argument);
    Require(IsValidUtf8(message.object) && IsValidUtf8(message.argument));
    return 0;
}
