#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "lab/match.h"

namespace morvanth {

// Reads the match options common to "match" and "tune" from `args`, from `*at` on, into
// `config`: an option it knows is taken with its values and `*at` moves past them. Returns
// false when args[*at] is no such option; sets `error` when its values are wrong.
bool ReadMatchOption(const std::vector<std::string>& args, size_t* at, const std::filesystem::path& startFolder,
                     TMatchConfig& config, std::string& error);

// The defaults that depend on the machine and the working folder: the engine program (this
// program), the folder copied for the engines (the working folder), the concurrency (the cores
// less one).
void SetMachineDefaults(TMatchConfig& config);

// A file name taken from `startFolder` when it is relative.
std::string FromStartFolder(const std::string& name, const std::filesystem::path& startFolder);

// The usage text of the shared options.
extern const char* const MatchOptionsUsage;

}  // namespace morvanth
