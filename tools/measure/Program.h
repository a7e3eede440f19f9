#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// Another program of the build, started with these arguments, for as long as this lives.
class Program {
 public:
  Program(std::string_view name, std::string_view arguments)
      : name_(name), output_(popen(fmt::format("'{}' {}", Path(name), arguments).c_str(), "r"), pclose) {}

  // Waits for it.
  std::string NextLine() {
    char line[256] = {};
    if (!output_ || !std::fgets(line, sizeof line, output_.get())) throw std::runtime_error(name_ + " gave no answer");
    return line;
  }

 private:
  static std::string Path(std::string_view name) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
  }

  std::string name_;
  std::unique_ptr<FILE, int (*)(FILE*)> output_;
};
