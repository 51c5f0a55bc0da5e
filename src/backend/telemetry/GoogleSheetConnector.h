#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/singletons/MonoSingleton.h"
#include "platform/net/Url.h"

/// The client of the spreadsheet that keeps usage counts; Statistics.h has the counts that the game makes.
/// Rows and columns are numbered from 1. Without a `sheet_url` setting nothing is sent, and every request
/// fails.
class GoogleSheetConnector final : public MonoSingleton<GoogleSheetConnector> {
public:
    /// The reply, or the error.
    using Reply = std::function<void(bool isSuccess, const std::string& text)>;
    using IndexedReply = std::function<void(bool isSuccess, int index, const std::string& text)>;

    static std::string MakeSheetName(std::string_view head, bool withMonth = true, bool withVersion = false);

    void AddCount(const std::string& sheet, int row, int col, Reply callback = {});
    void SubCount(const std::string& sheet, int row, int col, Reply callback = {});
    /// The rows come as JSON text.
    void GetRowsKeyValue(const std::string& sheet, int start, int count, Reply callback);
    void GetRow(const std::string& sheet, int row, int col_cnt, Reply callback);
    /// `value` is a JSON list of texts.
    void SetRow(const std::string& sheet, const std::string& value, int row, Reply callback = {});
    void SetRowText(const std::string& sheet, const std::string& value, int row, Reply callback = {});
    void SetData(const std::string& sheet, int row, int col, const std::string& value, Reply callback = {});
    void AddAccMedian(const std::string& sheet, int row, int col, int count_col, double value,
                      Reply callback = {});

    /// The replies of these two are only logged.
    void ReqDataOnTheCloud(const std::string& action, const std::string& sheetName,
                           const std::string& tagName, const std::string& value1,
                           const std::string& value2 = "");
    void ReqDataOnTheCloud2(const std::string& spreadsheetId, const std::string& action,
                            const std::string& sheetName, const std::string& tagName,
                            const std::string& value1, const std::string& value2 = "");

    void DownLoadText(int ReturnIndex, std::string url, IndexedReply onLoad) {
        DownLoadText(ReturnIndex, std::move(url), {}, std::move(onLoad));
    }
    void DownLoadText(int ReturnIndex, std::string url, FormFields form, IndexedReply onLoad);
    Routine LoadWebText(int ReturnIndex, std::string url, FormFields form, IndexedReply onLoad);

    static void Logger(std::string_view text) { Qel::Log(text); }

private:
    void Request(const std::string& sheet, const char* action, FormFields parameters, Reply callback);
    void Send(const std::string& spreadsheetId, const std::string& sheet, const FormFields& parameters,
              Reply callback);
};
