#include "engine/base/Assets.h"

#include <fstream>
#include <sstream>

namespace engine::Assets {

std::filesystem::path Path(std::string_view name) {
  static const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder / name;
}

std::string Read(std::string_view name) {
  const std::ifstream file(Path(name), std::ios::binary);
  if (!file) throw std::runtime_error("missing asset " + Path(name).string());
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

}  // namespace engine::Assets
