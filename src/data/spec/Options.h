#pragma once

#include <cstdint>
#include <string_view>

// The tuning values of the balance data, by key. A key that is missing reads as 0; since balance data can come from
// a server, whoever divides by an option guards against that.
float Option(std::string_view key);
// The option's whole part.
int OptionInt(std::string_view key);
int64_t OptionLong(std::string_view key);
bool HasOption(std::string_view key);
