// The emulated game-services platform as the device sees it: who is signed in, and the secret it issues.
#pragma once
#include <string>
#include <string_view>

namespace backend {

// Installed by InstallLocalBackend as the engine service backend::GameServicesProvider. The secret it issues
// for a player is what the backend verifies at a game-services login; the public player id alone never
// opens an account.
class GameServicesProvider {
  public:
    virtual ~GameServicesProvider() = default;
    // The game-services player signed in on this device (stable for this install).
    virtual std::string LocalPlayerId() = 0;
    // The secret the platform issues for the player signed in on this device; empty for any other id.
    virtual std::string IssueSecret(std::string_view playerId) = 0;
};

// The mail domain of the backend e-mail accounts that stand for game-services players: an address
// "<player id>@" + this domain takes the issued secret as its password, and the backend checks it so.
inline constexpr std::string_view kGameServicesMailDomain = "gs.herotd.invalid";

inline std::string GameServicesEmail(std::string_view playerId) {
    return std::string(playerId) + "@" + std::string(kGameServicesMailDomain);
}

}  // namespace backend
