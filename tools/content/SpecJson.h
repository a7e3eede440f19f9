#pragma once

#include <string>

namespace content {

class Content;

// The balance data in the form that the game loads and the server hands out. The content must have passed its check.
std::string ToSpecJson(const Content& content);

}  // namespace content
