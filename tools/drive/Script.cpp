/*
 * Reads commands line by line, finds each in a table, checks how many words it got, runs it
 * against the Driver and writes one line of JSON. A handler receives a Call, adds fields to its
 * answer and reports failure by throwing. Answer turns that exception into an answer with "ok"
 * false, so a failed command does not end the script; RunScript merely remembers it for its
 * result.
 */
#include "drive/Script.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Prelude.h"
#include "drive/Driver.h"
#include "drive/GameState.h"

namespace {

using Json = nlohmann::ordered_json;

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text, so "12px" and an empty word are refused. The parser
  // accepts "inf" and "nan", which the test for finite numbers then rejects.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// One command under way: what follows its name, and its answer so far.
struct Call {
  Driver& driver;
  // The unsplit text keeps inner spaces for names, files and typed text; `words` is the same text
  // split at white space.
  std::string rest;
  std::vector<std::string> words;
  // Starts out as success, so a handler with nothing to report can leave it alone.
  Json answer = {{"ok", true}};

  // Takes numbers from 0 to 1e9 and throws for others. The index is not checked here: the table's
  // smallest word count has to cover it, or the caller has to use NumberOr.
  double Number(size_t index) const {
    constexpr double kLargest = 1e9;
    const auto number = ParseNumber(words[index]);
    if (!number || *number < 0 || *number > kLargest) throw std::runtime_error("bad number '" + words[index] + "'");
    return *number;
  }
  double NumberOr(size_t index, double fallback) const { return index < words.size() ? Number(index) : fallback; }
  Vec2 Point(size_t index) const { return {static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))}; }
};

void Tap(Call& call) {
  // Two words of which the first is a number mean a point: "tap 120 300" does, while "tap 5" and
  // "tap Shop 2" are taken as names. "tap 120 x" counts as a point and fails on the bad number.
  const bool atPoint = call.words.size() == 2 && ParseNumber(call.words[0]);
  atPoint ? call.driver.Tap(call.Point(0)) : call.driver.Tap(call.rest);
}

// A file's name may hold spaces, so it is the rest of the line.
void Shot(Call& call) {
  constexpr std::string_view kAsSeen = "--as-seen";
  // front() relies on the table demanding at least one word for this command.
  if (call.words.front() != kAsSeen) return Driver::Shot(call.rest);
  if (call.words.size() < 2) throw std::runtime_error("shot --as-seen needs a FILE");
  // Cuts the flag and the blanks after it from the unsplit text: "--as-seen my shot.png" leaves
  // "my shot.png". The check above ensures that there is something after the blanks.
  const std::string_view after = std::string_view(call.rest).substr(call.rest.find(kAsSeen) + kAsSeen.size());
  call.driver.ShotAsSeen(after.substr(after.find_first_not_of(" \t")));
}

void See(Call& call) {
  Json& nodes = call.answer["nodes"] = Json::array();
  for (const Sight::Entry& entry : Sight().Entries()) {
    const Vec2 size = entry.rect.Size();
    nodes.push_back({
        {"name", entry.name},
        {"rect",
         {std::lround(entry.rect.min.x), std::lround(entry.rect.min.y), std::lround(size.x), std::lround(size.y)}},
        {"tappable", entry.tappable},
        {"text", entry.text},
        {"overflows", entry.overflows},
    });
  }
}

void Stats(Call& call) {
  const Driver::Stats stats = call.driver.TakeStats();
  // Keeps three decimals: 1.23456 becomes 1.235.
  const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
  call.answer.update({
      {"frames", stats.frames},
      {"logicMsP50", rounded(stats.logicMsP50)},
      {"logicMsP99", rounded(stats.logicMsP99)},
      {"logicMsMax", rounded(stats.logicMsMax)},
      {"drawCalls", stats.drawCalls},
      {"rssMb", rounded(stats.rssMb)},
  });
}

// The word limits are checked before `run` is called, so handlers may index the words that
// `fewestWords` promises. `arguments` is shown in the usage message.
struct Command {
  std::string_view name;
  std::string_view arguments;
  size_t fewestWords;
  size_t mostWords;
  void (*run)(Call&);
};

constexpr size_t kAny = SIZE_MAX;
// To add a command, add a row. Optional words need room between the two counts and a fallback, as
// in "until" with 1 to 2 words.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](Call& c) { c.driver.Wait(c.Number(0)); }},
    {"until", "NAME [SECONDS]", 1, 2, [](Call& c) { c.driver.Until(c.words[0], c.NumberOr(1, Driver::kPatience)); }},
    {"tap", "NAME | X Y", 1, kAny, Tap},
    {"swipe", "X1 Y1 X2 Y2 [SECONDS]", 4, 5,
     [](Call& c) { c.driver.Swipe(c.Point(0), c.Point(2), c.NumberOr(4, Driver::kSwipeSeconds)); }},
    {"type", "TEXT", 1, kAny, [](Call& c) { c.driver.Type(c.rest); }},
    {"back", "", 0, 0, [](Call& c) { c.driver.Back(); }},
    {"away", "SECONDS", 1, 1, [](Call& c) { c.driver.Away(c.Number(0)); }},
    {"see", "", 0, 0, See},
    {"shot", "[--as-seen] FILE", 1, kAny, Shot},
    {"state", "", 0, 0, [](Call& c) { c.answer.update(GameState()); }},
    {"debug", "ACTION", 1, kAny, [](Call& c) { c.driver.Debug(c.rest); }},
    {"onboard", "", 0, 0, [](Call& c) { c.driver.Onboard(); }},
    {"play", "SECONDS", 1, 1, [](Call& c) { c.driver.Play(c.Number(0)); }},
    {"stats", "", 0, 0, Stats},
};

// The try covers the whole function, so an unknown name, a wrong word count and anything derived
// from std::exception that a handler throws all become a normal answer.
Json Answer(Driver& driver, const std::string& name, const std::string& rest) try {
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error("there is no command '" + name + "'");
  std::istringstream words(rest);
  Call call{driver, rest, {std::istream_iterator<std::string>(words), {}}};
  if (call.words.size() < command->fewestWords || call.words.size() > command->mostWords) {
    throw std::runtime_error(fmt::format("usage: {} {}", name, command->arguments));
  }
  command->run(call);
  return std::move(call.answer);
} catch (const std::exception& error) {
  return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
  bool allOk = true;
  for (std::string line; std::getline(commands, line);) {
    // Drops trailing blanks and the carriage return of Windows line ends. On a line of blanks
    // alone the search gives npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    std::string name;
    std::string rest;
    std::istringstream words(line);
    // The first word is the name, and the blanks after it are skipped. "type hello  cat" gives
    // "type" and "hello  cat", with the double space kept. With nothing after the name, `rest`
    // stays empty.
    std::getline(words >> name >> std::ws, rest);
    if (name.empty() || name.starts_with('#')) continue;
    const Json answer = Answer(driver, name, rest);
    allOk &= answer["ok"].get<bool>();
    // Invalid UTF-8 is replaced, as dump would otherwise throw out here, beyond the reach of
    // Answer. std::endl flushes, so a program at the other end of a pipe can read this answer
    // before it sends the next command.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return allOk;
}
