/*
 * Numbers wrapped lambdas from 1, since 0 marks a delegate without a lambda.
 */
#include "platform/core/Delegate.h"

namespace fig::detail {

uint64_t NextLambdaId() {
    static uint64_t next = 0;
    return ++next;
}

} // namespace fig::detail
