// The version line in front of a result file, and what a failure leaves behind.
#include "frontend/shell/dialogs/shell_error.h"
#include "frontend/shell/files/version_line.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    QString temp() { return dir.filePath("TORVI_PX.TMP"); }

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
        {"", v},                                     // an empty file becomes the version line alone
        {"x\ny\n", v + "x\r\ny\r\n"},                // LF lines are written with CR LF
        {"\r\n\r\n", v + "\r\n\r\n"},                // empty lines are kept
    };
    for (const Case& c : cases) {
        write("r.bre", c.before);
        PrependVersionLine(path("r.bre"), temp());
        EXPECT_EQ(read("r.bre"), c.after) << c.before.toStdString();
        EXPECT_FALSE(QFile::exists(temp()));
    }
    EXPECT_EQ(VersionLine(), "   <TORVI Ver2.3>");
}

TEST_F(VersionLineTest, TwiceGivesTwoVersionLines) {
    write("r.san", "data\r\n");
    PrependVersionLine(path("r.san"), temp());
    PrependVersionLine(path("r.san"), temp());
    EXPECT_EQ(read("r.san"), "   <TORVI Ver2.3>\r\n   <TORVI Ver2.3>\r\ndata\r\n");
}

TEST_F(VersionLineTest, CodePage932BytesPassUnchanged) {
    const QByteArray japanese("\x91\x77\x93\xc1\x90\xab\r\n");  // a code page 932 report line
    write("r.bre", japanese);
    PrependVersionLine(path("r.bre"), temp());
    EXPECT_EQ(read("r.bre"), "   <TORVI Ver2.3>\r\n" + japanese);
}

TEST_F(VersionLineTest, StaleTemporaryFileDoesNotBlock) {
    write("r.bre", "new\r\n");
    write("TORVI_PX.TMP", "left over from an interrupted run\r\n");
    PrependVersionLine(path("r.bre"), temp());
    EXPECT_EQ(read("r.bre"), "   <TORVI Ver2.3>\r\nnew\r\n");
    EXPECT_FALSE(QFile::exists(temp()));
}

TEST_F(VersionLineTest, FailuresLeaveTheReportWholeAndAreReported) {
    const QByteArray original = "line 1\r\nline 2\r\n";
    write("r.bre", original);

    // The temporary file cannot be created (its folder does not exist).
    EXPECT_THROW(PrependVersionLine(path("r.bre"), path("nowhere/TORVI_PX.TMP")), ShellError);
    EXPECT_EQ(read("r.bre"), original);

    // A folder stands where the temporary file should go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("TORVI_PX.TMP"));
    write("TORVI_PX.TMP/keep", "x");
    EXPECT_THROW(PrependVersionLine(path("r.bre"), temp()), ShellError);
    EXPECT_EQ(read("r.bre"), original);
    EXPECT_EQ(read("TORVI_PX.TMP/keep"), "x");

    // The report itself is missing: the error reaches the caller and nothing is created.
    try {
        PrependVersionLine(path("missing.bre"), path("other.tmp"));
        FAIL() << "a missing file must be reported";
    } catch (const ShellError& e) {
        EXPECT_EQ(e.number(), 2);
    }
    EXPECT_FALSE(QFile::exists(path("missing.bre")));
    EXPECT_FALSE(QFile::exists(path("other.tmp")));
}

TEST_F(VersionLineTest, RelativeNamesInTheWorkingFolder) {
    write("TORVI_PX.BRE", "row\r\n");
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    PrependVersionLine("TORVI_PX.BRE");
    QDir::setCurrent(before);
    EXPECT_EQ(read("TORVI_PX.BRE"), "   <TORVI Ver2.3>\r\nrow\r\n");
    EXPECT_FALSE(QFile::exists(temp()));
}

}  // namespace
}  // namespace torvi
