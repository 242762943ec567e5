#include "reports/charts/TimeLine.h"

#include "core/base/Dates.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kTijdlijnNiveaus = 4; // annotations per side before they repeat their height

QFont tijdlijnTahoma()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

QColor tijdlijnOpaciteit(QColor aKleur, int anOpaciteit)
{
    aKleur.setAlpha(anOpaciteit);
    return aKleur;
}

} // namespace

TimeLineT::TimeLineT()
    : MinimumRange(MakeDate(1, 1, 1990)), MaximumRange(MakeDate(31, 12, 2099)), RangeFrom(MinimumRange),
      RangeTo(MaximumRange), divisieFont(tijdlijnTahoma()), subDivisieFont(tijdlijnTahoma()),
      annotatieFont(tijdlijnTahoma()), sectieFont(tijdlijnTahoma())
{
    achtergrond = {QColor(0xDA, 0xE5, 0xF3), QColor(0xD0, 0xDE, 0xF0), {}, {}, QColor(Qt::lightGray)};
    balk = {QColor(0xE3, 0xEF, 0xFF), QColor(0xAF, 0xD2, 0xFF), {}, {}, QColor(0xAF, 0xD2, 0xFF)};
    sectie = {QColor(0xFF, 0xD9, 0xAA), QColor(0xFF, 0xBB, 0x6E), QColor(0xFE, 0xAE, 0x42), QColor(0xFE, 0xE1, 0x7A),
              QColor(0xFE, 0xAE, 0x42)};
    indicator = {QColor(0xFF, 0xD9, 0xAA), QColor(0xFF, 0xBB, 0x6E), {}, {}, {}, 1, 200, 150};
    annotatieKleur = QColor(0xFF, 0xBB, 0x6E);
    hint = {QColor(Qt::white), QColor(Qt::white), {}, {}, QColor(Qt::black), 1, 225, 175};
}

int TimeLineT::XVan(TDateTime aDatum) const
{
    const double lengte = breedte - 2 * kRand;
    const double span = std::max(1.0, RangeTo - RangeFrom);
    return kRand + int(std::lround((aDatum - RangeFrom) / span * lengte));
}

QString TimeLineT::DivisieTekst(TDateTime aDatum) const
{
    QString tekst = DivisionFormat;
    return tekst.replace(QStringLiteral("yyyy"), QString::number(YearOfDate(aDatum)));
}

void TimeLineT::tekenFill(QPainter &aPainter, const QRect &aVlak, const TimeLineFillT &aFill) const
{
    if (aFill.kleur.isValid()) {
        const QColor van = tijdlijnOpaciteit(aFill.kleur, aFill.opaciteit);
        const QColor tot = tijdlijnOpaciteit(aFill.kleurTot.isValid() ? aFill.kleurTot : aFill.kleur,
                                             aFill.opaciteitTot);
        if (aFill.spiegel.isValid()) {
            // The upper half in the colours, the lower half in the mirror.
            const int midden = aVlak.top() + aVlak.height() / 2;
            const QRect boven(aVlak.left(), aVlak.top(), aVlak.width(), midden - aVlak.top());
            const QRect onder(aVlak.left(), midden, aVlak.width(), aVlak.bottom() + 1 - midden);
            QLinearGradient bovenVerloop(boven.topLeft(), boven.bottomLeft());
            bovenVerloop.setColorAt(0, van);
            bovenVerloop.setColorAt(1, tot);
            aPainter.fillRect(boven, bovenVerloop);
            QLinearGradient onderVerloop(onder.topLeft(), onder.bottomLeft());
            onderVerloop.setColorAt(0, aFill.spiegel);
            onderVerloop.setColorAt(1, aFill.spiegelTot.isValid() ? aFill.spiegelTot : aFill.spiegel);
            aPainter.fillRect(onder, onderVerloop);
        } else {
            QLinearGradient verloop(aVlak.topLeft(), aVlak.bottomLeft());
            verloop.setColorAt(0, van);
            verloop.setColorAt(1, tot);
            aPainter.fillRect(aVlak, verloop);
        }
    }
    if (aFill.rand.isValid() && aFill.randBreedte > 0) {
        aPainter.setPen(QPen(aFill.rand, aFill.randBreedte));
        aPainter.setBrush(Qt::NoBrush);
        aPainter.drawRect(aVlak.adjusted(0, 0, -1, -1));
    }
}

void TimeLineT::tekenDivisies(QPainter &aPainter, const QRect &aBalk) const
{
    if (Divisions <= 0)
        return;
    aPainter.setFont(divisieFont);
    const QFontMetrics maat(divisieFont);
    aPainter.setPen(Qt::black);
    const double stap = (RangeTo - RangeFrom) / Divisions;
    for (int k = 0; k <= Divisions; ++k) {
        const TDateTime datum = RangeFrom + k * stap;
        const int x = XVan(datum);
        aPainter.drawLine(x, aBalk.bottom(), x, aBalk.bottom() + 3);
        const QString tekst = DivisieTekst(datum);
        aPainter.drawText(x - maat.horizontalAdvance(tekst) / 2, aBalk.bottom() + 4 + maat.ascent(), tekst);
    }
}

void TimeLineT::tekenIndicatoren(QPainter &aPainter, const QRect &aBalk) const
{
    // A triangle at the bar and the annotation in a rounded box, stepping
    // away from the bar so neighbours do not cover each other. The
    // triangles and lines go first, so no line crosses a box.
    aPainter.setFont(annotatieFont);
    const QFontMetrics maat(annotatieFont);
    struct PlaatsT
    {
        const TimeLineIndicatorT *ind;
        QColor kleur;
        int x;
        QRect kader;
    };
    std::vector<PlaatsT> plaatsen;
    std::array<int, 2> niveau = {0, 0};
    for (const TimeLineIndicatorT &ind : indicators) {
        const int x = XVan(ind.positie);
        const int stapNr = niveau[ind.boven ? 0 : 1]++ % kTijdlijnNiveaus;
        const int lengte = maat.horizontalAdvance(ind.annotatie) + 8;
        const int hoog = maat.height() + 4;
        const int afstand = kDriehoek + 18 + stapNr * (hoog + 6);
        const int links = std::clamp(x - lengte / 2, 0, std::max(0, breedte - lengte));
        const int top = ind.boven ? aBalk.top() - afstand - hoog : aBalk.bottom() + afstand;
        plaatsen.push_back({&ind, ind.kleur.isValid() ? ind.kleur : annotatieKleur, x, QRect(links, top, lengte, hoog)});
    }
    for (const PlaatsT &pl : plaatsen) {
        const bool boven = pl.ind->boven;
        const int punt = boven ? aBalk.top() - kDriehoek : aBalk.bottom() + kDriehoek;
        const int voet = boven ? aBalk.top() - 1 : aBalk.bottom() + 1;
        aPainter.setPen(Qt::NoPen);
        aPainter.setBrush(pl.kleur);
        aPainter.drawPolygon(QPolygon({QPoint(pl.x, punt), QPoint(pl.x - 5, voet), QPoint(pl.x + 5, voet)}));
        aPainter.setPen(pl.kleur);
        aPainter.drawLine(pl.x, punt, pl.x, boven ? pl.kader.bottom() : pl.kader.top());
    }
    for (const PlaatsT &pl : plaatsen) {
        aPainter.setPen(Qt::NoPen);
        aPainter.setBrush(pl.kleur);
        aPainter.drawRoundedRect(pl.kader, 4, 4);
        aPainter.setPen(Qt::white);
        aPainter.drawText(pl.kader, Qt::AlignCenter, pl.ind->annotatie);
    }
}

QImage TimeLineT::Render() const
{
    QImage plaatje(breedte, hoogte, QImage::Format_ARGB32_Premultiplied);
    plaatje.fill(Qt::transparent);
    QPainter p(&plaatje);
    p.setRenderHint(QPainter::Antialiasing, false);
    tekenFill(p, QRect(0, 0, breedte, hoogte), achtergrond);
    const QRect balkVlak(kRand, BalkBoven(), breedte - 2 * kRand, balkHoogte);
    tekenFill(p, balkVlak, balk);
    for (const TimeLineSectionT &s : sections) {
        const int van = std::max(balkVlak.left(), XVan(s.van));
        const int tot = std::min(balkVlak.right() + 1, XVan(s.tot));
        if (tot > van)
            tekenFill(p, QRect(van, balkVlak.top(), tot - van, balkVlak.height()), sectie);
    }
    tekenDivisies(p, balkVlak);
    tekenIndicatoren(p, balkVlak);
    return plaatje;
}

TfrmTimeLine::TfrmTimeLine(QWidget *aParent) : TfrmQDWCustom(aParent)
{
    setObjectName(QStringLiteral("frmTimeLine"));
    setWindowTitle(QStringLiteral("frmTimeLine"));
    resize(695, 406);
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
}
