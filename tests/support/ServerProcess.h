#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A separate tibblefold-server on a free loopback port. It is ended the hard way, as by kill -9.
class ServerProcess {
 public:
  // On a free port, or on one that an earlier server left.
  explicit ServerProcess(const std::filesystem::path& database, int port = 0) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    process_ = Spawn({"serve", "--db", database, "--port", std::to_string(port)}, output[1]);
    close(output[1]);
    std::string line;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (!line.starts_with("Serving ")) throw std::runtime_error("the server did not start");
    baseUrl_ = line.substr(line.find("http"));
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

  const std::string& BaseUrl() const { return baseUrl_; }
  int Port() const { return std::stoi(baseUrl_.substr(baseUrl_.rfind(':') + 1)); }

  // Runs an operator's command and tells whether it was carried out.
  static bool Command(std::vector<std::string> arguments) {
    int status = -1;
    waitpid(Spawn(std::move(arguments), STDOUT_FILENO), &status, 0);
    return status == 0;
  }

  // Runs an operator's command and returns what it said was wrong; empty when it was carried out.
  static std::string Refusal(std::vector<std::string> arguments) {
    const auto [carriedOut, said] = Say(std::move(arguments), false);
    return carriedOut ? std::string() : said;
  }

  // Runs an operator's command that must be carried out, and returns what it printed.
  static std::string Output(std::vector<std::string> arguments) {
    const auto [carriedOut, said] = Say(std::move(arguments), true);
    if (!carriedOut) throw std::runtime_error("the command failed");
    return said;
  }

 private:
  // Whether the command was carried out, and what it wrote to its output or to its errors.
  static std::pair<bool, std::string> Say(std::vector<std::string> arguments, bool output) {
    int heard[2];
    if (pipe(heard) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t process =
        output ? Spawn(std::move(arguments), heard[1]) : Spawn(std::move(arguments), STDOUT_FILENO, heard[1]);
    close(heard[1]);
    std::string said;
    for (char c = 0; read(heard[0], &c, 1) == 1;) said += c;
    close(heard[0]);
    int status = -1;
    waitpid(process, &status, 0);
    return {status == 0, said};
  }

  static pid_t Spawn(std::vector<std::string> arguments, int output, int errors = STDERR_FILENO) {
    arguments.insert(arguments.begin(), SERVER_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    return process;
  }

  pid_t process_;
  std::string baseUrl_;
};
