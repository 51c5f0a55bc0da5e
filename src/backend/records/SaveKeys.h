#pragma once

#include <string_view>

/// The preference keys of the player's save and accounts.
namespace SaveKey {

inline constexpr std::string_view kRecord = "str_game_state";
inline constexpr std::string_view kConfiguration = "str_srv_state";
/// 1 while the stored record holds a change that has not been uploaded.
inline constexpr std::string_view kDirty = "game_save_dirty";
/// The address of the server that took the last upload.
inline constexpr std::string_view kUploadedTo = "game_save_server";
/// The level to offer next.
inline constexpr std::string_view kNextPlayingLevel = "next_playing_level";

inline constexpr std::string_view kGoogleId = "Google_ID";
inline constexpr std::string_view kFacebookId = "Facebook_ID";
inline constexpr std::string_view kAppleId = "Apple_ID";
/// The account of the last login that delivered a record.
inline constexpr std::string_view kSocialId = "social_id";

}  // namespace SaveKey
