#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Everything that differs between the systems Kestrum runs on, and nothing
// else: files named by UTF-8 text, the replacing rename, the standard streams
// and the command line. One implementation per system (platform_posix.cpp,
// platform_windows.cpp); the build picks one, so that no other file needs to
// know which system it is on.
//
// Failures are told as errno values, the Windows ones mapped to the nearest
// errno, so that a message reads the same on every system ("No space left on
// device", "Permission denied").
namespace kestrum::platform {

enum class Kind { Regular, Folder, Other };

struct Status {
    int error = 0;  // 0, or why the name could not be looked at (ENOENT: not there)
    Kind kind = Kind::Other;
    std::uintmax_t size = 0;
};

// What a name is, its link followed.
Status statusOf(const std::string& path);
// Whether the name is a symbolic link (never, where links are not kept apart).
bool isSymlink(const std::string& path);

// -1 with errno set on failure, as the C library does.
int createNew(const std::string& path);  // for writing only; fails when the name is taken
int openToRead(const std::string& path);
long readSome(int fd, char* data, std::size_t size);
long writeSome(int fd, const char* data, std::size_t size);
int syncToDisk(int fd);  // the bytes written so far reach the disk, or 0 is not returned
int closeFile(int fd);
// A new file takes an old one's permissions, where the system has any.
void copyPermissions(const std::string& from, int toFd);

// The file `from` takes the name `to`, replacing what is there, in one step
// and with the new name written through to the disk. 0 or an errno value.
int replaceWith(const std::string& from, const std::string& to);
void removeFile(const std::string& path);
// A stream to read in binary, or nullptr with errno set.
std::FILE* openStreamToRead(const std::string& path);

int processId();
// The C library's words for an errno value.
std::string reason(int error);
// The errno value for a call that just failed, given the one the C library
// set: where that library cannot tell a full disk or a closed pipe from a
// wrong argument (Wine's), the system's own error says which it was.
int failure(int libraryError);

// Once, at the start of a command-line program: the standard streams carry
// bytes exactly as written (no line-end translation), a console shows UTF-8
// text, and the arguments come back as UTF-8 whatever the system's code page.
std::vector<std::string> startCommandLine(int argc, char** argv);

}  // namespace kestrum::platform
