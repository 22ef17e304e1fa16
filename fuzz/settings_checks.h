#pragma once

namespace morvanth::fuzz {

// After settings were read: the lines the settings file would hold, applied again, give the
// same lines (aborts otherwise), and a few positions evaluate with the settings now in force.
void CheckSettingsAndEvaluation();

}  // namespace morvanth::fuzz
