#include "settings/display.h"

namespace morvanth {

TDisplaySettings Display;

}  // namespace morvanth
