/*
 * Turns an XML file into a tree of elements, and a tree back into text. GLib's parser calls the
 * three handlers as it meets tags and text, and they share one stack of open elements whose last
 * entry is the one being filled. An element moves into its parent at its end tag, so the tree is
 * complete only after the whole parse.
 */
#include "Element.h"

#include <fmt/format.h>
#include <glib.h>

#include "Files.h"

namespace bake {
namespace {

// The elements that the parser has entered and not yet left, below one that stands for the document.
std::vector<Element>& OpenElements(gpointer data) { return *static_cast<std::vector<Element>*>(data); }

void OnStart(GMarkupParseContext* context, const char* tag, const char** names, const char** values, gpointer data,
             GError** error) {
  Element element{.tag = tag};
  int column = 0;
  g_markup_parse_context_get_position(context, &element.line, &column);
  // The parser has already looked at the next character, which may have been the line's end.
  if (column == 1) --element.line;
  for (; *names; ++names, ++values) {
    // emplace keeps the first value when a name comes twice. A GError must not be set over
    // another, so only the first duplicate is reported.
    if (!element.attributes.emplace(*names, *values).second && !*error) {
      g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_PARSE, "<%s> has two attributes '%s'", tag, *names);
    }
  }
  OpenElements(data).push_back(std::move(element));
}

void OnEnd(GMarkupParseContext*, const char*, gpointer data, GError**) {
  auto& open = OpenElements(data);
  // The parent lies just below the top. For the root element that is the document's entry: with
  // two open, the index is 0.
  open[open.size() - 2].children.push_back(std::move(open.back()));
  open.pop_back();
}

void OnText(GMarkupParseContext*, const char* characters, gsize size, gpointer data, GError**) {
  const std::string text(characters, size);
  // Blank runs between tags are dropped; other text is kept whole, with its outer spaces.
  if (text.find_first_not_of(" \t\r\n") != text.npos) OpenElements(data).back().children.push_back({.text = text});
}

void AppendEscaped(std::string& xml, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': xml += "&amp;"; break;
      case '<': xml += "&lt;"; break;
      case '"': xml += "&quot;"; break;
      default: xml += c;
    }
  }
}

}  // namespace

Element Element::Load(const fs::path& file) {
  static constexpr GMarkupParser kParser{OnStart, OnEnd, OnText};
  const std::string xml = ReadFile(file);
  std::vector<Element> open(1);
  g_autoptr(GMarkupParseContext) context =
      g_markup_parse_context_new(&kParser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr);
  g_autoptr(GError) error = nullptr;
  // A missing file reads as empty text, which GLib refuses, so that also ends in the exception
  // below.
  if (!g_markup_parse_context_parse(context, xml.data(), std::ssize(xml), &error) ||
      !g_markup_parse_context_end_parse(context, &error)) {
    int line = 0, column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), column == 1 ? line - 1 : line, error->message));
  }
  auto& roots = open.front().children;
  if (roots.size() != 1) throw std::runtime_error(file.string() + ":1: expected one root element");
  return std::move(roots.front());
}

const std::string& Element::operator[](const std::string& attribute) const {
  // Static, because callers get a reference that must outlive this call.
  static const std::string kNone;
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? kNone : found->second;
}

void Element::AppendXml(std::string& xml) const {
  if (tag.empty()) return AppendEscaped(xml, text);
  xml += '<' + tag;
  // The map yields the attributes sorted by name, not in the file's order.
  for (const auto& [name, value] : attributes) {
    xml += ' ' + name + "=\"";
    AppendEscaped(xml, value);
    xml += '"';
  }
  xml += '>';
  for (const Element& child : children) child.AppendXml(xml);
  xml += "</" + tag + '>';
}

}  // namespace bake
