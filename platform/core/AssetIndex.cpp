/*
 * Keeps asset names and sizes in a list sorted by name and converts that list to and from text,
 * one asset a line. Parse and Scan build it and Write prints it. Add, Find and List search it by
 * halves, so they depend on the sort order. Merge and FirstDifference work on two such lists by
 * looking up the names of one in the other.
 */
#include "platform/core/AssetIndex.h"

#include "platform/core/Resources.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace fig {

namespace fs = std::filesystem;

namespace {

bool ByName(const AssetIndex::Entry& entry, std::string_view name) { return entry.name < name; }

// Cuts the first line off `text` and returns it without "\n" or "\r\n". With no newline left,
// `end` is npos: substr takes the rest and `text` becomes empty, which is what ends Parse's loop.
std::string_view NextLine(std::string_view& text) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// One "<size> <name>" line; the reason it is refused otherwise.
std::optional<AssetIndex::Entry> ParseEntry(std::string_view line, std::string& reason) {
    // Only the first space separates, so a name may hold spaces: "12 my file.png" gives 12 and "my
    // file.png".
    const size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0) {
        reason = "expected a size, a space and a name";
        return std::nullopt;
    }
    uint64_t size = 0;
    const char* end = line.data() + space;
    const auto [ptr, ec] = std::from_chars(line.data(), end, size);
    // from_chars stops at the first character that is not a digit, so "12x" yields 12 with `ptr`
    // short of `end`. Both tests are needed: `ec` catches no digits or a value over 64 bits, `ptr`
    // catches trailing characters.
    if (ec != std::errc() || ptr != end) {
        reason = "'" + std::string(line.substr(0, space)) + "' is not a size in bytes";
        return std::nullopt;
    }
    const std::string_view name = line.substr(space + 1);
    // A control character would not survive the line format (a carriage return is a line end).
    const bool control = std::any_of(name.begin(), name.end(), [](char c) { return uint8_t(c) < 0x20 || c == 0x7f; });
    if (control || !Resources::IsValidName(name) || name == AssetIndex::FileName) {
        reason = "'" + std::string(name) + "' is not an asset name";
        return std::nullopt;
    }
    return AssetIndex::Entry{std::string(name), size};
}

} // namespace

std::optional<AssetIndex> AssetIndex::Parse(std::string_view text, std::string& error) {
    if (NextLine(text) != Header) {
        error = "line 1: expected \"" + std::string(Header) + "\"";
        return std::nullopt;
    }
    AssetIndex index;
    for (size_t number = 2; !text.empty(); ++number) {
        const std::string_view line = NextLine(text);
        if (line.empty()) continue;
        std::string reason;
        std::optional<Entry> entry = ParseEntry(line, reason);
        // Tested before the entry is added, so exactly MaxEntries assets pass and the next one is
        // refused. ParseEntry sets `reason` whenever it returns nothing, so `*entry` below is
        // reached only with a value.
        if (entry && index.m_entries.size() == MaxEntries) reason = "more than " + std::to_string(MaxEntries) + " assets";
        if (!reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
        index.m_entries.push_back(std::move(*entry));
    }
    // Sorted once at the end: an index out of order costs a sort, not a quadratic insert.
    std::sort(index.m_entries.begin(), index.m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    // After the sort equal names are neighbours, so one pass finds a duplicate.
    const auto twice = std::adjacent_find(index.m_entries.begin(), index.m_entries.end(),
                                          [](const Entry& a, const Entry& b) { return a.name == b.name; });
    if (twice != index.m_entries.end()) {
        error = "'" + twice->name + "' is listed twice";
        return std::nullopt;
    }
    return index;
}

AssetIndex AssetIndex::Scan(const fs::path& folder) {
    AssetIndex index;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The name is relative to `folder` with '/' on every platform: scanning "assets", the file
        // "assets/scenes/Demo.json" becomes "scenes/Demo.json".
        std::string name = it->path().lexically_relative(folder).generic_string();
        if (name == FileName) continue;
        const uintmax_t size = it->file_size(ec);
        index.Add(std::move(name), ec ? 0 : uint64_t(size));
    }
    return index;
}

std::string AssetIndex::Write() const {
    std::string text = std::string(Header) + "\n";
    for (const Entry& entry : m_entries) text += std::to_string(entry.size) + " " + entry.name + "\n";
    return text;
}

void AssetIndex::Add(std::string name, uint64_t size) {
    // lower_bound gives the first entry not less than `name`: either that very entry, or the one
    // place where inserting keeps the order.
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), name, &ByName);
    if (at != m_entries.end() && at->name == name) at->size = size;
    else m_entries.insert(at, Entry{std::move(name), size});
}

const AssetIndex::Entry* AssetIndex::Find(std::string_view name) const {
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), name, &ByName);
    return at != m_entries.end() && at->name == name ? &*at : nullptr;
}

std::vector<std::string> AssetIndex::List(std::string_view folder, std::string_view extension) const {
    // The added '/' keeps "ui" from matching "uikit/a.png". Names sharing a prefix stand together
    // in the sorted list, so the loop starts at the first and stops at the first that differs.
    // Files in deeper subfolders match too, and an empty folder gives an empty prefix that every
    // name starts with.
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::vector<std::string> names;
    for (auto at = std::lower_bound(m_entries.begin(), m_entries.end(), prefix, &ByName);
         at != m_entries.end() && at->name.starts_with(prefix); ++at)
        if (at->name.ends_with(extension)) names.push_back(at->name);
    return names;
}

// The Find test matters because Add would overwrite the size of a name already here.
void AssetIndex::Merge(const AssetIndex& lower) {
    for (const Entry& entry : lower.m_entries)
        if (!Find(entry.name)) Add(entry.name, entry.size);
}

// The first pass compares names and sizes from this side; the second needs only names, since sizes
// of shared names have been compared by then.
std::string AssetIndex::FirstDifference(const AssetIndex& actual) const {
    for (const Entry& listed : m_entries) {
        const Entry* found = actual.Find(listed.name);
        if (!found) return "'" + listed.name + "' is listed but missing";
        if (found->size != listed.size)
            return "'" + listed.name + "' is listed with " + std::to_string(listed.size) + " bytes but has " +
                   std::to_string(found->size);
    }
    for (const Entry& present : actual.m_entries)
        if (!Find(present.name)) return "'" + present.name + "' is present but not listed";
    return {};
}

} // namespace fig
