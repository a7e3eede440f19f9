#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <cmath>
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

  template <class T>
  void Real(T value) {
    fmt::format_to(std::back_inserter(text), "{}", std::isfinite(value) ? value : 0);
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

class Reader final : public JsonArchive {
 public:
  explicit Reader(const nlohmann::json& root) : path_{&root} {}

 private:
  const nlohmann::json& Here() const { return *path_.back(); }

  void Value(bool& value) override {
    if (Here().is_boolean()) value = Here().get<bool>();
  }
  void Value(int& value) override {
    if (Here().is_number()) value = SaturateCast<int>(Here().get<double>());
  }
  void Value(int64_t& value) override {
    if (Here().is_number_unsigned()) {
      value = static_cast<int64_t>(std::min<uint64_t>(Here().get<uint64_t>(), INT64_MAX));
    } else if (Here().is_number_integer()) {
      value = Here().get<int64_t>();
    } else if (Here().is_number()) {
      value = SaturateCast<int64_t>(Here().get<double>());
    }
  }
  void Value(float& value) override {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (Here().is_number()) value = static_cast<float>(std::clamp(Here().get<double>(), -kLargest, kLargest));
  }
  void Value(double& value) override {
    if (Here().is_number()) value = Here().get<double>();
  }
  void Value(std::string& value) override {
    if (Here().is_string()) value = Here().get_ref<const std::string&>();
  }
  void Value(Moment& value) override {
    if (Here().is_string()) value = Moment::Parse(Here().get_ref<const std::string&>());
  }

  size_t BeginList(size_t) override { return Here().is_array() ? Here().size() : 0; }
  bool EnterMember(std::string_view key) override {
    const auto member = Here().find(key);
    if (member == Here().end()) return false;
    path_.push_back(&*member);
    return true;
  }
  void EnterElement(size_t index) override { path_.push_back(&Here()[index]); }
  void Leave() override { path_.pop_back(); }

  std::vector<const nlohmann::json*> path_;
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

std::string_view JsonArchive::TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace engine
