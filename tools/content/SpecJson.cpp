/*
 * Turns the tables into one JSON object: an array of records for each schema, and one more array
 * that merges the texts of the languages by key. The ordered JSON type keeps members as they were
 * inserted, so the order of schemas and columns is also the order of the output.
 */
#include "content/SpecJson.h"

#include <nlohmann/json.hpp>

#include "content/Content.h"

namespace content {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const std::string& cell, CellType type) {
  if (type == CellType::Text) return cell;
  if (type == CellType::Float) return ParseReal(cell).value();
  return ParseWhole(cell, type).value();
}

Json BalanceRows(const Content& content, const Schema& schema) {
  Json rows = Json::array();
  for (const Row& row : content[schema.name]) {
    Json& record = rows.emplace_back();
    for (const Column& column : schema.columns) record[column.name] = ToJson(row[column.name], column.type);
  }
  return rows;
}

Json TextRows(const Content& content) {
  Json rows = Json::array();
  // The English keys decide the rows. A key that only another language has is left out, and a
  // missing translation becomes an empty string.
  for (const auto& [key, english] : content.TextsOf(kEnglish)) {
    Json& record = rows.emplace_back();
    record["key"] = key;
    for (const std::string_view language : kLanguages) {
      const Content::Texts& texts = content.TextsOf(language);
      const auto found = texts.find(key);
      record[language] = found == texts.end() ? "" : (*found->second)["text"];
    }
  }
  return rows;
}

}  // namespace

std::string ToSpecJson(const Content& content) {
  Json spec;
  for (const Schema& schema : Schemas()) {
    // The texts have their place among the tables, between the quests and the tutorial.
    if (schema.name == "tutorial") spec["spec_localizing"] = TextRows(content);
    spec["spec_" + std::string(schema.name)] = BalanceRows(content, schema);
  }
  return spec.dump();
}

}  // namespace content
