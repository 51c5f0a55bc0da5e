#include <functional>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Data.h"
#include "engine/graphics/Texture.h"
#include "foundation/net/ReadPacket.h"
#include "foundation/util/Qel_Utill.h"
#include "platform/Completion.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/codecs/Gzip.h"
#include "platform/net/Http.h"
#include "platform/net/Mail.h"
#include "platform/services/Attribution.h"
#include "platform/services/Services.h"

namespace {

const ResetHook reset{[] { Qel_Utill::ADID.clear(); }};

std::string AddressOnEchoPage(const std::string& page) {
    constexpr std::string_view kBefore = "Current IP Address: ";
    const size_t marker = page.find(kBefore);
    const size_t end = page.find("</body>", marker);
    return end == std::string::npos ? ""
                                    : page.substr(marker + kBefore.size(), end - marker - kBefore.size());
}

}  // namespace

void Qel_Utill::CallUrl(std::string url, std::string json, PacketHandler onRecv, HeaderSetter headerFunc,
                        bool isPost, bool isCompress) {
    StartRoutine(eCallUrl(std::move(url), std::move(json), std::move(onRecv), std::move(headerFunc), isPost,
                          isCompress));
}

Routine Qel_Utill::eCallUrl(std::string url, std::string json, PacketHandler onRecv, HeaderSetter headerFunc,
                            bool isPost, bool isCompress) {
    Qel::Log("CallUrl " + url);
    HttpRequest request{.url = url,
                        .limits = Transfer::kBackendReply,
                        .isPost = isPost,
                        .body = json,
                        .acceptsGzip = isCompress};
    if (headerFunc) {
        headerFunc(request);
    } else {
        Qel::Log("Send body : " + json);
        request.headers["Content-Type"] = "application/json";
    }

    HttpTransfer transfer(std::move(request));
    co_await transfer.Done();
    const HttpResponse& response = transfer.Response();
    std::string error = response.error;
    std::optional<RawPacket> packet;
    if (response.IsOk()) {
        if (isCompress && !response.wasGzipped) Qel::Log("Recv pkt not compressed");
        Qel::Log("CallUrl recv " + response.body);
        try {
            packet = ReadPacket(response.body);
        } catch (const DataError& unreadable) {
            error = unreadable.what();
        }
    }
    if (!error.empty()) Qel::LogError(error + "  " + url);
    CallIfSet(onRecv, error.empty(), packet ? &*packet : nullptr);
}

void Qel_Utill::DownLoadText(std::string url, TextHandler onLoad) {
    DownLoadText(std::move(url), {}, std::move(onLoad));
}

void Qel_Utill::DownLoadText(std::string url, FormFields wform, TextHandler onLoad) {
    StartRoutine(LoadWebText(std::move(url), std::move(wform), std::move(onLoad)));
}

Routine Qel_Utill::LoadWebText(std::string url, FormFields wform, TextHandler onLoad) {
    return FetchWebText(std::move(url), std::move(wform), [onLoad](bool isLoaded, const std::string& text) {
        if (!isLoaded) Qel::LogError(text);
        CallIfSet(onLoad, isLoaded, text);
    });
}

void Qel_Utill::DownLoadImage(int index, std::string url, ImageHandler onLoad) {
    StartRoutine(LoadWebTexture(index, std::move(url), std::move(onLoad)));
}

Routine Qel_Utill::LoadWebTexture(int ReturnIndex, std::string TextureUrl, ImageHandler onLoad) {
    HttpTransfer transfer({.url = TextureUrl, .limits = Transfer::kImage});
    co_await transfer.Done();
    const auto texture = transfer.Response().IsOk() ? Texture::Decode(transfer.Response().body) : nullptr;
    CallIfSet(onLoad, texture != nullptr, ReturnIndex, texture);
}

void Qel_Utill::GetIP(std::function<void(const std::string&)> func) {
    if (!_myExternalIP.empty()) return CallIfSet(func, _myExternalIP);
    DownLoadText(Settings::Get("ip_echo_url"), [this, func](bool, const std::string& page) {
        Log::Info("GetIP " + page);
        _myExternalIP = AddressOnEchoPage(page);
        CallIfSet(func, _myExternalIP);
    });
}

void Qel_Utill::GetADID(std::function<void(const std::string&)> onRecv) {
    Qel::Log("■■■■■GetID()■■■■■");
    Services::Get().attribution->RequestAdvertisingId([onRecv](const Attribution::AdvertisingId& answer) {
        Qel::LogFormat("advertisingId={} enabled={} error={}", answer.id,
                       answer.isTrackingEnabled ? "True" : "False", answer.error);
        CallIfSet(onRecv, answer.id);
    });
}

void Qel_Utill::GetIDFA_ADID() {
    GetADID([](const std::string& id) { ADID = id; });
}

std::string Qel_Utill::GetUniqueID() {
    return Device::Identifier();
}

std::string Qel_Utill::BuildQueryString(const FormFields& post) {
    return Url::Query(post);
}

std::string Qel_Utill::GzipDecompress(std::string_view gzip) {
    return Gzip::Inflate(gzip);
}

void Qel_Utill::SendLogMail(std::string_view title, std::string_view msg) {
    const Mailbox mailbox{Settings::Get("mail_server"), Settings::Get("mail_address"),
                          Settings::Get("mail_password")};
    mailbox.Send(title, msg);
    Qel::LogFormat("SendLogMail success : to {} ", mailbox.address);
}
