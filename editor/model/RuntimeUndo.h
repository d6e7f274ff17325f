#pragma once
// RuntimeUndo: the recording undo service of an editor root. Entries go onto a history of Limit
// entries (the oldest is dropped when it is full); histories can be put aside and brought back
// around play mode. While an undo or redo runs the service is locked, so that changes made by the
// records' own callbacks are not recorded again.
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "editor/core/ServiceLink.h"
#include "editor/model/ComponentState.h"
#include "editor/model/IRuntimeUndo.h"
#include "editor/model/UndoStack.h"
#include "platform/core/Value.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

class IKuv;

class RuntimeUndo : public IRuntimeUndo {
public:
    static constexpr int Limit = 8192;

    using Entry = std::vector<RecordPtr>;
    using EntryPtr = std::shared_ptr<Entry>;
    using History = UndoStack<EntryPtr>;

    // The placement a transform record puts its target back to.
    struct TransformState {
        Vector3 position;    // world
        Quaternion rotation; // world
        Vector3 scale;       // local
        Ref<Transform> parent;
        int siblingIndex = -1; // -1: the hierarchy is left alone
        bool applyOnRedo = false;
    };

    struct SelectionState {
        Ref<Object> ActiveObject;
        ObjectArray Objects;

        SelectionState(const ObjectArray& objects, Ref<Object> activeObject);
        explicit SelectionState(const IRuntimeSelection& selection);
        bool Differs(const Ref<Object>& activeObject, const ObjectArray& objects) const;
        bool Differs(const SelectionState& other) const { return Differs(other.ActiveObject, other.Objects); }
        // Replaces oldRef by newRef; with no newRef its uses are dropped.
        void EraseReference(const Ref<Object>& oldRef, const Ref<Object>& newRef);
    };

    // The members of an accessor and their values, one per member.
    struct SetValuesState {
        Ref<Object> Accessor;
        std::vector<const FieldInfo*> MemberInfo;
        std::vector<Value> Values;
    };

    explicit RuntimeUndo(IKuv* kuv);

    RuntimeUndoEventHandler& BeforeUndo() override { return m_beforeUndo; }
    RuntimeUndoEventHandler& UndoCompleted() override { return m_undoCompleted; }
    RuntimeUndoEventHandler& BeforeRedo() override { return m_beforeRedo; }
    RuntimeUndoEventHandler& RedoCompleted() override { return m_redoCompleted; }
    RuntimeUndoEventHandler& StateChanged() override { return m_stateChanged; }

    bool Enabled() const override { return m_enabled; }
    void SetEnabled(bool value) override { m_enabled = value; }
    bool Locked() const { return m_locked; }
    bool CanUndo() const override { return m_stack->CanPop(); }
    bool CanRedo() const override { return m_stack->CanRestore(); }
    bool IsRecording() const override { return m_group.has_value(); }
    // The entries the history in force holds, undo and redo sides together (at most Limit).
    int EntryCount() const { return m_stack->Count(); }

    void BeginRecord() override;
    void EndRecord() override;
    void GroupRecords(int count) override;

    void Redo() override;
    void Undo() override;
    void Purge() override;
    void Erase(Ref<Object> oldRef, Ref<Object> newRef, bool ignoreLock = false) override;
    void Store() override;
    void Restore() override;

    RecordPtr CreateRecord(UndoRedoCallback redoCallback, UndoRedoCallback undoCallback,
                           PurgeCallback purgeCallback = {}, EraseReferenceCallback eraseCallback = {}) override;
    RecordPtr CreateRecord(std::any target, std::any newState, std::any oldState, UndoRedoCallback redoCallback,
                           UndoRedoCallback undoCallback, PurgeCallback purgeCallback = {},
                           EraseReferenceCallback eraseCallback = {}) override;

    void Select(IRuntimeSelection& selection, const ObjectArray& objects, Ref<Object> activeObject) override;
    void EraseFromSelection(const std::vector<Ref<Object>>& objects) override;

    void RegisterCreatedObjects(const ExposedObjects& createdObjects, ValueCallback afterRedo = {},
                                ValueCallback afterUndo = {}) override;
    void DestroyObjects(const ExposedObjects& destoryedObjects, ValueCallback afterRedo = {},
                        ValueCallback afterUndo = {}) override;

    void RecordValue(Ref<Object> target, const FieldInfo* memberInfo, ValueCallback afterRedo = {},
                     ValueCallback afterUndo = {}) override;
    void RecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo, ValueCallback afterRedo = {},
                     ValueCallback afterUndo = {}) override;
    void BeginRecordValue(Ref<Object> target, const FieldInfo* memberInfo) override;
    void BeginRecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo) override;
    void EndRecordValue(Ref<Object> target, const FieldInfo* memberInfo, ValueCallback afterRedo = {},
                        ValueCallback afterUndo = {}) override;
    void EndRecordValue(Ref<Object> target, Ref<Object> accessor, const FieldInfo* memberInfo,
                        TargetErasedCallback targetErased, ValueCallback afterRedo = {},
                        ValueCallback afterUndo = {}) override;

    void BeginRecordTransform(Transform* target, TransformCallback afterUndo = {}) override;
    void EndRecordTransform(Transform* target, TransformCallback afterRedo = {}) override;
    void BeginRecordTransform(Transform* target, Transform* parent, int siblingIndex,
                              TransformCallback afterUndo = {}) override;
    void EndRecordTransform(Transform* target, Transform* parent, int siblingIndex,
                            TransformCallback afterRedo = {}) override;

    void AddComponent(ExposeToEditor* obj, const TypeInfo& type) override;
    void AddComponentWithRequirements(ExposeToEditor* obj, const TypeInfo& type) override;
    void DestroyComponent(Component* component, const std::vector<const FieldInfo*>& memberInfo) override;

    void Select(const ObjectArray& objects, Ref<Object> activeObject) override;

    // No open group, enabled, and a new empty history with nothing put aside.
    void Reset();

private:
    bool CanRecord() const { return m_enabled && !m_locked; }
    // Pushes the entry and purges what it drops. With spareOwnRecords the records that the entry
    // itself holds again (after GroupRecords) are not purged.
    void PushEntry(EntryPtr entry, bool spareOwnRecords = false);
    void PurgeHistory();
    // A record whose redo sets the objects' destroyed mark to `destroyedOnRedo`, applied at once.
    void RecordDestroyedMark(const ExposedObjects& objects, bool destroyedOnRedo, ValueCallback afterRedo,
                             ValueCallback afterUndo);
    void RecordValues(Ref<Object> target, Ref<Object> accessor, std::vector<const FieldInfo*> members,
                      std::vector<Value> oldValues, TargetErasedCallback targetErased, ValueCallback afterRedo,
                      ValueCallback afterUndo);
    // Drops values captured by BeginRecordValue that were never ended, with a warning.
    void DropPendingValues();
    void RecordTransform(Transform* target, Transform* parent, int siblingIndex, bool applyOnRedo,
                         TransformCallback callback);
    using ComponentStep = bool (*)(RuntimeUndo&, ComponentState&);
    // A component record that takes `redo` and `undo` on the state, applied at once.
    void RecordComponent(std::shared_ptr<ComponentState> state, ComponentStep redo, ComponentStep undo);

    bool m_enabled = true;
    bool m_locked = false;
    std::unordered_map<Ref<Object>, std::unordered_map<const FieldInfo*, Value>> m_objToValue;
    RuntimeUndoEventHandler m_beforeUndo;
    RuntimeUndoEventHandler m_undoCompleted;
    RuntimeUndoEventHandler m_beforeRedo;
    RuntimeUndoEventHandler m_redoCompleted;
    RuntimeUndoEventHandler m_stateChanged;
    std::optional<Entry> m_group;
    std::unique_ptr<History> m_stack;
    std::vector<std::unique_ptr<History>> m_stacks;
    std::vector<EntryPtr> m_purgeRecords;
    std::vector<History::Node*> m_purgeNodes;
    ServiceLink<IKuv> m_kuv;
    // Marked by the operation being recorded: spared by the purge steps that it triggers itself.
    std::unordered_set<Ref<ExposeToEditor>> m_markAsDestroyedDuringLastOperation;
};

} // namespace fig::editor
