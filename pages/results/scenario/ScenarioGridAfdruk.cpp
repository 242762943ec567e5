#include "pages/results/scenario/ScenarioGridAfdruk.h"

#include "pages/results/scenario/ScenarioGridColumnsHandler.h"

#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

int afdrukPunten(QPagedPaintDevice &aDevice, double aMm)
{
    return int(aMm / 25.4 * aDevice.logicalDpiY() + 0.5);
}

// The columns as printed: their share of the page width follows their
// width in the grid.
struct AfdrukKolomT
{
    int index = 0; // in the handler's table
    QString kop;
    int breedte = 0;
};

} // namespace

ScenarioGridAfdrukT::ScenarioGridAfdrukT(const ScenarioGridColumnsHandlerT &aHandler, QDateTime aMoment)
    : fHandler(aHandler), fMoment(std::move(aMoment))
{
}

QString ScenarioGridAfdrukT::kopTekst(const QDateTime &aMoment)
{
    return aMoment.toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

QString ScenarioGridAfdrukT::voetTekst(int aPagina, int anAantal)
{
    return QStringLiteral("Pagina %1 van %2").arg(aPagina).arg(anAantal);
}

int ScenarioGridAfdrukT::druk(QPagedPaintDevice &aDevice) const
{
    aDevice.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMargeMm, kMargeMm, kMargeMm, kMargeMm),
                                      QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&aDevice))
        return 0;

    // The painter's origin is the top left of the printable area inside the margins.
    const QRect vlak(0, 0, aDevice.width(), aDevice.height());
    const int kopAfstand = afdrukPunten(aDevice, kMargeMm - kKopVoetMm);
    QFont font(QStringLiteral("Tahoma"), 8);
    painter.setFont(font);
    const QFontMetrics maat(font, &aDevice);
    const int regel = maat.height() + maat.height() / 3;

    std::vector<AfdrukKolomT> kolommen;
    int totaal = 0;
    const std::vector<ScenarioGridKolomT> &alle = fHandler.gridKolommen();
    for (const ScenarioGridKolomT *kolom : fHandler.getoondeKolommen()) {
        AfdrukKolomT afdruk;
        afdruk.index = int(kolom - alle.data());
        afdruk.kop = kolom->header.caption;
        afdruk.breedte = kolom->breedte > 0 ? kolom->breedte : ScenarioGridColumnsHandlerT::kStandaardBreedte;
        totaal += afdruk.breedte;
        kolommen.push_back(afdruk);
    }
    const double schaal = totaal > 0 ? double(vlak.width()) / totaal : 1.0;

    const int kopHoogte = regel * 3; // the captions take up to three lines
    const int rijenPerPagina = std::max(1, (vlak.height() - kopHoogte) / regel);
    const int rijen = fHandler.rijAantal();
    const int paginas = std::max(1, (rijen + rijenPerPagina - 1) / rijenPerPagina);

    for (int pagina = 0; pagina < paginas; ++pagina) {
        if (pagina > 0)
            aDevice.newPage();
        painter.setPen(Qt::black);
        painter.drawText(QRect(vlak.left(), -kopAfstand - regel, vlak.width(), regel),
                         Qt::AlignRight | Qt::AlignBottom, kopTekst(fMoment));
        painter.drawText(QRect(vlak.left(), vlak.bottom() + kopAfstand, vlak.width(), regel),
                         Qt::AlignHCenter | Qt::AlignTop, voetTekst(pagina + 1, paginas));

        double x = vlak.left();
        for (const AfdrukKolomT &kolom : kolommen) {
            const QRectF vak(x, 0, kolom.breedte * schaal, kopHoogte);
            painter.drawText(vak.adjusted(1, 0, -1, 0), Qt::AlignBottom | Qt::AlignHCenter | Qt::TextWordWrap,
                             kolom.kop);
            x += vak.width();
        }
        painter.drawLine(vlak.left(), kopHoogte, vlak.right(), kopHoogte);

        const int eerste = pagina * rijenPerPagina;
        const int laatste = std::min(rijen, eerste + rijenPerPagina);
        for (int rij = eerste; rij < laatste; ++rij) {
            const int y = kopHoogte + (rij - eerste) * regel;
            x = vlak.left();
            for (const AfdrukKolomT &kolom : kolommen) {
                const QString tekst = fHandler.gridCel(kolom.index, rij);
                // Negative amounts print in red, as the grid shows them.
                painter.setPen(tekst.startsWith(QLatin1Char('-')) ? Qt::red : Qt::black);
                painter.drawText(QRectF(x, y, kolom.breedte * schaal, regel).adjusted(1, 0, -2, 0),
                                 Qt::AlignRight | Qt::AlignVCenter, tekst);
                x += kolom.breedte * schaal;
            }
        }
    }
    painter.end();
    return paginas;
}
