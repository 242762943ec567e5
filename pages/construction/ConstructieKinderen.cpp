#include "pages/construction/ConstructieProcess.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/construction/HuidigLeningdeelInConstructie.h"
#include "pages/construction/KoopsubsidiePage.h"
#include "pages/construction/KoppelingBestaandePage.h"
#include "pages/construction/KoppelingLeningdelenPage.h"
#include "pages/construction/LeningdeelVerdelingPage.h"
#include "pages/construction/NatHypBondVerzendenPage.h"
#include "pages/construction/VerantwoordingKinderen.h"
#include "pages/products/incomeprotection/AOVProcess.h"
#include "pages/products/investment/BeleggenItemProcess.h"
#include "pages/products/termlife/RisicoverzekeringProcess.h"

namespace {

HypConstructieItemDataT *constructieKinderenConstructie(const ConstructieKindDataT &aData)
{
    return aData.berekening ? &aData.berekening->HypotheekConstructie.getHypConstructie() : nullptr;
}

// The income protection of the client (policy 1, WoonAOV) or the partner
// (policy 2, WoonAOV2), its single premium financed with the mortgage;
// bound with the calculation's start date, its amounts rounded on leaving.
class ConstructieAOVKindT : public AOVProcessControllerT, public ConstructieKindT
{
public:
    explicit ConstructieAOVKindT(int aPersoon) : AOVProcessControllerT(0, aPersoon) {}
    void BindConstructie(const ConstructieKindDataT &aData) override
    {
        HypConstructieItemDataT *c = constructieKinderenConstructie(aData);
        AOVDataT *polis = !c ? nullptr : PolisNummer() == 1 ? &c->WoonAOV.getAOV() : &c->WoonAOV2.getAOV();
        SetData(polis, aData.huidigeSituatie, aData.berekening,
                aData.berekening ? TDateTime(aData.berekening->Ingangsdatum.getValue()) : TDateTime(0));
    }
    void VerlaatConstructie(const ConstructieKindDataT &) override { RondBedragenAf(); }
};

// The free-standing term-life policy of the construction (no loan part).
class ConstructieLosseRisicoKindT : public RisicoverzekeringProcessControllerT, public ConstructieKindT
{
public:
    void BindConstructie(const ConstructieKindDataT &aData) override
    {
        HypConstructieItemDataT *c = constructieKinderenConstructie(aData);
        SetData(c ? &c->RisicoVerzekering.getRisicoVerzekering() : nullptr, nullptr, aData.berekening,
                aData.huidigeSituatie);
    }
    void VerlaatConstructie(const ConstructieKindDataT &aData) override
    {
        HypConstructieItemDataT *c = constructieKinderenConstructie(aData);
        ClearData(c ? &c->RisicoVerzekering.getRisicoVerzekering() : nullptr);
    }
};

// The construction's own investment account (AB.1); it stores nothing of
// its own on leaving.
class ConstructieBeleggenKindT : public BeleggenItemProcessControllerT, public ConstructieKindT
{
public:
    void BindConstructie(const ConstructieKindDataT &aData) override
    {
        HypConstructieItemDataT *c = constructieKinderenConstructie(aData);
        SetData(c ? &c->BelegingsRekening.getBeleggingsrekening() : nullptr, aData.berekening,
                aData.huidigeSituatie);
    }
    void VerlaatConstructie(const ConstructieKindDataT &) override { AfterLeave(); }
};

// Page C.1a, the distribution of the amounts over the loan parts: loaded
// with the forced-sale percentage and value and the calculation's box-3
// amount, stored on leaving.
class ConstructieVerdelingKindT : public LeningdeelVerdelingPageControllerT, public ConstructieKindT
{
public:
    void BindConstructie(const ConstructieKindDataT &aData) override
    {
        const double box3 = aData.berekening && aData.huidigeSituatie
                                ? aData.berekening->getBedragBox3(*aData.huidigeSituatie, false)
                                : 0;
        LoadData(aData.huidigeSituatie, aData.berekening, aData.percentageExecutiewaarde, aData.executiewaarde, box3);
    }
    void VerlaatConstructie(const ConstructieKindDataT &) override { StoreData(); }
};

} // namespace

// The children of other subsystems, one line each, as they are built. A
// slot without a line is passed over.
const ConstructieKinderenT &ConstructieKinderenT::programma()
{
    static const ConstructieKinderenT kinderen = [] {
        ConstructieKinderenT k;
        k.zetProces(slotAOVClient, [] { return std::make_unique<ConstructieAOVKindT>(1); });
        k.zetProces(slotAOVPartner, [] { return std::make_unique<ConstructieAOVKindT>(2); });
        k.zetProces(slotLosseRisicoverzekering, [] { return std::make_unique<ConstructieLosseRisicoKindT>(); });
        k.zetProces(slotBeleggen, [] { return std::make_unique<ConstructieBeleggenKindT>(); });
        k.zetPagina(slotLeningdeelVerdeling, [] { return std::make_unique<ConstructieVerdelingKindT>(); });
        k.zetPagina(slotKoopsubsidie, [] { return std::make_unique<KoopsubsidiePageControllerT>(); });
        k.zetPagina(slotKoppelingLeningdelen, [] { return std::make_unique<KoppelingLeningdelenKindT>(); });
        k.zetPagina(slotKoppelingBestaande, [] { return std::make_unique<KoppelingBestaandeKindT>(); });
        k.zetProces(slotHuidigeLeningdelen, [] { return std::make_unique<HuidigeLeningdelenKindT>(); });
        ZetVerantwoordingKinderen(k);
        k.zetPagina(slotNatHypBond, [] { return std::make_unique<NatHypBondVerzendenPageControllerT>(); });
        k.zetNatHypBond([] {
            KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
            const KantoorDataT *kantoor = db ? db->getKantoor() : nullptr;
            return kantoor && kantoor->NatHypoBondAAN.getValue();
        });
        return k;
    }();
    return kinderen;
}
