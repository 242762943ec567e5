#include "reports/tables/ZonnepanelenTable.h"

#include "calculation/engine/ZonnePaneel.h"
#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"

#include <array>
#include <cstddef>
#include <memory>

namespace zonnepanelen_tabel {

// Labels to the left, the computed values in column 1 to the right.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn == 1 ? catRightJustify : catLeftJustify;
    }
};

} // namespace zonnepanelen_tabel

namespace {

using ZonnepanelenTabelT = zonnepanelen_tabel::FOFilledInReportTableT;

constexpr int kZonRijen = 17;
constexpr int kZonKolommen = 3;

// The four series of the calculator, by way of paying.
enum class ZonReeksT
{
    Duurzaamheidslening,
    Hypotheek,
    Krediet,
    EigenGeld,
};

struct ZonFinancieringRijT
{
    const char *financiering;
    const char *mogelijkheid;
    ZonReeksT reeks;
};

// Kind 5, the energy-saving loan, has no series of its own: it is a
// sustainability loan at the terms entered.
constexpr std::array<ZonFinancieringRijT, 6> kZonFinancieringen{{
    {"", "", ZonReeksT::EigenGeld},
    {"Nee", "n.v.t.", ZonReeksT::EigenGeld},
    {"Ja", "Duurzaamheidslening", ZonReeksT::Duurzaamheidslening},
    {"Ja", "Hypotheek", ZonReeksT::Hypotheek},
    {"Ja", "Consumptief krediet", ZonReeksT::Krediet},
    {"Ja", "Energiebespaarlening", ZonReeksT::Duurzaamheidslening},
}};

// Without own financing the panels are paid as if lent at 2 % over ten
// years, without costs.
constexpr double kZonEigenGeldRente = 0.02;
constexpr int kZonEigenGeldLooptijd = 120;

// The savings after a number of months, row by row.
struct ZonBesparingRijT
{
    const char *label;
    int maand;
};
constexpr std::array<ZonBesparingRijT, 6> kZonBesparingen{{
    {"Uw besparing na 1 jaar", 12},
    {"Uw besparing na 3 jaar", 36},
    {"Uw besparing na 5 jaar", 60},
    {"Uw besparing na 12 jaar", 144},
    {"Uw besparing na 20 jaar", 240},
    {"Uw besparing na 25 jaar", 300},
}};

const BesparingReeksT &zonReeks(const ZonnePaneelReeksenT &aReeksen, ZonReeksT aReeks)
{
    switch (aReeks) {
    case ZonReeksT::Duurzaamheidslening:
        return aReeksen.duurzaamheidslening;
    case ZonReeksT::Hypotheek:
        return aReeksen.hypotheek;
    case ZonReeksT::Krediet:
        return aReeksen.krediet;
    case ZonReeksT::EigenGeld:
        break;
    }
    return aReeksen.eigenGeld;
}

// The record of a month (1..360).
const TBesparingSingleData &zonMaand(const BesparingReeksT &aReeks, int aMaand)
{
    return aReeks.at(static_cast<std::size_t>(aMaand - 1));
}

double zonBesparing(const BesparingReeksT &aReeks, int aMaand)
{
    const TBesparingSingleData &m = zonMaand(aReeks, aMaand);
    return m.cumulatieveOpbrengst - m.cumulatieveKosten;
}

const ZonFinancieringRijT &zonFinanciering(int aSoort)
{
    if (aSoort < 0 || aSoort >= static_cast<int>(kZonFinancieringen.size()))
        return kZonFinancieringen[0];
    return kZonFinancieringen[static_cast<std::size_t>(aSoort)];
}

void zonRegel(FilledInReportTableT &aTabel, int aRij, const QString &aLabel, const QString &aWaarde)
{
    aTabel.setCellTexts(0, aRij, aLabel);
    aTabel.setCellTexts(1, aRij, aWaarde);
}

} // namespace

std::pair<QString, QString> ZonnepanelenTerugverdienTekst(int aMaand)
{
    if (aMaand <= -1)
        return {QStringLiteral("De investering wordt niet terugverdiend."), QString()};
    if (aMaand == 1)
        return {QStringLiteral("De besparing is groter dan de kosten en aflossing van de financiering"),
                QStringLiteral("per direct voordeel")};
    return {QStringLiteral("De investering is terugverdiend na "), QString::number(aMaand) + QStringLiteral(" maanden")};
}

TZonnePaneelInvoerT ZonnepanelenInvoer(const BesparingDataT &b)
{
    const bool eigenGeld = b.TypeFinanciering.getValue() == 1;
    const double rente = eigenGeld ? kZonEigenGeldRente : b.Rente.getValue() / 100.0;
    const int looptijd = eigenGeld ? kZonEigenGeldLooptijd : b.LooptijdInMnd.getValue();
    const double kosten = eigenGeld ? 0.0 : b.FinKosten.getValue();
    return TZonnePaneelInvoerT::volgensRapport(b.AantalPanelen.getValue(), b.ExtraKosten.getValue(),
                                               b.LiggingDak.getValue(), rente, looptijd, rente, looptijd, kosten,
                                               rente, looptijd, kosten, 0.0, 0.0, b.BTWteruggave.getValue(),
                                               b.StijgingElec.getValue() / 100.0, b.PrijsElec.getValue() / 100.0);
}

ReportT::TablePtr BuildZonnepanelenTable(const NewDossierDataT &aDossier)
{
    if (aDossier.Besparingen.getCount() < 1)
        return nullptr;
    return BuildZonnepanelenTableVoor(aDossier.Besparingen.getObjects(0));
}

ReportT::TablePtr BuildZonnepanelenTableVoor(const BesparingDataT &b)
{
    auto tabel = std::make_unique<ZonnepanelenTabelT>(kZonRijen, kZonKolommen);
    tabel->basic = false;
    tabel->frame = true;

    const ZonFinancieringRijT &financiering = zonFinanciering(b.TypeFinanciering.getValue());
    const TZonnePaneel calculator(ZonnepanelenInvoer(b));
    const ZonnePaneelReeksenT reeksen = calculator.Bereken();
    const BesparingReeksT &reeks = zonReeks(reeksen, financiering.reeks);

    zonRegel(*tabel, 0, QString(), QStringLiteral("Berekende waarde"));
    zonRegel(*tabel, 1, QStringLiteral("Investering"), TabelBedrag(b.TotaleKosten.getValue()));
    zonRegel(*tabel, 2, QStringLiteral("Financiëring"), QString::fromUtf8(financiering.financiering));
    zonRegel(*tabel, 3, QStringLiteral("Financiëringsmogelijkheid"), QString::fromUtf8(financiering.mogelijkheid));
    // The first year's yield is that of a spring month, whatever the paying.
    zonRegel(*tabel, 4, QStringLiteral("Opbrengst per maand (1e jaar)"),
             TabelBedrag(zonMaand(reeksen.eigenGeld, 5).opbrengst));
    zonRegel(*tabel, 5, QStringLiteral("Kosten per maand (1e jaar)"),
             TabelBedrag(zonMaand(reeks, 12).cumulatieveKosten / 12.0));
    zonRegel(*tabel, 6, QStringLiteral("Uw besparing per maand (1e jaar)"), TabelBedrag(zonBesparing(reeks, 12) / 12.0));
    zonRegel(*tabel, 7, QStringLiteral("BTW teruggave"),
             b.BTWteruggave.getValue() ? QStringLiteral("Ja") : QStringLiteral("Nee"));
    zonRegel(*tabel, 8, QStringLiteral("Gratis dakscan"), QStringLiteral("Ja"));
    zonRegel(*tabel, 9, QStringLiteral("Gratis BTW teruggave service"), QStringLiteral("Ja"));
    int rij = 10;
    for (const ZonBesparingRijT &besparing : kZonBesparingen)
        zonRegel(*tabel, rij++, QString::fromUtf8(besparing.label), TabelBedrag(zonBesparing(reeks, besparing.maand)));
    const auto [zin, waarde] = ZonnepanelenTerugverdienTekst(getTerugverdienMaand(reeks));
    zonRegel(*tabel, 16, zin, waarde);
    return tabel;
}
