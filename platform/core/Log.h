#pragma once
// The engine log: levels, listeners and the global on/off switch. Messages go to the sink (stderr
// unless the host points it elsewhere, as Android's system log) and to every listener; while the
// log is switched off nothing is written and no listener hears anything.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Format.h"

namespace fig {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Log {
public:
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    // An exception caught by the engine; `where` names the callback it escaped from.
    static void Exception(const std::exception& error, std::string_view where = {});
    // The exception being handled, of whatever type; call it only inside a catch block.
    static void CurrentException(std::string_view where);
    static void Write(LogType type, std::string_view message);

    template <class... A> static void Info(std::string_view pattern, const A&... args) { Info(Format(pattern, args...)); }
    template <class... A> static void Warning(std::string_view pattern, const A&... args) { Warning(Format(pattern, args...)); }
    template <class... A> static void Error(std::string_view pattern, const A&... args) { Error(Format(pattern, args...)); }

    static bool Enabled() { return s_enabled; }
    static void SetEnabled(bool enabled) { s_enabled = enabled; }

    // Whether messages are echoed to the sink (listeners hear them either way). Tests switch it off.
    static void SetEcho(bool echo) { s_echo = echo; }

    // Where echoed messages are written: (type, text). An empty sink restores the default, which
    // writes "[Type] text" lines to stderr.
    using Sink = std::function<void(LogType, std::string_view)>;
    static void SetSink(Sink sink);

    // Raised for every message written while the log is on: (type, text).
    static Event<LogType, const std::string&>& MessageReceived();

private:
    static inline bool s_enabled = true;
    static inline bool s_echo = true;
};

} // namespace fig
