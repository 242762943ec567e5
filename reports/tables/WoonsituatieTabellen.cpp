#include "reports/tables/WoonsituatieTabellen.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/WoningOZB.h"
#include "model/WoningWaardenNaAdvies.h"

#include <vector>

namespace {

const QString kWsLeeg = QStringLiteral("   "); // keeps an otherwise empty line visible

enum WsSoortT
{
    wsInwonend = 0,
    wsKoop = 1,
    wsHuur = 2,
};

QString wsSoortTekst(const DataEnumerationFieldT &aSoort)
{
    if (aSoort.isNull())
        return {};
    switch (aSoort.getValue()) {
    case wsInwonend:
        return QStringLiteral("inwonend");
    case wsKoop:
        return QStringLiteral("koopwoning");
    case wsHuur:
        return QStringLiteral("huurwoning");
    }
    return {};
}

QString wsJaNee(bool aWaarde)
{
    return aWaarde ? QStringLiteral("Ja") : QStringLiteral("Nee");
}

QString wsBedrag(double anAmount)
{
    return FormatBedragKaal(anAmount, true);
}

// The WOZ raise is a percentage on the page, as the rent's indexation is.
QString wsPercentage(double aPercentage)
{
    return FloatToText(aPercentage) + u'%';
}

// Service charges are entered per month; beside the yearly and value rows
// the amount alone would read as a year's, and "€ 0" as a charge.
QString wsServicekosten(double aPerMaand)
{
    // A month's charge is paid to the cent: its cents are printed.
    return aPerMaand > 0.0 ? FormatBedragAlsNodigCenten(aPerMaand, true) + QStringLiteral(" per maand")
                           : QStringLiteral("geen");
}

const QStringList kWsEigenaarLabels = {kWsLeeg,
                                       QStringLiteral("Woningtype"),
                                       QStringLiteral("Marktwaarde"),
                                       QStringLiteral("WOZ-waarde"),
                                       QStringLiteral("Ophoging WOZ"),
                                       QStringLiteral("OZB"),
                                       QStringLiteral("Servicekosten"),
                                       QStringLiteral("Bouwjaar"),
                                       kWsLeeg,
                                       QStringLiteral("Erfpacht aanwezig")};
const QStringList kWsErfpachtLabels = {QStringLiteral("Canon per jaar"),
                                       QStringLiteral("Afgekocht tot"),
                                       QStringLiteral("Einddatum contract")};
const QStringList kWsHuurLabels = {kWsLeeg, QStringLiteral("Huurinformatie"),
                                   QStringLiteral("Huurindexatie")};

// The owner rows of a home: the owner part of a current home and the new
// property have the same fields.
// aMarktwaarde is the value to print: a home's own, or for the home of the
// advice the collateral's (after a renovation the advice finances).
// The current home's values today, as it was typed.
WoningWaardenT vandaag(const HSKoopFieldT &aKoop)
{
    return {aKoop.VVW.getValue(), aKoop.WOZwaarde.getValue(), OZBPerJaar(aKoop)};
}

// The home's own facts with the values it has in the column's situation
// (today's, or those after the advice's renovation).
template <class Woning> QStringList wsEigenaarWaarden(const Woning &aWoning, const WoningWaardenT &aWaarden)
{
    return {kWsLeeg,
            aWoning.SoortWoning.getDisplayName(),
            wsBedrag(aWaarden.marktwaarde),
            wsBedrag(aWaarden.wozWaarde),
            wsPercentage(aWoning.OphogingWOZ.getValue()),
            wsBedrag(aWaarden.ozbPerJaar),
            wsServicekosten(aWoning.ServiceKosten.getValue()),
            IntToTextOrOnbekend(aWoning.Bouwjaar.getValue()),
            kWsLeeg,
            wsJaNee(aWoning.Erfpacht.getValue())};
}

template <class Woning> QStringList wsErfpachtWaarden(const Woning &aWoning)
{
    return {wsBedrag(aWoning.Erfpachtcanon.getValue()),
            TabelDatum(aWoning.ErfpachtAfgekochtTot.getValue()),
            TabelDatum(aWoning.Erfpachteinddatum.getValue())};
}

// Appends one row per label (column 0) and answers the first new row.
int wsVoegBlokToe(FilledInReportTableT &aTabel, const QStringList &aLabels)
{
    const int eerste = aTabel.getRowCount();
    for (const QString &label : aLabels)
        aTabel.setCellTexts(0, AddRow(aTabel), label);
    return eerste;
}

void wsVulKolom(FilledInReportTableT &aTabel, int aKolom, int aEersteRij,
                const QStringList &aWaarden)
{
    for (int i = 0; i < aWaarden.size(); ++i)
        aTabel.setCellTexts(aKolom, aEersteRij + i, aWaarden[i]);
}

// One person of the current situation.
struct WsPersoonT
{
    int Kolom = 1;
    bool Schrijven = false; // the person has a column of its own
    int Soort = -1;
    const PersoonsGegevensFieldT *Gegevens = nullptr;
    const HuidigeWoonsituatieFieldT *Woning = nullptr;
    QString SoortTekst;

    bool huurt() const { return Soort == wsHuur; }
    bool koopt() const { return Soort == wsKoop; }
    bool erfpacht() const { return koopt() && Woning->Koop.Erfpacht.getValue(); }
};

WsPersoonT wsPersoon(const HuidigeSituatieDataT &aSituatie, bool aClient, bool aTelt,
                     bool aSchrijven)
{
    const SpecificatieOnderpandFieldT &specificatie = aSituatie.getSpecificatie();
    const DataEnumerationFieldT &soort =
        aClient ? specificatie.HuidigeWoonSituatieClient : specificatie.HuidigeWoonSituatiePartner;
    WsPersoonT persoon;
    persoon.Kolom = aClient ? 1 : 2;
    persoon.Schrijven = aSchrijven;
    persoon.Soort = aTelt && !soort.isNull() ? soort.getValue() : -1;
    persoon.SoortTekst = wsSoortTekst(soort);
    persoon.Gegevens = aClient ? &aSituatie.AlgemeneGegevens.getClientGegevens()
                               : &aSituatie.AlgemeneGegevens.getPartnerGegevens();
    persoon.Woning = aClient ? &aSituatie.HuidigeWoonsituatieClient.getHuidigeWoonsituatie()
                             : &aSituatie.HuidigeWoonsituatiePartner.getHuidigeWoonsituatie();
    return persoon;
}

QStringList wsAdres(const QString &anAdresregel, const QString &aPostcode, const QString &aPlaats)
{
    return {anAdresregel, aPostcode + QStringLiteral("  ") + aPlaats};
}

} // namespace

ReportT::TablePtr CreateTabelWoonsituatie(const HuidigeSituatieFieldT &aSituatie)
{
    const HuidigeSituatieDataT &situatie = aSituatie.getHuidigeSituatie();
    const bool hp = situatie.heeftPartner();
    const bool samen =
        hp && situatie.AlgemeneGegevens.getAnalyseAlgemeen().PartnerHeeftAdresClient.getValue();
    const bool apart = hp && !samen;
    const std::vector<WsPersoonT> personen = {wsPersoon(situatie, true, true, true),
                                              wsPersoon(situatie, false, hp, apart)};

    auto tabel = std::make_unique<FilledIn3Col2FixedReportTableT>(4);
    tabel->basic = true;
    tabel->frame = false;
    tabel->setCellTexts(0, 0, kWsLeeg);
    tabel->setCellTexts(1, 0,
                        samen ? QStringLiteral("Cliënt en partner") : QStringLiteral("Cliënt"));
    tabel->setCellTextsBold(1, 0, true);
    if (apart) {
        tabel->setCellTexts(2, 0, QStringLiteral("Partner"));
        tabel->setCellTextsBold(2, 0, true);
    }
    wsVulKolom(*tabel, 0, 1, {QStringLiteral("Adres"), QString(), QStringLiteral("Soort woning")});
    for (const WsPersoonT &persoon : personen)
        if (persoon.Schrijven)
            wsVulKolom(*tabel, persoon.Kolom, 1,
                       wsAdres(persoon.Gegevens->getAdresregel(),
                               persoon.Gegevens->Postcode.getValue(),
                               persoon.Gegevens->Plaats.getValue()) +
                           QStringList{persoon.SoortTekst});

    if (personen[0].huurt() || personen[1].huurt()) {
        const int eerste = wsVoegBlokToe(*tabel, kWsHuurLabels);
        for (const WsPersoonT &persoon : personen)
            if (persoon.Schrijven && persoon.huurt())
                wsVulKolom(*tabel, persoon.Kolom, eerste,
                           {kWsLeeg, wsBedrag(persoon.Woning->Huur.Huur.getValue()),
                            wsPercentage(persoon.Woning->Huur.Stijging.getValue())});
    }
    if (personen[0].koopt() || personen[1].koopt()) {
        const bool erfpacht = personen[0].erfpacht() || personen[1].erfpacht();
        const int eerste = wsVoegBlokToe(*tabel, erfpacht ? kWsEigenaarLabels + kWsErfpachtLabels
                                                          : kWsEigenaarLabels);
        for (const WsPersoonT &persoon : personen)
            if (persoon.Schrijven && persoon.koopt())
                wsVulKolom(*tabel, persoon.Kolom, eerste,
                           wsEigenaarWaarden(persoon.Woning->Koop, vandaag(persoon.Woning->Koop)) +
                               (persoon.erfpacht() ? wsErfpachtWaarden(persoon.Woning->Koop) : QStringList{}));
    }
    return tabel;
}

ReportT::TablePtr CreateTabelWoonsituatieToekomst(const HuidigeSituatieFieldT &aSituatie,
                                                  const HypotheekBerekeningItemDataT &anItem)
{
    const HuidigeSituatieDataT &situatie = aSituatie.getHuidigeSituatie();
    auto tabel = std::make_unique<FilledInReportTableT>(0, 2);
    tabel->basic = true;
    tabel->frame = false;
    wsVoegBlokToe(*tabel, QStringList{kWsLeeg, QStringLiteral("Adres"), QString(),
                                      QStringLiteral("Soort woning")} +
                              kWsEigenaarLabels);
    tabel->setCellTexts(1, 0, QStringLiteral("Toekomstig"));
    tabel->setCellTextsBold(1, 0, true);

    QStringList waarden;
    QStringList slot; // energy label, bank guarantee, own occupation, valuation report
    bool erfpacht = false;
    if (anItem.isBestaandeWoning()) {
        const PersoonsGegevensFieldT &client = situatie.AlgemeneGegevens.getClientGegevens();
        const HSKoopFieldT &koop = situatie.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        waarden =
            wsAdres(client.getAdresregel(), client.Postcode.getValue(), client.Plaats.getValue()) +
            QStringList{QStringLiteral("koopwoning")} + wsEigenaarWaarden(koop, WoningWaardenNaAdvies(anItem, aSituatie));
        erfpacht = koop.Erfpacht.getValue();
        if (erfpacht)
            waarden += wsErfpachtWaarden(koop);
        // The label typed with the current home; a home without one typed
        // has its label unknown.
        const EnergielabelFieldT &energielabel = OnderpandEnergielabel(anItem, aSituatie);
        const QString label = energielabel.isNull() ? QStringLiteral("onbekend") : energielabel.getDisplayName();
        slot = {label, QString(), QStringLiteral("Ja"),
                wsJaNee(koop.TaxatieRapportAanwezig.getValue())};
    } else {
        const OnderpandItemDataT &onderpand =
            situatie.OnderpandGegevens.getOnderpand().getOnderpandItem();
        waarden = wsAdres(onderpand.getAdresregel(), onderpand.Postcode.getValue(),
                          onderpand.Plaats.getValue()) +
                  QStringList{QStringLiteral("koopwoning")} +
                  wsEigenaarWaarden(onderpand, WoningWaardenNaAdvies(anItem, aSituatie));
        erfpacht = onderpand.Erfpacht.getValue();
        if (erfpacht)
            waarden += wsErfpachtWaarden(onderpand);
        slot = {OnderpandEnergielabel(anItem, aSituatie).getDisplayName(), wsJaNee(onderpand.Bankgarantie.getValue()),
                QStringLiteral("Ja"), wsJaNee(onderpand.TaxatieRapportAanwezig.getValue())};
    }
    if (erfpacht)
        wsVoegBlokToe(*tabel, kWsErfpachtLabels);
    wsVoegBlokToe(*tabel,
                  {kWsLeeg, QStringLiteral("Energielabel"), QStringLiteral("Bankgarantie"),
                   QStringLiteral("Eigen bewoning"), QStringLiteral("Taxatierapport aanwezig")});
    wsVulKolom(*tabel, 1, 1, waarden + QStringList{kWsLeeg} + slot);
    return tabel;
}
