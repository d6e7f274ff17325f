/*
 * Writes events to a text file as they arrive, one formatted line each, and leaves the reporting
 * of failed writes to Close.
 */
#include "platform/input/InputRecorder.h"

#include "platform/input/InputScript.h"

namespace fig {

bool InputRecorder::Open(const std::filesystem::path& path, std::string& error) {
    m_out.open(path, std::ios::binary | std::ios::trunc);
    if (!m_out) {
        error = path.string() + ": cannot be written";
        return false;
    }
    m_path = path;
    m_out << "# figurine input recording: one event per line (docs/input-script.md)\n";
    return true;
}

void InputRecorder::Record(const InputEvent& event) {
    if (IsOpen()) m_out << InputScript::FormatLine(event) << '\n';
}

void InputRecorder::Flush() {
    if (IsOpen()) m_out.flush();
}

bool InputRecorder::Close(std::string& error) {
    if (!IsOpen()) return true;
    m_out.close();
    // A failed write leaves its mark on the stream until this test, which also covers the text
    // that closing still had to write.
    if (m_out.fail()) {
        error = m_path.string() + ": writing the recording failed";
        return false;
    }
    return true;
}

} // namespace fig
