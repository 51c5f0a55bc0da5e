/*
 * Draws the measured win rates and shots as an SVG chart, and writes each level's difficulty into
 * the two level tables. The chart is built as one string in which later pieces cover earlier ones:
 * frame, trend, the bot's marks, then the novice's. Marks and tables both ask DifficultyOf, so a
 * circle's colour and the number in the table agree when they are given the same points.
 */
#include "balance/Curve.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "balance/Tuning.h"
#include "board/levels/LevelInfo.h"
#include "platform/storage/Files.h"

namespace {

constexpr int kFirstSpecialStage = Corvalis::LevelInfo::kFirstSpecialStage;

constexpr int kWidth = 1200, kHeight = 560;
constexpr double kLeft = 56, kPerLevel = 4.2, kSpecialStagesLeft = 1110;
constexpr double kRateBottom = 330, kRateHeight = 280;
/// A bar of 70 shots, the most that a level is measured with, stays below the rates; the scale's lines reach
/// the last of its steps below that.
constexpr double kShotsBottom = 520, kPerShot = 2.4;
constexpr int kMostShotsDrawn = 60;
/// By difficulty.
constexpr std::array kColors{"#3d9be9", "#f59a23", "#e0355b"};
constexpr std::string_view kNoviceColor = "#2e9e4f";

// The special stages have an origin of their own, so the gap in the numbering takes up no width.
// Level 240 lands at 56 + 240 * 4.2 = 1064, short of their start at 1110.
double XOf(int level) {
    return level < kFirstSpecialStage ? kLeft + level * kPerLevel
                                      : kSpecialStagesLeft + (level - kFirstSpecialStage) * kPerLevel;
}

// In SVG y grows downwards, so a higher rate is subtracted: 0 is at 330, 0.5 at 190 and 1 at 50.
double YOf(double winRate) {
    return kRateBottom - winRate * kRateHeight;
}

// The text goes in as it is, so callers must not pass characters that XML reserves.
std::string Text(double x, double y, std::string_view anchor, std::string_view text) {
    return fmt::format("<text x='{:.1f}' y='{:.1f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string GridLine(double y, std::string_view label) {
    return fmt::format("<path d='M{} {:.1f}H{}' stroke='#ddd'/>\n", kLeft, y, kWidth - 20) +
           Text(kLeft - 8, y + 4, "end", label);
}

std::string Frame() {
    std::string svg = Text(kLeft, 18, "start",
                           "Games that the bot wins. Orange is a hard level, red a very hard one; "
                           "the line is the trend that is aimed at.");
    svg += fmt::format(
        "<text x='{}' y='36' fill='{}'>Green: games that the novice wins, who aims as a person "
        "new to the game would.</text>\n",
        kLeft, kNoviceColor);
    svg += Text(kLeft, kRateBottom + 18, "start", "Shots");
    for (int percent = 0; percent <= 100; percent += 25)
        svg += GridLine(YOf(percent / 100.0), fmt::format("{}%", percent));
    for (int shots = 0; shots <= kMostShotsDrawn; shots += 15)
        svg += GridLine(kShotsBottom - shots * kPerShot, std::to_string(shots));
    return svg + Text(XOf(kFirstSpecialStage + 7), kShotsBottom + 20, "middle", "Special stages");
}

std::string Marks(const CurvePoint& point) {
    const double x = XOf(point.level);
    // DifficultyOf gives 0, 1 or 2, which is the index here; a further difficulty would need a
    // further colour.
    const char* color = kColors[DifficultyOf(point.level, point.winRate)];
    const bool isLabelled = point.level < kFirstSpecialStage && point.level % 20 == 0;
    // The bar starts at the base line and is drawn upwards by the minus sign in the format: 25
    // shots make it 60 high.
    return fmt::format(
               "<circle cx='{0:.1f}' cy='{1:.1f}' r='3' fill='{2}'/>"
               "<path d='M{0:.1f} {3}v-{4:.1f}' stroke='{2}' stroke-width='3'/>\n",
               x, YOf(point.winRate), color, kShotsBottom, point.shots * kPerShot) +
           (isLabelled ? Text(x, kShotsBottom + 20, "middle", std::to_string(point.level)) : "");
}

std::string TrendLine(const std::vector<CurvePoint>& points) {
    std::string path;
    for (const CurvePoint& point : points) {
        // Lifting the pen at the first special stage keeps the line from crossing the gap. This
        // needs points in order of level, with that stage among them. The heights come from the
        // level alone, not from what was measured.
        const bool isStart = path.empty() || point.level == kFirstSpecialStage;
        path += fmt::format("{}{:.1f} {:.1f}", isStart ? 'M' : 'L', XOf(point.level),
                            YOf(WinRateTrend(point.level)));
    }
    return fmt::format("<path d='{}' fill='none' stroke='#888' stroke-width='1.5'/>\n", path);
}

/// The novice's wins, where it has played, joined by a line.
std::string NoviceMarks(const std::vector<CurvePoint>& points) {
    std::string path, dots;
    for (const CurvePoint& point : points) {
        // Levels without novice games are skipped, so the line runs straight across them to the
        // next one that has some.
        if (!point.noviceWinRate || point.level >= kFirstSpecialStage) continue;
        const double x = XOf(point.level), y = YOf(*point.noviceWinRate);
        path += fmt::format("{}{:.1f} {:.1f}", path.empty() ? 'M' : 'L', x, y);
        dots += fmt::format("<rect x='{:.1f}' y='{:.1f}' width='5' height='5' fill='{}'/>\n", x - 2.5,
                            y - 2.5, kNoviceColor);
    }
    // With no novice games there is nothing to draw, not even an empty path.
    if (path.empty()) return "";
    return fmt::format("<path d='{}' fill='none' stroke='{}' stroke-width='1'/>\n", path, kNoviceColor) +
           dots;
}

void MarkTable(const std::filesystem::path& file, const std::vector<CurvePoint>& points) {
    // The ordered type keeps the keys as the file has them; a plain json object would sort them. A
    // difficulty that is new to a row goes to its end.
    auto table = nlohmann::ordered_json::parse(Files::Read(file));
    std::vector<std::string> rows;
    for (auto& row : table.at("info")) {
        const auto point = std::ranges::find(points, row.at("lv").get<int>(), &CurvePoint::level);
        // A row whose level has no point keeps the difficulty that it had.
        if (point != points.end()) row["difficulty"] = DifficultyOf(point->level, point->winRate);
        std::vector<std::string> fields;
        // Rows are put together by hand to keep each on one line, such as {"lv": 7, "difficulty":
        // 1}, which keeps the table's diffs small.
        for (const auto& field : row.items())
            fields.push_back(fmt::format("\"{}\": {}", field.key(), field.value().dump()));
        rows.push_back(fmt::format("    {{{}}}", fmt::join(fields, ", ")));
    }
    // Only "ver" and "info" are written back, so any other top-level key has to be added here.
    Files::WriteAtomically(file, fmt::format("{{\n  \"ver\": {},\n  \"info\": [\n{}\n  ]\n}}\n",
                                             table.at("ver").dump(), fmt::join(rows, ",\n")));
}

}  // namespace

void WriteCurvePlot(const std::vector<CurvePoint>& points) {
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' font-family='sans-serif' "
        "font-size='13' fill='#333'>\n<rect width='{0}' height='{1}' fill='#fff'/>\n",
        kWidth, kHeight);
    svg += Frame() + TrendLine(points);
    for (const CurvePoint& point : points) svg += Marks(point);
    svg += NoviceMarks(points);
    Files::WriteAtomically(SourcePath("docs/level-curve.svg"), svg + "</svg>\n");
}

void WriteDifficulties(const std::vector<CurvePoint>& points) {
    MarkTable(SourcePath("Resources/etc/Data/LevelBasicInfo.json"), points);
    MarkTable(SourcePath("Resources/etc/Data/EventLevelBasicInfo.json"), points);
}
