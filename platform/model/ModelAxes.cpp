/*
 * Changes a matrix to mirrored axes; entry (0, 0) would be negated twice and so stays.
 */
#include "platform/model/ModelAxes.h"

namespace fig::ModelAxes {

Matrix4x4 Mirror(const Matrix4x4& m) {
    Matrix4x4 out = m;
    for (int i = 1; i < 4; ++i) {
        out(0, i) = -m(0, i);
        out(i, 0) = -m(i, 0);
    }
    return out;
}

} // namespace fig::ModelAxes
