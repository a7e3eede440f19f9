/*
 * Passes the time step of each update on to the reachability verifier.
 */
#include "server/IRVManager.h"

#include "core/Prelude.h"

void IRVManager::Update() { verifier.Update(Time::Delta()); }
