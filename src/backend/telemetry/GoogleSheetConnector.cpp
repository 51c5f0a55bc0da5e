/*
 * Turns each spreadsheet operation into a web request whose action and arguments travel in the
 * query string. The named operations go through Request, which adds the action and the configured
 * spreadsheet, and then through Send, which builds the address and starts the download. The
 * ReqDataOnTheCloud pair enters at Send directly. Replies come back later through the callback,
 * and their text is logged unless it quotes the password.
 */
#include "backend/telemetry/GoogleSheetConnector.h"

#include "backend/server/Packets.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/net/WebText.h"
#include "platform/Completion.h"
#include "platform/Settings.h"

using std::to_string;

// The version stands before the month, with no separator added between the parts. With both flags
// off the name is just the head.
std::string GoogleSheetConnector::MakeSheetName(std::string_view head, bool withMonth, bool withVersion) {
    return fmt::format("{}{}{}", head, withVersion ? EditedBuildOption::AndroidVersion : "",
                       withMonth ? CurrentMonthIndex() : "");
}

// Sends no amount, only the cell. Row 7 and column 2 become the fields action=AddCount, row=7 and
// col=2.
void GoogleSheetConnector::AddCount(const std::string& sheet, int row, int col, Reply callback) {
    Request(sheet, "AddCount", {{"row", to_string(row)}, {"col", to_string(col)}}, std::move(callback));
}

void GoogleSheetConnector::SubCount(const std::string& sheet, int row, int col, Reply callback) {
    Request(sheet, "SubCount", {{"row", to_string(row)}, {"col", to_string(col)}}, std::move(callback));
}

// The action is called GetRows here, unlike the method.
void GoogleSheetConnector::GetRowsKeyValue(const std::string& sheet, int start, int count, Reply callback) {
    Request(sheet, "GetRows", {{"start", to_string(start)}, {"count", to_string(count)}},
            std::move(callback));
}

void GoogleSheetConnector::GetRow(const std::string& sheet, int row, int col_cnt, Reply callback) {
    Request(sheet, "GetRow", {{"col_cnt", to_string(col_cnt)}, {"row", to_string(row)}}, std::move(callback));
}

void GoogleSheetConnector::SetRow(const std::string& sheet, const std::string& value, int row,
                                  Reply callback) {
    Request(sheet, "SetRow", {{"val1", value}, {"row", to_string(row)}}, std::move(callback));
}

// Takes the same fields as SetRow; only the action differs, and it is spelled "SetRowLaw" in the
// request.
void GoogleSheetConnector::SetRowText(const std::string& sheet, const std::string& value, int row,
                                      Reply callback) {
    Request(sheet, "SetRowLaw", {{"val1", value}, {"row", to_string(row)}}, std::move(callback));
}

void GoogleSheetConnector::SetData(const std::string& sheet, int row, int col, const std::string& value,
                                   Reply callback) {
    Request(sheet, "SetData", {{"row", to_string(row)}, {"col", to_string(col)}, {"value", value}},
            std::move(callback));
}

void GoogleSheetConnector::AddAccMedian(const std::string& sheet, int row, int col, int count_col,
                                        double value, Reply callback) {
    // fmt::to_string writes the shortest text that reads back as the same double, so 0.1 goes out
    // as "0.1" and 0.0000001 is not rounded to zero as std::to_string would do.
    Request(sheet, "AddAccMedian",
            {{"value", fmt::to_string(value)},
             {"row", to_string(row)},
             {"col", to_string(col)},
             {"count_col", to_string(count_col)}},
            std::move(callback));
}

// Uses the configured spreadsheet; call ReqDataOnTheCloud2 to name another one.
void GoogleSheetConnector::ReqDataOnTheCloud(const std::string& action, const std::string& sheetName,
                                             const std::string& tagName, const std::string& value1,
                                             const std::string& value2) {
    ReqDataOnTheCloud2(Settings::Get("sheet_id"), action, sheetName, tagName, value1, value2);
}

void GoogleSheetConnector::ReqDataOnTheCloud2(const std::string& spreadsheetId, const std::string& action,
                                              const std::string& sheetName, const std::string& tagName,
                                              const std::string& value1, const std::string& value2) {
    // The numbering is shifted by one: the tag travels as val1, value1 as val2 and value2 as val3.
    // An empty value2 is still sent. The empty callback means that no caller learns the outcome.
    Send(spreadsheetId, sheetName,
         {{"val1", tagName}, {"val2", value1}, {"val3", value2}, {"action", action}}, {});
}

// LoadWebText only makes the routine; it is started here, and the result arrives through `onLoad`.
void GoogleSheetConnector::DownLoadText(int ReturnIndex, std::string url, FormFields form,
                                        IndexedReply onLoad) {
    StartRoutine(LoadWebText(ReturnIndex, std::move(url), std::move(form), std::move(onLoad)));
}

Routine GoogleSheetConnector::LoadWebText(int ReturnIndex, std::string url, FormFields form,
                                          IndexedReply onLoad) {
    // The arguments are moved into the fetch and the callback, so nothing refers to the caller's
    // variables while the load is under way. The index is captured and handed back unchanged,
    // which lets one callback serve several loads.
    return FetchWebText(std::move(url), std::move(form),
                        [ReturnIndex, onLoad = std::move(onLoad)](bool isLoaded, const std::string& text) {
                            CallIfSet(onLoad, isLoaded, ReturnIndex, text);
                        });
}

void GoogleSheetConnector::Request(const std::string& sheet, const char* action, FormFields parameters,
                                   Reply callback) {
    // Inserted at the front, so the action precedes the operation's own arguments in the query.
    parameters.emplace(parameters.begin(), "action", action);
    Send(Settings::Get("sheet_id"), sheet, parameters, std::move(callback));
}

void GoogleSheetConnector::Send(const std::string& spreadsheetId, const std::string& sheet,
                                const FormFields& parameters, Reply callback) {
    // Settings are read anew for each request rather than kept in the connector.
    const std::string service = Settings::Get("sheet_url");
    // The failure is handed to AnswerNextFrame instead of being reported from inside this call, so
    // callers need not handle an answer before Send returns.
    if (service.empty())
        return AnswerNextFrame(
            [callback = std::move(callback)] { CallIfSet(callback, false, kNoAddressError); });

    // The address carries the password, so it is never logged; and a reply may quote the address.
    const std::string password = Settings::Get("sheet_password");
    // The spreadsheet, sheet and password come first, then the operation's parameters. All of them
    // are in the address, and the form stays empty.
    const std::string url = fmt::format(
        "{}?{}&{}", service, Url::Query({{"ssid", spreadsheetId}, {"sheet", sheet}, {"pass", password}}),
        Url::Query(parameters));
    // The index 0 is a filler that the callback ignores. The password is captured by value because
    // the reply comes after this function has returned.
    DownLoadText(0, url,
                 [callback = std::move(callback), password](bool isSuccess, int, const std::string& text) {
                     // The caller gets the full text even when the log below leaves it out.
                     CallIfSet(callback, isSuccess, text);
                     const auto quotes = [&](const std::string& secret) {
                         // Searching for an empty string succeeds in any text, so without the
                         // first test a missing password would keep every reply out of the log.
                         return !secret.empty() && text.find(secret) != std::string::npos;
                     };
                     // The address holds the password in escaped form, so a reply that quotes it
                     // may contain either spelling. Both are checked before the text is logged.
                     if (!text.empty() && !quotes(password) && !quotes(Url::Escape(password))) Logger(text);
                 });
}
