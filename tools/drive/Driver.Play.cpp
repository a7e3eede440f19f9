#include "drive/Driver.h"

void Driver::Play(double /*seconds*/) { throw std::runtime_error("play is not available yet"); }
