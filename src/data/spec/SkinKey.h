#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Who can wear a skin. Each type wears at most one at a time.
enum class eSkinType { None, Cat, Dog, Extra, Cat2, Cat3, Cat4 };

inline constexpr std::array kSkinTypes{eSkinType::Cat,  eSkinType::Dog,  eSkinType::Extra,
                                       eSkinType::Cat2, eSkinType::Cat3, eSkinType::Cat4};

// Names one skin. As text it is the two numbers with two digits each: "01_03".
struct SkinKey {
  eSkinType type = eSkinType::None;
  int index = 0;

  // None unless the text is two numbers joined by "_".
  static std::optional<SkinKey> Parse(std::string_view key);
  std::string ToString() const;
  bool operator==(const SkinKey&) const = default;
};
