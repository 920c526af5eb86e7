/*
 * Hashes the bytes in one call, then writes each digest byte as two zero-padded digits, so 10
 * becomes "0a".
 */
#include "platform/Digest.h"

#include <array>
#include <fmt/core.h>
#include <openssl/sha.h>

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::string text;
    for (const unsigned char byte : digest)
        text += fmt::format("{:02x}", byte);
    return text;
}
