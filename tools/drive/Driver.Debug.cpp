#include "drive/Driver.h"

void Driver::Debug(std::string_view /*action*/) { throw std::runtime_error("debug is not available yet"); }
