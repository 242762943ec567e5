#include "model/ModelInkomensvorming.h"

#include "core/base/Clock.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelVermogen.h"

TARVO_DATA_CLASS_DEFINITION(ScenarioInkomensVormingPeriodeDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(SparenOntsparenItemDataT, DataObjectT)

namespace {

// The asset a source points at, by kind; at most one is set.
struct BronSoortT
{
    const BeleggingsrekeningDataT *rekening = nullptr;
    const GemengdeVerzekeringDataT *polis = nullptr;
    const AnalyseHuidigVermogenDataT *vermogen = nullptr;
};

BronSoortT soortVan(const DataObjectT *aBron)
{
    BronSoortT soort;
    soort.rekening = dynamic_cast<const BeleggingsrekeningDataT *>(aBron);
    soort.polis = dynamic_cast<const GemengdeVerzekeringDataT *>(aBron);
    soort.vermogen = dynamic_cast<const AnalyseHuidigVermogenDataT *>(aBron);
    return soort;
}

bool geldigJaarIndex(int anIndex)
{
    return anIndex >= 0 && anIndex < SparenOntsparenItemDataT::AantalInlegJaren;
}

} // namespace

void SparenOntsparenItemDataT::getSoortOmschrijving(QString &aText) const
{
    if (!fSoortOmschrijvingOverride.isEmpty()) {
        aText = fSoortOmschrijvingOverride;
        return;
    }
    const BronSoortT bron = soortVan(Bron.getBron());
    if (bron.rekening)
        aText = QStringLiteral("Beleggingsrekening");
    else if (bron.vermogen)
        aText = bron.vermogen->VermogenSoort.getDisplayName();
    else if (bron.polis)
        aText = bron.polis->IsBankspaar.getValue() ? QStringLiteral("Bankspaarrekening")
                                                   : QStringLiteral("Levensverzekering");
    else
        aText.clear();
}

void SparenOntsparenItemDataT::getOmschrijving(QString &aText) const
{
    if (!fOmschrijvingOverride.isEmpty()) {
        aText = fOmschrijvingOverride;
        return;
    }
    const BronSoortT bron = soortVan(Bron.getBron());
    if (bron.rekening)
        aText = bron.rekening->Product.getValue();
    else if (bron.polis)
        aText = QStringLiteral("Zie uitkeringsrekening");
    else if (bron.vermogen)
        aText = bron.vermogen->Omschrijving.getValue();
    else
        aText.clear();
}

double SparenOntsparenItemDataT::getHuidigeWaarde() const
{
    if (fHuidigeWaardeOverride != 0.0)
        return fHuidigeWaardeOverride;
    const BronSoortT bron = soortVan(Bron.getBron());
    if (bron.rekening)
        return bron.rekening->BestaandePolisWaarde.getValue();
    if (bron.polis)
        return bron.polis->BestaandePolisWaarde.getValue();
    if (bron.vermogen)
        return bron.vermogen->HuidigeWaarde.getValue();
    return 0.0;
}

double SparenOntsparenItemDataT::getPremie() const
{
    const BronSoortT bron = soortVan(Bron.getBron());
    return bron.polis ? bron.polis->Premie.getValue() : 0.0;
}

int SparenOntsparenItemDataT::getTermijn() const
{
    const BronSoortT bron = soortVan(Bron.getBron());
    return bron.polis ? static_cast<int>(bron.polis->Termijn.getValue()) : 0;
}

void SparenOntsparenItemDataT::neemRendementOver()
{
    const BronSoortT bron = soortVan(Bron.getBron());
    if (bron.rekening)
        Rendement.setValue(bron.rekening->getBenodigdRendement());
    else if (bron.polis)
        Rendement.setValue(bron.polis->getBenodigdRendement());
    else if (bron.vermogen)
        Rendement.setValue(bron.vermogen->Rendement.getValue());
}

void SparenOntsparenItemDataT::startBerekening()
{
    fReferentieJaar = CurrentYear();
    setSaldo(getHuidigeWaarde(), fReferentieJaar);
}

double SparenOntsparenItemDataT::getInlegJaar(int aJaarIndex) const
{
    return geldigJaarIndex(aJaarIndex) ? fInlegJaar[static_cast<std::size_t>(aJaarIndex)] : 0.0;
}

void SparenOntsparenItemDataT::setInlegJaar(int aJaarIndex, double aBedrag)
{
    if (geldigJaarIndex(aJaarIndex))
        fInlegJaar[static_cast<std::size_t>(aJaarIndex)] = aBedrag;
}

bool SparenOntsparenItemDataT::hoortBij(const HuidigeSituatieDataT &aSituatie) const
{
    const DataObjectT *bron = Bron.getBron();
    return bron && bron == &aSituatie.AlgemeneGegevens.getObject();
}

bool SparenOntsparenItemDataT::heeftBron(const DataObjectT *anObject) const
{
    return anObject && Bron.getBron() == anObject;
}
