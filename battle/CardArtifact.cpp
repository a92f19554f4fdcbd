// Artifact cards in the hand: their attribute; their effects and parameters come with the artifact cards.
#include "battle/Card.h"

void Card::ArtifactStateSetting() {
    const int artifact = cardNum - 1000;
    if (artifact >= 1) hero_attribute = static_cast<float>((artifact - 1) % 3);
}

bool Card::ArtifactStart() { return false; }
