/*
 * Turns asset names into paths and reads files whole through Read or in pieces through ReadPart.
 * ReadPart keeps one OpenFile for each name in a static map, and its mutex is held during the read
 * too, so threads take turns. Both end in Missing, which throws, when they fail.
 */
#include "engine/base/Assets.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

namespace engine::Assets {
namespace {

class OpenFile {
 public:
  // A failed open leaves a negative descriptor. The destructor skips it, and pread fails on it, so
  // a missing file shows up at the first read of a byte or more.
  explicit OpenFile(const std::filesystem::path& path) : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  // Whether all of it was read.
  bool Read(size_t offset, std::span<std::byte> into) const {
    while (!into.empty()) {
      // pread may deliver less than was asked for: if 60 of 100 bytes arrive, the next round asks
      // for 40 at offset + 60. Zero means the end of the file.
      const ssize_t read = pread(descriptor_, into.data(), into.size(), static_cast<off_t>(offset));
      if (read <= 0) return false;
      into = into.subspan(static_cast<size_t>(read));
      offset += static_cast<size_t>(read);
    }
    return true;
  }

 private:
  int descriptor_;
};

[[noreturn]] void Missing(std::string_view name) { throw std::runtime_error("missing asset " + Path(name).string()); }

}  // namespace

std::filesystem::path Path(std::string_view name) {
  // Found once, from the program's own location and not the working directory: /game/bin/app leads
  // to /game/assets.
  static const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder / name;
}

std::string Read(std::string_view name) {
  const std::ifstream file(Path(name), std::ios::binary);
  if (!file) Missing(name);
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void ReadPart(std::string_view name, size_t offset, std::span<std::byte> into) {
  static std::mutex guard;
  static std::map<std::string, std::unique_ptr<OpenFile>, std::less<>> files;
  const std::scoped_lock lock(guard);
  auto found = files.find(name);
  if (found == files.end()) found = files.emplace(name, std::make_unique<OpenFile>(Path(name))).first;
  if (found->second->Read(offset, into)) return;
  // It may be there next time.
  files.erase(found);
  Missing(name);
}

}  // namespace engine::Assets
