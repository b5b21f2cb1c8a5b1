#pragma once

#include <malloc.h>

#include <cstddef>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace support {

/// Megabytes allocated and not freed in this process. The resident size would count what the address sanitizer
/// holds back from reuse.
inline double HeapInUseMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    const auto bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    const auto bytes = heap.uordblks + heap.hblkhd;
#endif
    return static_cast<double>(bytes) / (1 << 20);
}

} // namespace support
