// The user-interface text table: ids, alignment of the two languages, exact texts.
#include "frontend/shell/files/cp932_text.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/ui_text_table.h"

#include <gtest/gtest.h>
#include <set>

namespace torvi {
namespace {

TEST(UiTextTable, RowsAndIds) {
    for (int k = 1; k <= kUiTextCount; ++k) {
        EXPECT_EQ(kUiTextRows[k - 1].k, k);
        EXPECT_EQ(LoadText(100 + k), QString::fromUtf8(kUiTextRows[k - 1].japanese));
        EXPECT_EQ(LoadText(273 + k), QString::fromUtf8(kUiTextRows[k - 1].english));
        EXPECT_FALSE(LoadText(100 + k).isEmpty()) << k;
        EXPECT_FALSE(LoadText(273 + k).isEmpty()) << k;
    }
    EXPECT_TRUE(LoadText(100).isEmpty());
    EXPECT_TRUE(LoadText(447).isEmpty());
    EXPECT_TRUE(LoadText(0).isEmpty());
}

TEST(UiTextTable, SpotValues) {
    EXPECT_EQ(LoadText(101), QString::fromUtf8("終\u3000了"));
    EXPECT_EQ(LoadText(274), "QUIT");
    EXPECT_EQ(LoadText(102), QString::fromUtf8("次\u3000へ"));
    EXPECT_EQ(LoadText(275), "NEXT");
    EXPECT_EQ(LoadText(255), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(LoadText(428), "VERSION INFO");
    EXPECT_EQ(LoadText(354), "UPDATE INPUT DATA?");
    EXPECT_EQ(LoadText(181), QString::fromUtf8("入力ﾌｧｲﾙを更新しますか？"));  // k 81 differs by language
    EXPECT_EQ(UiText(273, 57), "ANALYSIS STOPPED - CHECK INPUT DATA");
    EXPECT_EQ(UiText(100, 55), QString::fromUtf8("入力フィアルを選んで下さい"));  // spelled as it stands
    EXPECT_EQ(UiText(273, 122), "- TORVI Ver2.2 -");
    EXPECT_EQ(UiText(273, 126), "BITMAP FILE(*.bmp)|*.bmp");
    EXPECT_EQ(UiText(273, 173), "ANALYSIS UNCOMPLETED");
    EXPECT_EQ(UiText(100, 83), QString::fromUtf8("εｘ"));
}

TEST(UiTextTable, EdgeBlanksAndIdeographicSpaces) {
    EXPECT_EQ(UiText(273, 125), "POINTS SHOULD NOT BE EXCEEDED ");
    EXPECT_TRUE(UiText(100, 72).endsWith(QLatin1Char(' ')));
    EXPECT_FALSE(UiText(273, 72).endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(UiText(273, 70).startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(UiText(100, 70).startsWith(QLatin1Char(' ')));
    EXPECT_EQ(UiText(273, 9), "INPUT: kN, MPa, cm        | OUTPUT: MPa, cm");
    EXPECT_EQ(UiText(273, 67), QString::fromUtf8("LAYERS  \u3000LOADS     POINTS"));
    EXPECT_EQ(UiText(100, 9).count(QChar(0x3000)), 6);
    EXPECT_EQ(UiText(273, 69).count(QChar(0x3000)), 5);
    // No text begins or ends with a blank except the four above.
    int edged = 0;
    for (int id = kFirstUiTextId; id <= kLastUiTextId; ++id) {
        const QString t = LoadText(id);
        if (t.startsWith(QLatin1Char(' ')) || t.endsWith(QLatin1Char(' '))) ++edged;
    }
    EXPECT_EQ(edged, 4);
}

TEST(UiTextTable, EveryTextHasACodePage932Form) {
    for (int id = kFirstUiTextId; id <= kLastUiTextId; ++id) {
        const auto bytes = ToCp932(LoadText(id));
        ASSERT_TRUE(bytes.has_value()) << "id " << id;
        EXPECT_EQ(FromCp932(*bytes), LoadText(id)) << "id " << id;
    }
    // Half-width katakana take one byte each.
    EXPECT_EQ(ToCp932(UiText(100, 10))->size(), 4);  // "ﾍﾙﾌﾟ"
}

TEST(FixedTexts, UpdateHistoryLayout) {
    for (bool japanese : {false, true}) {
        const QString text = UpdateHistoryText(japanese);
        EXPECT_TRUE(text.startsWith("\r\n[ Ver2.2 -> Ver2.3 ]\r\n"));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n\r\n")));
        EXPECT_EQ(text.count("\r\n\r\n["), 5);  // six blocks, one empty line between each
    }
    EXPECT_TRUE(UpdateHistoryText(false).contains("・Incorrect layer number identification at the boundary due \r\n"
                                                  "  to inexact"));
    EXPECT_TRUE(UpdateHistoryText(true).contains(QString::fromUtf8("不正確さを修正 \r\n")));
    EXPECT_EQ(VersionWindowCaption(true), QString::fromUtf8("TORVI のﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(UpdateHistoryHeading(false), "UPDATE HISTORY");
}

}  // namespace
}  // namespace torvi
