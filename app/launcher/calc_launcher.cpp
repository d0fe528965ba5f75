// calc: what toolbar button 12 starts on desktops other than Windows, where
// the program looks for "calc" in its own directory. It starts the desktop's
// own calculator, the first of a fixed list of absolute paths that starts,
// without waiting for it, and exits 0; with none it says so and exits 1, so
// that the program can tell the user.
//
// Nothing from outside decides what runs: no search path, no shell, no
// argument or environment variable names a program. The list is fixed when
// the launcher is built (the tests build their own copy with a list of
// their own; see tests/packaging/CMakeLists.txt).

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace {

#ifdef KESTRUM_CALCULATOR_LIST
#include KESTRUM_CALCULATOR_LIST
#else
constexpr const char* kCalculators[] = {
    "/usr/bin/gnome-calculator",
    "/usr/bin/kcalc",
    "/usr/bin/galculator",
    "/usr/bin/mate-calc",
    "/usr/bin/qalculate-gtk",
    "/usr/bin/speedcrunch",
    "/usr/bin/xcalc",
#ifdef __APPLE__
    "/System/Applications/Calculator.app/Contents/MacOS/Calculator",
#endif
};
#endif

bool installed(const char* path)
{
    struct stat s;
    return stat(path, &s) == 0 && S_ISREG(s.st_mode) && access(path, X_OK) == 0;
}

// In a session of its own, so that the calculator outlives the program and a
// Ctrl+C in the terminal that started the program leaves it alone.
bool start(const char* path)
{
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return false;
#ifdef POSIX_SPAWN_SETSID
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
#endif
    char* const arguments[] = {const_cast<char*>(path), nullptr};
    pid_t pid;
    const int error = posix_spawn(&pid, path, nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) std::fprintf(stderr, "calc: cannot start %s: %s\n", path, std::strerror(error));
    return error == 0;
}

}  // namespace

int main()
{
    for (const char* path : kCalculators)
        if (installed(path) && start(path)) return 0;
    std::fputs("calc: no desktop calculator is installed (looked for", stderr);
    for (const char* path : kCalculators) std::fprintf(stderr, " %s", path);
    std::fputs(")\n", stderr);
    return 1;
}
