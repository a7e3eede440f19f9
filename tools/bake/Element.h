#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

// An XML element with all that it holds. A run of text is a child without a tag.
struct Element {
  // The root of a file. Throws an error that names file and line.
  static Element Load(const std::filesystem::path& file);

  // Empty when there is no such attribute.
  const std::string& operator[](const std::string& attribute) const;
  void AppendXml(std::string& xml) const;

  // Visits this element and all below it, parents first.
  void Walk(const auto& visit) const {
    visit(*this);
    for (const Element& child : children) child.Walk(visit);
  }

  std::string tag;
  std::map<std::string, std::string> attributes;
  std::vector<Element> children;
  std::string text;
  int line = 0;
};

}  // namespace bake
