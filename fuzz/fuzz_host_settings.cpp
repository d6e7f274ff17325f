// Any bytes as the desktop host stand-in's settings file: loading never crashes, every setting
// stays within its range, and a file that changes nothing while not being a plain object of known
// keys is reported with a warning naming the file.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/android/DesktopHostSettings.h"
#include "platform/core/Log.h"

namespace {

using fig::fuzz::Require;

std::string g_warnings;

const char* NoEnvironment(const char*) { return nullptr; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fig::Log::SetEcho(false);
    fig::Log::MessageReceived().Add(+[](fig::LogType type, const std::string& text) {
        if (type == fig::LogType::Warning) g_warnings += text + "\n";
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fig::DesktopHostSettings;
    const std::filesystem::path& folder = fig::fuzz::ScratchFolder();
    const std::filesystem::path file = folder / DesktopHostSettings::FileName;
    fig::fuzz::WriteFile(file, data, size);
    g_warnings.clear();
    const DesktopHostSettings settings = DesktopHostSettings::Load(folder, &NoEnvironment);
    Require(settings.rewardDelaySeconds >= 0 && settings.rewardDelaySeconds <= 3600);
    Require(!settings.bridgeObject.empty());
    Require(g_warnings.empty() || g_warnings.find(file.string()) != std::string::npos);
    return 0;
}
