#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/spec/GameSpec.h"

// The rules that a copy of the balance data must meet before the game puts it in use: every table and row that play
// needs, each id that the game or another table names, unique ids, and numbers within the ranges that play counts,
// divides and draws with. The server's operator tool applies them too, so that it never publishes a copy that every
// game would refuse; for that they know the rows' records and nothing else of the game.
namespace SpecCheck {

// The largest balance data that a game downloads, as JSON text, with room for the reply around it.
size_t LargestText();
// Why balance data of this size is refused, for one beyond LargestText(); one whose size is not exact is known only to
// be larger.
std::string TooLarge(size_t size, bool exact = true);

// Why the game would refuse the copy, as one line that names the table, the row and the field; none when it would
// put it in use.
std::optional<std::string> Problem(const GameSpec& data);
// The same for balance data as the server hands it out, as JSON text: its size, its syntax and the types of its values
// as well.
std::optional<std::string> Problem(std::string_view json);
// Reads a copy as the server hands it out, or tells why the game would refuse it.
std::optional<GameSpec> Read(std::string_view json, std::string& problem);

// The keys that the game reads and that every copy must have: the options, with whether the game divides by each;
// the dialogues that it starts by itself, besides the guides and those of the dogs; the tutorial's steps.
struct RequiredOption {
  std::string key;
  bool divisor = false;
};
std::vector<RequiredOption> RequiredOptions();
std::vector<std::string> RequiredDialogues();
std::vector<int> RequiredTutorialSteps();
// The texts that the rows name or derive, each with an English text in every copy, and the row that names it.
struct NamedText {
  std::string key;
  std::string namer;
};
std::vector<NamedText> NamedTexts(const GameSpec& data);

// When the copy makes games of this version and older update before they play: what that means, in one line.
std::optional<std::string> ForcedUpdate(const GameSpec& data);

}  // namespace SpecCheck
