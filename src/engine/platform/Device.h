#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// The languages that the game tells apart, numbered as phones number them.
enum class SystemLanguage {
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
};

// What the game may know about the machine it runs on.
namespace Device {

struct LanguageInfo {
  SystemLanguage language;
  std::string_view code;  // Its column of the text table: "kr".
  std::string_view tag;   // BCP 47, for choosing fonts and breaking lines: "ko".
  std::string_view name;  // "Korean"
};

// Every language, in the order of the text table's columns.
std::span<const LanguageInfo> Languages();
// The language of a POSIX locale such as "zh_TW.UTF-8"; English for one that the game does not know.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The language of the user's locale, unless another was set.
SystemLanguage Language();
std::string_view LanguageCode();
std::string_view LanguageTag();
std::string_view LanguageName();
// Sets the language by its code. Throws std::runtime_error, listing the codes, for an unknown one.
void SetLanguage(std::string_view code);

// Random and kept in the profile. The server knows a guest by it, so it must stay unguessable, and it never leaves the
// device but to the game's own server.
std::string UniqueIdentifier();
// Twelve hexadecimal digits by which support and services can tell this device from others. The identifier cannot be
// had back from them, so they may be shown and sent anywhere.
std::string Fingerprint();
std::string Model();
std::string OperatingSystem();

// 128 bits from the system's secure source, as 32 hexadecimal digits.
std::string RandomToken();

}  // namespace Device
}  // namespace engine
