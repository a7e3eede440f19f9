#include "engine/render/Batcher.h"

#include <utility>

namespace engine {

bool Batcher::Batch::Covers(const Rect& rect) const {
  return bounds.Overlaps(rect) &&
         std::ranges::any_of(polygons, [&](const Rect& other) { return other.Overlaps(rect); });
}

Batcher::Batch& Batcher::BatchFor(const Texture& texture, const Rect& bounds) {
  for (size_t i = used_; i-- > 0;) {
    if (batches_[i].texture == &texture) return batches_[i];
    if (batches_[i].Covers(bounds)) break;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.texture = &texture;
  batch.bounds = bounds;
  batch.polygons.clear();
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

void Batcher::Add(const Texture& texture, std::span<const Vertex> polygon, const Rect& bounds) {
  Batch& batch = BatchFor(texture, bounds);
  batch.bounds = batch.bounds.Union(bounds);
  batch.polygons.push_back(bounds);
  const int first = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
  for (int i = 2; i < static_cast<int>(polygon.size()); ++i) {
    batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
  }
}

int Batcher::Flush() {
  for (const Batch& batch : std::span(batches_).first(used_)) Gpu::Draw(*batch.texture, batch.vertices, batch.indices);
  return static_cast<int>(std::exchange(used_, 0));
}

}  // namespace engine
