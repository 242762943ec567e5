// The clause of an investment account of a loan part: its tax box, return,
// profile, deposits and withdrawals, and the bandwidth of a BEW.

#include "reports/generator/advice/ClausuleOpmaak.h"
#include "reports/generator/advice/ProductClausules.h"

#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"

namespace {

using namespace clausule_opmaak;

// "Storting" and "Opname" of a deposit record; other kinds are not told.
constexpr int kBelStorting = 0;
constexpr int kBelOpname = 1;

struct BelPeriodeT
{
    TDateTime Begin = 0;
    TDateTime Eind = 0;
};

// The sentences of the deposits (or withdrawals) of an account, in list
// order; remembers the last single and periodic deposit.
QString belMutaties(const BeleggingsrekeningDataT &aRekening, int aSoort, const BelPeriodeT &aPeriode,
                    const ClausuleTabelT &aTabel, BeleggingClausuleT &aClausule)
{
    QString t;
    const ExtraStortingenFieldT &mutaties = aRekening.ExtraStortingen;
    for (int i = 0; i < mutaties.getCount(); ++i) {
        const ExtraStortingDataT &m = mutaties.getItems(i);
        if (m.OpnameStorting.getValue() != aSoort)
            continue;
        const int termijn = static_cast<int>(m.Termijn.getValue());
        const double bedrag = m.Bedrag.getValue();
        const TDateTime begin = m.BeginDatum.getValue();
        const TDateTime eind = m.EindDatum.getValue();
        const bool eenmalig = termijn == 0;
        if (aSoort == kBelStorting) {
            if (eenmalig) {
                aClausule.EenmaligeStorting = bedrag;
                aClausule.EenmaligeInleg += bedrag;
            } else {
                aClausule.PeriodiekeStorting = bedrag;
                aClausule.PeriodiekeTermijn = termijn;
            }
        }
        const ClausuleKenmerkenT kenmerken{
            {QStringLiteral("soort"), aSoort == kBelStorting ? QStringLiteral("storting") : QStringLiteral("opname")},
            {QStringLiteral("wijze"), eenmalig ? QStringLiteral("eenmalig") : QStringLiteral("periodiek")},
            {QStringLiteral("datum"),
             begin == 0 || begin == aPeriode.Begin ? QStringLiteral("ingang") : QStringLiteral("eigen")}};
        t += aTabel.Kies(QStringLiteral("BelMutatie"), kenmerken,
                         {{"bedrag", Heel(bedrag)},
                          {"datum", DateToText(begin)},
                          {"termijn", Termijn(m.Termijn)},
                          {"begin", DateToText(begin == 0 ? aPeriode.Begin : begin)},
                          {"eind", DateToText(eind == 0 ? aPeriode.Eind : eind)}});
    }
    return t;
}

} // namespace

BeleggingClausuleT MaakBeleggingClausule(const BeleggingsrekeningDataT &aRekening, bool aHeeftPartner,
                                         const ProductClausuleBronT &aBron, const ClausuleTabelT &aTabel)
{
    BeleggingClausuleT c;
    if (aRekening.isLeeg())
        return c;
    c.Aanwezig = true;
    const QString code = aRekening.Product.getValue();
    const bool bestaand = aRekening.GekoppeldeBestaandeRekening.getValue();
    const bool bew = aRekening.isBEW.getValue();
    const QString product = bestaand ? aTabel.Tekst(QStringLiteral("BelProductBestaand"),
                                                    {{"naam", aRekening.VrijeProductNaam.getValue()},
                                                     {"maatschappij", aRekening.VrijeMaatschappijNaam.getValue()}})
                                     : (aBron.ProductNaam ? aBron.ProductNaam(code) : QString());
    QString t = aTabel.Kies(QStringLiteral("BelOpening"), {{QStringLiteral("bew"), JaNee(bew)}},
                            {{"product", product}, {"einddoel", Heel(aRekening.Einddoel.getValue())}});
    if (!bestaand) {
        t += aTabel.Tekst(QStringLiteral("BelRendement"), {{"rendement", FloatToText3(aRekening.Koerswinst.getValue())}});
        if (!aRekening.BeleggingProfiel.isNull())
            t += aTabel.Tekst(QStringLiteral("BelProfiel"),
                              {{"profiel", aRekening.BeleggingProfiel.getDisplayName().toLower()}});
    }
    if (aRekening.IngebrachtVermogen.getValue() > 0.0)
        t += aTabel.Tekst(QStringLiteral("BelIngebracht"), {{"bedrag", Heel(aRekening.IngebrachtVermogen.getValue())}});
    // The account runs from its start to the first day of its last month.
    BelPeriodeT periode;
    periode.Begin = aRekening.IngangsDatum.getValue();
    periode.Eind =
        AddMonths(aRekening.Looptijd.getValue() * 12 + aRekening.LooptijdInMnd.getValue() - 1, periode.Begin);
    t += belMutaties(aRekening, kBelStorting, periode, aTabel, c);
    if (bew && c.EenmaligeStorting && c.PeriodiekeStorting) {
        const double verhouding =
            FiscaleBandbreedte(TermijnEnumerationT::getTermijnenPerJaar(c.PeriodiekeTermijn), *c.PeriodiekeStorting,
                               *c.EenmaligeStorting);
        t += aTabel.Tekst(QStringLiteral("BelBandbreedte"),
                          {{"verhouding", FloatToText(verhouding)},
                           {"limiet", aTabel.Kies(QStringLiteral("BandbreedteLimiet"), {{QStringLiteral("code"), code}})}});
    }
    t += aTabel.Kies(QStringLiteral("BelNoot"), {{QStringLiteral("code"), code}},
                     {{"fondsen", aRekening.Fondskeuze.getDisplayName()}});
    if (!bew)
        t += belMutaties(aRekening, kBelOpname, periode, aTabel, c);
    else
        t += aTabel.Kies(QStringLiteral("Geblokkeerd"),
                         {{QStringLiteral("partner"), JaNee(aHeeftPartner)},
                          {QStringLiteral("verzekerden"), aHeeftPartner ? QStringLiteral("2") : QStringLiteral("0")}});
    t += aTabel.Kies(QStringLiteral("BelVerpanding"),
                     {{QStringLiteral("nietverpand"), JaNee(aRekening.BestaandePolisNietVerpand.getValue())}});
    c.AanvraagTekst = t;
    if (!bestaand)
        t += aTabel.Tekst(QStringLiteral("BelVerwijzing"));
    c.Tekst = t + aTabel.Tekst(QStringLiteral("BelWaarschuwing"));
    if (c.PeriodiekeStorting && *c.PeriodiekeStorting > 0.0)
        c.PremieTekst = aTabel.Tekst(QStringLiteral("PremiePer"), {{"premie", Centen(*c.PeriodiekeStorting)},
                                                                   {"termijn", TermijnNaam(c.PeriodiekeTermijn)}});
    return c;
}
