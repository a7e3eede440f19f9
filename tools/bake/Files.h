/*
 * Reads and writes whole files as strings, in binary mode so that line ends stay as they are.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bake {

namespace fs = std::filesystem;

// Empty when there is no such file.
inline std::string ReadFile(const fs::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(content).str();
}

inline void WriteFile(const fs::path& file, std::string_view content) {
  std::ofstream output(file, std::ios::binary);
  // Flushed here, because a failure in the stream's destructor would go unnoticed.
  if (!(output << content).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
