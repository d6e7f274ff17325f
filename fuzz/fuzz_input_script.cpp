// Feeds bytes to the input-script reader. A script that passes must write back to text that reads
// again to the same events, and its events are played through the input state, one engine frame
// per scripted frame.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckRoundTrip(const fig::InputScript& script) {
    std::string text;
    for (const fig::InputEvent& e : script.Events())
        text += fig::InputScript::FormatLine(e) + "\n";
    std::string error;
    const auto again = fig::InputScript::Parse(text, error);
    if (!again || again->Events().size() != script.Events().size()) std::abort();
    for (size_t i = 0; i < script.Events().size(); ++i)
        if (fig::InputScript::FormatLine(again->Events()[i]) !=
            fig::InputScript::FormatLine(script.Events()[i]))
            std::abort();
}

void ReadState() {
    using fig::Input;
    for (const char* axis : {"Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical"})
        if (!std::isfinite(Input::GetAxis(axis)) || !std::isfinite(Input::GetAxisRaw(axis))) std::abort();
    for (int i = 0; i < Input::TouchCount(); ++i)
        (void)Input::GetTouch(i);
    (void)Input::AnyKey();
    (void)Input::MousePosition();
}

void Play(fig::InputScript& script) {
    fig::Engine::Reset();
    fig::Input::Reset();
    fig::Time::SetFixedStep(0.02f);
    fig::Input::Install();
    for (const fig::InputEvent& e : script.Events()) {
        if (e.frame <= fig::Time::FrameCount()) continue; // this frame is played already
        for (const fig::InputEvent& event : script.TakeFrame(e.frame))
            fig::Input::QueueEvent(event);
        fig::Engine::RunFrame();
        ReadState();
    }
    fig::Engine::RunFrame(); // held-over touch ends arrive
    ReadState();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fig::Log::SetEnabled(false);
        return true;
    }();
    (void)ready;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = fig::InputScript::Parse(text, error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) std::abort(); // every refusal names its line
        return 0;
    }
    CheckRoundTrip(*script);
    Play(*script);
    return 0;
}
