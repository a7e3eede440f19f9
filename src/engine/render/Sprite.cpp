/*
 * Looks pictures up by name and loads their pixels when a draw finds them missing. The index is
 * read at the first lookup, and a Sprite only points to a record in it, so copies are cheap and
 * equal when they name the same picture. Load needs a picture, while the other queries also answer
 * for none.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Table.h"
#include "engine/render/CachedBitmap.h"
#include "engine/render/LoadingShare.h"

namespace engine {

// What drawing reads comes first, on two lines of the processor's cache, which drawing fetches ahead.
struct alignas(kCacheLine) Sprite::Data {
  mutable CachedBitmap colored;
  Rect bounds;
  Insets border;
  mutable CachedBitmap gray;
  std::string_view name;
  std::string file;
  // In pixels, from the start of the file.
  int offset;
  int width, height;

  Bitmap Read() const {
    // The file holds the border around the picture too, so the read covers it. An offset of 100
    // pixels starts at byte 400.
    Bitmap bitmap{width + 2 * CachedBitmap::kBorder, height + 2 * CachedBitmap::kBorder, {}};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    Assets::ReadPart("art/" + file, size_t{4} * offset, std::as_writable_bytes(std::span(bitmap.pixels)));
    return bitmap;
  }
};

static_assert(offsetof(Sprite::Data, border) + sizeof(Insets) <= Sprite::kDrawnLines * kCacheLine);

namespace {

Bitmap Grayed(Bitmap bitmap) {
  for (uint32_t& pixel : bitmap.pixels) {
    // The weights add up to 256, so the shift by 8 keeps white at 255. The multiplication below
    // copies the result into all three colour channels, and alpha stays.
    const uint32_t luma = (77 * (pixel >> 16 & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel & 0xff)) >> 8;
    pixel = (pixel & 0xff000000) | luma * 0x010101;
  }
  return bitmap;
}

struct Index {
  std::map<std::string, Sprite::Data, std::less<>> sprites;

  Index() {
    for (const Table table(Assets::Path("art/index.tsv")); const Table::Row& row : table) Add(row);
  }

  void Add(const Table::Row& row) {
    // A repeated name overwrites the earlier record. The name kept is a view of the map's key,
    // which does not move as others are added.
    auto& [name, data] = *sprites.try_emplace(row["name"]).first;
    data.name = name;
    data.file = row["file"];
    data.offset = row.Int("offset");
    data.width = row.Int("w");
    data.height = row.Int("h");

    const Vec2 size{row.Float("w"), row.Float("h")};
    // The pivot is counted from the top while y runs upwards: with a height of 100 and pivotY 30,
    // the bottom is at -70 and the top at 30, before the division by density.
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

TextureRegion Sprite::Load(bool grayScale) const {
  CachedBitmap& cached = grayScale ? data_->gray : data_->colored;
  if (!cached.Loaded()) cached.Load(grayScale ? Grayed(data_->Read()) : data_->Read());
  return cached.Use();
}

bool Sprite::Loaded(bool grayScale) const { return data_ && (grayScale ? data_->gray : data_->colored).Loaded(); }

bool Sprite::HasItsTurn(bool grayScale) const {
  // Take comes last, so that only a picture still to be loaded asks for a share.
  return !data_ || Loaded(grayScale) || LoadingShare::Take(data_->width * data_->height);
}

}  // namespace engine
