#pragma once
// SceneManager: loads scene files into the active scene and saves it.
//
//   SceneManager::LoadScene("Menu");                    // the asset scenes/Menu.json
//   SceneManager::LoadScene("tests/data/Broken.json");  // a file: has a '/' or ends in ".json"
//
// A file is read and checked whole before anything changes; a refused file leaves the scene as it
// was and the error (naming the file, the object and the field) is logged and returned. A good file
// replaces the scene's content (Scene::Clear, which keeps DontDestroyOnLoad objects); its objects
// are made with every field set before any of them wakes. They are built beside the old content,
// which is cleared only when building succeeded: should a property setter refuse a value (range
// and type checks all happen before), what was built is removed again, the error returned and the
// scene left as it was.
//
// Called while a frame runs (from a behaviour), the file is checked at once but the scene is
// replaced after the frame's deferred destroys, so no behaviour is freed while it runs.
//
// The build's scene list names the scene assets in the order the program knows them; a scene
// asset loaded by name gets its place in that list as its build index (Scene::BuildIndex), any
// other scene -1.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

class SceneObject;

struct SceneResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

class SceneManager {
public:
    static SceneResult LoadScene(std::string_view nameOrPath);
    // True when LoadScene takes `nameOrPath` as the path of a file of the user's (it has a '/' or
    // ends in ".json"), not as the name of a scene asset.
    static bool IsScenePath(std::string_view nameOrPath);
    // The same from text; `fileName` names it in errors and becomes the scene's path.
    static SceneResult LoadSceneFromText(std::string_view text, std::string_view fileName);

    static void SetBuildScenes(std::vector<std::string> names);
    static const std::vector<std::string>& BuildScenes();
    // The place of the scene asset `name` in the build's scene list, -1 when it is not there.
    static int BuildIndexOf(std::string_view name);

    // Writes the active scene's roots (or the given objects with their subtrees) to `path`, through
    // a temporary file so a failed write leaves the old file whole.
    static SceneResult SaveScene(const std::filesystem::path& path);
    static SceneResult SaveObjects(const std::vector<SceneObject*>& roots, const std::filesystem::path& path);
};

} // namespace fig
