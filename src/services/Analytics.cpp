/*
 * Turns an event into one JSON object and appends it as a line to a file in the profile, first
 * moving a full file aside.
 */
#include "services/Analytics.h"

#include <fstream>

#include "engine/base/Clock.h"
#include "engine/storage/Json.h"
#include "engine/storage/Profile.h"

namespace Analytics {
namespace {

// Writes the list as one JSON object whose member names are known only at run time; each value
// keeps its own type, number or string.
struct Parameters {
  std::vector<Parameter> list;

  void ListMembers(engine::JsonArchive& archive) {
    for (Parameter& parameter : list) {
      std::visit([&](auto& value) { archive.Member(parameter.name, value); }, parameter.value);
    }
  }
};

struct Line {
  engine::Moment time;
  std::string event;
  Parameters parameters;
  JSON_MEMBERS(time, event, parameters)
};

}  // namespace

void LogEvent(std::string_view name, std::vector<Parameter> parameters) {
  if (!engine::Profile::IsOpen()) return;
  const std::filesystem::path file = engine::Profile::Path(kFileName);
  std::error_code error;
  // On failure file_size returns the largest uintmax_t, which passes the size test, so !error is
  // what stops a rename when there is no file yet.
  if (std::filesystem::file_size(file, error) >= kMaxFileBytes && !error) {
    std::filesystem::rename(file, file.string() + ".old", error);
  }
  const Line line{engine::Clock::UtcNow(), std::string(name), {std::move(parameters)}};
  std::ofstream(file, std::ios::app) << engine::ToJson(line) << '\n';
}

}  // namespace Analytics
