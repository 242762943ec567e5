#include "pages/results/scenario/ScenarioAOInvoer.h"

#include "core/catalogue/InsuranceEnums.h"
#include "pages/results/scenario/ResultaatScenarioBaseView.h"

#include <QtMath>

namespace ScenarioAOInvoer {

namespace {

// An empty list (or, with aNulIsLeeg, one reading "0") selects the item.
void aoStandaard(StringControlAdapterT &aLijst, int anItem, bool aNulIsLeeg = false)
{
    const QString tekst = aLijst.GetText().trimmed();
    if (tekst.isEmpty() || (aNulIsLeeg && tekst == QLatin1String("0")))
        aLijst.SetItemIndex(anItem);
}

// The list's number; a text that is no number puts the list back on its
// first item, which is read instead.
int aoGetal(StringControlAdapterT &aLijst)
{
    bool ok = false;
    const int getal = aLijst.GetText().trimmed().toInt(&ok);
    if (ok)
        return getal;
    aLijst.SetItemIndex(0);
    return aLijst.GetText().trimmed().toInt();
}

} // namespace

ScenarioAOInvoerT lees(ResultaatScenarioBaseViewPlaneT &aView)
{
    ScenarioAOInvoerT invoer;
    aoStandaard(*aView.cmbxBRVC, 0, true);
    aoStandaard(*aView.cmbxAO, 5);
    aoStandaard(*aView.cmbxWGAAO[0], 7);
    aoStandaard(*aView.cmbxWGAAO[1], 2);
    aoStandaard(*aView.cmbxWGAAO[2], 2);
    aoStandaard(*aView.cmbxWGARV[0], 0);
    aoStandaard(*aView.cmbxWGARV[1], 5, true);
    aoStandaard(*aView.cmbxWGARV[2], 0);
    const int rvAlgemeen = aoGetal(*aView.cmbxBRVC);
    const int aoAlgemeen = aoGetal(*aView.cmbxAO);

    invoer.verzekeringSoort = aView.cmbxVerzekering->GetValue();
    for (int rij = 0; rij < 4; ++rij) {
        if (!aView.cbToonAO[size_t(rij)]->GetValue())
            continue;
        invoer.rvPercentage = rij < 3 ? aoGetal(*aView.cmbxWGARV[size_t(rij)]) : rvAlgemeen;
        invoer.aoPercentage = rij < 3 ? aoGetal(*aView.cmbxWGAAO[size_t(rij)]) : aoAlgemeen;
        if (invoer.verzekeringSoort == kVrijInTeVullen) {
            invoer.hiaatBedrag = aView.edtWGAbedrag[size_t(rij)]->GetValue();
            invoer.hiaatDuur = aoGetal(*aView.cmbxWGAduur[size_t(rij)]);
        }
        break;
    }
    invoer.nietDuurzaam = aView.chkBtnNietDuurzaam->GetValue();
    const int salaris = aView.cbAOEersteTweedeJaar->GetValue();
    invoer.salaris1eJaar = qRound(ZAO1e2ejaarsalarisEnumerationT::getPercentageEersteJaar(salaris));
    invoer.salaris2eJaar = qRound(ZAO1e2ejaarsalarisEnumerationT::getPercentageTweedeJaar(salaris));
    return invoer;
}

} // namespace ScenarioAOInvoer
