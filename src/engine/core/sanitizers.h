#pragma once
// ASHVALE_SANITIZED is 1 in a build whose sanitizer runtime owns the heap (address, memory or
// thread sanitizer): there the code must neither replace operator new nor keep freed blocks
// for reuse, or the sanitizer could not see a use after free.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ASHVALE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
#define ASHVALE_SANITIZED 1
#endif
#endif
#ifndef ASHVALE_SANITIZED
#define ASHVALE_SANITIZED 0
#endif
