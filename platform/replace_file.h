#pragma once

#include <string>

namespace morvanth {

// Replaces a file's content atomically: the content goes to a temporary file beside it
// (fileName + ".tmp") that is then renamed over it, so a failed write leaves the old file whole
// and no half-written one. Returns the empty text or the reason of the failure.
std::string ReplaceFile(const std::string& fileName, const std::string& content);

}  // namespace morvanth
