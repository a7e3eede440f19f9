#include "data/spec/SkinKey.h"

#include "engine/base/Format.h"

std::optional<SkinKey> SkinKey::Parse(std::string_view key) {
  const auto pieces = engine::Split(key, '_');
  if (pieces.size() != 2) return std::nullopt;
  const auto type = engine::ParseInt(pieces[0]);
  const auto index = engine::ParseInt(pieces[1]);
  if (!type || !index) return std::nullopt;
  return SkinKey{static_cast<eSkinType>(*type), *index};
}

std::string SkinKey::ToString() const { return fmt::format("{:02}_{:02}", static_cast<int>(type), index); }
