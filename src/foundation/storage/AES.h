#pragma once

#include <string>
#include <string_view>

/// Texts enciphered with AES-256 in CBC mode, as Base64 with "@" in place of "+". The key is 32 characters.
/// A wrong key or text throws.
namespace AES {

std::string AESEncrypt256(std::string_view Input, const std::string& key);
std::string AESDecrypt256(std::string Input, const std::string& key);

}  // namespace AES
