/*
 * Reads an SVG drawing into figures whose sprites are each a small SVG document of their own.
 * ReadDrawing merges the shared definitions, checks the ids and reads the frame defaults from the
 * root, then treats the file as a rig if a table lies beside it and as a sheet otherwise. Both
 * ways end in StandAlone, which copies only what one picture needs. The id maps point into the
 * element tree, so a tree has to stay alive and keep its elements in place while its map is in
 * use.
 */
#include "Drawing.h"

#include <fmt/format.h>

#include <set>

#include "Element.h"
#include "Files.h"
#include "Variant.h"
#include "engine/base/Table.h"

namespace bake {
namespace {

using Ids = std::map<std::string, const Element*>;

// Allowed in every rig, whatever columns its table has.
const std::set<std::string> kFrameAttributes = {"data-density", "data-box", "data-slice"};

std::string Where(const fs::path& file, const Element& element) {
  return fmt::format("{}:{}", file.string(), element.line);
}

[[noreturn]] void Fail(const fs::path& file, const Element& element, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", Where(file, element), problem));
}

// The ids that one element points at, by href or by url(#id).
std::vector<std::string> References(const Element& element) {
  std::vector<std::string> ids;
  const auto addUrls = [&](const std::string& text) {
    constexpr std::string_view kOpening = "url(#";
    // Each round starts behind the last opening, so "url(#a) url(#b)" yields a and b.
    for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
      at += kOpening.size();
      ids.push_back(text.substr(at, text.find(')', at) - at));
    }
  };
  // The text counts too, since a style sheet can point at an id from within its rules.
  addUrls(element.text);
  for (const auto& [name, value] : element.attributes) {
    // The ending matches both href and xlink:href. A value without the '#' names no id and is
    // passed over.
    if (name.ends_with("href") && value.starts_with('#')) ids.push_back(value.substr(1));
    addUrls(value);
  }
  return ids;
}

Ids FindIds(const Element& root) {
  Ids ids;
  root.Walk([&](const Element& element) {
    // Emplace keeps the first element with an id and ignores later ones; CheckIds relies on that
    // to find duplicates.
    if (!element["id"].empty()) ids.emplace(element["id"], &element);
  });
  return ids;
}

// Replaces each top-level <defs href="FILE"/> by the definitions in that file, which several drawings may share.
void LoadSharedDefinitions(const fs::path& file, Element& root) {
  for (Element& child : root.children) {
    if (child.tag != "defs" || child["href"].empty()) continue;
    // The path is taken from the folder of the drawing, not from the working directory.
    const fs::path shared = file.parent_path() / child["href"];
    if (!fs::exists(shared)) Fail(file, child, fmt::format("there is no file '{}'", child["href"]));
    child = Element::Load(shared);
  }
}

// A renderer passes over these slips in silence, and draws the wrong thing.
void CheckIds(const fs::path& file, const Element& root) {
  const Ids ids = FindIds(root);
  root.Walk([&](const Element& element) {
    const std::string& id = element["id"];
    // The map holds the first owner of the id, so any other element that carries it finds a
    // stranger's address here.
    if (!id.empty() && ids.at(id) != &element) Fail(file, element, fmt::format("the id '{}' is used twice", id));
    for (const std::string& target : References(element)) {
      if (!ids.contains(target)) Fail(file, element, fmt::format("nothing has the id '{}'", target));
    }
  });
}

// A document of `content`, the style sheets and only those definitions that they lead to. It is quick to render,
// and it changes only when its picture may.
std::string StandAlone(const Element& root, Ids unused, std::vector<Element> content) {
  Element svg{.tag = "svg", .attributes = root.attributes, .children = std::move(content)};
  for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) svg.attributes.erase(name);
  svg.attributes.emplace("xmlns", "http://www.w3.org/2000/svg");
  // The content of a rig is the whole drawing. Its definitions and style sheets are taken out
  // here, because the styles are added again from the root and the definitions only as far as they
  // are needed.
  std::erase_if(svg.children, [](const Element& child) { return child.tag == "defs" || child.tag == "style"; });
  root.Walk([&](const Element& element) {
    if (element.tag == "style") svg.children.push_back(element);
  });

  std::vector<std::string> wanted;
  const auto include = [&](const Element& element) {
    // What is already in the document leaves the map, so it is not copied again as a definition.
    // This also ends circles: if a and b point at each other, each is included once.
    unused.erase(element["id"]);
    for (std::string& id : References(element)) wanted.push_back(std::move(id));
  };
  svg.Walk(include);
  Element defs{.tag = "defs"};
  // By index, because including a definition can append to the list during the loop. A shape that
  // uses gradient a, which in turn points at b, brings in a first and then b.
  for (size_t next = 0; next < wanted.size(); ++next) {
    const auto found = unused.find(wanted[next]);
    if (found != unused.end()) defs.children.emplace_back(*found->second).Walk(include);
  }
  svg.children.push_back(std::move(defs));

  std::string xml;
  svg.AppendXml(xml);
  return xml;
}

// Reads exactly kCount numbers from an attribute, or nothing if it is absent, so that the caller
// keeps its default. For data-slice, "1 2 3" fails on the fourth number and "1 2 3 4 5" on the
// word left over.
template <size_t kCount>
std::optional<std::array<double, kCount>> Numbers(const fs::path& file, const Element& element, const char* name) {
  if (element[name].empty()) return {};
  std::istringstream input(element[name]);
  std::array<double, kCount> numbers{};
  for (double& number : numbers) input >> number;
  if (std::string rest; !input || input >> rest)
    Fail(file, element, fmt::format("{} takes {} number(s)", name, kCount));
  return numbers;
}

// Takes over whichever of density, box and slice the element states.
void ReadFrame(const fs::path& file, const Element& element, Figure& figure) {
  // Called for the root first and then for each group of a sheet on a copy of those defaults, so a
  // group overrides only what it states.
  if (const auto density = Numbers<1>(file, element, "data-density")) figure.density = density->front();
  if (const auto box = Numbers<4>(file, element, "data-box")) figure.box = std::make_from_tuple<Box>(*box);
  if (const auto slice = Numbers<4>(file, element, "data-slice")) figure.slice = *slice;
  if (figure.density <= 0 || (figure.box && (figure.box->width <= 0 || figure.box->height <= 0))) {
    Fail(file, element, "a density or a size must be above zero");
  }
}

std::vector<Figure> ReadSheet(const fs::path& file, Element root, const Figure& defaults) {
  const auto isSprite = [](const Element& element) { return element.tag == "g" && !element["id"].empty(); };
  for (Element& group : root.children) {
    // Where a group stands on the sheet must not shift its picture. All groups are stripped before
    // the first is copied, since one sprite can draw in another as a definition.
    if (isSprite(group)) group.attributes.erase("transform");
  }
  const Ids ids = FindIds(root);
  std::vector<Figure> figures;
  for (const Element& group : root.children) {
    if (!isSprite(group)) continue;
    Figure& figure = figures.emplace_back(defaults);
    figure.where = Where(file, group);
    ReadFrame(file, group, figure);
    // The map is passed by value, so each sprite starts again with all ids.
    figure.sprites.push_back({group["id"], StandAlone(root, ids, {group})});
  }
  if (figures.empty()) Fail(file, root, "neither a sheet (no top-level <g id>) nor a rig (no table beside it)");
  return figures;
}

void CheckSwitches(const fs::path& file, const Element& root, const engine::Table& table) {
  std::set<std::string> known = kFrameAttributes;
  // A column named arm allows the attribute data-arm; any other data- attribute is taken for a
  // slip and reported.
  for (const std::string& column : table.columns()) known.insert("data-" + column);
  root.Walk([&](const Element& element) {
    for (const auto& [name, value] : element.attributes) {
      if (name.starts_with("data-") && !known.contains(name)) Fail(file, element, name + " has no column in the table");
    }
  });
}

std::vector<Figure> ReadRig(const fs::path& file, const Element& root, const engine::Table& table,
                            const Figure& defaults) {
  CheckSwitches(file, root, table);
  std::vector<Figure> figures;
  for (const Variant& row : Variant::ReadAll(table)) {
    Figure& figure = figures.emplace_back(defaults);
    figure.where = row.where();
    if (!row.atlas().empty()) figure.atlas = row.atlas();
    // A density in the row wins over the one from the root of the drawing.
    figure.density = row.density().value_or(figure.density);
    for (const Variant& frame : row.Frames()) {
      const Element dressed = frame.Dress(root);
      // The ids are looked up in the dressed copy, not in the root, or the definitions would come
      // in without the changes that this frame makes.
      figure.sprites.push_back({frame.Name(), StandAlone(dressed, FindIds(dressed), dressed.children)});
    }
  }
  return figures;
}

}  // namespace

std::vector<Figure> ReadDrawing(const fs::path& file, const std::string& atlas) {
  Element root = Element::Load(file);
  // Has to come before the check of the ids, which would otherwise report references into a shared
  // file as missing.
  LoadSharedDefinitions(file, root);
  CheckIds(file, root);
  Figure defaults{.atlas = atlas};
  ReadFrame(file, root, defaults);
  // For a drawing hero.svg this is hero.tsv in the same folder; its presence alone makes the
  // drawing a rig.
  const fs::path table = fs::path(file).replace_extension(".tsv");
  return fs::exists(table) ? ReadRig(file, root, engine::Table(table), defaults)
                           : ReadSheet(file, std::move(root), defaults);
}

}  // namespace bake
