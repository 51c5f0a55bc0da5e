/*
 * Settles a request at once where it can: a bad name, a cached copy, a local file or a missing
 * network all end it inside the constructor. A web address leaves a transfer open instead, and
 * Poll has to be called until it returns true, since it is Poll that takes over the reply.
 */
#include "platform/bundles/BundleRequest.h"

#include <stdexcept>

#include "engine/core/Resources.h"
#include "platform/Device.h"
#include "platform/bundles/BundleCache.h"
#include "platform/storage/Files.h"

BundleRequest::BundleRequest(const std::string& address, std::string name, const std::string& hash)
    : name_(std::move(name)), hash_(LowerCased(hash)) {
    if (!Files::IsPlainName(name_)) {
        error_ = "\"" + name_ + "\" is not a valid bundle name";
    } else if (auto cached = BundleCache::Read(name_, hash_)) {
        BundleCache::MarkAsUsed(name_, hash_);
        Open(std::move(*cached));
    } else {
        Fetch(address);
    }
}

bool BundleRequest::Poll() {
    if (transfer_ && transfer_->IsDone()) {
        const HttpResponse& response = transfer_->Response();
        // Copied, since the reset below destroys the response; AcceptFetched may still replace it.
        error_ = response.error;
        if (response.IsOk()) AcceptFetched(response.body);
        transfer_.reset();
    }
    return !transfer_;
}

void BundleRequest::Fetch(const std::string& address) {
    if (!Url::IsWeb(address)) {
        const auto bytes = ReadFile(address);
        if (bytes) return AcceptFetched(*bytes);
        error_ = address + " cannot be read";
    } else if (Device::IsNetworkReachable()) {
        transfer_.emplace(HttpRequest{.url = address, .limits = Transfer::kBundle});
    } else {
        error_ = "The device is offline";
    }
}

void BundleRequest::AcceptFetched(const std::string& bytes) {
    if (BundleCache::HashOf(bytes) != hash_) {
        error_ = "The bundle " + name_ + " does not match its hash";
        return;
    }
    Open(bytes);
    // Stored only once it has opened, so bytes that match the hash but are no archive stay out of
    // the cache.
    if (bundle_) BundleCache::Store(name_, bytes);
}

void BundleRequest::Open(std::string bytes) {
    try {
        bundle_ = std::make_shared<AssetBundle>(name_, std::move(bytes));
    } catch (const std::runtime_error& error) {
        // The bundle stays null here, which is how AcceptFetched learns of the failure.
        error_ = name_ + ": " + error.what();
    }
}
