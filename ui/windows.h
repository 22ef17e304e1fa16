#pragma once

namespace morvanth {

// Creates the program's windows in their fixed order (the main window first, whose creation sets
// up the engine) and shows the main window; DestroyWindows frees them in reverse order.
void CreateWindows();
void DestroyWindows();

}  // namespace morvanth
