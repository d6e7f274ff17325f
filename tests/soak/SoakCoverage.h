#pragma once
// SoakCoverage: what the random user reached, tallied after every frame, so that a soak run shows
// that it exercised the app and not only its menu: frames in each scene, frames in the editing mode
// (an editor root active), frames with a handle dragging (the active tool held) or something
// selected, scene changes, and the most undo entries held.
#include <cstdint>
#include <string>

namespace fig {
class Scene;
}

namespace fig::soak {

class SoakCoverage {
public:
    void Tally(const Scene& scene);
    // One line: "Game 51234 frames, editing 20345, dragging 1234, ...".
    std::string Summary() const;

private:
    std::string m_lastScene;
    int64_t m_gameFrames = 0;
    int64_t m_menuFrames = 0;
    int64_t m_editingFrames = 0;
    int64_t m_draggingFrames = 0;
    int64_t m_selectedFrames = 0;
    int64_t m_sceneChanges = 0;
    int m_mostUndoEntries = 0;
};

} // namespace fig::soak
