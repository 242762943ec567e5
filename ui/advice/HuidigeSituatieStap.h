#pragma once

// How a step of the advice wizard receives its part of the dossier. The
// current-situation process holds the wizard's steps, one per tab; the steps
// themselves belong to other parts of the program (the inventory pages, the
// orientation, the construction, the results, ...). A step implements
// HuidigeSituatieStapT; when the process enters the step it fills one
// HuidigeSituatieStapDataT with everything that step takes and hands it over,
// and when it leaves the step it tells it so. The process therefore needs
// nothing of the steps but this interface.

#include <QString>

#include <cstdint>

class AnalyseAlgemeenFieldT;
class AnalyseBestaandeVoorzieningenFieldT;
class AnalyseUitgavenFieldT;
class BDEObjectTreeStorageT;
class DataStringFieldT;
class DoelsparenDataT;
class HuidigeSituatieDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningArrayFieldT;
class HypotheekBerekeningItemDataT;
class KlantProfielFieldT;
class KlantProfielNewFieldT;
class NewDossierDataT;
class RisicoEnLifeCycleScenarioFieldT;
class StatusHDNDataT;

// The housing-choice flags (0 to 4) the housing step hands to its pages.
class WoonKeuzesT
{
public:
    static constexpr int kAantal = 5;
    void zet(int aFlag)
    {
        if (aFlag >= 0 && aFlag < kAantal)
            fBits = std::uint8_t(fBits | (1u << aFlag));
    }
    bool heeft(int aFlag) const
    {
        return aFlag >= 0 && aFlag < kAantal && (fBits & (1u << aFlag)) != 0;
    }
    bool leeg() const { return fBits == 0; }
    std::uint8_t bits() const { return fBits; }
    bool operator==(const WoonKeuzesT &) const = default;

private:
    std::uint8_t fBits = 0;
};

// The construction step's extra data: the lender and the amounts the
// construction starts from.
struct ConstructieStapDataT
{
    // The arrangement's type value; -1 without arrangement, 6 when it could
    // not be found.
    int geldverstrekkerType = -1;
    bool isNHG = false;
    QString arrangementId;
    // The current mortgage that moves along to the new home.
    double meeverhuisBedrag = 0;
    double executiewaardeNaVerbouw = 0;
    double marktwaarde = 0;
};

// Everything the current-situation process hands a step. Pointers are into
// the dossier's tree (not owned); none while the process has no dossier.
struct HuidigeSituatieStapDataT
{
    int stap = -1;
    BDEObjectTreeStorageT *storage = nullptr;
    NewDossierDataT *dossier = nullptr;
    // The dossier root's "HuidigeSituatie" field and the situation it holds.
    HuidigeSituatieFieldT *huidigeSituatieField = nullptr;
    HuidigeSituatieDataT *huidigeSituatie = nullptr;
    // The dossier root's "Scenarios" list.
    HypotheekBerekeningArrayFieldT *scenarios = nullptr;
    // The calculation the wizard works on (the root's current calculation).
    HypotheekBerekeningItemDataT *berekening = nullptr;

    // Parts of the current situation some steps take on their own.
    AnalyseAlgemeenFieldT *algemeneGegevens = nullptr;
    KlantProfielFieldT *klantProfiel = nullptr;
    KlantProfielNewFieldT *klantProfielNew = nullptr;
    AnalyseUitgavenFieldT *uitgavenGegevens = nullptr;
    AnalyseBestaandeVoorzieningenFieldT *bestaandeVoorzieningenGegevens = nullptr;
    RisicoEnLifeCycleScenarioFieldT *risicoEnLifeCycleScenario = nullptr;

    // The household has a partner.
    bool heeftPartner = false;
    // The calculation is a second mortgage or an increase.
    bool tweedeHypotheekOfVerhogen = false;
    WoonKeuzesT woonKeuzes;

    // The dossier's HDN status block and its key.
    StatusHDNDataT *hdnStatus = nullptr;
    DataStringFieldT *hypotheekId = nullptr;

    // Only for the construction step.
    ConstructieStapDataT constructie;
    // Only for the target-savings step: item 0 of the dossier's list.
    DoelsparenDataT *doelsparen = nullptr;
};

class HuidigeSituatieStapT
{
public:
    virtual ~HuidigeSituatieStapT() = default;
    // The step is entered; its tab is showing.
    virtual void SetStapData(const HuidigeSituatieStapDataT &aData) = 0;
    // The step was left: it releases, stores or recomputes what it holds.
    virtual void VerlaatStap(const HuidigeSituatieStapDataT &aData) { (void)aData; }
};
