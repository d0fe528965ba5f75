#include "common/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "common/quoted.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace kestrum {
namespace {

#ifdef _WIN32
int openNew(const char* name)
{
    return ::_open(name, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long writeSome(int fd, const char* data, std::size_t size)
{
    return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}
int syncFile(int fd)
{
    return ::_commit(fd);
}
int closeFile(int fd)
{
    return ::_close(fd);
}
bool isSymlink(const std::string&)
{
    return false;
}
int processId()
{
    return ::_getpid();
}
#else
int openNew(const char* name)
{
    return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long writeSome(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}
int syncFile(int fd)
{
    return ::fsync(fd);
}
int closeFile(int fd)
{
    return ::close(fd);
}
bool isSymlink(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}
int processId()
{
    return static_cast<int>(::getpid());
}
#endif

std::string systemReason(int error)
{
    return std::strerror(error);
}

// The folder a name is in, with its separator, or nothing for the current one.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string WriteError::line() const
{
    return "cannot write " + kestrum::quoted(path) + ": " + reason;
}

std::optional<WriteError> refuseTarget(const std::string& path)
{
    if (path.empty()) return WriteError{path, "no file name"};
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if ((st.st_mode & S_IFMT) == S_IFREG) return std::nullopt;
        return WriteError{path, (st.st_mode & S_IFMT) == S_IFDIR ? "is a folder" : "not a regular file"};
    }
    const int error = errno;
    // A name not there yet is written anew, if its folder is there.
    if (error != ENOENT) return WriteError{path, systemReason(error)};
    const std::string folder = folderOf(path);
    if (!folder.empty() && ::stat(folder.c_str(), &st) != 0) return WriteError{path, systemReason(errno)};
    if (!folder.empty() && (st.st_mode & S_IFMT) != S_IFDIR) return WriteError{path, systemReason(ENOTDIR)};
    return std::nullopt;
}

SafeFile::SafeFile(std::string path) : path_(std::move(path)), target_(path_) {}

SafeFile::~SafeFile()
{
    discard();
}

bool SafeFile::fail(std::string reason)
{
    if (!error_) error_ = WriteError{path_, std::move(reason)};
    discard();
    return false;
}

void SafeFile::discard()
{
    if (fd_ >= 0) closeFile(fd_);
    fd_ = -1;
    if (!temp_.empty()) std::remove(temp_.c_str());
    temp_.clear();
}

bool SafeFile::open()
{
    if (error_) return false;
    if (auto refused = refuseTarget(path_)) {
        error_ = std::move(refused);
        return false;
    }
    // A link to a file stays a link: the file it names is the one replaced.
    if (isSymlink(path_)) {
        std::error_code ec;
        const auto real = std::filesystem::canonical(path_, ec);
        if (!ec) target_ = real.string();
    }
    // A name of its own beside the target, so that the rename stays within
    // one file system; the dot keeps it out of sight in a file chooser.
    static std::atomic<unsigned> serial{0};
    const auto salt = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folderOf(target_) + "." + baseOf(target_) + "." + std::to_string(processId()) + "-" +
                                 std::to_string(serial++) + "-" + std::to_string((salt + attempt * 7919) % 1000000) +
                                 ".tmp";
        fd_ = openNew(name.c_str());
        if (fd_ >= 0) {
            temp_ = name;
            break;
        }
        if (errno != EEXIST) return fail(systemReason(errno));
    }
    if (fd_ < 0) return fail(systemReason(EEXIST));
#ifndef _WIN32
    // A file written over keeps its permissions; a new one gets the umask's.
    struct stat old;
    if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
#endif
    return true;
}

bool SafeFile::write(std::string_view bytes)
{
    if (error_) return false;
    if (fd_ < 0) return fail("not open");
    while (!bytes.empty()) {
        const long n = writeSome(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(systemReason(errno));
        }
        // Nothing written and no error: a disk that takes no more.
        if (n == 0) return fail(systemReason(ENOSPC));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool SafeFile::commit()
{
    if (error_) return false;
    if (fd_ < 0) return fail("not open");
    // Some file systems report a full disk only here, or at the close.
    if (syncFile(fd_) != 0) return fail(systemReason(errno));
    const int fd = std::exchange(fd_, -1);
    if (closeFile(fd) != 0) return fail(systemReason(errno));
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) return fail(ec.message());
    temp_.clear();
    return true;
}

std::optional<WriteError> writeFileWhole(const std::string& path, std::string_view bytes)
{
    SafeFile file(path);
    if (file.open() && file.write(bytes) && file.commit()) return std::nullopt;
    return file.error();
}

}  // namespace kestrum
