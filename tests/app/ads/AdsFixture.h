#pragma once
// Fixture for the ad bridge: a fresh engine (fixed 20 ms step, log captured) with the desktop host
// stand-in as the host activity, answering rewarded ads after Delay, and the process-wide settings
// store in a temporary folder, emptied for every test. The engine log stays on unless a test asks.
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ads/AdEmpty.h"
#include "platform/android/DesktopHostActivity.h"
#include "platform/android/HostMessages.h"
#include "platform/core/Transform.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/core/EngineFixture.h"
#include "tests/platform/storage/TempFolder.h"

namespace fig::test {

class AdsTest : public EngineTest {
protected:
    static constexpr double Delay = 0.1; // five frames

    // The process-wide store opens once, so every test of the binary shares its folder.
    static const std::filesystem::path& StoreFolder() {
        static const TempFolder folder;
        static const bool pointed = setenv("FIGURINE_PREFS", folder.Path().c_str(), 1) == 0;
        (void)pointed;
        return folder.Path();
    }

    void SetUp() override {
        EngineTest::SetUp();
        const std::filesystem::path& folder = StoreFolder(); // before the store first opens
        ASSERT_EQ(SettingsStore::Default().File().parent_path(), folder);
        SettingsStore::Default().DeleteAll();
        AdEmpty::platform = AdEmpty::platformName::VIVO;
        AdEmpty::SetKeepEngineLog(true);
        UseHost({});
    }

    void TearDown() override {
        HostActivity::SetCurrent(nullptr);
        HostMessages::Reset();
        EngineTest::TearDown();
        Log::SetEnabled(true);
        AdEmpty::SetKeepEngineLog(false);
    }

    // Makes a stand-in with these settings (and the fixture's delay) the host activity.
    void UseHost(DesktopHostSettings settings) {
        settings.rewardDelaySeconds = Delay;
        HostActivity::SetCurrent(nullptr);
        m_host = std::make_unique<DesktopHostActivity>(std::move(settings));
        HostActivity::SetCurrent(m_host.get());
    }

    // The bridge on an object named "AdEmpty", woken.
    static AdEmpty* MakeBridge(bool adTag = false) {
        SceneObject* object = SceneObject::Create("AdEmpty", false);
        AdEmpty* bridge = object->AddComponent<AdEmpty>();
        bridge->AdTag = adTag;
        object->SetActive(true);
        return bridge;
    }

    static SceneObject* Child(SceneObject* parent, const std::string& name) {
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }

    // The messages logged since the last call, in order, without their types.
    Lines TakeLog() {
        Lines lines;
        for (const auto& entry : m_log) lines.push_back(entry.second);
        m_log.clear();
        return lines;
    }

    // Lines the stand-in logged for calls and reads ("Host activity: ...").
    Lines TakeHostCalls() {
        Lines calls;
        for (const std::string& line : TakeLog())
            if (line.rfind("Host activity: ", 0) == 0) calls.push_back(line.substr(15));
        return calls;
    }

    std::unique_ptr<DesktopHostActivity> m_host;
};

} // namespace fig::test
