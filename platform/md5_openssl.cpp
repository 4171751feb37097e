#include <openssl/evp.h>

#include <stdexcept>

#include "engine/digest.h"

namespace eng {

namespace {

const EVP_MD* Md5() {
    // Fetched once: the implicit fetch of EVP_md5() on every call costs more than the hash.
    static const EVP_MD* md = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched ? fetched : EVP_md5();
    }();
    return md;
}

}  // namespace

std::string Md5Hex(std::string_view utf8) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(utf8.data(), utf8.size(), digest, &size, Md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(size * 2, '0');
    for (unsigned int i = 0; i < size; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace eng
