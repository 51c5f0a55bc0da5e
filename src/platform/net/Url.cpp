#include "platform/net/Url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

std::string Url::Escape(std::string_view text) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

std::string Url::Query(const FormFields& fields) {
    std::string query;
    for (const auto& [name, value] : fields)
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", name, Escape(value));
    return query;
}

std::string Url::Join(std::string_view base, std::string_view path) {
    return base.empty() ? "" : fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", path);
}

bool Url::IsWeb(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

bool Url::IsOnThisMachine(std::string_view url) {
    // Read as the transfer will read it, so that "http://127.0.0.1:80@elsewhere/" is not taken for this
    // machine.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts{curl_url(), curl_url_cleanup};
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = found;
    curl_free(found);
    // libcurl writes every form of an IPv4 number as four parts. Anything else, such as "127.0.0.1." or
    // "127.1.2.3.4", is a name that the name service may answer as it likes.
    in_addr number{};
    const bool isLoopbackNumber = host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &number) == 1;
    return host == "localhost" || host == "[::1]" || isLoopbackNumber;
}
