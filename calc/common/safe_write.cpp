#include "common/safe_write.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <utility>

#include "common/platform.h"
#include "common/quoted.h"

namespace kestrum {
namespace {

std::string systemReason(int error)
{
    return platform::reason(error);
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
    const platform::Status target = platform::statusOf(path);
    if (target.error == 0) {
        if (target.kind == platform::Kind::Regular) return std::nullopt;
        return WriteError{path, target.kind == platform::Kind::Folder ? "is a folder" : "not a regular file"};
    }
    // A name not there yet is written anew, if its folder is there.
    if (target.error != ENOENT) return WriteError{path, systemReason(target.error)};
    const std::string folder = folderOf(path);
    if (folder.empty()) return std::nullopt;
    const platform::Status inside = platform::statusOf(folder);
    if (inside.error != 0) return WriteError{path, systemReason(inside.error)};
    if (inside.kind != platform::Kind::Folder) return WriteError{path, systemReason(ENOTDIR)};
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
    if (fd_ >= 0) platform::closeFile(fd_);
    fd_ = -1;
    if (!temp_.empty()) platform::removeFile(temp_);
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
    if (platform::isSymlink(path_)) {
        std::error_code ec;
        const auto real = std::filesystem::canonical(path_, ec);
        if (!ec) target_ = real.string();
    }
    // A name of its own beside the target, so that the rename stays within
    // one file system; the dot keeps it out of sight in a file chooser.
    static std::atomic<unsigned> serial{0};
    const auto salt = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folderOf(target_) + "." + baseOf(target_) + "." +
                                 std::to_string(platform::processId()) + "-" + std::to_string(serial++) + "-" +
                                 std::to_string((salt + attempt * 7919) % 1000000) + ".tmp";
        fd_ = platform::createNew(name);
        if (fd_ >= 0) {
            temp_ = name;
            break;
        }
        if (errno != EEXIST) return fail(systemReason(errno));
    }
    if (fd_ < 0) return fail(systemReason(EEXIST));
    // A file written over keeps its permissions; a new one gets the umask's.
    platform::copyPermissions(target_, fd_);
    return true;
}

bool SafeFile::write(std::string_view bytes)
{
    if (error_) return false;
    if (fd_ < 0) return fail("not open");
    while (!bytes.empty()) {
        const long n = platform::writeSome(fd_, bytes.data(), bytes.size());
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
    if (platform::syncToDisk(fd_) != 0) return fail(systemReason(errno));
    const int fd = std::exchange(fd_, -1);
    if (platform::closeFile(fd) != 0) return fail(systemReason(errno));
    if (const int error = platform::replaceWith(temp_, target_); error != 0) return fail(systemReason(error));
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
