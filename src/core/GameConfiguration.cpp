/*
 * Reads the deployment's settings and checks the server's address. Load writes the values of a key
 * and value table straight into the GlobalSetting strings. ServerAddress trims its text, refuses
 * characters that have no place in a base address, splits off the scheme, checks host and port,
 * and puts the parts together again with a closing slash. Its checks report through Refuse, whose
 * messages say "it" and do not name the setting.
 */
#include "core/GameConfiguration.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/base/Table.h"

void GameConfiguration::Load(const std::filesystem::path& file) {
  using namespace GlobalSetting;
  // A setting can be overridden only if it is listed here; a new one needs its own entry.
  const std::map<std::string, std::string*> settings = {
      {"URL", &URL},
      {"DataPassword", &DataPassword},
      {"SdkKey", &SdkKey},
      {"RewardedAdUnitId", &RewardedAdUnitId},
      {"StoreURL", &StoreURL},
      {"OtherGameURL", &OtherGameURL},
      {"PrivacyURL", &PrivacyURL},
      {"SocialURL", &SocialURL},
      {"SupportMail", &SupportMail},
  };
  // Without a file the built-in values stay as they are.
  if (!std::filesystem::exists(file)) return;
  if (std::filesystem::is_directory(file)) {
    throw std::runtime_error(file.string() + ": a folder stands in the place of the settings: move it away");
  }
  const engine::Table table(file);
  if (table.columns() != std::vector<std::string>{"key", "value"}) {
    throw std::runtime_error(file.string() + ": the first row must name the columns key and value");
  }
  for (const auto& row : table) {
    const auto setting = settings.find(row["key"]);
    // Fail has to throw, as the next line would otherwise follow the end iterator. Rows before the
    // bad one have already been applied by then.
    if (setting == settings.end()) row.Fail("there is no setting '" + row["key"] + "'");
    *setting->second = row["value"];
  }
}

namespace {

constexpr int kHighestPort = 65535;
constexpr std::string_view kSchemeMark = "://";
// What earlier versions of the game took an address without a scheme for.
constexpr std::string_view kDefaultScheme = "http";

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsControl(char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }

[[noreturn]] void Refuse(const char* reason) { throw std::runtime_error(reason); }

struct SchemeAndRest {
  std::string scheme;
  std::string_view rest;
};

// The scheme, in lower case since its case does not matter, and what follows it.
SchemeAndRest SplitScheme(std::string_view text) {
  const size_t mark = text.find(kSchemeMark);
  if (mark == std::string_view::npos || text.substr(0, mark).find('/') != std::string_view::npos) {
    return {std::string(kDefaultScheme), text};
  }
  std::string scheme(text.substr(0, mark));
  std::ranges::transform(scheme, scheme.begin(), [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
  if (scheme != "http" && scheme != "https") Refuse("it must begin with http:// or https://, or with its host");
  return {std::move(scheme), text.substr(mark + kSchemeMark.size())};
}

// The host and the port, if it has one, of an address with the scheme taken off.
void CheckAuthority(std::string_view authority) {
  // The first colon ends a plain host, but an IPv6 address has colons of its own, so a bracketed
  // host ends just after its ] instead.
  size_t hostEnd = authority.find(':');
  if (authority.starts_with('[')) {
    hostEnd = authority.find(']');
    if (hostEnd == std::string_view::npos) Refuse("its host is an IPv6 address without a closing ]");
    ++hostEnd;
    if (hostEnd < authority.size() && authority[hostEnd] != ':') Refuse("a host is followed by : and a port, or /");
  }
  if (hostEnd == std::string_view::npos) hostEnd = authority.size();
  if (hostEnd == 0) Refuse("it names no host");
  if (hostEnd == authority.size()) return;
  const std::string_view port = authority.substr(hostEnd + 1);
  if (port.find(':') != std::string_view::npos) Refuse("it names a second port");
  int number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  // An overflowing number sets the error, "80x" stops before the end, and "-5" parses but falls
  // below 1. The empty port of "host:" is refused too.
  if (port.empty() || error != std::errc() || end != port.data() + port.size() || number < 1 || number > kHighestPort) {
    Refuse("its port must be a number from 1 to 65535");
  }
}

}  // namespace

std::string GameConfiguration::ServerAddress(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // Blank text is no error: it stays empty, without a scheme or slash being added.
  if (text.empty()) return {};
  // Tested before spaces, because a tab or line end counts as both and would otherwise be reported
  // as a space.
  if (std::ranges::any_of(text, IsControl)) Refuse("it holds a line end or another control character");
  if (std::ranges::any_of(text, IsSpace)) Refuse("it holds a space");
  if (text.find_first_of("?#") != std::string_view::npos) Refuse("a ? or # has no place in it");
  const auto [scheme, rest] = SplitScheme(text);
  // Without a slash, find gives npos and the whole rest is checked as host and port.
  CheckAuthority(rest.substr(0, rest.find('/')));
  // "host:3002/a" gets http in front and a slash at the end; the case of host and path is kept.
  std::string address = fmt::format("{}{}{}", scheme, kSchemeMark, rest);
  if (!address.ends_with('/')) address += '/';
  return address;
}
