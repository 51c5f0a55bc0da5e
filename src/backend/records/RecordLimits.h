#pragma once

class Data;
struct UserInfo;

/// Brings each number of a record that was stored or received into the range that play can give it, and logs
/// those that were outside. One odd number is no reason to give up the rest of a player's progress.
void KeepWithinLimits(UserInfo& user);

/// Throws a DataError when the login's record is at no possible level, or the configuration could not be
/// played with.
void CheckLogin(const Data& userInfo, const Data& srvInfo);
