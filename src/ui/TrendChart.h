#pragma once
#include <QString>
#include <QStringList>
#include <string>

#include "base/conventions.h"
#include "breeding_views/scatter_bins.h"
#include "breeding_views/trend_charts.h"

class QAbstractSeries;
class QChart;
class QChartView;

namespace tarnwick {

// A chart of a table: a line (with its points) per drawn series against the birth years or
// the period ends, a legend, titled axes (a second value axis on the right when a series asks
// for it), a tooltip on each point, and the table's notes and warnings written under the plot.
// Dates, money and decimals as the conventions write them.
QChart* lineChart(const ChartTable& table, const Conventions& conventions = {});

// True against estimated breeding values, one point per sheep (or, when cells are given, one
// per cell of sheep, those of several sheep larger), with the regression line of true on
// estimated value and the line where the two are equal; the realised accuracy and the
// regression are written under the plot.
QChart* scatterChart(const AccuracyScatter& scatter, const std::vector<ScatterCell>& cells = {},
                     const Conventions& conventions = {});

// The tooltip of a line chart's point nearest x: the series, the year or date and the value,
// with the counts the table keeps beside the means.
QString chartPointTip(const ChartTable& table, const ChartSeries& series, qreal x, const Conventions& conventions);
// What a series is, for code to find it by whatever language its name is shown in: its key
// ("mean-ebv"), followed by " flock N" for a flock's own line and " compared" for the other
// project's; and the same of a drawn line.
QString chartSeriesKey(const ChartSeries& series);
QString chartSeriesKey(const QAbstractSeries& series);

// The lines written under a chart's plot, which wrap to its width (see lineChart).
QStringList chartNotes(const QChart& chart);

// The chart as a picture file, written whole or not at all, with the stamp (what the chart
// shows of which farm, and when) written under it. False with the reason when the file could
// not be written.
bool saveChartPng(QChartView& view, const QString& path, const QString& stamp, QString& problem);
bool saveChartSvg(QChartView& view, const QString& path, const QString& title, const QString& stamp,
                  QString& problem);

}  // namespace tarnwick
