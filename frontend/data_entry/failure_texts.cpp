/*
 * Maps each Failure to an English and a Japanese headline, and passes the table to
 * failureMessageText, which picks the language and adds the detail line.
 */
#include "frontend/data_entry/failure_texts.h"

#include "frontend/shell/texts/failure_headlines.h"

namespace torvi::data_entry {
namespace {

// Each Failure value has one entry, with the English headline before the Japanese one.
constexpr FailureHeadline<Failure> kHeadlines[] = {
    {Failure::SaveInputFile, "THE INPUT FILE COULD NOT BE SAVED.", "入力ファイルを保存できませんでした。"},
    {Failure::DeleteEarlierResults, "THE RESULT FILES OF AN EARLIER RUN COULD NOT BE DELETED.",
     "前回の結果ファイルを削除できませんでした。"},
    {Failure::WriteRunParameters, "THE RUN PARAMETER FILE Initial_File COULD NOT BE WRITTEN.",
     "解析条件ファイル Initial_File を書き込めませんでした。"},
    {Failure::FinishResultFiles, "THE VERSION LINE OR THE CSV COPY OF A RESULT FILE COULD NOT BE WRITTEN.",
     "結果ファイルのバージョン行または CSV ファイルを書き込めませんでした。"},
    {Failure::OpenWorkingFolder, "THE WORKING FOLDER CANNOT BE OPENED.", "作業フォルダを開けません。"},
    {Failure::FolderInUse, "ANOTHER RUN IS USING THE WORKING FOLDER. START THIS ONE WHEN IT HAS ENDED.",
     "別の解析がこの作業フォルダを使用中です。終了してから実行して下さい。"},
};

}  // namespace

// Only Language::Japanese selects the second headline; every other language gets the English one.
std::string failureText(Failure failure, Language language, const std::string& detail) {
    return failureMessageText(kHeadlines, failure, language == Language::Japanese, detail);
}

}  // namespace torvi::data_entry
