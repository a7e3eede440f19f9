// Every row has its words and its pictures.

#include <fmt/format.h>

#include <functional>
#include <set>
#include <span>

#include "content/ContentCheck.h"

namespace content {
namespace {

using Names = std::vector<std::string>;

// Frames are numbered from 00, so a character has 00 to 04.
constexpr int kCharacterFrames = 5;
constexpr int kRatFrames = 2;

// The things that have no row, because their rules are in the code.
constexpr KeyFamily kFixedTexts[] = {{"item_name_{}", 1, kItemCount}, {"food_{}", 1, kDishCount},
                                     {"periodic_attendance"},         {"periodic_visit_count"},
                                     {"periodic_number_of_kicks"},    {"periodic_minigame_play_count"}};
constexpr KeyFamily kFixedPictures[] = {
    {"item_{:02}", 1, kItemCount}, {"food_{:02}", 1, kDishCount}, {"trash_{}", 1, 5}, {"dog00_00"}};

// Type 1 and id 3 give "01_03", which serves both the text key and the prefix of the pictures.
std::string SkinKey(const Row& skin) { return fmt::format("{:02}_{:02}", skin.Int("type"), skin.Int("id")); }

// The text keys that a row of a table names or derives; empty ones stand for no text.
Names TextKeys(std::string_view table, const Row& row) {
  const std::string& id = row["id"];
  if (table == "tool") return {"tool_name_" + id, "tool_desc_" + id};
  // The condition cell holds a text key itself, unlike the id, from which the other three are
  // built.
  if (table == "staff") return {"staff_name_" + id, "staff_desc_" + id, "staff_role_" + id, row["condition"]};
  if (table == "decoration") return {"deco_name_" + row["type"] + "_" + id, "deco_desc_" + row["type"] + "_" + id};
  if (table == "customer") return {"customer_name_" + id, "customer_desc_" + id, row["desc_special"]};
  if (table == "dialogue") return {row["talker"], row["content_key"]};
  if (table == "quest") return {row["key"]};
  if (table == "tutorial") return {"tutorial_" + row["step"] + "_" + row["ui_key"]};
  if (table == "skin") return {"package_" + SkinKey(row)};
  // Tables without words of their own, such as option, ask for nothing.
  return {};
}

Names Frames(std::string_view figure, int number, int count) {
  // The doubled braces survive the first formatting as a placeholder for the frame. "dog" with
  // number 3 becomes "dog03_{:02}", and a count of 5 yields dog03_00 to dog03_04.
  const std::string pattern = fmt::format("{}{:02}_{{:02}}", figure, number);
  return KeyFamily{pattern, 0, count - 1}.Keys();
}

Names Pictures(std::string_view table, const Row& row) {
  if (table == "tool") return {fmt::format("tool_{:02}", row.Int("id"))};
  if (table == "staff") return Frames("dog", row.Int("id"), kCharacterFrames);
  if (table == "decoration") {
    // Rats are animated and have frames; any other decoration has a single picture, such as
    // "deco18_2", with its id not padded.
    if (row.Int("type") == kRatType) return Frames("rat", row.Int("id"), kRatFrames);
    return {fmt::format("deco{:02}_{}", row.Int("type"), row.Int("id"))};
  }
  if (table == "customer") {
    const Names id = SplitKey(row["id"]);
    // An id without a usable number turns into 0 instead of stopping the run; CheckReferences
    // reports the id itself.
    const auto number = static_cast<int>(ParseWhole(id.back()).value_or(0));
    return Frames(id.front() == "cat" ? "cat" : "specialguest", number, kCharacterFrames);
  }
  return {};
}

// Reports each name that a row or a family calls for and that is not there.
void CheckPresent(const Content& content, std::string_view kind, Names (*namesOf)(std::string_view, const Row&),
                  std::span<const KeyFamily> families, const std::function<bool(const std::string&)>& isPresent,
                  Findings& findings) {
  // Skips empty names, so the functions that list names can pass on optional cells as they are.
  const auto need = [&](std::string_view where, const Names& names) {
    for (const std::string& name : names) {
      if (!name.empty() && !isPresent(name)) findings.Gap(where, fmt::format("there is no {} '{}'", kind, name));
    }
  };
  for (const Schema& schema : Schemas()) {
    for (const Row& row : content[schema.name]) need(row.Where(), namesOf(schema.name, row));
  }
  // No row asks for these names, so the finding carries a general place instead.
  for (const KeyFamily& family : families) need("content", family.Keys());
}

}  // namespace

void CheckWording(const Content& content, Findings& findings) {
  // Only English counts here; a key missing from another language is not noticed.
  const auto isWorded = [&](const std::string& key) { return content.TextsOf(kEnglish).contains(key); };
  CheckPresent(content, "text", TextKeys, kFixedTexts, isWorded, findings);
}

void CheckPictures(const Content& content, const std::filesystem::path& spriteIndex, Findings& findings) {
  // One finding replaces a long list in which every picture would be missing.
  if (!exists(spriteIndex)) return findings.Gap(spriteIndex.string(), "the art has not been baked");
  std::set<std::string> sprites;
  // The table lasts only for this loop, so the set keeps its own copies of the names.
  for (const Row& row : engine::Table(spriteIndex)) sprites.insert(row["name"]);

  const auto isDrawn = [&](const std::string& name) { return sprites.contains(name); };
  CheckPresent(content, "picture", Pictures, kFixedPictures, isDrawn, findings);

  // A skin may dress only some of its kind, but it must dress someone.
  for (const Row& row : content["skin"]) {
    const std::string prefix = "skin" + SkinKey(row) + "_";
    // The set is sorted, so names with this prefix stand together from here on. If the first name
    // not below "skin01_03_" does not begin with it, none does.
    const auto next = sprites.lower_bound(prefix);
    if (next != sprites.end() && next->starts_with(prefix)) continue;
    findings.Gap(row.Where(), fmt::format("there is no picture '{}*'", prefix));
  }
}

}  // namespace content
