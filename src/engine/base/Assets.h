#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The content that the build has baked, found in ../assets seen from the program's folder.
namespace engine::Assets {

std::filesystem::path Path(std::string_view name);
// The whole file. Throws std::runtime_error, naming the asset, when it is missing.
std::string Read(std::string_view name);

}  // namespace engine::Assets
