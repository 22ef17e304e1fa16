#pragma once

#include <string>
#include <string_view>

namespace morvanth {

// Replaces a file's content atomically and durably. The content goes to a new temporary file of
// a unique name in the same folder (created exclusively, so no link or other program's file is
// ever written through), is flushed to the disk, and is then renamed over the file; the folder is
// flushed last so that the rename itself survives a crash. A failed save leaves the old file
// whole and no temporary file behind. A symbolic link, a named pipe or any other name that is not
// a regular file is not replaced (a link would silently become a plain file). Returns the empty text or the reason of
// the failure, with the system's own words ("No space left on device").
[[nodiscard]] std::string ReplaceFile(const std::string& fileName, std::string_view content);

}  // namespace morvanth
