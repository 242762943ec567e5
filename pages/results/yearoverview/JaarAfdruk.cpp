#include "pages/results/yearoverview/JaarAfdruk.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <utility>

struct JaarAfdrukT::StaatT
{
    QPainter *painter = nullptr;
    int pagina = 0;
    int y = 0;
    int top = 0;
    int regelHoogte = 0;
    int paginaHoogte = 0;
};

namespace {

QString jaarAfdrukCel(const QTableWidget &aGrid, int aRij, int aKolom)
{
    const QTableWidgetItem *cel = aGrid.item(aRij, aKolom);
    return cel ? cel->text() : QString();
}

// The height of "X" in the painter's current font.
int jaarAfdrukXHoogte(const QPainter &aPainter)
{
    return QFontMetrics(aPainter.font(), aPainter.device()).boundingRect(QStringLiteral("X")).height();
}

} // namespace

JaarAfdrukT::JaarAfdrukT(JaarAfdrukKopT aKop) : fKop(std::move(aKop)) {}

void JaarAfdrukT::zetTabel(const QTableWidget &aGrid, int aWaardeKolommen)
{
    fGrid = &aGrid;
    fWaardeKolommen = aWaardeKolommen;
    fGrafiek = nullptr;
}

void JaarAfdrukT::zetGrafiek(QWidget &aGrafiek)
{
    fGrafiek = &aGrafiek;
    fGrid = nullptr;
}

void JaarAfdrukT::tekst(StaatT &aStaat, int anX, const QString &aTekst, bool aVet, int aClipBreedte, bool aRechts)
{
    QPainter &p = *aStaat.painter;
    QFont font = p.font();
    font.setBold(aVet);
    p.setFont(font);
    const QFontMetrics maat(font, p.device());
    QString getoond = aTekst;
    if (aClipBreedte > 0)
        getoond = maat.elidedText(aTekst, Qt::ElideNone, aClipBreedte);
    const int x = aRechts ? anX - maat.horizontalAdvance(getoond) : anX;
    if (aClipBreedte > 0) {
        p.save();
        p.setClipRect(QRect(anX, aStaat.y - maat.ascent(), aClipBreedte, maat.height()));
        p.drawText(QPoint(x, aStaat.y), getoond);
        p.restore();
    } else {
        p.drawText(QPoint(x, aStaat.y), getoond);
    }
    fRegels.push_back({aStaat.pagina, QPoint(anX, aStaat.y), aTekst, aVet, aRechts});
    font.setBold(false);
    p.setFont(font);
}

void JaarAfdrukT::volgendeRegel(StaatT &aStaat, QPagedPaintDevice &aDevice)
{
    if (aStaat.y < aStaat.paginaHoogte - aStaat.top - aStaat.regelHoogte) {
        aStaat.y += aStaat.regelHoogte;
        return;
    }
    aDevice.newPage();
    ++aStaat.pagina;
    aStaat.y = aStaat.top;
}

int JaarAfdrukT::druk(QPagedPaintDevice &aDevice)
{
    fRegels.clear();
    fGrafiekRechthoek = QRect();
    QPainter painter;
    if (!painter.begin(&aDevice))
        return 0;
    StaatT staat;
    staat.painter = &painter;
    const int breedte = aDevice.width();
    staat.paginaHoogte = aDevice.height();
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    staat.regelHoogte = int(1.5 * jaarAfdrukXHoogte(painter));
    const int kolom = breedte / 15;
    const int links = kolom;
    staat.top = staat.paginaHoogte / 10;
    staat.y = staat.top;

    tekst(staat, links, fKop.titel, true);
    volgendeRegel(staat, aDevice);
    volgendeRegel(staat, aDevice);
    volgendeRegel(staat, aDevice);
    const std::pair<QString, QString> velden[] = {{QStringLiteral("Cliënt"), fKop.client},
                                                  {QStringLiteral("Analyse"), fKop.analyse},
                                                  {QStringLiteral("Wijzigingsdatum"), fKop.wijzigingsdatum}};
    for (const auto &[label, waarde] : velden) {
        tekst(staat, links, label);
        tekst(staat, links + 3 * kolom, waarde);
        volgendeRegel(staat, aDevice);
    }
    volgendeRegel(staat, aDevice);
    tekst(staat, links, fKop.tabblad + QStringLiteral(" (jaar: ") + fKop.jaar + QStringLiteral(")"));
    volgendeRegel(staat, aDevice);
    volgendeRegel(staat, aDevice);

    if (fGrafiek) {
        fGrafiekRechthoek = QRect(links, staat.y, 8 * kolom, int(0.6 * 8 * kolom));
        const QPixmap beeld = fGrafiek->grab();
        painter.drawPixmap(fGrafiekRechthoek, beeld);
    } else if (fGrid) {
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        staat.regelHoogte = jaarAfdrukXHoogte(painter);
        const QFontMetrics maat(painter.font(), &aDevice);
        int labelBreedte = 0;
        for (int r = 1; r < fGrid->rowCount(); ++r)
            labelBreedte = std::max(labelBreedte, maat.horizontalAdvance(jaarAfdrukCel(*fGrid, r, 1)));
        labelBreedte = std::min(labelBreedte, 7 * kolom);
        for (int r = 1; r < fGrid->rowCount(); ++r) {
            tekst(staat, links, jaarAfdrukCel(*fGrid, r, 1), false, std::max(1, labelBreedte));
            for (int k = 1; k <= fWaardeKolommen; ++k) {
                const QString waarde = jaarAfdrukCel(*fGrid, r, k + 1);
                if (!waarde.isEmpty())
                    tekst(staat, links + labelBreedte + k * kolom, waarde, false, 0, true);
            }
            volgendeRegel(staat, aDevice);
        }
    }
    painter.end();
    return staat.pagina + 1;
}
