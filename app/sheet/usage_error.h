#pragma once

#include <string>

namespace kestrum::sheet {

// A form, name or argument `kestrum --sheet` cannot take, told in one line.
struct SheetUsageError {
    std::string reason;
};

}  // namespace kestrum::sheet
