/*
 * Keeps an undo history made of entries; an entry is a list of records, and a record pairs redo
 * and undo callbacks with a target and its states. Recording calls capture state and hand it to
 * CreateRecord, which adds the record to the open group or pushes it as an entry of its own.
 * Selection, destroyed-mark and component changes are then made by the record's first Redo, while
 * value and transform records describe changes the caller makes itself. Undo and Redo walk the
 * stack until an entry reports a change, with m_locked set meanwhile. Purge steps run for entries
 * that leave the history, which is when marked objects are really destroyed.
 */
#include "editor/model/RuntimeUndo.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "editor/core/IKuv.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/RecordGroup.h"
#include "platform/core/Destroy.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace fig::editor {

namespace {

// Sets a flag for the lifetime of the scope, also when a callback throws.
class FlagScope {
public:
    // The flag is cleared at the end rather than put back to its earlier value, so two scopes on
    // one flag must not nest: the inner one would clear it for the outer one.
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

// ---- Transform records ------------------------------------------------------------------------------

bool ApplyTransform(Record& record, bool isRedo, const TransformCallback& callback) {
    // A target that is gone counts as no change, which lets Undo and Redo move on to another
    // entry.
    Transform* target = std::any_cast<const Ref<Transform>&>(record.Target()).Get();
    if (!target) return false;
    const auto& state = *std::any_cast<const std::shared_ptr<RuntimeUndo::TransformState>&>(record.NewState());
    // A transform record holds one pose and works in one direction: the record from
    // BeginRecordTransform answers to undo, the one from EndRecordTransform to redo. In the other
    // direction it neither touches the target nor runs the callback.
    if (state.applyOnRedo != isRedo) return false;

    const bool differs = target->Position() != state.position || target->Rotation() != state.rotation ||
                         target->LocalScale() != state.scale;
    // An index of -1 means that the place in the hierarchy was not recorded, so parent and order
    // are left alone. With another index, both the parent and the index must match.
    const bool keepsHierarchy = state.siblingIndex == -1 || (target->Parent() == state.parent.Get() &&
                                                             target->GetSiblingIndex() == state.siblingIndex);
    // The callback runs although nothing is written, but the result stays false so that this
    // record does not end the walk in Undo or Redo.
    if (!differs && keepsHierarchy) {
        if (callback) callback(target);
        return false;
    }
    // The hierarchy is set first and the pose last, so whatever reparenting does to position,
    // rotation or scale is overwritten by the recorded values.
    if (!keepsHierarchy || (differs && state.siblingIndex != -1)) {
        target->SetParent(state.parent.Get(), true);
        target->SetSiblingIndex(state.siblingIndex);
    }
    target->SetPosition(state.position);
    target->SetRotation(state.rotation);
    target->SetLocalScale(state.scale);
    if (callback) callback(target);
    return true;
}

// ---- Selection records ------------------------------------------------------------------------------

using SelectionStatePtr = std::shared_ptr<RuntimeUndo::SelectionState>;

// The std::any holds a shared pointer, so the reference leads to the record's own state and edits
// through it last. A std::any with another type inside makes the cast throw std::bad_any_cast.
RuntimeUndo::SelectionState& SelectionStateOf(const std::any& state) {
    return *std::any_cast<const SelectionStatePtr&>(state);
}

bool ApplySelection(Record& record, const std::any& state) {
    // The record holds a plain pointer to the selection, so the selection has to outlive it.
    IRuntimeSelection* selection = std::any_cast<IRuntimeSelection*>(record.Target());
    const RuntimeUndo::SelectionState& s = SelectionStateOf(state);
    if (!s.Differs(selection->activeObject(), selection->objects())) return false;
    selection->Select(s.ActiveObject, s.Objects);
    return true;
}

bool RedoSelection(Record& record) { return ApplySelection(record, record.NewState()); }
bool UndoSelection(Record& record) { return ApplySelection(record, record.OldState()); }

// The record counts as empty once both states match, as it then no longer describes a change. With
// A active in both, old list {A} and new list {A, B}, erasing B leaves {A} on both sides and the
// result is true.
bool EraseFromSelectionRecord(Record& record, Ref<Object> oldRef, Ref<Object> newRef) {
    RuntimeUndo::SelectionState& newState = SelectionStateOf(record.NewState());
    RuntimeUndo::SelectionState& oldState = SelectionStateOf(record.OldState());
    newState.EraseReference(oldRef, newRef);
    oldState.EraseReference(oldRef, newRef);
    return !newState.Differs(oldState);
}

// ---- Value records ----------------------------------------------------------------------------------

using SetValuesStatePtr = std::shared_ptr<RuntimeUndo::SetValuesState>;

// ReadMember calls this before it looks at the accessor, so a null member throws even when the
// accessor is gone.
void CheckMember(const FieldInfo* member) {
    if (!member) throw std::invalid_argument("member is not FieldInfo and is not PropertyInfo");
}

// Whether the member is one of the object's type (or of its bases): members of other types must not
// be read or written through it.
bool HasMember(const Object& object, const FieldInfo* member) {
    // Members are matched by the address of their FieldInfo, not by name, so callers must pass the
    // pointer that the type itself lists.
    const std::vector<const FieldInfo*>& fields = object.Type().Fields();
    return std::find(fields.begin(), fields.end(), member) != fields.end();
}

// The member's value; none when the accessor is gone.
Value ReadMember(const Ref<Object>& accessor, const FieldInfo* member) {
    CheckMember(member);
    Object* object = accessor.Get();
    if (!object) return Value();
    if (!HasMember(*object, member))
        throw std::invalid_argument("member " + member->name + " is not a member of " + object->Type().Name());
    return member->get(*object);
}

// The values come back in the order of the members. ApplyValues and EraseInValuesState rely on
// index i meaning the same member in both lists.
std::vector<Value> ReadMembers(const Ref<Object>& accessor, const std::vector<const FieldInfo*>& members) {
    std::vector<Value> values;
    values.reserve(members.size());
    for (const FieldInfo* member : members) values.push_back(ReadMember(accessor, member));
    return values;
}

bool ApplyValues(const std::any& state, const ValueCallback& callback) {
    const RuntimeUndo::SetValuesState& s = *std::any_cast<const SetValuesStatePtr&>(state);
    Object* accessor = s.Accessor.Get();
    if (!accessor) return false;
    bool changed = false;
    for (size_t i = 0; i < s.MemberInfo.size(); ++i) {
        // The accessor may be a placeholder of a removed component until that removal is undone.
        if (!HasMember(*accessor, s.MemberInfo[i])) continue;
        // The comparison has to come before the set, as the member would match afterwards. With
        // current values 1 and 5 and recorded values 1 and 7, both are written and the second one
        // makes the result true.
        changed = !(s.MemberInfo[i]->get(*accessor) == s.Values[i]) || changed;
        s.MemberInfo[i]->set(*accessor, s.Values[i]);
    }
    // The callback runs even if no value differed; it is left out only when the accessor is gone.
    if (callback) callback();
    return changed;
}

// Replaces oldRef inside the value (also inside lists); returns whether the value was replaced.
bool ReplaceReference(Value& value, const Ref<Object>& oldRef, const Ref<Object>& newRef) {
    if (value.Kind() == ValueKind::Object) {
        if (!(value.As<Ref<Object>>() == oldRef)) return false;
        value = newRef ? Value(newRef) : Value();
        return true;
    }
    if (value.Kind() != ValueKind::List) return false;
    // The list is edited as a copy and written back if something was replaced. The recursive call
    // stands left of the || so that later elements are visited after a first hit: replacing A by C
    // turns [A, B, A] into [C, B, C]. Without a newRef the elements become none and the list keeps
    // its length.
    Value::List list = value.As<Value::List>();
    bool replaced = false;
    for (Value& element : list) replaced = ReplaceReference(element, oldRef, newRef) || replaced;
    if (replaced) value = Value(std::move(list));
    return replaced;
}

void EraseInValuesState(RuntimeUndo::SetValuesState& state, const Ref<Object>& oldRef, const Ref<Object>& newRef) {
    if (state.Accessor == oldRef) state.Accessor = newRef ? newRef : Ref<Object>();
    // Walking from the back keeps the indices still to come valid when an element is erased. The
    // test compares before it decrements, so the unsigned index ends at 0 and an empty list gives
    // no round at all.
    for (size_t i = state.Values.size(); i-- > 0;) {
        // A pair is removed if this erase turned its value into none. A value that was none when
        // recorded stays, since writing none is then part of the change.
        if (ReplaceReference(state.Values[i], oldRef, newRef) && state.Values[i].IsNone()) {
            state.Values.erase(state.Values.begin() + std::ptrdiff_t(i));
            state.MemberInfo.erase(state.MemberInfo.begin() + std::ptrdiff_t(i));
        }
    }
}

// True when nothing is left for the record to write.
bool EraseInValuesRecord(Record& record, const Ref<Object>& oldRef, const Ref<Object>& newRef,
                         const TargetErasedCallback& targetErased) {
    // The pointer form of any_cast gives null for another target type instead of throwing. The
    // callback runs for a replacement as well as for a plain removal, where newRef is null.
    if (const auto* target = std::any_cast<Ref<Object>>(&record.Target()); target && *target == oldRef) {
        record.SetTarget(newRef);
        if (targetErased) targetErased(oldRef, newRef);
    }
    auto& newState = *std::any_cast<const SetValuesStatePtr&>(record.NewState());
    auto& oldState = *std::any_cast<const SetValuesStatePtr&>(record.OldState());
    EraseInValuesState(newState, oldRef, newRef);
    EraseInValuesState(oldState, oldRef, newRef);
    // The new state decides here: without members or without an accessor in it the record counts
    // as empty, whatever the old state still lists.
    return newState.MemberInfo.empty() || !newState.Accessor;
}

// ---- Created and destroyed objects ------------------------------------------------------------------

using ExposedObjectsPtr = std::shared_ptr<ExposedObjects>;
using MarkedSet = std::unordered_set<Ref<ExposeToEditor>>;

// The target is a shared list, so the reference changes the record's own list even though the
// record is const.
ExposedObjects& ExposedTarget(const Record& record) { return *std::any_cast<const ExposedObjectsPtr&>(record.Target()); }

// The result is true whatever the objects' marks were before, so an entry with such a record ends
// the walk in Undo or Redo.
bool ApplyDestroyedMark(Record& record, const std::any& state, const ValueCallback& callback) {
    const bool destroyed = std::any_cast<bool>(state);
    for (const Ref<ExposeToEditor>& exposed : ExposedTarget(record))
        if (exposed) exposed->SetMarkAsDestroyed(destroyed);
    if (callback) callback();
    return true;
}

// The deletion becomes final: objects still marked are destroyed, except those the operation that
// is being recorded has just marked.
void DestroyMarkedObjects(Record& record, const MarkedSet& spared) {
    // A copy: destroying an object runs callbacks that may erase it from this very record.
    const ExposedObjects objects = ExposedTarget(record);
    // The mark at purge time tells which side of the record is in force. A creation that was
    // undone left its objects marked, so they go now; a creation still in force left them
    // unmarked, so they stay.
    for (const Ref<ExposeToEditor>& exposed : objects)
        if (exposed && exposed->MarkAsDestroyed() && !spared.contains(exposed))
            DestroyImmediate(exposed->GetSceneObject());
}

bool EraseExposedObject(Record& record, const Ref<Object>& oldRef, const Ref<Object>& newRef) {
    ExposedObjects& objects = ExposedTarget(record);
    // The list is matched by scene object, so any other kind of reference changes nothing and the
    // result just tells whether the list is empty.
    if (!oldRef.As<SceneObject>()) return objects.empty();
    SceneObject* replacement = newRef.As<SceneObject>().Get();
    const Ref<ExposeToEditor> newExposed = replacement ? replacement->GetComponent<ExposeToEditor>() : nullptr;
    for (Ref<ExposeToEditor>& exposed : objects)
        if (exposed && oldRef == Ref<Object>(exposed->GetSceneObject())) exposed = newExposed;
    // Takes out the slots just set to null, which happens when there is no replacement or it has
    // no ExposeToEditor component.
    std::erase_if(objects, [](const Ref<ExposeToEditor>& exposed) { return exposed.IsNull(); });
    return objects.empty();
}

// ---- Component records ------------------------------------------------------------------------------

using ComponentStatePtr = std::shared_ptr<ComponentState>;

// A component record keeps its single state in NewState and leaves OldState empty, because adding
// and removing are two directions over the same data.
ComponentState& ComponentStateOf(const Record& record) {
    return *std::any_cast<const ComponentStatePtr&>(record.NewState());
}

// The type in the type's line that allows one component per object, or null.
const TypeInfo* OnePerObjectType(const TypeInfo& type) {
    // The search starts at the type itself and returns the nearest marked one, so a mark on a base
    // also counts for the types derived from it.
    for (const TypeInfo* t = &type; t; t = t->Base())
        if (t->DisallowMultiple()) return t;
    return nullptr;
}

bool AddComponentStep(RuntimeUndo& undo, ComponentState& state) { return state.Add(undo); }
bool RemoveComponentStep(RuntimeUndo& undo, ComponentState& state) { return state.Remove(undo); }

// A body moves its object's mesh colliders, which must be convex for that; the body is made
// kinematic so that it stays where the editor puts it.
bool AddComponentWithBodyRules(RuntimeUndo& undo, ComponentState& state) {
    const bool isBody = state.Type->IsA<Rigidbody>();
    if (isBody)
        for (MeshCollider* collider : state.Owner->GetComponentsInChildren<MeshCollider>(true))
            collider->SetConvex(true);
    // Instance can be used as a body once Add has succeeded, so the kinematic flag has to wait
    // until after it. This is the redo step of AddComponent, so the rules apply again when the
    // addition is redone.
    if (!state.Add(undo)) return false;
    if (isBody) static_cast<Rigidbody*>(state.Instance.Get())->SetIsKinematic(true);
    return true;
}

// The const covers the history but not the records behind its shared pointers, so the action may
// change them, as EraseFromSelection does. Nodes without data are passed over.
void ForEachRecord(const RuntimeUndo::History& history, const auto& action) {
    for (auto& node : history)
        if (node.Data)
            for (const RecordPtr& record : *node.Data) action(*record);
}

// The entries must not be null, unlike the data of a node; TakeEntries and Erase leave the null
// ones out.
void PurgeEntries(const std::vector<RuntimeUndo::EntryPtr>& entries) {
    for (const RuntimeUndo::EntryPtr& entry : entries)
        for (const RecordPtr& record : *entry) record->Purge();
}

// Empties the history and hands out the entries it held, oldest first.
std::vector<RuntimeUndo::EntryPtr> TakeEntries(RuntimeUndo::History& history) {
    std::vector<RuntimeUndo::EntryPtr> entries;
    for (auto& node : history)
        if (node.Data) entries.push_back(node.Data);
    // The shared pointers were copied out first, so the records outlive the nodes cleared here.
    history.Clear();
    return entries;
}

} // namespace

// ---- Selection states -------------------------------------------------------------------------------

RuntimeUndo::SelectionState::SelectionState(const ObjectArray& objects, Ref<Object> activeObject)
    : ActiveObject(activeObject), Objects(objects) {}

// Takes a snapshot of the current selection, so as an old state it must be built before the new
// selection is applied.
RuntimeUndo::SelectionState::SelectionState(const IRuntimeSelection& selection)
    : ActiveObject(selection.activeObject()), Objects(selection.objects()) {}

bool RuntimeUndo::SelectionState::Differs(const Ref<Object>& activeObject, const ObjectArray& objects) const {
    if (!(ActiveObject == activeObject)) return true;
    // This test comes first so that both lists exist when they are compared. A missing list and an
    // empty one count as different, and order matters: {A, B} differs from {B, A}.
    if (Objects.has_value() != objects.has_value()) return true;
    return Objects && *Objects != *objects;
}

void RuntimeUndo::SelectionState::EraseReference(const Ref<Object>& oldRef, const Ref<Object>& newRef) {
    const Ref<Object> replacement = newRef ? newRef : Ref<Object>();
    if (ActiveObject == oldRef) ActiveObject = replacement;
    if (!Objects) return;
    // With a replacement the list keeps its length and order; without one the reference is taken
    // out.
    if (replacement) {
        std::replace(Objects->begin(), Objects->end(), oldRef, replacement);
        return;
    }
    std::erase(*Objects, oldRef);
    // A list that has become empty turns into no list, because Differs tells the two apart.
    // Erasing A from {A} thus gives the state of a selection without a list.
    if (Objects->empty()) Objects.reset();
}

// ---- Construction -----------------------------------------------------------------------------------

RuntimeUndo::RuntimeUndo(IKuv* kuv) : m_kuv(kuv) { Reset(); }

// Serves the constructor and later restarts. Unlike Purge it runs no purge steps, and it also
// forgets the histories set aside by Store. m_locked is not touched, as it belongs to the scopes
// in Undo and Redo.
void RuntimeUndo::Reset() {
    m_group.reset();
    m_enabled = true;
    m_stack = std::make_unique<History>(Limit);
    m_stacks.clear();
    m_purgeRecords.clear();
    m_purgeNodes.clear();
    m_objToValue.clear();
    m_markAsDestroyedDuringLastOperation.clear();
}

// ---- Groups -----------------------------------------------------------------------------------------

void RuntimeUndo::BeginRecord() {
    if (!CanRecord()) return;
    // Groups do not nest: emplace replaces a group that is still open, together with the records
    // collected in it.
    m_group.emplace();
}

void RuntimeUndo::EndRecord() {
    if (!CanRecord()) return;
    if (m_group) {
        // A group without records is pushed as well; Undo and Redo pass over it, since nothing in
        // it reports a change.
        auto entry = std::make_shared<Entry>(std::move(*m_group));
        // The group is closed before the push, because PushEntry runs purge steps and listeners.
        // What they record would otherwise go into the group that has just been handed over.
        m_group.reset();
        PushEntry(std::move(entry), true);
    }
    // This has to come after the push: purge steps run by it look at the set to see which objects
    // to spare.
    m_markAsDestroyedDuringLastOperation.clear();
}

void RuntimeUndo::GroupRecords(int count) {
    if (!CanRecord()) return;
    std::vector<EntryPtr> popped;
    // Popping ends early if the history holds fewer entries than count.
    for (int i = 0; i < count && m_stack->CanPop(); ++i) popped.push_back(m_stack->Pop());
    m_group.emplace();
    // Entries were popped newest first, so the reverse walk brings back the recording order. With
    // entries [a], [b, c], [d] and a count of 2, popped holds [d], [b, c] and the group becomes b,
    // c, d.
    for (auto entry = popped.rbegin(); entry != popped.rend(); ++entry)
        m_group->insert(m_group->end(), (*entry)->begin(), (*entry)->end());
    EndRecord();
}

void RuntimeUndo::PushEntry(EntryPtr entry, bool spareOwnRecords) {
    // Push gets m_purgeRecords to fill with the entries it drops; their purge steps are run below.
    m_stack->Push(entry, &m_purgeRecords);
    // Taken out before the purge steps run: a step that records pushes again and refills the list.
    const std::vector<EntryPtr> dropped = std::exchange(m_purgeRecords, {});
    // After GroupRecords a dropped entry can share its records with the entry just pushed. Purging
    // those would run the final step of records that are still in the history.
    std::unordered_set<const Record*> spared;
    if (spareOwnRecords && !dropped.empty())
        for (const RecordPtr& record : *entry) spared.insert(record.get());
    for (const EntryPtr& droppedEntry : dropped)
        for (const RecordPtr& record : *droppedEntry)
            if (!spared.contains(record.get())) record->Purge();
    m_stateChanged();
}

// ---- Records ----------------------------------------------------------------------------------------

RecordPtr RuntimeUndo::CreateRecord(UndoRedoCallback redoCallback, UndoRedoCallback undoCallback,
                                    PurgeCallback purgeCallback, EraseReferenceCallback eraseCallback) {
    // Target and states stay empty here, so the callbacks have to carry what they need themselves.
    return CreateRecord({}, {}, {}, std::move(redoCallback), std::move(undoCallback), std::move(purgeCallback),
                        std::move(eraseCallback));
}

RecordPtr RuntimeUndo::CreateRecord(std::any target, std::any newState, std::any oldState,
                                    UndoRedoCallback redoCallback, UndoRedoCallback undoCallback,
                                    PurgeCallback purgeCallback, EraseReferenceCallback eraseCallback) {
    // The result is null when recording is not possible, so callers must check CanRecord
    // beforehand or test the record.
    if (!CanRecord()) return nullptr;
    auto record = std::make_shared<Record>(std::move(target), std::move(newState), std::move(oldState),
                                           std::move(redoCallback), std::move(undoCallback),
                                           std::move(purgeCallback), std::move(eraseCallback));
    // In a group the record waits for EndRecord; outside one it is pushed at once, which notifies
    // listeners before the caller has run Redo on it.
    if (m_group) m_group->push_back(record);
    else PushEntry(std::make_shared<Entry>(1, record));
    return record;
}

// ---- Undo and redo ----------------------------------------------------------------------------------

void RuntimeUndo::Undo() {
    if (!CanRecord() || !CanUndo()) return;
    FlagScope lock(m_locked);
    m_beforeUndo();
    bool changed = false;
    // Entries that change nothing are passed over so that one call gives a real step. If a begin
    // and an end pose were pushed as two entries, the end pose is popped first and returns false
    // on undo, then the begin pose is applied and the loop stops.
    while (!changed && m_stack->CanPop()) {
        EntryPtr entry = m_stack->Pop();
        // Records run last to first, since a later one may build on an earlier one. The call
        // stands left of the || so that a first change does not skip the rest.
        for (auto record = entry->rbegin(); record != entry->rend(); ++record) changed = (*record)->Undo() || changed;
    }
    // Listeners still run under the lock, so a selection they ask for through Select is applied
    // without being recorded.
    m_undoCompleted();
}

void RuntimeUndo::Redo() {
    if (!CanRecord() || !CanRedo()) return;
    FlagScope lock(m_locked);
    m_beforeRedo();
    bool changed = false;
    while (!changed && m_stack->CanRestore()) {
        EntryPtr entry = m_stack->Restore();
        // Redo runs the records in recording order. For a begin and an end pose in entries of
        // their own, the begin entry returns false and the end entry then applies the new pose.
        for (const RecordPtr& record : *entry) changed = record->Redo() || changed;
    }
    m_redoCompleted();
}

// ---- History ----------------------------------------------------------------------------------------

void RuntimeUndo::DropPendingValues() {
    // Pending values come from BeginRecordValue calls not yet ended. Once they are dropped, the
    // matching EndRecordValue finds nothing and records nothing.
    if (m_objToValue.empty()) return;
    Log::Warning("Unifished RecordValue operations exists.");
    m_objToValue.clear();
}

// The history is emptied before the purge steps run, so that what a step records lands in the
// history in force instead of in the middle of the walk.
void RuntimeUndo::PurgeHistory() {
    DropPendingValues();
    // With the group closed first, records made by purge steps become entries of their own instead
    // of joining the group being given up.
    m_group.reset();
    PurgeEntries(TakeEntries(*m_stack));
}

// Clears the history in force; those set aside by Store keep their entries.
void RuntimeUndo::Purge() {
    if (!CanRecord()) return;
    PurgeHistory();
    m_stateChanged();
}

void RuntimeUndo::Erase(Ref<Object> oldRef, Ref<Object> newRef, bool ignoreLock) {
    // ignoreLock lets the call through while Undo or Redo holds the lock, but a disabled history
    // still refuses it.
    if (!m_enabled || (m_locked && !ignoreLock)) return;
    DropPendingValues();
    for (History::Node& node : *m_stack) {
        // An entry without records would leave allEmpty true and be taken out, so it is passed
        // over.
        if (!node.Data || node.Data->empty()) continue;
        bool allEmpty = true;
        // The call stands left of the && so that the reference is replaced in the remaining
        // records after one of them returns false. The entry leaves the history if all its records
        // report that they are empty.
        for (const RecordPtr& record : *node.Data) allEmpty = record->Erase(oldRef, newRef) && allEmpty;
        if (allEmpty) m_purgeNodes.push_back(&node);
    }
    // Every emptied entry leaves the history before any purge step runs: a step that records
    // pushes onto the history and may reuse or drop those nodes.
    std::vector<EntryPtr> emptied;
    // The exchange empties the member list first, so no node pointers are left in it once the
    // nodes have been purged.
    for (History::Node* node : std::exchange(m_purgeNodes, {}))
        if (EntryPtr entry = m_stack->Purge(node)) emptied.push_back(std::move(entry));
    PurgeEntries(emptied);
    m_stateChanged();
}

void RuntimeUndo::Store() {
    if (!CanRecord()) return;
    // Histories are set aside as a stack: the one stored last is the first that Restore brings
    // back.
    m_stacks.push_back(std::move(m_stack));
    m_stack = std::make_unique<History>(Limit);
    m_stateChanged();
}

void RuntimeUndo::Restore() {
    if (!CanRecord() || m_stacks.empty()) return;
    DropPendingValues();
    m_group.reset();
    // The earlier history is back before the set-aside one is purged: what a purge step records
    // belongs to the history in force.
    const std::unique_ptr<History> setAside = std::exchange(m_stack, std::move(m_stacks.back()));
    m_stacks.pop_back();
    PurgeEntries(TakeEntries(*setAside));
    m_stateChanged();
}

// ---- Selection --------------------------------------------------------------------------------------

void RuntimeUndo::Select(IRuntimeSelection& selection, const ObjectArray& objects, Ref<Object> activeObject) {
    // m_enabled is tested instead of CanRecord because the locked case still has work to do
    // further down.
    if (!m_enabled) return;
    auto newState = std::make_shared<SelectionState>(objects, activeObject);
    auto oldState = std::make_shared<SelectionState>(selection);
    // Selecting what is already selected leaves no entry behind.
    if (!newState->Differs(*oldState)) return;
    // A change asked for by an undo or redo callback is applied but not recorded.
    if (m_locked) {
        selection.Select(activeObject, objects);
        return;
    }
    RecordPtr record = CreateRecord(&selection, std::move(newState), std::move(oldState), RedoSelection,
                                    UndoSelection, {}, EraseFromSelectionRecord);
    // The change itself is made here, so its first application takes the same path as a later
    // redo.
    record->Redo();
}

void RuntimeUndo::Select(const ObjectArray& objects, Ref<Object> activeObject) {
    // Without a kuv or without its selection the request is dropped silently.
    IKuv* kuv = m_kuv.Get();
    if (IRuntimeSelection* selection = kuv ? kuv->Selection() : nullptr) Select(*selection, objects, activeObject);
}

void RuntimeUndo::EraseFromSelection(const std::vector<Ref<Object>>& objects) {
    auto erase = [&objects](const std::any& state) {
        // The states are recognised by their type, so records of other kinds give null and are
        // left alone. In contrast to Erase, a record stays in the history even if its two states
        // become equal.
        const auto* selectionState = std::any_cast<SelectionStatePtr>(&state);
        if (!selectionState) return;
        for (const Ref<Object>& object : objects) (*selectionState)->EraseReference(object, {});
    };
    ForEachRecord(*m_stack, [&erase](Record& record) {
        erase(record.OldState());
        erase(record.NewState());
    });
}

// ---- Created and destroyed objects ------------------------------------------------------------------

void RuntimeUndo::RegisterCreatedObjects(const ExposedObjects& createdObjects, ValueCallback afterRedo,
                                         ValueCallback afterUndo) {
    // Creation is recorded as a deletion turned round: redo clears the mark and undo sets it. The
    // undone objects are kept for a redo until their record is purged.
    RecordDestroyedMark(createdObjects, false, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::DestroyObjects(const ExposedObjects& destoryedObjects, ValueCallback afterRedo,
                                 ValueCallback afterUndo) {
    if (!CanRecord()) return;
    // In a group the objects are marked before EndRecord pushes the entry. If that push drops an
    // older entry, say the creation of the same object, its purge step finds the mark set and
    // would destroy what an undo of this deletion has to bring back; the set prevents that.
    m_markAsDestroyedDuringLastOperation.insert(destoryedObjects.begin(), destoryedObjects.end());
    RecordDestroyedMark(destoryedObjects, true, std::move(afterRedo), std::move(afterUndo));
    // An open group still needs the set, so there it is left for EndRecord to clear.
    if (!m_group) m_markAsDestroyedDuringLastOperation.clear();
}

void RuntimeUndo::RecordDestroyedMark(const ExposedObjects& objects, bool destroyedOnRedo, ValueCallback afterRedo,
                                      ValueCallback afterUndo) {
    if (!CanRecord()) return;
    UndoRedoCallback redo = [afterRedo](Record& record) {
        return ApplyDestroyedMark(record, record.NewState(), afterRedo);
    };
    UndoRedoCallback undo = [afterUndo](Record& record) {
        return ApplyDestroyedMark(record, record.OldState(), afterUndo);
    };
    // The set is read when the purge step runs, not copied here, so it names the objects of the
    // operation under way at that time.
    PurgeCallback purge = [this](Record& record) { DestroyMarkedObjects(record, m_markAsDestroyedDuringLastOperation); };
    // The objects are copied into a list of the record's own, which EraseExposedObject may shrink.
    // The states are plain flags: a deletion has true as new and false as old, a creation the
    // reverse.
    RecordPtr record = CreateRecord(std::make_shared<ExposedObjects>(objects), destroyedOnRedo, !destroyedOnRedo,
                                    std::move(redo), std::move(undo), std::move(purge), EraseExposedObject);
    record->Redo();
}

// ---- Components -------------------------------------------------------------------------------------

void RuntimeUndo::AddComponent(ExposeToEditor* obj, const TypeInfo& type) {
    if (!CanRecord() || !obj) return;
    SceneObject* owner = obj->GetSceneObject();
    // The owner is searched for the marked type, which may be a base of the requested one. A
    // refused addition records nothing.
    if (const TypeInfo* marked = OnePerObjectType(type); marked && owner->GetComponent(*marked)) {
        Log::Info("Can't add {0} because a {1} is already added to the game object!", type.Name(), marked->Name());
        return;
    }
    // Instance is left unset, since the component does not exist until the first Redo runs the add
    // step.
    auto state = std::make_shared<ComponentState>();
    state->Owner = owner;
    state->Type = &type;
    RecordComponent(std::move(state), AddComponentWithBodyRules, RemoveComponentStep);
}

void RuntimeUndo::AddComponentWithRequirements(ExposeToEditor* obj, const TypeInfo& type) {
    if (!CanRecord() || !obj) return;
    RecordAsOne(*this, [&] {
        // Required types go in before the type itself. Undo runs backwards, so the type is removed
        // before the components it needs.
        for (const TypeInfo* required : type.RequiredComponents())
            if (!obj->GetSceneObject()->GetComponent(*required)) AddComponent(obj, *required);
        AddComponent(obj, type);
    });
}

void RuntimeUndo::DestroyComponent(Component* component, const std::vector<const FieldInfo*>& memberInfo) {
    if (!CanRecord() || !component) return;
    auto state = std::make_shared<ComponentState>();
    state->Owner = component->GetSceneObject();
    state->Type = &component->Type();
    state->Instance = component;
    state->MemberInfo = memberInfo;
    // The values have to be read now, while the component still exists; the first Redo below
    // removes it.
    state->Values = ReadMembers(component, memberInfo);
    // The steps of AddComponent with their roles swapped. Undo takes the plain add step without
    // the body rules, so bringing back a Rigidbody does not make it kinematic here.
    RecordComponent(std::move(state), RemoveComponentStep, AddComponentStep);
}

void RuntimeUndo::RecordComponent(std::shared_ptr<ComponentState> state, ComponentStep redo, ComponentStep undo) {
    // Copied out first, because the state is moved away in the CreateRecord call below.
    const Ref<Object> target = state->Owner;
    UndoRedoCallback redoCallback = [this, redo](Record& record) { return redo(*this, ComponentStateOf(record)); };
    UndoRedoCallback undoCallback = [this, undo](Record& record) { return undo(*this, ComponentStateOf(record)); };
    PurgeCallback purge = [](Record& record) { ComponentStateOf(record).Purge(); };
    // The false result keeps a component record from being reported as empty, so Erase leaves its
    // entry in the history.
    EraseReferenceCallback erase = [](Record& record, Ref<Object> oldRef, Ref<Object> newRef) {
        ComponentStateOf(record).EraseReference(oldRef, newRef);
        return false;
    };
    RecordPtr record = CreateRecord(target, std::move(state), std::any{}, std::move(redoCallback),
                                    std::move(undoCallback), std::move(purge), std::move(erase));
    if (record) record->Redo();
}

// ---- Values -----------------------------------------------------------------------------------------

void RuntimeUndo::RecordValue(Ref<Object> target, const FieldInfo* memberInfo, ValueCallback afterRedo,
                              ValueCallback afterUndo) {
    RecordValue(target, target, memberInfo, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::RecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo,
                              ValueCallback afterRedo, ValueCallback afterUndo) {
    if (!CanRecord()) return;
    Value current = ReadMember(accessor, memberInfo);
    // Both states get the current value, so a change takes one call before it and one after. If a
    // member goes from 1 to 5 between them, undo first writes 5, which changes nothing, and goes
    // on to the earlier entry, which writes 1.
    RecordValues(target, accessor, {memberInfo}, {std::move(current)}, {}, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::BeginRecordValue(Ref<Object> target, const FieldInfo* memberInfo) {
    BeginRecordValue(target, target, memberInfo);
}

void RuntimeUndo::BeginRecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo) {
    if (!CanRecord()) return;
    // Read before the map is touched, so a member that throws leaves no empty slot for the target.
    Value current = ReadMember(accessor, memberInfo);
    auto& captured = m_objToValue[target];
    if (captured.contains(memberInfo))
        Log::Warning("Unfinished record value operation for " + memberInfo->name + " exist");
    // A second begin for the same target and member replaces the earlier value. The key is the
    // target, not the accessor, so the matching end must name the same target and member.
    captured[memberInfo] = std::move(current);
}

void RuntimeUndo::EndRecordValue(Ref<Object> target, const FieldInfo* memberInfo, ValueCallback afterRedo,
                                 ValueCallback afterUndo) {
    EndRecordValue(target, target, memberInfo, {}, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::EndRecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo,
                                 TargetErasedCallback targetErased, ValueCallback afterRedo, ValueCallback afterUndo) {
    if (!CanRecord()) return;
    auto captured = m_objToValue.find(target);
    // An end without a matching begin is ignored.
    if (captured == m_objToValue.end()) return;
    auto value = captured->second.find(memberInfo);
    if (value == captured->second.end()) return;
    Value oldValue = std::move(value->second);
    captured->second.erase(value);
    // Targets without captures are removed so that the empty test in DropPendingValues tells
    // whether anything is still pending.
    if (captured->second.empty()) m_objToValue.erase(captured);
    // Begin with a member at 1, set it to 5 and end: the old state holds 1, and RecordValues reads
    // 5 as the new one.
    RecordValues(target, accessor, {memberInfo}, {std::move(oldValue)}, std::move(targetErased), std::move(afterRedo),
                 std::move(afterUndo));
}

void RuntimeUndo::RecordValues(Ref<Object> target, Ref<Object> accessor, std::vector<const FieldInfo*> members,
                               std::vector<Value> oldValues, TargetErasedCallback targetErased,
                               ValueCallback afterRedo, ValueCallback afterUndo) {
    // The new values are read here, so the change must already have been made.
    std::vector<Value> newValues = ReadMembers(accessor, members);
    auto newState = std::make_shared<SetValuesState>(SetValuesState{accessor, members, std::move(newValues)});
    // This has to follow the line above, which copies the members before they are moved from here.
    // The states need separate member lists, because erasing a reference may shorten one and not
    // the other.
    auto oldState = std::make_shared<SetValuesState>(SetValuesState{accessor, std::move(members), std::move(oldValues)});
    UndoRedoCallback redo = [afterRedo](Record& record) { return ApplyValues(record.NewState(), afterRedo); };
    UndoRedoCallback undo = [afterUndo](Record& record) { return ApplyValues(record.OldState(), afterUndo); };
    EraseReferenceCallback erase = [targetErased](Record& record, Ref<Object> oldRef, Ref<Object> newRef) {
        return EraseInValuesRecord(record, oldRef, newRef, targetErased);
    };
    // Redo is not called, since the members already hold the new values.
    CreateRecord(target, std::move(newState), std::move(oldState), std::move(redo), std::move(undo), {},
                 std::move(erase));
}

// ---- Transforms -------------------------------------------------------------------------------------

void RuntimeUndo::BeginRecordTransform(Transform* target, TransformCallback afterUndo) {
    RecordTransform(target, nullptr, -1, false, std::move(afterUndo));
}

void RuntimeUndo::EndRecordTransform(Transform* target, TransformCallback afterRedo) {
    RecordTransform(target, nullptr, -1, true, std::move(afterRedo));
}

// Parent and index come from the caller and are not read from the target: the begin call passes
// the old place, the end call the new one.
void RuntimeUndo::BeginRecordTransform(Transform* target, Transform* parent, int siblingIndex,
                                       TransformCallback afterUndo) {
    RecordTransform(target, parent, siblingIndex, false, std::move(afterUndo));
}

void RuntimeUndo::EndRecordTransform(Transform* target, Transform* parent, int siblingIndex,
                                     TransformCallback afterRedo) {
    RecordTransform(target, parent, siblingIndex, true, std::move(afterRedo));
}

void RuntimeUndo::RecordTransform(Transform* target, Transform* parent, int siblingIndex, bool applyOnRedo,
                                  TransformCallback callback) {
    if (!CanRecord() || !target) return;
    // The pose is taken at the time of the call, so begin must run before the move and end after
    // it.
    auto state = std::make_shared<TransformState>(TransformState{
        target->Position(), target->Rotation(), target->LocalScale(), Ref<Transform>(parent), siblingIndex,
        applyOnRedo});
    UndoRedoCallback redo = [callback](Record& record) { return ApplyTransform(record, true, callback); };
    UndoRedoCallback undo = [callback](Record& record) { return ApplyTransform(record, false, callback); };
    // The target is stored as Ref<Transform> because ApplyTransform casts to exactly that type.
    // OldState stays empty; applyOnRedo in the one state tells the direction.
    CreateRecord(Ref<Transform>(target), std::move(state), std::any{}, std::move(redo), std::move(undo));
}

} // namespace fig::editor
