/*
 * Hands out and takes back slots of the object table, chaining freed slots through nextFree so
 * that the last one freed is reused first.
 */
#include "platform/core/Ref.h"

namespace fig {

ObjectTable::Handle ObjectTable::Add(Object* object) {
    uint32_t index;
    if (s_firstFree != UINT32_MAX) {
        index = s_firstFree;
        s_firstFree = s_slots[index].nextFree;
    } else {
        index = uint32_t(s_slots.size());
        s_slots.push_back({nullptr, 1, UINT32_MAX});
    }
    Slot& slot = s_slots[index];
    slot.object = object;
    slot.nextFree = UINT32_MAX;
    ++s_live;
    return {index, slot.generation};
}

void ObjectTable::Remove(Handle handle) {
    if (!Get(handle)) return;
    Slot& slot = s_slots[handle.slot];
    slot.object = nullptr;
    // Bumped on removal, so old handles go stale at once: {3, 1} stops matching, and slot 3 next
    // yields {3, 2}.
    if (++slot.generation == 0) slot.generation = 1; // 0 is reserved for "no object"
    slot.nextFree = s_firstFree;
    s_firstFree = handle.slot;
    --s_live;
}

size_t ObjectTable::LiveCount() { return s_live; }

} // namespace fig
