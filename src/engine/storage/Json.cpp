/*
 * Writes records as JSON and reads them back through one walk over their members. Writer appends
 * each value to a string as the walk meets it. Reader follows the same walk through a parsed tree,
 * with a stack that points at the current value; Enter and Leave must stay paired for it to be
 * right. Read forgives and yields only success or failure, while ReadStrictly gives Reader a fault
 * to fill and reports the first one. The helpers between Reader and the entry points find and word
 * the problems of a text that cannot be parsed or nests too deeply.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {
namespace {

// Appends straight to the text: a save is written every second, and no tree is needed for that.
class Writer final : public JsonArchive {
 public:
  // Write moves this out when the walk is over.
  std::string text;

 private:
  void Value(bool& value) override { text += value ? "true" : "false"; }
  void Value(int& value) override { text += fmt::format_int(value).c_str(); }
  void Value(int64_t& value) override { text += fmt::format_int(value).c_str(); }
  void Value(float& value) override { Real(value); }
  void Value(double& value) override { Real(value); }
  void Value(std::string& value) override { Quote(value); }
  void Value(Moment& value) override { Quote(value.ToString()); }

  void BeginRecord(bool) override { text += '{'; }
  void EndRecord() override { text += '}'; }
  // Answering with the list's own size makes TransferList's resize change nothing, which ToJson
  // relies on when it casts const away.
  size_t BeginList(size_t size) override {
    text += '[';
    return size;
  }
  void EndList() override { text += ']'; }
  // Looks at the text rather than a count, so a base's members and those of the derived record,
  // listed by two calls, still get a comma between them. The key is not escaped and must need no
  // escaping, as is so for C++ names.
  bool EnterMember(std::string_view key) override {
    if (text.back() != '{') text += ',';
    text.append("\"").append(key).append("\":");
    return true;
  }
  void EnterElement(size_t index) override {
    if (index > 0) text += ',';
  }

  // Minus zero would be written -0, which reads back as the whole number 0: the text would change at its next writing.
  template <class T>
  void Real(T value) {
    // NaN and the infinities have no form in JSON and become 0. Formatting as T gives the shortest
    // digits that read back the same: the float 0.1f is written as 0.1, not with the long tail it
    // would have as a double.
    const T written = std::isfinite(value) && value != 0 ? value : 0;
    fmt::format_to(std::back_inserter(text), "{}", written);
  }

  void Quote(std::string_view value) {
    text += '"';
    for (const char c : value) {
      if (c == '"' || c == '\\') text += '\\';
      if (static_cast<unsigned char>(c) < ' ') {
        text += fmt::format("\\u{:04x}", static_cast<int>(c));
      } else {
        text += c;
      }
    }
    text += '"';
  }
};

// A number of the JSON text as it is written, a text quoted, and else the kind of value, for a fault.
std::string Shown(const nlohmann::json& value) {
  constexpr size_t kLongestShown = 40;
  if (value.is_number() || value.is_boolean() || value.is_null()) return value.dump();
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    return text.size() > kLongestShown ? nlohmann::json(text.substr(0, kLongestShown)).dump() + "..." : value.dump();
  }
  return value.is_array() ? "a list" : "a record";
}

// The path holds pointers into the parsed tree, so the root must outlive the reader. It starts
// with the root, and its last entry is the value being read. The names run beside it, without one
// for the root, and are kept only for a strict reading.
class Reader final : public JsonArchive {
 public:
  // With a fault to fill, the reading is strict.
  explicit Reader(const nlohmann::json& root, std::optional<JsonFault>* fault = nullptr)
      : path_{&root}, fault_(fault) {}

 private:
  const nlohmann::json& Here() const { return *path_.back(); }

  // Whether the value is taken. A strict reading notes the first value that is not.
  bool Takes(bool fits, std::string_view needed) {
    // The first fault stays and the walk goes on, so a later mismatch cannot replace it.
    if (!fits && fault_ && !*fault_)
      *fault_ = JsonFault{names_, fmt::format("{} where {} belongs", Shown(Here()), needed)};
    return fits;
  }

  template <class Whole>
  bool TakesWhole() {
    const nlohmann::json& here = Here();
    // A forgiving reading takes whatever number there is; the Value methods then fit it into the
    // type.
    if (!fault_) return here.is_number();
    bool fits = false;
    if (here.is_number_unsigned()) {
      // The parser keeps whole numbers without a minus sign as unsigned, up to 64 bits. 3000000000
      // thus fits int64_t but is a fault for a 32-bit int.
      fits = here.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<Whole>::max());
    } else if (here.is_number_integer()) {
      fits = InRange<Whole>(here.get<int64_t>());
    } else if (here.is_number_float()) {
      const double number = here.get<double>();
      // A number written with a point or an exponent may still be whole: 1e3 is taken as 1000, and
      // 1.5 is a fault.
      fits = std::trunc(number) == number && InRange<Whole>(number);
    }
    return Takes(fits, fmt::format("a {}-bit whole number", sizeof(Whole) * CHAR_BIT));
  }

  template <class Whole, class T>
  static bool InRange(T number) {
    return number >= static_cast<T>(std::numeric_limits<Whole>::min()) &&
           number <= static_cast<T>(std::numeric_limits<Whole>::max());
  }

  void Value(bool& value) override {
    if (Takes(Here().is_boolean(), "true or false")) value = Here().get<bool>();
  }
  void Value(int& value) override {
    // A double holds each 32-bit whole number exactly, so this one path loses nothing.
    if (TakesWhole<int>()) value = SaturateCast<int>(Here().get<double>());
  }
  void Value(int64_t& value) override {
    if (!TakesWhole<int64_t>()) return;
    // Whole numbers do not pass through double, which is exact only up to 2^53: 9007199254740993
    // would come out as 9007199254740992. An unsigned number above INT64_MAX is cut to it, which
    // only a forgiving reading lets come this far.
    if (Here().is_number_unsigned()) {
      value = static_cast<int64_t>(std::min<uint64_t>(Here().get<uint64_t>(), INT64_MAX));
    } else if (Here().is_number_integer()) {
      value = Here().get<int64_t>();
    } else {
      value = SaturateCast<int64_t>(Here().get<double>());
    }
  }
  void Value(float& value) override {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // 1e39 is a fault in a strict reading and becomes the largest float in a forgiving one. The
    // clamp comes before the cast, since converting a double beyond float's range is undefined.
    const bool fits = Here().is_number() && (!fault_ || std::abs(Here().get<double>()) <= kLargest);
    if (Takes(fits, "a number that a 32-bit float holds")) {
      value = static_cast<float>(std::clamp(Here().get<double>(), -kLargest, kLargest));
    }
  }
  void Value(double& value) override {
    const bool fits = Here().is_number() && (!fault_ || std::isfinite(Here().get<double>()));
    if (Takes(fits, "a number")) value = Here().get<double>();
  }
  void Value(std::string& value) override {
    if (Takes(Here().is_string(), "a text")) value = Here().get_ref<const std::string&>();
  }
  void Value(Moment& value) override {
    if (Takes(Here().is_string(), "a moment as text")) value = Moment::Parse(Here().get_ref<const std::string&>());
  }

  // Pushes even when the value is no record, because EndRecord pops regardless; EnterMember then
  // turns each member away.
  void BeginRecord(bool everyMemberNeeded) override {
    Takes(Here().is_object(), "a record");
    everyMemberNeeded_.push_back(everyMemberNeeded);
  }
  void EndRecord() override { everyMemberNeeded_.pop_back(); }
  // The length in memory is ignored and the text's own is given. For a fixed array TransferList
  // stops at the shorter of the two: of five elements, an array of three reads the first three.
  size_t BeginList(size_t) override { return Takes(Here().is_array(), "a list") ? Here().size() : 0; }
  bool EnterMember(std::string_view key) override {
    // BeginRecord has already noted this mismatch. Returning false makes Member skip Leave as
    // well, so nothing may have been entered by then.
    if (!Here().is_object()) return false;
    const auto member = Here().find(key);
    if (member == Here().end()) {
      // The stack is empty when a walk calls Members directly, without a record around them; then
      // no member is required.
      if (fault_ && !*fault_ && !everyMemberNeeded_.empty() && everyMemberNeeded_.back()) {
        JsonFault absent{names_, "absent, and every member of this record must be there"};
        // The absent key was never entered, so it is added to the path here.
        absent.path.emplace_back(key);
        *fault_ = std::move(absent);
      }
      return false;
    }
    Enter(&*member, key);
    return true;
  }
  // The index must lie within the list, as the lookup is not checked; TransferList keeps to the
  // count from BeginList.
  void EnterElement(size_t index) override { Enter(&Here()[index], fmt::format_int(index).c_str()); }
  void Leave() override {
    path_.pop_back();
    if (fault_) names_.pop_back();
  }

  void Enter(const nlohmann::json* value, std::string_view name) {
    path_.push_back(value);
    if (fault_) names_.emplace_back(name);
  }

  std::vector<const nlohmann::json*> path_;
  std::vector<bool> everyMemberNeeded_;
  std::optional<JsonFault>* fault_;
  std::vector<std::string> names_;
};

// Where a byte of the text stands, as its line and column counted from 1. Columns count characters, as an editor shows
// them, not the bytes of UTF-8.
std::string Position(std::string_view text, size_t byte) {
  const std::string_view read = text.substr(0, std::min(byte, text.size()));
  const size_t lineStart = read.rfind('\n') + 1;  // 0 on the first line
  const auto startsCharacter = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  const auto column = std::ranges::count_if(read.substr(lineStart), startsCharacter) + 1;
  return fmt::format("line {}, column {}", std::ranges::count(read, '\n') + 1, column);
}

// The first byte that would take a reading deeper than it goes, or none.
std::optional<size_t> TooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Steps over the escaped character, so that \" does not end the string.
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '}' || c == ']') --depth;
    // With a maxDepth of 2, {"a":[[ is stopped at byte 6, the second square bracket. Whether
    // brackets match is left to the parser.
    if ((c == '{' || c == '[') && ++depth > maxDepth) return i;
  }
  return std::nullopt;
}

bool NestsTooDeeply(std::string_view text) { return TooDeep(text, kMaxJsonDepth).has_value(); }

// A file that is no text at all, such as a compressed one, is told by a byte that JSON never holds: a control
// character other than a space, even in a string.
std::optional<std::string> BinaryProblem(std::string_view text) {
  constexpr std::pair<std::string_view, std::string_view> kKinds[] = {{"\x1f\x8b", "compressed with gzip"},
                                                                      {"PK\x03\x04", "a zip archive"},
                                                                      {"\x28\xb5\x2f\xfd", "compressed with zstd"}};
  // Tabs and line ends pass here even inside a string, where the parser refuses them.
  const auto binary = std::ranges::find_if(
      text, [](char c) { return static_cast<unsigned char>(c) < ' ' && c != '\n' && c != '\r' && c != '\t'; });
  if (binary == text.end()) return std::nullopt;
  std::string problem = fmt::format("{}: the byte 0x{:02X}, which no JSON text holds",
                                    Position(text, binary - text.begin()), static_cast<unsigned char>(*binary));
  // The opening bytes only add to the message; the control character alone decides that there is a
  // problem.
  for (const auto& [start, kind] : kKinds) {
    if (text.starts_with(start)) return problem + fmt::format("; the file is {}", kind);
  }
  return problem;
}

// Finds where a parse stopped when its exception does not say, as for a number too large to hold.
class Stop final : public nlohmann::json_sax<nlohmann::json> {
 public:
  size_t byte = 0;
  std::string token;

  // The parser calls these by the handler's own type.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // For a number that overflows, the position is the count of bytes read up to the token's end.
  // Returning false ends the parse, so these values stay.
  bool parse_error(std::size_t position, const std::string& last, const nlohmann::json::exception&) override {
    byte = position;
    token = last;
    return false;
  }
};

// A number as long as a page is shown by its first digits and its length.
std::string Abridged(std::string_view number) {
  constexpr size_t kShown = 12;
  // Up to 16 characters are shown whole, since cutting so few would save nothing; 17 become the
  // first 12 and the length.
  if (number.size() <= kShown + 4) return std::string(number);
  return fmt::format("{}... ({} characters)", number.substr(0, kShown), number.size());
}

std::string OverflowProblem(std::string_view text) {
  Stop stop;
  nlohmann::json::sax_parse(text, &stop);
  // Steps back from the token's end to its start: in {"a":1e999} the parser stops at 10, the token
  // has 5 characters, and byte 5 is reported as column 6.
  const size_t start = stop.byte - std::min(stop.byte, stop.token.size());
  return fmt::format("{}: the number {} lies beyond what a reading holds", Position(text, start), Abridged(stop.token));
}

// Where the parser stopped, and why.
std::string ParseProblem(std::string_view text, const nlohmann::json::parse_error& error) {
  // The parser's own words come after its position.
  const std::string_view words(error.what());
  const size_t reason = words.find("syntax error");
  // The parser counts bytes from 1 and Position from 0; a 0 is kept from wrapping round.
  return fmt::format("{}: {}", Position(text, error.byte == 0 ? 0 : error.byte - 1),
                     reason == std::string_view::npos ? words : words.substr(reason));
}

}  // namespace

std::string JsonArchive::Write(const Walk& walk) {
  Writer writer;
  walk(writer);
  // A member of a local variable is not moved on return by itself, so without std::move the whole
  // text would be copied.
  return std::move(writer.text);
}

bool JsonArchive::Read(std::string_view text, const Walk& walk) {
  if (NestsTooDeeply(text)) return false;
  const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a failed parse gives a discarded value, which is no object either, so
  // this one test covers both cases.
  if (!root.is_object()) return false;
  Reader reader(root);
  walk(reader);
  return true;
}

std::optional<JsonFault> JsonArchive::ReadStrictly(std::string_view text, const Walk& walk, int maxDepth) {
  // Comes before the other checks, so that a compressed file is named as such and not reported as
  // a syntax error.
  if (auto problem = BinaryProblem(text)) return JsonFault{{}, std::move(*problem)};
  if (const auto deep = TooDeep(text, maxDepth)) {
    return JsonFault{{}, fmt::format("{}: the text nests deeper than {}", Position(text, *deep), maxDepth)};
  }
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    return JsonFault{{}, ParseProblem(text, error)};
  } catch (const nlohmann::json::out_of_range&) {
    // This exception carries no position, so the text is parsed a second time to find it, at a
    // cost paid only on this path.
    return JsonFault{{}, OverflowProblem(text)};
  }
  if (!root.is_object()) return JsonFault{{}, fmt::format("{} where a record belongs", Shown(root))};
  std::optional<JsonFault> fault;
  Reader reader(root, &fault);
  // The walk fills the record even when it meets a fault, so the caller must look at the result
  // before using the record.
  walk(reader);
  return fault;
}

// Cuts one name off the front, and at least one must be left. From "type, position" it returns
// "type" and leaves ", position"; the next call drops the comma and space and returns "position".
// Members calls it from left to right, which pairs each name with its member.
std::string_view JsonArchive::TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace engine
