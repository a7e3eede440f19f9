#include "engine/render/CachedBitmap.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// Bitmaps in use, with the frame in which each was last drawn. Only the frames are looked at in every frame, so they
// lie together, where drawing and finding the one drawn longest ago are quick.
struct CachedBitmap::Kept {
  std::vector<CachedBitmap*> bitmaps;
  std::vector<uint64_t> lastDrawn;
  std::vector<uint32_t> free;

  uint32_t Add(CachedBitmap* bitmap, uint64_t frame) {
    if (free.empty()) {
      bitmaps.push_back(bitmap);
      lastDrawn.push_back(frame);
      return static_cast<uint32_t>(bitmaps.size() - 1);
    }
    const uint32_t slot = free.back();
    free.pop_back();
    bitmaps[slot] = bitmap;
    lastDrawn[slot] = frame;
    return slot;
  }

  void Remove(uint32_t slot) {
    bitmaps[slot] = nullptr;
    lastDrawn[slot] = kNever;
    free.push_back(slot);
  }

  // Unloads the one drawn longest ago, unless it was drawn in the last `framesToKeep` frames.
  bool UnloadOldest(uint64_t frame, uint64_t framesToKeep) const {
    const auto oldest = std::ranges::min_element(lastDrawn);
    if (oldest == lastDrawn.end() || *oldest == kNever || frame - *oldest <= framesToKeep) return false;
    bitmaps[static_cast<size_t>(oldest - lastDrawn.begin())]->Unload();
    return true;
  }

  // What an empty slot holds, so that it is never the oldest.
  static constexpr uint64_t kNever = UINT64_MAX;
};

struct CachedBitmap::Cache {
  // Spares what is on the screen, which would only be loaded again.
  std::optional<ShelfPacker::Place> MakeRoom(int width, int height) {
    if (width > kSheetSide || height > kTallestOnSheet) return std::nullopt;
    if (!sheet) {
      if (onTheirOwn.bitmaps.size() - onTheirOwn.free.size() < kMostWithoutSheet) return std::nullopt;
      sheet.emplace(kSheetSide, kSheetSide);
      sheetIsNew = true;
    }
    for (;;) {
      const auto place = packer.Take(width, height);
      if (place || !onSheet.UnloadOldest(frame, 1)) return place;
    }
  }

  std::optional<Texture> sheet;
  bool sheetIsNew = false;
  ShelfPacker packer{kSheetSide, kSheetSide};
  Kept onSheet;
  Kept onTheirOwn;
  uint64_t frame = 0;
};

CachedBitmap::Cache& CachedBitmap::TheCache() {
  // Never destroyed: the sheet must not be freed after the graphics driver has gone.
  static Cache& cache = *new Cache;
  return cache;
}

CachedBitmap::Kept& CachedBitmap::KeptAmong() const { return place_ ? TheCache().onSheet : TheCache().onTheirOwn; }

void CachedBitmap::Load(Bitmap bitmap) {
  Unload();
  Cache& cache = TheCache();
  place_ = cache.MakeRoom(bitmap.width, bitmap.height);
  Texture& texture = place_ ? *cache.sheet : ownTexture_.emplace(bitmap.width, bitmap.height);
  const ShelfPacker::Place at = place_.value_or(ShelfPacker::Place{});
  const auto pixels = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  const Vec2 topLeft = pixels(at.x + kBorder, at.y + kBorder);
  const Vec2 perPixel{1 / texture.size().x, 1 / texture.size().y};
  size_ = pixels(bitmap.width - 2 * kBorder, bitmap.height - 2 * kBorder);
  texture.Write(at.x, at.y, std::move(bitmap));
  region_ = {&texture, {(topLeft + Vec2{0, size_.y}) * perPixel, (topLeft + Vec2{size_.x, 0}) * perPixel}};
  slot_ = KeptAmong().Add(this, cache.frame);
}

void CachedBitmap::Unload() {
  if (!Loaded()) return;
  KeptAmong().Remove(slot_);
  if (place_) TheCache().packer.GiveBack(*place_);
  ownTexture_.reset();
  region_ = {};
}

TextureRegion CachedBitmap::Use() {
  KeptAmong().lastDrawn[slot_] = TheCache().frame;
  return region_;
}

void CachedBitmap::EndFrame() {
  Cache& cache = TheCache();
  ++cache.frame;
  // Those that came before the sheet move onto it.
  const uint64_t framesToKeep = std::exchange(cache.sheetIsNew, false) ? 0 : kFramesToKeepOwnTexture;
  while (cache.onTheirOwn.UnloadOldest(cache.frame, framesToKeep)) {
  }
}

}  // namespace engine
