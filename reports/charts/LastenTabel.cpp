#include "reports/charts/LastenTabel.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "calculation/engine/FormatBedrag.h"

#include <QStringList>

#include <cmath>
#include <functional>

bool LastenReportTableT::getCellTextsBold(int aColumn, int) const
{
    return aColumn == 0;
}

CellAlignmentT LastenReportTableT::getCellAlignments(int aColumn, int) const
{
    return aColumn == 0 ? catLeftJustify : catRightJustify;
}

int LastenKolomRij(int aKolom, int anAantalRijen)
{
    int rij = 0;
    if (aKolom >= 1 && aKolom <= 3)
        rij = aKolom;
    else if (aKolom >= 4 && aKolom <= 8)
        rij = anAantalRijen / 6 * (aKolom - 3) + 3;
    else if (aKolom == 9)
        rij = anAantalRijen;
    return rij >= 1 && rij <= anAantalRijen ? rij : 0;
}

namespace {

// One line of the table: its label and its monthly figure of a year.
struct LastenRegelT
{
    const char *label;
    std::function<double(const LastenRijT &)> waarde;
};

// The cost lines above the gross total, in print order. Rent, the solar
// panels' yield and the lender's administration cost are lines only when a
// shown year has them: all are in the housing cost, so a column without
// them would not add up to its total.
std::vector<LastenRegelT> kostenRegels(const std::vector<const LastenRijT *> &someGetoond)
{
    const auto ergens = [&](double LastenRijT::*aVeld) {
        for (const LastenRijT *r : someGetoond)
            if (std::round(r->*aVeld) != 0.0)
                return true;
        return false;
    };
    std::vector<LastenRegelT> regels{
        {"Bruto Hypotheekrente", [](const LastenRijT &r) { return r.brutoHypotheekrente; }},
        {"Aflossing", [](const LastenRijT &r) { return r.aflossing; }},
        {"Premie/inleg", [](const LastenRijT &r) { return r.premiesEnInleg; }},
    };
    if (ergens(&LastenRijT::huur))
        regels.push_back({"Huur", [](const LastenRijT &r) { return r.huur; }});
    if (ergens(&LastenRijT::opbrengstZonnepanelen))
        regels.push_back(
            {"Opbrengst zonnepanelen", [](const LastenRijT &r) { return -r.opbrengstZonnepanelen; }});
    regels.push_back({"Overige woonlasten", [](const LastenRijT &r) { return r.overigeWoonlasten; }});
    if (ergens(&LastenRijT::administratiekosten))
        regels.push_back(
            {"Administratiekosten geldverstrekker", [](const LastenRijT &r) { return r.administratiekosten; }});
    return regels;
}

} // namespace

std::unique_ptr<LastenReportTableT> CreateLastenTabel(const std::vector<LastenRijT> &someRijen)
{
    const int n = int(someRijen.size());
    std::vector<const LastenRijT *> getoond(10, nullptr);
    std::vector<const LastenRijT *> jaren;
    for (int k = 1; k <= 9; ++k)
        if (const int r = LastenKolomRij(k, n); r != 0) {
            getoond[std::size_t(k)] = &someRijen[std::size_t(r - 1)];
            jaren.push_back(getoond[std::size_t(k)]);
        }
    const std::vector<LastenRegelT> kosten = kostenRegels(jaren);
    const int kostenAantal = int(kosten.size());
    // Nine year columns beside the labels are narrow: "€" and its figure
    // stay on one line.
    BedragOpmaak opmaak;
    opmaak.vorm = BedragVorm::Kaal;
    opmaak.metTeken = true;
    opmaak.vasteSpatie = true;
    auto tabel = std::make_unique<LastenReportTableT>(kostenAantal + 4, 10);
    for (int i = 0; i < kostenAantal; ++i)
        tabel->setCellTexts(0, i + 1, QString::fromUtf8(kosten[std::size_t(i)].label));
    tabel->setCellTexts(0, kostenAantal + 1, QStringLiteral("Totale Bruto last"));
    tabel->setCellTexts(0, kostenAantal + 2, QStringLiteral("Belastingvoordeel"));
    tabel->setCellTexts(0, kostenAantal + 3, QStringLiteral("Totale netto last"));
    for (int k = 1; k <= 9; ++k) {
        const LastenRijT *rij = getoond[std::size_t(k)];
        if (!rij)
            continue;
        tabel->setCellTexts(k, 0, QString::number(rij->jaar));
        // The totals are the sums of the whole euros printed above them: a
        // reader adding a column finds its total.
        double bruto = 0.0;
        for (int i = 0; i < kostenAantal; ++i) {
            const double bedrag = std::round(kosten[std::size_t(i)].waarde(*rij));
            bruto += bedrag;
            tabel->setCellTexts(k, i + 1, formatBedragOpmaak(bedrag, opmaak));
        }
        const double voordeel = std::round(rij->belastingvoordeel());
        tabel->setCellTexts(k, kostenAantal + 1, formatBedragOpmaak(bruto, opmaak));
        tabel->setCellTexts(k, kostenAantal + 2, formatBedragOpmaak(voordeel, opmaak));
        tabel->setCellTexts(k, kostenAantal + 3, formatBedragOpmaak(bruto - voordeel, opmaak));
    }
    return tabel;
}

std::unique_ptr<LastenReportTableT> CreateLastenTabel(const ResultaatScenarioBaseEngineT &anEngine)
{
    std::vector<LastenRijT> rijen;
    for (int i = 0; i < anEngine.getRowCount(); ++i)
        rijen.push_back(WoonlastenVan(anEngine.getRowItems(i)));
    return CreateLastenTabel(rijen);
}
