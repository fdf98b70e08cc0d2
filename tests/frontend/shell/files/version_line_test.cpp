// The version line in front of a result file, and what a failure leaves behind.
#include "frontend/shell/files/version_line.h"
#include "frontend/shell/files/shell_error.h"
#include "tests/frontend/shell/file_size_limit_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>

namespace torvi {
namespace {

class VersionLineTest : public ::testing::Test {
protected:
    QByteArray read(const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString path(const QString& name) { return dir.filePath(name); }
    // Every name in the folder, hidden ones too, in byte order.
    QStringList names() {
        QStringList found = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        found.sort(Qt::CaseSensitive);
        return found;
    }

    QTemporaryDir dir;
};

TEST_F(VersionLineTest, ExactBytes) {
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    const QByteArray v = "   <TORVI Ver2.3>\r\n";
    const std::vector<Case> cases = {
        {"a\r\nb\r\nc\r\n", v + "a\r\nb\r\nc\r\n"},  // three lines give four
        {"a\r\nlast", v + "a\r\nlast\r\n"},          // a last line without line end gets one
        {"a\r\nlast\r", v + "a\r\nlast\r\n"},        // ... also when it ends with a lone CR
        {"", v},                                     // an empty file becomes the version line alone
        {"x\ny\n", v + "x\r\ny\r\n"},                // LF lines are written with CR LF
        {"x\r\ny\nz\r\n", v + "x\r\ny\r\nz\r\n"},    // ... also among CR LF lines
        {"x\ry\r\n", v + "x\r\ny\r\n"},              // a lone CR ends a line
        {"\r\n\r\n", v + "\r\n\r\n"},                // empty lines are kept
    };
    for (const Case& c : cases) {
        write("r.bre", c.before);
        prependVersionLineTo(path("r.bre"));
        EXPECT_EQ(read("r.bre"), c.after) << c.before.toStdString();
        EXPECT_EQ(names(), QStringList{"r.bre"});
    }
    EXPECT_EQ(versionLineBytes(), "   <TORVI Ver2.3>");
}

TEST_F(VersionLineTest, TwiceGivesTwoVersionLines) {
    write("r.san", "data\r\n");
    prependVersionLineTo(path("r.san"));
    prependVersionLineTo(path("r.san"));
    EXPECT_EQ(read("r.san"), "   <TORVI Ver2.3>\r\n   <TORVI Ver2.3>\r\ndata\r\n");
}

TEST_F(VersionLineTest, CodePage932BytesAndPermissionsStay) {
    const QByteArray japanese("\x91\x77\x93\xc1\x90\xab\r\n");  // a code page 932 report line
    write("r.bre", japanese);
    namespace fs = std::filesystem;
    const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path("r.bre").toStdString(), kept);
    prependVersionLineTo(path("r.bre"));
    EXPECT_EQ(read("r.bre"), "   <TORVI Ver2.3>\r\n" + japanese);
    EXPECT_EQ(fs::status(path("r.bre").toStdString()).permissions(), kept);
}

// The version line goes through a temporary file of a fresh name: a file or a folder of the user's, of
// whatever name, is never written, consumed or in the way.
TEST_F(VersionLineTest, FilesOfTheUserAreUntouched) {
    write("r.bre", "new\r\n");
    write("TORVI_PX.TMP", "the user's own file\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(".r.bre.tmp"));
    prependVersionLineTo(path("r.bre"));
    EXPECT_EQ(read("r.bre"), "   <TORVI Ver2.3>\r\nnew\r\n");
    EXPECT_EQ(read("TORVI_PX.TMP"), "the user's own file\r\n");
    EXPECT_EQ(names(), (QStringList{".r.bre.tmp", "TORVI_PX.TMP", "r.bre"}));
}

TEST_F(VersionLineTest, FailuresLeaveTheReportWholeAndAreReported) {
    // The report itself is missing: the error reaches the caller and nothing is created.
    try {
        prependVersionLineTo(path("missing.bre"));
        FAIL() << "a missing file must be reported";
    } catch (const ShellError& e) {
        EXPECT_EQ(e.number(), ENOENT);
    }
    // A folder in the report's place.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bre"));
    try {
        prependVersionLineTo(path("folder.bre"));
        FAIL() << "a folder must be reported";
    } catch (const ShellError& e) {
        EXPECT_EQ(e.number(), EISDIR);
    }
    // The new content cannot be written whole (the process may write no file beyond 100 bytes).
    const QByteArray original = "line 1\r\n" + QByteArray(90, 'x') + "\r\n";
    write("r.bre", original);
    const int status = test::inChildWithFileSizeLimit(100, [&] {
        try {
            prependVersionLineTo(path("r.bre"));
        } catch (const ShellError& e) {
            return e.number() == EFBIG ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read("r.bre"), original);
    EXPECT_EQ(names(), (QStringList{"folder.bre", "r.bre"}));
}

TEST_F(VersionLineTest, RelativeNamesInTheWorkingFolder) {
    write("TORVI_PX.BRE", "row\r\n");
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    prependVersionLineTo("TORVI_PX.BRE");
    QDir::setCurrent(before);
    EXPECT_EQ(read("TORVI_PX.BRE"), "   <TORVI Ver2.3>\r\nrow\r\n");
    EXPECT_EQ(names(), QStringList{"TORVI_PX.BRE"});
}

}  // namespace
}  // namespace torvi
