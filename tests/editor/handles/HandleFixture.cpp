/*
 * Builds the small editor that handle tests run in and steps it frame by frame. SetUp() starts the
 * engine, registers a HandleKuv as the IKuv service and gives it one active window under the
 * pointer; TearDown() clears the services before the engine goes. Press() and Release() change the
 * fake input for the length of one frame, and RecordingUndo journals each call before passing it
 * to the real undo.
 */
#include "tests/editor/handles/HandleFixture.h"

#include "platform/core/SceneObject.h"

namespace fig::editor::test {

FIG_DEFINE_TYPE(HandleKuv, t) {}

void RecordingUndo::BeginRecord() {
    Journal::Add("BeginRecord");
    RuntimeUndo::BeginRecord();
}

void RecordingUndo::EndRecord() {
    Journal::Add("EndRecord");
    RuntimeUndo::EndRecord();
}

void RecordingUndo::BeginRecordTransform(Transform* target, TransformCallback afterUndo) {
    // The name is read before forwarding, so target must not be null here.
    Journal::Add("BeginRecordTransform:" + target->GetSceneObject()->Name());
    RuntimeUndo::BeginRecordTransform(target, std::move(afterUndo));
}

void RecordingUndo::EndRecordTransform(Transform* target, TransformCallback afterRedo) {
    Journal::Add("EndRecordTransform:" + target->GetSceneObject()->Name());
    RuntimeUndo::EndRecordTransform(target, std::move(afterRedo));
}

std::vector<RuntimeWindow*> HandleKuv::Windows() const {
    if (RuntimeWindow* w = window.Get()) return {w};
    return {};
}

void HandleTest::SetUp() {
    EngineTest::SetUp();
    // Removes services left by an earlier test before this one registers its own.
    IOC::Clear();
    kuv = SceneObject::Create("Editor")->AddComponent<HandleKuv>();
    IOC::Register<IKuv>(kuv);
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<fig::Canvas>();
    // Inactive until the window is in place and the editor root points to it.
    SceneObject* object = SceneObject::Create("Scene", false);
    object->AddComponent<RectTransform>()->SetParent(canvas->GetTransform(), false);
    window = object->AddComponent<RuntimeWindow>();
    kuv->window = window;
    object->SetActive(true);
    window->SetIsPointerOver(true);
}

void HandleTest::TearDown() {
    IOC::Clear();
    EngineTest::TearDown();
}

TestHandle* HandleTest::MakeHandle(const char* name) {
    SceneObject* object = SceneObject::Create(name, false);
    auto* handle = object->AddComponent<TestHandle>();
    handle->SetWindow(window);
    object->SetActive(true);
    return handle;
}

Transform* HandleTest::MakeObject(const char* name, const Vector3& position, Transform* parent) {
    Transform* t = SceneObject::Create(name)->GetTransform();
    // The parent comes first, so the position set next is the final world position.
    if (parent) t->SetParent(parent, false);
    t->SetPosition(position);
    return t;
}

void HandleTest::Press() {
    kuv->input.pointerDown[0] = true;
    Frame();
    // Reset after the frame, or the next frame would see another press.
    kuv->input.pointerDown[0] = false;
}

void HandleTest::Release() {
    kuv->input.pointerUp0 = true;
    Frame();
    kuv->input.pointerUp0 = false;
}

void HandleTest::Frame() {
    Engine::RunFrame();
}

} // namespace fig::editor::test
