// The artifact cards' values by artifact and card rank.
#pragma once

namespace artifacttable {

// The value of artifact 1 to 15 at a card rank (twice the stored rank, 12 from stored rank 6 on): its
// damage %, duration, slow %, levels, gauge seconds or mana; 0 for a rank without values (odd, or below 2).
float Value(int artifact, int cardRank);
// Artifacts 3 and 8 last this long at every rank.
constexpr float kFixedDuration = 10;

}  // namespace artifacttable
