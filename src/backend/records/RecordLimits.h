#pragma once

#include <string_view>

class Data;
struct UserInfo;

/// Brings each number of a record that was stored or received into the range that play can give it, and logs
/// those that were outside. One odd number is no reason to give up the rest of a player's progress.
void KeepWithinLimits(UserInfo& user);

/// Throws a DataError when the login's record is at no possible level.
void CheckLogin(const Data& userInfo);

/// Whether a value of the server's settings (GameConfiguration) lies in the range of its field, which play
/// can use. One that does not is logged, and the field keeps its default.
bool IsUsableSetting(std::string_view field, const Data& value);
