#pragma once

// The print of the scenario table: the shown columns in their order on A4
// portrait pages (margins 12.7 mm), the column captions repeated on every
// page, a header with the date and time of printing and a footer with the
// page number (each 6.35 mm from the paper's edge). Prints on any paged
// device: the printer of the print dialog, or a PDF file.

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class ScenarioGridColumnsHandlerT;

class ScenarioGridAfdrukT
{
public:
    static constexpr double kMargeMm = 12.7;
    static constexpr double kKopVoetMm = 6.35;

    // aMoment is the time printed in the header.
    ScenarioGridAfdrukT(const ScenarioGridColumnsHandlerT &aHandler, QDateTime aMoment);

    // Sets up the device's page and prints; answers the number of pages
    // (0 when the device cannot be painted on).
    int druk(QPagedPaintDevice &aDevice) const;

    // "15-12-2026 21:05"
    static QString kopTekst(const QDateTime &aMoment);
    // "Pagina 1 van 3"
    static QString voetTekst(int aPagina, int anAantal);

private:
    const ScenarioGridColumnsHandlerT &fHandler;
    QDateTime fMoment;
};
