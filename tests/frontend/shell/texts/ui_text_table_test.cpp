// The user-interface text table: ids, alignment of the two languages, exact texts.
#include "frontend/shell/texts/ui_text_table.h"
#include "frontend/shell/files/cp932_text.h"
#include "frontend/shell/texts/fixed_texts.h"

#include <gtest/gtest.h>
#include <set>

namespace torvi {
namespace {

TEST(UiTextTable, RowsAndIds) {
    for (int k = 1; k <= kUiTextCount; ++k) {
        EXPECT_EQ(kUiTextRows[k - 1].k, k);
        EXPECT_EQ(loadText(100 + k), QString::fromUtf8(kUiTextRows[k - 1].japanese));
        EXPECT_EQ(loadText(273 + k), QString::fromUtf8(kUiTextRows[k - 1].english));
        EXPECT_FALSE(loadText(100 + k).isEmpty()) << k;
        EXPECT_FALSE(loadText(273 + k).isEmpty()) << k;
    }
    EXPECT_TRUE(loadText(100).isEmpty());
    EXPECT_TRUE(loadText(447).isEmpty());
    EXPECT_TRUE(loadText(0).isEmpty());
}

TEST(UiTextTable, SpotValues) {
    EXPECT_EQ(loadText(101), QString::fromUtf8("終\u3000了"));
    EXPECT_EQ(loadText(274), "QUIT");
    EXPECT_EQ(loadText(102), QString::fromUtf8("次\u3000へ"));
    EXPECT_EQ(loadText(275), "NEXT");
    EXPECT_EQ(loadText(255), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(loadText(428), "VERSION INFO");
    EXPECT_EQ(loadText(354), "UPDATE INPUT DATA?");
    EXPECT_EQ(loadText(181), QString::fromUtf8("入力ﾌｧｲﾙを更新しますか？"));  // k 81 differs by language
    EXPECT_EQ(uiText(273, 57), "ANALYSIS STOPPED - CHECK INPUT DATA");
    EXPECT_EQ(uiText(100, 55), QString::fromUtf8("入力フィアルを選んで下さい"));  // spelled as it stands
    EXPECT_EQ(uiText(273, 122), "- TORVI Ver2.2 -");
    EXPECT_EQ(uiText(273, 126), "BITMAP FILE(*.bmp)|*.bmp");
    EXPECT_EQ(uiText(273, 173), "ANALYSIS UNCOMPLETED");
    EXPECT_EQ(uiText(100, 83), QString::fromUtf8("εｘ"));
}

TEST(UiTextTable, EdgeBlanksAndIdeographicSpaces) {
    EXPECT_EQ(uiText(273, 125), "POINTS SHOULD NOT BE EXCEEDED ");
    EXPECT_TRUE(uiText(100, 72).endsWith(QLatin1Char(' ')));
    EXPECT_FALSE(uiText(273, 72).endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(uiText(273, 70).startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(uiText(100, 70).startsWith(QLatin1Char(' ')));
    EXPECT_EQ(uiText(273, 9), "INPUT: kN, MPa, cm        | OUTPUT: MPa, cm");
    EXPECT_EQ(uiText(273, 67), QString::fromUtf8("LAYERS  \u3000LOADS     POINTS"));
    EXPECT_EQ(uiText(100, 9).count(QChar(0x3000)), 6);
    EXPECT_EQ(uiText(273, 69).count(QChar(0x3000)), 5);
    // No text begins or ends with a blank except the four above.
    int edged = 0;
    for (int id = kFirstUiTextId; id <= kLastUiTextId; ++id) {
        const QString t = loadText(id);
        if (t.startsWith(QLatin1Char(' ')) || t.endsWith(QLatin1Char(' '))) ++edged;
    }
    EXPECT_EQ(edged, 4);
}

TEST(UiTextTable, EveryTextHasACodePage932Form) {
    for (int id = kFirstUiTextId; id <= kLastUiTextId; ++id) {
        const auto bytes = toCp932(loadText(id));
        ASSERT_TRUE(bytes.has_value()) << "id " << id;
        EXPECT_EQ(fromCp932(*bytes), loadText(id)) << "id " << id;
    }
    // Half-width katakana take one byte each.
    EXPECT_EQ(toCp932(uiText(100, 10))->size(), 4);  // "ﾍﾙﾌﾟ"
}

TEST(FixedTexts, UpdateHistoryLayout) {
    for (bool japanese : {false, true}) {
        const QString text = updateHistoryText(japanese);
        EXPECT_TRUE(text.startsWith("\r\n[ Ver2.2 -> Ver2.3 ]\r\n"));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n\r\n")));
        EXPECT_EQ(text.count("\r\n\r\n["), 5);  // six blocks, one empty line between each
    }
    EXPECT_TRUE(
        updateHistoryText(false).contains("・Incorrect layer number identification at the boundary due \r\n"
                                          "  to inexact"));
    EXPECT_TRUE(updateHistoryText(true).contains(QString::fromUtf8("不正確さを修正 \r\n")));
    EXPECT_EQ(versionWindowCaption(true), QString::fromUtf8("TORVI のﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(updateHistoryHeading(false), "UPDATE HISTORY");
}

}  // namespace
}  // namespace torvi
