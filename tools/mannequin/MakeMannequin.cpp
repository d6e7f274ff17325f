// make_mannequin: writes the mannequin model (--out PATH) or checks that PATH holds exactly what
// this generator writes (--check PATH, exit status 1 when it differs).
#include "tools/mannequin/Mannequin.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Status 2 keeps a bad command line apart from status 1, which Write and Check return on failure.
int Usage() {
    std::fprintf(stderr, "usage: make_mannequin --out PATH | --check PATH\n");
    return 2;
}

int Write(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Binary mode stops newline translation from altering the bytes. A failed open also leaves the
    // stream in a failed state, write then does nothing, and the single test below reports it.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "make_mannequin: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("wrote %s (%zu bytes)\n", path.c_str(), bytes.size());
    return 0;
}

int Check(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as empty, so it differs from any non-empty model and
    // gives status 1 without a separate test.
    const std::vector<unsigned char> existing{std::istreambuf_iterator<char>(file),
                                              std::istreambuf_iterator<char>()};
    if (existing != bytes) {
        std::fprintf(stderr, "make_mannequin: %s is not what the generator writes; rebuild it with --out\n",
                     path.c_str());
        return 1;
    }
    std::printf("%s is up to date\n", path.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const std::string mode = argv[1];
    // The mode is tested before the model is built, so a mistyped option costs no generation and
    // touches no file.
    if (mode != "--out" && mode != "--check") return Usage();
    const std::vector<unsigned char> bytes = fig::mannequin::BuildMannequinGlb();
    return mode == "--out" ? Write(argv[2], bytes) : Check(argv[2], bytes);
}
