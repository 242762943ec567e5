#include "modules/restoration/HerstelAdviesGrafiek.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "model/ModelGemengdeVerzekering.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace herstel;

namespace {

constexpr int kKeuzeNiets = 0;
constexpr int kKeuzeAanpassen = 2;
constexpr int kKeuzeAanvullen = 3;

constexpr QRgb kRood = 0xAFFF0000;
constexpr QRgb kBlauw = 0xAF0000FF;
constexpr QRgb kDonkerGroen = 0xAF007F00;

QString geld(double aBedrag)
{
    return QStringLiteral("€ ")
        + QLocale(QLocale::Dutch, QLocale::Netherlands).toString(qint64(RoundHalfEven(aBedrag, 0)));
}

// The container of a choice: 1 and 4 share one.
int containerIndex(int aKeuze)
{
    switch (aKeuze) {
    case kKeuzeNiets:
        return 0;
    case kKeuzeAanpassen:
        return 2;
    case kKeuzeAanvullen:
        return 3;
    default:
        return 1;
    }
}

double truncEen(double r)
{
    return isOnbekend(r) ? r : std::trunc(r * 10.0) / 10.0;
}

} // namespace

QString formatRendement(double aRendement)
{
    if (isOnbekend(aRendement))
        return QStringLiteral("??");
    return QString::number(RoundHalfEven(aRendement, 1), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

HerstelGrafiekInvoerT HerstelGrafiekInvoerT::van(const GemengdeVerzekeringDataT &aPolis)
{
    HerstelGrafiekInvoerT in;
    in.polisDatum = aPolis.BestaandePolisDatum.getValue();
    in.polisWaarde = aPolis.BestaandePolisWaarde.getValue();
    in.kapitaalBijLeven = aPolis.KapitaalBijLeven.getValue();
    in.geschatDoelvermogen = aPolis.BestaandePolisGeschatDoelvermogen.getValue();
    in.garantiekapitaal = aPolis.Garantiekapitaalgedeelte.getValue();
    in.origineleLooptijd = aPolis.BestaandOrigineleLooptijd.getValue();
    in.looptijdPremie = aPolis.LooptijdPremie.getValue();
    in.maandpremie = aPolis.getPremiePerMaand();
    if (aPolis.HerstelAdvies.getCount() == 0)
        return in;
    const HerstelAdviesGenericProductItemDataT &p =
        aPolis.HerstelAdvies.getItems(0).GenericProduct.getHerstelAdviesGenericProductItem();
    in.nieuwLooptijd = p.Looptijd.getValue();
    in.nieuwPremieLooptijd = p.PremieLooptijd.getValue();
    in.nieuwStorting = p.EenmaligeStorting.getValue();
    in.nieuwPremie = p.Premie.getValue();
    in.nieuwBrutoRendement = p.BrutoRendement.getValue();
    in.nieuwKosten = p.Kosten.getValue();
    in.nieuwEindKapitaal = p.EindKapitaal.getValue();
    in.nieuwGarantieKapitaal = p.GarantieKapitaal.getValue();
    in.kostenDetailAan = p.KostenDetailAan.getValue();
    in.kostenDetails = {p.KostenDetailpoliskosten1.getValue(),
                        p.KostenDetailpoliskosten1looptijd.getValue(),
                        p.KostenDetailpoliskosten2.getValue(),
                        p.KostenDetailpoliskosten2looptijd.getValue(),
                        p.KostenDetailfondskostentotgrens.getValue(),
                        p.KostenDetailfondskostenbovengrens.getValue(),
                        p.KostenDetailfondsbedrag.getValue(),
                        p.KostenDetailGarantieOpslag.getValue()};
    return in;
}

HerstelAdviesGrafiekControllerT::HerstelAdviesGrafiekControllerT(QImage *anAfbeelding)
    : fAfbeelding(anAfbeelding), fGrafiek(std::make_unique<TCurveGraph>(anAfbeelding)), fVandaag(Today())
{
    TCurveGraph &g = *fGrafiek;
    g.OnDrawOverlay = [this](TCurveGraph &aGrafiek, QImage &aBuffer) { overlay(aGrafiek, aBuffer); };
    g.Background.Kleur1 = 0xFF778899;
    g.Background.Kleur2 = 0xFFB0C4DE;
    g.Background.Gradient = false;
    g.Grid.Kleur = 0x08FFFFFF;
    g.XAxis.Kleur = 0xFF1F2E5C;
    g.YAxis.MoneyFormat = true;
}

HerstelAdviesGrafiekControllerT::~HerstelAdviesGrafiekControllerT() = default;

SerieWaardeContainer &HerstelAdviesGrafiekControllerT::NieuweWaarden()
{
    return fNieuw[size_t(containerIndex(fKeuze))];
}

void HerstelAdviesGrafiekControllerT::Bereken(const GemengdeVerzekeringDataT &aPolis, int aKeuze)
{
    Bereken(HerstelGrafiekInvoerT::van(aPolis), aKeuze);
}

void HerstelAdviesGrafiekControllerT::Bereken(const HerstelGrafiekInvoerT &anInvoer, int aKeuze)
{
    fInvoer = anInvoer;
    fKeuze = aKeuze;
    fHuidig = {};
    fNieuw.fill({});
    fMaxJaren = std::max(0, anInvoer.origineleLooptijd);
    fVerstrekenJaren = anInvoer.polisDatum > 0 ? std::max(0, WholeYearsBetween(fVandaag, anInvoer.polisDatum)) : 0;
    // A policy without a duration has nothing to project: zero figures.
    if (fMaxJaren == 0)
        return;
    fNieuwRendement = berekenRendement(anInvoer.nieuwLooptijd, anInvoer.nieuwLooptijd - anInvoer.nieuwPremieLooptijd,
                                       anInvoer.nieuwPremie, anInvoer.nieuwStorting, anInvoer.nieuwEindKapitaal);
    berekenHuidig();
    if (IsResultaat)
        berekenNieuw();
}

void HerstelAdviesGrafiekControllerT::berekenHuidig()
{
    const HerstelGrafiekInvoerT &in = fInvoer;
    SerieWaardeContainer &C = fHuidig;
    C.StartJaar = 0;
    C.Looptijd = in.origineleLooptijd;
    C.RestLooptijd = C.Looptijd - fVerstrekenJaren;
    C.Verwacht4 = in.geschatDoelvermogen;
    C.Verwacht = ReeelRendement > 0 ? in.kapitaalBijLeven : in.geschatDoelvermogen;
    C.Garantie = in.garantiekapitaal;
    C.Maandpremie = in.maandpremie;
    C.PremieLooptijd = in.looptijdPremie;
    C.RestPremieLooptijd = std::max(0, in.looptijdPremie - fVerstrekenJaren);
    const int n = C.RestLooptijd;
    const int b = C.RestLooptijd - C.RestPremieLooptijd;
    C.NettoRendement = berekenRendement(n, b, C.Maandpremie, in.polisWaarde, C.Verwacht);
    C.TekortVerwacht = in.kapitaalBijLeven - C.Verwacht;
    C.TekortGarantie = in.kapitaalBijLeven - C.Garantie;
    C.ExtraInleg = berekenExtraInleg(n, b, C.TekortVerwacht, 0, C.NettoRendement);
    C.IsNieuw = false;
    C.GarantieRendement = C.heeftGarantie() ? berekenRendement(n, b, C.Maandpremie, in.polisWaarde, C.Garantie) : 0.0;
}

void HerstelAdviesGrafiekControllerT::berekenNieuw()
{
    const HerstelGrafiekInvoerT &in = fInvoer;
    const SerieWaardeContainer &C = fHuidig;
    SerieWaardeContainer &N = NieuweWaarden();
    const double m1 = std::max(C.Verwacht, C.Garantie);
    switch (fKeuze) {
    case kKeuzeNiets:
        N.Verwacht = in.geschatDoelvermogen;
        N.Garantie = in.garantiekapitaal;
        N.Maandpremie = in.maandpremie;
        N.IsNieuw = false;
        break;
    case kKeuzeAanvullen:
        N.Verwacht = m1 + in.nieuwEindKapitaal;
        N.Garantie = C.Garantie + in.nieuwGarantieKapitaal;
        N.Maandpremie = in.nieuwPremie + in.maandpremie;
        N.IsNieuw = true;
        break;
    default:
        N.Verwacht = in.nieuwEindKapitaal;
        N.Garantie = in.nieuwGarantieKapitaal;
        N.Maandpremie = in.nieuwPremie;
        N.IsNieuw = true;
        break;
    }
    N.StartJaar = fVerstrekenJaren;
    N.Looptijd = N.RestLooptijd = in.nieuwLooptijd;
    N.PremieLooptijd = N.RestPremieLooptijd = in.nieuwPremieLooptijd;
    const int n = N.RestLooptijd;
    const int b = n - N.RestPremieLooptijd;
    N.Verwacht4 = N.Verwacht;
    if (ReeelRendement > -1) {
        const int vrij = in.nieuwLooptijd - in.nieuwPremieLooptijd;
        N.Verwacht = in.kostenDetailAan
            ? berekenEindwaardeMetKosten(in.nieuwLooptijd, vrij, in.kostenDetails, in.nieuwPremie, in.nieuwStorting,
                                         ReeelRendement)
            : berekenEindwaarde(in.nieuwLooptijd, vrij, in.nieuwPremie, in.nieuwStorting,
                                ReeelRendement - in.nieuwKosten);
    }
    if (fKeuze == kKeuzeAanvullen) {
        const double r1 = std::max(C.NettoRendement, C.GarantieRendement);
        const double e2 = N.Verwacht - m1;
        const double r2 = berekenRendement(n, b, N.Maandpremie - in.nieuwPremie, 0, in.nieuwEindKapitaal);
        if (isOnbekend(r1) || isOnbekend(r2))
            N.NettoRendement = kRendementOnbekend;
        else
            N.NettoRendement = m1 + e2 == 0 ? 0.0 : (m1 * r1 + e2 * r2) / (m1 + e2);
    } else {
        N.NettoRendement = truncEen(berekenRendement(n, b, N.Maandpremie, in.polisWaarde, N.Verwacht));
    }
    N.TekortVerwacht = in.kapitaalBijLeven - N.Verwacht;
    N.TekortGarantie = in.kapitaalBijLeven - N.Garantie;
    N.ExtraInleg = berekenExtraInleg(n, b, N.TekortVerwacht, 0, in.nieuwBrutoRendement - in.nieuwKosten);
    if (N.heeftGarantie())
        N.GarantieRendement = berekenRendement(n, b, N.Maandpremie, in.polisWaarde, N.Garantie);
}

void HerstelAdviesGrafiekControllerT::Teken()
{
    TCurveGraph &g = *fGrafiek;
    const SerieWaardeContainer &C = fHuidig;
    fYMax = C.Verwacht;
    if (IsResultaat)
        fYMax = std::max({fYMax, NieuweWaarden().Garantie, NieuweWaarden().Verwacht});
    fYMax *= 1.2;
    g.XAxis.Min = 0;
    g.XAxis.Max = fMaxJaren;
    g.YAxis.Min = 0;
    g.YAxis.Max = fYMax;
    g.Grid.Visible = false;
    g.Series.Clear();
    fReeksen.clear();
    fLabels.clear();
    // Every year spans whole pixel columns.
    if (fAfbeelding && fMaxJaren > 0 && !fAfbeelding->isNull()) {
        const int breedte = fMaxJaren * (fAfbeelding->width() / fMaxJaren);
        if (breedte > 0 && breedte != fAfbeelding->width())
            *fAfbeelding = fAfbeelding->copy(0, 0, breedte, fAfbeelding->height());
    }
    if (fMaxJaren > 0) {
        const auto voegToe = [&](QRgb aKleur, double anEind, SerieWaardeContainer &aContainer, double aRendement) {
            TCGSerie &s = g.Series.Add();
            s.Kleur = aKleur;
            s.StartValue = fInvoer.polisWaarde;
            s.EindValue = anEind;
            s.DrawRange.From = fVerstrekenJaren;
            s.GradShading = true;
            s.OnCalculateArray = [this](TCurveGraph &aGrafiek, int aSerie, TCGBezierPointArray &aPunten) {
                reeks(aGrafiek, aSerie, aPunten);
            };
            fReeksen.push_back({&aContainer, aRendement});
        };
        voegToe(kRood, C.Verwacht, fHuidig, C.NettoRendement);
        voegToe(kRood, C.Verwacht, fHuidig, C.NettoRendement);
        SerieWaardeContainer &w = GetWaarden();
        if (w.heeftGarantie())
            voegToe(kBlauw, w.Garantie, w, w.GarantieRendement);
        if (IsResultaat) {
            SerieWaardeContainer &N = NieuweWaarden();
            voegToe(kDonkerGroen, N.Verwacht, N, N.NettoRendement);
        }
    }
    g.Draw();
}

std::vector<double> HerstelAdviesGrafiekControllerT::jaarWaarden(const SerieWaardeContainer &W, double aPremie,
                                                                 double aStart, double aRendement, bool aNieuw) const
{
    std::vector<double> waarden(size_t(fMaxJaren) + 1, 0.0);
    int p = 0;
    const int offset = fVerstrekenJaren - W.StartJaar;
    const double start = aNieuw && fKeuze == kKeuzeAanvullen ? 0.0 : aStart;
    // From the start year itself, so the area starts at the value carried
    // in rather than at 0.
    for (int i = std::max(W.StartJaar, 0); i <= fMaxJaren; ++i) {
        if (i < offset)
            continue;
        if (i > W.StartJaar + W.PremieLooptijd)
            ++p;
        const int a = i - W.StartJaar - offset;
        double v = 0;
        if (aNieuw && fInvoer.kostenDetailAan)
            v = berekenEindwaardeMetKosten(a, p, fInvoer.kostenDetails, aPremie, start,
                                           ReeelRendement > -1 ? ReeelRendement : fInvoer.nieuwBrutoRendement);
        else
            v = berekenEindwaarde(a, p, aPremie, start, aRendement);
        // An unknown return has nothing to draw.
        waarden[size_t(i)] = isOnbekend(v) ? 0.0 : std::trunc(v);
    }
    return waarden;
}

void HerstelAdviesGrafiekControllerT::reeks(TCurveGraph &aGrafiek, int aSerie, TCGBezierPointArray &aPunten)
{
    const ReeksT &r = fReeksen.at(size_t(aSerie));
    const SerieWaardeContainer &W = *r.container;
    const TCGSerie &serie = aGrafiek.Series.Item(aSerie);
    const double premie = W.IsNieuw ? fInvoer.nieuwPremie : W.Maandpremie;
    // On the real-return basis the new situation grows at the return that
    // reaches its recomputed end value, so the area ends at its label.
    const double rendement = W.IsNieuw && ReeelRendement <= -1 ? fNieuwRendement : r.rendement;
    std::vector<double> waarden = jaarWaarden(W, premie, serie.StartValue, rendement, W.IsNieuw);
    if (fKeuze == kKeuzeAanvullen && W.IsNieuw) {
        const ReeksT &eerste = fReeksen.front();
        const std::vector<double> huidig =
            jaarWaarden(*eerste.container, W.Maandpremie - fInvoer.nieuwPremie, aGrafiek.Series.Item(0).StartValue,
                        std::max(eerste.container->GarantieRendement, eerste.rendement), false);
        for (size_t i = 0; i < waarden.size(); ++i)
            waarden[i] += huidig[i];
    }
    const int breedte = aGrafiek.Image() ? aGrafiek.Image()->width() : 0;
    aPunten.assign(size_t(breedte) + 1, TCGPoint{});
    for (int j = 0; j < fMaxJaren; ++j) {
        const int eerste = aGrafiek.XToPixel(j);
        const int volgende = aGrafiek.XToPixel(j + 1);
        const int kolommen = volgende - eerste;
        for (int x = eerste; x < volgende; ++x) {
            if (x < 0 || x > breedte)
                continue;
            const double v =
                std::trunc((waarden[size_t(j) + 1] - waarden[size_t(j)]) / kolommen * (x - eerste) + waarden[size_t(j)]);
            aPunten[size_t(x)] = {x, aGrafiek.YToPixel(v), v, 0};
        }
    }
}

int HerstelAdviesGrafiekControllerT::Scheid(int x, int y)
{
    if (std::abs(x - y) > 20)
        return x;
    return x < y ? y - 20 : y + 20;
}

void HerstelAdviesGrafiekControllerT::label(QImage &aBuffer, int a, int aRij, const QString &aTekst, double aBedrag)
{
    const QFont font = TCGDraw::GrafiekFont(-12, true);
    const int boven = aRij - 10;
    TCGDraw::DrawLabelBox(aBuffer, a - 400, boven, a, 20, qRgba(255, 255, 255, 255), qRgba(192, 192, 192, 255), 165,
                          true, true, true);
    const QRgb zwart = qRgba(0, 0, 0, 255);
    TCGDraw::DrawText(aBuffer, font, a - 398, boven + 2, aTekst, zwart);
    const QString bedrag = geld(aBedrag);
    TCGDraw::DrawText(aBuffer, font, a - 2 - fGrafiek->TekstMaat().TextWidth(font, bedrag), boven + 4, bedrag, zwart);
    fLabels.push_back({aTekst, bedrag, aRij});
}

void HerstelAdviesGrafiekControllerT::overlay(TCurveGraph &aGrafiek, QImage &aBuffer)
{
    fLabels.clear();
    if (fMaxJaren == 0 || fReeksen.size() < 2)
        return;
    const SerieWaardeContainer &C = fHuidig;
    const bool reeel = ReeelRendement > -1;
    const int a = aGrafiek.XToPixel(C.Looptijd);
    const int rij0 = aGrafiek.YToPixel(aGrafiek.Series.Item(0).EindValue);
    const int rij1 = Scheid(aGrafiek.YToPixel(aGrafiek.Series.Item(1).EindValue), rij0);
    int volgende = 2;
    label(aBuffer, a, rij0,
          reeel ? QStringLiteral("Gewenst doelkapitaal (of obv hist. rendement)")
                : QStringLiteral("Huidige verwachting op basis van 4% (") + formatRendement(C.NettoRendement)
                      + QStringLiteral("%)"),
          C.Verwacht);
    const SerieWaardeContainer &w = GetWaarden();
    const bool garantie = w.heeftGarantie();
    int garantieRij = rij1;
    if (garantie) {
        const int rij = Scheid(aGrafiek.YToPixel(aGrafiek.Series.Item(volgende).EindValue), rij1);
        garantieRij = rij;
        label(aBuffer, a, rij,
              (IsResultaat ? QStringLiteral("Nieuwe garantie") : QStringLiteral("Huidige garantie"))
                  + QStringLiteral(" (") + formatRendement(w.GarantieRendement) + QStringLiteral("%)"),
              w.Garantie);
        ++volgende;
    }
    if (IsResultaat && volgende < aGrafiek.Series.Count()) {
        const SerieWaardeContainer &N = NieuweWaarden();
        // Kept apart from the guarantee's label too, so the two never overlap.
        const int rij = Scheid(aGrafiek.YToPixel(aGrafiek.Series.Item(volgende).EindValue), garantieRij);
        label(aBuffer, a, rij,
              reeel ? QStringLiteral("Verwachting op basis van reëel rendement")
                    : QStringLiteral("Verwachting alternatief product obv 4% (") + formatRendement(N.NettoRendement)
                          + QStringLiteral("%)"),
              N.Verwacht);
    }
    const QFont markerFont = TCGDraw::GrafiekFont(-12, true);
    TCGDraw::DrawValueMarker(aGrafiek, aBuffer, markerFont, QStringLiteral("Waarde polis: ") + geld(fInvoer.polisWaarde),
                             fInvoer.polisWaarde, 0, qRgba(255, 255, 255, 255), qRgba(192, 192, 192, 255), 165);
    const QFont titelFont = TCGDraw::GrafiekFont(-20);
    const QString titel = reeel ? QStringLiteral("Kapitaalopbouw bij reëel rendement (") + RisicoProfielNaam
                                      + QStringLiteral(")")
                                : QStringLiteral("Kapitaalopbouw bij 4% rendement");
    const int tw = aGrafiek.TekstMaat().TextWidth(titelFont, titel);
    const int th = aGrafiek.TekstMaat().TextHeight(titelFont, titel);
    TCGDraw::DrawText(aBuffer, titelFont, aBuffer.width() - 2 - tw, aBuffer.height() - 24 - th, titel,
                      qRgba(255, 255, 255, 255));
}

HerstelAdviesUitkomstT HerstelAdviesGrafiekControllerT::Uitkomst()
{
    HerstelAdviesUitkomstT u;
    u.aanpak = HerstelAanpakT(std::clamp(fKeuze, 0, 4));
    u.verwachtRendement = isOnbekend(fHuidig.NettoRendement) ? 0.0 : fHuidig.NettoRendement;
    const SerieWaardeContainer &N = NieuweWaarden();
    u.adviesVerwachtEindkapitaal = N.Verwacht;
    u.adviesExtraInleg = isOnbekend(N.ExtraInleg) ? 0.0 : N.ExtraInleg;
    u.adviesEindkapitaalNieuwePolis = N.Verwacht4;
    u.polisGegarandeerdRendement = isOnbekend(fHuidig.GarantieRendement) ? 0.0 : fHuidig.GarantieRendement;
    u.polisInleg = fHuidig.Maandpremie;
    return u;
}
