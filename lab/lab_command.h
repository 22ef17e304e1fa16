#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace morvanth {

// "match" and "tune" on morvanth-cli's command line. `args` begins with the command's name;
// relative file names are taken from `startFolder`, the folder the program was started in (the
// program itself works in its working folder by then). Returns the program's exit status.
bool IsLabCommand(const std::string& name);
int RunLabCommand(const std::vector<std::string>& args, const std::filesystem::path& startFolder, std::ostream& out,
                  std::ostream& err);

}  // namespace morvanth
