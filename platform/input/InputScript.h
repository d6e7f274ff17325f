#pragma once
// InputScript: a JSON-lines file of engine events, one event per line, read whole and checked
// before use (docs/input-script.md has the format). The host delivers each frame's events before
// that frame runs; the recorder (InputRecorder.h) writes the same lines.
//
//   std::string error;
//   auto script = InputScript::Load("demo.jsonl", error);   // error: "demo.jsonl: line 3: ..."
//   for (const InputEvent& e : script->TakeFrame(Time::FrameCount() + 1)) ...
#include "platform/input/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

class InputScript {
public:
    // The whole text, or nullopt with `error` naming the first bad line and what is wrong with it.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // The largest script file Load reads: a recording of hours of frames on the real clock.
    static constexpr size_t MaxFileBytes = size_t(64) << 20;

    // The same from a file; errors start with the path. Folders, devices, pipes and files larger
    // than MaxFileBytes are refused without reading them whole.
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    // One line for the event, without the line break; Parse reads it back to the same event.
    static std::string FormatLine(const InputEvent& event);

    const std::vector<InputEvent>& Events() const { return m_events; }
    // The frame of the last event; 0 for an empty script.
    int64_t LastFrame() const { return m_events.empty() ? 0 : m_events.back().frame; }

    // The events of `frame` in file order. Events of frames before it that were never taken are
    // skipped; ask for frames in increasing order.
    std::vector<InputEvent> TakeFrame(int64_t frame);

private:
    std::vector<InputEvent> m_events;
    size_t m_next = 0;
};

} // namespace fig
