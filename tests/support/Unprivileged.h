#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

// Runs the work in a child process as a player would, without the power of root to write whatever it likes, and
// returns the message of what it threw: empty when it threw nothing. The folder becomes that player's.
inline std::string FailureOfAPlayer(const std::filesystem::path& folder, const std::function<void()>& work) {
  constexpr uid_t kNobody = 65534;
  const bool root = geteuid() == 0;
  if (root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      lchown(entry.path().c_str(), kNobody, kNobody);
    }
    chown(folder.c_str(), kNobody, kNobody);
  }
  std::array<int, 2> report{};
  if (pipe(report.data()) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    std::string failure;
    if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) failure = "cannot become an unprivileged user";
    try {
      if (failure.empty()) work();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    const ssize_t written = write(report[1], failure.data(), failure.size());
    _exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 1);
  }
  close(report[1]);
  std::string failure;
  std::array<char, 512> chunk{};
  for (ssize_t got = 0; (got = read(report[0], chunk.data(), chunk.size())) > 0;) failure.append(chunk.data(), got);
  close(report[0]);
  waitpid(child, nullptr, 0);
  return failure;
}
