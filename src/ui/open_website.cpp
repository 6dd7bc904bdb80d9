#include "open_website.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "base/ui.h"

namespace tarnwick {
namespace {

bool isWebAddress(const QString& url) {
    return url.startsWith("http://", Qt::CaseInsensitive) || url.startsWith("https://", Qt::CaseInsensitive);
}

}  // namespace

std::string openWebsiteWarning(const std::string& url, int errorNumber) {
    return joinLines({"Error opening the following web page:", pathLine(url),
                      "The error number was: " + std::to_string(errorNumber), "",
                      "This could be that you don't have a browser registered to",
                      "open web pages, because you were not able to make a",
                      "connection to the website, or because local documentation",
                      "files are missing from your computer."});
}

void openWebsite(Ui& ui, const std::string& url, const UrlOpener& opener) {
    const QString text = QString::fromStdString(url);
    int errorNumber = 0;
    if (isWebAddress(text)) {
        if (!opener(QUrl(text))) errorNumber = kNoBrowserRegistered;
    } else if (!QFileInfo(text).isFile()) {
        errorNumber = kPageFileNotFound;
    } else if (!opener(QUrl::fromLocalFile(text))) {
        errorNumber = kNoBrowserRegistered;
    }
    if (errorNumber != 0) ui.message(openWebsiteWarning(url, errorNumber), Icon::Warning);
}

void openWebsite(Ui& ui, const std::string& url) { openWebsite(ui, url, &QDesktopServices::openUrl); }

}  // namespace tarnwick
