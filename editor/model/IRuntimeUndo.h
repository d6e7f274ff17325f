#pragma once
// IRuntimeUndo: the editor's undo service. It keeps a bounded history of entries; each entry is an
// array of records that one Undo() or Redo() moves over together. Callers open a group with
// BeginRecord(), record, and close it with EndRecord(); a record made while no group is open becomes
// an entry of its own.
#include "editor/model/IRuntimeSelection.h"
#include "editor/model/Record.h"
#include "platform/core/Event.h"

namespace fig {
class Component;
class Transform;
class TypeInfo;
struct FieldInfo;
} // namespace fig

namespace fig::editor {

class ExposeToEditor;
using ExposedObjects = std::vector<Ref<ExposeToEditor>>;

using RuntimeUndoEventHandler = Event<>;
using TransformCallback = Delegate<void(Transform*)>;
using ValueCallback = Delegate<void()>;
// Told when the target of a value record is replaced: (old reference, new reference).
using TargetErasedCallback = Delegate<void(Ref<Object>, Ref<Object>)>;

class IRuntimeUndo {
public:
    virtual ~IRuntimeUndo() = default;

    virtual RuntimeUndoEventHandler& BeforeUndo() = 0;
    virtual RuntimeUndoEventHandler& UndoCompleted() = 0;
    virtual RuntimeUndoEventHandler& BeforeRedo() = 0;
    virtual RuntimeUndoEventHandler& RedoCompleted() = 0;
    // After every change of the history's shape.
    virtual RuntimeUndoEventHandler& StateChanged() = 0;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual bool IsRecording() const = 0;

    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    // Merges the last `count` entries of the undo side into one.
    virtual void GroupRecords(int count) = 0;

    virtual void Redo() = 0;
    virtual void Undo() = 0;
    virtual void Purge() = 0;
    // Replaces oldRef by newRef in every record held; entries whose records all became empty go.
    virtual void Erase(Ref<Object> oldRef, Ref<Object> newRef, bool ignoreLock = false) = 0;
    // Puts the history aside and starts a new one; Restore() purges that one and brings it back.
    virtual void Store() = 0;
    virtual void Restore() = 0;

    // Null when the service does not record now (disabled, or locked during undo and redo).
    virtual RecordPtr CreateRecord(UndoRedoCallback redoCallback, UndoRedoCallback undoCallback,
                                   PurgeCallback purgeCallback = {}, EraseReferenceCallback eraseCallback = {}) = 0;
    virtual RecordPtr CreateRecord(std::any target, std::any newState, std::any oldState,
                                   UndoRedoCallback redoCallback, UndoRedoCallback undoCallback,
                                   PurgeCallback purgeCallback = {}, EraseReferenceCallback eraseCallback = {}) = 0;

    // Records the change of the selection to (objects, activeObject) and applies it at once.
    virtual void Select(IRuntimeSelection& selection, const ObjectArray& objects, Ref<Object> activeObject) = 0;
    // Replaces the objects by none in every selection state held; no event.
    virtual void EraseFromSelection(const std::vector<Ref<Object>>& objects) = 0;

    // Records objects just created (undo marks them as destroyed, redo restores them) or deletes
    // objects by marking them as destroyed. A deletion becomes final when its entry leaves the
    // history: then the objects still marked are destroyed for good.
    virtual void RegisterCreatedObjects(const ExposedObjects& createdObjects, ValueCallback afterRedo = {},
                                        ValueCallback afterUndo = {}) = 0;
    virtual void DestroyObjects(const ExposedObjects& destoryedObjects, ValueCallback afterRedo = {},
                                ValueCallback afterUndo = {}) = 0;

    // Value records read and write a registered field or property (the type registry's FieldInfo) of
    // an accessor object; the forms without an accessor use the target. RecordValue takes the
    // member's current value as the old one and reads the new one at once, which suits callers that
    // changed nothing yet; Begin/EndRecordValue capture the old value before a change and record it
    // after. A null member fails with std::invalid_argument.
    virtual void RecordValue(Ref<Object> target, const FieldInfo* memberInfo, ValueCallback afterRedo = {},
                             ValueCallback afterUndo = {}) = 0;
    virtual void RecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo,
                             ValueCallback afterRedo = {}, ValueCallback afterUndo = {}) = 0;
    virtual void BeginRecordValue(Ref<Object> target, const FieldInfo* memberInfo) = 0;
    virtual void BeginRecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo) = 0;
    virtual void EndRecordValue(Ref<Object> target, const FieldInfo* memberInfo, ValueCallback afterRedo = {},
                                ValueCallback afterUndo = {}) = 0;
    virtual void EndRecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo,
                                TargetErasedCallback targetErased, ValueCallback afterRedo = {},
                                ValueCallback afterUndo = {}) = 0;

    // A drag records BeginRecordTransform per target at its start (applied by undo) and
    // EndRecordTransform per target at its end (applied by redo).
    virtual void BeginRecordTransform(Transform* target, TransformCallback afterUndo = {}) = 0;
    virtual void EndRecordTransform(Transform* target, TransformCallback afterRedo = {}) = 0;
    // With a sibling index other than -1 the record also puts the target back under `parent` there.
    virtual void BeginRecordTransform(Transform* target, Transform* parent, int siblingIndex,
                                      TransformCallback afterUndo = {}) = 0;
    virtual void EndRecordTransform(Transform* target, Transform* parent, int siblingIndex,
                                    TransformCallback afterRedo = {}) = 0;

    // Component records, applied at once. Undoing an add (or redoing a destroy) removes the component
    // and points the history's references to it at a placeholder; redoing the add (undoing the
    // destroy) adds a new one and points them at it. AddComponent refuses a second component of a
    // type that allows one per object. AddComponentWithRequirements first adds the required types
    // the object lacks, in the same step. DestroyComponent captures the given members and writes
    // them into the component that undo re-creates.
    virtual void AddComponent(ExposeToEditor* obj, const TypeInfo& type) = 0;
    virtual void AddComponentWithRequirements(ExposeToEditor* obj, const TypeInfo& type) = 0;
    virtual void DestroyComponent(Component* component, const std::vector<const FieldInfo*>& memberInfo) = 0;

    // Select(selection, objects, activeObject) on the editor root's selection.
    virtual void Select(const ObjectArray& objects, Ref<Object> activeObject) = 0;
};

} // namespace fig::editor
