#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The values that are fixed when the game is built, and the settings that a deployment may change.
namespace GameConfiguration {

inline constexpr const char* platform = "google";
inline constexpr int AppVersion = 10801;
// The version of the built-in balance data. A server that lists a higher one is asked for its copy.
inline constexpr int LocalSpecVersion = 50;

// The game was started with --debug.
inline bool DebugMode = false;

namespace GlobalSetting {

// The number of fixed steps for which a sprite animation holds each frame.
inline constexpr float animationFPS = 24;

// The game server's whole base, such as "http://127.0.0.1:3002/Wrenfield/". While it is empty at start-up, the game
// starts a server of its own and puts that one's address here.
inline std::string URL;
// The build, which knows no profile, enciphers the built-in balance data with the default.
inline constexpr const char* DefaultDataPassword = "velkrin574086";
inline std::string DataPassword = DefaultDataPassword;
inline std::string SdkKey = "Zr4Kq8Wm2Ty6Pn0Lx5Hb9Vc3Js7Gd1Fa6Ek2Uo8Ri4Nw0Ym5Qt9Sp3Bh7Cv1Dz6Xe2Ag8Mj4Lu0Hs5Kn-Wc9T_";
inline std::string RewardedAdUnitId = "5e1f0c7a93b2d846";
inline std::string StoreURL = "https://store.example.org/tibblefold";
inline std::string OtherGameURL = "https://store.example.org/more-games";
inline std::string PrivacyURL = "https://example.org/tibblefold/privacy";
inline std::string SocialURL = "https://social.example.org/tibblefold";
inline std::string SupportMail = "support@example.org";

}  // namespace GlobalSetting

// An address of the game server as it is used: without the spaces around it, and ending in "/", since the paths of
// the requests are put after it as they are. Throws std::runtime_error, saying why, for one that is no such address.
std::string ServerAddress(std::string_view text);

// Overrides settings from a table with the columns `key` (a name above) and `value`, if the file exists. Throws
// std::runtime_error, naming file and line, for an unknown key.
void Load(const std::filesystem::path& file);

}  // namespace GameConfiguration
