#include "reports/tables/AdvieskostenTable.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelRapportKeuzes.h"

#include <cmath>

namespace advieskosten_tabel {

// Labels in columns 0 and 3 to the left, amounts to the right; no widths.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn == 0 || aColumn == 3 ? catLeftJustify : catRightJustify;
    }
};

} // namespace advieskosten_tabel

namespace {

using AdvieskostenTabelT = advieskosten_tabel::FOFilledInReportTableT;

int advieskostenNieuweRij(FilledInReportTableT &aTabel, int &aRij)
{
    aTabel.AddRows(1);
    return IncRow(aRij, 1);
}

void advieskostenRegel(FilledInReportTableT &aTabel, int &aRij, const QString &aLabel,
                       double aBedrag)
{
    const int rij = advieskostenNieuweRij(aTabel, aRij);
    aTabel.setCellTexts(0, rij, aLabel);
    aTabel.setCellTexts(1, rij, TabelBedrag(aBedrag));
}

QString advieskostenNaamOf(const AdviesVergoedingDataT &aVergoeding, const char *anAnders)
{
    const QString naam = aVergoeding.Naam.getValue();
    return naam.isEmpty() ? QString::fromUtf8(anAnders) : naam + u'*';
}

void advieskostenVergoeding(FilledInReportTableT &aTabel, int &aRij,
                            const AdviesVergoedingDataT &aVergoeding)
{
    const double vast = aVergoeding.VastBedrag.getValue();
    const double vastBox3 = aVergoeding.VastBedragBox3.getValue();
    if (vast != 0 || vastBox3 != 0) {
        // A fixed fee: its hours count in the total but are not shown.
        if (vast != 0)
            advieskostenRegel(aTabel, aRij,
                              advieskostenNaamOf(aVergoeding, "Vaste adviesvergoeding*"), vast);
        if (vastBox3 != 0)
            advieskostenRegel(aTabel, aRij,
                              advieskostenNaamOf(aVergoeding, "Vaste adviesvergoeding (box 3)"),
                              vastBox3);
        return;
    }
    const double uren = aVergoeding.AantalUur.getValue();
    const double tarief = aVergoeding.Uurtarief.getValue();
    if (uren * tarief <= 0)
        return;
    const int rij = advieskostenNieuweRij(aTabel, aRij);
    aTabel.setCellTexts(0, rij, advieskostenNaamOf(aVergoeding, "Adviesvergoeding op uurbasis*"));
    advieskostenRegel(aTabel, aRij,
                      QStringLiteral("- (") + AdviesUrenTekst(uren) + QStringLiteral(" uur á €") +
                          u' ' + FormatBedrag(true, false, false, tarief) + u')',
                      uren * tarief);
}

} // namespace

QString AdviesUrenTekst(double anUren)
{
    // Two decimals, the second dropped when it is 0, the leading 0 dropped
    // below one hour.
    QString tekst = FixedText(std::fabs(anUren), 2, ProgramFormatSettings().DecimalSeparator);
    if (tekst.endsWith(u'0'))
        tekst.chop(1);
    if (tekst.startsWith(u'0'))
        tekst.remove(0, 1);
    const bool negatief = anUren <= -0.005;
    return negatief ? u'-' + tekst : tekst;
}

ReportT::TablePtr BuildAdvieskostenTable(const HuidigeSituatieFieldT &,
                                         const HypotheekBerekeningItemDataT &anItem)
{
    auto tabel = std::make_unique<AdvieskostenTabelT>(3, 4);
    tabel->basic = true;
    tabel->setCellTextsBold(0, 0, true);
    tabel->setCellFontSizeAdjustment(0, 0, 2);
    tabel->setCellTexts(0, 1, QString());
    int rij = 2;

    const AdviesVergoedingArrayFieldT &vergoedingen = anItem.Adviesvergoedingen;
    const double totaal = vergoedingen.getTotaalAfgerond();
    int totaalRij = -1;
    if (totaal > 0) {
        for (int i = 0; i < vergoedingen.getCount(); ++i)
            advieskostenVergoeding(*tabel, rij, vergoedingen.getObjects(i));
        totaalRij = advieskostenNieuweRij(*tabel, rij);
        tabel->setCellTexts(0, totaalRij, QStringLiteral("Totaal advieskosten"));
        tabel->setCellTexts(2, totaalRij, TabelBedrag(totaal));
        tabel->setCellTextsBold(0, totaalRij, true);
        tabel->setCellTextsBold(2, totaalRij, true);
    }

    const HypotheekBerekeningVervolgItemDataT &vervolg = anItem.getScenariosVervolg();
    // The total's sign stands beside it only when a row follows that it
    // is summed with; without one it would dangle after the amount.
    if (totaalRij >= 0 && vervolg.EDRfinanciering.getValue())
        tabel->setCellTexts(3, totaalRij, QStringLiteral("+"));
    if (vervolg.EDRfinanciering.getValue())
        advieskostenRegel(*tabel, rij, QStringLiteral("Gefinancieerd via EDR Works"),
                          vervolg.EDRHeleBedrag.getValue() ? totaal : vervolg.EDRBedrag.getValue());
    // The chapter says there are none rather than stand as a bare heading.
    if (totaalRij < 0 && !vervolg.EDRfinanciering.getValue())
        tabel->setCellTexts(0, advieskostenNieuweRij(*tabel, rij), kGeenAdvieskosten);
    tabel->width = 70;
    return tabel;
}
