#pragma once

// The chart of a document: free-standing (no parent), 600 x 230, without
// border, on a transparent background. A builder draws it and hands it to
// the report, which renders it at the bookmark at its own size.

#include <QChartView>

class ReportBaseChartT : public QChartView
{
public:
    ReportBaseChartT();
};
