#pragma once
// Records what the engine log says while it lives, and keeps expected complaints off stderr.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace fig::test {

class LogCapture {
public:
    LogCapture() {
        Log::SetEcho(false);
        m_token = Log::MessageReceived().Add([this](LogType type, const std::string& text) {
            m_messages.emplace_back(type, text);
        });
    }
    ~LogCapture() {
        Log::MessageReceived().Remove(m_token);
        Log::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages of one type, in order.
    std::vector<std::string> Of(LogType type) const {
        std::vector<std::string> texts;
        for (const auto& [t, text] : m_messages) {
            if (t == type) texts.push_back(text);
        }
        return texts;
    }
    size_t Count() const { return m_messages.size(); }
    void Clear() { m_messages.clear(); }

private:
    EventToken m_token;
    std::vector<std::pair<LogType, std::string>> m_messages;
};

} // namespace fig::test
