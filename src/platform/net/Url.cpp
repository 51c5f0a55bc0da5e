#include "platform/net/Url.h"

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
    constexpr std::string_view kAfterScheme = "://";
    if (const size_t at = url.find(kAfterScheme); at != std::string_view::npos)
        url.remove_prefix(at + kAfterScheme.size());
    const std::string_view host = url.substr(0, url.find_first_of(":/?"));
    return host == "127.0.0.1" || host == "localhost";
}
