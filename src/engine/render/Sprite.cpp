#include "engine/render/Sprite.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>

#include "engine/base/Assets.h"
#include "engine/base/Table.h"
#include "engine/render/Gpu.h"

namespace engine {
namespace {

// Leaves room for the labels within 100 MB of textures.
constexpr size_t kPageBudget = 88'000'000;

struct Page {
  std::string file;
  int width = 0;
  int height = 0;
  std::optional<Texture> texture;
  uint64_t lastDrawn = 0;

  size_t Bytes() const { return texture ? size_t{4} * width * height : 0; }

  Bitmap ReadRows(int first, int count) const {
    Bitmap rows{width, count, std::vector<uint32_t>(static_cast<size_t>(width) * count)};
    std::ifstream input(Assets::Path("art/" + file), std::ios::binary);
    input.seekg(std::streamoff{4} * width * first);
    input.read(reinterpret_cast<char*>(rows.pixels.data()), std::streamsize{4} * width * count);
    if (!input) throw std::runtime_error("missing asset " + Assets::Path("art/" + file).string());
    return rows;
  }
};

uint64_t drawnFrames = 1;

}  // namespace

struct Sprite::Data {
  std::string_view name;
  Page* page;
  int x, y, width, height;
  Rect bounds;
  Rect uv;
  Insets border;
  mutable std::optional<Texture> gray;

  Bitmap GrayCopy() const {
    const Bitmap rows = page->ReadRows(y, height);
    Bitmap copy{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
      const uint32_t pixel = rows.pixels[i / width * rows.width + x + i % width];
      const uint32_t luma = (77 * (pixel >> 16 & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel & 0xff)) >> 8;
      copy.pixels.push_back((pixel & 0xff000000) | luma * 0x010101);
    }
    return copy;
  }
};

namespace {

struct Index {
  std::map<std::string, Page> pages;
  std::map<std::string, Sprite::Data, std::less<>> sprites;

  Index() {
    for (const Table table(Assets::Path("art/index.tsv")); const Table::Row& row : table) Add(row);
  }

  void Add(const Table::Row& row) {
    Page& page = pages[row["page"]];
    page = {row["page"], row.Int("pageWidth"), row.Int("pageHeight")};
    auto& [name, data] = *sprites.try_emplace(row["name"]).first;
    data = {name, &page, row.Int("x"), row.Int("y"), row.Int("w"), row.Int("h")};

    const Vec2 topLeft{row.Float("x"), row.Float("y")};
    const Vec2 size{row.Float("w"), row.Float("h")};
    const Vec2 perPixel{1 / row.Float("pageWidth"), 1 / row.Float("pageHeight")};
    data.uv = {(topLeft + Vec2{0, size.y}) * perPixel, (topLeft + Vec2{size.x, 0}) * perPixel};
    const Vec2 lowerLeft{-row.Float("pivotX"), row.Float("pivotY") - size.y};
    data.bounds = {lowerLeft / row.Float("density"), (lowerLeft + size) / row.Float("density")};
    data.border = {row.Float("left"), row.Float("top"), row.Float("right"), row.Float("bottom")};
  }
};

Index& TheIndex() {
  // Never destroyed: its textures must not be freed after the graphics driver has gone.
  static Index& index = *new Index;
  return index;
}

}  // namespace

Sprite::Sprite(std::string_view name) : data_(Find(name).data_) {
  if (!data_) throw std::runtime_error("missing picture '" + std::string(name) + "'");
}

Sprite Sprite::Find(std::string_view name) {
  Sprite sprite;
  if (const auto found = TheIndex().sprites.find(name); found != TheIndex().sprites.end())
    sprite.data_ = &found->second;
  return sprite;
}

std::vector<Sprite> Sprite::AllWithPrefix(std::string_view prefix) {
  std::vector<Sprite> all;
  const auto& sprites = TheIndex().sprites;
  for (auto i = sprites.lower_bound(prefix); i != sprites.end() && i->first.starts_with(prefix); ++i) {
    all.emplace_back().data_ = &i->second;
  }
  return all;
}

std::string_view Sprite::Name() const { return data_ ? data_->name : ""; }
Rect Sprite::Bounds() const { return data_ ? data_->bounds : Rect{}; }
Insets Sprite::Border() const { return data_ ? data_->border : Insets{}; }

Sprite::Region Sprite::Load(bool grayScale) const {
  if (grayScale) {
    if (!data_->gray) data_->gray.emplace(data_->GrayCopy());
    return {&*data_->gray, {{0, 1}, {1, 0}}};
  }
  Page& page = *data_->page;
  if (!page.texture) page.texture.emplace(page.ReadRows(0, page.height));
  page.lastDrawn = drawnFrames;
  return {&*page.texture, data_->uv};
}

size_t Sprite::LoadedBytes() {
  size_t bytes = 0;
  for (const auto& [file, page] : TheIndex().pages) bytes += page.Bytes();
  return bytes;
}

void Sprite::TrimPages() {
  while (LoadedBytes() > kPageBudget) {
    Page* oldest = nullptr;
    for (auto& [file, page] : TheIndex().pages) {
      if (page.texture && page.lastDrawn < (oldest ? oldest->lastDrawn : drawnFrames)) oldest = &page;
    }
    if (!oldest) break;
    oldest->texture.reset();
  }
  ++drawnFrames;
}

}  // namespace engine
