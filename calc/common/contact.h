#pragma once

#include <string_view>

#include "language.h"

namespace kestrum::contact {

// The maker's contact details, shown in the contact panels and the help
// window. Every web link opens kHomePage and every mail link writes to
// kMailAddress, whatever a label's own text shows.
inline constexpr std::string_view kHomePage = "https://ks.example/";
inline constexpr std::string_view kMailAddress = "mail@ks.example";
inline constexpr std::string_view kMailTarget = "mailto:mail@ks.example";

inline constexpr std::string_view kSlogan = KTEXT("contact", "精心设计，用心制造每一只弹簧");
inline constexpr std::string_view kWebCaption = KTEXT("contact", "访问作者主页：");
inline constexpr std::string_view kWebLinkText = "ks.example";
inline constexpr std::string_view kMailCaption = KTEXT("contact", "请联系作者：");
inline constexpr std::string_view kMailLinkText = "mail@ks.example";
inline constexpr std::string_view kMessaging = KTEXT("contact", "QQ：12345678");
inline constexpr std::string_view kTelephone = KTEXT("contact", "电话：555-0100");
inline constexpr std::string_view kDateLine = "2007.03";
inline constexpr std::string_view kPlaceLine = KTEXT("contact", "示例市");

}  // namespace kestrum::contact
