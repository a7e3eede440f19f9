// Bakes the SVG drawings of content/art into the pixels and the index that the game loads. See content/art/README.md.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "Atlas.h"
#include "ContactSheet.h"
#include "Drawing.h"
#include "Files.h"

namespace bake {
namespace {

// The files that an atlas keeps beside its pixels.
constexpr const char* kRowsFile = "rows";
constexpr const char* kFingerprintFile = "fingerprint";

// Calls `work` with every index below `count`, on all cores. Throws all that went wrong, in order, as one error.
void InParallel(size_t count, const auto& work) {
  // One slot per index, so the workers write without a lock and the errors keep the order of the
  // indices.
  std::vector<std::string> errors(count);
  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0 when the number is unknown.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic increment hands each index to just one worker.
      for (size_t index = next++; index < count; index = next++) {
        try {
          work(index);
        } catch (const std::exception& error) {
          errors[index] = error.what();
        }
      }
    });
  }
  // Destroying a jthread joins it, so all work is done before the errors are read.
  workers.clear();
  std::erase(errors, "");
  if (!errors.empty()) throw std::runtime_error(fmt::to_string(fmt::join(errors, "\n")));
}

std::vector<Figure> ReadFigures(const fs::path& source) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  // The iterator's order is unspecified; sorting makes the figures and the errors come in the same
  // order on every run.
  std::ranges::sort(files);
  std::vector<std::vector<Figure>> drawings(files.size());
  InParallel(files.size(), [&](size_t i) {
    // The atlas is named after the folder: cats/poses/sit.svg belongs to "cats/poses". A file
    // directly in the source folder gets ".", which CheckNames refuses.
    drawings[i] = ReadDrawing(files[i], files[i].parent_path().lexically_relative(source).string());
  });
  std::vector<Figure> figures;
  for (auto& drawing : drawings) std::ranges::move(drawing, std::back_inserter(figures));
  return figures;
}

void CheckNames(const std::vector<Figure>& figures) {
  // A name must start with a letter, digit or underscore and has no dots, so an atlas's name
  // cannot lead out of the output folder.
  const std::regex sound(R"(\w[\w/-]*)");
  std::map<std::string, std::string> places;
  for (const Figure& figure : figures) {
    const auto require = [&](bool holds, const std::string& name, const std::string& problem) {
      if (!holds) throw std::runtime_error(fmt::format("{}: '{}' {}", figure.where, name, problem));
    };
    require(std::regex_match(figure.atlas, sound), figure.atlas, "is no name for an atlas");
    for (const auto& sprite : figure.sprites) {
      require(std::regex_match(sprite.name, sound), sprite.name, "is no name for a sprite");
      // For a known name, emplace changes nothing and returns the earlier entry, whose place goes
      // into the message.
      const auto [first, isNew] = places.emplace(sprite.name, figure.where);
      require(isNew, sprite.name, "is already drawn at " + first->second);
    }
  }
}

std::map<std::string, Atlas> GroupIntoAtlases(std::vector<Figure> figures) {
  std::map<std::string, Atlas> atlases;
  for (Figure& figure : figures) {
    std::string name = figure.atlas;
    // Each atlas gets a folder directly below the output: "cats/poses" becomes "cats-poses".
    std::ranges::replace(name, '/', '-');
    atlases.try_emplace(name, Atlas{name}).first->second.figures.push_back(std::move(figure));
  }
  return atlases;
}

// Brings an output folder and a folder of contact sheets up to date with the drawings.
struct Baker {
  void Bake(std::map<std::string, Atlas> atlases) const {
    fs::create_directories(output);
    fs::create_directories(sheets);
    // The set lists all folders before the first is removed, so the iterator never runs over a
    // folder that is changing. Only those with a rows file count as atlases; others are left
    // alone.
    for (const fs::path& folder : std::set<fs::path>(fs::directory_iterator(output), {})) {
      if (fs::exists(folder / kRowsFile) && !atlases.contains(folder.filename())) Remove(folder.filename());
    }

    std::vector<Atlas*> changed;
    std::vector<Figure*> figures;
    for (auto& [name, atlas] : atlases) {
      // A missing fingerprint reads as empty and never matches, so a new or half-written atlas is
      // baked. Write takes the fingerprint again after rendering, so it must not depend on the
      // rendered images.
      if (ReadFile(output / name / kFingerprintFile) == Fingerprint(atlas)) continue;
      changed.push_back(&atlas);
      for (Figure& figure : atlas.figures) figures.push_back(&figure);
    }
    // Figures of all changed atlases share one queue, so one large atlas can still occupy every
    // core. Write needs their images, hence two separate passes.
    InParallel(figures.size(), [&](size_t i) { figures[i]->Render(); });
    InParallel(changed.size(), [&](size_t i) { Write(*changed[i]); });

    std::string index(kIndexHeader);
    // Unchanged atlases contribute the rows of an earlier bake, so the index is complete even if
    // little was rendered.
    for (const auto& [name, atlas] : atlases) index += ReadFile(output / name / kRowsFile);
    if (index != ReadFile(output / "index.tsv")) WriteFile(output / "index.tsv", index);
    if (!changed.empty()) fmt::print("Baked {} of {} atlases\n", changed.size(), atlases.size());
  }

  std::string Fingerprint(const Atlas& atlas) const { return fmt::format("{} {}\n", version, atlas.Fingerprint()); }

  void Remove(const std::string& atlas) const {
    fs::remove_all(output / atlas);
    RemoveContactSheets(atlas, sheets);
  }

  void Write(Atlas& atlas) const {
    // This also deletes the old fingerprint, so a bake that stops halfway leaves none that
    // matches.
    Remove(atlas.name);
    fs::create_directory(output / atlas.name);
    WriteFile(output / atlas.name / kRowsFile, atlas.WritePixels(output));
    WriteContactSheets(atlas, sheets);
    // Last, so that an interrupted bake is done again.
    WriteFile(output / atlas.name / kFingerprintFile, Fingerprint(atlas));
  }

  fs::path output, sheets;
  size_t version;  // of this program: a changed baker bakes everything anew
};

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: tibblefold-bake ART_FOLDER OUTPUT_FOLDER SHEETS_FOLDER\n");
    return 2;
  }
  try {
    std::vector<bake::Figure> figures = bake::ReadFigures(argv[1]);
    // Checked before the Baker touches any folder, so a bad name leaves the earlier output as it
    // was.
    bake::CheckNames(figures);
    const bake::Baker baker{argv[2], argv[3], std::hash<std::string>()(bake::ReadFile(argv[0]))};
    baker.Bake(bake::GroupIntoAtlases(std::move(figures)));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
