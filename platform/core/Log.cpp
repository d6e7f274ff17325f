/*
 * Sends every message through Write, which drops it while the log is off, then hands it to the
 * sink if echo is on, and last to the listeners. The sink and the event are function-local
 * statics, made on first use, so code running before main can already log.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <stdexcept>

namespace fig {

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

namespace {

void WriteToStderr(LogType type, std::string_view text) {
    // The precision argument bounds the read, because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), int(text.size()), text.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

} // namespace

void Log::SetSink(Sink sink) {
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
}

Event<LogType, const std::string&>& Log::MessageReceived() {
    static Event<LogType, const std::string&> event;
    return event;
}

void Log::Write(LogType type, std::string_view message) {
    if (!s_enabled) return;
    std::string text(message);
    if (s_echo) CurrentSink()(type, text);
    MessageReceived().Invoke(type, text);
}

void Log::Exception(const std::exception& error, std::string_view where) {
    if (where.empty()) Write(LogType::Exception, error.what());
    else Write(LogType::Exception, Format("{0}: {1}", where, error.what()));
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows the exception in flight to learn its type; with none in flight this would call
        // std::terminate.
        throw;
    } catch (const std::exception& e) {
        Exception(e, where);
    } catch (...) {
        Exception(std::runtime_error("unknown exception"), where);
    }
}

} // namespace fig
