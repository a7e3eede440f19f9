#pragma once

#include <filesystem>

#include "core/Prelude.h"

// Stands in for a phone's share sheet. It shows the picture, the game's invitation and its store link, says where the
// picture's file is, and reports whether the player chose to share. It exists only while it is shown.
class ShareSheet final : public SingletonComponent<ShareSheet> {
 public:
  struct Result {
    bool shared = false;
    // The identifier of the chosen app; empty when there is none.
    std::string app;
  };
  // Called exactly once.
  using Handler = std::function<void(const Result&)>;

  static constexpr std::string_view kPictureName = "shared img.png";

  // Photographs the world and offers the picture, to that app if one is named.
  static void ShareScreen(std::string targetApp, Handler handler);
  static void ShareText(Handler handler);

  ShareSheet(std::filesystem::path file, std::string targetApp, Handler handler)
      : file(std::move(file)), targetApp(std::move(targetApp)), handler(std::move(handler)) {}

  void Cancel() { Report({}); }

 private:
  static void Open(std::filesystem::path file, std::string targetApp, Handler handler);
  void Awake() override;
  View Preview() const;
  void Report(const Result& result);

  std::filesystem::path file;
  std::string targetApp;
  Handler handler;
};
