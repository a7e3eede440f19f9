#pragma once

#include <vector>

namespace engine::Outline {

// How much of each pixel a shape covers, from 0 to 1, row by row.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<float> values;
};

// The shape grown by `radius` pixels all round, with soft edges: what a pen of twice that width would cover, tracing
// the shape's edge, together with the shape itself.
Coverage Grown(const Coverage& shape, float radius);

}  // namespace engine::Outline
