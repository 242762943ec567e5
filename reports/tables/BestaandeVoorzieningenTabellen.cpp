#include "reports/tables/BestaandeVoorzieningenTabellen.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "reports/tables/AdviesPolisRegels.h"

#include <array>

namespace bestaande_voorzieningen {

// Amounts in columns 4 and 5 to the right.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn == 4 || aColumn == 5 ? catRightJustify : catLeftJustify;
    }
};

} // namespace bestaande_voorzieningen

namespace opgegeven_vermogen {

// Amounts in columns 3 and 4 to the right.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn == 3 || aColumn == 4 ? catRightJustify : catLeftJustify;
    }
};

} // namespace opgegeven_vermogen

namespace {

const QString kVoorzieningEenmalig = QStringLiteral("Eenmalig");

// One line of the provisions table, columns 0 to 7.
using VoorzieningRegelT = std::array<QString, 8>;

void schrijfVoorzieningRegel(FilledInReportTableT &aTabel, const VoorzieningRegelT &aRegel)
{
    const int rij = AddRow(aTabel);
    for (int kolom = 0; kolom < int(aRegel.size()); ++kolom)
        aTabel.setCellTexts(kolom, rij, aRegel[size_t(kolom)]);
}

QString fiscaleBox(bool aBox1)
{
    return aBox1 ? QStringLiteral("1") : QStringLiteral("3");
}

void schrijfBancaireLijfrente(FilledInReportTableT &aTabel, const LijfrenteDataT &aLijfrente, PremieSommenT &aSommen)
{
    const double premie = aLijfrente.OpbouwAankoopPremie.getValue();
    const double aankoop = aLijfrente.OpbouwAankoopBedrag.getValue();
    const int termijn = aLijfrente.OpbouwTermijn.getValue();
    const QString termijnNaam = aLijfrente.OpbouwTermijn.getDisplayName();
    QString bedrag = TabelBedrag(0);
    QString betaling = termijnNaam;
    if (premie > 0 && aankoop > 0) {
        bedrag = TabelTermijnbedrag(premie) + QStringLiteral("/") + TabelBedrag(aankoop);
        betaling = termijnNaam + QStringLiteral("/") + kVoorzieningEenmalig;
        aSommen.Eenmalig += aankoop;
        aSommen.telOpbouwTermijn(premie, termijn);
    } else if (premie > 0) {
        bedrag = TabelTermijnbedrag(premie);
        aSommen.telOpbouwTermijn(premie, termijn);
    } else if (aankoop > 0) {
        bedrag = TabelBedrag(aankoop);
        betaling = kVoorzieningEenmalig;
        aSommen.Eenmalig += aankoop;
    }
    schrijfVoorzieningRegel(aTabel, {QStringLiteral("Bancaire Lijfrente"), aLijfrente.OpbouwProductNaam.getValue(),
                                     aLijfrente.OpbouwVerzekerden.getDisplayName(),
                                     aLijfrente.OpbouwMaatschappij.getValue(),
                                     TabelBedrag(aLijfrente.OpbouwEindkapitaal.getValue()), bedrag, betaling,
                                     QStringLiteral("1")});
}

// The three annuity passes over the counted annuities.
void schrijfLijfrentes(FilledInReportTableT &aTabel, const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                       PremieSommenT &aSommen)
{
    LijstLezerT<LijfrenteDataT> lezer;
    const int aantal = aVoorzieningen.AantalBestaandeLijfrentesNew.getValue();
    for (int i = 0; i < aantal; ++i) {
        const LijfrenteDataT &lijfrente = lezer.item(aVoorzieningen.BestaandeLijfrentesNew, i);
        if (lijfrente.isBancair.getValue() && lijfrente.isOpbouw.getValue())
            schrijfBancaireLijfrente(aTabel, lijfrente, aSommen);
    }
    for (int i = 0; i < aantal; ++i) {
        const LijfrenteDataT &lijfrente = lezer.item(aVoorzieningen.BestaandeLijfrentesNew, i);
        if (!lijfrente.isOpbouw.getValue() || lijfrente.isBancair.getValue())
            continue;
        aSommen.telOpbouwTermijn(lijfrente.OpbouwAankoopPremie.getValue(), lijfrente.OpbouwTermijn.getValue());
        schrijfVoorzieningRegel(
            aTabel,
            {QStringLiteral("Lijfrenteverzekering"), lijfrente.OpbouwProductNaam.getValue(),
             lijfrente.OpbouwVerzekerden.getDisplayName(), lijfrente.OpbouwMaatschappij.getValue(),
             TabelBedrag(lijfrente.OpbouwEindkapitaal.getValue()),
             TabelTermijnbedrag(lijfrente.OpbouwAankoopPremie.getValue()),
             lijfrente.OpbouwTermijn.getDisplayName(), QStringLiteral("1")});
    }
    for (int i = 0; i < aantal; ++i) {
        const LijfrenteDataT &lijfrente = lezer.item(aVoorzieningen.BestaandeLijfrentesNew, i);
        if (!lijfrente.isUitkering.getValue())
            continue;
        aSommen.Eenmalig += lijfrente.UitkeringKoopsom.getValue();
        schrijfVoorzieningRegel(aTabel, {QStringLiteral("Uitgestelde lijfrente uitkering"),
                                         lijfrente.UitkeringProductNaam.getValue(),
                                         lijfrente.UitkeringVerzekerden.getDisplayName(),
                                         lijfrente.UitkeringMaatschappij.getValue(),
                                         TabelBedrag(lijfrente.UitkeringBedrag.getValue()),
                                         TabelBedrag(lijfrente.UitkeringKoopsom.getValue()), kVoorzieningEenmalig,
                                         QStringLiteral("1")});
    }
}

void schrijfPolissen(FilledInReportTableT &aTabel, const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                     PremieSommenT &aSommen)
{
    LijstLezerT<GemengdeVerzekeringDataT> polissen;
    for (int i = 0; i < aVoorzieningen.AantalBestaandeLevenPolissen.getValue(); ++i) {
        const GemengdeVerzekeringDataT &polis = polissen.item(aVoorzieningen.BestaandeLevenPolissen, i);
        const bool kew = polis.FiscaleBehandeling.getValue() == 2;
        aSommen.telTermijn(polis.Premie.getValue(), polis.Termijn.getValue());
        schrijfVoorzieningRegel(
            aTabel, {kew ? QStringLiteral("KEW") : QStringLiteral("Levensverzekering"),
                     polis.BestaandeProduktnaam.getValue(), polis.Verzekerden.getDisplayName(),
                     polis.BestaandeMaatschappijNaam.getValue(),
                     TabelBedrag(polis.KapitaalBijLeven.getValue()),
                     TabelTermijnbedrag(polis.Premie.getValue()), polis.Termijn.getDisplayName(),
                     fiscaleBox(kew)});
    }
    for (int i = 0; i < aVoorzieningen.AantalBestaandeSpaarPolissen.getValue(); ++i) {
        const GemengdeVerzekeringDataT &polis = polissen.item(aVoorzieningen.BestaandeSpaarPolissen, i);
        const bool bankspaar = polis.IsBankspaar.getValue();
        aSommen.telTermijn(polis.Premie.getValue(), polis.Termijn.getValue());
        schrijfVoorzieningRegel(
            aTabel, {bankspaar ? QStringLiteral("SEW") : QStringLiteral("Spaarverzekering"),
                     polis.BestaandeProduktnaam.getValue(), polis.Verzekerden.getDisplayName(),
                     polis.BestaandeMaatschappijNaam.getValue(),
                     TabelBedrag(polis.KapitaalBijLeven.getValue()),
                     TabelTermijnbedrag(polis.Premie.getValue()), polis.Termijn.getDisplayName(),
                     fiscaleBox(bankspaar || polis.FiscaleBehandeling.getValue() == 2)});
    }
    LijstLezerT<BeleggingsrekeningDataT> rekeningen;
    LijstLezerT<ExtraStortingDataT> stortingen;
    for (int i = 0; i < aVoorzieningen.AantalBestaandeBeleggingsRekeningen.getValue(); ++i) {
        const BeleggingsrekeningDataT &rekening = rekeningen.item(aVoorzieningen.BestaandeBeleggingsRekeningen, i);
        const ExtraStortingDataT &storting = stortingen.item(rekening.ExtraStortingen, 0);
        aSommen.telTermijn(storting.Bedrag.getValue(), storting.Termijn.getValue());
        schrijfVoorzieningRegel(
            aTabel,
            {rekening.isBEW.getValue() ? QStringLiteral("BEW")
                                       : QStringLiteral("Beleggingshypotheek"),
             rekening.VrijeProductNaam.getValue(), rekening.Eigenaar.getDisplayName(),
             rekening.VrijeMaatschappijNaam.getValue(), TabelBedrag(rekening.Einddoel.getValue()),
             TabelTermijnbedrag(storting.Bedrag.getValue()), storting.Termijn.getDisplayName(),
             fiscaleBox(rekening.FiscaleBehandeling.getValue() == 2)});
    }
    LijstLezerT<RisicoVerzekeringDataT> risicoPolissen;
    for (int i = 0; i < aVoorzieningen.AantalBestaandeRisicoPolissen.getValue(); ++i) {
        const RisicoVerzekeringDataT &polis = risicoPolissen.item(aVoorzieningen.BestaandeRisicoPolissen, i);
        aSommen.telTermijn(polis.Premie.getValue(), polis.Termijn.getValue());
        schrijfVoorzieningRegel(
            aTabel, {QStringLiteral("ORV"), polis.VrijeProduktnaam.getValue(),
                     polis.Verzekerden.getDisplayName(), polis.BestaandMaatschappij.getValue(),
                     RisicoVerzekerdBedrag(polis), TabelTermijnbedrag(polis.Premie.getValue()),
                     polis.Termijn.getDisplayName(), QStringLiteral("3")});
    }
    LijstLezerT<AOVDataT> aovPolissen;
    for (int i = 0; i < aVoorzieningen.AantalBestaandeAOVPolissen.getValue(); ++i) {
        const AOVDataT &polis = aovPolissen.item(aVoorzieningen.BestaandeAOVPolissen, i);
        const double premie = polis.Premie.getValue() + polis.PremieWW.getValue() + polis.PremieEA.getValue() +
                              polis.PremieNB.getValue() + polis.BestaandPremie.getValue();
        aSommen.telTermijn(premie, polis.PremieTermijn.getValue());
        schrijfVoorzieningRegel(
            aTabel, {QStringLiteral("WLV/AOV"), polis.BestaandProduct.getValue(),
                     polis.Verzekerden.getDisplayName(), polis.BestaandMaatschappij.getValue(),
                     TabelBedrag(polis.VerzekerdBedragWW.getValue() +
                                 polis.BestaandVerzekerdBedragClient.getValue()),
                     TabelTermijnbedrag(premie), polis.PremieTermijn.getDisplayName(),
                     fiscaleBox(polis.AOaftrekken.getValue())});
    }
}

// Adds a row with a text in column 0, an amount and a term text.
void schrijfSomRegel(FilledInReportTableT &aTabel, const char *aLabel, int aBedragKolom, double aBedrag,
                     const QString &aTermijn)
{
    const int rij = AddRow(aTabel);
    aTabel.setCellTexts(0, rij, QString::fromUtf8(aLabel));
    aTabel.setCellTexts(aBedragKolom, rij, TabelBedrag(aBedrag));
    aTabel.setCellTexts(aBedragKolom + 1, rij, aTermijn);
}

// A child is a son or a daughter, not "Man" or "Vrouw"; unknown stays empty.
QString KindGeslachtTekst(const KindDataT &aKind)
{
    if (aKind.Geslacht.isNull())
        return QString();
    switch (aKind.Geslacht.getValue()) {
    case 0:
        return QStringLiteral("Zoon");
    case 1:
        return QStringLiteral("Dochter");
    default:
        return QString();
    }
}

void vulKindKolom(FilledInReportTableT &aTabel, int aKolom, int aEersteRij, const KindDataT &aKind)
{
    aTabel.setCellTexts(aKolom, aEersteRij, aKind.Roepnaam.getValue());
    aTabel.setCellTexts(aKolom, aEersteRij + 1, KindGeslachtTekst(aKind));
    aTabel.setCellTexts(aKolom, aEersteRij + 2, TabelDatum(aKind.GeboorteDatum.getValue()));
}

} // namespace

void PremieSommenT::telTermijn(double anAmount, int aTermijn)
{
    switch (aTermijn) {
    case 1:
        Maand += anAmount;
        break;
    case 2:
        Maand += anAmount * 13.0 / 12.0;
        break;
    case 3:
        Kwartaal += anAmount;
        break;
    case 4:
        Halfjaar += anAmount;
        break;
    case 5:
        Jaar += anAmount;
        break;
    case 0:
        Eenmalig += anAmount;
        break;
    default: // premium-free
        break;
    }
}

void PremieSommenT::telOpbouwTermijn(double anAmount, int anOpbouwTermijn)
{
    switch (anOpbouwTermijn) {
    case 4:
        Maand += anAmount;
        break;
    case 3:
        Kwartaal += anAmount;
        break;
    case 2:
        Halfjaar += anAmount;
        break;
    case 1:
        Jaar += anAmount;
        break;
    default:
        break;
    }
}

double PremieSommenT::gemiddeldPerMaand() const
{
    return Maand + Kwartaal / 3.0 + Halfjaar / 6.0 + Jaar / 12.0;
}

ReportT::TablePtr CreateTabelSamenvattingBestaandeVoorzieningen(const HuidigeSituatieFieldT &aSituatie)
{
    const AnalyseBestaandeVoorzieningenDataT &voorzieningen =
        aSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    const int aantal = voorzieningen.AantalBestaandeLevenPolissen.getValue() +
                       voorzieningen.AantalBestaandeSpaarPolissen.getValue() +
                       voorzieningen.AantalBestaandeBeleggingsRekeningen.getValue() +
                       voorzieningen.AantalBestaandeRisicoPolissen.getValue() +
                       voorzieningen.AantalBestaandeAOVPolissen.getValue() +
                       voorzieningen.AantalBestaandeLijfrentesNew.getValue();
    if (aantal <= 0)
        return std::make_unique<bestaande_voorzieningen::FOFilledInReportTableT>(8, 8);

    auto tabel = std::make_unique<bestaande_voorzieningen::FOFilledInReportTableT>(0, 8);
    tabel->basic = false;
    tabel->fontsize = 8;
    schrijfVoorzieningRegel(*tabel, {QStringLiteral("Soort product"), QStringLiteral("Naam product"),
                                     QStringLiteral("Verzekerde(n)"), QStringLiteral("Naam maatschappij"),
                                     QStringLiteral("Verzekerd- of doelbedrag"),
                                     QStringLiteral("Premie/inleg en/of Koopsom"),
                                     QStringLiteral("Betaling (periodiek)"), QStringLiteral("Belasting Box")});
    PremieSommenT sommen;
    schrijfPolissen(*tabel, voorzieningen, sommen);
    schrijfLijfrentes(*tabel, voorzieningen, sommen);
    AddRow(*tabel);
    if (sommen.gemiddeldPerMaand() > 0)
        schrijfSomRegel(*tabel, "Gemiddeld", 5, sommen.gemiddeldPerMaand(), QStringLiteral("Maand"));
    if (sommen.Eenmalig > 0)
        schrijfSomRegel(*tabel, "Totaal", 5, sommen.Eenmalig, kVoorzieningEenmalig);
    return tabel;
}

ReportT::TablePtr CreateTabelSamenvattingOpgegevenVermogen(const HuidigeSituatieFieldT &aSituatie)
{
    const AnalyseBestaandeVoorzieningenDataT &voorzieningen =
        aSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    if (!voorzieningen.heeftVermogen())
        return nullptr;

    auto tabel = std::make_unique<opgegeven_vermogen::FOFilledInReportTableT>(1, 6);
    tabel->basic = false;
    const std::array<const char *, 6> kop = {"Soort vermogen", "Omschrijving vermogen", "Eigenaar(n)",
                                             "Huidige waarde / jaarlijkse opbrengst", "Inleg",
                                             "Betaling (periodiek)"};
    for (int kolom = 0; kolom < int(kop.size()); ++kolom)
        tabel->setCellTexts(kolom, 0, QString::fromUtf8(kop[size_t(kolom)]));

    PremieSommenT sommen;
    LijstLezerT<AnalyseHuidigVermogenDataT> lezer;
    auto schrijf = [&](const AnalyseHuidigVermogenDataT &aVermogen, const QString &aWaarde, const QString &anInleg,
                       const QString &aBetaling) {
        const int rij = AddRow(*tabel);
        const std::array<QString, 6> cellen = {aVermogen.VermogenSoort.getDisplayName(),
                                               aVermogen.Omschrijving.getValue(),
                                               aVermogen.Eigenaar.getDisplayName(), aWaarde, anInleg, aBetaling};
        for (int kolom = 0; kolom < int(cellen.size()); ++kolom)
            tabel->setCellTexts(kolom, rij, cellen[size_t(kolom)]);
    };
    for (const auto *lijst : {&voorzieningen.BestaandeSpaartegoeden, &voorzieningen.BestaandeAandelentegoeden}) {
        const int aantal = lijst == &voorzieningen.BestaandeSpaartegoeden
                               ? voorzieningen.AantalBestaandeSpaartegoeden.getValue()
                               : voorzieningen.AantalBestaandeAandelentegoeden.getValue();
        for (int i = 0; i < aantal; ++i) {
            const AnalyseHuidigVermogenDataT &vermogen = lezer.item(*lijst, i);
            // Only periodic deposits count towards the monthly average.
            if (vermogen.TermijnInleg.getValue() != 0)
                sommen.telTermijn(vermogen.PeriodiekeInleg.getValue(), vermogen.TermijnInleg.getValue());
            schrijf(vermogen, TabelBedrag(vermogen.HuidigeWaarde.getValue()),
                    TabelTermijnbedrag(vermogen.PeriodiekeInleg.getValue()),
                    vermogen.TermijnInleg.getDisplayName());
        }
    }
    for (int i = 0; i < voorzieningen.AantalBestaandeOnroerendgoed.getValue(); ++i) {
        const AnalyseHuidigVermogenDataT &vermogen = lezer.item(voorzieningen.BestaandeOnroerendgoed, i);
        schrijf(vermogen, TabelBedrag(vermogen.JaarlijkseOpbrengst.getValue()), QStringLiteral("n.v.t."),
                QStringLiteral("n.v.t."));
    }
    // Without a periodic deposit an average of "€ 0,-" says nothing: the
    // table ends with its last asset.
    if (sommen.gemiddeldPerMaand() > 0) {
        AddRow(*tabel);
        schrijfSomRegel(*tabel, "Gemiddeld", 4, sommen.gemiddeldPerMaand(), QStringLiteral("Maand"));
    }
    return tabel;
}

ReportT::TablePtr CreateTabelKinderen(const HuidigeSituatieFieldT &aSituatie)
{
    const KinderenArrayFieldT &kinderen = aSituatie.getHuidigeSituatie().AlgemeneGegevens.getKinderenGegevens();
    const int aantal = kinderen.getCount();
    const int blokken = (aantal + 1) / 2;

    auto tabel = std::make_unique<FilledIn3Col2FixedReportTableT>(blokken > 0 ? blokken * 4 - 1 : 0);
    tabel->basic = true;
    tabel->frame = false;
    for (int blok = 0; blok < blokken; ++blok) {
        const int rij = blok * 4;
        tabel->setCellTexts(0, rij, QStringLiteral("Naam"));
        tabel->setCellTexts(0, rij + 1, QStringLiteral("Geslacht"));
        tabel->setCellTexts(0, rij + 2, QStringLiteral("Geboortedatum"));
        vulKindKolom(*tabel, 1, rij, kinderen.getKind(blok * 2));
        if (blok * 2 + 1 < aantal) {
            vulKindKolom(*tabel, 2, rij, kinderen.getKind(blok * 2 + 1));
        } else {
            for (int i = 0; i < 3; ++i)
                tabel->setCellTexts(2, rij + i, QStringLiteral("   "));
        }
    }
    return tabel;
}
