/*
 * Stores both choices, starting with Polish and the PGN notation.
 */
#include "settings/interface_choices.h"

namespace morvanth {

uint8_t Language = 0;
uint8_t Notation = NotationPgn;

}  // namespace morvanth
