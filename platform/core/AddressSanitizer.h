#pragma once
// FIG_ADDRESS_SANITIZER is defined when the build runs under AddressSanitizer (GCC and Clang spell
// the check differently).
#if defined(__SANITIZE_ADDRESS__)
#define FIG_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FIG_ADDRESS_SANITIZER 1
#endif
#endif
