// Files written whole or not at all: what is left under the target's name and
// in its folder after a write that works and after each way one can fail.

#include "common/safe_write.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace kestrum {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writePlain(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A folder of the test's own, removed afterwards.
class SafeWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "safe_write_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// Runs `body` in a child process (so that a limit or a mount stays there) and
// hands back its exit status and what it wrote to the pipe it was given.
struct ChildResult {
    int status = -1;
    std::string said;
};
template <class Body>
ChildResult inChild(Body body)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::_exit(body(pipeFds[1]));
    }
    ::close(pipeFds[1]);
    ChildResult r;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) r.said.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return r;
}

void say(int fd, const std::string& text)
{
    const ssize_t n = ::write(fd, text.data(), text.size());
    (void)n;
}

TEST_F(SafeWrite, NewFileHoldsExactlyTheBytesAndNothingElseIsLeft)
{
    const fs::path target = dir_ / "sheet.pdf";
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
    ASSERT_EQ(writeFileWhole(target.string(), bytes), std::nullopt);
    EXPECT_EQ(readAll(target), bytes);
    EXPECT_EQ(namesIn(dir_), std::set<std::string>{"sheet.pdf"});
}

TEST_F(SafeWrite, ReplacesAnOldFileKeepingItsPermissions)
{
    const fs::path target = dir_ / "chart.png";
    writePlain(target, "an old picture, longer than the new one");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(writeFileWhole(target.string(), "new"), std::nullopt);
    EXPECT_EQ(readAll(target), "new");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(dir_), std::set<std::string>{"chart.png"});
}

TEST_F(SafeWrite, ALinkStaysALinkToTheReplacedFile)
{
    const fs::path real = dir_ / "real.pdf", link = dir_ / "link.pdf";
    writePlain(real, "old");
    fs::create_symlink(real, link);
    ASSERT_EQ(writeFileWhole(link.string(), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readAll(real), "new");
    EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"link.pdf", "real.pdf"}));
}

TEST_F(SafeWrite, DroppedBeforeCommitLeavesTheOldFileAndNoTemporary)
{
    const fs::path target = dir_ / "kept.pdf";
    writePlain(target, "old sheet");
    {
        SafeFile file(target.string());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("half of a new"));
        EXPECT_EQ(namesIn(dir_).size(), 2u);  // the old file and the one being written
    }
    EXPECT_EQ(readAll(target), "old sheet");
    EXPECT_EQ(namesIn(dir_), std::set<std::string>{"kept.pdf"});
}

// Targets that are no regular file are refused at once, before anything is
// opened: a FIFO with no reader would block an open for writing for ever.
TEST_F(SafeWrite, RefusesWhatIsNoRegularFileWithoutBlocking)
{
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder");
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ::close(pipeFds[0]);  // a pipe nobody reads any more
    const std::string closedPipe = "/dev/fd/" + std::to_string(pipeFds[1]);

    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {fifo.string(), "not a regular file"},
        {closedPipe, "not a regular file"},
        {"/dev/full", "not a regular file"},
        {"/dev/null", "not a regular file"},
        {(dir_ / "folder").string(), "is a folder"},
        {(dir_ / "missing" / "x.pdf").string(), std::strerror(ENOENT)},
        {(dir_ / "fifo" / "x.pdf").string(), std::strerror(ENOTDIR)},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<WriteError> e = writeFileWhole(c.path, "bytes");
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->path, c.path);
        EXPECT_EQ(e->reason, c.reason);
        EXPECT_NE(e->line().find(c.reason), std::string::npos);
    }
    ::close(pipeFds[1]);
    struct stat st;
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"fifo", "folder"}));
}

TEST_F(SafeWrite, NothingWorksAfterAFailure)
{
    SafeFile file((dir_ / "missing" / "x.pdf").string());
    EXPECT_FALSE(file.open());
    EXPECT_FALSE(file.write("bytes"));
    EXPECT_FALSE(file.commit());
    ASSERT_TRUE(file.error().has_value());
    EXPECT_EQ(file.error()->reason, std::strerror(ENOENT));
}

// A size limit (ulimit -f) hit halfway over an existing sheet: the old sheet
// is still whole, the half-written one gone, and the reason is the system's.
TEST_F(SafeWrite, SizeLimitHalfwayLeavesTheOldFileWhole)
{
    const fs::path target = dir_ / "sheet.pdf";
    const std::string old(1000, 'o');
    writePlain(target, old);
    const ChildResult r = inChild([&](int out) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8192, 8192};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        const auto e = writeFileWhole(target.string(), std::string(100000, 'n'));
        if (!e) return 11;
        say(out, e->line());
        return 0;
    });
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.said, "cannot write '" + target.string() + "': " + std::strerror(EFBIG));
    EXPECT_EQ(readAll(target), old);
    EXPECT_EQ(namesIn(dir_), std::set<std::string>{"sheet.pdf"});
}

// A full disk: a 64 KiB file system of the child's own, mounted in a mount
// namespace of its own so that nothing outside sees it.
TEST_F(SafeWrite, FullDiskLeavesTheOldFileWhole)
{
    const fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    const fs::path target = disk / "sheet.pdf";
    const std::string old(2000, 'o');
    const ChildResult r = inChild([&](int out) {
        const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
        if (::unshare(flags) != 0) return 20;
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 20;
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) return 20;
        writePlain(target, old);
        const auto e = writeFileWhole(target.string(), std::string(200000, 'n'));
        if (!e) return 21;
        say(out, e->reason + "\n" + readAll(target) + "\n");
        for (const auto& name : namesIn(disk)) say(out, name + "\n");
        return 0;
    });
    if (r.status == 20) GTEST_SKIP() << "no mount namespace here to make a small disk in";
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.said, std::string(std::strerror(ENOSPC)) + "\n" + old + "\nsheet.pdf\n");
}

}  // namespace
}  // namespace kestrum
