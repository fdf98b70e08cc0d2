// The run parameter file from both sides: what the front-end's writer puts in it is what the solvers'
// reader takes out of it, and a name the rules refuse is refused by both.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "protocol/file_name_rules.h"
#include "protocol/run_parameter_file.h"

namespace torvi {
namespace {

TEST(RunParameterFile, EightLinesForEachLanguageAndUnitSystem) {
    for (int language : {1, 2}) {
        for (int unitSystem : {1, 2, 3}) {
            const std::string expected = "LANGUAGE PREFERENCE\r\n " + std::to_string(language) +
                                         " \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n " +
                                         std::to_string(unitSystem) + " \r\n\r\nINPUT FILENAME\r\nUntitled.eva\r\n";
            EXPECT_EQ(runParameterFileBytes(language, unitSystem, "Untitled.eva"), expected);
        }
    }
}

TEST(RunParameterFile, QuotesANameWithABlankOrAComma) {
    const auto line8 = [](const std::string& name) {
        const std::string bytes = runParameterFileBytes(2, 3, name);
        const std::size_t start = bytes.find("INPUT FILENAME\r\n") + 16;
        return bytes.substr(start, bytes.size() - start - 2);
    };
    EXPECT_EQ(line8("my road.eva"), "\"my road.eva\"");
    EXPECT_EQ(line8("a,b.eva"), "\"a,b.eva\"");
    EXPECT_EQ(line8("road.eva"), "road.eva");
    EXPECT_EQ(line8("it's.eva"), "it's.eva");
    EXPECT_EQ(line8("'q.eva"), "\"'q.eva\"");
    const std::string grid = runParameterFileBytes(2, 3, "TORVI_PX.EVA", "Input FileName");
    EXPECT_TRUE(grid.ends_with("\r\nInput FileName\r\nTORVI_PX.EVA\r\n")) << grid;
}

// Every name a run accepts comes back from the solvers' reader as it was written.
TEST(RunParameterFile, EveryAcceptedNameRoundTrips) {
    const std::string fifty = std::string(46, 'n') + ".eva";
    // Names that read both ways are read in code page 932: half-width katakana (C2-DF) before a character
    // whose second byte is that of "\" read as UTF-8 with a backslash too (ﾃｽﾄ表, ﾃ―, 縺ソ).
    const std::vector<std::string> names = {
        "road.eva",
        "my road.eva",
        "a,b.eva",
        "'q.eva",    // a leading quotation mark would open a quoted item
        "it's.eva",  // an inner one does not
        "q'.eva",
        "''.eva",
        "a\tb.eva",
        " lead.eva",  // a leading blank is part of the name
        "x .eva",
        "\xe9\x81\x93\xe8\xb7\xaf.eva",      // 道路 in UTF-8, as the file system gives it
        "\x93\xb9\x98\x48.eva",              // 道路 in code page 932
        "\x95\x5c\x83\x5c.eva",              // 表ソ: second bytes that are "\" in ASCII
        "\xc3\xbd\xc4\x95\x5c.eva",          // ﾃｽﾄ表.eva, ýĕ\.eva in UTF-8
        "\xc3\x81\x5c.eva",                  // ﾃ―.eva, Á\.eva in UTF-8
        "\xe3\x81\x83\x5c.eva",              // 縺ソ.eva, ぃ\.eva in UTF-8
        "\x83\x8d\x81\x5b\x83\x68 1,2.eva",  // ロード 1,2
        fifty,
        std::string(48, '\x82') + ".e",  // 50 bytes, not all whole characters: bytes are what count
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(isAcceptableRunFileName(name)) << runFileNameRefusal(name);
        for (const char* label : {kPointRunInputLabel, kGridRunInputLabel}) {
            InputFileFailure failure;
            const std::optional<RunParameters> read =
                parseRunParameters(runParameterFileBytes(1, 2, name, label), failure);
            ASSERT_TRUE(read.has_value()) << failure.what;
            EXPECT_EQ(read->inputName, name);
            EXPECT_EQ(read->language, 1);
            EXPECT_EQ(read->unitSystem, 2);
        }
    }
}

// A refused name: the writer does not write it, and the reader, handed it anyway as an item that reads
// whole, refuses it with the same reason.
TEST(RunParameterFile, RefusedNamesAreRefusedByBothSides) {
    struct Case {
        std::string name;
        const char* reason;
    };
    const Case cases[] = {
        {std::string(47, 'n') + ".eva", "the file name is longer than 50 bytes"},
        {"sub/road.eva", "the file name holds a folder separator (\"/\" or \"\\\")"},
        {"sub\\road.eva", "the file name holds a folder separator (\"/\" or \"\\\")"},
        {"\xc3\xa9\\x.eva", "the file name holds a folder separator (\"/\" or \"\\\")"},  // é\x: no first byte takes it
        {"\x95\x5c\\b.eva", "the file name holds a folder separator (\"/\" or \"\\\")"},  // 表\b in code page 932
        // "/" and a quotation mark are no second byte of code page 932: after a first byte they stand alone
        {"\x95/b.eva", "the file name holds a folder separator (\"/\" or \"\\\")"},
        {"\x95\"b.eva", "the file name holds a double quotation mark"},
        {"a\"b.eva", "the file name holds a double quotation mark"},
        // The first of a quotation mark and a separator gives the reason.
        {"a\"b/c.eva", "the file name holds a double quotation mark"},
        {"a/b\"c.eva", "the file name holds a folder separator (\"/\" or \"\\\")"},
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runFileNameRefusal(c.name), c.reason);
        const WriteReport written = writeRunParameterFile(folder / "no_such_folder_of_torvi", 2, 3, c.name);
        EXPECT_FALSE(written.ok);
        EXPECT_NE(written.error.find(c.reason), std::string::npos) << written.error;

        const std::string bytes = "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nUNITS\r\n 3 \r\n\r\nINPUT FILENAME\r\n" +
                                  freeFormNameItem(c.name) + "\r\n";
        InputFileFailure failure;
        EXPECT_FALSE(parseRunParameters(bytes, failure).has_value());
        EXPECT_EQ(failure.file, kRunParameterFile);
        EXPECT_EQ(failure.what, c.reason);
    }
    InputFileFailure failure;
    EXPECT_FALSE(parseRunParameters("L\r\n 2 \r\n\r\nU\r\n 3 \r\n\r\nINPUT FILENAME\r\n\"\"\r\n", failure));
    EXPECT_EQ(failure.what, "the file name is empty");
}

// Initial_File read from the file in pieces of 64 KiB, dropping what its reads pass over, gives what its
// whole content gives, whatever falls on the border of two pieces: a long label line, blanks before a
// value, empty lines, a lone CR, a quoted name and its doubled quotes, a name ended by the file's end.
TEST(RunParameterFile, ReadInPiecesAsTheWholeContentReads) {
    std::string pattern = (std::filesystem::temp_directory_path() / "torvi-run-parameters-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    constexpr std::size_t kPiece = 65536;
    // "@" is where the filler goes; "|" stands for the line end.
    struct Case {
        const char* content;
        char filler;  // '.', ' ' or '|' (empty lines)
    };
    const Case cases[] = {
        {"LANGUAGE PREFERENCE@|2|UNITS|3|INPUT FILENAME|\"my road.eva\"|", '.'},
        {"LANGUAGE PREFERENCE|@2 |||UNITS| 3 ||INPUT FILENAME|road.eva|", ' '},
        {"LANGUAGE PREFERENCE|@ 2|UNITS||||@3|INPUT FILENAME|road.eva", '|'},
        {"LANGUAGE PREFERENCE|2|UNITS|3|INPUT FILENAME|@\"my \"\"road\"\".eva\" more|", ' '},
        {"LANGUAGE PREFERENCE|2|UNITS|3|INPUT FILENAME|@\"my road.eva", ' '},
        {"LANGUAGE PREFERENCE|2|UNITS|3|INPUT FILENAME|@road.eva", ' '},
        {"LANGUAGE PREFERENCE|2|UNITS|3|@\r\r|x.eva|", '|'},
        {"LANGUAGE PREFERENCE|2|UNITS|3|@/|road.eva", ' '},
        {"LANGUAGE PREFERENCE|@2x|UNITS|3|INPUT FILENAME|road.eva|", ' '},
        {"LANGUAGE PREFERENCE|2|UNITS|@,3|INPUT FILENAME|road.eva|", ' '},
        {"LANGUAGE PREFERENCE|2|@", '|'},
    };
    for (const std::string eol : {"\r\n", "\n"}) {
        for (const Case& c : cases) {
            const std::string text = c.content;
            const std::size_t at = text.find('@');
            for (std::size_t shift = 0; shift < 12; ++shift) {
                // The bytes after the filler begin from a few bytes before the end of the first piece to
                // a few after it.
                std::string content;
                for (const char ch : text.substr(0, at)) content += ch == '|' ? eol : std::string(1, ch);
                const std::size_t fillerEnd = kPiece - 6 + shift;
                if (c.filler == '|') {
                    while (content.size() + eol.size() <= fillerEnd) content += eol;
                    if (content.size() < fillerEnd) content += ' ';
                } else {
                    content += std::string(fillerEnd - content.size(), c.filler);
                }
                for (const char ch : text.substr(at + 1)) {
                    if (ch == '@') continue;
                    content += ch == '|' ? eol : std::string(1, ch);
                }
                SCOPED_TRACE(::testing::Message()
                             << (eol.size() == 2 ? "CR LF, " : "LF, ") << c.content << ", shift " << shift);
                std::filesystem::remove(folder / kRunParameterFile);  // a new file: no flush of a truncated one
                std::ofstream(folder / kRunParameterFile, std::ios::binary) << content;
                InputFileFailure wholeFailure, piecesFailure;
                const std::optional<RunParameters> whole = parseRunParameters(content, wholeFailure);
                const std::optional<RunParameters> pieces = readRunParameters(folder, piecesFailure);
                ASSERT_EQ(pieces.has_value(), whole.has_value()) << wholeFailure.what << " / " << piecesFailure.what;
                if (whole) {
                    EXPECT_EQ(pieces->language, whole->language);
                    EXPECT_EQ(pieces->unitSystem, whole->unitSystem);
                    EXPECT_EQ(pieces->inputName, whole->inputName);
                } else {
                    EXPECT_EQ(piecesFailure.what, wholeFailure.what);
                }
            }
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace torvi
