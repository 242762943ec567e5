#include "pages/products/mixed/GemVerzPremieRegels.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelVermogen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool premieRegelIn(int aWaarde, std::initializer_list<int> someWaarden)
{
    return std::find(someWaarden.begin(), someWaarden.end(), aWaarde) != someWaarden.end();
}

bool premieCodeIn(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return aCode == QLatin1String(c); });
}

// Halves to the even number, as the product layer rounds.
double premieRond(double aWaarde)
{
    return std::nearbyint(aWaarde);
}

// The share of a year's amount above the limit counts in whole tens.
bool premieScheelt(double anVerschil)
{
    return std::trunc(anVerschil / 10) != 0;
}

} // namespace

GemVerzPremieInvoerT GemVerzPremieInvoer(int s)
{
    GemVerzPremieInvoerT i;
    i.premie = premieRegelIn(s, {0, 1, 2, 5, 6, 10, 21});
    i.termijn = s != kGemVerzKoopsom;
    i.verhouding = premieRegelIn(s, {3, 4, 5, 6, 11, 12, 21});
    i.aantalHoog = premieRegelIn(s, {2, 4, 6, 9, 12, 13, 21, 23});
    i.premieHoog = premieRegelIn(s, {2, 4, 9, 21});
    i.kapitaal = premieRegelIn(s, {7, 8, 9, 10, 11, 12, 13, 21, 23});
    i.hoogTermijn = premieRegelIn(s, {2, 6, 9, 12, 21, 23});
    i.garantie = premieRegelIn(s, {24, 25});
    i.specificeerAanvangsstorting = premieRegelIn(s, {1, 3, 8, 14, 21, 25});
    return i;
}

GemVerzDepotSchakelaarsT GemVerzDepotSchakelaars(bool aVrijeInvoer, int aType)
{
    GemVerzDepotSchakelaarsT s;
    if (aVrijeInvoer) {
        s.bedrag = s.premie = s.duur = s.rente = s.hoog = true;
        return s;
    }
    switch (aType) {
    case 0:
        s.rente = false;
        break;
    case 1:
        s.bedrag = s.duur = true;
        break;
    case 3:
        s.premie = true;
        break;
    case 4:
        s.bedrag = s.premie = true;
        break;
    case 8:
        s.duur = true;
        break;
    case 9:
        s.duurInvoer = false;
        break;
    case 10:
        s.bedrag = true;
        s.duurInvoer = false;
        break;
    default:
        break;
    }
    return s;
}

std::optional<double> GemVerzVasteDepotRente(const QString &aCode, double aRente, double aVerzekeringRente)
{
    if (premieCodeIn(aCode, {"AEGLLH", "AEGLLW", "AEGSPR", "AEGLHV"}))
        return aRente - 1.5 > 3.0 ? aRente - 1.5 : 3.0;
    if (aCode == QLatin1String("WUHSPX"))
        return aVerzekeringRente - 2 > 2.0 ? aVerzekeringRente - 2 : 2.0;
    if (premieCodeIn(aCode, {"WUHSP", "WUHSEW"}))
        return aRente - 2 > 2.0 ? aRente - 2 : 2.0;
    return std::nullopt;
}

bool GemVerzVerhoudingKlopt(const GemVerzVerhoudingT &v)
{
    const double p = ConvertTermAmount(v.premieTermijn, true, v.premie);
    const double o = ConvertTermAmount(v.anderTermijn, true, v.ander);
    const double d = v.verhouding > 1 ? p - o / (v.verhouding - v.offset) : p;
    return !premieScheelt(d);
}

GemVerzVerhoudingT GemVerzPasVerhoudingAan(GemVerzVerhoudingT v, GemVerzAanpassingT anAanpassing)
{
    const double p = ConvertTermAmount(v.premieTermijn, true, v.premie);
    const double o = ConvertTermAmount(v.anderTermijn, true, v.ander);
    const double deler = v.verhouding - v.offset;
    switch (anAanpassing) {
    case GemVerzAanpassingT::Geen:
        break;
    case GemVerzAanpassingT::AnderBedrag:
        if (v.verhouding == 1) {
            v.ander = 0;
            v.verhouding = 0;
            v.geenHoogstortingen = true;
        } else {
            v.ander = ConvertTermAmount(v.anderTermijn, false, deler * p);
        }
        break;
    case GemVerzAanpassingT::Premie:
        if (v.verhouding == 1) {
            v.premie = 0;
            v.verhouding = 0;
        } else {
            v.premie = deler != 0 ? ConvertTermAmount(v.premieTermijn, false, o / deler) : 0;
        }
        break;
    case GemVerzAanpassingT::Verhouding:
        v.verhouding = p > 0 ? v.offset + o / p : 0;
        break;
    }
    return v;
}

GemVerzAanpassingT GemVerzTeWijzigen(const GemVerzVeldStaatT &aPremie, const GemVerzVeldStaatT &anAnder,
                                     const GemVerzVeldStaatT &aVerhouding)
{
    const auto open = [](const GemVerzVeldStaatT &v) { return v.leeg || (v.nul && !v.netVerlaten); };
    GemVerzAanpassingT keuze = GemVerzAanpassingT::Geen;
    if (open(aPremie))
        keuze = GemVerzAanpassingT::Premie;
    if (open(anAnder))
        keuze = GemVerzAanpassingT::AnderBedrag;
    if (open(aVerhouding))
        keuze = GemVerzAanpassingT::Verhouding;
    return keuze;
}

QString GemVerzVerhoudingVraag(const QString &aNaam)
{
    return QStringLiteral("De verhouding tussen de ") + aNaam
        + QStringLiteral(" en de premie klopt niet met de premieverhouding.")
        + QStringLiteral("Om de verhouding passend te maken zijn er drie mogelijkheden:\r") + QStringLiteral("1) ")
        + aNaam + QStringLiteral(" aanpassen\r") + QStringLiteral("2) premie aanpassen\r")
        + QStringLiteral("3) premieverhouding aanpassen\r\r") + QStringLiteral("Welke moet aangepast worden?");
}

GemVerzFondsRendementT GemVerzFondsRendement(const std::vector<GemVerzFondsAandeelT> &someFondsen,
                                             double aRenteEnKorting, const QString &aModuleCode, double aRendement)
{
    double bruto = 0;
    double netto = 0;
    int totaal = 0;
    int aantal = 0;
    for (const GemVerzFondsAandeelT &f : someFondsen) {
        if (f.aandeel < 1)
            continue;
        if (f.spaarfonds) {
            if (f.aandeel == 100) {
                bruto = netto = premieRond(aRenteEnKorting * 100);
                totaal = 100;
                aantal = 0;
            }
            continue;
        }
        const double historisch = premieRond(f.historisch * 100);
        bruto += f.aandeel * (historisch + premieRond(f.beheerskosten * 100)) / 100;
        netto += f.aandeel * historisch / 100;
        totaal += f.aandeel;
        ++aantal;
    }
    if (totaal >= 1 && totaal < 100) {
        bruto /= totaal / 100.0;
        netto /= totaal / 100.0;
    }
    GemVerzFondsRendementT r;
    if (aModuleCode == QLatin1String("AEGLLW") && (aRendement < 4 || bruto < 400)) {
        r.rendement = 4.0;
        bruto = 400;
    }
    if (aantal > 0)
        r.standaard = std::floor(std::min(bruto, 800.0)) / 100;
    return r;
}

std::optional<GemVerzBoxSplitT> GemVerzBoxSplit(const QString &aSubproduct, const GemVerzBoxBedragenT &b)
{
    const double totaal = b.totaalDoelvermogen;
    const double box3 = b.doelkapitaalBox3Polis1;
    const struct
    {
        const char *naam;
        const char *titel;
        bool overlijden;
        std::optional<double> kapitaal;
    } kSplitsingen[] = {
        {"ovr3", " (Overlijden in box3)", true, 0.0},
        {"lev1", " (Leven in box1)", false, totaal - box3},
        {"levovr1", " (Leven en overlijden in box1)", false, totaal},
        {"levovr3", " (Leven en overlijden in box3)", false, totaal},
        {"ovr3cl", " (Cliënt Overlijden in box3)", true, std::nullopt},
        {"ovr3pa", " (Partner Overlijden in box3)", true, std::nullopt},
        {"lev1cl", " (Cliënt Leven in box1)", false, totaal * b.verdeling / 100 - box3},
        {"lev1pa", " (Partner Leven in box1)", false, totaal * (100 - b.verdeling) / 100 - box3},
    };
    for (const auto &s : kSplitsingen)
        if (aSubproduct == QLatin1String(s.naam))
            return GemVerzBoxSplitT{QString::fromUtf8(s.titel), s.overlijden, s.kapitaal};
    return std::nullopt;
}

double GemVerzLtv(double aBedrag, double aWaarde)
{
    if (aWaarde <= 0)
        return 0;
    return premieRond(aBedrag / aWaarde * 100000) / 1000;
}

GemVerzMutatieUitkomstT GemVerzControleerMutaties(const std::vector<GemVerzMutatieT> &someMutaties,
                                                  TDateTime anIngang, int aPolisMaanden, const QString &aCode,
                                                  double anAanvangsstorting)
{
    GemVerzMutatieUitkomstT u;
    const auto waarschuw = [&u](const QString &aTekst) {
        if (!u.waarschuwingen.contains(aTekst))
            u.waarschuwingen << aTekst;
    };
    const TDateTime einde = AddMonths(aPolisMaanden, anIngang);
    const TDateTime vijfJaar = AddMonths(60, anIngang);
    for (const GemVerzMutatieT &m : someMutaties) {
        if (m.begin < anIngang) {
            u.stop = QStringLiteral("Een of meer van de tussentijdse mutaties heeft een begindatum die ligt vóór de "
                                    "ingangsdatum van de hypotheek (en dus verzekering).");
            return u;
        }
        if (m.eind > einde)
            waarschuw(QStringLiteral("Let op: een of meer van de tussentijdse mutaties heeft een einddatum die ligt "
                                     "ná de einddatum van de verzekering. Al deze mutaties worden genegeerd."));
        if (aCode != QLatin1String("MGMWPP") || !m.opname)
            continue;
        const bool later = m.begin > vijfJaar;
        const double grens = anAanvangsstorting * (later ? 0.075 : 0.05);
        if (m.bedragPerJaar <= grens)
            continue;
        waarschuw(QStringLiteral("Let op: u onttrekt meer dat ") + (later ? QStringLiteral("7,5%") : QStringLiteral("5%"))
                  + QStringLiteral(" van de aanvangsstorting (=") + FormatBedragKaal(grens, true)
                  + (later ? QStringLiteral(") NA de eerste 5 jaar.") : QStringLiteral(") in de eerste 5 jaar."))
                  + QStringLiteral(" Hiervoor gelden beperkende voorwaarden en regels !"));
    }
    return u;
}

GemVerzAfkoopwaardeT GemVerzAfkoopwaarde(const AnalyseBestaandeVoorzieningenDataT &v, int aNummer)
{
    GemVerzAfkoopwaardeT a;
    if (aNummer < 1 || aNummer > 5)
        return a;
    const auto telPolis = [&](const GemengdeVerzekeringDataT *p) {
        const int verwerking = p ? p->BestaandePolisVerwerking.getValue() : 0;
        if (p && (verwerking == 6 + aNummer || verwerking == 11 + aNummer)) {
            a.som += p->BestaandePolisWaarde.getValue();
            a.datum = p->BestaandePolisDatum.getValue();
        }
    };
    for (int i = 0; i < std::min(4, v.AantalBestaandeLevenPolissen.getValue()); ++i)
        telPolis(v.getLevenPolis(i));
    for (int i = 0; i < std::min(4, v.AantalBestaandeSpaarPolissen.getValue()); ++i)
        telPolis(v.getSpaarPolis(i));
    for (int i = 0; i < std::min(4, v.AantalBestaandeBeleggingsRekeningen.getValue()); ++i) {
        const BeleggingsrekeningDataT *r = v.getBeleggingsRekening(i);
        if (r && r->BestaandeRekeningVerwerking.getValue() == 11 + aNummer) {
            a.som += r->BestaandePolisWaarde.getValue();
            a.datum = r->BestaandePolisDatum.getValue();
        }
    }
    return a;
}
