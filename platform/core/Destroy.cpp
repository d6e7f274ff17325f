/*
 * Destroys objects at once or from a queue that RunDeferredDestroys empties. Scene objects and
 * components end through their SceneObject; other objects can be destroyed only if KeepObject took
 * ownership of them. The queue holds Refs, so an object that dies before its turn is skipped.
 */
#include "platform/core/Destroy.h"

#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace fig {

namespace {

std::vector<Ref<Object>> s_deferred;
std::unordered_map<int32_t, std::unique_ptr<Object>> s_kept; // by instance id

bool IsKept(const Object& object) { return s_kept.count(object.InstanceId()) != 0; }
} // namespace

void Destroy(Object* object) {
    if (!object) return;
    auto* component = dynamic_cast<Component*>(object);
    if (component && !component->GetSceneObject()->CheckRemovable(*component)) return;
    if (!component && !dynamic_cast<SceneObject*>(object) && !IsKept(*object)) {
        Log::Error("Can't destroy '{0}': it is owned by the code that created it", object->Name());
        return;
    }
    s_deferred.emplace_back(object);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        so->DestroyNow();
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        component->GetSceneObject()->DestroyComponentNow(*component);
        return;
    }
    auto kept = s_kept.find(object->InstanceId());
    if (kept == s_kept.end()) {
        Log::Error("Can't destroy '{0}': it is owned by the code that created it", object->Name());
        return;
    }
    // Moved out before the erase, so the destructor runs at the end of the function, when the map
    // no longer holds the entry.
    std::unique_ptr<Object> owned = std::move(kept->second);
    s_kept.erase(kept);
}

Object* KeepObject(std::unique_ptr<Object> object) {
    Object* kept = object.get();
    if (kept) s_kept.emplace(kept->InstanceId(), std::move(object));
    return kept;
}

void detail::RunDeferredDestroys() {
    // Destroys requested by OnDestroy callbacks of this pass are done in the same pass.
    for (int round = 0; round < 8 && !s_deferred.empty(); ++round) {
        // The swap empties the queue first, so a Destroy called from OnDestroy adds to s_deferred
        // and not to the vector being walked. The next round takes it; after eight rounds the rest
        // waits for the next call, so an endless chain cannot hang the pass.
        std::vector<Ref<Object>> batch;
        batch.swap(s_deferred);
        for (const Ref<Object>& o : batch)
            if (o) DestroyImmediate(o.Get());
    }
}

void detail::ResetDestroys() {
    s_deferred.clear();
    // The objects die with the local map, after s_kept has been emptied, so their destructors
    // never meet a half-cleared s_kept.
    auto kept = std::move(s_kept);
    s_kept.clear();
}

} // namespace fig
