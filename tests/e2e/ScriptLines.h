#pragma once
// Lines of input scripts for the end-to-end tests (the format of docs/input-script.md).
#include <string>

namespace fig::e2e {

// One event line: `fields` are the kind's own fields, each starting with ", ".
inline std::string Event(int frame, const std::string& kind, const std::string& fields = {}) {
    return "{\"frame\": " + std::to_string(frame) + ", \"kind\": \"" + kind + "\"" + fields + "}\n";
}

// The fields of a finger-0 touch at (x, y).
inline std::string FingerAt(int x, int y) {
    return ", \"finger\": 0, \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y);
}

// Ctrl with `key` down at `frame`, both up a frame later.
inline std::string Shortcut(int frame, const std::string& key) {
    return Event(frame, "keyDown", ", \"key\": \"LeftControl\"") + Event(frame, "keyDown", ", \"key\": \"" + key + "\"") +
           Event(frame + 1, "keyUp", ", \"key\": \"" + key + "\"") + Event(frame + 1, "keyUp", ", \"key\": \"LeftControl\"");
}

} // namespace fig::e2e
