#include "app/Application.h"

#include "backend/Server.h"
#include "core/GameConfiguration.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "engine/platform/Device.h"
#include "engine/storage/Profile.h"

namespace {

// The game's own server, on a database in the profile. The device keeps the player's save as well, so a database
// that is found damaged is set aside and a new one begun: the device's save loads as usual, and the next server save
// brings it to the new database.
std::unique_ptr<backend::Server> StartOwnServer() {
  return std::make_unique<backend::Server>(backend::Server::Options{
      .database = Profile::Path("server.db"),
      .clock = [] { return Clock::Now().UnixMilliseconds(); },
      .renewsDamagedDatabase = true,
  });
}

}  // namespace

Application::Application(const Options& options) {
  if (!options.language.empty()) Device::SetLanguage(options.language);
  Profile::Open(options.profile.empty() ? Profile::DefaultFolder() : options.profile);
  GameConfiguration::Load(Profile::Path("settings.tsv"));
  GameConfiguration::DebugMode = options.debug;
  Preferences::Open(Profile::Path("preferences.db"));

  std::string& url = GameConfiguration::GlobalSetting::URL;
  const std::string setting = options.server.empty() ? Profile::Path("settings.tsv").string() + ": URL" : "--server";
  try {
    url = GameConfiguration::ServerAddress(options.server.empty() ? url : options.server);
  } catch (const std::runtime_error& error) {
    // Quoted with its control characters escaped, so that the reason stays on one line.
    throw std::runtime_error(fmt::format("{} {:?} is no address of a game server: {}", setting,
                                         options.server.empty() ? url : options.server, error.what()));
  }
  if (url.empty()) {
    server_ = StartOwnServer();
    url = server_->BaseUrl();
  }
}

Application::~Application() {
  if (PlayerDataManager::Exists()) Player().FlushSave();
}

Application::Storage::~Storage() {
  Preferences::Close();
  Profile::Close();
}

void Application::Start(const SceneLoader& firstScene) { firstScene(); }
