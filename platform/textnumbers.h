#pragma once

#include <cstdint>
#include <string>

namespace morvanth {

// The first run of digits and minus signs that starts at the beginning of the text or right after
// a blank or "="; empty when there is none. The settings file and the text commands read their
// numbers this way, so digits inside a key (FUT_1) never start a number.
std::string FirstNumber(const std::string& text);

// The standard text-to-integer conversion: leading blanks, an optional sign and decimal digits that fit 32 bits.
// Returns false (and leaves value alone) for anything else, the empty text included.
bool TextToInt(const std::string& text, int32_t& value);

// The conversion's error message for a text TextToInt refuses.
std::string NotAnIntegerMessage(const std::string& text);

}  // namespace morvanth
