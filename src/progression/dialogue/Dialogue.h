#pragma once

#include <memory>
#include <string>
#include <vector>

struct DialogueSpecData;

// A scripted conversation of one or more pages. It announces each page and its end on the event bus, and its last
// page may do something: open a window, pay a reward, move the guide on.
class Dialogue : public std::enable_shared_from_this<Dialogue> {
 public:
  explicit Dialogue(std::string key) : key(std::move(key)) {}

  // Among pages of one number, the one added first comes first.
  void AddPage(const DialogueSpecData& row);
  void Start();
  void Next();

  const DialogueSpecData& Current() const { return *dialogueSpecDataList[page - 1]; }
  const std::string& Talker() const;
  // The current page's text in the player's language, with the names and numbers of its event filled in.
  std::string Content() const;
  int LastPage() const { return static_cast<int>(dialogueSpecDataList.size()); }

  const std::string key;
  std::vector<const DialogueSpecData*> dialogueSpecDataList;
  // From 1.
  int page = 1;
  bool end = false;

 private:
  void ShowPage(int number);
  void Finish();
};
