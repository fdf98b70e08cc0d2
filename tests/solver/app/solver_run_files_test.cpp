// The files of whole solver runs: the report layout, the grid build, and runs that fail part-way.
#include "tests/solver/solver_run_support.h"

#include "protocol/cp932.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

using namespace torvi::test;

namespace {

bool onlyCrLf(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
    }
    return !text.empty() && text.ends_with("\r\n");
}

int titleLines(const std::vector<std::string>& lines) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind("   ===", 0) == 0;
    return n;
}

// No result file under a final name, and no temporary file left behind.
void expectNoResults(const RunFolder& f, std::initializer_list<std::string> finalNames) {
    for (const auto& name : finalNames) EXPECT_FALSE(f.exists(name)) << name;
    for (const auto& name : f.names()) EXPECT_EQ(name.find("TORVI_PX-"), std::string::npos) << name;
}

}  // namespace

TEST(SolverRunFiles, EnglishUnitSystemOneLayout) {
    RunFolder f("one-point-kgf");
    const RunResult r = f.run("TORVI_PX12");
    ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    const std::string results = f.read("one.bre"), values = f.read("one.san");
    EXPECT_TRUE(onlyCrLf(results));
    EXPECT_TRUE(onlyCrLf(values));
    const auto lines = reportLines(results);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(titleLines(lines), 2);
    for (int k : {0, 2, 7}) EXPECT_EQ(lines[k], " ");
    EXPECT_EQ(lines[1], "   ====  LAYER PROFILE ====");
    EXPECT_EQ(lines[6], "      1       30000.00        0.35");
    EXPECT_EQ(lines[8], "   ===== ANALYTICAL RESULTS =====");
    EXPECT_EQ(lines[11].size(), 210u);
    EXPECT_EQ(lines[11].substr(0, 29), "    10.00      0.00      5.00");

    const auto v = reportLines(values);
    EXPECT_EQ(titleLines(v), 1);
    ASSERT_EQ(v.size(), 7u + 21u);
    for (int k : {7, 12, 14, 19, 21, 23}) EXPECT_EQ(v[k], " ") << k;
    for (int k : {16, 17, 18}) EXPECT_EQ(v[k].size(), 59u) << k;
    for (int k : {25, 26, 27}) EXPECT_EQ(v[k].size(), 101u) << k;
    EXPECT_EQ(v[15], "        STR(kgf/cm2)     EPS          L        M        N");
}

TEST(SolverRunFiles, GridBuildWritesTheSameResultsFileAndNoPrincipalValues) {
    struct Twin {
        const char* point;
        const char* pointResults;
        const char* grid;
    };
    for (const Twin t :
         {Twin{"two-loads", "pair.bre", "two-loads-grid"}, Twin{"one-point-kgf", "one.bre", "one-point-grid"}}) {
        RunFolder point(t.point), grid(t.grid);
        grid.write("pair.san", "an earlier principal-values file\r\n");
        const auto before = grid.names();
        ASSERT_EQ(point.run("TORVI_PX12").exitStatus, 0);
        const RunResult r = grid.run("TORVI_PX22");
        ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;
        EXPECT_EQ(grid.read("TORVI_PX.BRE"), point.read(t.pointResults)) << t.grid;
        EXPECT_EQ(grid.read("pair.san"), "an earlier principal-values file\r\n");
        auto after = grid.names();
        after.erase(std::find(after.begin(), after.end(), "TORVI_PX.BRE"));
        EXPECT_EQ(after, before);  // nothing else was created
    }
}

TEST(SolverRunFiles, GridBuildHasItsOwnJapaneseNegativeSlipText) {
    RunFolder f("negative-slip");
    f.initialFile(1, 3, "neg.eva");
    const RunResult point = f.run("TORVI_PX12");
    f.initialFile(1, 3, "TORVI_PX.EVA", true);
    const RunResult grid = f.run("TORVI_PX22");
    EXPECT_NE(point.out.find(" 層間すべり率  2 番が零以上にして下さい!"), std::string::npos) << point.out;
    EXPECT_NE(grid.out.find(" 層間すべり率の  2 番が零以上にして下さい!"), std::string::npos) << grid.out;
    expectNoResults(f, {"neg.bre", "neg.san", "TORVI_PX.BRE"});
}

TEST(SolverRunFiles, OutputNamesThatWouldDestroyAFileAreRefused) {
    struct Case {
        int line;
        const char* name;
        const char* message;
    };
    for (const Case c : {Case{2, "first.eva", " ERROR: XYZ-FILE IS MISSING!"},
                         Case{3, "Initial_File", " ERROR: EIGEN-FILE IS MISSING!"},
                         Case{2, "Initial_File", " ERROR: XYZ-FILE IS MISSING!"},
                         Case{3, "first.bre", " ERROR: EIGEN-FILE IS MISSING!"}}) {
        RunFolder f("two-loads-first");
        f.replaceLine("first.eva", c.line, c.name);
        const std::string input = f.read("first.eva"), parameters = f.read("Initial_File");
        const RunResult r = f.run("TORVI_PX12");
        EXPECT_EQ(r.exitStatus, 1) << c.name;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(f.read("first.eva"), input);
        EXPECT_EQ(f.read("Initial_File"), parameters);
        expectNoResults(f, {"first.bre", "first.san"});
    }
}

// A result-file name that holds a control character (a NUL would cut the name where the file is
// opened) or a folder separator is refused by both solvers in both languages with the message of its
// line, and nothing is written; the blanks that pad the line are no part of the name, and a code page
// 932 name is taken as it is, the characters whose second byte is that of "\" included, even when its
// bytes would also read as UTF-8 with a backslash, as the windows take it (isAcceptableWindowFileName).
TEST(SolverRunFiles, ResultNamesAreRefusedForAControlCharacterOrAFolderSeparator) {
    struct Case {
        const char* what;
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"a NUL", std::string("pa\0x.bre", 8), false},
        {"a tab", "pa\tx.bre", false},
        {"a carriage return inside", "pa\rx.bre", false},
        {"a DEL", "pa\x7Fx.bre", false},
        {"a unit separator after blanks", "pax.bre   \x1F", false},
        {"a backslash", "pa\\x.bre", false},
        {"a slash after a first byte of code page 932", "\x95/x.bre", false},
        {"a backslash after a whole code page 932 character", "\x95\x5C\\x.bre", false},
        {"a backslash after a letter of UTF-8", "\xC3\xA9\\x.bre", false},  // é\x: no first byte takes it
        {"a plain name and its padding blanks", "pax.bre   ", true},
        {"a code page 932 name", "\x83\x65\x83\x58\x83\x67\x8C\x8B\x89\xCA.bre", true},           // テスト結果.bre
        {"a kanji whose second byte is that of a backslash", "\x95\x5C\x8E\xA6.bre", true},       // 表示.bre
        {"kana whose second byte is that of a backslash", "\x83\x5C\x83\x74\x83\x67.san", true},  // ソフト.san
        {"a name ending with such a kanji", "pa.\x8F\x5C", true},                                 // pa.十
        // Half-width katakana (C2-DF) before such a character read as UTF-8 with a backslash too.
        {"half-width katakana and such a kanji", "\xC3\xBD\xC4\x95\x5C.bre", true},  // ﾃｽﾄ表.bre
        {"half-width katakana and such a dash", "\xC3\x81\x5C.bre", true},           // ﾃ―.bre
        {"a kanji and such kana", "\xE3\x81\x83\x5C.san", true},                     // 縺ソ.san
    };
    struct Line {
        const char* fixture;
        const char* input;
        int line;
        const char* program;
        const char* english;
        const char* japanese;
    };
    const Line lines[] = {
        {"one-point-kgf", "one.eva", 2, "TORVI_PX12", " ERROR: XYZ-FILE IS MISSING!", " エラー! XYZ-ファイルがない"},
        {"one-point-kgf", "one.eva", 3, "TORVI_PX12", " ERROR: EIGEN-FILE IS MISSING!",
         " エラー! EIGEN-ファイルがない"},
        {"one-point-grid", "TORVI_PX.EVA", 2, "TORVI_PX22", " ERROR: XYZ-FILE IS MISSING!",
         " エラー! XYZ-ファイルがない"}};
    for (const Line& l : lines) {
        const bool grid = l.program == std::string("TORVI_PX22");
        for (const int language : {1, 2}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message()
                             << l.program << ", language " << language << ", line " << l.line << ": " << c.what);
                RunFolder f(l.fixture);
                f.initialFile(language, 1, l.input, grid);
                f.replaceLine(l.input, l.line, c.name);
                const auto before = f.names();
                const RunResult r = f.run(l.program);
                EXPECT_EQ(r.err, "");
                if (!c.accepted) {
                    EXPECT_EQ(r.exitStatus, 1);
                    EXPECT_EQ(r.out, std::string("\n") + (language == 1 ? l.japanese : l.english) + "\n\n");
                    EXPECT_EQ(f.names(), before);
                    continue;
                }
                EXPECT_EQ(r.exitStatus, 0) << r.out;
                const std::string written = c.name.substr(0, c.name.find(' '));
                EXPECT_TRUE(f.exists(written));
                EXPECT_EQ(f.names().size(), before.size() + (grid ? 1 : 2));
            }
        }
    }
}

TEST(SolverRunFiles, LanguageThreeStopsBeforeAnyOutput) {
    RunFolder f("two-loads-first");
    f.initialFile(3, 3, "first.eva");
    const auto before = f.names();
    const RunResult r = f.run("TORVI_PX12");
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(f.names(), before);
}

TEST(SolverRunFiles, AFolderThatCannotBeWrittenLeavesNoResultFile) {
    RunFolder f("two-loads-first");
    fs::permissions(f.dir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes anywhere: run as nobody then.
    const RunResult r = f.run("TORVI_PX12", [] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
    });
    EXPECT_EQ(r.exitStatus, 2) << r.out << r.err;
    EXPECT_FALSE(r.err.empty());
    expectNoResults(f, {"first.bre", "first.san"});
}

// On a read-only file system the results file cannot even be looked for: with no old file of its name
// the run says it cannot write it, with one it cannot replace it. The folder is made read-only by a
// read-only bind mount of its own in a mount namespace of the run's (skipped where none can be made).
TEST(SolverRunFiles, AReadOnlyFileSystemSaysCannotWriteOrCannotReplace) {
    for (const bool oldFile : {false, true}) {
        RunFolder f("two-loads-first");
        if (oldFile) f.write("first.bre", "an earlier results file\r\n");
        const std::string dir = f.dir().string();
        const RunResult r = f.run("TORVI_PX12", [dir] {
            if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(125);
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0 ||
                ::chdir(dir.c_str()) != 0)
                ::_exit(125);
        });
        if (r.exitStatus == 125) GTEST_SKIP() << "no read-only mount can be made here";
        EXPECT_EQ(r.exitStatus, 2) << r.out << r.err;
        EXPECT_EQ(r.err, std::string("TORVI: ") + (oldFile ? "cannot replace" : "cannot write") +
                             " first.bre: Read-only file system\n");
        EXPECT_EQ(f.exists("first.bre"), oldFile);
        expectNoResults(f, {"first.san"});
    }
}

TEST(SolverRunFiles, AResultNameHeldByAFolderLeavesNoResultFile) {
    RunFolder f("two-loads-first");
    fs::create_directory(f / "first.san");
    fs::create_directory(f / "first.san" / "inside");
    const RunResult r = f.run("TORVI_PX12");
    EXPECT_EQ(r.exitStatus, 2) << r.out << r.err;
    expectNoResults(f, {"first.bre"});
}

TEST(SolverRunFiles, AFailedWriteLeavesNoResultFile) {
    // A file size limit makes the writes fail part-way: with the signal ignored the write reports the
    // error; with the signal in force it ends the process. Earlier result files of the names go too.
    for (const bool ignoreSignal : {true, false}) {
        RunFolder f("two-loads");
        f.write("pair.bre", "an earlier results file\r\n");
        const RunResult r = f.run("TORVI_PX12", [ignoreSignal] {
            std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
            const rlimit limit{1500, 1500};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        if (ignoreSignal) {
            EXPECT_EQ(r.exitStatus, 2) << r.out << r.err;
            EXPECT_NE(r.err.find("pair."), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.signal, SIGXFSZ);
        }
        expectNoResults(f, {"pair.bre", "pair.san"});
    }
}

TEST(SolverRunFiles, RunsTooLargeForTheMemoryAreRefusedWithTheMemoryMessage) {
    const std::string japanese = "\n \xE3\x83\xA1\xE3\x83\xA2\xE3\x83\xAA\xE3\x81\x8C";  // "メモリが"
    const std::string english = " NO ENOUGH MEMORY -> SHOULD REDUCE PROBLEM SIZE!\n\n";
    // The machine of the test: 4 GB of address space, whatever the machine running it has.
    const auto fourGigabytes = [] {
        const rlimit limit{std::uint64_t{4} << 30, std::uint64_t{4} << 30};
        ::setrlimit(RLIMIT_AS, &limit);
    };
    struct Case {
        const char* name;
        int language;
        std::function<void(const RunFolder&)> prepare;
        std::function<void()> childSetup;
    } cases[] = {
        {"a layer of 1e9 cm", 2,
         [](const RunFolder& f) {
             f.replaceLine("one.eva", 6, "  2         1          1");
             f.replaceLine("one.eva", 10, "30000 0.35 1e9 0\r\n1000 0.4");  // ten million sublayers
         },
         fourGigabytes},
        {"20000 loads at 10000 points", 1,  // 4.8 GB of load-point geometry; counts a short file promises
                                            // are InputFiles.CountsBeyondTheFileEndWhereTheFileEnds
         [](const RunFolder& f) {
             const auto repeated = [](const std::string& line, int times) {
                 std::string out = line;
                 for (int i = 1; i < times; ++i) out += "\r\n" + line;
                 return out;
             };
             f.replaceLine("one.eva", 18, repeated("1 10 0 5", 10000));
             f.replaceLine("one.eva", 14, repeated("5000 15 0 0 0 0", 20000));
             f.replaceLine("one.eva", 6, "  1         20000          10000");
         },
         fourGigabytes},
        {"an input file larger than the memory", 2,
         [](const RunFolder& f) { fs::resize_file(f / "one.eva", std::uintmax_t{5} << 30); },  // sparse
         fourGigabytes},
    };
    for (const Case& c : cases) {
        RunFolder f("one-point-kgf");
        f.initialFile(c.language, 1, "one.eva");
        c.prepare(f);
        const RunResult r = f.run("TORVI_PX12", c.childSetup);
        EXPECT_EQ(r.signal, 0) << c.name;
        EXPECT_EQ(r.exitStatus, 1) << c.name << r.err;
        if (c.language == 2)
            EXPECT_EQ(r.out, english) << c.name;
        else
            EXPECT_EQ(r.out.rfind(japanese, 0), 0u) << c.name << r.out;
        expectNoResults(f, {"one.bre", "one.san"});
    }
}

TEST(SolverRunFiles, ManyLayersHoldingPointsRunUnderAModestLimit) {
    // The caches of the layers that hold points take room as they fill. 50 points one metre apart in a
    // layer of 200 m (50 layers in force hold points; 2 loads with both parts), and 10 layers of 10 cm
    // with 3 points each under 6 loads with both parts, peak at 19 and 17 MiB of address space on one
    // thread: under an address-space limit of 256 MiB and a data-segment limit of 100 MiB each completes
    // with the files of a run without limit.
    std::string deep =
        "LAYERS  LOADS  POINTS\r\n  3  2  50\r\n\r\nLAYER PROPERTIES\r\nMODULUS MU THICKNESS SLIP\r\n"
        "3000 0.35 15 0\r\n300 0.4 20000 0\r\n80 0.45\r\n\r\nLOAD POINT\r\nP A X Y Q ANG\r\n"
        "49 15 0 0 10 0\r\n49 15 30 10 5 90\r\n\r\nPOINT OF INTEREST\r\nLAYER X Y Z\r\n";
    for (int k = 0; k < 50; ++k) deep += "2 0 0 " + std::to_string(65 + 100 * k) + "\r\n";
    std::string thin = "LAYERS  LOADS  POINTS\r\n  10  6  30\r\n\r\nLAYER PROPERTIES\r\nMODULUS MU THICKNESS SLIP\r\n";
    for (int i = 0; i < 9; ++i) thin += std::to_string(3000 - 250 * i) + " 0.35 10 0\r\n";
    thin += "80 0.45\r\n\r\nLOAD POINT\r\nP A X Y Q ANG\r\n";
    for (int i = 0; i < 6; ++i)
        thin += "49 15 " + std::to_string(30 * i) + " " + std::to_string(10 * (i % 2)) + " 10 " +
                std::to_string(30 * i) + "\r\n";
    thin += "\r\nPOINT OF INTEREST\r\nLAYER X Y Z\r\n";
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 3; ++k)
            thin += std::to_string(i + 1) + " " + std::to_string(5 * k) + " " + std::to_string(3 * k) + " " +
                    std::to_string(10 * i + 2 + 3 * k) + "\r\n";
    for (const auto& [problem, records] : {std::pair{"deep", &deep}, std::pair{"thin", &thin}}) {
        const auto prepared = [&](RunFolder& f) {
            f.initialFile(2, 3, "m.eva");
            f.write("m.eva", "OUTPUT FILENAME\r\nm.bre\r\nm.san\r\n\r\n" + *records);
        };
        RunFolder unlimited("one-point-kgf");
        prepared(unlimited);
        ASSERT_EQ(unlimited.run("TORVI_PX12", [] { ::setenv("TORVI_THREADS", "1", 1); }).exitStatus, 0);
        for (const auto& [resource, megabytes] : {std::pair{RLIMIT_AS, 256}, std::pair{RLIMIT_DATA, 100}}) {
            const std::string what = std::string(problem) + " under " +
                                     (resource == RLIMIT_AS ? "ulimit -v " : "ulimit -d ") + std::to_string(megabytes);
            RunFolder f("one-point-kgf");
            prepared(f);
            const RunResult r = f.run("TORVI_PX12", [&] {
                ::setenv("TORVI_THREADS", "1", 1);
                const rlimit limit{std::uint64_t(megabytes) << 20, std::uint64_t(megabytes) << 20};
                ::setrlimit(resource, &limit);
            });
            ASSERT_EQ(r.signal, 0) << what;
            EXPECT_EQ(r.exitStatus, 0) << what << r.out << r.err;
            for (const char* name : {"m.bre", "m.san"}) EXPECT_EQ(f.read(name), unlimited.read(name)) << what;
        }
    }
}

TEST(SolverRunFiles, UnderAnAddressSpaceLimitARunThatFitsCompletesAndOneThatDoesNotGetsTheMessage) {
    // Both solvers on 400 points in the top layer over a layer of 200 m (202 layers in force, one of them
    // holding points) and 4 loads, on one and on sixteen threads. On one thread the run peaks at 21 MiB
    // of address space (VmPeak): under 24 MiB it cannot run, and ends with the memory message and no file;
    // under 32 MiB, about one and a half times its peak, it completes with the files of a run without
    // limit, on as many of the threads as fit. Never a signal, and no temporary file is left behind.
    const std::string message = " NO ENOUGH MEMORY -> SHOULD REDUCE PROBLEM SIZE!\n\n";
    std::string records =
        "LAYERS  LOADS  POINTS\r\n  3  4  400\r\n\r\nLAYER PROPERTIES\r\nMODULUS MU THICKNESS SLIP\r\n"
        "3000 0.35 15 0\r\n300 0.4 20000 0.3\r\n80 0.45\r\n\r\nLOAD POINT\r\nP A X Y Q ANG\r\n";
    for (int i = 0; i < 4; ++i) records += "49 15 " + std::to_string(30 * i) + " 0 " + (i % 2 ? "10" : "0") + " 0\r\n";
    records += "\r\nPOINT OF INTEREST\r\nLAYER X Y Z\r\n";
    for (int j = 0; j < 400; ++j)
        records += "1 " + std::to_string(5 * (j % 40)) + " " + std::to_string(5 * (j / 40)) + " " +
                   std::to_string(5 * (j % 3)) + "\r\n";
    for (const bool grid : {false, true}) {
        const std::string program = grid ? "TORVI_PX22" : "TORVI_PX12";
        const std::vector<std::string> outputs =
            grid ? std::vector<std::string>{"TORVI_PX.BRE"} : std::vector<std::string>{"m.bre", "m.san"};
        const std::string input = grid ? "TORVI_PX.EVA" : "m.eva";
        const std::string head =
            grid ? "OUTPUT FILENAME\r\nTORVI_PX.BRE\r\n\r\n\r\n" : "OUTPUT FILENAME\r\nm.bre\r\nm.san\r\n\r\n";
        const auto prepared = [&](RunFolder& f) {
            f.initialFile(2, 3, input, grid);
            f.write(input, head + records);
        };
        RunFolder unlimited("one-point-kgf");
        prepared(unlimited);
        const RunResult expected = unlimited.run(program, [] { ::setenv("TORVI_THREADS", "1", 1); });
        ASSERT_EQ(expected.exitStatus, 0) << program << expected.out << expected.err;
        for (const auto& [megabytes, fits] : {std::pair{24, false}, std::pair{32, true}})
            for (const char* threads : {"1", "16"}) {
                RunFolder f("one-point-kgf");
                prepared(f);
                const RunResult r = f.run(program, [&] {
                    ::setenv("TORVI_THREADS", threads, 1);
                    const rlimit limit{std::uint64_t(megabytes) << 20, std::uint64_t(megabytes) << 20};
                    ::setrlimit(RLIMIT_AS, &limit);
                });
                const std::string what = program + " at " + std::to_string(megabytes) + " MB on " + threads;
                ASSERT_EQ(r.signal, 0) << what << r.err;
                if (fits) {
                    EXPECT_EQ(r.exitStatus, 0) << what << r.out << r.err;
                    for (const std::string& name : outputs) EXPECT_EQ(f.read(name), unlimited.read(name)) << what;
                } else {
                    EXPECT_EQ(r.exitStatus, 1) << what << r.out << r.err;
                    EXPECT_EQ(r.out, message) << what;
                    for (const std::string& name : outputs) EXPECT_FALSE(f.exists(name)) << what;
                }
                for (const auto& name : f.names()) EXPECT_EQ(name.find("TORVI_PX-"), std::string::npos) << what;
            }
    }
}
