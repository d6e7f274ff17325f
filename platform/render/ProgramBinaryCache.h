#pragma once
// ProgramBinaryCache: linked programs kept on disk (glGetProgramBinary / glProgramBinary), so that
// a later start loads them instead of compiling and linking GLSL again. It works only where the
// driver offers program binaries (GL_NUM_PROGRAM_BINARY_FORMATS > 0); elsewhere Load finds nothing
// and Store keeps nothing.
//
//   ProgramBinaryCache& cache = ProgramBinaryCache::Get();
//   GLuint program = cache.Load(vertex, fragment);      // 0: not cached, compile it
//   ... compile and link ...; cache.Store(vertex, fragment, program);
//
// One file per program (ProgramBinaryFile.h) in the folder, named by a key hashed from both full
// stage sources and the driver's vendor, renderer and version strings. A file that does not parse,
// does not match its name or is refused by the driver is ignored with a warning naming it, and
// replaced when the program is stored again. The folder (ChooseUserFolder's order) is
// FIGURINE_PROGRAM_CACHE, else XDG_CACHE_HOME/figurine/programs, else HOME/.cache/figurine/programs
// when it exists already, else "programs" in Application::PersistentDataPath, else
// HOME/.cache/figurine/programs; with none of them the cache is off.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/ProgramBinaryFile.h"

namespace fig {

class ProgramBinaryCache {
public:
    static ProgramBinaryCache& Get();

    // A linked program made from the cached binary, or 0.
    unsigned Load(std::string_view vertexSource, std::string_view fragmentSource);
    // Writes the binary of a linked program.
    void Store(std::string_view vertexSource, std::string_view fragmentSource, unsigned program);

    // ---- the files, without GL
    // The cached file of `key` made by `driver`; nothing when there is none or it is bad (warned).
    std::optional<ProgramBinaryFile> Read(uint64_t key, std::string_view driver);
    // Writes the file (under its key); a failure is warned about once per folder.
    bool Write(const ProgramBinaryFile& file);
    static uint64_t Key(std::string_view driver, std::string_view vertexSource, std::string_view fragmentSource);
    std::filesystem::path FileFor(uint64_t key);

    // The folder in use; empty switches the cache off. Set from the environment on first use.
    void SetFolder(std::filesystem::path folder);
    const std::filesystem::path& Folder();
    static std::filesystem::path FolderFromEnvironment();

private:
    bool Usable();
    const std::string& Driver();

    std::filesystem::path m_folder;
    bool m_folderChosen = false;
    std::string m_driver;
    uint32_t m_generation = 0; // the context m_driver and m_formats were read in
    int m_formats = 0;
    bool m_warnedWrite = false;
};

} // namespace fig
