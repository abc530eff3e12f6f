/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both directions go through
 * Run, which sets up a new context from the stored key and vector, so calls do not depend on one
 * another.
 */
#include "engine/crypto/aes_cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::Crypto {

AesCbc256::AesCbc256(Bytes key, Bytes iv) : key_(std::move(key)), iv_(std::move(iv)) {}

std::optional<Bytes> AesCbc256::Encrypt(const Bytes& plain) const { return Run(plain, true); }

std::optional<Bytes> AesCbc256::Decrypt(const Bytes& cipher) const {
  if (cipher.empty() || cipher.size() % BlockSize != 0) return std::nullopt;
  return Run(cipher, false);
}

std::optional<Bytes> AesCbc256::Run(const Bytes& in, bool encrypt) const {
  if (!valid()) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data(), encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes in give 32 out, and so do
  // 20.
  Bytes out(in.size() + BlockSize);
  int n = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1) return std::nullopt;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;  // bad padding
  // Cuts the buffer to the bytes written; after decryption the padding is gone.
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

}  // namespace engine::Crypto
