#pragma once
#include <string>
#include <string_view>

namespace eng {

// MD5 of the bytes of a UTF-8 text as 32 lowercase hexadecimal characters.
std::string Md5Hex(std::string_view utf8);

}  // namespace eng
