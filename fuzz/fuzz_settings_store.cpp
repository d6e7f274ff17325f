// Any bytes as the settings file: opening must never crash and must end with a store that works on
// disk, and the file it leaves must then open without complaint.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using fig::fuzz::Require;

fs::path g_folder;
int g_logged = 0;

void EmptyFolder() {
    for (const auto& entry : fs::directory_iterator(g_folder)) fs::remove_all(entry.path());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = fig::fuzz::ScratchFolder();
    fig::Log::SetEcho(false);
    fig::Log::MessageReceived().Add(+[](fig::LogType, const std::string&) { ++g_logged; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EmptyFolder();
    fig::fuzz::WriteFile(g_folder / "settings.db", data, size);
    {
        fig::SettingsStore store(g_folder);
        Require(store.IsPersistent());
        store.GetInt("ADButton");
        store.HasKey("");
        Require(store.SetInt("ADButton", 1));
        Require(store.GetInt("ADButton") == 1);
    }
    g_logged = 0;
    fig::SettingsStore reopened(g_folder);
    Require(reopened.IsPersistent() && reopened.GetInt("ADButton") == 1 && g_logged == 0);
    Require(reopened.DeleteKey("ADButton") && !reopened.HasKey("ADButton"));
    return 0;
}
