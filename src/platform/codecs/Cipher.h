#pragma once

#include <string>
#include <string_view>

/// AES-256 with PKCS#7 padding. It throws on a key that is not 32 bytes long, and on bytes that do not
/// decipher.
struct Cipher {
    enum class Mode {
        Ecb,
        Cbc,  ///< From an initialisation vector of zeros.
    };

    std::string key;
    Mode mode;

    std::string Encrypt(std::string_view bytes) const;
    std::string Decrypt(std::string_view bytes) const;
};
