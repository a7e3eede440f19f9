#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"

// Plain records as JSON. A record lists its saved members once, and their names are the keys:
//
//   struct Pickup {
//     int type = 0;
//     std::vector<float> position;
//     JSON_MEMBERS(type, position)
//   };
//   const std::string text = ToJson(pickup);
//   const std::optional<Pickup> read = FromJson<Pickup>(text);
//
// Members may be flags, numbers, enumerations, texts, moments, records, and vectors, deques or arrays of them.
// Reading forgives: an unknown key is ignored, a member that is absent or of the wrong type keeps its default, a
// number stops at the ends of its type, and an array keeps its length.
#define JSON_MEMBERS(...)                       \
  template <class Archive>                      \
  void ListMembers(Archive& archive) {          \
    archive.Members(#__VA_ARGS__, __VA_ARGS__); \
  }

// A record whose absent members a strict reading refuses, because an absent one would mean something else than its
// default, says so among its members:
//
//   static constexpr bool kEveryMemberNeeded = true;

// The same for a record whose base comes first.
#define JSON_MEMBERS_AFTER(Base, ...)           \
  template <class Archive>                      \
  void ListMembers(Archive& archive) {          \
    Base::ListMembers(archive);                 \
    archive.Members(#__VA_ARGS__, __VA_ARGS__); \
  }

namespace engine {

// The deepest that a reading nests, in records and lists.
inline constexpr int kMaxJsonDepth = 32;

// What a strict reading found wrong first. The path leads to it from the top: keys, and the positions of list elements
// counted from 0. A text that is no JSON at all has an empty path, and its problem gives the line and column.
struct JsonFault {
  std::vector<std::string> path;
  std::string problem;
};

// Walks over a record's members in order. One kind of archive writes them and another reads them.
class JsonArchive {
 public:
  using Walk = std::function<void(JsonArchive&)>;

  static std::string Write(const Walk& walk);
  // False, and nothing is walked, unless the text is one JSON object of a sane depth.
  static bool Read(std::string_view text, const Walk& walk);
  // The same, but the first member of the wrong type, a whole number with a fraction or one beyond its type's ends is
  // a fault, and so is a text that nests deeper than maxDepth. Absent keys and unknown ones are no fault.
  static std::optional<JsonFault> ReadStrictly(std::string_view text, const Walk& walk, int maxDepth = kMaxJsonDepth);

  virtual ~JsonArchive() = default;

  // The names are separated by commas.
  template <class... T>
  void Members(std::string_view names, T&... members) {
    (Member(TakeName(names), members), ...);
  }

  template <class T>
  void Member(std::string_view key, T& member) {
    if (!EnterMember(key)) return;
    Transfer(member);
    Leave();
  }

  template <class T>
  void Transfer(T& value) {
    if constexpr (requires { Value(value); }) {
      Value(value);
    } else if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      Value(number);
      value = static_cast<T>(number);
    } else if constexpr (requires { value.ListMembers(*this); }) {
      BeginRecord(requires { requires T::kEveryMemberNeeded; });
      value.ListMembers(*this);
      EndRecord();
    } else {
      TransferList(value);
    }
  }

 protected:
  virtual void Value(bool& value) = 0;
  virtual void Value(int& value) = 0;
  virtual void Value(int64_t& value) = 0;
  virtual void Value(float& value) = 0;
  virtual void Value(double& value) = 0;
  virtual void Value(std::string& value) = 0;
  virtual void Value(Moment& value) = 0;

  virtual void BeginRecord(bool /*everyMemberNeeded*/) {}
  virtual void EndRecord() {}
  // Given the length of the list in memory, answers how many elements there are to walk.
  virtual size_t BeginList(size_t size) = 0;
  virtual void EndList() {}
  virtual bool EnterMember(std::string_view key) = 0;
  virtual void EnterElement(size_t index) = 0;
  virtual void Leave() {}

 private:
  static std::string_view TakeName(std::string_view& names);

  template <class List>
  void TransferList(List& list) {
    const size_t count = BeginList(list.size());
    if constexpr (requires { list.resize(count); }) list.resize(count);
    for (size_t i = 0; i < std::min(count, list.size()); ++i) {
      EnterElement(i);
      Transfer(list[i]);
      Leave();
    }
    EndList();
  }
};

template <class Record>
std::string ToJson(const Record& record) {
  // The one member list serves both directions, so it is not const; writing changes nothing.
  return JsonArchive::Write([&](JsonArchive& archive) { archive.Transfer(const_cast<Record&>(record)); });
}

// None when the text is not a JSON object.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
  Record record{};
  if (!JsonArchive::Read(text, [&](JsonArchive& archive) { archive.Transfer(record); })) return std::nullopt;
  return record;
}

// As FromJson, but strict in what it takes.
template <class Record>
std::variant<Record, JsonFault> FromJsonStrictly(std::string_view text, int maxDepth = kMaxJsonDepth) {
  Record record{};
  auto fault = JsonArchive::ReadStrictly(text, [&](JsonArchive& archive) { archive.Transfer(record); }, maxDepth);
  if (fault) return std::move(*fault);
  return record;
}

}  // namespace engine
