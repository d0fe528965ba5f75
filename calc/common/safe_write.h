#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every file the program writes is written whole or not at all: the bytes go
// to a new file beside the target, every write, the flush to the disk and the
// close are checked, and only then does the new file take the target's name.
// A failure removes the new file and leaves the old one as it was, so a full
// disk, a size limit or a crash halfway never leaves a cut-off file behind.
namespace kestrum {

struct WriteError {
    std::string path;    // as the caller named it
    std::string reason;  // the system's words for it: "No space left on device"

    // One line: cannot write "x.pdf": No space left on device
    std::string line() const;
};

// Why the target cannot be written to at all, without opening it: it is a
// FIFO, a device or a folder (opening those could block, or write nowhere),
// or its folder cannot be reached. nullopt for a regular file or a new name.
std::optional<WriteError> refuseTarget(const std::string& path);

// A file being written. Nothing shows under the target's name until commit()
// succeeds; a SafeFile dropped without it removes what it wrote.
class SafeFile {
public:
    explicit SafeFile(std::string path);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Each returns false once anything has failed; error() then says what.
    bool open();
    bool write(std::string_view bytes);
    bool commit();

    const std::optional<WriteError>& error() const { return error_; }

private:
    bool fail(std::string reason);
    void discard();

    std::string path_;    // as given
    std::string target_;  // what is replaced: a link's own file, not the link
    std::string temp_;
    int fd_ = -1;
    std::optional<WriteError> error_;
};

// The whole of bytes as the file at path; nullopt when written.
std::optional<WriteError> writeFileWhole(const std::string& path, std::string_view bytes);

}  // namespace kestrum
