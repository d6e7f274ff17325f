/*
 * Routes engine log messages to Android's log, turning each message's type into a priority and
 * writing the type name in brackets before the text.
 */
#include "platform/android/AndroidLogSink.h"

#ifdef __ANDROID__
#include "platform/core/Log.h"

#include <android/log.h>

#include <string>

namespace fig {

namespace {

int PriorityOf(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
        return ANDROID_LOG_ERROR;
    case LogType::Warning:
        return ANDROID_LOG_WARN;
    case LogType::Log:
        return ANDROID_LOG_INFO;
    }
    return ANDROID_LOG_INFO;
}

} // namespace

void UseAndroidLog() {
    Log::SetSink([](LogType type, std::string_view text) {
        // The view may lack a terminating NUL, which %s relies on, so the text is copied first.
        const std::string line(text);
        __android_log_print(PriorityOf(type), "Figurine", "[%s] %s", LogTypeName(type), line.c_str());
    });
}

} // namespace fig

#endif
