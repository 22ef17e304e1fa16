/*
 * Keeps the pointer to the one installed host and supplies the default clock.
 */
#include "platform/platform.h"

#include <chrono>

namespace morvanth {

namespace {
TPlatform quietPlatform;
TPlatform* installed = &quietPlatform;
}  // namespace

int64_t TPlatform::NowMs() {
  // A steady clock does not jump when the system time is set, so differences between readings stay
  // usable as durations.
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

TPlatform& Platform() { return *installed; }

// Only the pointer is kept, so a host must stay alive until another one or null is installed.
void SetPlatform(TPlatform* platform) { installed = platform ? platform : &quietPlatform; }

}  // namespace morvanth
