/*
 * Counts, once per call, which scenes and editing states a run has reached, and puts the totals
 * into one line of text. Tally reduces all the editor roots of a scene to three flags before
 * adding them, so a frame adds at most one to each counter however many roots there are.
 */
#include "tests/soak/SoakCoverage.h"

#include "editor/core/KuvBase.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/model/RuntimeTools.h"
#include "editor/model/RuntimeUndo.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace fig::soak {

void SoakCoverage::Tally(const Scene& scene) {
    // The empty initial name keeps the first scene from counting as a change.
    if (!m_lastScene.empty() && scene.Name() != m_lastScene) ++m_sceneChanges;
    m_lastScene = scene.Name();
    m_gameFrames += scene.Name() == "Game";
    m_menuFrames += scene.Name() == "Menu";
    bool editing = false, dragging = false, selected = false;
    for (const editor::KuvBase* kuv : scene.FindObjectsOfType<editor::KuvBase>(true)) {
        editing = editing || kuv->GetSceneObject()->ActiveInHierarchy();
        dragging = dragging || bool(kuv->Tools()->ActiveTool());
        selected = selected || (kuv->Selection() && kuv->Selection()->Length() > 0);
        // Keeps the highest count over the run; an undo object of another type is passed over.
        if (const auto* undo = dynamic_cast<const editor::RuntimeUndo*>(kuv->Undo()))
            m_mostUndoEntries = std::max(m_mostUndoEntries, undo->EntryCount());
    }
    m_editingFrames += editing;
    m_draggingFrames += dragging;
    m_selectedFrames += selected;
}

std::string SoakCoverage::Summary() const {
    return "Menu " + std::to_string(m_menuFrames) + " frames, Game " + std::to_string(m_gameFrames) +
           ", editing " + std::to_string(m_editingFrames) + ", a handle dragging " +
           std::to_string(m_draggingFrames) + ", something selected " + std::to_string(m_selectedFrames) +
           "; " + std::to_string(m_sceneChanges) + " scene changes, at most " +
           std::to_string(m_mostUndoEntries) + " undo entries";
}

} // namespace fig::soak
