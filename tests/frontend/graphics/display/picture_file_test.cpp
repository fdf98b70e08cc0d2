// SAVE PICTURE's file: the name rule and the bitmap written safely.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "frontend/graphics/display/picture_file.h"

namespace torvi::graphics {
namespace {

// A name already ending in .bmp, in any case, stays as it is. A trailing dot gets only "bmp",
// anything else gets ".bmp", and dots in folder names or earlier in the name do not count.
TEST(PictureFile, TheSavedNameAlwaysEndsInBmp) {
    const std::pair<const char*, const char*> cases[] = {
        {"/w/plot", "/w/plot.bmp"},         {"/w/plot.", "/w/plot.bmp"},
        {"/w/plot.bmp", "/w/plot.bmp"},     {"/w/plot.BMP", "/w/plot.BMP"},
        {"/w/pic2.png", "/w/pic2.png.bmp"}, {"/w/a.b", "/w/a.b.bmp"},
        {"/w.d/plot", "/w.d/plot.bmp"},     {"plot", "plot.bmp"},
        {"/w/bmp", "/w/bmp.bmp"},           {"/w/plot.bmp.txt", "/w/plot.bmp.txt.bmp"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(pictureFileName(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

class PictureFileWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent test runs from sharing the folder, and any leftover from
        // an earlier run is removed first.
        folder = std::filesystem::temp_directory_path() / ("torvi-picture-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(PictureFileWrite, LoadsBackEqualAndReplacesAnEarlierFile) {
    QImage image(37, 23, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    // A diagonal of light pixels and one coloured corner let a change in size, orientation or
    // colour show in the comparison.
    for (int x = 0; x < 37; ++x) image.setPixel(x, x % 23, qRgb(250, 250, 250));
    image.setPixel(36, 22, qRgb(12, 200, 77));
    const std::filesystem::path file = folder / "plot.bmp";
    // An earlier file stands at the name, and the save must replace it.
    std::ofstream(file) << "an older file";
    const WriteReport report = savePictureAsBitmap(image, file);
    ASSERT_TRUE(report.ok) << report.error;
    QImage back(QString::fromStdString(file.string()), "BMP");
    ASSERT_FALSE(back.isNull());
    // The bitmap may load in another pixel format, so it is converted to RGB32 before the
    // comparison.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file left";
}

// The temporary file has a short name of its own: a name of the longest length the folder holds can be
// saved, and replaced.
TEST_F(PictureFileWrite, ANameOfTheLongestLengthCanBeSaved) {
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    // This is the longest name the folder's file system holds. Names of that length and 4 and 7
    // shorter are each saved twice, so the second save replaces the first; with 255, the first
    // name is 251 'p's plus .bmp.
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 12);
    for (long length : {longest, longest - 4, longest - 7}) {
        const std::filesystem::path file = folder / (std::string(static_cast<std::size_t>(length) - 4, 'p') + ".bmp");
        for (int time = 0; time < 2; ++time) {
            const WriteReport report = savePictureAsBitmap(image, file);
            ASSERT_TRUE(report.ok) << length << ": " << report.error;
        }
        EXPECT_EQ(QImage(QString::fromStdString(file.string()), "BMP").convertToFormat(QImage::Format_RGB32), image);
        std::filesystem::remove(file);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 0) << "no temporary file left";
}

TEST_F(PictureFileWrite, AFailedWriteSaysWhyAndLeavesAnEarlierFileWhole) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    const WriteReport missing = savePictureAsBitmap(image, folder / "no-such-folder" / "plot.bmp");
    EXPECT_FALSE(missing.ok);
    // The error names the file and gives the system's reason.
    EXPECT_NE(missing.error.find("plot.bmp: No such file or directory"), std::string::npos) << missing.error;

    // A folder in the file's place cannot be replaced (also for root): what stood there stays.
    const std::filesystem::path taken = folder / "taken.bmp";
    // A non-empty folder stands where the file should go.
    std::filesystem::create_directories(taken / "inside");
    const WriteReport report = savePictureAsBitmap(image, taken);
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.error.find("taken.bmp: "), std::string::npos) << report.error;
    EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
    // Only that folder remains in the scratch folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file left";
}

}  // namespace
}  // namespace torvi::graphics
