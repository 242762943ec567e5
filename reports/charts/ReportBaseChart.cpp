#include "reports/charts/ReportBaseChart.h"

#include <QChart>

ReportBaseChartT::ReportBaseChartT()
{
    resize(600, 230);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background: transparent"));
    setBackgroundBrush(Qt::NoBrush);
    chart()->setBackgroundBrush(Qt::transparent);
}
