#include "platform/core/TextAsset.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fig {

FIG_DEFINE_TYPE(TextAsset, t) {}

std::string TextAsset::ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw std::runtime_error(path.string() + " is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return std::move(text).str();
}

} // namespace fig
