/*
 * Enciphers a text and writes it as Base64, and undoes both steps in reverse order.
 */
#include "foundation/storage/AES.h"

#include <algorithm>

#include "platform/codecs/Base64.h"
#include "platform/codecs/Cipher.h"

std::string AES::AESEncrypt256(std::string_view Input, const std::string& key) {
    std::string text = Base64::Encode(Cipher{key, Cipher::Mode::Cbc}.Encrypt(Input));
    // "@" is not a Base64 character, so swapping it back before decoding loses nothing.
    std::ranges::replace(text, '+', '@');
    return text;
}

std::string AES::AESDecrypt256(std::string Input, const std::string& key) {
    std::ranges::replace(Input, '@', '+');
    return Cipher{key, Cipher::Mode::Cbc}.Decrypt(Base64::Decode(Input));
}
