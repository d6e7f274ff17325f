// Feeds bytes to the pose-file reader. Every refusal names the file; a pose that passes must write
// back to text that reads again to the same pose, and writing it again gives the same text.
#include "app/PoseFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fig::Pose pose;
    std::string error;
    if (!fig::PoseFile::Read(text, "fuzz.json", pose, error)) {
        if (error.rfind("fuzz.json: ", 0) != 0) std::abort();
        return 0;
    }
    if (!fig::PoseFile::Check(pose).empty()) std::abort();
    const std::string written = fig::PoseFile::Write(pose);
    fig::Pose again;
    if (!fig::PoseFile::Read(written, "again.json", again, error)) std::abort();
    if (fig::PoseFile::Write(again) != written) std::abort();
    return 0;
}
