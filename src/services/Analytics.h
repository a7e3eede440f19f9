#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The analytics service. Here it is a file of JSON lines in the profile, which never leaves the device.
namespace Analytics {

inline constexpr std::string_view kFileName = "analytics.jsonl";
// A full file replaces the one before it, "analytics.jsonl.old".
inline constexpr uintmax_t kMaxFileBytes = 512 << 10;

struct Parameter {
  std::string_view name;
  std::variant<int64_t, std::string> value;
};

// An event that cannot be written is dropped.
void LogEvent(std::string_view name, std::vector<Parameter> parameters);

}  // namespace Analytics
