/*
 * Merges consecutive polygons of one texture into triangle lists, which Flush draws in the order
 * they came. Only a texture's address is kept, so it must live until then.
 */
#include "engine/render/Batcher.h"

#include <utility>

namespace engine {

Batcher::Batch& Batcher::BatchFor(const Texture& texture) {
  // Only the latest batch may grow, which keeps the drawing order: textures A, A, B, A make three
  // batches.
  if (used_ > 0 && batches_[used_ - 1].texture == &texture) return batches_[used_ - 1];
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.texture = &texture;
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

void Batcher::Add(const Texture& texture, std::span<const Vertex> polygon) {
  Batch& batch = BatchFor(texture);
  const int first = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
  // A fan around the first corner: four corners give 0 1 2 and 0 2 3.
  for (int i = 2; i < static_cast<int>(polygon.size()); ++i) {
    for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
  }
}

int Batcher::Flush() {
  for (const Batch& batch : std::span(batches_).first(used_)) Gpu::Draw(*batch.texture, batch.vertices, batch.indices);
  return static_cast<int>(std::exchange(used_, 0));
}

}  // namespace engine
