#include "engine/storage/Profile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/platform/Device.h"

namespace engine::Profile {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;
// The system lets go of a lock when its process dies, so a crash never leaves the profile held.
int lockFile = -1;
std::map<std::string, std::string> secrets;

[[noreturn]] void FailToWrite(const fs::path& folder, std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot write to the profile {}: {}", folder.string(), reason));
}

// No game can be played in a folder that it cannot write to.
[[noreturn]] void FailToOpen(const fs::path& folder, std::string_view reason) {
  FailToWrite(folder, fmt::format("{}; let its owner write to it (chmod u+w), or choose another folder", reason));
}

// The file appears whole or not at all, even if the power fails.
void WriteSafely(const fs::path& file, std::string_view text) {
  const std::string draft = file.string() + ".new";
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  const bool written =
      descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
  const int problem = errno;
  if (descriptor >= 0) close(descriptor);
  if (!written) FailToWrite(openFolder, std::strerror(problem));
  fs::rename(draft, file);
}

std::string ReadOrMakeSecret(const fs::path& file) {
  std::string secret;
  if (std::ifstream(file) >> secret) return secret;
  secret = Device::RandomToken();
  WriteSafely(file, secret + '\n');
  return secret;
}

}  // namespace

fs::path DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "tibblefold";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tibblefold";
  throw std::runtime_error("there is no home folder for the profile: name one with --profile");
}

void Open(const fs::path& folder) {
  Close();
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
  if (error) FailToWrite(folder, error.message());
  if (access(folder.c_str(), W_OK) != 0) FailToOpen(folder, std::strerror(errno));

  lockFile = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lockFile < 0) FailToOpen(folder, std::strerror(errno));
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
    Close();
    throw std::runtime_error(fmt::format("the profile {} is in use by another running game", folder.string()));
  }
  openFolder = fs::absolute(folder);
}

void Close() {
  if (lockFile >= 0) close(lockFile);
  lockFile = -1;
  openFolder.clear();
  secrets.clear();
}

bool IsOpen() { return !openFolder.empty(); }

fs::path Path(std::string_view name) {
  if (!IsOpen()) throw std::logic_error("no profile is open");
  return openFolder / name;
}

fs::path CacheFolder() {
  const fs::path folder = Path("cache");
  std::error_code leftToTheWriter;
  fs::create_directory(folder, leftToTheWriter);
  return folder;
}

std::string Secret(std::string_view name) {
  std::string& secret = secrets[std::string(name)];
  if (secret.empty()) secret = IsOpen() ? ReadOrMakeSecret(Path(name)) : Device::RandomToken();
  return secret;
}

}  // namespace engine::Profile
