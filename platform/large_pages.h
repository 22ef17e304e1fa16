#pragma once

#include <cstddef>

namespace morvanth {

// Asks the operating system to back a large table with large pages where it can. The search
// reads the transposition table and the evaluation caches at random places; with ordinary pages
// nearly every such read also misses the address-translation cache. Only whole large pages inside
// the range are affected; a system without the facility ignores the request. Contents and
// behaviour never change.
void AdviseLargePages(void* start, std::size_t bytes);

}  // namespace morvanth
