#pragma once

#include <string>
#include <string_view>

class Dice;

// Damages a few values of a JSON text and leaves it well-formed, so that it gets past the parser: numbers at the ends
// of their types, wrong types, odd texts, repeated and missing entries. Any other text comes back as it is.
std::string Mangle(std::string_view json, Dice& dice);
