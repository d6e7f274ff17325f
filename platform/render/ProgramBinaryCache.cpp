/*
 * Keeps the driver's binaries of linked GL programs in a folder and turns them back into programs.
 * Load and Store both start at Usable, then derive a key from the driver text and the two sources;
 * Load goes on through Read and the driver's own link check, Store through Write. Every failure
 * ends in a miss or an unsaved file, never an exception of its own, so the caller can always
 * compile instead. The folder is settled on first use, and the driver text and format count are
 * read again when the graphics context changes.
 */
#include "platform/render/ProgramBinaryCache.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/UserFolder.h"
#include "platform/render/GlApi.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/ProgramBinaryFile.h"

namespace fig {

namespace fs = std::filesystem;

namespace {

// The 64 spare bytes cover the fixed fields of the layout, which take 36: magic 8, key 8, three
// 32-bit numbers 12, checksum 8.
constexpr size_t kMaxFileSize = ProgramBinaryFile::MaxBinaryLength + ProgramBinaryFile::MaxDriverLength + 64;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(Gl().GetString(name));
    return text ? std::string(text) : std::string();
}

// The file's bytes; nothing when it does not exist, `error` set when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    // A missing file is an ordinary miss, so it returns with error untouched; Read tells a miss
    // from a bad file by that.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const uintmax_t size = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        error = "it cannot be read";
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileSize) {
        error = "it is larger than any program binary (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        error = "it cannot be read";
        return std::nullopt;
    }
    return bytes;
}

// Writes next to the file and renames, so a reader never sees half a file.
bool WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "the folder cannot be made: " + ec.message();
        return false;
    }
    // The process id keeps two processes storing the same program from writing into one temporary
    // file. It sits in the target's folder so that the rename stays within one file system.
    const fs::path temporary = file.string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) {
            error = "it cannot be written";
            fs::remove(temporary, ec);
            return false;
        }
    }
    // The stream was closed at the end of the block above, so the file is complete before it takes
    // its final name.
    fs::rename(temporary, file, ec);
    if (ec) {
        // The message is built before remove, which overwrites ec.
        error = "it cannot be renamed into place: " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace

ProgramBinaryCache& ProgramBinaryCache::Get() {
    static auto* cache = new ProgramBinaryCache(); // used until the process ends
    return *cache;
}

// ---------------------------------------------------------------------------------------------------
// Folder and key

fs::path ProgramBinaryCache::FolderFromEnvironment() {
    const std::string home = Environment("HOME");
    const fs::path homeFolder = home.empty() ? fs::path() : fs::path(home) / ".cache" / "figurine" / "programs";
    const fs::path platform = Application::PersistentDataPath();
    std::error_code ec;
    return ChooseUserFolder({Environment("FIGURINE_PROGRAM_CACHE"), Environment("XDG_CACHE_HOME"),
                             fs::path("figurine") / "programs", homeFolder,
                             !homeFolder.empty() && fs::is_directory(homeFolder, ec),
                             platform.empty() ? fs::path() : platform / "programs"});
}

void ProgramBinaryCache::SetFolder(fs::path folder) {
    m_folder = std::move(folder);
    // Also set for an empty folder, so that switching the cache off is not undone by the
    // environment in Folder. Clearing m_warnedWrite gives the new folder its own warning.
    m_folderChosen = true;
    m_warnedWrite = false;
}

const fs::path& ProgramBinaryCache::Folder() {
    if (!m_folderChosen) SetFolder(FolderFromEnvironment());
    return m_folder;
}

const std::string& ProgramBinaryCache::Driver() {
    // The strings and format count belong to one context, so a new generation makes them stale.
    // The text is cut to the length Parse accepts, and the same cut text goes into keys, files and
    // comparisons.
    if (m_generation != GraphicsContext::Generation()) {
        m_generation = GraphicsContext::Generation();
        m_driver = (GlString(GL_VENDOR) + " | " + GlString(GL_RENDERER) + " | " + GlString(GL_VERSION))
                       .substr(0, ProgramBinaryFile::MaxDriverLength);
        // Zeroed first because a failed query leaves the variable as it was; the cache then counts
        // as unusable.
        m_formats = 0;
        Gl().GetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &m_formats);
    }
    return m_driver;
}

bool ProgramBinaryCache::Usable() {
    // The context is tested before Driver, which calls GL. Driver is called here for its side
    // effect of refreshing m_formats.
    if (!GraphicsContext::IsAvailable() || UsingNullGl() || Folder().empty()) return false;
    Driver();
    return m_formats > 0;
}

uint64_t ProgramBinaryCache::Key(std::string_view driver, std::string_view vertexSource,
                                 std::string_view fragmentSource) {
    uint64_t key = ProgramBinaryFile::Hash(driver);
    // The separators keep the boundary between the sources in the hash: without them "ab" with "c"
    // would give the same key as "a" with "bc". Their lengths are explicit because a view built
    // from the bare literal would end at its leading zero byte.
    key = ProgramBinaryFile::Hash(std::string_view("\0vertex\0", 8), key);
    key = ProgramBinaryFile::Hash(vertexSource, key);
    key = ProgramBinaryFile::Hash(std::string_view("\0fragment\0", 10), key);
    return ProgramBinaryFile::Hash(fragmentSource, key);
}

fs::path ProgramBinaryCache::FileFor(uint64_t key) {
    char name[32];
    // Padded to 16 hex digits, so key 0x1f becomes 000000000000001f.bin; with the terminator that
    // is 21 characters.
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key));
    return Folder() / name;
}

// ---------------------------------------------------------------------------------------------------
// Files

std::optional<ProgramBinaryFile> ProgramBinaryCache::Read(uint64_t key, std::string_view driver) {
    if (Folder().empty()) return std::nullopt;
    const fs::path file = FileFor(key);
    std::string error;
    const std::optional<std::vector<uint8_t>> bytes = ReadFile(file, error);
    std::optional<ProgramBinaryFile> parsed;
    if (bytes) parsed = ProgramBinaryFile::Parse(*bytes, error);
    // The file name comes from the key alone, so a renamed file, or another driver text that
    // hashes to the same key, is caught only here.
    if (parsed && (parsed->key != key || parsed->driver != driver))
        error = "it holds another program or was made by another driver";
    // No error means either a good file or none at all; in the second case parsed is empty and the
    // miss stays silent.
    if (error.empty()) return parsed;
    Log::Warning("Program cache file {0} is ignored: {1}; the program is compiled instead", file.string(), error);
    return std::nullopt;
}

bool ProgramBinaryCache::Write(const ProgramBinaryFile& file) {
    if (Folder().empty()) return false;
    const fs::path path = FileFor(file.key);
    std::string error;
    if (WriteFile(path, file.Serialize(), error)) return true;
    if (!m_warnedWrite)
        Log::Warning("Program cache file {0} cannot be stored: {1}; programs are compiled at every start", path.string(),
                     error);
    m_warnedWrite = true;
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Programs

unsigned ProgramBinaryCache::Load(std::string_view vertexSource, std::string_view fragmentSource) {
    if (!Usable()) return 0;
    const uint64_t key = Key(Driver(), vertexSource, fragmentSource);
    const std::optional<ProgramBinaryFile> file = Read(key, Driver());
    if (!file) return 0;
    const GlApi& gl = Gl();
    const GLuint program = gl.CreateProgram();
    gl.ProgramBinary(program, file->format, file->binary.data(), GLsizei(file->binary.size()));
    GLint linked = GL_FALSE;
    // A driver may refuse a binary even when its strings match, and that shows only in the link
    // status. The refused program is deleted, and 0 sends the caller to compile.
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    gl.DeleteProgram(program);
    Log::Warning("Program cache file {0} is ignored: the driver refused its binary; the program is compiled instead",
                 FileFor(key).string());
    return 0;
}

void ProgramBinaryCache::Store(std::string_view vertexSource, std::string_view fragmentSource, unsigned program) {
    if (!Usable()) return;
    const GlApi& gl = Gl();
    GLint length = 0;
    gl.GetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // Parse refuses longer binaries, so storing one would only bring a warning at the next load.
    if (length <= 0 || size_t(length) > ProgramBinaryFile::MaxBinaryLength) return;
    ProgramBinaryFile file;
    file.key = Key(Driver(), vertexSource, fragmentSource);
    file.driver = Driver();
    file.binary.resize(size_t(length));
    GLsizei written = 0;
    GLenum format = 0;
    gl.GetProgramBinary(program, length, &written, &format, file.binary.data());
    if (written <= 0) return;
    // The driver may write fewer bytes than it announced; the unused tail must not reach the file.
    file.binary.resize(size_t(written));
    file.format = format;
    Write(file);
}

} // namespace fig
