#include "reports/generator/advice/AegonAanvraag.h"

#include "calculation/engine/FormatBedrag.h"
#include "reports/generator/advice/GeneratorTeksten.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

QString aanvraagCijfers(const QString &aTekst, QChar aVan)
{
    QString r;
    for (QChar c : aTekst)
        if (c >= aVan && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString aanvraagTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekst(QStringLiteral("aegon.aanvraag.") + QLatin1String(aSleutel), someWaarden);
}

} // namespace

QString AegonProvisieCode(const QString &aBasis, const QString &aDoorlopend)
{
    return aanvraagCijfers(aBasis + aDoorlopend, QLatin1Char('0'));
}

QString AegonVerzProvisiecode(const QString &aBasis, const QString &aDoorlopend)
{
    const QString cijfers = aanvraagCijfers(aBasis + aDoorlopend, QLatin1Char('1'));
    return cijfers.isEmpty() ? QString() : QLatin1Char('0') + cijfers;
}

int AegonPolisNummer(const QString &aSubproduct)
{
    if (aSubproduct == QLatin1String("lev1pa"))
        return 3;
    if (aSubproduct == QLatin1String("ovr3pa"))
        return 4;
    for (const char *c : {"levovr1", "lev1", "lev1cl"})
        if (aSubproduct == QLatin1String(c))
            return 1;
    for (const char *c : {"levovr3", "ovr3", "ovr3cl"})
        if (aSubproduct == QLatin1String(c))
            return 2;
    return 0;
}

QString AegonAanvraagPolisBlok(const AegonAanvraagPolisT &p)
{
    const int nummer = AegonPolisNummer(p.subproduct);
    QString t;
    if (nummer == 1 || nummer == 3)
        t += aanvraagTekst("box1", {{"nummer", QString::number(nummer)}});
    else if (nummer == 2 || nummer == 4)
        t += aanvraagTekst("box3", {{"nummer", QString::number(nummer)}});
    t += aanvraagTekst(p.verzekeringnemers == 1 ? "nemer.partner" : "nemer.aanvrager");
    if (p.verzekeringnemers == 2)
        t += aanvraagTekst("medenemer");
    t += aanvraagTekst(p.verzekerden == 1 ? "verzekerde.partner" : "verzekerde.aanvrager");
    if (p.verzekerden == 2)
        t += aanvraagTekst("medeverzekerde");
    t += aanvraagTekst("doelkapitaal", {{"bedrag", FormatBedrag(p.kapitaalBijLeven)}});
    if (p.vermRechtVerdeling < 100) {
        t += aanvraagTekst("verdeling.aanvrager", {{"deel", QString::number(p.vermRechtVerdeling)}});
        t += aanvraagTekst("verdeling.partner", {{"deel", QString::number(100 - p.vermRechtVerdeling)}});
    }
    if (p.verzekerden == 0 || p.verzekerden == 2)
        t += aanvraagTekst("overlijden.aanvrager", {{"bedrag", FormatBedrag(p.bedragClient)}});
    if (p.verzekerden == 1 || p.verzekerden == 2)
        t += aanvraagTekst("overlijden.partner", {{"bedrag", FormatBedrag(p.bedragPartner)}});
    return t;
}

QString AegonLLWDekking(bool aHeeftDekking, bool aBelegdeWaarde, double aBedragClient, double aBedragPartner)
{
    if (!aHeeftDekking)
        return QString();
    if (aBelegdeWaarde)
        return aanvraagTekst("llw.belegd");
    if (aBedragClient == aBedragPartner)
        return aanvraagTekst("llw.gelijk", {{"bedrag", FormatBedrag(aBedragClient)}});
    const double verschil = std::fabs(aBedragClient - aBedragPartner);
    return aanvraagTekst("llw.combinatie", {{"eerste", FormatBedrag(std::min(aBedragClient, aBedragPartner))},
                                            {"verschil", FormatBedrag(verschil)}});
}

QString AegonBeroepsklasseRegels(int aBeroepsklasse)
{
    const bool drie = aBeroepsklasse == 7 || aBeroepsklasse == 9;
    const bool a = aBeroepsklasse == 7 || aBeroepsklasse == 8;
    return aanvraagTekst(drie ? "klassen.drie" : "klassen.zeven") + aanvraagTekst(a ? "klasse.a" : "klasse.b");
}

QString AegonAanvraagPremieBlok(const AegonAanvraagPremieT &p)
{
    QString t = aanvraagTekst("polis", {{"nummer", QString::number(AegonPolisNummer(p.subproduct))}});
    if (p.premie > 0)
        t += aanvraagTekst("premie", {{"premie", FormatBedragCenten(true, true, false, p.premie)},
                                      {"termijn", p.termijnNaam}});
    t += aanvraagTekst(p.premiedepot ? "depot.ja" : "depot.nee");
    if (p.hoogLaagVerhouding > 1) {
        const bool storting = p.aanvangsstorting > 0;
        t += aanvraagTekst("hooglaag",
                           {{"verhouding", QString::number(p.hoogLaagVerhouding, 'f', 1).replace(QLatin1Char('.'),
                                                                                                  QLatin1Char(','))},
                            {"bedrag", FormatBedragCenten(true, true, false, storting ? p.aanvangsstorting : p.premieHoog)},
                            {"maanden", QString::number(storting ? 1 : 12 * p.aantalHoog)}});
    } else {
        t += aanvraagTekst("hooglaag.nvt");
    }
    t += aanvraagTekst("duur", {{"maanden", QString::number(p.premieMaanden)}});
    return t;
}

QString AegonAanvraagFondsBlok(const QString &aSubproduct, const std::vector<AegonAanvraagFondsT> &someFondsen)
{
    QString t = aanvraagTekst("polis", {{"nummer", QString::number(AegonPolisNummer(aSubproduct))}});
    for (const AegonAanvraagFondsT &f : someFondsen)
        t += aanvraagTekst("fonds", {{"naam", f.naam}, {"verdeling", QString::number(f.verdeling)}});
    return t;
}

QString AegonAanvraagDoelRegel(double aDoelvermogen, TDateTime anEinddatum, int aMaanden)
{
    return aanvraagTekst("doel", {{"bedrag", FormatBedrag(aDoelvermogen)},
                                  {"datum", DateToText(anEinddatum)},
                                  {"maanden", QString::number(aMaanden)}});
}

QString AegonAanvraagAOBlok(const AegonAanvraagAOT &w)
{
    if (!w.client && !w.partner)
        return aanvraagTekst("ao.nee");
    return aanvraagTekst("ao.ja", {{"wie", aanvraagTekst(w.client ? "ao.verzekerde" : "ao.medeverzekerde")},
                                   {"datum", DateToText(w.tot)}}) +
           AegonBeroepsklasseRegels(w.beroepsklasse) + aanvraagTekst("ao.formulier");
}
