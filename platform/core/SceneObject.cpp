/*
 * Creates scene objects, keeps their component lists and cached active state, delivers messages
 * and tears subtrees down. Creation hands the object to its scene with a transform already
 * attached; later components pass through AddComponent to Attach, which wakes a behaviour at once
 * if the object is active. Changes of activity go through RefreshActiveInHierarchy, which updates
 * the cached flags of the subtree before it runs callbacks. Callbacks can destroy objects and
 * components, so the message loops work on snapshots of Ref links, while DestroyNow relies on
 * m_beingDestroyed to keep the dying subtree from changing.
 */
#include "platform/core/SceneObject.h"

#include <stdexcept>

#include "platform/core/Behaviour.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"

namespace fig {

FIG_DEFINE_TYPE(SceneObject, builder) {}

namespace {
// One counter serves all objects and starts at 1, so a number drawn later is higher even when it
// goes to a component on another object.
uint64_t NextAddOrder() {
    static uint64_t next = 0;
    return ++next;
}

// The most basic type in the chain that allows one instance per object, or null.
const TypeInfo* SingleInstanceType(const TypeInfo& type) {
    const TypeInfo* single = nullptr;
    // Walks from the type towards its root and lets each later match overwrite the earlier one. If
    // Base disallows multiples and Derived extends it, Derived yields Base, so any other subclass
    // of Base already on the object blocks it too.
    for (const TypeInfo* t = &type; t; t = t->Base())
        if (t->DisallowMultiple()) single = t;
    return single;
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// Creation

SceneObject* SceneObject::Create(std::string name, bool active) { return Create(Scene::Active(), std::move(name), active); }

SceneObject* SceneObject::Create(Scene& scene, std::string name, bool active) {
    SceneObject* object = scene.Add(std::unique_ptr<SceneObject>(new SceneObject(scene, std::move(name), active)));
    // Set directly, without wake callbacks, because a new object is a root that holds just its
    // transform. In a scene that is not live the flag stays false even when active is true.
    object->m_activeInHierarchy = active && scene.IsLive();
    return object;
}

SceneObject::SceneObject(Scene& scene, std::string name, bool active)
    : Object(std::move(name)), m_scene(&scene), m_activeSelf(active) {
    // Attached first so that the transform takes index 0, the slot ReplaceTransform overwrites.
    // m_activeInHierarchy is still false here, so Attach wakes nothing.
    m_transform = static_cast<Transform*>(Attach(std::make_unique<Transform>()));
}

SceneObject::~SceneObject() {
    while (!m_components.empty()) m_components.pop_back(); // the transform last
}

void SceneObject::SetName(std::string name) {
    Object::SetName(std::move(name));
    // Components carry a copy of the object's name. The qualified call skips virtual dispatch, so
    // no override of SetName in a component runs.
    for (auto& c : m_components) c->Object::SetName(Name());
}

void SceneObject::SetLayer(int layer) {
    // Tested before the assignment, so a refused value such as 32 leaves the old layer in place.
    if (layer < 0 || layer > 31)
        throw std::out_of_range("A scene object can only be in one layer. The layer needs to be in the range [0...31]");
    m_layer = layer;
}

// ---------------------------------------------------------------------------------------------------
// Activation

bool SceneObject::ParentActiveInHierarchy() const {
    // The parent's cached flag already accounts for all its ancestors, so one step up is enough. A
    // root has no parent to ask and follows the scene's live state instead.
    const Transform* parent = m_transform->Parent();
    return parent ? parent->GetSceneObject()->m_activeInHierarchy : m_scene->IsLive();
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Under an inactive parent this just records the wish: the refresh finds no change in the
    // hierarchy state and runs no callbacks.
    m_activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    // Counting a dying object as inactive lets DestroyNow put the subtree to sleep through this
    // same path.
    const bool now = m_activeSelf && !m_beingDestroyed && ParentActiveInHierarchy();
    if (now == m_activeInHierarchy) return;
    // The flags of the whole subtree are settled before the first callback, so a callback that
    // asks about a relative sees the new state rather than a half-updated one.
    UpdateActiveFlags(now);
    if (now) Lifecycle::WakeSubtree(*this);
    else Lifecycle::SleepSubtree(*this);
}

void SceneObject::UpdateActiveFlags(bool active) {
    m_activeInHierarchy = active;
    for (Transform* child : m_transform->Children()) {
        SceneObject& o = *child->GetSceneObject();
        // An object switched off itself stays inactive when its parent wakes, and passes false on
        // to its whole subtree, whatever the flags below it say.
        o.UpdateActiveFlags(active && o.m_activeSelf && !o.m_beingDestroyed);
    }
}

size_t detail::ChildObjectCount(const SceneObject& object) { return object.GetTransform()->Children().size(); }

SceneObject* detail::ChildObject(const SceneObject& object, size_t index) {
    return object.GetTransform()->Children()[index]->GetSceneObject();
}

SceneObject* detail::ParentObject(const SceneObject& object) {
    const Transform* parent = object.GetTransform()->Parent();
    return parent ? parent->GetSceneObject() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Subtree(bool includeInactive) const {
    std::vector<Ref<SceneObject>> out;
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        // Skipping before the children are pushed prunes everything below an inactive object.
        if (!includeInactive && !o->m_activeInHierarchy) continue;
        out.emplace_back(const_cast<SceneObject*>(o));
        const auto& children = o->m_transform->Children();
        // Pushed in reverse so that the first child is popped first. For A with children B and C,
        // where B has child D, the result is A, B, D, C.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->GetSceneObject());
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Components

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (m_beingDestroyed) return nullptr;
    if (!type.IsA(Component::StaticType())) {
        Log::Error("Can't add '{0}' to {1}: it is not a component type", type.Name(), Name());
        return nullptr;
    }
    if (!type.CanCreate()) {
        Log::Error("Can't add component '{0}' to {1}: the type is abstract", type.Name(), Name());
        return nullptr;
    }
    // Handled before the single-instance test, because an object has a transform from construction
    // on and a subclass has to replace it rather than join it.
    if (type.IsA(Transform::StaticType())) return ReplaceTransform(type);
    if (const TypeInfo* single = SingleInstanceType(type); single && HasComponentOfType(*single)) {
        Log::Warning("Can't add component '{0}' to {1} because it already has one and allows only one",
                     type.Name(), Name());
        return nullptr;
    }
    // Runs before the new component exists, so its requirements are in the list, and woken if the
    // object is active, by the time its own Awake runs.
    AddRequiredComponents(type);
    if (m_beingDestroyed) return nullptr;
    std::unique_ptr<Object> created = type.Create();
    // Ownership moves from the Object pointer to a Component pointer. The static_cast relies on
    // the IsA test at the top of the method.
    std::unique_ptr<Component> component(static_cast<Component*>(created.release()));
    return Attach(std::move(component));
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    // The first match in list order wins, and a subclass of the asked type counts as a match.
    for (const auto& c : m_components)
        if (c->Type().IsA(type)) return c.get();
    return nullptr;
}

bool SceneObject::HasComponentOfType(const TypeInfo& type) const { return GetComponent(type) != nullptr; }

void SceneObject::AddRequiredComponents(const TypeInfo& type) {
    // Requirements declared on base types count as well, and AddComponent brings in the
    // requirements of each required type in turn. A refused requirement does not stop the caller
    // from adding its own type.
    for (const TypeInfo* t = &type; t; t = t->Base())
        for (const TypeInfo* required : t->RequiredComponents())
            if (!HasComponentOfType(*required)) AddComponent(*required);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Owner, order and name are set before the wake call below, so Awake and OnEnable can already
    // use them.
    c->m_sceneObject = this;
    c->m_addOrder = NextAddOrder();
    c->Object::SetName(Name());
    m_components.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(c);
    // On an inactive object the behaviour is stored unwoken; a later activation reaches it through
    // Lifecycle::WakeSubtree.
    if (!behaviour || !m_activeInHierarchy) return c;
    Ref<Component> alive(c);
    Lifecycle::WakeAdded(*behaviour);
    return alive.Get(); // null if its Awake or OnEnable destroyed it
}

Component* SceneObject::ReplaceTransform(const TypeInfo& type) {
    // Compares for the exact type: just a plain Transform can be replaced, so a second subclass is
    // refused once one is in place.
    if (&m_transform->Type() != &Transform::StaticType()) {
        Log::Warning("Can't add component '{0}' to {1} because it already has a {2}", type.Name(), Name(),
                     m_transform->Type().Name());
        return nullptr;
    }
    if (&type == &Transform::StaticType()) {
        Log::Warning("Can't add component '{0}' to {1} because it already has one and allows only one",
                     type.Name(), Name());
        return nullptr;
    }
    std::unique_ptr<Object> created = type.Create();
    auto* replacement = static_cast<Transform*>(created.get());
    replacement->m_sceneObject = this;
    replacement->m_addOrder = m_transform->m_addOrder;
    replacement->Object::SetName(Name());
    // Has to come before the reset below, which frees the old transform that this reads from.
    replacement->TakeOver(*m_transform);
    // Reusing the front slot keeps the transform first in the list. Plain pointers to the old
    // transform end here.
    m_components.front().reset(static_cast<Component*>(created.release()));
    m_transform = replacement;
    return replacement;
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> out;
    out.reserve(m_components.size());
    for (const auto& c : m_components) out.push_back(c.get());
    return out;
}

int SceneObject::IndexOf(const Component* component) const {
    for (size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i].get() == component) return int(i);
    return -1;
}

void SceneObject::RemoveComponent(Component& component) {
    const int index = IndexOf(&component);
    if (index < 0) return;
    // Moved to a local so that the component is freed when the method returns, after the list has
    // closed the gap; its destructor does not run in the middle of the erase.
    std::unique_ptr<Component> removed = std::move(m_components[size_t(index)]);
    m_components.erase(m_components.begin() + index);
}

// ---------------------------------------------------------------------------------------------------
// Destruction

// The component on the object that needs `component` (a required type of it that no other
// component provides), or null.
const Component* SceneObject::RequiredBy(const Component& component) const {
    for (size_t i = 0; i < ComponentCount(); ++i) {
        const Component* other = ComponentAt(i);
        if (other == &component) continue;
        for (const TypeInfo* t = &other->Type(); t; t = t->Base()) {
            for (const TypeInfo* required : t->RequiredComponents()) {
                if (!component.Type().IsA(*required)) continue;
                bool providedElsewhere = false;
                // Looks for a substitute among all components except the one to be removed. If a
                // type requires R and the object holds two R components, either may go; with a
                // single R left, the dependent is returned.
                for (size_t j = 0; j < ComponentCount(); ++j) {
                    const Component* c = ComponentAt(j);
                    if (c != &component && c->Type().IsA(*required)) providedElsewhere = true;
                }
                if (!providedElsewhere) return other;
            }
        }
    }
    return nullptr;
}

bool SceneObject::CheckRemovable(const Component& component) const {
    if (&component == m_transform) {
        Log::Error("Can't destroy the Transform of '{0}'; destroy the object instead", Name());
        return false;
    }
    if (const Component* dependent = RequiredBy(component)) {
        Log::Error("Can't remove {0} from '{1}' because {2} depends on it", component.Type().Name(), Name(),
                   dependent->Type().Name());
        return false;
    }
    return true;
}


// The subtree is frozen while it dies: a dying object takes no new components or children and
// cannot be re-parented, so plain pointers to it stay valid until it is freed below. A descendant
// that is already dying (its destruction began in a callback further up the stack) is left to that
// caller: it is moved to the root list so that this subtree can be freed without it.
void SceneObject::DestroyNow() {
    if (m_beingDestroyed) return;
    std::vector<SceneObject*> subtree, othersDying;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        // Marked while collecting, before any callback runs, so that AddComponent and
        // DestroyComponentNow refuse from here on and the component lists stay fixed for the loops
        // below.
        o->m_beingDestroyed = true;
        const auto& children = o->m_transform->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            SceneObject* child = (*it)->GetSceneObject();
            (child->m_beingDestroyed ? othersDying : stack).push_back(child);
        }
    }

    RefreshActiveInHierarchy(); // OnDisable and routine stops for the part that was active
    for (SceneObject* o : subtree)
        for (const auto& c : o->m_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Lifecycle::Destroying(*b);

    // Fetched now because the loop below frees this object; after it, just locals may be used.
    Transform* parent = m_transform->Parent();
    const Ref<Transform> parentRef(parent);
    for (SceneObject* o : othersDying) {
        o->m_transform->Detach();
        o->m_transform->AttachTo(nullptr);
    }
    // The list holds parents before children, so walking it backwards reverses that: A, B, D, C is
    // freed as C, D, B, A, with this object last.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) { // children first
        SceneObject& o = **it;
        o.m_transform->Detach();
        o.m_scene->Remove(o); // frees it
    }
    if (parentRef && !parent->GetSceneObject()->IsBeingDestroyed())
        parent->GetSceneObject()->NotifyBehaviours("OnTransformChildrenChanged", &Behaviour::OnTransformChildrenChanged);
}

void SceneObject::DestroyComponentNow(Component& component) {
    if (m_beingDestroyed || component.m_beingDestroyed || !CheckRemovable(component)) return;
    // Set before the callbacks, so a nested request to destroy the same component returns at the
    // test above instead of repeating the teardown.
    component.m_beingDestroyed = true;
    const Ref<Component> alive(&component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        b->StopAllRoutines();
        Lifecycle::Disable(*b);
        if (alive) Lifecycle::Destroying(*b);
    }
    // The callbacks may have destroyed the whole object, and the component with it.
    if (alive) RemoveComponent(component);
}

// ---------------------------------------------------------------------------------------------------
// Messages

bool SceneObject::SendMessage(std::string_view name, const Value& arg) {
    // A snapshot of links: components added by a called method are not visited and destroyed ones
    // read as null. The loop touches no members, so it can finish even if a method destroys this
    // object.
    std::vector<Ref<Component>> targets;
    targets.reserve(m_components.size());
    for (const auto& c : m_components) targets.emplace_back(c.get());
    bool found = false;
    for (const Ref<Component>& c : targets) {
        if (!c) continue;
        const MethodInfo* method = c->Type().FindMethod(name);
        if (!method) continue;
        found = true;
        // Fetched before the call, because the method may destroy its component and the handler
        // still needs the type for the log.
        const TypeInfo& type = c->Type();
        try {
            method->invoke(*c.Get(), arg);
        } catch (...) {
            Lifecycle::LogException(type, name);
        }
    }
    return found;
}

bool SceneObject::BroadcastMessage(std::string_view name, const Value& arg, bool includeInactive) {
    bool found = false;
    // Activity is tested again on each turn, since an earlier receiver may have deactivated or
    // destroyed a later one. SendMessage stands left of the || so that it still runs after a
    // method was found.
    for (const Ref<SceneObject>& o : Subtree(includeInactive))
        if (o && (includeInactive || o->ActiveInHierarchy())) found = o->SendMessage(name, arg) || found;
    return found;
}

void SceneObject::NotifyBehaviours(const char* hookName, void (Behaviour::*hook)()) {
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : m_components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    // The state is read just before each call, so a behaviour disabled or destroyed by an earlier
    // hook is skipped.
    for (const Ref<Behaviour>& b : targets)
        if (b && b->IsActiveAndEnabled()) Lifecycle::Invoke(*b.Get(), hookName, [&] { (b.Get()->*hook)(); });
}

void SceneObject::NotifyPreRender() { NotifyBehaviours("OnPreRender", &Behaviour::OnPreRender); }

void SceneObject::NotifyRectTransformDimensionsChange() {
    NotifyBehaviours("OnRectTransformDimensionsChange", &Behaviour::OnRectTransformDimensionsChange);
}

} // namespace fig
