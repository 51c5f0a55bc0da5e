#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/codecs/Cipher.h"

/// Keeps a JSON text in a file, enciphered with the setting "data_encrypt_key". A failure to save gives
/// false, and one to load gives "".
class JsonDataStoreProcessor {
public:
    static const JsonDataStoreProcessor& SharedInstance();

    Cipher DataEncryptAlgorithm() const;
    /// Throws while no key of 32 characters is set.
    std::string EncryptData(std::string_view dataToEncrypt) const;
    std::string DecryptData(std::string_view dataToDecrypt) const;

    /// A save that fails leaves the old file as it was.
    bool Save(std::string_view jsonData, const std::filesystem::path& path, bool isEncrypt = true) const;
    std::string Load(const std::filesystem::path& path, bool isEncrypt = true) const;
    void DeleteOldVersion(const std::filesystem::path& pathOldVersion) const;
};
