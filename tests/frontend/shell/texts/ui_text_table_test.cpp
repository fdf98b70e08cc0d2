// The user-interface text table: ids, alignment of the two languages, exact texts.
#include "frontend/shell/texts/ui_text_table.h"
#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/graphics/window/graphics_window_text_ids.h"
#include "frontend/shell/files/cp932_text.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"

#include <gtest/gtest.h>
#include <set>

namespace torvi {
namespace {

namespace analysis_text = analysis::text;
namespace entry_text = data_entry::text;
namespace graphics_text = graphics::text;

// Each row k from 1 to kUiTextCount must sit at index k - 1 and carry its own k, and loadText must
// give that row's Japanese text at kJapaneseBase + k and its English text at kEnglishBase + k,
// neither of them empty.
TEST(UiTextTable, RowsAndIds) {
    for (int k = 1; k <= kUiTextCount; ++k) {
        EXPECT_EQ(kUiTextRows[k - 1].k, k);
        EXPECT_EQ(loadText(kJapaneseBase + k), QString::fromUtf8(kUiTextRows[k - 1].japanese));
        EXPECT_EQ(loadText(kEnglishBase + k), QString::fromUtf8(kUiTextRows[k - 1].english));
        EXPECT_FALSE(loadText(kJapaneseBase + k).isEmpty()) << k;
        EXPECT_FALSE(loadText(kEnglishBase + k).isEmpty()) << k;
    }
    // Ids just outside the table read as empty: the Japanese base itself (k 0), the id one past
    // the last English row, and 0.
    EXPECT_TRUE(loadText(kJapaneseBase).isEmpty());
    EXPECT_TRUE(loadText(kEnglishBase + kUiTextCount + 1).isEmpty());
    EXPECT_TRUE(loadText(0).isEmpty());
}

// Raw ids and uiText(base, k) must agree: each pair here (101/274, 102/275, 255/428, 181/354) is
// the same k in the two languages, 173 ids apart, and 181 is k 81 above a Japanese base of 100.
TEST(UiTextTable, SpotValues) {
    EXPECT_EQ(loadText(101), QString::fromUtf8("終\u3000了"));
    EXPECT_EQ(loadText(274), "QUIT");
    EXPECT_EQ(loadText(102), QString::fromUtf8("次\u3000へ"));
    EXPECT_EQ(loadText(275), "NEXT");
    EXPECT_EQ(loadText(255), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(loadText(428), "VERSION INFO");
    EXPECT_EQ(loadText(354), "UPDATE INPUT DATA?");
    EXPECT_EQ(loadText(181), QString::fromUtf8("入力ﾌｧｲﾙを更新しますか？"));  // k 81 differs by language
    EXPECT_EQ(uiText(kEnglishBase, entry_text::kAnalysisStopped), "ANALYSIS STOPPED - CHECK INPUT DATA");
    EXPECT_EQ(uiText(kJapaneseBase, entry_text::kSelectInputFile),
              QString::fromUtf8("入力フィアルを選んで下さい"));  // spelled as it stands
    EXPECT_EQ(uiText(kEnglishBase, 122), "- TORVI Ver2.2 -");
    // The filter text keeps its description and its pattern joined by a bar, exactly.
    EXPECT_EQ(uiText(kEnglishBase, graphics_text::kBitmapFilter), "BITMAP FILE(*.bmp)|*.bmp");
    EXPECT_EQ(uiText(kEnglishBase, analysis_text::kAnalysisUncompleted), "ANALYSIS UNCOMPLETED");
    EXPECT_EQ(uiText(kJapaneseBase, graphics_text::kEpsX), QString::fromUtf8("εｘ"));
}

// Blanks at either end and ideographic spaces (U+3000) inside a text belong to it and must come
// back exactly; the header texts differ by language in where they carry them.
TEST(UiTextTable, EdgeBlanksAndIdeographicSpaces) {
    EXPECT_EQ(uiText(kEnglishBase, 125), "POINTS SHOULD NOT BE EXCEEDED ");
    EXPECT_TRUE(uiText(kJapaneseBase, entry_text::kLoadHeaderKgf).endsWith(QLatin1Char(' ')));
    EXPECT_FALSE(uiText(kEnglishBase, entry_text::kLoadHeaderKgf).endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(uiText(kEnglishBase, entry_text::kLayerHeaderMpa).startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(uiText(kJapaneseBase, entry_text::kLayerHeaderMpa).startsWith(QLatin1Char(' ')));
    EXPECT_EQ(uiText(kEnglishBase, 9), "INPUT: kN, MPa, cm        | OUTPUT: MPa, cm");
    EXPECT_EQ(uiText(kEnglishBase, entry_text::kCountsLabel), QString::fromUtf8("LAYERS  \u3000LOADS     POINTS"));
    // The ideographic spaces are counted one by one, so a space changed to an ASCII blank would
    // fail here even though both look blank.
    EXPECT_EQ(uiText(kJapaneseBase, 9).count(QChar(0x3000)), 6);
    EXPECT_EQ(uiText(kEnglishBase, entry_text::kLayerHeaderKgf).count(QChar(0x3000)), 5);
    // No text begins or ends with a blank except the four above.
    int edged = 0;
    // The whole id range is scanned, the gap between the two halves included; an empty id has no
    // edge and is not counted.
    for (int id = kFirstUiTextId; id <= kLastUiTextId; ++id) {
        const QString t = loadText(id);
        if (t.startsWith(QLatin1Char(' ')) || t.endsWith(QLatin1Char(' '))) ++edged;
    }
    EXPECT_EQ(edged, 4);
}

// Every text must round-trip through code page 932: toCp932 gives no value for a character with no
// such form, and fromCp932 of the bytes must give the same text back.
TEST(UiTextTable, EveryTextHasACodePage932Form) {
    for (int id = kFirstUiTextId; id <= kLastUiTextId; ++id) {
        const auto bytes = toCp932(loadText(id));
        // ASSERT ends the test at the first failing id, so *bytes below is never read from an
        // empty optional.
        ASSERT_TRUE(bytes.has_value()) << "id " << id;
        EXPECT_EQ(fromCp932(*bytes), loadText(id)) << "id " << id;
    }
    // Half-width katakana take one byte each.
    EXPECT_EQ(toCp932(uiText(kJapaneseBase, graphics_text::kHelp))->size(), 4);  // "ﾍﾙﾌﾟ"
}

// For both languages the history opens with a line break and the first block's heading, ends with
// exactly one CRLF, and has five blank-line-then-bracket joins, that is six blocks.
TEST(FixedTexts, UpdateHistoryLayout) {
    for (bool japanese : {false, true}) {
        const QString text = updateHistoryText(japanese);
        EXPECT_TRUE(text.startsWith("\r\n[ Ver2.2 -> Ver2.3 ]\r\n"));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n\r\n")));
        EXPECT_EQ(text.count("\r\n\r\n["), 5);  // six blocks, one empty line between each
    }
    // Lines are broken with CRLF and keep the blank that stands before a break.
    EXPECT_TRUE(
        updateHistoryText(false).contains("・Incorrect layer number identification at the boundary due \r\n"
                                          "  to inexact"));
    EXPECT_TRUE(updateHistoryText(true).contains(QString::fromUtf8("不正確さを修正 \r\n")));
    EXPECT_EQ(versionWindowCaption(true), QString::fromUtf8("TORVI のﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(updateHistoryHeading(false), "UPDATE HISTORY");
}

}  // namespace
}  // namespace torvi
