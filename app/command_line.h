#pragma once

#include <optional>

namespace kestrum {

// What the command line asks of the program before any window exists:
// --help and --version print and end the program, and a desktop without a
// display to open ends it with one line. The exit status when the program
// is to end here; nothing when it is to start.
std::optional<int> commandLineExit(int argc, char** argv);

// While it lives, a Qt platform plugin that cannot open the display ends
// the program with one line and exit status 1 instead of an abort; what the
// platform plugin had to say meanwhile is passed on if it does open.
class PlatformFailureExit {
public:
    PlatformFailureExit();
    ~PlatformFailureExit();
    PlatformFailureExit(const PlatformFailureExit&) = delete;
    PlatformFailureExit& operator=(const PlatformFailureExit&) = delete;
};

}  // namespace kestrum
