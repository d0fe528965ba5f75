// Files the program writes and reads, on every system it is built for: names
// in Chinese, a file written over, a read-only one, names that cannot be
// written at all.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/platform.h"
#include "common/safe_write.h"

namespace kestrum {
namespace {

namespace fs = std::filesystem;

// Names are UTF-8 text to the program, whatever the system keeps them as.
std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path pathOf(const std::string& text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(utf8(entry.path().filename()));
    return names;
}

class FileNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("kestrum_file_names_" + std::to_string(platform::processId()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    std::string at(const std::string& name) const { return utf8(dir_) + "/" + name; }

    fs::path dir_;
};

// A name the ANSI code page of a Western Windows cannot hold, and one no
// Chinese code page (GBK) can either: both must reach the disk as written.
TEST_F(FileNames, ChineseNamesAreWrittenAndReplacedUnderExactlyThatName)
{
    for (const std::string name : {"弹簧报价单 2007.pdf", "塔形弹簧・ẞ 设计.kestrum"}) {
        SCOPED_TRACE(name);
        const std::string target = at(name);
        ASSERT_EQ(writeFileWhole(target, "第一版\n"), std::nullopt);
        EXPECT_EQ(readAll(pathOf(target)), "第一版\n");
        ASSERT_EQ(writeFileWhole(target, "第二版，更长的内容\r\n"), std::nullopt);
        EXPECT_EQ(readAll(pathOf(target)), "第二版，更长的内容\r\n");
        EXPECT_EQ(namesIn(dir_), std::set<std::string>{name});
        fs::remove(pathOf(target));
    }
}

TEST_F(FileNames, AChineseFolderAndNameAreReadBackByteForByte)
{
    fs::create_directory(pathOf(at("图纸")));
    const std::string target = at("图纸/压缩弹簧.kestrum");
    std::string bytes;
    for (int i = 0; i < 70000; ++i) bytes += static_cast<char>(i * 131 % 256);
    ASSERT_EQ(writeFileWhole(target, bytes), std::nullopt);

    const platform::Status status = platform::statusOf(target);
    EXPECT_EQ(status.error, 0);
    EXPECT_EQ(status.kind, platform::Kind::Regular);
    EXPECT_EQ(status.size, bytes.size());
    EXPECT_EQ(platform::statusOf(at("图纸")).kind, platform::Kind::Folder);

    const int fd = platform::openToRead(target);
    ASSERT_GE(fd, 0);
    std::string got(bytes.size() + 10, '\0');
    std::size_t n = 0;
    for (long r; (r = platform::readSome(fd, got.data() + n, got.size() - n)) > 0;) n += static_cast<std::size_t>(r);
    EXPECT_EQ(platform::closeFile(fd), 0);
    got.resize(n);
    EXPECT_EQ(got, bytes);

    std::FILE* stream = platform::openStreamToRead(target);
    ASSERT_NE(stream, nullptr);
    std::string streamed(bytes.size() + 10, '\0');
    streamed.resize(std::fread(streamed.data(), 1, streamed.size(), stream));
    std::fclose(stream);
    EXPECT_EQ(streamed, bytes);
}

// What cannot be written is told in the same words on every system, and
// leaves nothing behind.
TEST_F(FileNames, NamesThatCannotBeWrittenSayWhyInTheSameWords)
{
    fs::create_directory(pathOf(at("文件夹")));
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {at("文件夹"), "is a folder"},
        {at("没有的文件夹/报价单.pdf"), platform::reason(ENOENT)},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto e = writeFileWhole(c.path, "bytes");
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->reason, c.reason);
        EXPECT_EQ(e->line(), "cannot write '" + c.path + "': " + c.reason);
    }
    EXPECT_EQ(namesIn(dir_), std::set<std::string>{"文件夹"});
    EXPECT_EQ(platform::statusOf(at("没有的文件.pdf")).error, ENOENT);
    EXPECT_EQ(platform::openToRead(at("没有的文件.pdf")), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(platform::openStreamToRead(at("没有的文件.pdf")), nullptr);
}

// A read-only file is replaced as the folder allows, and stays read-only:
// the new bytes go in, nothing else is left behind.
TEST_F(FileNames, AReadOnlyFileIsReplacedAndStaysReadOnly)
{
    const std::string target = at("只读报价单.pdf");
    ASSERT_EQ(writeFileWhole(target, "old boxes"), std::nullopt);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(pathOf(target), readOnly);
    ASSERT_EQ(writeFileWhole(target, "new boxes, longer"), std::nullopt);
    EXPECT_EQ(readAll(pathOf(target)), "new boxes, longer");
    EXPECT_EQ(fs::status(pathOf(target)).permissions() & fs::perms::all, readOnly);
    EXPECT_EQ(namesIn(dir_), std::set<std::string>{"只读报价单.pdf"});
}

// A full disk, where the caller has made one: KESTRUM_SMALL_DISK names an
// empty folder on a file system of well under 200 kB (scripts/test-windows
// makes one for the Windows build; safe_write_test makes its own on Linux).
TEST_F(FileNames, AFullDiskSaysSoAndLeavesTheOldFileWhole)
{
    const char* disk = std::getenv("KESTRUM_SMALL_DISK");
    if (!disk) GTEST_SKIP() << "KESTRUM_SMALL_DISK names no small disk to fill";
    const std::string target = std::string(disk) + "/报价单.pdf";
    const std::string old(2000, 'o');
    ASSERT_EQ(writeFileWhole(target, old), std::nullopt);
    const auto e = writeFileWhole(target, std::string(200000, 'n'));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->line(), "cannot write '" + target + "': " + platform::reason(ENOSPC));
    EXPECT_EQ(readAll(pathOf(target)), old);
    EXPECT_EQ(namesIn(pathOf(disk)), std::set<std::string>{"报价单.pdf"});
    fs::remove(pathOf(target));
}

}  // namespace
}  // namespace kestrum
