#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace morvanth {

// Opens `path` for reading when it is a regular file (a link to one counts). A named pipe, a
// device or a folder is refused without waiting for a writer. Returns the open file, or null
// with `error` set to the reason; a file that does not exist gives null with `error` empty.
std::FILE* OpenRegularFile(const std::string& path, std::string& error);

// The whole content of a regular file of at most `maxBytes` bytes. Returns the empty text or why
// it could not be read (missing, not a regular file, too large, a read error); `content` is then
// empty.
[[nodiscard]] std::string ReadRegularFile(const std::string& path, uintmax_t maxBytes, std::string& content);

// `error`, the failure to read `path`, unless the file does not exist: for the files the program
// names itself (the start-up settings, a style or layout file), where a missing one means no
// change and no message.
[[nodiscard]] std::string ErrorUnlessMissing(const std::string& path, std::string error);

}  // namespace morvanth
