/*
 * Prepares a libcurl handle with the settings that transfers share.
 */
#include "platform/net/Curl.h"

#include "platform/Settings.h"
#include "platform/net/Url.h"

Curl::Curl(const std::string& url, const char* protocols) {
    // A static, so libcurl is started once, by the first transfer.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    handle_.reset(curl_easy_init());
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_NOSIGNAL, 1L);
    // An empty proxy also overrides one set in the environment.
    if (Url::IsOnThisMachine(url)) Set(CURLOPT_PROXY, "");
    if (const std::string authorities = Settings::Get("ca_file"); !authorities.empty()) {
        Set(CURLOPT_CAINFO, authorities.c_str());
    }
}

void Curl::SetList(CURLoption option, const std::vector<std::string>& lines) {
    list_.reset();
    for (const std::string& line : lines) list_.reset(curl_slist_append(list_.release(), line.c_str()));
    // libcurl keeps the pointer, so list_ must outlast the transfer.
    Set(option, list_.get());
}
