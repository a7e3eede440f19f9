#pragma once

struct Trial;

// A round is a second of attack. Each seed runs a real server on loopback while hostile clients of random kinds,
// sizes, speeds and addresses attack it and real players sign in and save; then it stops the server under attack and
// looks for each save that was answered 200. Tells whether all went well.
bool TryServer(const Trial& trial);
