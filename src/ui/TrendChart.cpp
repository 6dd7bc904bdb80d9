/*
 * Builds the charts of the trend and accuracy pages with Qt Charts, and writes a shown chart to a
 * PNG or SVG file with a stamp band under it. lineChart sets a year or value axis along the
 * bottom, a value axis on the left and, when the table names a second heading, a money axis on the
 * right, then draws each drawn series as one line per run of rows. scatterChart plots true against
 * estimated values, either sheep by sheep or cell by cell, with the equality and regression lines.
 * Both write notes under the plot and keep them in a chart property, and each line carries a key
 * property, so chartNotes and chartSeriesKey read them back. Tooltips hold the table or scatter by
 * reference, so that data must outlive the chart.
 */
#include "TrendChart.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/numbers.h"
#include "core_text.h"
#include "shown_numbers.h"

namespace tarnwick {
namespace {

// Pixels kept clear left and right of the notes and of the stamp, and half of it below the notes.
constexpr int kNotesMargin = 12;
// The horizontal axis widens its tick interval in whole steps until no more than about this many
// ticks fit.
constexpr int kMostYearTicks = 12;
// Property names set on the QChart and on each line series, read back by chartNotes and
// chartSeriesKey.
constexpr const char* kNotesProperty = "chartNotes";
constexpr const char* kSeriesKeyProperty = "seriesKey";


QString text(const std::string& value) { return QString::fromStdString(value); }

// An axis title in the person's currency: "Net farm income ($)" reads "Net farm income (€)".
QString titleText(const std::string& heading, const Conventions& conventions) {
    return coreText(heading).replace('$', text(conventions.currency));
}

// Value axes write their numbers in the chart's locale: the person's decimal separator, and no
// grouping, since a locale cannot take the person's own separator.
void localise(QChart& chart, const Conventions& conventions) {
    chart.setLocale(numberLocale(conventions));
    chart.setLocalizeNumbers(true);
}

// Dates are drawn as years with their fraction, so that the ticks fall on new year's days.
qreal plotX(const ChartTable& table, int row) {
    const double x = table.x[static_cast<std::size_t>(row)];
    // A Day value is a day number, cast to int for fractionalYear; other kinds are plotted as
    // stored.
    return table.xKind == ChartAxisKind::Day ? fractionalYear(static_cast<int>(x)) : x;
}

QAbstractAxis* horizontalAxis(const ChartTable& table) {
    auto* axis = new QValueAxis;
    // Whole years; "%d" writes nothing once the chart writes numbers in a locale.
    axis->setLabelFormat("%.0f");
    axis->setTitleText(table.xKind == ChartAxisKind::Day ? QCoreApplication::translate("TrendChart", "Year")
                                                         : coreText(table.xHeading));
    // An empty table gets the span 0 to 1, so the axis still has a range.
    double first = table.x.empty() ? 0 : plotX(table, 0);
    double last = table.x.empty() ? 1 : plotX(table, table.rowCount() - 1);
    // Day axes reach out to whole years: 2003.4 to 2010.2 becomes 2003 to 2011.
    if (table.xKind == ChartAxisKind::Day) {
        first = std::floor(first);
        last = std::ceil(last);
    }
    // A single row, or equal ends, would give an empty range; it is widened by one each side, so
    // 2005 to 2005 becomes 2004 to 2006.
    axis->setRange(first == last ? first - 1 : first, first == last ? last + 1 : last);
    // One tick a year, or every few years, always on whole years.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(first);
    // A span of 28 years gives 28 / 12 = 2.33, ceiled to a tick every 3 years from first; spans up
    // to 12 tick every year.
    axis->setTickInterval(std::max(1.0, std::ceil((last - first) / kMostYearTicks)));
    return axis;
}

QValueAxis* valueAxis(const QString& title, double low, double high, double leastSpan = 0) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    // The range is first passed through proportionateRange with leastSpan; if that still leaves no
    // span, or a NaN, one unit is added each side.
    std::tie(low, high) = proportionateRange(low, high, leastSpan);
    if (!(low < high)) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    // applyNiceNumbers may move min, max and the tick count, so the decimals are worked out from
    // the axis after it.
    axis->applyNiceNumbers();
    // As many decimals as the step between ticks needs, and no more.
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    // Decimals follow the step's magnitude: a step of 0.5 gives ceil(0.301) = 1, "%.1f"; a step of
    // 2 gives 0. The small epsilon keeps an exact power of ten such as 0.01 at 2 rather than
    // rounding up to 3.
    const int decimals = step > 0 ? std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9))) : 0;
    axis->setLabelFormat(QString("%.%1f").arg(decimals));
    return axis;
}

void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* horizontal, QAbstractAxis* vertical) {
    // Qt attaches an axis only to a series already in the chart, hence addSeries comes first.
    chart.addSeries(series);
    series->attachAxis(horizontal);
    series->attachAxis(vertical);
}

// Money on its own axis: labels with the sign, the currency and thousands separators at round values.
QCategoryAxis* moneyAxis(const QString& title, double low, double high, const Conventions& conventions) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Its ticks fall elsewhere than the left axis's: grid lines of both would cross the plot at
    // two spacings, and its own would not meet the left axis. The left axis keeps the grid.
    axis->setGridLineVisible(false);
    // The axis spans exactly the first to the last tick, and each tick gets a label written by
    // conventions.money with no decimals.
    const std::vector<double> ticks = niceTicks(low, high, 6);
    axis->setRange(ticks.front(), ticks.back());
    axis->setStartValue(ticks.front());
    for (const double tick : ticks) axis->append(text(conventions.money(tick, 0)), tick);
    return axis;
}

// The value range of the drawn series on one axis.
std::pair<double, double> rangeOf(const ChartTable& table, int axis) {
    // Starting at the infinities, an axis with no value left low above high, and that case gives 0
    // to 1.
    double low = INFINITY, high = -INFINITY;
    for (const ChartSeries* series : table.drawnSeries())
        if (series->axis == axis)
            for (const std::optional<double>& value : series->values)
                if (value) {
                    low = std::min(low, *value);
                    high = std::max(high, *value);
                }
    if (low > high) return {0, 1};
    return {low, high};
}

void showTips(QXYSeries* series, std::function<QString(const QPointF&)> tip) {
    // The series is the connection's context, so the connection ends with the series; the tip
    // function is moved into the handler.
    QObject::connect(series, &QXYSeries::hovered, series, [tip = std::move(tip)](const QPointF& point, bool state) {
        if (state)
            QToolTip::showText(QCursor::pos(), tip(point));
        else
            QToolTip::hideText();
    });
}

// A true-value series is drawn dashed in the colour of the estimate before it.
void matchEstimate(QLineSeries& series, const ChartSeries& drawn, const QLineSeries* estimate) {
    // Only a MeanTrueValue line that follows an estimate line is restyled: the estimate's pen,
    // dashed, in its colour made darker by a factor of 150.
    if (!estimate || drawn.key != series_key::MeanTrueValue) return;
    QPen pen = estimate->pen();
    pen.setStyle(Qt::DashLine);
    pen.setColor(estimate->color().darker(150));
    series.setPen(pen);
}

// The second project's lines are dotted, in colours of their own.
void drawAsCompared(QLineSeries& series) {
    QPen pen = series.pen();
    // A dashed true-value line becomes dash-dot, any other line dotted, and the width is at least
    // 2.
    pen.setStyle(pen.style() == Qt::DashLine ? Qt::DashDotLine : Qt::DotLine);
    pen.setWidthF(std::max(2.0, pen.widthF()));
    series.setPen(pen);
}

// Lines written under the plot, wrapped to the chart's width, with the chart's bottom margin
// making room for them whatever its size.
void writeNotes(QChart& chart, const std::vector<std::string>& notes, const std::vector<std::string>& warnings) {
    // lines keeps the plain text for chartNotes; html holds the same escaped text, warnings in
    // dark red.
    QStringList lines;
    QString html;
    for (const std::string& note : notes) {
        lines << coreText(note);
        html += "<div>" + coreText(note).toHtmlEscaped() + "</div>";
    }
    for (const std::string& warning : warnings) {
        lines << coreText(warning);
        html += "<div style=\"color: #a00000\">" + coreText(warning).toHtmlEscaped() + "</div>";
    }
    // Set even when there are no lines, so chartNotes then gives an empty list and no text item is
    // made.
    chart.setProperty(kNotesProperty, lines);
    if (lines.isEmpty()) return;
    auto* item = new QGraphicsTextItem(&chart);
    item->setHtml(html);
    // Text width is the chart's width less both margins, at least 50; the item sits at the bottom,
    // and the chart's bottom margin becomes its height plus a margin, set only when it differs, so
    // a layout that changes nothing sets nothing.
    const auto layOut = [&chart, item] {
        const QRectF area = chart.rect();
        item->setTextWidth(std::max<qreal>(area.width() - 2 * kNotesMargin, 50));
        const qreal height = item->boundingRect().height();
        item->setPos(kNotesMargin, area.height() - height - kNotesMargin / 2);
        QMargins margins = chart.margins();
        margins.setBottom(static_cast<int>(height) + kNotesMargin);
        if (margins != chart.margins()) chart.setMargins(margins);
    };
    // The item is the receiver, so the connection ends with it; it is a child of the chart, which
    // makes capturing the chart by reference hold.
    QObject::connect(&chart, &QGraphicsWidget::geometryChanged, item, layOut);
    layOut();
}

QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // A line's marker is a piece of the line, so a dashed line shows dashed in the legend.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

void drawEverySheep(QChart& chart, const AccuracyScatter& scatter, QAbstractAxis* horizontal, QAbstractAxis* vertical,
                    const Conventions& conventions) {
    auto* sheep = new QScatterSeries;
    sheep->setName(QCoreApplication::translate("TrendChart", "Sheep"));
    sheep->setMarkerSize(7);
    // estimated and truth are read at every index of sheepIDs.
    for (std::size_t i = 0; i < scatter.sheepIDs.size(); ++i) sheep->append(scatter.estimated[i], scatter.truth[i]);
    attach(chart, sheep, horizontal, vertical);
    // The tip finds the sheep nearest the hovered point by straight distance in axis units,
    // searching every sheep; scatter is held by reference, conventions copied.
    showTips(sheep, [&scatter, conventions](const QPointF& point) {
        std::size_t nearest = 0;
        double best = INFINITY;
        for (std::size_t i = 0; i < scatter.sheepIDs.size(); ++i) {
            const double distance = std::hypot(scatter.estimated[i] - point.x(), scatter.truth[i] - point.y());
            if (distance < best) {
                best = distance;
                nearest = i;
            }
        }
        // With no sheep the tip is empty.
        if (scatter.sheepIDs.empty()) return QString();
        return QCoreApplication::translate("TrendChart", "Sheep %1\nEBV %2, true value %3")
            .arg(scatter.sheepIDs[nearest])
            .arg(text(conventions.number(scatter.estimated[nearest], 2)),
                 text(conventions.number(scatter.truth[nearest], 2)));
    });
}

// Too many sheep for a dot each: a dot per small cell of the plot, larger and darker where
// several sheep share the cell, the number of sheep in the tooltip.
void drawCells(QChart& chart, const std::vector<ScatterCell>& cells, QAbstractAxis* horizontal,
               QAbstractAxis* vertical, const Conventions& conventions) {
    auto* single = new QScatterSeries;
    single->setName(QCoreApplication::translate("TrendChart", "One sheep"));
    single->setMarkerSize(5);
    auto* several = new QScatterSeries;
    several->setName(QCoreApplication::translate("TrendChart", "Several sheep (one dot a small square of the plot)"));
    several->setMarkerSize(9);
    several->setColor(single->color().darker(160));
    // Cells holding more than one sheep go to the larger, darker series, the rest to the small
    // one.
    for (const ScatterCell& cell : cells) (cell.count > 1 ? several : single)->append(cell.x, cell.y);
    for (QScatterSeries* series : {single, several}) {
        series->setBorderColor(Qt::transparent);
        attach(chart, series, horizontal, vertical);
        showTips(series, [&cells, conventions](const QPointF& point) {
            // Nearest cell by straight distance in axis units; with no cells min_element gives end
            // and the tip is empty.
            const auto nearest = std::min_element(cells.begin(), cells.end(), [&point](const auto& a, const auto& b) {
                return std::hypot(a.x - point.x(), a.y - point.y()) < std::hypot(b.x - point.x(), b.y - point.y());
            });
            if (nearest == cells.end()) return QString();
            return QCoreApplication::translate("TrendChart", "%1 sheep here\nmean EBV %2, mean true value %3")
                .arg(nearest->count)
                .arg(text(conventions.number(nearest->x, 2)), text(conventions.number(nearest->y, 2)));
        });
    }
}

// Means of fewer than kFewSheep sheep: a hollow ring on the point and the number of sheep
// written beside it, kept in place as the plot changes size.
void markFewSheep(QChart& chart, const std::vector<std::pair<QPointF, int>>& points, QAbstractAxis* horizontal,
                  QAbstractAxis* vertical) {
    // Nothing to mark adds no series and no legend entry.
    if (points.empty()) return;
    auto* rings = new QScatterSeries;
    rings->setName(
        QCoreApplication::translate("TrendChart", "Fewer than %1 sheep (number written beside)").arg(kFewSheep));
    rings->setMarkerSize(13);
    // A transparent fill leaves only the red border, the ring.
    rings->setColor(Qt::transparent);
    rings->setBorderColor(QColor(160, 0, 0));
    for (const auto& [point, sheep] : points) rings->append(point);
    attach(chart, rings, horizontal, vertical);
    std::vector<QGraphicsSimpleTextItem*> labels;
    for (const auto& [point, sheep] : points) {
        auto* label = new QGraphicsSimpleTextItem(QCoreApplication::translate("TrendChart", "n=%1").arg(sheep), &chart);
        label->setBrush(QColor(160, 0, 0));
        label->setZValue(10);
        labels.push_back(label);
    }
    // Each label is placed 7 pixels right of and just above its point's pixel position, mapped
    // through the rings series, and hidden when that position leaves the plot area; points and
    // label pointers are copied into the lambda.
    const auto place = [&chart, rings, points, labels] {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QPointF at = chart.mapToPosition(points[i].first, rings);
            labels[i]->setPos(at + QPointF(7, -labels[i]->boundingRect().height() - 2));
            labels[i]->setVisible(chart.plotArea().contains(at));
        }
    };
    // The rings series is the context, so the connection ends with it.
    QObject::connect(&chart, &QChart::plotAreaChanged, rings, place);
    place();
}

}  // namespace

QString chartPointTip(const ChartTable& table, const ChartSeries& series, qreal x, const Conventions& conventions) {
    int nearest = 0;
    // The row whose plotted x is closest to x wins; on a tie the earlier row is kept.
    for (int row = 1; row < table.rowCount(); ++row)
        if (std::fabs(plotX(table, row) - x) < std::fabs(plotX(table, nearest) - x)) nearest = row;
    // Money series go through conventions.money, others through conventions.number, each with its
    // own decimals; a row without a value reads "no value".
    const auto valueText = [nearest, &conventions](const ChartSeries& of) {
        const std::optional<double>& value = of.values[static_cast<std::size_t>(nearest)];
        if (!value) return QCoreApplication::translate("TrendChart", "no value");
        return text(of.money ? conventions.money(*value, of.decimals) : conventions.number(*value, of.decimals));
    };
    // Day axes show the date written by conventions; other kinds use the table's own text for the
    // row.
    const std::string where = table.xKind == ChartAxisKind::Day
                                  ? conventions.date(static_cast<int>(table.x[static_cast<std::size_t>(nearest)]))
                                  : table.xText(nearest);
    QString tip = QString("%1\n%2: %3").arg(text(series.name), text(where), valueText(series));
    // Every series the table does not draw is added as a line of its own, with its value at the
    // same row.
    for (const ChartSeries& count : table.series)
        if (!count.drawn) tip += QString("\n%1: %2").arg(text(count.name), valueText(count));
    return tip;
}

QString chartSeriesKey(const ChartSeries& series) {
    QString key = QString::fromStdString(series.key);
    // Key "mean-ebv" with flock 3 of the compared project gives "mean-ebv flock 3 compared"; flock
    // 0 adds nothing.
    if (series.flockID != 0) key += QString(" flock %1").arg(series.flockID);
    if (series.compared) key += " compared";
    return key;
}

// Only lines made by lineChart carry the property; any other series gives an empty string.
QString chartSeriesKey(const QAbstractSeries& series) { return series.property(kSeriesKeyProperty).toString(); }

QChart* lineChart(const ChartTable& table, const Conventions& conventions) {
    QChart* chart = newChart(coreText(table.title));
    localise(*chart, conventions);
    QAbstractAxis* horizontal = horizontalAxis(table);
    chart->addAxis(horizontal, Qt::AlignBottom);
    // The left axis spans only the series on axis 0.
    const auto [low, high] = rangeOf(table, 0);
    QValueAxis* left = valueAxis(titleText(table.yHeading, conventions), low, high, table.leastSpan);
    chart->addAxis(left, Qt::AlignLeft);
    QAbstractAxis* right = nullptr;
    // A series on axis 1 goes on the right only when this axis exists; otherwise it is drawn
    // against the left.
    if (!table.secondYHeading.empty()) {
        const auto [secondLow, secondHigh] = rangeOf(table, 1);
        right = moneyAxis(titleText(table.secondYHeading, conventions), secondLow, secondHigh, conventions);
        chart->addAxis(right, Qt::AlignRight);
    }
    // previous is the first line of the last series that drew anything, so matchEstimate styles a
    // true-value line after its estimate.
    const QLineSeries* previous = nullptr;
    std::vector<std::pair<QPointF, int>> fewSheep;
    for (const ChartSeries* drawn : table.drawnSeries()) {
        QAbstractAxis* vertical = drawn->axis == 1 && right ? right : left;
        const QLineSeries* first = nullptr;
        // A line per run of rows, so that no line crosses years without data.
        for (const std::vector<int>& run : lineRuns(table, *drawn)) {
            auto* series = new QLineSeries;
            series->setName(text(drawn->name));
            series->setProperty(kSeriesKeyProperty, chartSeriesKey(*drawn));
            series->setPointsVisible(true);
            for (const int row : run) series->append(plotX(table, row), *drawn->values[static_cast<std::size_t>(row)]);
            attach(*chart, series, horizontal, vertical);
            matchEstimate(*series, *drawn, previous);
            if (drawn->compared) drawAsCompared(*series);
            // Later runs of one series take the first run's finished pen and hide their legend
            // marker, so the series shows once in the legend in one style.
            if (first) {
                series->setPen(first->pen());
                chart->legend()->markers(series).front()->setVisible(false);
            }
            // The tip keeps a reference to the table and a pointer into it, so the table must
            // outlive the chart.
            showTips(series, [&table, drawn, conventions](const QPointF& point) {
                return chartPointTip(table, *drawn, point.x(), conventions);
            });
            if (!first) first = series;
        }
        if (first) previous = first;
        // The few-sheep points of every series are gathered and marked together, against the left
        // axis.
        for (const auto& [row, sheep] : fewSheepRows(table, *drawn))
            fewSheep.emplace_back(QPointF(plotX(table, row), *drawn->values[static_cast<std::size_t>(row)]), sheep);
    }
    markFewSheep(*chart, fewSheep, horizontal, left);
    writeNotes(*chart, table.notes, table.warnings);
    return chart;
}

QChart* scatterChart(const AccuracyScatter& scatter, const std::vector<ScatterCell>& cells,
                     const Conventions& conventions) {
    QChart* chart = newChart(text(scatter.title));
    localise(*chart, conventions);
    // An empty list gives the span -1 to 1.
    const auto spread = [](const std::vector<double>& values) {
        if (values.empty()) return std::pair{-1.0, 1.0};
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        return std::pair{*low, *high};
    };
    const auto [xLow, xHigh] = spread(scatter.estimated);
    const auto [yLow, yHigh] = spread(scatter.truth);
    QValueAxis* horizontal = valueAxis(titleText(scatter.xHeading, conventions), xLow, xHigh);
    // The vertical axis covers both the true and estimated spans, so the equality line from xLow
    // to xHigh fits in it.
    QValueAxis* vertical =
        valueAxis(titleText(scatter.yHeading, conventions), std::min(yLow, xLow), std::max(yHigh, xHigh));
    chart->addAxis(horizontal, Qt::AlignBottom);
    chart->addAxis(vertical, Qt::AlignLeft);

    // No cells means the sheep are few enough to draw one by one.
    if (cells.empty())
        drawEverySheep(*chart, scatter, horizontal, vertical, conventions);
    else
        drawCells(*chart, cells, horizontal, vertical, conventions);

    auto* equal = new QLineSeries;
    equal->setName(QCoreApplication::translate("TrendChart", "True value equal to EBV"));
    equal->append(xLow, xLow);
    equal->append(xHigh, xHigh);
    equal->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    attach(*chart, equal, horizontal, vertical);
    // The fitted line runs through the means: with mean true value 1, mean EBV 0.5 and slope 0.8,
    // x = 2 gives 1 + 0.8 × 1.5 = 2.2.
    if (const std::optional<double> slope = scatter.accuracy.regression) {
        auto* fitted = new QLineSeries;
        fitted->setName(QCoreApplication::translate("TrendChart", "Regression of true value on EBV"));
        for (const double x : {xLow, xHigh})
            fitted->append(x, scatter.accuracy.meanTrueValue + *slope * (x - scatter.accuracy.meanEbv));
        attach(*chart, fitted, horizontal, vertical);
    }
    // The summary is the only note, with no warnings.
    writeNotes(*chart, {scatter.summary()}, {});
    return chart;
}

QStringList chartNotes(const QChart& chart) { return chart.property(kNotesProperty).toStringList(); }

namespace {

// The view painted with a band under it that holds the stamp.
QSize stampedSize(const QWidget& view, const QString& stamp) {
    // The band under the view is two font lines high, or nothing when there is no stamp.
    return {view.width(), view.height() + (stamp.isEmpty() ? 0 : 2 * view.fontMetrics().height())};
}

void paintStamped(QPainter& painter, QChartView& view, const QString& stamp) {
    const QSize size = stampedSize(view, stamp);
    // The whole picture is filled white first, so the PNG has no transparent background.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    view.render(&painter);
    painter.setPen(Qt::black);
    painter.setFont(view.font());
    // The stamp goes in the band under the view, inset by kNotesMargin each side, wrapped and
    // centred in height.
    painter.drawText(QRect(kNotesMargin, view.height(), size.width() - 2 * kNotesMargin, size.height() - view.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, stamp);
}

}  // namespace

bool saveChartPng(QChartView& view, const QString& path, const QString& stamp, QString& problem) {
    // The image is sized in device pixels but painted in logical ones: an 800 by 600 view with a
    // 30 pixel band at ratio 2 gives 1600 by 1260 pixels.
    const qreal scale = view.devicePixelRatioF();
    QImage image(stampedSize(view, stamp) * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintStamped(painter, view, stamp);
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

bool saveChartSvg(QChartView& view, const QString& path, const QString& title, const QString& stamp,
                  QString& problem) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        problem = file.errorString();
        return false;
    }
    // Size and view box are the same logical size, so the SVG is drawn at one unit per pixel of
    // the view.
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    const QSize size = stampedSize(view, stamp);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    generator.setDescription(stamp);
    {
        QPainter painter(&generator);
        paintStamped(painter, view, stamp);
    }
    if (!file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace tarnwick
