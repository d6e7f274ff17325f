#pragma once
// PoseLibrary: saves the pose of the scene's character to pose files (PoseFile.h) and opens them
// again, each opening one undo step. Nothing happens unless the scene sets PoseFiles.
//
// Saved poses live in `folder` (empty: "poses" in the preference folder), named by the time of the
// save, and SavedPoses() lists them newest first. Opening refuses a file the reader refuses, and
// then nothing in the scene changes; a pose naming targets, parts, materials or states the scene
// lacks opens in part. Either way Message() (and `messageText`, when set) says what happened and
// names the file and what was left out; the same line goes to the log, as a warning for a refusal
// or a partial open.
//
// A pose given at start (OpenAtStart, the program's --pose) opens in the first Update of an enabled
// library, after every Start of the scene has stored its own initial placements.
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/PoseState.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace fig {

class PoseLibrary final : public Behaviour {
    FIG_OBJECT(PoseLibrary, Behaviour)
public:
    bool PoseFiles = false; // the scene's switch for the whole feature
    Ref<GameManager> gameManager;
    std::string folder;
    Ref<Text> messageText;

    void Update() override;

    // ---- button bindings
    // Saves the current pose as a new file in the folder.
    void SavePose();

    // Each returns whether it succeeded; Message() says why not.
    bool SavePoseTo(const std::filesystem::path& path);
    bool OpenPose(const std::filesystem::path& path);

    // Pose files in the folder, newest first.
    std::vector<std::filesystem::path> SavedPoses() const;
    std::filesystem::path Folder() const;
    const std::string& Message() const { return m_message; }

    // The pose the next enabled library opens in its first Update; empty for none.
    static void OpenAtStart(std::filesystem::path path);

private:
    bool Ready(const char* action);
    void Report(std::string message, bool problem);
    void OpenAsOneStep(const PoseState& pose);

    std::string m_message;
    bool m_updated = false;
};

} // namespace fig
