#include "break/Process.h"

#include <execinfo.h>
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

// Says where the process was when it was found hung, then dies of the alarm as before.
void TellWhereHung(int signal) {
  constexpr int kDeepest = 64;
  void* frames[kDeepest];
  constexpr std::string_view kHeading = "hung here (addr2line -Cfpe BINARY ADDRESS...):\n";
  (void)!write(STDERR_FILENO, kHeading.data(), kHeading.size());
  backtrace_symbols_fd(frames, backtrace(frames, kDeepest), STDERR_FILENO);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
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

void Process::StillAlive() {
  static const bool told = [] {
    // The first backtrace loads what it needs, which a signal handler may not.
    void* frame = nullptr;
    backtrace(&frame, 1);
    return std::signal(SIGALRM, TellWhereHung) != SIG_ERR;
  }();
  (void)told;
  alarm(kHungSeconds);
}

int Process::RunAll(int count, int atOnce, const std::function<void(int)>& job) {
  int failed = 0;
  for (int started = 0, ended = 0; ended < count; ++ended) {
    for (; started < count && started - ended < atOnce; ++started) Process([&] { job(started); });
    if (WaitFor(-1) != 0) ++failed;
  }
  return failed;
}
