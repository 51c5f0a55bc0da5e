/*
 * Loads and saves texts, raw bytes and images. Texts from disk and from the built-in resources
 * pass through the same decoding, so callers receive UTF-8 without a byte-order mark. SaveText
 * puts such a mark in front, and LoadText takes it off again.
 */
#include "platform/storage/Files.h"

#include <memory>
#include <optional>

#include <iconv.h>

#include "engine/core/Resources.h"
#include "engine/graphics/Texture.h"
#include "foundation/util/Qel_Utill.h"
#include "platform/Folders.h"

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
/// The longer marks come first: one of them begins with a shorter one.
constexpr std::pair<std::string_view, const char*> kWideMarks[] = {{"\xFF\xFE\0\0"sv, "UTF-32LE"},
                                                                   {"\0\0\xFE\xFF"sv, "UTF-32BE"},
                                                                   {"\xFF\xFE"sv, "UTF-16LE"},
                                                                   {"\xFE\xFF"sv, "UTF-16BE"}};

/// As far as the bytes are valid.
std::string ConvertToUtf8(std::string bytes, const char* encoding) {
    const std::unique_ptr<void, int (*)(iconv_t)> converter(iconv_open("UTF-8", encoding), iconv_close);
    // Twice the size is enough: two bytes of UTF-16 become at most three in UTF-8, and four bytes
    // of UTF-32 at most four.
    std::string text(bytes.size() * 2, '\0');
    char* from = bytes.data();
    char* to = text.data();
    size_t unread = bytes.size();
    size_t room = text.size();
    // Advances the pointers and lowers both counts. It stops at an invalid sequence, and what was
    // converted up to there is kept.
    iconv(converter.get(), &from, &unread, &to, &room);
    // `room` is now the unused part: if 5 of 20 bytes are left, the text is 15 long.
    text.resize(text.size() - room);
    return text;
}

std::string DecodeByMark(const std::string& bytes) {
    for (const auto& [mark, encoding] : kWideMarks) {
        if (bytes.starts_with(mark)) return ConvertToUtf8(bytes.substr(mark.size()), encoding);
    }
    // Bytes without a known mark are returned unchanged.
    return bytes.substr(bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0);
}

}  // namespace

void Qel_Utill::SaveText(std::string_view path, std::string_view contents) {
    SaveBinary(path, std::string(kUtf8Mark).append(contents));
}

void Qel_Utill::SaveBinary(std::string_view path, std::string_view contents) {
    // Dropping the root turns "/a/b.txt" into "a/b.txt". Joining an absolute path would replace
    // the data folder instead of extending it.
    Files::WriteAtomically(Folders::Data() / std::filesystem::path(path).relative_path(), contents);
}

std::string Qel_Utill::LoadText(const std::string& path) {
    return DecodeByMark(Files::Read(path));
}

std::optional<std::string> Qel_Utill::LoadTextAsset(const std::string& path) {
    // The order decides when several files share a name: ".json" wins over ".txt". The empty
    // ending comes last and accepts a path that already has its own.
    for (const char* ending : {".json", ".txt", ".html", ""}) {
        if (const auto bytes = Resources::Read(path + ending)) return DecodeByMark(*bytes);
    }
    Qel::LogError("Can`t load file ! " + path);
    return std::nullopt;
}

std::shared_ptr<Texture> Qel_Utill::LoadTextureFile(const std::string& fileName) {
    return Texture::Decode(Files::Read(fileName));
}

void Qel_Utill::SaveTextureFile(const std::string& fileName, const Texture& SaveImage) {
    // Unlike SaveBinary, this takes the path as given and does not put it below the data folder.
    Files::WriteAtomically(fileName, SaveImage.EncodePng());
}
