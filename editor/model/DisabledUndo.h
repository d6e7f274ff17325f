/*
 * Lets editing code call the undo interface unconditionally while nothing is recorded. Nearly all
 * operations have empty bodies and ignore the callbacks handed to them; queries answer false and
 * record creation yields null. Deleting objects is the exception, as it still acts on the scene.
 * The five events can be subscribed to, but nothing in this class raises them.
 */
#pragma once
// DisabledUndo: the undo service of an editor root that has the built-in undo switched off. It
// records nothing and can never undo or redo; it only has the events.
#include "editor/model/IRuntimeUndo.h"

namespace fig::editor {

class DisabledUndo : public IRuntimeUndo {
public:
    RuntimeUndoEventHandler& BeforeUndo() override { return m_beforeUndo; }
    RuntimeUndoEventHandler& UndoCompleted() override { return m_undoCompleted; }
    RuntimeUndoEventHandler& BeforeRedo() override { return m_beforeRedo; }
    RuntimeUndoEventHandler& RedoCompleted() override { return m_redoCompleted; }
    RuntimeUndoEventHandler& StateChanged() override { return m_stateChanged; }

    bool Enabled() const override { return false; }
    // A request to enable is dropped, so Enabled stays false for the object's whole life.
    void SetEnabled(bool) override {}
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    // Stays false even between BeginRecord and EndRecord, since neither keeps any state.
    bool IsRecording() const override { return false; }

    void BeginRecord() override {}
    void EndRecord() override {}
    void GroupRecords(int) override {}

    void Redo() override {}
    void Undo() override {}
    void Purge() override {}
    // No references are held here, so there is none to redirect from the old object to the new
    // one.
    void Erase(Ref<Object>, Ref<Object>, bool = false) override {}
    void Store() override {}
    void Restore() override {}

    // Callers get null instead of a record and must not dereference the result; the callbacks are
    // discarded without being run.
    RecordPtr CreateRecord(UndoRedoCallback, UndoRedoCallback, PurgeCallback = {},
                           EraseReferenceCallback = {}) override {
        return nullptr;
    }
    RecordPtr CreateRecord(std::any, std::any, std::any, UndoRedoCallback, UndoRedoCallback, PurgeCallback = {},
                           EraseReferenceCallback = {}) override {
        return nullptr;
    }

    // The selection passed in is left as it is; this call does not select anything.
    void Select(IRuntimeSelection&, const ObjectArray&, Ref<Object>) override {}
    void EraseFromSelection(const std::vector<Ref<Object>>&) override {}

    void RegisterCreatedObjects(const ExposedObjects&, ValueCallback = {}, ValueCallback = {}) override {}
    // Deletes at once what may be deleted: there is no history to bring it back from.
    void DestroyObjects(const ExposedObjects& destoryedObjects, ValueCallback afterRedo = {},
                        ValueCallback afterUndo = {}) override;

    void RecordValue(Ref<Object>, const FieldInfo*, ValueCallback = {}, ValueCallback = {}) override {}
    void RecordValue(Ref<Object>, Ref<Object>, const FieldInfo*, ValueCallback = {}, ValueCallback = {}) override {}
    // Begin and end need not be paired here, because no value is captured at either.
    void BeginRecordValue(Ref<Object>, const FieldInfo*) override {}
    void BeginRecordValue(Ref<Object>, Ref<Object>, const FieldInfo*) override {}
    void EndRecordValue(Ref<Object>, const FieldInfo*, ValueCallback = {}, ValueCallback = {}) override {}
    void EndRecordValue(Ref<Object>, Ref<Object>, const FieldInfo*, TargetErasedCallback, ValueCallback = {},
                        ValueCallback = {}) override {}

    void BeginRecordTransform(Transform*, TransformCallback = {}) override {}
    void EndRecordTransform(Transform*, TransformCallback = {}) override {}
    void BeginRecordTransform(Transform*, Transform*, int, TransformCallback = {}) override {}
    void EndRecordTransform(Transform*, Transform*, int, TransformCallback = {}) override {}

    // Neither adds nor destroys a component; unlike DestroyObjects, these have no direct effect.
    void AddComponent(ExposeToEditor*, const TypeInfo&) override {}
    void AddComponentWithRequirements(ExposeToEditor*, const TypeInfo&) override {}
    void DestroyComponent(Component*, const std::vector<const FieldInfo*>&) override {}

    void Select(const ObjectArray&, Ref<Object>) override {}

private:
    RuntimeUndoEventHandler m_beforeUndo;
    RuntimeUndoEventHandler m_undoCompleted;
    RuntimeUndoEventHandler m_beforeRedo;
    RuntimeUndoEventHandler m_redoCompleted;
    RuntimeUndoEventHandler m_stateChanged;
};

} // namespace fig::editor
