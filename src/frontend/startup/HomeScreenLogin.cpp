/*
 * Carries out the login of this launch and keeps count of it. GetUserInfo loads the player's
 * record and, once that ends, updates the login counts, loads the game data, reports retention and
 * sets isLoginComplete, which the title screen's play button waits for. The counts are read from a
 * sheet, raised and written back as a whole row, so a failed read must not lead to a write.
 * Retention is worked out from a day kept in the preferences.
 */
#include <charconv>

#include "backend/economy/GameInfoMgr.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "backend/telemetry/GoogleSheetConnector.h"
#include "backend/telemetry/Statistics.h"
#include "engine/core/Global.h"
#include "foundation/util/StringExtension.h"
#include "frontend/startup/HomeScreen.h"
#include "platform/Preferences.h"

using namespace std::chrono;

namespace {

constexpr std::string_view kFirstInstallKey = "FirstInstall";
constexpr std::array kRetentionDays{1, 2, 3, 7};
constexpr int kLoginRow = 2;

bool isInProgressLogin = false;
// Both flags are cleared together. With isInProgressLogin left set, GetUserInfo would refuse to
// start.
const ResetHook reset{[] { isInProgressLogin = HomeScreen::isLoginComplete = false; }};

/// The month's login counts.
struct GatherLoginObj {
    int login_try = 0;
    int google_login = 0;
    int google_login_fail = 0;
    int apple_login = 0;
    int apple_login_fail = 0;
    int game_login = 0;

    /// The sheet gives back what was written to it, a number as a text, or else the number itself.
    void Read(const Data& row) {
        // A missing column counts as 0, and so does a text that is not a number.
        const auto count = [&](std::string_view column) {
            const auto cell = row.Find(column);
            if (!cell) return 0;
            const int value =
                cell->IsString() ? StringExtension::ParseInt(cell->AsString()).value_or(0) : cell->As<int>();
            // Leaves room for the one increment that UpdateLoginLog makes, which would overflow at
            // INT_MAX.
            return std::min(value, INT_MAX - 1);
        };
        *this = {count("login_try"),   count("google_login"),     count("google_login_fail"),
                 count("apple_login"), count("apple_login_fail"), count("game_login")};
    }

    // Cells go by position, with a filler in the fourth. Five tries, of which three Google logins
    // succeeded and one failed, one Apple login succeeded, and four game logins give
    // ["5","3","1","___","1","0","4"].
    std::string ToRow() const {
        return fmt::format(R"(["{}","{}","{}","___","{}","{}","{}"])", login_try, google_login,
                           google_login_fail, apple_login, apple_login_fail, game_login);
    }
};

std::optional<GatherLoginObj> ReadLoginCounts(const std::string& reply) {
    try {
        const auto rows = Document::Parse("login counts", reply).Root().As<std::vector<GatherLoginObj>>();
        // A sheet with no rows yet starts from zeros. That differs from an unreadable reply, which
        // gives no counts and so keeps the caller from writing.
        return rows.empty() ? GatherLoginObj{} : rows.front();
    } catch (const DataError&) {
        Qel::LogError(reply);
        return std::nullopt;
    }
}

/// The day of the first launch is stored in ten-millionths of a second since the year 1.
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

// Whole days by the local date, with 1 January of the year 1 as day 0.
days Today() {
    return floor<days>(WallClock::LocalNow()) - sys_days(1y / January / 1);
}

std::optional<days> FirstInstallDay() {
    const std::string text = Preferences::GetString(kFirstInstallKey);
    int64_t ticks = 0;
    // A stored text that does not start with a number, or one too large for 64 bits, gives no day.
    if (std::from_chars(text.data(), text.data() + text.size(), ticks).ec != std::errc{}) return std::nullopt;
    // A day is 864,000,000,000 ticks and the cast rounds towards zero, so 1,296,000,000,000 ticks,
    // a day and a half, give day 1.
    return duration_cast<days>(Ticks(ticks));
}

}  // namespace

void HomeScreen::GetUserInfo(Completion onComplete) {
    // Tests and sets the flag in one step. A call made while a login is running is refused, and
    // its callback is not run.
    if (std::exchange(isInProgressLogin, true)) return Qel::LogError("isInProgressLogin");
    UserInfoMgr::load([onComplete](bool isSuccess) {
        isInProgressLogin = false;
        UpdateLoginLog(true, false, isSuccess);
        // Capturing by reference works only because LoadGameData runs its callback before it
        // returns. If it ever defers the callback, the captures have to be copies.
        LoadGameData([&] {
            FirebaseLogLogin();
            // Set before the caller's callback, which can therefore rely on it.
            isLoginComplete = true;
            if (onComplete) onComplete(isSuccess);
        });
    });
}

void HomeScreen::LoadGameData(const Action& onComplete) {
    GameInfoMgr::Get();
    onComplete();
}

void HomeScreen::UpdateLoginLog(bool isGoogle, bool isSuccess, bool isGameLoginSuccess) {
    // The name is taken once and copied into the callback, so the row is written to the same sheet
    // that it was read from.
    const std::string sheet = Statistics::SheetName();
    GoogleSheetConnector::Get()->GetRowsKeyValue(sheet, 1, 1, [=](bool isRead, const std::string& reply) {
        auto counts = isRead ? ReadLoginCounts(reply) : std::nullopt;
        // Writing after a failed read would replace the counts in the sheet with nearly empty
        // ones.
        if (!counts) return;
        ++counts->login_try;
        if (isGoogle) {
            ++(isSuccess ? counts->google_login : counts->google_login_fail);
        } else {
            ++(isSuccess ? counts->apple_login : counts->apple_login_fail);
        }
        if (isGameLoginSuccess) ++counts->game_login;
        GoogleSheetConnector::Get()->SetRow(
            sheet, counts->ToRow(), kLoginRow,
            [](bool isWritten, const std::string&) { Qel::LogFormat("SetRow {}", isWritten); });
    });
}

void HomeScreen::FirebaseLogLogin() {
    if (!Preferences::HasKey(kFirstInstallKey)) {
        // The first launch only notes its day, as ticks at midnight: day 2 would be stored as
        // 1728000000000.
        return Preferences::SetString(kFirstInstallKey, std::to_string(Ticks(Today()).count()));
    }
    const auto installed = FirstInstallDay();
    if (!installed) return;
    const auto daysSince = (Today() - *installed).count();
    // Installed on day 739000 and back on day 739003 gives StrictRetentionDay3.
    const std::string event = fmt::format("StrictRetentionDay{}", daysSince);
    // The event's name doubles as the key that marks it as sent, so a second login on the same day
    // reports nothing. Day 4, or a negative count after the clock was set back, is not in the
    // list.
    if (std::ranges::count(kRetentionDays, daysSince) == 0 || Preferences::HasKey(event)) return;
    AnalyticsMgr::LogEvent(event);
    Preferences::SetInt(event, 1);
}
