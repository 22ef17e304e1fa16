/*
 * Passes the kernel a paging hint for a memory range on Linux, and does nothing elsewhere.
 */
#include "platform/large_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace morvanth {

void AdviseLargePages(void* start, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;
  // Both ends are rounded inward to 2 MiB multiples: a range from 1 to 5 MiB gives 2 to 4 MiB, and
  // one holding no whole large page gives nothing.
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(start) + LargePage - 1) & ~(LargePage - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(LargePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)start;
  (void)bytes;
#endif
}

}  // namespace morvanth
