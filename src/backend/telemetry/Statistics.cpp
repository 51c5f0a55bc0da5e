/*
 * Maps game events to fixed cells of the usage spreadsheet and adds one to a cell each time.
 * Screen entries, rewarded adverts and interstitials have a row each, and free spins a single
 * cell. First entries, rewarded adverts and interstitials also go to the server's monthly counter.
 * Results are not awaited, so a failed count goes unnoticed here.
 */
#include "backend/telemetry/Statistics.h"

#include "backend/server/WebConnector.h"
#include "backend/telemetry/GoogleSheetConnector.h"
#include "platform/Preferences.h"

namespace {

using enum ADD_COUNT_TYPE;

// The row and column numbers below are the layout of the live sheet; changing one sends the counts
// to another cell.
constexpr std::string_view kSheetHead = "GatherInfo";
constexpr int kEntriesRow = 7;
constexpr int kFreeSpinsRow = 11;
constexpr int kFreeSpinsColumn = 3;
constexpr int kRewardedRow = 14;
constexpr int kInterstitialsRow = 17;
constexpr int kInterstitialsColumn = 2;
constexpr int kFirstEntriesRow = 21;

// The key marks in Preferences that the screen has been entered before.
struct FirstEntry {
    std::string_view preferenceKey;
    ADD_COUNT_TYPE counter;
};
/// In the order of the screens' columns.
constexpr FirstEntry kFirstEntries[] = {{"FirstSplashEnter", FirstSplash},
                                        {"FirstHomeEnter", FirstHome},
                                        {"FirstLevelEnter", FirstLevel},
                                        {"FirstGameEnter", FirstGameStart},
                                        {"FirstEventLevelEnter", FirstLevel}};

// Column 10 is left out. A placement that is not listed still reaches the server but adds to no
// cell.
constexpr std::pair<ADD_COUNT_TYPE, int> kRewardedColumns[] = {
    {RouletteAD, 1},   {JoltADStart, 2},  {JoltADFail, 3},    {JoltADRestart, 4}, {InterstitialAd, 5},
    {BuyBoosterAD, 6}, {MoreBubbleAD, 7}, {OutOfBubbleAD, 8}, {TolvaneAD, 9},     {FreeCoinAD, 11}};

// The default sheet name is worked out at each call, so counts move to the new sheet when the
// month changes during a session.
void CountCell(int row, int column, const std::string& sheet = Statistics::SheetName()) {
    GoogleSheetConnector::Get()->AddCount(sheet, row, column);
}

/// The special stages' visits are kept by version of the game rather than by month.
std::string EntriesSheet(Statistics::Screen screen) {
    if (screen != Statistics::Screen::SpecialStages) return Statistics::SheetName();
    return GoogleSheetConnector::MakeSheetName(kSheetHead, false, true);
}

}  // namespace

std::string Statistics::SheetName() {
    return GoogleSheetConnector::MakeSheetName(kSheetHead);
}

void Statistics::CountEntry(Screen screen) {
    const int column = static_cast<int>(screen);
    // Columns start at 1 and the array at 0: Lobby is column 3 and takes entry 2,
    // "FirstLevelEnter". A new Screen needs an entry at the matching place.
    if (const FirstEntry& first = kFirstEntries[column - 1]; !Preferences::HasKey(first.preferenceKey)) {
        // Stored before the requests go out, so a first entry is sent once at most, even if they
        // fail.
        Preferences::SetInt(first.preferenceKey, 1);
        // First entries use the month's sheet for all screens, the special stages included.
        CountCell(kFirstEntriesRow, column);
        // Lobby and SpecialStages share the server counter FirstLevel, though their keys and
        // columns differ.
        WebConnector::Get()->AddMonthlyCountLog(first.counter);
    }
    CountCell(kEntriesRow, column, EntriesSheet(screen));
}

void Statistics::CountRewardedAdvert(ADD_COUNT_TYPE placement) {
    WebConnector::Get()->AddMonthlyCountLog(placement);
    for (const auto& [counter, column] : kRewardedColumns) {
        if (counter == placement) CountCell(kRewardedRow, column);
    }
}

// Shares its server counter with the rewarded advert for one life; on the sheet the two stay
// apart, in rows 17 and 14.
void Statistics::CountInterstitial() {
    WebConnector::Get()->AddMonthlyCountLog(InterstitialAd);
    CountCell(kInterstitialsRow, kInterstitialsColumn);
}

void Statistics::CountFreeSpin() {
    CountCell(kFreeSpinsRow, kFreeSpinsColumn);
}
