#pragma once

#include <iosfwd>

class Driver;

// Runs one command a line and answers each with one line of JSON. Blank lines and those that start with '#' are
// skipped. False if any command failed.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);
