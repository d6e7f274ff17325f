// Reading, writing and recording input scripts.
#include "platform/input/InputScript.h"

#include "platform/input/InputRecorder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fig {
namespace {

using K = InputEventKind;

// Parses each bad text on its own and checks both that no script comes back and how the message
// starts. The two-line cases show that the parser carries state from line to line, such as the
// last frame number and which fingers are down, and reports the line on which the rule is broken.
TEST(InputScriptTest, RefusesBadLinesNamingLineAndReason) {
    struct Case {
        const char* text;
        // Compared as a prefix, so an entry may stop early, as in "must be between", and leave the
        // rest of the message unchecked.
        const char* error; // the whole message starts with this
    };
    // One byte over the 1024 the parser accepts. The table keeps only the pointer from c_str(), so
    // this string has to outlive the loop and must not change before it ends.
    const std::string longText = R"({"frame": 1, "kind": "text", "text": ")" + std::string(1025, 'x') + "\"}";
    const Case cases[] = {
        {"not json", "line 1: not valid JSON"},
        {"[1, 2]", "line 1: not a JSON object"},
        {R"({"frame": 80e888, "kind": "quit"})", "line 1: not valid JSON (a value is out of range)"},
        {R"({"kind": "quit"})", "line 1: \"frame\" is missing"},
        {R"({"frame": 0, "kind": "quit"})", "line 1: \"frame\" must be between 1 and 2147483647, not 0"},
        {R"({"frame": 18446744073709551615, "kind": "quit"})", "line 1: \"frame\" must be between 1"},
        {R"({"frame": 1.5, "kind": "quit"})", "line 1: \"frame\" must be a whole number"},
        {R"({"frame": "1", "kind": "quit"})", "line 1: \"frame\" must be a whole number"},
        {"{\"frame\": 3, \"kind\": \"quit\"}\n{\"frame\": 1, \"kind\": \"quit\"}",
         "line 2: frame 1 comes after frame 3"},
        {R"({"frame": 1})", "line 1: \"kind\" is missing"},
        {R"({"frame": 1, "kind": 4})", "line 1: \"kind\" must be a string"},
        {R"({"frame": 1, "kind": "jump"})", "line 1: unknown kind \"jump\""},
        {R"({"frame": 1, "kind": "keyDown"})", "line 1: \"key\" is missing"},
        {R"({"frame": 1, "kind": "keyDown", "key": "Foo"})", "line 1: unknown key \"Foo\""},
        {R"({"frame": 1, "kind": "keyDown", "key": "None"})", "line 1: unknown key \"None\""},
        {R"({"frame": 1, "kind": "keyUp", "key": 200})", "line 1: unknown key 200"},
        {R"({"frame": 1, "kind": "keyUp", "key": true})", "line 1: \"key\" must be a key name"},
        {R"({"frame": 1, "kind": "mouseDown", "button": 5})",
         "line 1: \"button\" must be between 0 and 4, not 5"},
        {R"({"frame": 1, "kind": "mouseDown", "buton": 0})",
         "line 1: unknown field \"buton\" for kind \"mouseDown\""},
        {R"({"frame": 1, "kind": "mouseMove", "x": "3", "y": 4})", "line 1: \"x\" must be a number"},
        {R"({"frame": 1, "kind": "mouseMove", "x": 3})", "line 1: \"y\" is missing"},
        {R"({"frame": 1, "kind": "mouseWheel", "x": 0, "y": 1e300})", "line 1: \"y\" must be between"},
        {R"({"frame": 1, "kind": "touchMove", "finger": 0, "x": 1, "y": 1})", "line 1: finger 0 is not down"},
        {R"({"frame": 1, "kind": "touchBegin", "finger": 32, "x": 1, "y": 1})",
         "line 1: \"finger\" must be between 0 and 31"},
        {"{\"frame\": 1, \"kind\": \"touchBegin\", \"finger\": 2, \"x\": 1, \"y\": 1}\n"
         "{\"frame\": 2, \"kind\": \"touchBegin\", \"finger\": 2, \"x\": 1, \"y\": 1}",
         "line 2: finger 2 is already down"},
        {"{\"frame\": 1, \"kind\": \"touchBegin\", \"finger\": 2, \"x\": 1, \"y\": 1}\n"
         "{\"frame\": 1, \"kind\": \"touchCancel\", \"finger\": 2, \"x\": 1, \"y\": 1}\n"
         "{\"frame\": 1, \"kind\": \"touchEnd\", \"finger\": 2, \"x\": 1, \"y\": 1}",
         "line 3: finger 2 is not down"},
        {R"({"frame": 1, "kind": "focus", "focused": "yes"})", "line 1: \"focused\" must be true or false"},
        {R"({"frame": 1, "kind": "quit", "now": true})", "line 1: unknown field \"now\" for kind \"quit\""},
        {R"({"frame": 1, "kind": "resize", "width": 0, "height": 10})",
         "line 1: \"width\" must be between 1 and 8192"},
        {R"({"frame": 1, "kind": "resize", "width": 10, "height": 8193})",
         "line 1: \"height\" must be between 1 and 8192, not 8193"},
        {R"({"frame": 1, "kind": "step", "dt": 0})", "line 1: \"dt\" must be between"},
        {R"({"frame": 1, "kind": "step", "dt": 9.9e-7})", "line 1: \"dt\" must be between 1e-06 and 1"},
        {R"({"frame": 1, "kind": "quit", "frame": 2})", "line 1: duplicate key \"frame\""},
        {"{\"frame\": 1, \"kind\": \"quit\"}\n{\"frame\": 2, \"kind\": \"mouseMove\", \"x\": 1, \"y\": 2, \"x\": 3}",
         "line 2: duplicate key \"x\""},
        {R"({"frame": 1, "kind": "step", "dt": 2})", "line 1: \"dt\" must be between"},
        {"# a comment\n\n   \r\n{\"frame\": 1, \"kind\": ", "line 4: not valid JSON"},
        {"{\"frame\": 1, \"kind\": \"text\", \"text\": \"ok\"}\n{\"frame\": 2, \"kind\": \"text\"}",
         "line 2: \"text\" is missing"},
        {R"({"frame": 1, "kind": "text", "text": 5})",
         "line 1: \"text\" must be a string of typed characters"},
        {R"({"frame": 1, "kind": "text", "text": ""})", "line 1: \"text\" must not be empty"},
        {R"({"frame": 1, "kind": "text", "text": "a\nb"})", "line 1: \"text\" holds a control character"},
        {R"({"frame": 1, "kind": "text", "text": "\u007f"})", "line 1: \"text\" holds a control character"},
        {"{\"frame\": 1, \"kind\": \"text\", \"text\": \"\xff\"}", "line 1: not valid JSON"},
        {R"({"frame": 1, "kind": "text", "text": "a", "key": "A"})",
         "line 1: unknown field \"key\" for kind \"text\""},
        {longText.c_str(), "line 1: \"text\" is longer than 1024 bytes"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the previous one cannot make this one
        // pass.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        // rfind with position 0 can match only at the very start, so it returns 0 for a matching
        // prefix and npos otherwise.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
    }
}

// Formats a list of events as lines, parses the text again and compares field by field. Fields a
// kind does not use are compared too: they keep their defaults in the original, so the parser must
// leave them at the same defaults.
TEST(InputScriptTest, EveryKindReadsBackAsWritten) {
    std::vector<InputEvent> events;
    // Takes a default event, sets its frame and kind, lets the callback fill in what that kind
    // needs, and appends it.
    auto add = [&](K kind, auto&& fill) {
        InputEvent e;
        // Three events in a row share a frame: indexes 0 to 2 get frame 1, 3 to 5 get frame 2, and
        // the last of the 17, index 16, gets frame 6. The numbers never fall, which the parser
        // requires.
        e.frame = int64_t(events.size() / 3 + 1);
        e.kind = kind;
        fill(e);
        events.push_back(e);
    };
    add(K::KeyDown, [](InputEvent& e) { e.key = KeyCode::LeftShift; });
    add(K::KeyUp, [](InputEvent& e) { e.key = KeyCode::Alpha7; });
    // 0.1f has no exact binary form, so the written decimal must carry enough digits to come back
    // as the same float.
    add(K::MouseMove, [](InputEvent& e) { e.position = {0.1f, -3.0f}; });
    add(K::MouseDown, [](InputEvent& e) { e.button = 4; });
    add(K::MouseUp, [](InputEvent& e) { e.button = 0; });
    add(K::MouseWheel, [](InputEvent& e) { e.scroll = {-1.5f, 1.0f / 3.0f}; });
    // Finger 31 is the highest id the parser takes. Its begin, move and end must stay in this
    // order, because a move or an end for a finger that is not down is refused.
    add(K::TouchBegin, [](InputEvent& e) { e.fingerId = 31, e.position = {269.5f, 1e-7f}; });
    add(K::TouchMove, [](InputEvent& e) { e.fingerId = 31, e.position = {3.4028e5f, 2}; });
    add(K::TouchEnd, [](InputEvent& e) { e.fingerId = 31, e.position = {1, 2}; });
    // The position stays at its default here, so default coordinates have to survive the trip as
    // well.
    add(K::TouchBegin, [](InputEvent& e) { e.fingerId = 0; });
    add(K::TouchCancel, [](InputEvent& e) { e.fingerId = 0, e.position = {7, 8}; });
    // The quotes and the backslash must be escaped in the JSON string, and the characters outside
    // ASCII must come back byte for byte.
    add(K::Text, [](InputEvent& e) { e.text = "Zoë \"quoted\" \\ 日本"; });
    add(K::Focus, [](InputEvent& e) { e.on = false; });
    add(K::Pause, [](InputEvent& e) { e.on = true; });
    add(K::Resize, [](InputEvent& e) { e.width = 540, e.height = 960; });
    add(K::Step, [](InputEvent& e) { e.seconds = 1.0f / 60.0f; });
    add(K::Quit, [](InputEvent&) {});

    std::string text;
    // Lines end in "\r\n" here, so this also checks that the parser accepts a carriage return
    // before the line break.
    for (const InputEvent& e : events)
        text += InputScript::FormatLine(e) + "\r\n";
    std::string error;
    const auto script = InputScript::Parse(text, error);
    // Has to stop the test on failure, since the script is dereferenced from here on. The printed
    // text shows which line was refused.
    ASSERT_TRUE(script) << error << "\n" << text;
    // Also an ASSERT, because the loop indexes both lists with the same i.
    ASSERT_EQ(script->Events().size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& a = events[i];
        const InputEvent& b = script->Events()[i];
        // Adds the event's own line to any failure below, which tells the failing event apart from
        // the other 16.
        SCOPED_TRACE(InputScript::FormatLine(a));
        EXPECT_EQ(b.frame, a.frame);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.key, a.key);
        EXPECT_EQ(b.button, a.button);
        EXPECT_EQ(b.fingerId, a.fingerId);
        EXPECT_EQ(b.position.x, a.position.x); // exactly: replays must not drift
        EXPECT_EQ(b.position.y, a.position.y);
        EXPECT_EQ(b.scroll.x, a.scroll.x);
        EXPECT_EQ(b.scroll.y, a.scroll.y);
        EXPECT_EQ(b.on, a.on);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.height, a.height);
        EXPECT_EQ(b.seconds, a.seconds);
        EXPECT_EQ(b.text, a.text);
    }
    EXPECT_EQ(script->LastFrame(), events.back().frame);
}

// Covers what a person may write by hand: comments, indented comments, fields in any order, a key
// given by number and a last line without a line break. It then takes events out frame by frame,
// as a replay would.
TEST(InputScriptTest, HandWrittenFormsAndFrameTaking) {
    const char* text = "# tap, then a key by its code\n"
                       "{\"frame\": 2, \"kind\": \"touchBegin\", \"finger\": 0, \"x\": 10, \"y\": 20}\n"
                       "{\"frame\": 2, \"kind\": \"touchEnd\", \"finger\": 0, \"x\": 10, \"y\": 20}\n"
                       "  # indented comment\n"
                       "{\"kind\": \"keyDown\", \"key\": 293, \"frame\": 5}\n"
                       "{\"frame\": 9, \"kind\": \"quit\"}";
    std::string error;
    // Not const, because TakeFrame changes the script: events it has handed out or passed are not
    // returned again.
    auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    // Index 2, since the two comment lines add no events. The number 293 is the code of F12.
    EXPECT_EQ(script->Events()[2].key, KeyCode::F12);
    EXPECT_TRUE(script->TakeFrame(1).empty());
    EXPECT_EQ(script->TakeFrame(2).size(), 2u);
    EXPECT_TRUE(script->TakeFrame(2).empty()); // taken already
    // Asking for frame 6 moves past the keyDown of frame 5 without returning it. Callers must
    // therefore ask for each frame in turn, or they lose events.
    EXPECT_TRUE(script->TakeFrame(6).empty()); // frame 5 was skipped over
    EXPECT_EQ(script->TakeFrame(9).size(), 1u);
    // LastFrame still gives 9 after everything has been taken, so it does not depend on how far
    // the replay has got.
    EXPECT_EQ(script->LastFrame(), 9);

    // Text without events is a valid script, not an error.
    EXPECT_TRUE(InputScript::Parse("", error));
    // With no events LastFrame is 0, which no event can have, because frames start at 1.
    EXPECT_EQ(InputScript::Parse("\n# nothing\n", error)->LastFrame(), 0);
}

// Records three events to a file and loads them back, then goes through the ways opening and
// loading can fail. Each failure must leave a message that names the path.
TEST(InputScriptTest, RecorderWritesWhatTheReaderReads) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("figurine-input-script-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "session.jsonl";

    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file, error)) << error;
    // Recorded in frame order, 1, 2, 4. Frames without events may be left out, but a falling
    // number would make the file unreadable for the parser.
    InputEvent move;
    move.frame = 1;
    move.kind = K::MouseMove;
    move.position = {12.25f, 900};
    recorder.Record(move);
    InputEvent typed;
    typed.frame = 2;
    typed.kind = K::Text;
    // "café" in UTF-8, where the last letter takes two bytes.
    typed.text = "caf\xc3\xa9";
    recorder.Record(typed);
    InputEvent quit;
    quit.frame = 4;
    quit.kind = K::Quit;
    recorder.Record(quit);
    // Flushing in the middle of a session must neither lose nor repeat events: the load below
    // expects exactly three.
    recorder.Flush();
    // Closed before the file is read, and checked, because Close can itself report an error.
    ASSERT_TRUE(recorder.Close(error)) << error;

    const auto script = InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Events().size(), 3u);
    EXPECT_EQ(script->Events()[0].position, Vector2(12.25f, 900));
    EXPECT_EQ(script->Events()[1].text, typed.text);
    EXPECT_EQ(script->Events()[2].kind, K::Quit);

    EXPECT_FALSE(InputRecorder().Open(dir, error)); // a folder cannot be written as a file
    // Only the path is looked for, as the rest of the message is not fixed by this test.
    EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
    EXPECT_FALSE(InputScript::Load(dir / "missing.jsonl", error));
    EXPECT_NE(error.find("missing.jsonl: cannot be read"), std::string::npos) << error;
    EXPECT_FALSE(InputScript::Load(dir, error)); // read as a file, a folder would be an empty script
    EXPECT_EQ(error, dir.string() + ": is a folder");
    EXPECT_FALSE(InputScript::Load("/dev/zero", error)); // endless: must not be read whole
    EXPECT_EQ(error, "/dev/zero: is a device, not a regular file");
    // resize_file needs an existing file, so an empty one is created first.
    std::ofstream(dir / "huge.jsonl").close();
    // One byte over the limit. The message gives the limit as 67108864 bytes, which is 64 * 1024 *
    // 1024.
    std::filesystem::resize_file(dir / "huge.jsonl", InputScript::MaxFileBytes + 1); // sparse: no disk used
    EXPECT_FALSE(InputScript::Load(dir / "huge.jsonl", error));
    EXPECT_NE(error.find("huge.jsonl: is larger than the limit of 67108864 bytes"), std::string::npos) << error;

    // Opening the stream truncates the recorded session. The temporary stream closes at the end of
    // this statement, so the text is on file before Load reads it.
    std::ofstream(file) << "{\"frame\": 1, \"kind\": \"quit\"}\n{\"frame\": 1}\n";
    EXPECT_FALSE(InputScript::Load(file, error));
    // Load puts the path in front of the message from the parser, which still counts lines from 1.
    EXPECT_EQ(error, file.string() + ": line 2: \"kind\" is missing");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace fig
