#pragma once
// InputRecorder: writes the events of a live session as an input script (InputScript.h), one line
// per event, so that replaying the file gives the same run.
//
//   InputRecorder recorder;
//   if (!recorder.Open("session.jsonl", error)) ...
//   recorder.Record(event);     // for every event the host delivers
//   recorder.Flush();           // after each frame: a crash keeps the frames before it
//   if (!recorder.Close(error)) ...   // a failed write is reported here
#include "platform/input/InputEvent.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fig {

class InputRecorder {
public:
    // Creates or truncates the file; false with the reason when it cannot be written.
    bool Open(const std::filesystem::path& path, std::string& error);
    bool IsOpen() const { return m_out.is_open(); }

    void Record(const InputEvent& event);
    void Flush();
    // False with the reason when any write failed since Open.
    bool Close(std::string& error);

private:
    std::ofstream m_out;
    std::filesystem::path m_path;
};

} // namespace fig
