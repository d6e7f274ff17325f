#pragma once
// Ending engine objects.
//
// Destroy takes effect at the end of the current frame (after rendering and end-of-frame routines);
// until then the object lives on and keeps getting its callbacks. DestroyImmediate takes effect at
// once. Both are safe while the engine iterates (a behaviour destroying itself, its object or others
// from a callback), and Ref<T> links read as null once the object is gone.
//
// Destroying a scene object destroys its subtree: first every active behaviour of the subtree hears
// OnDisable, then every woken one OnDestroy (both parents before children, components in order),
// then the objects are freed children first. Destroying a component ends only it; the transform
// cannot be destroyed alone, nor a component that another one on the object requires.
//
// Objects that are neither scene objects nor components (meshes, materials, textures, ...) belong to
// whoever created them; Destroy ends them only if they were handed to the engine with NewObject or
// KeepObject, and refuses (with an error) to end an object owned elsewhere.
#include <memory>
#include <utility>

#include "platform/core/Object.h"

namespace fig {

void Destroy(Object* object);
void DestroyImmediate(Object* object);

// Hands a free-standing object to the engine: it lives until Destroy / DestroyImmediate or until
// Engine::Reset.
Object* KeepObject(std::unique_ptr<Object> object);
template <class T, class... A> T* NewObject(A&&... args) {
    return static_cast<T*>(KeepObject(std::make_unique<T>(std::forward<A>(args)...)));
}

namespace detail {
// Ends the objects whose Destroy was deferred (the last step of a frame).
void RunDeferredDestroys();
// Forgets deferred destroys and frees every kept object (Engine::Reset).
void ResetDestroys();
} // namespace detail

} // namespace fig
