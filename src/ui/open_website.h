#pragma once
#include <QUrl>
#include <functional>
#include <string>

namespace tarnwick {

class Ui;

// Hands a URL to the desktop; false when nothing could open it.
using UrlOpener = std::function<bool(const QUrl&)>;

// The error numbers the warning gives: the local file is missing, or no program on the
// desktop took the address.
inline constexpr int kPageFileNotFound = 2;
inline constexpr int kNoBrowserRegistered = 31;

// Opens a web address ("http://", "https://") with the opener, the desktop's browser unless
// given; a local page the same way, which without an opener given shows it in the program's
// guide window. Warns, saying what failed, when it cannot.
void openWebsite(Ui& ui, const std::string& url, const UrlOpener& opener);
void openWebsite(Ui& ui, const std::string& url);

// The warning for a page that could not be opened.
std::string openWebsiteWarning(const std::string& url, int errorNumber);

}  // namespace tarnwick
