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

constexpr int kMaxDepth = 32;

// Appends straight to the text: a save is written every second, and no tree is needed for that.
class Writer final : public JsonArchive {
 public:
  std::string text;

 private:
  void Value(bool& value) override { text += value ? "true" : "false"; }
  void Value(int& value) override { text += fmt::format_int(value).c_str(); }
  void Value(int64_t& value) override { text += fmt::format_int(value).c_str(); }
  void Value(float& value) override { Real(value); }
  void Value(double& value) override { Real(value); }
  void Value(std::string& value) override { Quote(value); }
  void Value(Moment& value) override { Quote(value.ToString()); }

  void BeginRecord() override { text += '{'; }
  void EndRecord() override { text += '}'; }
  size_t BeginList(size_t size) override {
    text += '[';
    return size;
  }
  void EndList() override { text += ']'; }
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

class Reader final : public JsonArchive {
 public:
  // With a fault to fill, the reading is strict.
  explicit Reader(const nlohmann::json& root, std::optional<JsonFault>* fault = nullptr)
      : path_{&root}, fault_(fault) {}

 private:
  const nlohmann::json& Here() const { return *path_.back(); }

  // Whether the value is taken. A strict reading notes the first value that is not.
  bool Takes(bool fits, std::string_view needed) {
    if (!fits && fault_ && !*fault_)
      *fault_ = JsonFault{names_, fmt::format("{} where {} belongs", Shown(Here()), needed)};
    return fits;
  }

  template <class Whole>
  bool TakesWhole() {
    const nlohmann::json& here = Here();
    if (!fault_) return here.is_number();
    bool fits = false;
    if (here.is_number_unsigned()) {
      fits = here.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<Whole>::max());
    } else if (here.is_number_integer()) {
      fits = InRange<Whole>(here.get<int64_t>());
    } else if (here.is_number_float()) {
      const double number = here.get<double>();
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
    if (TakesWhole<int>()) value = SaturateCast<int>(Here().get<double>());
  }
  void Value(int64_t& value) override {
    if (!TakesWhole<int64_t>()) return;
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

  void BeginRecord() override { Takes(Here().is_object(), "a record"); }
  size_t BeginList(size_t) override { return Takes(Here().is_array(), "a list") ? Here().size() : 0; }
  bool EnterMember(std::string_view key) override {
    if (!Here().is_object()) return false;
    const auto member = Here().find(key);
    if (member == Here().end()) return false;
    Enter(&*member, key);
    return true;
  }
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
  std::optional<JsonFault>* fault_;
  std::vector<std::string> names_;
};

bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '}' || c == ']') --depth;
    if ((c == '{' || c == '[') && ++depth > kMaxDepth) return true;
  }
  return false;
}

// Where the parser stopped, as line and column counted from 1, and why.
std::string ParseProblem(std::string_view text, const nlohmann::json::parse_error& error) {
  const std::string_view read = text.substr(0, std::min<size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size()));
  const size_t lineStart = read.rfind('\n');
  const size_t line = std::ranges::count(read, '\n') + 1;
  const size_t column = read.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  // The parser's own words come after its position.
  const std::string_view words(error.what());
  const size_t reason = words.find("syntax error");
  return fmt::format("line {}, column {}: {}", line, column,
                     reason == std::string_view::npos ? words : words.substr(reason));
}

}  // namespace

std::string JsonArchive::Write(const Walk& walk) {
  Writer writer;
  walk(writer);
  return std::move(writer.text);
}

bool JsonArchive::Read(std::string_view text, const Walk& walk) {
  if (NestsTooDeeply(text)) return false;
  const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return false;
  Reader reader(root);
  walk(reader);
  return true;
}

std::optional<JsonFault> JsonArchive::ReadStrictly(std::string_view text, const Walk& walk) {
  if (NestsTooDeeply(text)) return JsonFault{{}, fmt::format("the text nests deeper than {}", kMaxDepth)};
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    return JsonFault{{}, ParseProblem(text, error)};
  }
  if (!root.is_object()) return JsonFault{{}, fmt::format("{} where a record belongs", Shown(root))};
  std::optional<JsonFault> fault;
  Reader reader(root, &fault);
  walk(reader);
  return fault;
}

std::string_view JsonArchive::TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace engine
