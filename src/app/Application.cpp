#include "app/Application.h"

#include "backend/Server.h"
#include "core/GameConfiguration.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "engine/platform/Device.h"
#include "engine/storage/Profile.h"

Application::Application(const Options& options) {
  if (!options.language.empty()) Device::SetLanguage(options.language);
  Profile::Open(options.profile.empty() ? Profile::DefaultFolder() : options.profile);
  GameConfiguration::Load(Profile::Path("settings.tsv"));
  GameConfiguration::DebugMode = options.debug;
  Preferences::Open(Profile::Path("preferences.db"));

  std::string& url = GameConfiguration::GlobalSetting::URL;
  if (!options.server.empty()) url = options.server;
  if (url.empty()) {
    server_ = std::make_unique<backend::Server>(backend::Server::Options{
        .database = Profile::Path("server.db"), .clock = [] { return Clock::Now().UnixMilliseconds(); }});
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
