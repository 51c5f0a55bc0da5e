#pragma once

#include <string>

class Description;

/// Whose record a request is about.
struct BasicPacketBody {
    /// Stands for a social account that the player does not have.
    static constexpr const char* kNoId = "NoID";

    /// The games-platform account, the second social account and the device.
    std::string UID;
    std::string FID;
    std::string DID;

    BasicPacketBody& SetUID(std::string uid, std::string did, std::string fid) {
        UID = std::move(uid);
        DID = std::move(did);
        FID = std::move(fid);
        return *this;
    }

    void Describe(Description& d);
};
