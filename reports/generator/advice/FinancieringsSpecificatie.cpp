#include "reports/generator/advice/FinancieringsSpecificatie.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelRapportKeuzes.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/FinancieringsSpecificatieRegels.h"
#include "reports/generator/advice/GeneratorTeksten.h"

#include <cmath>

namespace financieringsspecificatie {

namespace {

const QString kFsRegelPlus = QStringLiteral("_______________ +");
const QString kFsRegelMin = QStringLiteral("_______________ -");

// The number of hours as "#.0#": one or two decimals, no thousands
// separator, no digit before the comma when the whole part is 0.
QString fsUren(double anUren)
{
    QString tekst = formatBedragOpmaak(anUren, {BedragVorm::Centen, true, false, false, false, {}});
    tekst.remove(QLatin1Char('.'));
    if (tekst.endsWith(QLatin1Char('0')))
        tekst.chop(1);
    if (tekst.startsWith(QStringLiteral("0,")))
        tekst.remove(0, 1);
    else if (tekst.startsWith(QStringLiteral("-0,")))
        tekst.remove(1, 1);
    return tekst;
}

// The shared formulas of the objects with the same field names.
template <class F> double fsExtra(double anExtra, const F &f)
{
    return anExtra > 0 ? anExtra - f.getAfronding() : 0.0;
}

template <class F> double fsEigenGeld(const F &f)
{
    return f.EigenGeld.getValue() > 0 ? f.EigenGeld.getValue() + f.getAfronding() : 0.0;
}

template <class F> double fsReserves(const F &f)
{
    return f.EigenWoningReserve.getValue() + f.EigenWoningReservePartner.getValue();
}

template <class F> double fsInlossen(const F &f)
{
    return f.InlosBedragVerplichtingen.getValue() + f.InlosBox1KredietenClient.getValue() +
           f.InlosBox1KredietenPartner.getValue();
}

template <class F> double fsNHG(const F &f)
{
    return f.NHG.getValue() ? f.BorgtochtprovisieNHG.getValue() : 0.0;
}

template <class F> double fsPremies(const F &f)
{
    return f.WoonAOVKoopsom.getValue() + f.SchadeKoopsom.getValue();
}

template <class F> bool fsHeeftPremies(const F &f)
{
    return f.WoonAOVKoopsom.getValue() > 0 || f.SchadeKoopsom.getValue() > 0;
}

template <class F> double fsPremiestorting(const F &f)
{
    return f.NHG.getValue() && f.NHGStortingMeeFin.getValue() > 0 ? f.NHGStortingMeeFin.getValue()
                                                                    : 0.0;
}

template <class F> double fsAankoopOverig(const F &f)
{
    return fsPremies(f) + fsExtra(f.ExtraBedrag.getValue(), f) + fsPremiestorting(f);
}

template <class F> bool fsAankoopHeeftOverig(const F &f)
{
    return fsHeeftPremies(f) || f.ExtraBedrag.getValue() > 0 || f.NHGStortingMeeFin.getValue() > 0;
}

// A second mortgage and an increase: the renovation less own money, the
// extra box-3 amount and the amounts paid off.
template <class F> double fsBasisVerbouwing(const F &f)
{
    return f.Verbouwingsbedrag.getValue() - fsEigenGeld(f) + ExtraLeenbedragBox3(f) +
           fsInlossen(f) + f.BedragAfkoopExPartner.getValue() + f.BedragAfkoopErfpacht.getValue();
}

template <class F> double fsFinancieringVerbouwing(const F &f, double anAdvies)
{
    return f.NotariskostenHypotheek.getValue() + f.Taxatiekosten.getValue() + fsNHG(f) +
           f.OverigeFinancieringskosten.getValue() + f.Overdrachtsbelasting.getValue() +
           f.BereidstellingsProvisie.getValue() + f.KostenBouwDepot.getValue() + anAdvies;
}

} // namespace

// ---- Advice fees

double AdviesTotaal(const AdviesVergoedingArrayFieldT &someFees, double aBasis)
{
    return someFees.getTotaal(false, aBasis);
}

void AddAdviesvergoedingLines(LineListT &aLijst, const AdviesVergoedingArrayFieldT &someFees,
                              double aBasis)
{
    const double totaal = AdviesTotaal(someFees, aBasis);
    if (!(totaal > 0))
        return;
    const auto naamOf = [](const AdviesVergoedingDataT &aFee, const QString &aNaamMet,
                           const char *aAnders) {
        const QString naam = aFee.Naam.getValue();
        return (naam.isEmpty() ? KostTekst(aAnders) : naam + aNaamMet) + QStringLiteral("\t € ");
    };
    for (int i = 0; i < someFees.getCount(); ++i) {
        const AdviesVergoedingDataT &fee = someFees.getItems(i);
        const double uren = fee.AantalUur.getValue() * fee.Uurtarief.getValue();
        if (fee.AfsluitPercentage.getValue() > 0) {
            VoegBedragToe(aLijst, Opschrift("FinAfsluitprovisie", OpschriftT::Standaard),
                          totaal - AdviesTotaal(someFees, 0.0), BedragVormT::Centen, true, 0);
        } else if (fee.VastBedrag.getValue() > 0 || fee.VastBedragBox3.getValue() > 0) {
            if (fee.VastBedrag.getValue() > 0)
                VoegBedragToe(aLijst, naamOf(fee, QStringLiteral("*"), "FinAdviesvergoeding"),
                              fee.VastBedrag.getValue(), BedragVormT::Centen, false, 0);
            if (fee.VastBedragBox3.getValue() > 0)
                VoegBedragToe(aLijst, naamOf(fee, QString(), "FinAdviesvergoedingBox3"),
                              fee.VastBedragBox3.getValue(), BedragVormT::Centen, false, 0);
        } else if (uren > 0) {
            const QString waarde =
                BedragTekst(uren, BedragVormT::Centen) + QStringLiteral("  \t\t") +
                GeneratorTekst(QStringLiteral("FinUren"),
                               {{"uren", fsUren(fee.AantalUur.getValue())},
                                {"tarief", BedragTekst(fee.Uurtarief.getValue(), BedragVormT::Centen)}});
            aLijst.push_back(Word97LineT::CreateText(
                naamOf(fee, QStringLiteral("*"), "FinAdviesvergoedingUren"), waarde, 0, 0));
        }
    }
}

// ---- Shared subtotals

double ExtraBedragConsumptief(const NieuwbouwDataT &f) { return fsExtra(f.ExtraBedrag.getValue(), f); }
double ExtraBedragConsumptief(const BestaandeBouwDataT &f) { return fsExtra(f.ExtraBedrag.getValue(), f); }
double ExtraLeenbedragBox3(const TweedeHypotheekDataT &f) { return fsExtra(f.ExtraBedragBox3.getValue(), f); }
double ExtraLeenbedragBox3(const VerhogenDataT &f) { return fsExtra(f.ExtraBedragBox3.getValue(), f); }
double ExtraLeenbedragBox3(const OversluitenDataT &f) { return fsExtra(f.ExtraBedragBox3.getValue(), f); }
double InbrengEigenGeld(const NieuwbouwDataT &f) { return fsEigenGeld(f); }
double InbrengEigenGeld(const BestaandeBouwDataT &f) { return fsEigenGeld(f); }
double InbrengEigenGeld(const TweedeHypotheekDataT &f) { return fsEigenGeld(f); }
double InbrengEigenGeld(const VerhogenDataT &f) { return fsEigenGeld(f); }
double InbrengEigenGeld(const OversluitenDataT &f) { return fsEigenGeld(f); }

// ---- Purchases

double Aankoopkosten(const NieuwbouwDataT &f)
{
    const double koper = f.Koopvoorwaarde.getValue() == 0
                             ? f.Makelaarscourtage.getValue() + f.NotariskostenLevering.getValue()
                             : 0.0;
    return f.Aanneemsom.getValue() + koper + fsInlossen(f) + f.Meerwerk.getValue() +
           f.BedragAfkoopErfpacht.getValue() + f.OverigeAankoopkosten.getValue() +
           f.VolumeMeerwerk.getValue() + f.Box3HuidigeHypotheek.getValue();
}

double Aankoopkosten(const BestaandeBouwDataT &f)
{
    const double koper = f.Koopvoorwaarde.getValue() == 0
                             ? f.Makelaarscourtage.getValue() + f.NotariskostenLevering.getValue() +
                                   f.Overdrachtsbelasting.getValue()
                             : 0.0;
    return f.Koopsom.getValue() + koper + fsInlossen(f) + f.Verbouwingskosten.getValue() +
           f.BedragAfkoopErfpacht.getValue() + f.OverigeAankoopkosten.getValue() +
           f.Box3HuidigeHypotheek.getValue();
}

double Financieringskosten(const NieuwbouwDataT &f, double anAdviesTotaal)
{
    return f.NotariskostenHypotheek.getValue() + std::trunc(fsNHG(f)) + f.Renteverlies.getValue() +
           f.OverigeFinancieringskosten.getValue() + f.KostenBankgarantie.getValue() +
           f.BereidstellingsProvisie.getValue() + f.KostenBouwDepot.getValue() + anAdviesTotaal;
}

double Financieringskosten(const BestaandeBouwDataT &f, double anAdviesTotaal)
{
    return f.NotariskostenHypotheek.getValue() + f.Taxatiekosten.getValue() + fsNHG(f) +
           f.OverigeFinancieringskosten.getValue() + f.KostenBankgarantie.getValue() +
           f.BereidstellingsProvisie.getValue() + f.KostenBouwDepot.getValue() + anAdviesTotaal;
}

double OverigeKosten(const NieuwbouwDataT &f) { return fsAankoopOverig(f); }
double OverigeKosten(const BestaandeBouwDataT &f) { return fsAankoopOverig(f); }
bool HeeftOverigeKosten(const NieuwbouwDataT &f) { return fsAankoopHeeftOverig(f); }
bool HeeftOverigeKosten(const BestaandeBouwDataT &f) { return fsAankoopHeeftOverig(f); }

double MeeverhuisdeLeningdelen(const HuidigeSituatieFieldT &aSituatie)
{
    const HSKoopFieldT &koop = aSituatie.getHuidigeWoonsituatie().Koop;
    return koop.getMeeverhuisBedragBox1() + koop.getMeeverhuisBedragBox3();
}

double IngebrachtVermogen(const NieuwbouwDataT &f, double aMeeverhuisd)
{
    return fsEigenGeld(f) + aMeeverhuisd + fsReserves(f) + GefinancierdViaEDR(f);
}

double IngebrachtVermogen(const BestaandeBouwDataT &f)
{
    return fsEigenGeld(f) + fsReserves(f) + GefinancierdViaEDR(f);
}

// ---- Second mortgage, increase and refinancing

double Basiskosten(const TweedeHypotheekDataT &f) { return fsBasisVerbouwing(f); }
double Basiskosten(const VerhogenDataT &f) { return fsBasisVerbouwing(f); }

double Basiskosten(const OversluitenDataT &f)
{
    return ExtraLeenbedragBox3(f) + fsInlossen(f) + f.BedragAfkoopExPartner.getValue() +
           f.SchuldrestBox1.getValue() + f.SchuldrestBox3.getValue() +
           f.BedragAfkoopErfpacht.getValue();
}

double Financieringskosten(const TweedeHypotheekDataT &f, double anAdviesTotaal)
{
    return fsFinancieringVerbouwing(f, anAdviesTotaal);
}

double Financieringskosten(const VerhogenDataT &f, double anAdviesTotaal)
{
    return fsFinancieringVerbouwing(f, anAdviesTotaal);
}

double Financieringskosten(const OversluitenDataT &f, double anAdviesTotaal)
{
    return fsFinancieringVerbouwing(f, anAdviesTotaal) + f.Boeterente.getValue();
}

double OverigeKosten(const TweedeHypotheekDataT &f) { return fsPremies(f); }
double OverigeKosten(const VerhogenDataT &f) { return fsPremies(f); }
double OverigeKosten(const OversluitenDataT &f) { return fsPremies(f); }
bool HeeftOverigeKosten(const TweedeHypotheekDataT &f) { return fsHeeftPremies(f); }
bool HeeftOverigeKosten(const VerhogenDataT &f) { return fsHeeftPremies(f); }
bool HeeftOverigeKosten(const OversluitenDataT &f) { return fsHeeftPremies(f); }
double IngebrachtVermogen(const TweedeHypotheekDataT &f) { return fsReserves(f) + GefinancierdViaEDR(f); }
double IngebrachtVermogen(const VerhogenDataT &f) { return fsReserves(f) + GefinancierdViaEDR(f); }
double IngebrachtVermogen(const OversluitenDataT &f)
{
    return fsEigenGeld(f) + fsReserves(f) + GefinancierdViaEDR(f);
}

// ---- The pieces of the lines

QString KostTekst(const char *aSleutel)
{
    return GeneratorTekst(QString::fromLatin1(aSleutel));
}

QString Opschrift(const char *aSleutel, OpschriftT aVorm)
{
    switch (aVorm) {
    case OpschriftT::Standaard:
        return KostTekst(aSleutel) + QStringLiteral("\t € ");
    case OpschriftT::Kort:
        return KostTekst(aSleutel) + QStringLiteral("\t €");
    case OpschriftT::Kaal:
        break;
    }
    return KostTekst(aSleutel);
}

QString BedragTekst(double aBedrag, BedragVormT aVorm)
{
    switch (aVorm) {
    case BedragVormT::HeelTab:
        return FormatBedrag(true, false, true, aBedrag);
    case BedragVormT::Centen:
        return FormatBedragCenten(true, false, true, false, aBedrag);
    case BedragVormT::CentenTab:
        break;
    }
    return FormatBedragCenten(true, false, true, true, aBedrag);
}

void VoegBedragToe(LineListT &aLijst, const QString &aLabel, double aBedrag, BedragVormT aVorm,
                   bool aNulTonen, int aStijl)
{
    aLijst.push_back(Word97LineT::CreateAmount(true, aLabel, aBedrag, aStijl, 0, false, aNulTonen,
                                               aVorm != BedragVormT::HeelTab,
                                               aVorm != BedragVormT::Centen));
}

void VoegLijnToe(LineListT &aLijst, RegelSoortT aSoort, const QString &aTekst, int aStijl)
{
    const auto regel = [&aLijst](const QString &aLabel, const QString &aTweede, const QString &aDerde) {
        aLijst.push_back(Word97LineT::Create(aLabel, aTweede, aDerde, 0, 0));
    };
    switch (aSoort) {
    case RegelSoortT::Kop:
        aLijst.push_back(Word97LineT::CreateLabel(aTekst, aStijl, 0));
        break;
    case RegelSoortT::Blanco:
        aLijst.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));
        break;
    case RegelSoortT::Leeg:
        regel(QString(), QString(), QString());
        break;
    case RegelSoortT::RegelPlus:
        regel(QString(), QString(), kFsRegelPlus);
        break;
    case RegelSoortT::RegelPlusTab:
        regel(QStringLiteral("\t"), QString(), kFsRegelPlus);
        break;
    case RegelSoortT::RegelPlusSpatie:
        regel(QString(), QStringLiteral(" "), kFsRegelPlus);
        break;
    case RegelSoortT::RegelMin:
        regel(QString(), QString(), kFsRegelMin);
        break;
    case RegelSoortT::RegelMinTab:
        regel(QStringLiteral("\t"), QString(), kFsRegelMin);
        break;
    case RegelSoortT::RegelMinSpatie:
        regel(QString(), QStringLiteral(" "), kFsRegelMin);
        break;
    default:
        break;
    }
}

void VoegEnergieToe(LineListT &aLijst, RegelSoortT aSoort, const char *aSleutel, double aBedrag,
                    double anEnergie)
{
    const bool incl = anEnergie > 0;
    // With provisions the amount is whole with a tab before ",-"; without,
    // the extra work keeps that form and a renovation is written plainly.
    const QString bedrag = incl || aSoort == RegelSoortT::EnergieMeerwerk
                               ? FormatBedrag(true, false, true, aBedrag)
                               : FormatBedrag(true, false, false, aBedrag);
    const QString noot =
        incl ? QStringLiteral("\t\t") +
                   GeneratorTekst(QStringLiteral("FinEnergieIncl"),
                                  {{"bedrag", FormatBedrag(true, true, false, anEnergie)}})
             : QStringLiteral("\t\t\t") + KostTekst("FinEnergieGeen");
    const QString opschrift = KostTekst(aSleutel);
    switch (aSoort) {
    case RegelSoortT::EnergieMeerwerk:
        aLijst.push_back(
            Word97LineT::CreateLabel(opschrift + QStringLiteral("\t €\t") + bedrag + noot, 0, 0));
        break;
    case RegelSoortT::EnergieVerbouwingTekst:
        aLijst.push_back(Word97LineT::CreateText(Opschrift(aSleutel, OpschriftT::Standaard),
                                                 bedrag + noot, 0, 0));
        break;
    default:
        aLijst.push_back(Word97LineT::CreateLabel(
            opschrift + (incl ? QStringLiteral("\t €") : QStringLiteral("\t €\t")) + bedrag + noot,
            0, 0));
        break;
    }
}

const AdviesVergoedingArrayFieldT &Adviesvergoedingen(const HypotheekBerekeningItemDataT &anItem)
{
    return anItem.Adviesvergoedingen;
}

} // namespace financieringsspecificatie
