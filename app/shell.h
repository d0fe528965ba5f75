#pragma once

namespace kestrum {

// What the program hands to the desktop: the maker's home page, a new mail
// message to the maker, and the desktop calculator program. The targets are
// fixed; nothing the user typed is ever handed over. Tests record instead.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void openHomePage() = 0;
    virtual void openMailTo() = 0;
    // False when the program could not be started.
    virtual bool startCalculatorProgram() = 0;
};

class DesktopShell final : public Shell {
public:
    void openHomePage() override;
    void openMailTo() override;
    bool startCalculatorProgram() override;
};

}  // namespace kestrum
