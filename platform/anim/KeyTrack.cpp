/*
 * Keeps keys sorted by strictly increasing time and samples between them. AddKey checks time and
 * value before touching the vector, so a throw leaves the track as it was. Sample relies on that
 * order for its binary search and for a divisor that is never zero.
 */
#include "platform/anim/KeyTrack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fig {

namespace {

// ---- Values -------------------------------------------------------------------------------------

Vector3 Checked(const Vector3& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw std::invalid_argument("key value is not finite");
    return v;
}

Quaternion Checked(const Quaternion& q) {
    // A component too large to square overflows to infinity and is refused as well.
    const float sqr = Quaternion::Dot(q, q);
    if (!std::isfinite(sqr)) throw std::invalid_argument("key rotation is not finite");
    if (sqr < 1e-12f) throw std::invalid_argument("key rotation is zero");
    return q.Normalized();
}

Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }

Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); }

} // namespace

// ---- KeyTrack -----------------------------------------------------------------------------------

template <class T> void KeyTrack<T>::AddKey(float time, const T& value) {
    if (!std::isfinite(time) || time < 0.0f) throw std::invalid_argument("key time must be finite and not negative");
    const T stored = Checked(value);
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), time,
                                     [](const Key& key, float t) { return key.time < t; });
    // lower_bound gives the first key not earlier than `time`, so an equal time can only be here;
    // otherwise this is the insertion point.
    if (at != m_keys.end() && at->time == time) at->value = stored;
    else m_keys.insert(at, Key{time, stored});
}

template <class T> T KeyTrack<T>::Sample(float time) const {
    // Written negated so that NaN also takes the first value.
    if (!(time > m_keys.front().time)) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // Past both guards `next` is neither the first key nor the end. With keys at 0, 1 and 3, time
    // 2 picks 1 and 3 and gives (2 - 1) / (3 - 1) = 0.5.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    return Interpolate(a.value, b.value, (time - a.time) / (b.time - a.time));
}

template class KeyTrack<Vector3>;
template class KeyTrack<Quaternion>;

} // namespace fig
