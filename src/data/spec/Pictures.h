#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/spec/GameSpec.h"

// The picture that shows a row, by its name in the baked art. Balance data may be made for a later version of the game,
// with rows that this one has no pictures for: the game leaves those rows out of play, and the server's operator is
// told of them.
namespace SpecPictures {

// The first frame of a figure, or the one picture of a thing; none for a row that is not drawn by itself.
std::optional<std::string> Of(const ToolSpecData& row);
std::optional<std::string> Of(const CustomerSpecData& row);
std::optional<std::string> Of(const DecorationSpecData& row);

// Each row whose picture `drawn` does not know, as one line that names the row and the picture.
std::vector<std::string> Undrawn(const GameSpec& data, const std::function<bool(std::string_view)>& drawn);

}  // namespace SpecPictures
