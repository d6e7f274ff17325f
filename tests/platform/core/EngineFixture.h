#pragma once
// Test fixture for engine-level tests: a fresh engine with a fixed 20 ms step, the log captured
// instead of printed, and a journal that recorder behaviours write their callbacks to.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace fig::test {

using Lines = std::vector<std::string>;

// What recorder behaviours heard, as "Hook:Object" lines.
class Journal {
public:
    static void Add(std::string line) { Entries().push_back(std::move(line)); }
    // The lines since the last Take.
    static Lines Take() { return std::exchange(Entries(), {}); }
    static void Clear() { Entries().clear(); }

private:
    static Lines& Entries() {
        static Lines lines;
        return lines;
    }
};

class EngineTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.02f;

    void SetUp() override {
        Engine::Reset();
        Time::SetFixedStep(Step);
        Log::SetEcho(false);
        m_logToken = Log::MessageReceived().Add([this](LogType type, const std::string& text) {
            m_log.push_back({type, text});
        });
        Journal::Clear();
    }

    void TearDown() override {
        Engine::Reset();
        Log::MessageReceived().Remove(m_logToken);
        Log::SetEcho(true);
        Journal::Clear();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::RunFrame();
    }

    // Whether a message of the type containing the fragment was logged.
    bool Logged(LogType type, std::string_view fragment) const {
        for (const auto& [t, text] : m_log)
            if (t == type && text.find(fragment) != std::string::npos) return true;
        return false;
    }
    size_t LogCount(LogType type) const {
        size_t n = 0;
        for (const auto& entry : m_log) n += entry.first == type;
        return n;
    }

    std::vector<std::pair<LogType, std::string>> m_log;

private:
    EventToken m_logToken;
};

} // namespace fig::test
