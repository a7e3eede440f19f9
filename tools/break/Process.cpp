#include "break/Process.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

namespace {

constexpr unsigned kHungSeconds = 120;

int WaitFor(pid_t process) {
  int status = -1;
  waitpid(process, &status, 0);
  return status;
}

void RequireSuccess(int status) {
  if (status == 0) return;
  if (!WIFSIGNALED(status)) throw std::runtime_error("the game failed");
  throw std::runtime_error(WTERMSIG(status) == SIGALRM ? "the game hung" : strsignal(WTERMSIG(status)));
}

}  // namespace

Process::Process(const std::function<void()>& run) {
  std::fflush(nullptr);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start a process");
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int result = 0;
  try {
    run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    result = 1;
  }
  std::exit(result);
}

bool Process::Running() const {
  siginfo_t ended{};
  return waitid(P_PID, id_, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
}

void Process::Join() const { RequireSuccess(WaitFor(id_)); }

void Process::Kill() const {
  kill(id_, SIGKILL);
  const int status = WaitFor(id_);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) RequireSuccess(status);
}

void Process::StillAlive() { alarm(kHungSeconds); }

int Process::RunAll(int count, int atOnce, const std::function<void(int)>& job) {
  int failed = 0;
  for (int started = 0, ended = 0; ended < count; ++ended) {
    for (; started < count && started - ended < atOnce; ++started) Process([&] { job(started); });
    if (WaitFor(-1) != 0) ++failed;
  }
  return failed;
}
