#include "core/GameConfiguration.h"

#include <map>

#include "engine/base/Table.h"

void GameConfiguration::Load(const std::filesystem::path& file) {
  using namespace GlobalSetting;
  const std::map<std::string, std::string*> settings = {
      {"URL", &URL},
      {"DataPassword", &DataPassword},
      {"SdkKey", &SdkKey},
      {"RewardedAdUnitId", &RewardedAdUnitId},
      {"StoreURL", &StoreURL},
      {"OtherGameURL", &OtherGameURL},
      {"PrivacyURL", &PrivacyURL},
      {"SocialURL", &SocialURL},
      {"SupportMail", &SupportMail},
  };
  if (!std::filesystem::exists(file)) return;
  const engine::Table table(file);
  if (table.columns() != std::vector<std::string>{"key", "value"}) {
    throw std::runtime_error(file.string() + ": the first row must name the columns key and value");
  }
  for (const auto& row : table) {
    const auto setting = settings.find(row["key"]);
    if (setting == settings.end()) row.Fail("there is no setting '" + row["key"] + "'");
    *setting->second = row["value"];
  }
}
