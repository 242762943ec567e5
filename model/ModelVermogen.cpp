#include "model/ModelVermogen.h"

TARVO_DATA_CLASS_DEFINITION(VermogenItemDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(AnalyseVermogenDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(AnalyseHuidigVermogenDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(AnalyseBestaandeVoorzieningenDataT, DataObjectT)

namespace {
template <class T, class L>
const T *geteld(const L &aLijst, const DataIntegerFieldT &anAantal, int anIndex)
{
    if (anIndex < 0 || anIndex >= anAantal.getValue() || anIndex >= aLijst.getCount())
        return nullptr;
    return &static_cast<const T &>(aLijst.getObjects(anIndex));
}

bool gekoppeld(const KoppelingBestaandFieldT &aVeld)
{
    const int v = aVeld.getValue();
    return (v >= 2 && v <= 6) || (v >= 22 && v <= 25);
}

template <class F>
int telGeteld(int anAantal, F aTest)
{
    int n = 0;
    for (int i = 0; i < anAantal; ++i)
        if (aTest(i))
            ++n;
    return n;
}
} // namespace

double VermogenItemDataT::getTotaal() const
{
    return BankGiro.getValue() + Giro.getValue() + Spaar.getValue() + AandelenObligaties.getValue()
           + Obligaties.getValue() + Contant.getValue() + OnroerendGoed.getValue() + DurfKapitaal.getValue()
           + Overig.getValue();
}

bool AnalyseVermogenDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *ander = dynamic_cast<const AnalyseVermogenDataT *>(&anOther);
    if (!ander)
        return DataObjectT::differs(anOther, aList);
    const bool verschil = root().differs(anOther.root(), nullptr);
    if (verschil && aList) {
        aList->push_back(DataDiffT::captionOnly(QStringLiteral("Vermogensgegevens cliënt")));
        aList->push_back(DataDiffT::levelChange(1));
        CompareFlaggedValue(aList, QString(), Specificatiegegevens.SpecVermogenClient,
                            ander->Specificatiegegevens.SpecVermogenClient, VermogenClient.getVermogenItem().root(),
                            ander->VermogenClient.getVermogenItem().root());
        aList->push_back(DataDiffT::levelChange(-1));
    }
    return verschil;
}

double AnalyseVermogenFieldT::getVermogen(bool isClient) const
{
    const SpecificatieVermogenFieldT &s = getObject().Specificatiegegevens;
    if ((isClient ? s.SpecVermogenClient : s.SpecVermogenPartner).getValue())
        return (isClient ? getObject().VermogenClient : getObject().VermogenPartner).getVermogenItem().getTotaal();
    return (isClient ? s.VermogenClient : s.VermogenPartner).getValue();
}

double AnalyseVermogenFieldT::getBeschikbaar(bool isClient) const
{
    const SpecificatieVermogenFieldT &s = getObject().Specificatiegegevens;
    if ((isClient ? s.SpecVermogenClient : s.SpecVermogenPartner).getValue())
        return (isClient ? getObject().VermogenClient : getObject().VermogenPartner)
            .getVermogenItem()
            .Beschikbaar.getValue();
    return (isClient ? s.VermogenClient : s.VermogenPartner).getValue();
}

double AnalyseVermogenFieldT::getNIAMaatwerkEersteStorting(bool isClient) const
{
    const SpecificatieVermogenFieldT &s = getObject().Specificatiegegevens;
    if ((isClient ? s.SpecVermogenClient : s.SpecVermogenPartner).getValue())
        return (isClient ? getObject().VermogenClient : getObject().VermogenPartner)
            .getVermogenItem()
            .NIAMaatwerkEersteStorting.getValue();
    return (isClient ? s.NIAMaatwerkEersteStortingClient : s.NIAMaatwerkEersteStortingPartner).getValue();
}

// ---------------------------------------------------------------------------

const GemengdeVerzekeringDataT *AnalyseBestaandeVoorzieningenDataT::getLevenPolis(int anIndex) const
{
    return geteld<GemengdeVerzekeringDataT>(BestaandeLevenPolissen, AantalBestaandeLevenPolissen, anIndex);
}
const GemengdeVerzekeringDataT *AnalyseBestaandeVoorzieningenDataT::getSpaarPolis(int anIndex) const
{
    return geteld<GemengdeVerzekeringDataT>(BestaandeSpaarPolissen, AantalBestaandeSpaarPolissen, anIndex);
}
const RisicoVerzekeringDataT *AnalyseBestaandeVoorzieningenDataT::getRisicoPolis(int anIndex) const
{
    return geteld<RisicoVerzekeringDataT>(BestaandeRisicoPolissen, AantalBestaandeRisicoPolissen, anIndex);
}
const AOVDataT *AnalyseBestaandeVoorzieningenDataT::getAOVPolis(int anIndex) const
{
    return geteld<AOVDataT>(BestaandeAOVPolissen, AantalBestaandeAOVPolissen, anIndex);
}
const BeleggingsrekeningDataT *AnalyseBestaandeVoorzieningenDataT::getBeleggingsRekening(int anIndex) const
{
    return geteld<BeleggingsrekeningDataT>(BestaandeBeleggingsRekeningen, AantalBestaandeBeleggingsRekeningen,
                                           anIndex);
}

bool AnalyseBestaandeVoorzieningenDataT::isLevenPolisGekoppeld(int anIndex) const
{
    const auto *p = getLevenPolis(anIndex);
    return p && gekoppeld(p->BestaandePolisVerwerking);
}
bool AnalyseBestaandeVoorzieningenDataT::isSpaarPolisGekoppeld(int anIndex) const
{
    const auto *p = getSpaarPolis(anIndex);
    return p && gekoppeld(p->BestaandePolisVerwerking);
}
bool AnalyseBestaandeVoorzieningenDataT::isRisicoPolisGekoppeld(int anIndex) const
{
    const auto *p = getRisicoPolis(anIndex);
    return p && gekoppeld(p->BestaandePolisVerwerking);
}
bool AnalyseBestaandeVoorzieningenDataT::isBeleggingsRekeningGekoppeld(int anIndex) const
{
    const auto *r = getBeleggingsRekening(anIndex);
    return r && gekoppeld(r->BestaandeRekeningVerwerking);
}
bool AnalyseBestaandeVoorzieningenDataT::isAOVOngewijzigdVoortgezet(int anIndex) const
{
    const auto *p = getAOVPolis(anIndex);
    return p && p->BestaandePolisVerwerking.getValue() == 1;
}

int AnalyseBestaandeVoorzieningenDataT::getAantalGekoppeldeLevenPolissen() const
{
    return telGeteld(AantalBestaandeLevenPolissen.getValue(), [this](int i) { return isLevenPolisGekoppeld(i); });
}
int AnalyseBestaandeVoorzieningenDataT::getAantalGekoppeldeSpaarPolissen() const
{
    return telGeteld(AantalBestaandeSpaarPolissen.getValue(), [this](int i) { return isSpaarPolisGekoppeld(i); });
}
int AnalyseBestaandeVoorzieningenDataT::getAantalGekoppeldeRisicoPolissen() const
{
    return telGeteld(AantalBestaandeRisicoPolissen.getValue(), [this](int i) { return isRisicoPolisGekoppeld(i); });
}
int AnalyseBestaandeVoorzieningenDataT::getAantalGekoppeldeBeleggingsRekeningen() const
{
    return telGeteld(AantalBestaandeBeleggingsRekeningen.getValue(),
                     [this](int i) { return isBeleggingsRekeningGekoppeld(i); });
}
int AnalyseBestaandeVoorzieningenDataT::getAantalVoortgezetteAOVPolissen() const
{
    return telGeteld(AantalBestaandeAOVPolissen.getValue(), [this](int i) {
        const auto *p = getAOVPolis(i);
        return p && p->VoortzetteninNieuweContructie.getValue();
    });
}

const GemengdeVerzekeringDataT *AnalyseBestaandeVoorzieningenDataT::getPolisVoorVerwerking(int aVerwerking) const
{
    const int koppeling = (aVerwerking >= 1 && aVerwerking <= 5) ? aVerwerking + 6 : 0;
    const GemengdeVerzekeringDataT *result = nullptr;
    for (int i = 0; i < 4; ++i)
        if (const auto *p = getLevenPolis(i); p && p->BestaandePolisVerwerking.getValue() == koppeling)
            result = p;
    for (int i = 0; i < 4; ++i)
        if (const auto *p = getSpaarPolis(i); p && p->BestaandePolisVerwerking.getValue() == koppeling)
            result = p;
    return result;
}

bool AnalyseBestaandeVoorzieningenDataT::heeftBankspaarPolis() const
{
    for (int i = 0; i < AantalBestaandeSpaarPolissen.getValue(); ++i)
        if (const auto *p = getSpaarPolis(i); p && p->IsBankspaar.getValue())
            return true;
    return false;
}
bool AnalyseBestaandeVoorzieningenDataT::heeftNietBankspaarPolis() const
{
    for (int i = 0; i < AantalBestaandeSpaarPolissen.getValue(); ++i)
        if (const auto *p = getSpaarPolis(i); p && !p->IsBankspaar.getValue())
            return true;
    return false;
}
bool AnalyseBestaandeVoorzieningenDataT::heeftBEWRekening() const
{
    for (int i = 0; i < AantalBestaandeBeleggingsRekeningen.getValue(); ++i)
        if (const auto *r = getBeleggingsRekening(i); r && r->isBEW.getValue())
            return true;
    return false;
}
bool AnalyseBestaandeVoorzieningenDataT::heeftNietBEWRekening() const
{
    for (int i = 0; i < AantalBestaandeBeleggingsRekeningen.getValue(); ++i)
        if (const auto *r = getBeleggingsRekening(i); r && !r->isBEW.getValue())
            return true;
    return false;
}
bool AnalyseBestaandeVoorzieningenDataT::heeftKapitaalProducten() const
{
    return getLevenPolis(0) || getSpaarPolis(0) || getBeleggingsRekening(0);
}
