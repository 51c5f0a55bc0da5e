#pragma once

#include <string>
#include <string_view>

// The game keeps raw bytes in strings; the C libraries want them unsigned.

inline const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
