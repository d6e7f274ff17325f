/*
 * Holds a set of axis flags and answers queries by combining them with those of an optional shared
 * global lock. The flag getters go through Read, and the group queries are built on the getters,
 * so both take the global lock into account. Setters and OwnFlags reach only the object's own
 * flags, and the pivot overrides are not combined with the global lock at all.
 */
#pragma once
// LockObject: one set of axis locks a handle honours, with optional pivot overrides. Each flag also
// reads as locked when the global lock object has it set in its own fields (one level only).
#include <memory>
#include <optional>

#include "editor/model/RuntimeToolsTypes.h"

namespace fig::editor {

class LockObject {
public:
    // The fourteen flags, in their order.
    struct Flags {
        // Everything starts unlocked, so a default object restricts nothing until a flag or a
        // global lock is set.
        bool PositionX = false, PositionY = false, PositionZ = false;
        bool RotationX = false, RotationY = false, RotationZ = false, RotationFree = false, RotationScreen = false;
        bool ScaleX = false, ScaleY = false, ScaleZ = false;
        bool RectXY = false, RectYZ = false, RectXZ = false;
    };

    LockObject() = default;
    // A copy has its own flags and overrides but points at the same global lock, so later changes
    // to that lock show through both objects.
    LockObject(const LockObject& other) = default;
    LockObject& operator=(const LockObject& other) = default;

    // The getters give the effective state, which can differ from what was set: after
    // SetPositionX(false) this still returns true while the global lock has PositionX set.
    bool PositionX() const { return Read(&Flags::PositionX); }
    bool PositionY() const { return Read(&Flags::PositionY); }
    bool PositionZ() const { return Read(&Flags::PositionZ); }
    bool RotationX() const { return Read(&Flags::RotationX); }
    bool RotationY() const { return Read(&Flags::RotationY); }
    bool RotationZ() const { return Read(&Flags::RotationZ); }
    bool RotationFree() const { return Read(&Flags::RotationFree); }
    bool RotationScreen() const { return Read(&Flags::RotationScreen); }
    bool ScaleX() const { return Read(&Flags::ScaleX); }
    bool ScaleY() const { return Read(&Flags::ScaleY); }
    bool ScaleZ() const { return Read(&Flags::ScaleZ); }
    bool RectXY() const { return Read(&Flags::RectXY); }
    bool RectYZ() const { return Read(&Flags::RectYZ); }
    bool RectXZ() const { return Read(&Flags::RectXZ); }

    void SetPositionX(bool value) { m_flags.PositionX = value; }
    void SetPositionY(bool value) { m_flags.PositionY = value; }
    void SetPositionZ(bool value) { m_flags.PositionZ = value; }
    void SetRotationX(bool value) { m_flags.RotationX = value; }
    void SetRotationY(bool value) { m_flags.RotationY = value; }
    void SetRotationZ(bool value) { m_flags.RotationZ = value; }
    void SetRotationFree(bool value) { m_flags.RotationFree = value; }
    void SetRotationScreen(bool value) { m_flags.RotationScreen = value; }
    void SetScaleX(bool value) { m_flags.ScaleX = value; }
    void SetScaleY(bool value) { m_flags.ScaleY = value; }
    void SetScaleZ(bool value) { m_flags.ScaleZ = value; }
    void SetRectXY(bool value) { m_flags.RectXY = value; }
    void SetRectYZ(bool value) { m_flags.RectYZ = value; }
    void SetRectXZ(bool value) { m_flags.RectXZ = value; }

    // The object's own flags, without the global lock.
    const Flags& OwnFlags() const { return m_flags; }
    // Writing through this reference skips nothing, as the setters are plain assignments too;
    // reading through it leaves out the global lock.
    Flags& OwnFlags() { return m_flags; }

    // An absent value means no override. Only this object's value is returned, even when the
    // global lock carries an override of its own.
    const std::optional<RuntimePivotMode>& PivotMode() const { return m_pivotMode; }
    void SetPivotMode(std::optional<RuntimePivotMode> value) { m_pivotMode = value; }
    const std::optional<RuntimePivotRotation>& PivotRotation() const { return m_pivotRotation; }
    void SetPivotRotation(std::optional<RuntimePivotRotation> value) { m_pivotRotation = value; }

    // The axes may be locked by different sources: X and Y set here and Z set in the global lock
    // count as a fully locked position.
    bool IsPositionLocked() const { return PositionX() && PositionY() && PositionZ(); }
    // Needs all five rotation flags. Locking X, Y and Z alone leaves the free and screen rotations
    // available, so this returns false.
    bool IsRotationLocked() const {
        return RotationX() && RotationY() && RotationZ() && RotationFree() && RotationScreen();
    }
    bool IsScaleLocked() const { return ScaleX() && ScaleY() && ScaleZ(); }
    bool IsRectLocked() const { return RectXY() && RectYZ() && RectXZ(); }

    // Ownership is shared, so the global lock lives at least as long as this object refers to it.
    // Passing null removes it.
    void SetGlobalLock(std::shared_ptr<const LockObject> globalLock) { m_globalLock = std::move(globalLock); }
    // Clears the flags, both overrides and the global lock.
    void Reset() { *this = LockObject(); }

private:
    // Looks at the global lock's m_flags directly rather than calling its Read. This is what stops
    // the lookup after one level: a global lock of the global lock has no effect.
    bool Read(bool Flags::*flag) const { return m_flags.*flag || (m_globalLock && m_globalLock->m_flags.*flag); }

    Flags m_flags;
    std::optional<RuntimePivotMode> m_pivotMode;
    std::optional<RuntimePivotRotation> m_pivotRotation;
    std::shared_ptr<const LockObject> m_globalLock;
};

} // namespace fig::editor
