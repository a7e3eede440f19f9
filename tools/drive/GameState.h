#pragma once

#include <nlohmann/json_fwd.hpp>

// The answer to the driver's `state` command.
nlohmann::ordered_json GameState();
