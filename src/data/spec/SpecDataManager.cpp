#include "data/spec/SpecDataManager.h"

#include "core/GameConfiguration.h"
#include "core/Prelude.h"
#include "core/util/FindBy.h"
#include "data/StoredRecord.h"
#include "data/spec/SpecCheck.h"
#include "engine/base/Assets.h"
#include "engine/storage/Preferences.h"
#include "server/NetRequests.h"

namespace {

constexpr std::string_view kCacheKey = "spec_local";
constexpr std::string_view kVersionKey = "spec_version";
constexpr std::string_view kBuiltInAsset = "local_spec";

// The built-in balance data in the stored form, under this profile's password.
std::string BuiltInCopy() {
  using namespace GameConfiguration::GlobalSetting;
  std::string copy = Assets::Read(kBuiltInAsset);
  if (DataPassword == DefaultDataPassword) return copy;
  return Utils::Encrypt(Utils::Decrypt(copy, DefaultDataPassword).value_or(""), DataPassword);
}

template <class Map, class Key>
typename Map::mapped_type FindRow(const Map& table, const Key& key) {
  const auto entry = table.find(key);
  return entry == table.end() ? nullptr : entry->second;
}

bool LoadStored(std::string_view enciphered) {
  auto data = StoredRecord::Read<GameSpec>(enciphered);
  return data && SpecDataManager::LoadSpecData(std::move(*data));
}

// The built-in texts by key, read when first needed. They stay for the run.
const SpecDataManager::ByText<LocalizeSpecData>& BuiltInTexts() {
  static const auto texts = [] {
    SpecDataManager::ByText<LocalizeSpecData> byKey;
    for (auto& row : StoredRecord::Read<GameSpec>(BuiltInCopy()).value_or(GameSpec()).spec_localizing) {
      byKey.try_emplace(row.key, std::move(row));
    }
    return byKey;
  }();
  return texts;
}

// A server may hand out a copy published for an earlier version of the game, which lacks the texts that came after.
// The built-in copy has them, in every language.
void AddTextsOfTheBuiltInCopy() {
  for (const auto& [key, row] : BuiltInTexts()) SpecDataManager::localizedTextDictionary.try_emplace(key, &row);
}

// The cached copy of an earlier download, or of the built-in one.
bool LoadCached() {
  if (!LoadStored(Preferences::GetString(kCacheKey))) return false;
  AddTextsOfTheBuiltInCopy();
  return true;
}

bool IsNewerThanCache(const std::vector<SpecVersion>& listed) {
  const auto stored = FromJson<ResPacketGetSpecVersion>(Preferences::GetString(kVersionKey));
  if (!stored || stored->spec_version.size() != listed.size()) return true;
  return std::ranges::any_of(listed, [&](const SpecVersion& part) {
    const auto cached = std::ranges::find(stored->spec_version, part.spec_key, &SpecVersion::spec_key);
    return cached == stored->spec_version.end() || cached->version < part.version;
  });
}

}  // namespace

void SpecDataManager::Initialize() { CheckSpecVersions(); }

void SpecDataManager::CheckSpecVersions() {
  NetRequsetGetSpecVersion::Post([this](const auto& reply) {
    if (reply && !reply->spec_version.empty()) {
      OnResponseGetSpecVersion(*reply);
    } else {
      StartRoutine(AskAgainLater());
    }
  });
}

void SpecDataManager::OnResponseGetSpecVersion(const ResPacketGetSpecVersion& versions) {
  if (versions.spec_version.front().version <= GameConfiguration::LocalSpecVersion) {
    Preferences::SetString(kCacheKey, BuiltInCopy());
    // The stored versions described the download that has just been replaced.
    Preferences::DeleteKey(kVersionKey);
    if (!LoadStored(Preferences::GetString(kCacheKey))) Download(versions);
  } else if (IsNewerThanCache(versions.spec_version) || !LoadCached()) {
    Download(versions);
  }
}

void SpecDataManager::Download(const ResPacketGetSpecVersion& versions) {
  NetRequsetGetSpec::Post([this, versions](std::optional<std::string_view> body) {
    auto reply = body ? engine::FromJsonStrictly<ResPacketGetSpec>(*body)
                      : std::variant<ResPacketGetSpec, engine::JsonFault>(engine::JsonFault());
    const auto* fault = std::get_if<engine::JsonFault>(&reply);
    // What is no JSON record at all is no reply; the server may have been out of reach.
    if (fault && fault->path.empty()) return DownloadFailed();
    if (fault || !OnResponseGetSpec(std::get<ResPacketGetSpec>(reply), versions)) UseEarlierCopy();
  });
}

// A server that lists a newer copy but never hands it over, for instance because it is too large to download, does
// not keep the player from playing: after a few tries the copy from before goes on.
void SpecDataManager::DownloadFailed() {
  if (++failedDownloads < kDownloadTries) {
    StartRoutine(AskAgainLater());
  } else {
    UseEarlierCopy();
  }
}

bool SpecDataManager::OnResponseGetSpec(ResPacketGetSpec& reply, const ResPacketGetSpecVersion& versions) {
  if (!LoadSpecData(std::move(reply.data))) return false;
  AddTextsOfTheBuiltInCopy();
  Preferences::SetString(kCacheKey, StoredRecord::Write(gameSpec));
  Preferences::SetString(kVersionKey, ToJson(versions));
  return true;
}

// Asking again for a copy that the game refuses would only bring it again. The versions stay as they were, so the next
// run asks once more, by when the server may offer another.
void SpecDataManager::UseEarlierCopy() {
  if (!LoadCached() && !LoadBuiltIn()) StartRoutine(AskAgainLater());
}

Routine SpecDataManager::AskAgainLater() {
  co_await NetworkManager::RetryPause();
  CheckSpecVersions();
}

bool SpecDataManager::LoadBuiltIn() { return LoadStored(BuiltInCopy()); }

std::string SpecDataManager::BuiltInText(std::string_view key) {
  const auto row = BuiltInTexts().find(key);
  return row == BuiltInTexts().end() ? std::string(key) : row->second.value();
}

bool SpecDataManager::LoadSpecData(GameSpec data) {
  if (SpecCheck::Problem(data)) return false;

  decltype(decorationSpecDictionary) decorations;
  for (const auto& row : data.spec_decoration) decorations[row.type][row.id] = &row;
  decltype(toolSpecDictionary) tools;
  for (const auto& row : data.spec_tool) tools.emplace(row.id, &row);
  decltype(localizedTextDictionary) texts;
  for (const auto& row : data.spec_localizing) {
    if (!row.key.empty()) texts.emplace(row.key, &row);
  }
  decltype(Options) options;
  for (const auto& row : data.spec_option) options.emplace(row.option_key, row.option_value);
  decltype(skinSpecDic) skins;
  for (const auto& row : data.spec_skin) skins.emplace(row.Key(), &row);

  // Moving a vector leaves its rows where they are.
  gameSpec = std::move(data);
  decorationSpecDictionary = std::move(decorations);
  toolSpecDictionary = std::move(tools);
  localizedTextDictionary = std::move(texts);
  Options = std::move(options);
  skinSpecDic = std::move(skins);
  Initialized = true;
  return true;
}

const ToolSpecData* SpecDataManager::GetToolSpec(int id) { return FindRow(toolSpecDictionary, id); }
const StaffSpecData* SpecDataManager::GetStaffSpec(int id) {
  return FindBy(gameSpec.spec_staff, &StaffSpecData::id, id);
}

const DecorationSpecData* SpecDataManager::GetDecorationSpec(int type, int slot) {
  const auto levels = decorationSpecDictionary.find(type);
  if (levels == decorationSpecDictionary.end() || slot < 0 || slot >= DecorationSpecData::SERIES) return nullptr;
  return levels->second[slot];
}

const CustomerSpecData* SpecDataManager::GetCustomerSpecData(std::string_view id) {
  return FindBy(gameSpec.spec_customer, &CustomerSpecData::id, id);
}

const SkinSpecData* SpecDataManager::GetSkinSpec(std::string_view key) { return FindRow(skinSpecDic, key); }

const SkinSpecData* SpecDataManager::GetSkinSpec(eSkinType type, int index) {
  return GetSkinSpec(SkinKey{type, index}.ToString());
}

const QuestSpecData* SpecDataManager::GetQuestSpec(int id) {
  return id >= 1 && id <= std::ssize(gameSpec.spec_quest) ? &gameSpec.spec_quest[id - 1] : nullptr;
}
