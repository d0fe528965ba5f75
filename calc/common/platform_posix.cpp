/*
 * POSIX implementation of the platform layer: each call hands its UTF-8 name straight to the C
 * library or system call and returns the result with errno as set. failure() returns the library's
 * error unchanged, since here there is no second error to consult.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/platform.h"

namespace kestrum::platform {

Status statusOf(const std::string& path)
{
    struct stat st {};
    // stat follows links, so a link to a folder reads as Folder; on failure errno becomes
    // Status.error.
    if (::stat(path.c_str(), &st) != 0) return {errno, Kind::Other, 0};
    const Kind kind = S_ISREG(st.st_mode) ? Kind::Regular : S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
    return {0, kind, static_cast<std::uintmax_t>(st.st_size)};
}

bool isSymlink(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int createNew(const std::string& path)
{
    // O_EXCL fails with EEXIST when the name exists, which SafeFile::open retries on; the umask
    // narrows 0666.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

int openToRead(const std::string& path)
{
    // O_NOCTTY keeps a terminal opened here from becoming the controlling terminal.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

long readSome(int fd, char* data, std::size_t size)
{
    return ::read(fd, data, size);
}

long writeSome(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int syncToDisk(int fd)
{
    return ::fsync(fd);
}

int closeFile(int fd)
{
    return ::close(fd);
}

void copyPermissions(const std::string& from, int toFd)
{
    struct stat old {};
    // Copies only the permission bits (07777); if stat fails, the new file keeps its created mode.
    if (::stat(from.c_str(), &old) == 0) ::fchmod(toFd, old.st_mode & 07777);
}

int replaceWith(const std::string& from, const std::string& to)
{
    // rename replaces the target in one step when both names share a file system.
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void removeFile(const std::string& path)
{
    std::remove(path.c_str());
}

std::FILE* openStreamToRead(const std::string& path)
{
    return std::fopen(path.c_str(), "rb");
}

int processId()
{
    return static_cast<int>(::getpid());
}

std::string reason(int error)
{
    return std::strerror(error);
}

int failure(int libraryError)
{
    return libraryError;
}

// Names and streams are bytes already. SIGPIPE keeps its default: a reader
// that goes away ends the program quietly, as it does any other filter.
std::vector<std::string> startCommandLine(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace kestrum::platform
