// The program reads every asset through one call, so that run from the archive the build packs it
// draws the same picture as from the folders; an archive that does not match its index is refused
// before anything runs, naming the entry.
#include "tests/e2e/ProgramRun.h"

#include <zip.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fig::e2e {
namespace {

namespace fs = std::filesystem;

class AssetArchiveTest : public ProgramRun {
protected:
    // A copy of the build's archive in the test's folder, changed by `change` when given.
    fs::path Archive(const std::function<void(zip_t*)>& change = {}) const {
        const fs::path copy = Path("assets.zip");
        fs::copy_file(FIGURINE_ASSET_ARCHIVE, copy, fs::copy_options::overwrite_existing);
        if (change) {
            int code = 0;
            zip_t* archive = zip_open(copy.c_str(), 0, &code);
            EXPECT_NE(archive, nullptr);
            if (!archive) return copy;
            change(archive);
            EXPECT_EQ(zip_close(archive), 0) << zip_strerror(archive);
        }
        return copy;
    }

    // Runs a copy of the program from the test's folder, where no asset folder is found upwards
    // from the working directory or the program, with FIGURINE_ASSETS naming `assets`.
    int RunAlone(const fs::path& assets, const std::string& args) {
        fs::copy_file(FIGURINE_BINARY, Path("figurine"), fs::copy_options::overwrite_existing);
        const std::string command = "cd '" + m_dir.string() + "' && FIGURINE_ASSETS='" + assets.string() +
                                    "' ./figurine " + args + " 2> stderr.txt";
        const int status = std::system(command.c_str());
        m_stderr = ReadFile(Path("stderr.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

const std::string kDemoShot = " --headless --scene Demo --frames 3 --size 270x480 --screenshot 2:";

TEST_F(AssetArchiveTest, TheArchiveDrawsTheDemoAsTheFoldersDo) {
    const fs::path appAssets = fs::path(FIGURINE_E2E_ASSETS).parent_path().parent_path().parent_path() / "assets";
    ASSERT_EQ(Run("--assets '" + appAssets.string() + "'" + kDemoShot + Quoted("folder.png")), 0) << m_stderr;
    ASSERT_EQ(RunAlone(Archive(), kDemoShot + "archive.png"), 0) << m_stderr;
    const std::string folder = ReadFile(Path("folder.png")), archive = ReadFile(Path("archive.png"));
    ASSERT_GT(folder.size(), 1000u);
    EXPECT_TRUE(folder == archive) << "the screenshots differ";
}

TEST_F(AssetArchiveTest, AnArchiveThatDoesNotMatchItsIndexIsRefusedNamingTheEntry) {
    struct Case {
        const char* name;
        std::function<void(zip_t*)> change;
        std::string error;
    };
    static const char extra[] = "not listed";
    const Case cases[] = {
        {"an entry the index lacks",
         [](zip_t* a) {
             zip_file_add(a, "resources/Extra.txt", zip_source_buffer(a, extra, sizeof extra - 1, 0), 0);
         },
         "does not match its index: 'resources/Extra.txt' is present but not listed"},
        {"a listed entry missing",
         [](zip_t* a) { zip_delete(a, zip_uint64_t(zip_name_locate(a, "shaders/Standard.shader", 0))); },
         "does not match its index: 'shaders/Standard.shader' is listed but missing"},
        {"no index", [](zip_t* a) { zip_delete(a, zip_uint64_t(zip_name_locate(a, "assets.index", 0))); },
         "holds no assets.index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path archive = Archive(c.change);
        EXPECT_EQ(RunAlone(archive, kDemoShot + "shot.png"), 1);
        EXPECT_NE(m_stderr.find("figurine: the archive " + archive.string() + " " + c.error), std::string::npos)
            << m_stderr;
        EXPECT_FALSE(fs::exists(Path("shot.png")));
    }
}

} // namespace
} // namespace fig::e2e
