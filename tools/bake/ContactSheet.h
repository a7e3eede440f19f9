#pragma once

#include <filesystem>
#include <string>

namespace bake {

struct Atlas;

// Pictures of a rendered atlas for people to judge, each sprite above its name: ATLAS.png, ATLAS-2.png and so on.
void WriteContactSheets(Atlas& atlas, const std::filesystem::path& folder);
void RemoveContactSheets(const std::string& atlas, const std::filesystem::path& folder);

}  // namespace bake
