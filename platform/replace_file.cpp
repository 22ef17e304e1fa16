/*
 * Writes a file's new content under a temporary name and renames it into place, reporting each
 * failure as text.
 */
#include "platform/replace_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace morvanth {

std::string ReplaceFile(const std::string& fileName, const std::string& content) {
  const std::string temporary = fileName + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + temporary;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffered data, so a full disk may show only now; the stream has to be
    // tested after this and before the rename.
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      return "cannot write " + temporary;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, fileName, error);
  if (error) {
    std::remove(temporary.c_str());
    return "cannot replace " + fileName + ": " + error.message();
  }
  return "";
}

}  // namespace morvanth
