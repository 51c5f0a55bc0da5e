#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/bundles/AssetBundle.h"
#include "platform/net/Http.h"

/// Gets a bundle: from the cache when that holds it under the hash, else from its address (a URL or a local
/// path). What is fetched is checked against the hash before it is cached or used.
class BundleRequest {
public:
    BundleRequest(const std::string& address, std::string name, const std::string& hash);

    /// Moves the request on, and tells whether it has ended: with a bundle, or with an error.
    bool Poll();
    float Progress() const { return transfer_ ? transfer_->Progress() : 1; }
    const std::string& Error() const { return error_; }
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }

private:
    void Fetch(const std::string& address);
    void AcceptFetched(const std::string& bytes);
    void Open(std::string bytes);

    std::string name_;
    std::string hash_;
    std::optional<HttpTransfer> transfer_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
};
