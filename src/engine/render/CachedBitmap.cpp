#include "engine/render/CachedBitmap.h"

#include <utility>

namespace engine {
namespace {

// 64 MB, which leaves room for the title's backdrop and a photo within 100 MB of textures.
constexpr int kSheetSide = 4000;
// A shelf for anything taller would push too much else out.
constexpr int kTallestOnSheet = 1024;
// A graphics driver may take long to make the sheet, and a first frame of so few pictures should not wait for that.
constexpr size_t kMostWithoutSheet = 3;
constexpr uint64_t kFramesToKeepOwnTexture = 60;

}  // namespace

struct CachedBitmap::Cache {
  // Spares what is on the screen, which would only be loaded again.
  std::optional<ShelfPacker::Place> MakeRoom(int width, int height) {
    if (width > kSheetSide || height > kTallestOnSheet) return std::nullopt;
    if (!sheet) {
      if (onTheirOwn.size() < kMostWithoutSheet) return std::nullopt;
      sheet.emplace(kSheetSide, kSheetSide);
      sheetIsNew = true;
    }
    for (;;) {
      const auto place = packer.Take(width, height);
      if (place || !UnloadOldest(onSheet, 1)) return place;
    }
  }

  bool UnloadOldest(const List& list, uint64_t framesToKeep) const {
    if (list.empty() || frame - list.front()->lastDrawn_ <= framesToKeep) return false;
    list.front()->Unload();
    return true;
  }

  std::optional<Texture> sheet;
  bool sheetIsNew = false;
  ShelfPacker packer{kSheetSide, kSheetSide};
  // Both begin with the one drawn longest ago.
  List onSheet;
  List onTheirOwn;
  uint64_t frame = 0;
};

CachedBitmap::Cache& CachedBitmap::TheCache() {
  // Never destroyed: the sheet must not be freed after the graphics driver has gone.
  static Cache& cache = *new Cache;
  return cache;
}

CachedBitmap::List& CachedBitmap::Listed() const { return place_ ? TheCache().onSheet : TheCache().onTheirOwn; }

void CachedBitmap::Load(const Bitmap& bitmap) {
  Unload();
  Cache& cache = TheCache();
  place_ = cache.MakeRoom(bitmap.width, bitmap.height);
  Texture& texture = place_ ? *cache.sheet : ownTexture_.emplace(bitmap.width, bitmap.height);
  const ShelfPacker::Place at = place_.value_or(ShelfPacker::Place{});
  texture.Write(at.x, at.y, bitmap);

  const auto pixels = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  const Vec2 topLeft = pixels(at.x + kBorder, at.y + kBorder);
  const Vec2 perPixel{1 / texture.size().x, 1 / texture.size().y};
  size_ = pixels(bitmap.width - 2 * kBorder, bitmap.height - 2 * kBorder);
  region_ = {&texture, {(topLeft + Vec2{0, size_.y}) * perPixel, (topLeft + Vec2{size_.x, 0}) * perPixel}};
  lastDrawn_ = cache.frame;
  entry_ = Listed().insert(Listed().end(), this);
}

void CachedBitmap::Unload() {
  if (!Loaded()) return;
  Listed().erase(entry_);
  if (place_) TheCache().packer.GiveBack(*place_);
  ownTexture_.reset();
  region_ = {};
}

TextureRegion CachedBitmap::Use() {
  if (lastDrawn_ != TheCache().frame) {
    lastDrawn_ = TheCache().frame;
    Listed().splice(Listed().end(), Listed(), entry_);
  }
  return region_;
}

void CachedBitmap::EndFrame() {
  Cache& cache = TheCache();
  ++cache.frame;
  // Those that came before the sheet move onto it.
  const uint64_t framesToKeep = std::exchange(cache.sheetIsNew, false) ? 0 : kFramesToKeepOwnTexture;
  while (cache.UnloadOldest(cache.onTheirOwn, framesToKeep)) {
  }
}

}  // namespace engine
