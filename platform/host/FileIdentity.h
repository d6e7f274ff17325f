#pragma once
// FileIdentity: which file a path names, to tell whether two paths are the same file. An existing
// file is known by its device and inode, so another spelling of the path, a symbolic link or a hard
// link to it compare equal; a path to no file yet is known by its absolute form with the links of
// its existing folders resolved.
#include <cstdint>
#include <filesystem>
#include <string>

namespace fig {

class FileIdentity {
public:
    static FileIdentity Of(const std::filesystem::path& path);

    bool operator==(const FileIdentity&) const = default;

private:
    bool m_exists = false;
    uint64_t m_device = 0;
    uint64_t m_inode = 0;
    std::string m_path; // for a file that does not exist yet
};

} // namespace fig
