/*
 * Plays the server's part inside the game: a request becomes a RawPacket built from the local save
 * and LiveOps.json, and reaches the same handler as a real reply would. Call defers to the next
 * frame, Answer picks the reply by operation, and Configuration works out the current season.
 * Configuration also records when that season ends, which OnUpdate watches in order to renew the
 * season in the running game.
 */
#include "backend/server/LocalBackend.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "backend/records/RecordJson.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/Packets.h"
#include "foundation/util/DateText.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

using namespace std::chrono;

namespace {

using Seasons = duration<int, std::ratio_multiply<std::ratio<14>, days::period>>;

// Sent as the packet's return code, so the caller sees an error reply and not a missing one.
constexpr int kNotOffered = 404;
/// Set by a developer's restart of the season; it replaces the start of the pass event.
constexpr std::string_view kFirstSeasonKey = "local_first_season";

// These operations get an empty packet; nothing of their body is stored here.
bool IsAcknowledged(std::string_view operation) {
    using namespace Operation;
    constexpr std::array kWrites{kSetUserInfo, kDeleteUser,   kPlayLog,
                                 kInitPlayLog, kMonthlyCount, kRestartSeason};
    return std::ranges::count(kWrites, operation) > 0;
}

std::string SavedRecord(const SrvInfo& configuration) {
    UserInfo newPlayer;
    // Used only when no save exists: the starting coins come from the configuration, not from
    // UserInfo's default.
    newPlayer.num_coins = configuration.gameConfig.InitialCoins;
    // Read and written again, as a number that was out of its limits would fail the login.
    const std::string saved = Preferences::GetString(SaveKey::kRecord, newPlayer.ToJsonString());
    return RecordFromText<UserInfo>("The local save", saved).ToJsonString();
}

}  // namespace

void LocalBackend::Call(std::string operation, std::string body, PacketHandler onRecv) {
    // Operation and body are captured by copy, since Call has returned by the time this runs. The
    // network is checked then too, and a null packet stands for no reply.
    AnswerNextFrame(Bind(this, [=, this] {
        if (!Device::IsNetworkReachable()) return CallIfSet(onRecv, false, nullptr);
        const RawPacket packet = Answer(operation, body);
        CallIfSet(onRecv, true, &packet);
    }));
}

void LocalBackend::OnUpdate() {
    // Configuration() also moves seasonEnd_ on, so this runs once per season end and not in each
    // frame. Until a pass event has been found seasonEnd_ is empty and nothing happens.
    if (seasonEnd_ && UserInfo::Now() >= *seasonEnd_)
        UserInfoMgr::SrvInfo().SeasonInfo = Configuration().SeasonInfo;
}

RawPacket LocalBackend::Answer(const std::string& operation, const std::string& body) {
    if (operation == Operation::kLogin) return AnswerLogin(body);
    if (operation == Operation::kUserInfo) return {.data = SavedRecord(Configuration())};
    // Stores the day and falls through to the acknowledgement; the next Configuration() picks it
    // up.
    if (operation == Operation::kRestartSeason)
        Preferences::SetString(kFirstSeasonKey, DateToText(floor<days>(UserInfo::Now())));
    if (IsAcknowledged(operation)) return {};
    return {.returnCode = kNotOffered, .errorMessage = operation + " needs a real server"};
}

RawPacket LocalBackend::AnswerLogin(const std::string& body) {
    // Only the device has a record here, never a social account by itself.
    if (RecordFromText<BasicPacketBody>("The login", body).DID.empty())
        return {.returnCode = ReturnCode::kNoRecord};
    const SrvInfo configuration = Configuration();
    // Doubled braces are literal ones to fmt. Both inserted values are JSON text already and must
    // not be quoted.
    return {.data = fmt::format(R"({{"userInfo": {}, "srvInfo": {}}})", SavedRecord(configuration),
                                configuration.ToJsonString())};
}

SrvInfo LocalBackend::Configuration() {
    SrvInfo configuration = Document::Load("LiveOps.json").Root().As<SrvInfo>();
    const auto pass =
        std::ranges::find(configuration.events, EnumName(EVENT_TYPE::ET_PREPASS), &SrvEvent::name);
    if (pass == configuration.events.end()) return configuration;

    pass->start = Preferences::GetString(kFirstSeasonKey, pass->start);
    // Whole 14-day seasons since the event's start are counted, rounding down. Twenty days after
    // the start gives one, so the season began on day 14 and ends on day 28. At exactly day 28 the
    // count is two, which fits the >= in OnUpdate.
    const DateTime seasonStart = pass->Start() + floor<Seasons>(UserInfo::Now() - pass->Start());
    seasonEnd_ = seasonStart + Seasons(1);
    configuration.SeasonInfo = {DateToText(seasonStart), DateToText(*seasonEnd_)};
    return configuration;
}
