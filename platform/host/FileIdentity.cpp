/*
 * Asks stat for the device and inode first, and works out a path text only when that fails.
 */
#include "platform/host/FileIdentity.h"

#include <sys/stat.h>
#include <system_error>

namespace fig {

FileIdentity FileIdentity::Of(const std::filesystem::path& path) {
    FileIdentity identity;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        identity.m_exists = true;
        identity.m_device = uint64_t(info.st_dev);
        identity.m_inode = uint64_t(info.st_ino);
        return identity;
    }
    std::error_code ec;
    // Made absolute first, because weakly_canonical can leave a relative path relative when its
    // first folder does not exist.
    std::filesystem::path resolved = std::filesystem::absolute(path, ec);
    if (!ec) resolved = std::filesystem::weakly_canonical(resolved, ec);
    identity.m_path = (ec ? path : resolved).lexically_normal().string();
    return identity;
}

} // namespace fig
