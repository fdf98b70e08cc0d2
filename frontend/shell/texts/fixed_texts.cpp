/*
 * Builds the fixed captions of the version window and its update history in either language.
 * updateHistoryLines returns one of two hand-kept lists, newest version block first, with empty
 * QString entries separating the blocks. updateHistoryText joins a list into the single text that
 * the version window shows.
 */
#include "frontend/shell/texts/fixed_texts.h"

namespace torvi {

// Each caption function picks between its two literals by the language flag alone; none of them
// reads the user-interface text table.
QString versionWindowCaption(bool japanese) {
    return japanese ? QStringLiteral("TORVI のﾊﾞｰｼﾞｮﾝ情報") : QStringLiteral("Version Information for TORVI");
}

QString updateHistoryHeading(bool japanese) {
    return japanese ? QStringLiteral("更新履歴") : QStringLiteral("UPDATE HISTORY");
}

// A table of texts, one line of the history a line: it reads best whole, in both languages.
QStringList updateHistoryLines(bool japanese) {
    // The Japanese list follows the English one block by block but not line by line. The Ver1.1 ->
    // Ver1.2 block is one entry here and two entries in English, so the lists differ in length by
    // one. An index into one list therefore does not point at the same line of the other after
    // that block.
    if (japanese) {
        return {
            QStringLiteral("[ Ver2.2 -> Ver2.3 ]"),
            QStringLiteral("・グラフィックス画面に「戻る」と「ヘルプ」のボタンを追加"),
            QStringLiteral("・グラフィックス用の入力ファイルの拡張子を（*.ven）に設定"),
            QStringLiteral("・なお、TORVI入出力ファイルの拡張子の変更は不可"),
            QStringLiteral("・入出力ファイルのコメント行の層間滑り係数を層間すべり率に変更"),
            QStringLiteral("・入力ファイルのコメント行の垂直荷重を鉛直荷重に変更"),
            QString(),
            QStringLiteral("[ Ver2.1 -> Ver2.2 ]"),
            QStringLiteral("・設定画面（解析のみ）のレイアウト変更"),
            QStringLiteral("・入出力ファイルのデフォルト拡張子を次の通り変更"),
            QStringLiteral("  - 入力ファイル（*.eva）"),
            QStringLiteral("  - 解析結果（*.bre）"),
            QStringLiteral("  - 主応力・主ひずみの結果（*.san）"),
            QStringLiteral("・全出力ファイルにプログラム名とバージョン番号を追加"),
            QStringLiteral("・その他，微調整"),
            QString(),
            QStringLiteral("[ Ver2.0 -> Ver2.1 ]"),
            QStringLiteral("・異なる成分の荷重を分けて複数行で設定した場合の解析結果を修正"),
            QString(),
            QStringLiteral("[ Ver1.2 -> Ver2.0 ]"),
            QStringLiteral("・舗装表面付近における解析精度を向上"),
            QStringLiteral("・ユーザ・インターフェイスの改善"),
            QStringLiteral("・グラフィックス表示画面で最大・最小値を変更可能"),
            QString(),
            QStringLiteral("[ Ver1.1 -> Ver1.2 ]"),
            QStringLiteral("・浮動小数点演算の精度による，層境界面での層数識別における不正確さを修正 "),
            QString(),
            QStringLiteral("[ Ver1.0 -> Ver1.1 ]"),
            QStringLiteral("・起動画面にﾊﾞｰｼﾞｮﾝ表示機能追加"),
            QStringLiteral("・新規出力ﾌｧｲﾙ名の入力制限のﾊﾞｸﾞ修正"),
            QStringLiteral("・数値入出力ﾌｫｰﾏｯﾄ変更とﾊﾞｸﾞ修正"),
            QStringLiteral("・ﾕｰｻﾞﾌｫﾙﾀﾞ削除時のﾌﾟﾛｸﾞﾗﾑ起動不可のﾊﾞｸﾞ修正"),
        };
    }
    // In the English list, the adjacent literals of the Ver2.0 -> Ver2.1 entry join into one
    // QString, so that block still has a single line, as it has in Japanese.
    return {
        QStringLiteral("[ Ver2.2 -> Ver2.3 ]"),
        QStringLiteral("・Added Previous and Help buttons on the Graphics window"),
        QStringLiteral("・File extension for input file in graphics only -> *.ven"),
        QStringLiteral("・File extension for in/output file -> Fixed"),
        QStringLiteral("・In/Output file: Slip coefficient in the comment line -> changed to slip rate"),
        QStringLiteral("・Input file: Load in the comment line -> changed to vert. load"),
        QString(),
        QStringLiteral("[ Ver2.1 -> Ver2.2 ]"),
        QStringLiteral("・Modification of layout of the window for initial setting (analysis only)"),
        QStringLiteral("・Introduction of default file extensions for input and output files"),
        QStringLiteral("  - Input file (*.eva)"),
        QStringLiteral("  - Output file (*.bre)"),
        QStringLiteral("  - Principal stresses & strains (*.san)"),
        QStringLiteral("・Addition of a line with software name and version number in all output files"),
        QStringLiteral("・Others - minor adjustments"),
        QString(),
        QStringLiteral("[ Ver2.0 -> Ver2.1 ]"),
        QStringLiteral("・Correction of output error when different loads(vertical and horizontal) are "
                       "separately considered as multiple loads"),
        QString(),
        QStringLiteral("[ Ver1.2 -> Ver2.0 ]"),
        QStringLiteral("・Improvement of computational accuracy near surface"),
        QStringLiteral("・Improvement of GUI"),
        QStringLiteral("・Possibility to change value in [Max./Min. values] frame located in the graphics page"),
        QString(),
        QStringLiteral("[ Ver1.1 -> Ver1.2 ]"),
        QStringLiteral("・Incorrect layer number identification at the boundary due "),
        QStringLiteral("  to inexact floating point arithmetic in many computers    -> modified data precision"),
        QString(),
        QStringLiteral("[ Ver1.0 -> Ver1.1 ]"),
        QStringLiteral("・Added button for TORVI - Version Info"),
        QStringLiteral("・Can not properly name file for principal values -> corrected"),
        QStringLiteral("・Incorrect data values saved in input file -> modify and corrected data format"),
        QStringLiteral("・Program does not start when user specified folder does not exist anymore -> corrected"),
    };
}

QString updateHistoryText(bool japanese) {
    // The opening CR LF stands for the text's own empty first line, which the list leaves out.
    QString text = QStringLiteral("\r\n");
    // Every entry, empty ones included, ends with CR LF, so each separator becomes a blank line.
    // For example, entries {"a", "", "b"} give CR LF, a, CR LF, CR LF, b, CR LF.
    for (const QString& line : updateHistoryLines(japanese)) text += line + QStringLiteral("\r\n");
    return text;
}

}  // namespace torvi
