#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The content that the build has baked, found in ../assets seen from the program's folder.
namespace engine::Assets {

std::filesystem::path Path(std::string_view name);
// The whole file. Throws std::runtime_error, naming the asset, when it is missing.
std::string Read(std::string_view name);
// Fills `into` from that far into the file, which is kept open for the next part. Throws as Read does, and when the
// file is shorter.
void ReadPart(std::string_view name, size_t offset, std::span<std::byte> into);

}  // namespace engine::Assets
