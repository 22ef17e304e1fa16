#include "game/record.h"

namespace morvanth {

uint8_t Notation = 1;

}  // namespace morvanth
