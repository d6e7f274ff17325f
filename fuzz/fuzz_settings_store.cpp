// Any bytes as the settings file: opening must never crash and must end with a store that works on
// disk, and the file it leaves must then open without complaint.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

fs::path g_folder;
int g_logged = 0;

void RemoveFolder() {
    std::error_code ignored;
    fs::remove_all(g_folder, ignored);
}

void EmptyFolder() {
    for (const auto& entry : fs::directory_iterator(g_folder)) fs::remove_all(entry.path());
}

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "figurine-fuzz-settings-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr);
    g_folder = pattern;
    std::atexit(RemoveFolder);
    fig::Log::SetEcho(false);
    fig::Log::MessageReceived().Add(+[](fig::LogType, const std::string&) { ++g_logged; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EmptyFolder();
    std::ofstream(g_folder / "settings.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
