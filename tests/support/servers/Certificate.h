#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

#include "engine/core/TemporaryFolder.h"

/// A fresh self-signed certificate for 127.0.0.1. The game trusts it once the setting "ca_file" names File().
class Certificate {
public:
    Certificate();

    std::string File() const { return folder_.Path() / "certificate.pem"; }

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key;
    std::unique_ptr<X509, void (*)(X509*)> x509;

private:
    TemporaryFolder folder_;
};
