/*
 * Serves assets out of one zip archive through libzip, once the archive is known to agree with the
 * index stored inside it. The constructor opens the archive and hands over to OpenIndex, which
 * parses the index and compares it with what Entries finds in the archive; a failure on the way
 * leaves its text in m_error and m_index unassigned. Read then fetches one asset by name. Index
 * and assets both go through ReadEntry, which fails when an entry yields fewer bytes than
 * expected.
 */
#include "platform/host/ZipAssetSource.h"

#include <zip.h>

namespace fig {

namespace {

// Closes an entry on every way out.
struct EntryFile {
    zip_file_t* file;
    ~EntryFile() {
        if (file) zip_fclose(file);
    }
};

// Turns the bare code from a failed zip_open into text, as there is no archive to ask. The text
// belongs to the zip_error_t, so it is copied before zip_error_fini releases it.
std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Reads entry `at`, which must hold exactly `size` bytes; false with `error` set.
bool ReadEntry(zip_t* archive, zip_uint64_t at, uint64_t size, std::vector<uint8_t>& out, std::string& error) {
    const EntryFile entry{zip_fopen_index(archive, at, 0)};
    if (!entry.file) {
        error = zip_strerror(archive);
        return false;
    }
    out.resize(size_t(size));
    // data() of an empty vector may be null, so zip_fread is skipped for a size of 0 and the count
    // of 0 matches.
    const zip_int64_t read = out.empty() ? 0 : zip_fread(entry.file, out.data(), size);
    if (read < 0) {
        error = zip_file_strerror(entry.file);
        return false;
    }
    // A damaged entry can end early without an error: a cut-off asset must not pass for the whole.
    if (uint64_t(read) != size) {
        error = "the entry holds " + std::to_string(read) + " bytes, not the " + std::to_string(size) + " listed";
        return false;
    }
    return true;
}

} // namespace

ZipAssetSource::ZipAssetSource(std::filesystem::path archive) : m_path(std::move(archive)) {
    int code = 0;
    m_zip = zip_open(m_path.c_str(), ZIP_RDONLY, &code);
    if (!m_zip) {
        m_error = "the archive " + m_path.string() + " cannot be opened: " + ErrorText(code);
        return;
    }
    OpenIndex();
}

ZipAssetSource::~ZipAssetSource() {
    // Nothing was changed, so the archive is dropped without the write-back zip_close would
    // attempt. m_zip is null when opening failed.
    if (m_zip) zip_discard(m_zip);
}

bool ZipAssetSource::OpenIndex() {
    const std::string where = "the archive " + m_path.string();
    const zip_int64_t at = zip_name_locate(m_zip, AssetIndex::FileName.data(), 0);
    zip_stat_t stat;
    if (at < 0 || zip_stat_index(m_zip, zip_uint64_t(at), 0, &stat) != 0) {
        m_error = where + " holds no " + std::string(AssetIndex::FileName);
        return false;
    }
    // The size comes from the archive, so it is checked before ReadEntry allocates that many
    // bytes.
    if (stat.size > AssetIndex::MaxFileBytes) {
        m_error = where + ": its " + std::string(AssetIndex::FileName) + " is larger than " +
                  std::to_string(AssetIndex::MaxFileBytes) + " bytes";
        return false;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadEntry(m_zip, zip_uint64_t(at), stat.size, bytes, error)) {
        m_error = where + ": its " + std::string(AssetIndex::FileName) + " cannot be read: " + error;
        return false;
    }
    std::optional<AssetIndex> index = AssetIndex::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error);
    if (!index) {
        m_error = where + ", " + std::string(AssetIndex::FileName) + " " + error;
        return false;
    }
    // An empty string means that index and archive agree; only then is the index taken over.
    if (const std::string stale = index->FirstDifference(Entries()); !stale.empty()) {
        m_error = where + " does not match its index: " + stale;
        return false;
    }
    m_index = std::move(*index);
    return true;
}

AssetIndex ZipAssetSource::Entries() const {
    AssetIndex entries;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) continue;
        const std::string_view name = stat.name;
        // Zip folder entries end in a slash; they and the index itself are not assets, so they
        // stay out of the comparison.
        if (name.ends_with('/') || name == AssetIndex::FileName) continue;
        entries.Add(std::string(name), stat.size);
    }
    return entries;
}

std::string ZipAssetSource::Where() const { return "the archive " + m_path.string(); }

bool ZipAssetSource::Read(const AssetIndex::Entry& entry, std::vector<uint8_t>& out, std::string& error) {
    const zip_int64_t at = zip_name_locate(m_zip, entry.name.c_str(), 0);
    if (at < 0) {
        error = "no such entry";
        return false;
    }
    return ReadEntry(m_zip, zip_uint64_t(at), entry.size, out, error);
}

} // namespace fig
