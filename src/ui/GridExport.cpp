/*
 * Turns what an item view shows into a CsvTable and adds a CSV export to table and list views.
 * shownTable reads the view's model in the view's visible column order. It skips hidden rows and
 * columns and prefers each cell's plain-text role. enableCsvExport attaches a CsvExportSource as a
 * child of the view, named "CsvExport". That source puts an export entry in the view's context
 * menu and builds its table only when asked, and csvExportSourceOf finds it again by walking up
 * from a focused widget. announceExport reports a finished export on the enclosing main window's
 * status bar.
 */
#include "GridExport.h"

#include <QHeaderView>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>

#include "flock_views/table_export.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// This loops until the model reports nothing more, so a model that hands rows out in batches has
// given all of them before rowCount is read.
void fetchEverything(QAbstractItemModel& model) {
    while (model.canFetchMore(QModelIndex())) model.fetchMore(QModelIndex());
}

std::string textOf(const QVariant& value) { return value.toString().toStdString(); }

// A cell gives its plain-text role when the model fills it (the variant is valid), and otherwise
// its displayed text.
std::string plainTextOf(const QModelIndex& cell) {
    const QVariant plain = cell.data(kPlainTextRole);
    return textOf(plain.isValid() ? plain : cell.data(Qt::DisplayRole));
}

}  // namespace

CsvTable shownTable(QTableView& view) {
    CsvTable table;
    QAbstractItemModel* model = view.model();
    if (!model) return table;
    fetchEverything(*model);
    const QHeaderView& header = *view.horizontalHeader();
    std::vector<int> columns;
    // The columns are walked in visual order and mapped back to model columns. If the user dragged
    // model column 2 to the front, visual 0 gives logical 2, and the CSV starts with that column.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        // A hidden column is left out of both the headings and columns, so each row's cells line
        // up with the headings.
        if (view.isColumnHidden(logical)) continue;
        columns.push_back(logical);
        table.headings.push_back(textOf(model->headerData(logical, Qt::Horizontal, Qt::DisplayRole)));
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        // Hidden rows, such as ones filtered out, are skipped; the remaining rows keep the model's
        // order.
        if (view.isRowHidden(row)) continue;
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        for (const int column : columns) cells.push_back(plainTextOf(model->index(row, column)));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

CsvTable shownTable(QListView& view, const std::string& heading) {
    CsvTable table;
    // The heading is set before the model check, so a list without a model still gives a
    // one-column table with no rows.
    table.headings = {heading};
    QAbstractItemModel* model = view.model();
    if (!model) return table;
    fetchEverything(*model);
    for (int row = 0; row < model->rowCount(); ++row)
        if (!view.isRowHidden(row)) table.rows.push_back({textOf(model->index(row, 0).data(Qt::DisplayRole))});
    return table;
}

// The view becomes the parent, so the source is deleted with its view. The object name is what
// csvExportSourceOf searches for.
CsvExportSource::CsvExportSource(QAbstractItemView& view, Session& session, std::string suggestedName, TableOf table)
    : QObject(&view), session_(session), suggestedName_(std::move(suggestedName)), table_(std::move(table)) {
    setObjectName("CsvExport");
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    // The source is the connection's context, so the lambda stops being called once the source,
    // and so its view, is gone.
    QObject::connect(&view, &QWidget::customContextMenuRequested, this, [this, &view](const QPoint& position) {
        // The menu lives on the stack; exec blocks until an entry is chosen or the menu is
        // dismissed.
        QMenu menu(&view);
        menu.addAction(tr("Export to CSV..."), this, &CsvExportSource::exportTable);
        menu.exec(view.viewport()->mapToGlobal(position));
    });
}

std::string CsvExportSource::exportTable() {
    const std::string path = exportTableToCsv(session_, table_(), suggestedName_);
    // parent() is always the view given to the constructor, so the cast to QWidget holds.
    if (!path.empty()) announceExport(*static_cast<QWidget*>(parent()), tr("Table"), path);
    return path;
}

void announceExport(QWidget& widget, const QString& what, const std::string& path) {
    // Only a main window has a status line to use; inside a dialog the export goes unannounced.
    if (auto* window = qobject_cast<QMainWindow*>(widget.window()))
        window->statusBar()->showMessage(
            CsvExportSource::tr("%1 exported to %2").arg(what, QString::fromStdString(path)));
}

CsvExportSource* enableCsvExport(QTableView& view, Session& session, const std::string& suggestedName) {
    // The view is captured by reference, so the table is built at export time from the rows and
    // columns shown then.
    return new CsvExportSource(view, session, suggestedName, [&view] { return shownTable(view); });
}

CsvExportSource* enableCsvExport(QListView& view, Session& session, const std::string& suggestedName,
                                 const std::string& heading) {
    // The heading is copied into the lambda, because the caller's string may not outlive the view.
    return new CsvExportSource(view, session, suggestedName, [&view, heading] { return shownTable(view, heading); });
}

CsvExportSource* csvExportSourceOf(const QWidget* widget) {
    // Each widget is checked for a direct child named "CsvExport" and then its parent. A cell
    // editor inside a table's viewport thus finds the table's source, but a grid never finds a
    // source belonging to a grid nested inside it. A null widget gives null.
    for (; widget; widget = widget->parentWidget())
        if (auto* source = widget->findChild<CsvExportSource*>("CsvExport", Qt::FindDirectChildrenOnly))
            return source;
    return nullptr;
}

}  // namespace tarnwick
