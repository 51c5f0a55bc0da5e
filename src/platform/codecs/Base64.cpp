/*
 * Wraps OpenSSL's block functions and evens out their habits: encoding appends a zero byte, and
 * decoding counts padding as data.
 */
#include "platform/codecs/Base64.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>

#include "platform/codecs/Bytes.h"

std::string Base64::Encode(std::string_view bytes) {
    // Four letters for every three bytes begun, and one place for the closing zero: 4 bytes need 8
    // + 1.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char letter) {
        return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
    });
    // Counts from the first "=" to the end: 2 for "QQ==", 0 without any.
    const size_t padding = letters.size() - std::min(letters.find('='), letters.size());
    const bool isWellPadded =
        letters.size() % 4 == 0 && padding <= 2 && (padding == 0 || letters.ends_with('='));

    std::string bytes(letters.size() / 4 * 3, '\0');
    if (!isWellPadded ||
        EVP_DecodeBlock(WritableBytes(bytes), Bytes(letters), static_cast<int>(letters.size())) !=
            static_cast<int>(bytes.size())) {
        throw std::invalid_argument("The text is not Base64");
    }
    // "QQ==" decodes to 3 bytes, of which 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
