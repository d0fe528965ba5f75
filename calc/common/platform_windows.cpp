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

int createNew(const std::string& path)
{
    return ::_wopen(wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

int openToRead(const std::string& path)
{
    return ::_wopen(wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

long readSome(int fd, char* data, std::size_t size)
{
    return ::_read(fd, data, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}

long writeSome(int fd, const char* data, std::size_t size)
{
    return ::_write(fd, data, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}

int syncToDisk(int fd)
{
    return ::_commit(fd);
}

int closeFile(int fd)
{
    return ::_close(fd);
}

// Windows files have an attribute, not permissions, and a read-only one is
// not replaced at all (replaceWith refuses it).
void copyPermissions(const std::string&, int) {}

int replaceWith(const std::string& from, const std::string& to)
{
    if (::MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return errnoOf(::GetLastError());
}

void removeFile(const std::string& path)
{
    ::DeleteFileW(wide(path).c_str());
}

std::FILE* openStreamToRead(const std::string& path)
{
    return ::_wfopen(wide(path).c_str(), L"rb");
}

int processId()
{
    return ::_getpid();
}

std::string reason(int error)
{
    return std::strerror(error);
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
// the GNU C library is correctly rounded. The build wraps pow (the linker's
// --wrap=pow) so that whole powers from 2 to 64 are worked out in double-
// double arithmetic (about 100 bits) and rounded once; everything else goes
// to the library's own pow.
namespace {

struct DoubleDouble {
    double hi, lo;
};

// Dekker's exact product, without relying on a fused multiply-add.
DoubleDouble exactProduct(double a, double b)
{
    constexpr double split = 134217729.0;  // 2^27 + 1
    const double p = a * b;
    const double ta = split * a, ah = ta - (ta - a), al = a - ah;
    const double tb = split * b, bh = tb - (tb - b), bl = b - bh;
    const double e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
    return {p, e};
}

DoubleDouble times(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble p = exactProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    const double hi = p.hi + p.lo;
    return {hi, p.lo - (hi - p.hi)};
}

}  // namespace

extern "C" double __real_pow(double x, double y);

extern "C" double __wrap_pow(double x, double y)
{
    // Far from overflow and underflow, with room for the split's products.
    const double magnitude = std::fabs(x);
    if (!(y >= 2 && y <= 64 && y == std::floor(y)) || !(magnitude >= 0x1p-14 && magnitude <= 0x1p14))
        return __real_pow(x, y);
    unsigned n = static_cast<unsigned>(y);
    DoubleDouble result{1, 0}, base{x, 0};
    while (true) {
        if (n & 1) result = times(result, base);
        n >>= 1;
        if (n == 0) break;
        base = times(base, base);
    }
    return result.hi + result.lo;
}
