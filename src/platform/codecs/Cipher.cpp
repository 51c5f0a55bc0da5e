/*
 * Runs OpenSSL's AES in either direction through one function, so that enciphering and deciphering
 * cannot differ in mode, padding or starting vector.
 */
#include "platform/codecs/Cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "platform/codecs/Bytes.h"

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

std::string Apply(const Cipher& cipher, std::string_view input, bool encrypts) {
    // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so the length has to be
    // checked first.
    if (cipher.key.size() != kKeySize) throw std::invalid_argument("An AES-256 key is 32 characters long");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    const EVP_CIPHER* kind = cipher.mode == Cipher::Mode::Ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    const unsigned char zeros[kBlockSize] = {};

    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + kBlockSize, '\0');
    int most = 0;
    int rest = 0;
    const bool isDone = EVP_CipherInit_ex(context.get(), kind, nullptr, Bytes(cipher.key), zeros, encrypts) &&
                        EVP_CipherUpdate(context.get(), WritableBytes(output), &most, Bytes(input),
                                         static_cast<int>(input.size())) &&
                        EVP_CipherFinal_ex(context.get(), WritableBytes(output) + most, &rest);
    // When deciphering, the final step checks the length and the padding, so damaged input shows
    // only there.
    if (!isDone) throw std::invalid_argument("The text was not enciphered with this key");
    output.resize(most + rest);
    return output;
}

}  // namespace

std::string Cipher::Encrypt(std::string_view bytes) const {
    return Apply(*this, bytes, true);
}

std::string Cipher::Decrypt(std::string_view bytes) const {
    return Apply(*this, bytes, false);
}
