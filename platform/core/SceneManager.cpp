/*
 * Turns scene text into the content of the active scene, and the active scene's objects back into
 * a file. Both ways of loading meet in Load, which parses the text and then calls Replace, either
 * at once or after the running frame. Replace does the swap in a fixed order: build, clear,
 * rename, activate. Saving writes a temporary file and renames it over the target. Failures pass
 * through Refused, so they are logged as well as returned.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/core/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"

namespace fig {

namespace fs = std::filesystem;

namespace {

SceneResult Refused(std::string error) {
    Log::Error(error);
    return {false, std::move(error)};
}

// The text of the scene asset or file; throws std::runtime_error naming it when it cannot be read.
std::string ReadScene(std::string_view nameOrPath, std::string& fileName) {
    if (SceneManager::IsScenePath(nameOrPath)) {
        fileName = std::string(nameOrPath);
        return SceneFile::ReadFile(fs::path(nameOrPath));
    }
    fileName = "scenes/" + std::string(nameOrPath) + ".json";
    std::string error;
    // Reading stops with an error for assets above SceneFile::MaxFileSize; the text in error
    // becomes the exception's message.
    const std::optional<std::vector<uint8_t>> bytes = AssetReader::Read(fileName, error, SceneFile::MaxFileSize);
    if (!bytes) throw std::runtime_error(error);
    return std::string(bytes->begin(), bytes->end());
}

// Builds the file beside the active scene's content (inactive, so nothing wakes) and clears the old
// content only once that worked: a file that cannot be built leaves the scene as it was.
SceneResult Replace(const SceneFile& file, std::string_view fileName, int buildIndex) {
    Scene& scene = Scene::Active();
    // Taken before Build, which adds the new roots to the same scene; listing them afterwards
    // would make Clear remove the new objects too.
    const std::vector<SceneObject*> previous = scene.RootObjects();
    std::vector<SceneObject*> roots;
    try {
        roots = file.Build();
    } catch (const std::exception& e) {
        return Refused(e.what()); // a setter refused a value; what was built is gone again
    }
    scene.Clear(previous);
    // The stem drops folder and extension: "scenes/Menu.json" gives "Menu". Name, path and build
    // index are set before Activate, so behaviours that wake already see those of the new scene.
    scene.SetName(fs::path(fileName).stem().string());
    scene.SetPath(std::string(fileName));
    scene.SetBuildIndex(buildIndex);
    file.Activate(roots);
    return {true, {}};
}

// A function-local static is made on first use, so the list is ready even for a caller that runs
// during static initialisation.
std::vector<std::string>& BuildList() {
    static std::vector<std::string> names;
    return names;
}

SceneResult Load(std::string_view text, std::string_view fileName, int buildIndex) {
    std::string error;
    std::shared_ptr<const SceneFile> file = SceneFile::Parse(text, fileName, error);
    if (!file) return Refused(std::move(error));
    // Behaviours are running: the one asking may be among the objects the load destroys.
    if (Engine::InFrame()) {
        // The lambda shares ownership of the parsed file and copies the name, because the
        // string_view may be gone when the frame ends. The success returned below means only that
        // the text parsed; a later failure to build shows up in the log.
        Engine::RunAfterFrame(
            [file, path = std::string(fileName), buildIndex] { (void)Replace(*file, path, buildIndex); });
        return {true, {}};
    }
    return Replace(*file, fileName, buildIndex);
}

} // namespace

bool SceneManager::IsScenePath(std::string_view nameOrPath) {
    return nameOrPath.find('/') != std::string_view::npos || nameOrPath.ends_with(".json");
}

SceneResult SceneManager::LoadScene(std::string_view nameOrPath) {
    std::string text, fileName;
    try {
        text = ReadScene(nameOrPath, fileName);
    } catch (const std::exception& e) {
        return Refused("Scene " + std::string(nameOrPath) + " could not be loaded: " + e.what());
    }
    // A path gets -1 even if it names a listed scene's file: "scenes/Menu.json" is not looked up,
    // "Menu" is.
    return Load(text, fileName, IsScenePath(nameOrPath) ? -1 : BuildIndexOf(nameOrPath));
}

SceneResult SceneManager::LoadSceneFromText(std::string_view text, std::string_view fileName) {
    return Load(text, fileName, -1);
}

void SceneManager::SetBuildScenes(std::vector<std::string> names) {
    BuildList() = std::move(names);
}

const std::vector<std::string>& SceneManager::BuildScenes() {
    return BuildList();
}

// Positions count from zero, and a name listed twice gives the first.
int SceneManager::BuildIndexOf(std::string_view name) {
    const std::vector<std::string>& names = BuildList();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : int(found - names.begin());
}

SceneResult SceneManager::SaveScene(const fs::path& path) { return SaveObjects(Scene::Active().RootObjects(), path); }

SceneResult SceneManager::SaveObjects(const std::vector<SceneObject*>& roots, const fs::path& path) {
    const std::string text = SceneFile::Write(roots, path.string());
    // Appends to a copy, so "Menu.json" is written as "Menu.json.saving" in the same folder, which
    // lets the rename stay within one file system.
    const fs::path temporary = fs::path(path).concat(".saving");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so the test after it also catches write errors that only
        // show then, such as a full disk.
        out.close();
        if (!out) return Refused("Scene could not be written to " + temporary.string());
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return Refused("Scene could not be written to " + path.string() + ": " + ec.message());
    }
    return {true, {}};
}

} // namespace fig
