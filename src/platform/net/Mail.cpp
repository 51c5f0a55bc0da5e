/*
 * Send builds the whole message in memory, headers first and then the body in base64, and only
 * then opens the exchange with the server. libcurl pulls the text through a read callback that
 * shortens a view of what is still unsent. Sender, recipient and user name are all the mailbox's
 * own address.
 */
#include "platform/net/Mail.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "platform/codecs/Base64.h"
#include "platform/net/Curl.h"

namespace {

constexpr int kSubmissionPort = 587;
constexpr long kTimeoutSeconds = 30;

/// Encoded words: any script fits, and no line break in the subject can start another header.
std::string EncodeSubject(std::string_view subject) {
    // 39 bytes become 52 base64 characters without padding, and 64 with the 12 around them. A
    // letter that straddles the cut adds up to three bytes, so 42 bytes give 68, still under the
    // 75 that an encoded word may have.
    constexpr size_t kBytesPerWord = 39;
    // UTF-8 continuation bytes have the form 10xxxxxx. Each word is decoded by itself, so a letter
    // must not be split between two.
    const auto continuesLetter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::string words;
    while (!subject.empty()) {
        size_t length = std::min(kBytesPerWord, subject.size());
        while (length < subject.size() && continuesLetter(subject[length])) ++length;
        words += fmt::format("{}=?UTF-8?B?{}?=", words.empty() ? "" : "\r\n ",
                             Base64::Encode(subject.substr(0, length)));
        subject.remove_prefix(length);
    }
    return words;
}

std::string Compose(const std::string& address, std::string_view subject, std::string_view body) {
    // 57 bytes make 76 base64 characters, the longest line that MIME allows.
    constexpr size_t kBytesPerLine = 57;
    std::string message = fmt::format(
        "Date: {0:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: <{1}>\r\nTo: <{1}>\r\nSubject: {2}\r\nMIME-Version: "
        "1.0\r\n"
        "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n",
        fmt::gmtime(std::chrono::system_clock::to_time_t(WallClock::UtcNow())), address,
        EncodeSubject(subject));
    for (size_t at = 0; at < body.size(); at += kBytesPerLine)
        message += Base64::Encode(body.substr(at, kBytesPerLine)) + "\r\n";
    return message;
}

}  // namespace

void Mailbox::Send(std::string_view subject, std::string_view body) const {
    if (server.empty() || address.empty()) throw std::runtime_error("No log mailbox is set");
    const bool hasPort = server.find(':') != std::string::npos;
    Curl curl(hasPort ? "smtp://" + server : fmt::format("smtp://{}:{}", server, kSubmissionPort), "smtp");
    // Without TLS the transfer fails instead of going on in plain text.
    curl.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl.Set(CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl.Set(CURLOPT_USERNAME, address.c_str());
    curl.Set(CURLOPT_PASSWORD, password.c_str());
    curl.Set(CURLOPT_MAIL_FROM, address.c_str());
    curl.SetList(CURLOPT_MAIL_RCPT, {address});

    const std::string message = Compose(address, subject, body);
    // The callback moves this view forward, so it and `message` must live until curl_easy_perform
    // returns.
    std::string_view unsent = message;
    curl.Set(CURLOPT_UPLOAD, 1L);
    curl.Set(CURLOPT_READDATA, &unsent);
    curl.Set(
        CURLOPT_READFUNCTION, +[](char* buffer, size_t size, size_t count, std::string_view* rest) {
            // Copies no more than is left; the 0 returned once nothing is left tells libcurl that
            // the message is complete.
            const size_t copied = rest->copy(buffer, size * count);
            rest->remove_prefix(copied);
            return copied;
        });

    const CURLcode result = curl_easy_perform(curl.Handle());
    if (result != CURLE_OK) throw std::runtime_error("The mail was not sent: " + Curl::ErrorText(result));
}
