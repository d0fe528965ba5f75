#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "services.h"

namespace kestrum {

struct WindowTable;

// At most one window of each kind. The first request builds the window from
// its table and shows it modeless, without an owner; later requests bring the
// same window to the front, unchanged. Closing a window discards it.
class WindowRegistry {
public:
    explicit WindowRegistry(Services services);

    // The window by design name ("Form2", "Form11"), or the designer
    // ("Designer"); nullptr when there is no such window.
    QWidget* show(std::string_view formName);

    // The open window of that name, or nullptr.
    QWidget* find(std::string_view formName) const;

private:
    Services services_;
    std::map<std::string, QPointer<QWidget>, std::less<>> open_;
};

// The table of a window the registry can build: the help window or any
// calculator of the registry; nullptr for any other name.
const WindowTable* windowTable(std::string_view formName);

}  // namespace kestrum
