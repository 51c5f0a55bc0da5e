#include "platform/codecs/Gzip.h"

#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/codecs/Bytes.h"

namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kStepSize = 4096;

std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush,
                 int (*end)(z_stream*)) {
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, end);
    stream.next_in = Bytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::string buffer(kStepSize, '\0');
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = WritableBytes(buffer);
        stream.avail_out = kStepSize;
        result = step(&stream, flush);
        if (result != Z_OK && result != Z_STREAM_END)
            throw std::invalid_argument("The data is not a whole gzip stream");
        output.append(buffer, 0, kStepSize - stream.avail_out);
    }
    return output;
}

}  // namespace

std::string Gzip::Deflate(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    return Pump(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

std::string Gzip::Inflate(std::string_view compressed) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    return Pump(stream, compressed, inflate, Z_NO_FLUSH, inflateEnd);
}
