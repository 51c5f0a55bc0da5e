/*
 * Keeps JSON text on disk, either plain or as encrypted Base64. Save encrypts, encodes and writes;
 * Load reads and undoes those steps in reverse. No state is held: the cipher is built from the
 * settings on each call, so a text has to be loaded under the key it was saved with. The file does
 * not record whether it was encrypted, so both calls need the same isEncrypt.
 */
#include "foundation/storage/JsonDataStoreProcessor.h"

#include <stdexcept>

#include "engine/core/Resources.h"
#include "foundation/log/Qel.h"
#include "platform/Settings.h"
#include "platform/codecs/Base64.h"
#include "platform/storage/Files.h"

const JsonDataStoreProcessor& JsonDataStoreProcessor::SharedInstance() {
    static constexpr JsonDataStoreProcessor kShared;
    return kShared;
}

Cipher JsonDataStoreProcessor::DataEncryptAlgorithm() const {
    return {Settings::Get("data_encrypt_key"), Cipher::Mode::Ecb};
}

std::string JsonDataStoreProcessor::EncryptData(std::string_view dataToEncrypt) const {
    return Base64::Encode(DataEncryptAlgorithm().Encrypt(dataToEncrypt));
}

std::string JsonDataStoreProcessor::DecryptData(std::string_view dataToDecrypt) const {
    try {
        return DataEncryptAlgorithm().Decrypt(Base64::Decode(dataToDecrypt));
    } catch (const std::invalid_argument& error) {
        Qel::LogError(error.what());
        return "";
    }
}

bool JsonDataStoreProcessor::Save(std::string_view jsonData, const std::filesystem::path& path,
                                  bool isEncrypt) const {
    try {
        // Both branches become a string_view. The temporary string from EncryptData lives until
        // the end of this full expression, so the view stays valid during the write.
        Files::WriteAtomically(path, isEncrypt ? EncryptData(jsonData) : jsonData);
        return true;
    } catch (const std::exception& error) {
        Qel::LogError(error.what());
        return false;
    }
}

std::string JsonDataStoreProcessor::Load(const std::filesystem::path& path, bool isEncrypt) const {
    const std::string text = ReadFile(path).value_or("");
    // Without text there is nothing to decipher, so an unreadable or empty file gives "" directly.
    return isEncrypt && !text.empty() ? DecryptData(text) : text;
}

void JsonDataStoreProcessor::DeleteOldVersion(const std::filesystem::path& pathOldVersion) const {
    std::error_code ignored;
    // The overload with an error code reports a failure there instead of throwing.
    std::filesystem::remove(pathOldVersion, ignored);
}
