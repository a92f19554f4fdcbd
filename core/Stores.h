// The game's way to the stores of the running engine.
#pragma once
#include <string_view>

#include "platform/store/CredentialStore.h"
#include "platform/store/PlainStore.h"
#include "platform/store/ScrambledStore.h"

namespace core {

// The stores of engine::Engine::Current(). An engine that has none gets in-memory stores on first use.
store::PlainStore& Plain();
store::ScrambledStore& Scrambled();
store::CredentialStore& Credentials();
// A counter of the game state: read, add a signed amount, write back (stopping at the int range).
void AddInt(std::string_view key, int amount);
// Whether the player plays in Korean: stored "Language" 2; any other value (not chosen yet, English) is English.
bool Korean();

}  // namespace core
