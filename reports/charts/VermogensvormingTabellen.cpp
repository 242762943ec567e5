#include "reports/charts/VermogensvormingTabellen.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelInkomensvorming.h"

#include <QStringList>

#include <algorithm>

namespace {

QString vvEuro(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

} // namespace

VermogensvormingTable::VermogensvormingTable(const ResultaatScenarioBaseEngineT &anEngine, int aEersteRij,
                                             int anEindRij)
    : fEngine(anEngine), fEersteRij(std::max(aEersteRij, 0)), fEindRij(std::min(anEindRij, anEngine.getRowCount()))
{
}

int VermogensvormingTable::getRowCount() const
{
    return std::max(fEindRij - fEersteRij, 0) + 1;
}

CellAlignmentT VermogensvormingTable::getCellAlignments(int aColumn, int) const
{
    return aColumn == 0 ? catLeftJustify : catRightJustify;
}

QString VermogensvormingTable::getCellTexts(int aColumn, int aRow) const
{
    static const QStringList koppen{QStringLiteral("Jaar (leeftijd)"), QStringLiteral("NBI"),
                                    QStringLiteral("Gewenst NBI"), QStringLiteral("NBI minus gewenst NBI")};
    if (aColumn < 0 || aColumn >= getColumnCount() || aRow < 0 || aRow >= getRowCount())
        return QStringLiteral("??");
    if (aRow == 0)
        return koppen[aColumn];
    const ResultaatScenarioBaseEngineRowItemT &rij = fEngine.getRowItems(fEersteRij + aRow - 1);
    const double nbi = rij.getNetto().get(ItemVeldT::NBI);
    const double gewenst = rij.getNetto().get(ItemVeldT::GewenstNBI);
    switch (aColumn) {
    case 0:
        return rij.getLabel();
    case 1:
        return vvEuro(nbi);
    case 2:
        return vvEuro(gewenst);
    default:
        return vvEuro(nbi - gewenst);
    }
}

VermogensvormingInfoTable::VermogensvormingInfoTable(const ScenarioInkomensVormingFieldT &anInkomensvorming)
    : fInkomensvorming(anInkomensvorming)
{
    basic = true;
    const int aantal = std::min(fInkomensvorming.Periodes.getCount(), 3);
    for (int i = 0; i < aantal; ++i) {
        const ScenarioInkomensVormingPeriodeDataT &p = fInkomensvorming.Periodes.getPeriodes(i);
        fOntsparen[std::size_t(i)] = p.OntspaarBedrag.getValue() > 0;
        // The first period always has its column; a later one when it is on.
        if (i == 0 || p.Aan.getValue())
            fPeriodes.push_back(i);
    }
    if (fPeriodes.empty())
        fPeriodes.push_back(-1); // no period stored: an empty column
}

QString VermogensvormingInfoTable::getCellTexts(int aColumn, int aRow) const
{
    static const QStringList labels{
        QStringLiteral("Inkomenswens"),
        QStringLiteral("Minimaal gewenst NBI"),
        QStringLiteral("Maximaal gewenst NBI"),
        QStringLiteral("In de periode"),
        QStringLiteral("Benodigd begin periode"),
        QStringLiteral("Benodigde maandinleg vanaf nu tot begin periode (zonder spaarbronnen)"),
        QStringLiteral("Inleg vanuit huidige spaarbronnen"),
        QStringLiteral("Benodigde maandinleg vanaf nu tot begin periode (met spaarbronnen)")};
    if (aColumn < 0 || aColumn >= getColumnCount() || aRow < 0 || aRow >= getRowCount())
        return QStringLiteral("??");
    const bool ontsparen = std::any_of(fOntsparen.begin(), fOntsparen.end(), [](bool b) { return b; });
    if (aColumn == 0)
        return aRow >= 6 && !ontsparen ? QString() : labels[aRow];
    const int index = fPeriodes[std::size_t(aColumn - 1)];
    if (index < 0)
        return {};
    const ScenarioInkomensVormingPeriodeDataT &p = fInkomensvorming.Periodes.getPeriodes(index);
    switch (aRow) {
    case 0:
        return p.Omschrijving.getValue();
    case 1:
        return vvEuro(p.GewenstOnderInkomen.getValue());
    case 2:
        return vvEuro(p.GewenstBovenInkomen.getValue());
    case 3:
        return QString::number(p.BeginJaar.getValue()) + QStringLiteral(" t/m ") + QString::number(p.EindJaar.getValue());
    case 4:
        return vvEuro(p.benodigdKapitaalVoorOntsparen.getValue());
    case 5:
        return vvEuro(p.inlegSpaarBronVoorOntsparen.getValue());
    case 6:
        return fOntsparen[std::size_t(index)] ? vvEuro(p.OntspaarBedrag.getValue()) : QString();
    default:
        return fOntsparen[std::size_t(index)] ? vvEuro(p.InlegSpaarBron.getValue()) : QString();
    }
}

std::unique_ptr<ReportTableT> CreateVermogensvormingTable(const ResultaatScenarioBaseEngineT &anEngine, int aEersteRij,
                                                          int anEindRij)
{
    return std::make_unique<VermogensvormingTable>(anEngine, aEersteRij, anEindRij);
}

std::unique_ptr<ReportTableT> CreateVermogensvormingInfoTable(const ScenarioInkomensVormingFieldT &anInkomensvorming)
{
    return std::make_unique<VermogensvormingInfoTable>(anInkomensvorming);
}
