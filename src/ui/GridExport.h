#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "base/csv.h"

class QAbstractItemView;
class QListView;
class QTableView;
class QWidget;

namespace tarnwick {

class Session;

// The role by which a model gives a cell as a CSV file holds it (dates and numbers in their
// machine form); a model without it is exported as shown.
inline constexpr int kPlainTextRole = Qt::UserRole + 100;

// The rows and columns a table view shows, in the order shown, with the headings as column
// names. Rows a lazily filled model has not handed to the view yet are fetched first.
CsvTable shownTable(QTableView& view);
// A list's entries in the order shown, under one heading.
CsvTable shownTable(QListView& view, const std::string& heading);

// "Export to CSV..." of one grid: the entry of its context menu, and what the main window's
// File menu exports while the grid (or a widget inside it) has the focus.
class CsvExportSource : public QObject {
    Q_OBJECT
public:
    using TableOf = std::function<CsvTable()>;
    CsvExportSource(QAbstractItemView& view, Session& session, std::string suggestedName, TableOf table);

    // Asks for the file and writes the grid's table. The path written, or the empty text.
    std::string exportTable();

private:
    Session& session_;
    std::string suggestedName_;
    TableOf table_;
};

// Gives a table view or list "Export to CSV..." of what it shows (see shownTable).
CsvExportSource* enableCsvExport(QTableView& view, Session& session, const std::string& suggestedName);
CsvExportSource* enableCsvExport(QListView& view, Session& session, const std::string& suggestedName,
                                 const std::string& heading);

// Says on the status line of the window that holds widget, when it has one, that an export
// was written: "Table exported to <path>".
void announceExport(QWidget& widget, const QString& what, const std::string& path);

// The export of the grid that holds widget, looking outwards from it; none outside a grid.
CsvExportSource* csvExportSourceOf(const QWidget* widget);

}  // namespace tarnwick
