// Hex texts and byte vectors for the cipher tests.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<uint8_t> FromHex(const char* hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2) {
        char byte[3] = {hex[i], hex[i + 1], 0};
        out.push_back((uint8_t)strtoul(byte, nullptr, 16));
    }
    return out;
}

inline std::string ToHex(const std::vector<uint8_t>& b) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (uint8_t c : b) { s += digits[c >> 4]; s += digits[c & 15]; }
    return s;
}
