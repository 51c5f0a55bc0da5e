/*
 * Passes whole in-memory buffers through the Gzip codec. The stream overloads build the complete
 * result as a string before writing it, so a codec that throws leaves the stream untouched.
 */
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "platform/codecs/Gzip.h"

/// Decompressing throws on a corrupt stream.
class GZipCompressor {
public:
    static std::string Compress(std::string_view rawString) { return Gzip::Deflate(rawString); }
    static void Compress(std::ostream& stream, std::string_view rawData) { stream << Compress(rawData); }
    static std::string Decompress(std::string_view compressedData) { return Gzip::Inflate(compressedData); }
    static void Decompress(std::ostream& stream, std::string_view compressedData) {
        stream << Decompress(compressedData);
    }
};
