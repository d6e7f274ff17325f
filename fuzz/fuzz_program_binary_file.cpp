// Fuzzes the program cache's file reader: any input must parse or be refused with a reason, never
// crash, and whatever parses must write back to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/ProgramBinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    const std::optional<fig::ProgramBinaryFile> file = fig::ProgramBinaryFile::Parse(bytes, error);
    if (!file) {
        if (error.empty()) std::abort(); // every refusal says why
        return 0;
    }
    const std::vector<uint8_t> written = file->Serialize();
    if (written.size() != size || !std::equal(written.begin(), written.end(), data)) std::abort();
    return 0;
}
