// Fuzzes model import: any bytes, read as a .glb, give a model or are refused with a reason naming
// the file, never crash or read outside the file. Accepted models must instantiate.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/model/ModelImporter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        fig::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    std::string error;
    auto model = fig::ModelImporter::LoadBinary(std::span<const uint8_t>(data, size), "fuzz.glb", error);
    if (!model) {
        if (error.rfind("fuzz.glb: ", 0) != 0) std::abort();
        return 0;
    }
    model->Instantiate();
    fig::Engine::Reset();
    return 0;
}
