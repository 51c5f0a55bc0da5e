#pragma once

#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

/// One libcurl transfer, set up as all of ours are: certificates verified, and only the given protocols.
class Curl {
public:
    /// Made on the main thread; it may then be used on any one thread.
    Curl(const std::string& url, const char* protocols);

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle_.get(), option, value);
    }
    /// For the one option of a transfer that takes a list.
    void SetList(CURLoption option, const std::vector<std::string>& lines);

    CURL* Handle() const { return handle_.get(); }
    /// Never holds the address, whose query may carry a password.
    static std::string ErrorText(CURLcode code) { return curl_easy_strerror(code); }

private:
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> list_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{nullptr, curl_easy_cleanup};
};
