/*
 * Finds and converts decimal numbers in text without exceptions, reporting failure through an
 * empty text or false.
 */
#include "platform/textnumbers.h"

#include <cstdint>

namespace morvanth {

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-'; }

}  // namespace

std::string FirstNumber(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsNumberChar(text[i])) continue;
    // In "FUT_1=25" the 1 follows "_" and is passed over, while the 2 follows "=" and starts the
    // result "25".
    if (i > 0 && text[i - 1] != ' ' && text[i - 1] != '=') continue;
    size_t end = i;
    while (end < text.size() && IsNumberChar(text[end])) ++end;
    return text.substr(i, end - i);
  }
  return "";
}

bool TextToInt(const std::string& text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    // Stopping past 2147483648 keeps the 64-bit sum from overflowing however long the text is.
    // That value itself must pass here because "-2147483648" fits; without the minus sign it is
    // refused below.
    if (magnitude > int64_t{INT32_MAX} + 1) return false;
  }
  int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX) return false;
  value = static_cast<int32_t>(result);
  return true;
}

std::string NotAnIntegerMessage(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

}  // namespace morvanth
