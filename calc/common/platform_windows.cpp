// Windows: names are UTF-16 to the system, so every name given as UTF-8 goes
// through the wide-character calls; nothing depends on the ANSI code page.

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/exact_math.h"
#include "common/platform.h"

namespace kestrum::platform {
namespace {

std::wstring wide(const std::string& utf8)
{
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), n);
    return out;
}

std::string narrow(const wchar_t* text)
{
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.pop_back();  // the terminating zero
    return out;
}

// The errno value whose words fit a Windows error best.
int errnoOf(DWORD error)
{
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_INVALID_NAME:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_CURRENT_DIRECTORY:
            return EACCES;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_NOT_SAME_DEVICE:
            return EXDEV;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_FILE_TOO_LARGE:
            return EFBIG;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED:
            return EPIPE;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        default:
            return EIO;
    }
}

UINT consoleCodePageAtStart = 0;

void restoreConsoleCodePage()
{
    ::SetConsoleOutputCP(consoleCodePageAtStart);
}

bool isConsole(DWORD which)
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(which), &mode) != 0;
}

}  // namespace

Status statusOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data))
        return {errnoOf(::GetLastError()), Kind::Other, 0};
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {0, Kind::Folder, 0};
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return {0, Kind::Other, 0};
    const std::uintmax_t size = (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return {0, Kind::Regular, size};
}

// A link is replaced as a file here: Windows keeps links for administrators.
bool isSymlink(const std::string&)
{
    return false;
}

// errno from a call's result, told as failure() tells it.
static int checked(int result)
{
    if (result < 0) errno = failure(errno);
    return result;
}

int createNew(const std::string& path)
{
    return checked(
        ::_wopen(wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE));
}

int openToRead(const std::string& path)
{
    return checked(::_wopen(wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT));
}

long readSome(int fd, char* data, std::size_t size)
{
    return checked(::_read(fd, data, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX)));
}

// Straight to the system: a C library may take a short write on a full disk
// for an error of its own (Wine's says EINVAL); the system says what it was.
long writeSome(int fd, const char* data, std::size_t size)
{
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) return -1;  // errno is EBADF
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
    if (!::WriteFile(handle, data, chunk, &written, nullptr)) {
        errno = errnoOf(::GetLastError());
        return -1;
    }
    return static_cast<long>(written);
}

int syncToDisk(int fd)
{
    return checked(::_commit(fd));
}

int closeFile(int fd)
{
    return checked(::_close(fd));
}

// Windows files have a read-only attribute, not permissions; replaceWith
// carries it over.
void copyPermissions(const std::string&, int) {}

// As on POSIX systems, the folder says whether a name may be replaced, and a
// read-only file replaced stays read-only: the attribute moves to the new
// file, since MoveFileExW refuses to replace a read-only file.
int replaceWith(const std::string& from, const std::string& to)
{
    const std::wstring source = wide(from), target = wide(to);
    const DWORD old = ::GetFileAttributesW(target.c_str());
    const bool readOnly = old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY);
    const DWORD made = ::GetFileAttributesW(source.c_str());
    if (readOnly) {
        ::SetFileAttributesW(source.c_str(), made | FILE_ATTRIBUTE_READONLY);
        ::SetFileAttributesW(target.c_str(), old & ~FILE_ATTRIBUTE_READONLY);
    }
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    const DWORD error = ::GetLastError();
    if (readOnly) {
        // As it was, and the new file removable again.
        ::SetFileAttributesW(target.c_str(), old);
        ::SetFileAttributesW(source.c_str(), made);
    }
    return errnoOf(error);
}

void removeFile(const std::string& path)
{
    ::DeleteFileW(wide(path).c_str());
}

std::FILE* openStreamToRead(const std::string& path)
{
    std::FILE* stream = ::_wfopen(wide(path).c_str(), L"rb");
    if (!stream) errno = failure(errno);
    // A folder is no file to read, whatever the system calls it.
    if (!stream && statusOf(path).kind == Kind::Folder) errno = EISDIR;
    return stream;
}

int processId()
{
    return ::_getpid();
}

std::string reason(int error)
{
    return std::strerror(error);
}

int failure(int libraryError)
{
    if (libraryError != EINVAL) return libraryError;
    const int system = errnoOf(::GetLastError());
    return system == EIO ? libraryError : system;
}

// There is no SIGPIPE here: a write to a reader that went away fails with
// EPIPE, and the program reports it as any failed write.
std::vector<std::string> startCommandLine(int argc, char** argv)
{
    // The same bytes as elsewhere: LF stays LF on the way out, and a CR LF
    // read is seen as both bytes, which the readers handle themselves.
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // Text is UTF-8; a console shows it so while the program runs, and gets
    // its own code page back afterwards.
    if (isConsole(STD_OUTPUT_HANDLE) || isConsole(STD_ERROR_HANDLE)) {
        consoleCodePageAtStart = ::GetConsoleOutputCP();
        if (consoleCodePageAtStart != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) std::atexit(restoreConsoleCodePage);
    }
    // argv is in the ANSI code page, which cannot hold every name; the wide
    // command line can.
    int count = 0;
    wchar_t** wideArgs = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wideArgs) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(narrow(wideArgs[i]));
    ::LocalFree(wideArgs);
    return args;
}

}  // namespace kestrum::platform

// The C library here raises a number to a whole power by repeated
// multiplication, rounding at every step: d^4 comes out a unit in the last
// place away from the correctly rounded value about half the time, where
// the GNU C library is correctly rounded. The calculators' whole powers go
// through std::pow, so the build wraps pow (the linker's --wrap=pow) and
// sends whole powers from 2 to 64 of numbers between 2^-14 and 2^14 to
// Kestrum's own pow, which works them out in double-double arithmetic and
// rounds once; everything else goes to the library's own pow.
extern "C" double __real_pow(double x, double y);

extern "C" double __wrap_pow(double x, double y)
{
    const double magnitude = std::fabs(x);
    if (!(y >= 2 && y <= 64 && y == std::floor(y)) || !(magnitude >= 0x1p-14 && magnitude <= 0x1p14))
        return __real_pow(x, y);
    return kestrum::exact::pow(x, y);
}
