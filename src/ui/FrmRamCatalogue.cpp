/*
 * Builds the ram catalogue dialog. When the evaluation service delivers breeding values, it fills
 * a checkable list of the farm's rams, and the browser beside the list shows the catalogue HTML
 * for the ticked rams. A tick restarts a 150 ms single-shot timer, so a run of ticks lays the page
 * out once. Tick all and Untick all block the list's signals and redraw at once. The same HTML
 * goes to the browser, to a PDF through a save file and to a chosen printer, each time with 15 mm
 * margins on the page size picked in the combo box. Until the evaluation arrives, html() returns
 * nothing.
 */
#include "FrmRamCatalogue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "EvaluationWait.h"
#include "base/day_number.h"
#include "base/ui.h"
#include "base/numbers.h"
#include "flock_views/matings.h"
#include "flock_views/ram_catalogue.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// The margin on every side of a printed or saved page; printHtml applies it in
// QPageLayout::Millimeter units.
constexpr qreal kMarginMillimetres = 15;

// Index 0 of the page-size box gives A4, and any other index gives Letter.
QPageSize chosenPageSize(const QComboBox& choice) {
    return QPageSize(choice.currentIndex() == 0 ? QPageSize::A4 : QPageSize::Letter);
}

// PDF saving and printing both use this, so they lay out alike. Size and margins must be set on
// the device before QTextDocument::print paginates onto it.
void printHtml(const std::string& html, QPagedPaintDevice& device, const QPageSize& size) {
    device.setPageSize(size);
    device.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                          QPageLayout::Millimeter);
    QTextDocument document;
    document.setHtml(QString::fromStdString(html));
    document.print(&device);
}

}  // namespace

FrmRamCatalogue::FrmRamCatalogue(Session& session, EvaluationService& service, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("FrmRamCatalogue");
    setWindowTitle(tr("Ram Catalogue"));
    buildLayout();
    status_->setText(tr("Evaluating the breeding values..."));
    // The dialog opens at once with the waiting text. On success the evaluation is kept and the
    // list filled. On failure only the status line changes, so html() keeps returning nothing.
    whenEvaluated(
        service, this,
        [this](SharedEvaluation evaluated) {
            // html() reads this on every redraw and returns an empty page while it is unset.
            evaluated_ = std::move(evaluated);
            listRams();
        },
        [this](const QString& problem) {
            status_->setText(tr("No catalogue: the breeding values could not be evaluated. %1").arg(problem));
        });
}

void FrmRamCatalogue::buildLayout() {
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* ramsLabel = new QLabel(tr("&Rams to list (the farm's, best index first):"), this);
    rams_ = new QListWidget(this);
    rams_->setObjectName("LstCatalogueRams");
    ramsLabel->setBuddy(rams_);
    left->addWidget(ramsLabel);
    left->addWidget(rams_, 1);
    auto* ticks = new QHBoxLayout;
    auto* all = new QPushButton(tr("Tick &all"), this);
    auto* none = new QPushButton(tr("&Untick all"), this);
    ticks->addWidget(all);
    ticks->addWidget(none);
    left->addLayout(ticks);
    auto* sizeRow = new QHBoxLayout;
    pageSize_ = new QComboBox(this);
    pageSize_->setObjectName("CboPageSize");
    pageSize_->addItems({tr("A4"), tr("Letter")});
    auto* sizeLabel = new QLabel(tr("Page si&ze:"), this);
    sizeLabel->setBuddy(pageSize_);
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(pageSize_, 1);
    left->addLayout(sizeRow);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    left->addWidget(status_);
    auto* buttons = new QDialogButtonBox(this);
    save_ = buttons->addButton(tr("Save as &PDF..."), QDialogButtonBox::ActionRole);
    print_ = buttons->addButton(tr("Pr&int..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    left->addWidget(buttons);
    row->addLayout(left, 2);
    page_ = new QTextBrowser(this);
    page_->setObjectName("TxtCataloguePage");
    row->addWidget(page_, 3);

    // Debounces redraws: each tick restarts the 150 ms wait, so ticking several rams quickly
    // redraws once, after the last tick.
    pageDue_ = new QTimer(this);
    pageDue_->setSingleShot(true);
    pageDue_->setInterval(150);
    connect(pageDue_, &QTimer::timeout, this, &FrmRamCatalogue::showPage);
    connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
    // The buttons follow the ticks at once while the page waits for the timer; with no ram ticked
    // there is nothing to save or print.
    connect(rams_, &QListWidget::itemChanged, this, [this] {
        const bool any = !chosenRams().empty();
        save_->setEnabled(any);
        print_->setEnabled(any);
        pageDue_->start();
    });
    connect(save_, &QPushButton::clicked, this, &FrmRamCatalogue::savePdf);
    connect(print_, &QPushButton::clicked, this, &FrmRamCatalogue::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(980, 640);
}

void FrmRamCatalogue::listRams() {
    const Evaluation& evaluation = evaluated_->evaluation;
    // Blocked so that adding and ticking each item does not fire itemChanged and start the timer;
    // showPage below redraws once at the end.
    const QSignalBlocker quiet(rams_);
    rams_->clear();
    for (const std::int32_t id : catalogueRams(evaluation)) {
        // The optional from indexOf is dereferenced without a check, so every id listed must be in
        // the analysis. The position it gives indexes both results and sheep.
        const int i = *evaluation.analysis.indexOf(id);
        const double index = evaluation.results[static_cast<std::size_t>(i)].index;
        const std::string text = matingRamEntry(evaluation.sheep(i).flockID, id) + "  " + dollarsText(index);
        auto* item = new QListWidgetItem(QString::fromStdString(text), rams_);
        // The id is stored in UserRole so that chosenRams reads it back without parsing the text.
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every ram starts ticked, so the first page lists them all.
        item->setCheckState(Qt::Checked);
    }
    // An empty string also clears the waiting text once rams exist.
    status_->setText(rams_->count() == 0 ? tr("There are no rams on the farm.") : QString());
    showPage();
}

// With signals blocked, the loop does not restart the timer once per item. The blocker ends with
// the inner scope, so the redraw then happens at once rather than after the delay.
void FrmRamCatalogue::tickAll(bool ticked) {
    {
        const QSignalBlocker quiet(rams_);
        for (int i = 0; i < rams_->count(); ++i) rams_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    showPage();
}

// Returns the ids of the ticked rams in the order the list shows them.
std::vector<std::int32_t> FrmRamCatalogue::chosenRams() const {
    std::vector<std::int32_t> chosen;
    for (int i = 0; i < rams_->count(); ++i)
        if (rams_->item(i)->checkState() == Qt::Checked) chosen.push_back(rams_->item(i)->data(Qt::UserRole).toInt());
    return chosen;
}

std::string FrmRamCatalogue::html() const {
    if (!evaluated_) return {};
    return catalogueHtml(ramCatalogue(evaluated_->evaluation, chosenRams()), formatDate(session_.state.curDate),
                         session_.units());
}

void FrmRamCatalogue::showPage() {
    // Any redraw still pending is dropped because this one covers it. The buttons are reset here
    // too, because tickAll changes ticks without itemChanged firing.
    pageDue_->stop();
    page_->setHtml(QString::fromStdString(html()));
    const bool any = !chosenRams().empty();
    save_->setEnabled(any);
    print_->setEnabled(any);
}

bool FrmRamCatalogue::saveTo(const QString& path) {
    // QSaveFile writes to a temporary file and replaces path only on commit. If open fails, the &&
    // skips the commit, and the message shows the file's errorString.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QPdfWriter writer(&file);
        writer.setTitle(tr("Ram catalogue"));
        printHtml(html(), writer, chosenPageSize(*pageSize_));
    }
    written = written && file.commit();
    if (!written)
        session_.ui.message(joinLines({tr("ERROR: The ram catalogue could not be saved to the file").toStdString(),
                                       path.toStdString(), "", file.errorString().toStdString()}),
                            Icon::Error);
    return written;
}

void FrmRamCatalogue::savePdf() {
    FileDialogRequest request;
    request.title = tr("Save Ram Catalogue").toStdString();
    request.filter = fileFilter(QT_TRANSLATE_NOOP("Core", "PDF Files (*.pdf)"), "*.pdf");
    request.startPath = (session_.paths.userFilesDir / "ram_catalogue.pdf").string();
    request.confirmOverwrite = true;
    const QString path = QString::fromStdString(session_.ui.saveFileName(request));
    if (!path.isEmpty() && saveTo(path)) status_->setText(tr("Catalogue saved to %1").arg(path));
}

void FrmRamCatalogue::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Whatever page setup the person picks in the print dialog, printHtml then sets the size from
    // the box and the fixed margins.
    if (dialog.exec() == QDialog::Accepted) printHtml(html(), printer, chosenPageSize(*pageSize_));
}

}  // namespace tarnwick
