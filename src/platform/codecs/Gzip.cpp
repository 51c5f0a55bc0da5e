/*
 * Drives zlib's streaming calls over input that is wholly in memory, collecting the output in
 * steps of a fixed size. Deflate writes a single member, while Inflate goes on for as long as
 * input is left.
 */
#include "platform/codecs/Gzip.h"

#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/codecs/Bytes.h"

namespace {

// Adding 16 to the window bits makes zlib use the gzip wrapper instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kStepSize = 4096;

constexpr unsigned char kMagic[] = {0x1f, 0x8b};

[[noreturn]] void Refuse() {
    throw std::invalid_argument("The data is not a whole gzip stream");
}

/// Runs `step` until the stream ends. Returns the output.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush) {
    std::string output;
    std::string buffer(kStepSize, '\0');
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = WritableBytes(buffer);
        stream.avail_out = kStepSize;
        result = step(&stream, flush);
        // Input that ends early makes zlib report Z_BUF_ERROR, so the loop ends here instead of
        // running forever.
        if (result != Z_OK && result != Z_STREAM_END) Refuse();
        // Only the filled part counts: 10000 bytes of output arrive as 4096, 4096 and 1808.
        output.append(buffer, 0, kStepSize - stream.avail_out);
    }
    return output;
}

bool StartsMember(std::string_view rest) {
    return rest.size() >= std::size(kMagic) && static_cast<unsigned char>(rest[0]) == kMagic[0] &&
           static_cast<unsigned char>(rest[1]) == kMagic[1];
}

}  // namespace

std::string Gzip::Deflate(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // Frees zlib's state also when Pump throws.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, deflateEnd);
    stream.next_in = Bytes(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    return Pump(stream, deflate, Z_FINISH);
}

std::string Gzip::Inflate(std::string_view compressed) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);
    stream.next_in = Bytes(compressed);
    stream.avail_in = static_cast<uInt>(compressed.size());
    // Members follow one another, as `cat a.gz b.gz` makes them; anything else after the first is damage.
    std::string output = Pump(stream, inflate, Z_NO_FLUSH);
    while (stream.avail_in > 0) {
        // The unread input is the tail of the text: with 40 of 100 bytes left, the next member
        // starts at 60.
        if (!StartsMember(compressed.substr(compressed.size() - stream.avail_in))) Refuse();
        // The reset keeps the input position, so reading goes on right behind the last member.
        inflateReset(&stream);
        output += Pump(stream, inflate, Z_NO_FLUSH);
    }
    return output;
}
