#include "open_website.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

#include "FrmGuide.h"
#include "base/ui.h"

namespace tarnwick {
namespace {

// The context of this file's texts for the translation tools.
struct WebsiteTexts {
    Q_DECLARE_TR_FUNCTIONS(WebsiteTexts)
};

std::string text(const QString& translated) { return translated.toStdString(); }

bool isWebAddress(const QString& url) {
    return url.startsWith("http://", Qt::CaseInsensitive) || url.startsWith("https://", Qt::CaseInsensitive);
}

// What failed, in words, before the number that names it.
std::string failureText(int errorNumber) {
    switch (errorNumber) {
    case kPageFileNotFound: return text(WebsiteTexts::tr("The page is not on this computer: the file is missing."));
    case kNoBrowserRegistered:
        return text(WebsiteTexts::tr("No program on this computer opens web pages (no web browser is set up)."));
    }
    // Any other number, zero included, gets this general sentence.
    return text(WebsiteTexts::tr("The page could not be shown."));
}

// Local pages show in the program's own guide window; only web addresses need a browser.
bool openInGuideOrBrowser(const QUrl& url) {
    if (url.isLocalFile()) return FrmGuide::showPage(url.toLocalFile());
    return QDesktopServices::openUrl(url);
}

}  // namespace

std::string openWebsiteWarning(const std::string& url, int errorNumber) {
    return joinLines({text(WebsiteTexts::tr("Error opening the following web page:")), pathLine(url),
                      failureText(errorNumber), text(WebsiteTexts::tr("The error number was: %1").arg(errorNumber)), "",
                      text(WebsiteTexts::tr("This could be that you don't have a browser registered to")),
                      text(WebsiteTexts::tr("open web pages, because you were not able to make a")),
                      text(WebsiteTexts::tr("connection to the website, or because local documentation")),
                      text(WebsiteTexts::tr("files are missing from your computer."))});
}

void openWebsite(Ui& ui, const std::string& url, const UrlOpener& opener) {
    const QString text = QString::fromStdString(url);
    // Zero means the page opened; only a nonzero number leads to the warning below.
    int errorNumber = 0;
    if (isWebAddress(text)) {
        if (!opener(QUrl(text))) errorNumber = kNoBrowserRegistered;
    } else if (!QFileInfo(text).isFile()) {
        // A missing local file is reported without calling the opener at all.
        errorNumber = kPageFileNotFound;
    } else if (!opener(QUrl::fromLocalFile(text))) {
        // An opener that refuses an existing file reports the same number as a refused web
        // address.
        errorNumber = kNoBrowserRegistered;
    }
    if (errorNumber != 0) ui.message(openWebsiteWarning(url, errorNumber), Icon::Warning);
}

void openWebsite(Ui& ui, const std::string& url) { openWebsite(ui, url, &openInGuideOrBrowser); }

}  // namespace tarnwick
