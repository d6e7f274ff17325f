/*
 * Turns JSON lines into checked events and back, and hands them out frame by frame. Parse splits
 * the text and gives the lines that carry events to ReadLine, which checks frame and kind and lets
 * ReadKindFields read the rest. One ReaderState travels through the lines, so that frame order and
 * finger state can be checked across them. A failed check throws BadLine, which Parse turns into
 * an error with the line number. FormatLine builds the same form, and TakeFrame walks the parsed
 * events with a cursor that moves only forward.
 */
#include "platform/input/InputScript.h"

#include "platform/core/FileRead.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

namespace fig {

namespace {

using Json = nlohmann::json;

constexpr double kCoordinateLimit = 1e6; // pixels or wheel steps, either way
constexpr size_t kTextLimit = 1024; // bytes of one text event

// A refused line; Parse adds the line number.
struct BadLine {
    std::string what;
};

// Being noreturn, it lets the readers carry on after a check as if it had passed, with no return
// value for the failing path.
[[noreturn]] void Fail(std::string what) {
    throw BadLine{std::move(what)};
}

// Adds quotes without escaping. The line writers use it for names that need none; typed text goes
// through the JSON writer instead.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// ---------------------------------------------------------------------------------------------------
// Fields

const Json& Field(const Json& line, const char* name) {
    const auto it = line.find(name);
    if (it == line.end()) Fail(Quoted(name) + " is missing");
    return *it;
}

int64_t ReadInteger(const Json& line, const char* name, int64_t min, int64_t max) {
    const Json& value = Field(line, name);
    const std::string range = " between " + std::to_string(min) + " and " + std::to_string(max);
    if (!value.is_number_integer()) Fail(Quoted(name) + " must be a whole number" + range);
    // Non-negative numbers are parsed as unsigned. One above the int64_t range would wrap in the
    // conversion below, 18446744073709551615 to -1, so it is compared unsigned first. This needs a
    // non-negative max.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(max))
        Fail(Quoted(name) + " must be" + range + ", not " + value.dump());
    const int64_t number = value.get<int64_t>();
    if (number < min || number > max) Fail(Quoted(name) + " must be" + range + ", not " + value.dump());
    return number;
}

float ReadNumber(const Json& line, const char* name, double min, double max) {
    const Json& value = Field(line, name);
    if (!value.is_number()) Fail(Quoted(name) + " must be a number");
    const double number = value.get<double>();
    if (!(number >= min && number <= max))
        Fail(Quoted(name) + " must be between " + FormatNumber(min) + " and " + FormatNumber(max) + ", not " +
             value.dump());
    return float(number);
}

float ReadCoordinate(const Json& line, const char* name) {
    return ReadNumber(line, name, -kCoordinateLimit, kCoordinateLimit);
}

bool ReadBool(const Json& line, const char* name) {
    const Json& value = Field(line, name);
    if (!value.is_boolean()) Fail(Quoted(name) + " must be true or false");
    return value.get<bool>();
}

// Typed characters: a non-empty UTF-8 string (the JSON reader has checked the encoding) without
// control characters, which typing never produces (editing keys are key events).
std::string ReadText(const Json& line) {
    const Json& value = Field(line, "text");
    if (!value.is_string()) Fail("\"text\" must be a string of typed characters");
    const std::string text = value.get<std::string>();
    if (text.empty()) Fail("\"text\" must not be empty");
    if (text.size() > kTextLimit) Fail("\"text\" is longer than " + std::to_string(kTextLimit) + " bytes");
    // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character are 0x80
    // and up, would read as negative and would be taken for control characters.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            Fail("\"text\" holds a control character; editing keys are keyDown events");
    return text;
}

KeyCode ReadKey(const Json& line) {
    const Json& value = Field(line, "key");
    std::optional<KeyCode> key;
    if (value.is_string())
        key = KeyCodeFromName(value.get<std::string>());
    else if (value.is_number_integer()) {
        // A number too big for int64_t must not reach the conversion, so it leaves key empty and
        // ends as an unknown key below. KeyCodeLimit itself passes here and is refused by
        // KeyCodeFromNumber.
        const bool huge = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(KeyCodeLimit);
        if (!huge) key = KeyCodeFromNumber(value.get<int64_t>());
    } else
        Fail("\"key\" must be a key name such as \"A\" or \"LeftShift\", or a key code");
    // "None" is in the name table, so the lookup finds it; an event for no key is refused here.
    if (!key || *key == KeyCode::None) Fail("unknown key " + value.dump());
    return *key;
}

// Refuses fields the kind does not have, so a misspelt field is not silently ignored.
void CheckFields(const Json& line, InputEventKind kind, std::initializer_list<const char*> fields) {
    // This runs before the values are read, so a misspelt field is reported by its own name: a
    // mouseDown with "buton" gives an unknown field "buton", not a missing "button".
    for (const auto& [name, value] : line.items()) {
        if (name == "frame" || name == "kind") continue;
        bool known = false;
        for (const char* field : fields)
            known = known || name == field;
        if (!known) Fail("unknown field " + Quoted(name) + " for kind " + Quoted(InputEventKindName(kind)));
    }
}

// ---------------------------------------------------------------------------------------------------
// Lines

struct ReaderState {
    // The frame of the last line read. It starts at 0, below the smallest frame allowed, so that a
    // script may begin at any valid frame.
    int64_t frame = 0;
    // Bit n is set from the touchBegin of finger n to its touchEnd or touchCancel.
    std::bitset<TouchFingerLimit> fingersDown;
};

// Checks the touch against the lines before it: a begin needs the finger up, the other kinds need
// it down. A move leaves the bit set, while end and cancel clear it, so the id can begin again.
void ReadTouch(const Json& line, InputEvent& event, ReaderState& state) {
    CheckFields(line, event.kind, {"finger", "x", "y"});
    event.fingerId = int(ReadInteger(line, "finger", 0, TouchFingerLimit - 1));
    event.position = {ReadCoordinate(line, "x"), ReadCoordinate(line, "y")};
    const bool down = state.fingersDown[size_t(event.fingerId)];
    const std::string finger = "finger " + std::to_string(event.fingerId);
    if (event.kind == InputEventKind::TouchBegin) {
        if (down) Fail(finger + " is already down");
        state.fingersDown.set(size_t(event.fingerId));
        return;
    }
    if (!down) Fail(finger + " is not down");
    if (event.kind != InputEventKind::TouchMove) state.fingersDown.reset(size_t(event.fingerId));
}

void ReadKindFields(const Json& line, InputEvent& event, ReaderState& state) {
    switch (event.kind) {
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        CheckFields(line, event.kind, {"key"});
        event.key = ReadKey(line);
        break;
    case InputEventKind::MouseMove:
        CheckFields(line, event.kind, {"x", "y"});
        event.position = {ReadCoordinate(line, "x"), ReadCoordinate(line, "y")};
        break;
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp:
        CheckFields(line, event.kind, {"button"});
        event.button = int(ReadInteger(line, "button", 0, MouseButtonCount - 1));
        break;
    case InputEventKind::MouseWheel:
        CheckFields(line, event.kind, {"x", "y"});
        event.scroll = {ReadCoordinate(line, "x"), ReadCoordinate(line, "y")};
        break;
    case InputEventKind::TouchBegin:
    case InputEventKind::TouchMove:
    case InputEventKind::TouchEnd:
    case InputEventKind::TouchCancel:
        ReadTouch(line, event, state);
        break;
    case InputEventKind::Text:
        CheckFields(line, event.kind, {"text"});
        event.text = ReadText(line);
        break;
    case InputEventKind::Focus:
        CheckFields(line, event.kind, {"focused"});
        event.on = ReadBool(line, "focused");
        break;
    case InputEventKind::Pause:
        CheckFields(line, event.kind, {"paused"});
        event.on = ReadBool(line, "paused");
        break;
    case InputEventKind::Quit:
        CheckFields(line, event.kind, {});
        break;
    case InputEventKind::Resize:
        CheckFields(line, event.kind, {"width", "height"});
        event.width = int(ReadInteger(line, "width", 1, ScreenSizeLimit));
        event.height = int(ReadInteger(line, "height", 1, ScreenSizeLimit));
        break;
    case InputEventKind::Step:
        CheckFields(line, event.kind, {"dt"});
        event.seconds = ReadNumber(line, "dt", MinTimeStep, MaxTimeStep);
        break;
    }
}

// Refuses a key that appears twice in one object: the reader would silently keep only one of them.
class DuplicateKeyCheck {
public:
    // Keeps one key list per open object, innermost last, so the same key may appear at different
    // depths. For {"frame":1,"frame":2} the first key is stored and the second is found, which
    // throws out of the parser. Returning true keeps the parsed value.
    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            m_keys.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            m_keys.pop_back();
            break;
        case Json::parse_event_t::key: {
            std::vector<std::string>& keys = m_keys.back();
            std::string key = parsed.get<std::string>();
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) Fail("duplicate key " + Quoted(key));
            keys.push_back(std::move(key));
            break;
        }
        default:
            break;
        }
        return true;
    }

private:
    std::vector<std::vector<std::string>> m_keys; // the keys seen so far in each open object
};

InputEvent ReadLine(std::string_view text, ReaderState& state) {
    Json line;
    try {
        DuplicateKeyCheck check;
        // std::ref makes the parser's callback use this one object instead of a copy.
        line = Json::parse(text, std::ref(check));
    } catch (const Json::parse_error& e) {
        // The parse_error handler comes first because the next one catches its base class. BadLine
        // is no JSON exception, so a duplicate key passes both handlers and reaches Parse with its
        // own message.
        Fail("not valid JSON (at column " + std::to_string(e.byte) + ")");
    } catch (const Json::exception&) { // a number too large for a double, for one
        Fail("not valid JSON (a value is out of range)");
    }
    if (!line.is_object()) Fail("not a JSON object");
    InputEvent event;
    event.frame = ReadInteger(line, "frame", 1, std::numeric_limits<int32_t>::max());
    // Equal frames are fine, since a frame can hold several events: after frame 5, both 5 and 9
    // pass and 4 is refused. TakeFrame and LastFrame need this order.
    if (event.frame < state.frame)
        Fail("frame " + std::to_string(event.frame) + " comes after frame " + std::to_string(state.frame) +
             "; frames must not go back");
    state.frame = event.frame;
    const Json& kind = Field(line, "kind");
    if (!kind.is_string()) Fail("\"kind\" must be a string");
    const std::optional<InputEventKind> parsed = InputEventKindFromName(kind.get<std::string>());
    if (!parsed) Fail("unknown kind " + kind.dump());
    event.kind = *parsed;
    ReadKindFields(line, event, state);
    return event;
}

// Blank lines and lines starting with '#' carry nothing.
bool IsComment(std::string_view line) {
    // Leading spaces and tabs are skipped, so an indented # counts too. The npos test below comes
    // first and keeps the index in range.
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

// ---------------------------------------------------------------------------------------------------
// Writing

std::string Pair(const char* name, const std::string& value) {
    // The leading comma fits because the frame always opens the line. The value must already be
    // JSON text.
    return ",\"" + std::string(name) + "\":" + value;
}
std::string Pair(const char* name, float value) {
    return Pair(name, FormatNumber(value));
}
std::string Pair(const char* name, int value) {
    return Pair(name, std::to_string(value));
}
std::string Pair(const char* name, bool value) {
    // The std::string is needed: a bare const char* would convert to bool rather than to
    // std::string, and this overload would call itself without end.
    return Pair(name, std::string(value ? "true" : "false"));
}

std::string KindFields(const InputEvent& e) {
    switch (e.kind) {
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp: {
        const char* name = KeyCodeName(e.key);
        return Pair("key", name ? Quoted(name) : std::to_string(int32_t(e.key)));
    }
    case InputEventKind::MouseMove:
        return Pair("x", e.position.x) + Pair("y", e.position.y);
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp:
        return Pair("button", e.button);
    case InputEventKind::MouseWheel:
        return Pair("x", e.scroll.x) + Pair("y", e.scroll.y);
    case InputEventKind::TouchBegin:
    case InputEventKind::TouchMove:
    case InputEventKind::TouchEnd:
    case InputEventKind::TouchCancel:
        return Pair("finger", e.fingerId) + Pair("x", e.position.x) + Pair("y", e.position.y);
    case InputEventKind::Text:
        // Adds the quotes and escapes and stays on one line. With replace, broken UTF-8 becomes
        // U+FFFD; the default handler would throw instead.
        return Pair("text", Json(e.text).dump(-1, ' ', false, Json::error_handler_t::replace));
    case InputEventKind::Focus:
        return Pair("focused", e.on);
    case InputEventKind::Pause:
        return Pair("paused", e.on);
    case InputEventKind::Quit:
        return {};
    case InputEventKind::Resize:
        return Pair("width", e.width) + Pair("height", e.height);
    case InputEventKind::Step:
        return Pair("dt", e.seconds);
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Reading

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    ReaderState state;
    size_t lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        // When no line break is left, find gives npos and min makes the line end with the text.
        // For "a\nb" the lines end at 1 and 3; start then becomes 4 and the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before the comment test, so the number in an error matches the line in the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsComment(line)) continue;
        try {
            script.m_events.push_back(ReadLine(line, state));
        } catch (const BadLine& bad) {
            error = "line " + std::to_string(lineNumber) + ": " + bad.what;
            return std::nullopt;
        }
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> text = ReadRegularFile(path, MaxFileBytes, error);
    if (!text) return std::nullopt;
    std::optional<InputScript> script = Parse(*text, error);
    if (!script) error = path.string() + ": " + error;
    return script;
}

// A press of A before frame 12 gives {"frame":12,"kind":"keyDown","key":"A"}.
std::string InputScript::FormatLine(const InputEvent& event) {
    return "{\"frame\":" + std::to_string(event.frame) +
           Pair("kind", Quoted(InputEventKindName(event.kind))) + KindFields(event) + "}";
}

std::vector<InputEvent> InputScript::TakeFrame(int64_t frame) {
    // With events at frames 1, 1 and 3, asking for 1 returns two and leaves m_next at 2, asking
    // for 2 returns none, and asking for 3 returns the last. An event is handed out once: a second
    // call for the same frame comes back empty.
    while (m_next < m_events.size() && m_events[m_next].frame < frame)
        ++m_next;
    std::vector<InputEvent> taken;
    while (m_next < m_events.size() && m_events[m_next].frame == frame)
        taken.push_back(m_events[m_next++]);
    return taken;
}

} // namespace fig
