#pragma once
// Shared set-up of the launcher tests: the engine fixture with a time step that is exact in binary
// (so the fade times fall on whole frames), templates built from text, and the service container
// emptied after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "editor/core/IOC.h"
#include "platform/core/ObjectTemplate.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor::test {

// An editor-root template: a root object carrying the fake editor root.
inline std::string EditorTemplateText(bool opened) {
    return R"({"format": "figurine-scene", "version": 1, "objects": [
        {"id": 1, "name": "EditorRoot", "components": [
            {"id": 2, "type": "Transform"},
            {"id": 3, "type": "FakeEditorRoot", "fields": {"m_isOpened": )" +
           std::string(opened ? "true" : "false") + "}}]}]}";
}

// A splash with a progress group and a loading-text group below it (or without the progress group).
inline std::string SplashTemplateText(bool withProgress) {
    return std::string(R"({"format": "figurine-scene", "version": 1, "objects": [
        {"id": 1, "name": "Splash", "components": [
            {"id": 2, "type": "Transform"},
            {"id": 3, "type": "Splash", "fields": {"m_loadingText": {"ref": 7})") +
           (withProgress ? R"(, "m_progress": {"ref": 5})" : "") + R"(}}]},
        {"id": 4, "name": "Progress", "parent": 1, "components": [{"id": 8, "type": "Transform"}, {"id": 5, "type": "CanvasGroup"}]},
        {"id": 6, "name": "LoadingText", "parent": 1, "components": [{"id": 9, "type": "Transform"}, {"id": 7, "type": "CanvasGroup"}]}
    ]})";
}

class LauncherTest : public fig::test::EngineTest {
protected:
    static constexpr float FrameStep = 1.0f / 32;

    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedStep(FrameStep);
    }
    void TearDown() override {
        EngineTest::TearDown();
        IOC::Clear();
    }

    static std::unique_ptr<ObjectTemplate> Template(std::string_view text, std::string_view fileName) {
        std::string error;
        auto made = ObjectTemplate::FromText(text, fileName, error);
        EXPECT_TRUE(made) << error;
        return made;
    }
};

} // namespace fig::editor::test
