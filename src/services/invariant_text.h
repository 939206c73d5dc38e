#pragma once
// Numbers written as text for the platform, whatever the player's language: the shortest text
// that reads back as the same number, with a decimal point and "E" for large or tiny values.
#include <string>

namespace ashvale {

std::string InvariantText(double value);
std::string InvariantText(float value);
// Rounds to `digits` decimal places, halves to even.
double RoundHalfEven(double value, int digits);
// Reads a decimal number with a point; false when the whole text is not one.
bool ParseInvariantDouble(const std::string& text, double& value);

}  // namespace ashvale
