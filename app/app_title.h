#pragma once

#include <QCoreApplication>

#include "uiconfig.h"

namespace kestrum {

// The product's name line in the language spoken: "Kestrum弹簧设计计算软件V2007"
// in Chinese, its English name line in English.
inline QString appTitle()
{
    return QCoreApplication::translate(ui::kAppTitleContext, ui::kAppTitle);
}

}  // namespace kestrum
