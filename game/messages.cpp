#include "game/messages.h"

namespace morvanth {

uint8_t Language = 0;

}  // namespace morvanth
