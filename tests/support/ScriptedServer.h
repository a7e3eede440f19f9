#pragma once

#include <memory>
#include <string>
#include <vector>

// An HTTP server on loopback that says what it is told to, for the replies that the real one never gives. The game
// talks to it from its construction on. A path without a script gets a 500.
class ScriptedServer {
 public:
  ScriptedServer();
  ~ScriptedServer();

  void Answer(const std::string& path, std::string body, int status = 200);
  // Keeps the requests to a path open without an answer, until Answer is called for it or the server ends.
  void Hold(const std::string& path);
  // The bodies of the requests to a path so far.
  std::vector<std::string> Requests(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
