#pragma once

#include "core/GameConfiguration.h"
#include "core/util/Utils.h"
#include "engine/storage/Json.h"

// The form in which the save and the balance data lie on the device: JSON, enciphered with the data password.
namespace StoredRecord {

template <class Record>
std::string Write(const Record& record) {
  return Utils::Encrypt(engine::ToJson(record), GameConfiguration::GlobalSetting::DataPassword);
}

// None when the text does not decipher or parse.
template <class Record>
std::optional<Record> Read(std::string_view text) {
  const auto json = Utils::Decrypt(text, GameConfiguration::GlobalSetting::DataPassword);
  return json ? engine::FromJson<Record>(*json) : std::nullopt;
}

}  // namespace StoredRecord
