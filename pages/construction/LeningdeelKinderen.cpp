#include "pages/construction/LeningdeelProcess.h"

#include "model/ModelHuidigeSituatie.h"
#include "pages/construction/BestaandePolisInConstructie.h"
#include "pages/construction/SnsEihConstructiePage.h"
#include "pages/products/investment/BeleggenItemProcess.h"
#include "pages/products/investment/BeleggingRekeningBasic.h"
#include "pages/products/investment/LMBFrekening.h"
#include "pages/products/investment/NNEKProcess.h"
#include "pages/products/investment/VSMobligatie.h"
#include "pages/products/investment/aegon/AegonBeleggen.h"
#include "pages/products/investment/ing/ING_VPH.h"
#include "pages/products/investment/maxnav/MaxNav.h"
#include "pages/products/investment/sns/SNSBelegrekening.h"
#include "pages/products/investment/opal/VierlanderProcess.h"
#include "pages/products/mixed/GemVerzProcess.h"
#include "pages/products/termlife/RisicoverzekeringProcess.h"

namespace {

// The SNS income account (SNS.3): bound with the loan part when entered,
// stored into the calculation when left.
class SnsEihConstructieKindT : public SnsEihConstructiePageControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override { SetData(aData.berekening, aData.leningdeel); }
    void VerlaatLeningdeel(const LeningdeelKindDataT &) override { GetData(); }
};

// The existing policies that repay this loan part, read-only.
class BestaandePolissenKindT : public BestaandePolisInConstructieProcessControllerT, public LeningdeelKindT
{
public:
    using BestaandePolisInConstructieProcessControllerT::BestaandePolisInConstructieProcessControllerT;
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        if (aData.huidigeSituatie)
            SetData(&aData.huidigeSituatie->getHuidigeSituatie(),
                    &aData.huidigeSituatie->getBestaandeVoorzieningenGegevens());
        else
            SetData(nullptr, nullptr);
    }
};

// The pages of one of the loan part's mixed insurances (items 0 to 3).
class GemVerzKindT : public GemVerzProcessControllerT, public LeningdeelKindT
{
public:
    using GemVerzProcessControllerT::GemVerzProcessControllerT;
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.polis, aData.leningdeel, aData.huidigeSituatie, aData.berekening);
    }
    void VerlaatLeningdeel(const LeningdeelKindDataT &) override { StoreData(); }
};

// The general investment account (deposits, then costs and returns), bound
// with the loan part's account.
class BeleggenItemKindT : public BeleggenItemProcessControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.berekening, aData.huidigeSituatie);
    }
    void VerlaatLeningdeel(const LeningdeelKindDataT &) override { AfterLeave(); }
};

// The basic investment account of a standard product: questionnaire,
// funds and BR.1, bound with the loan part's account.
class BeleggingRekeningBasicKindT : public BeleggingRekeningBasicProcessControllerT, public LeningdeelKindT
{
public:
    using BeleggingRekeningBasicProcessControllerT::BeleggingRekeningBasicProcessControllerT;
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.leningdeel, aData.huidigeSituatie, aData.berekening);
    }
    void VerlaatLeningdeel(const LeningdeelKindDataT &aData) override { AfterLeave(aData.rekening); }
};

// The NN fund-mosaic account: questionnaire, projection and application,
// bound with the loan part's account.
class NNEKKindT : public NNEKProcessControllerT, public LeningdeelKindT
{
public:
    using NNEKProcessControllerT::NNEKProcessControllerT;
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.leningdeel, aData.berekening, aData.huidigeSituatie);
    }
};

// The loan part's term-life policy: bound with the policy and the loan part,
// forgotten when the process is left.
class RisicoverzekeringLeningdeelKindT : public RisicoverzekeringProcessControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.risicoVerzekering, aData.leningdeel, aData.berekening, aData.huidigeSituatie);
    }
    void VerlaatLeningdeel(const LeningdeelKindDataT &aData) override { ClearData(aData.risicoVerzekering); }
};

// The Vierlander account: its asset overview with the Opal run, then the
// account's deposits and settings.
class VierlanderKindT : public VierlanderProcessControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.leningdeel, aData.berekening, aData.huidigeSituatie);
    }
};

// The SNS return investment account: questionnaire and SNS.1.
class SNSBelegrekeningKindT : public SNSBelegrekeningProcessControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.leningdeel, aData.huidigeSituatie, aData.berekening);
    }
};

// ING's asset-planning account in its three variants: questionnaire and
// ING.1.
class INGVPHKindT : public ING_VPHProcessControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.leningdeel, aData.huidigeSituatie, aData.berekening);
    }
};

// The Max Nav fund account: questionnaire and MXN.1.
class MaxNavKindT : public MaxNavProcessControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.berekening, aData.huidigeSituatie);
    }
    void VerlaatLeningdeel(const LeningdeelKindDataT &aData) override { AfterLeave(aData.rekening); }
};

// The bond account (VSM.1), shown directly: bound with the loan part's
// account, stored when the loan part leaves it.
class VSMobligatieKindT : public VSMobligatiePageControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.berekening, aData.huidigeSituatie);
    }
    void VerlaatLeningdeel(const LeningdeelKindDataT &) override { StoreData(); }
};

// The leveraged mortgage bond fund account: questionnaire and LMBF.1.
class LMBFKindT : public LMBFProcessControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.berekening, aData.huidigeSituatie);
    }
    void VerlaatLeningdeel(const LeningdeelKindDataT &aData) override { AfterLeave(aData.rekening); }
};

// Aegon's investment account: questionnaire and B.5, both passed by unless
// the loan part's account is Aegon's.
class AegonBeleggenKindT : public AegonBeleggenItemProcessControllerT, public LeningdeelKindT
{
public:
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        SetData(aData.rekening, aData.berekening, aData.huidigeSituatie, aData.leningdeel);
    }
};

} // namespace

// The product pages that fill a loan part's slots, one line each, as their
// subsystems bring them. A slot without a line is passed over, so a loan
// part runs with the pages that exist.
const LeningdeelKinderenT &LeningdeelKinderenT::programma()
{
    static const LeningdeelKinderenT kinderen = [] {
        LeningdeelKinderenT k;
        k.zetPagina(slotSnsEihConstructie, [](int) { return std::make_unique<SnsEihConstructieKindT>(); });
        k.zetProces(slotBestaandePolissen,
                    [](int aNummer) { return std::make_unique<BestaandePolissenKindT>(aNummer); });
        for (LeningdeelSlotT slot : {slotGemVerz1, slotGemVerz2, slotGemVerz3, slotGemVerz4})
            k.zetProces(slot, [](int aNummer) { return std::make_unique<GemVerzKindT>(aNummer); });
        k.zetProces(slotRisicoverzekering, [](int) { return std::make_unique<RisicoverzekeringLeningdeelKindT>(); });
        k.zetProces(slotBeleggenAlgemeen, [](int) { return std::make_unique<BeleggenItemKindT>(); });
        k.zetProces(slotBeleggenBasic,
                    [](int aNummer) { return std::make_unique<BeleggingRekeningBasicKindT>(aNummer); });
        k.zetProces(slotNNEK, [](int aNummer) { return std::make_unique<NNEKKindT>(aNummer); });
        k.zetProces(slotVierlander, [](int) { return std::make_unique<VierlanderKindT>(); });
        k.zetProces(slotSNSBelegrekening, [](int) { return std::make_unique<SNSBelegrekeningKindT>(); });
        k.zetProces(slotINGVPH, [](int) { return std::make_unique<INGVPHKindT>(); });
        k.zetProces(slotMaxNav, [](int) { return std::make_unique<MaxNavKindT>(); });
        k.zetPagina(slotVSMobligatie, [](int) { return std::make_unique<VSMobligatieKindT>(); });
        k.zetProces(slotLMBF, [](int) { return std::make_unique<LMBFKindT>(); });
        k.zetProces(slotBeleggenAegon, [](int) { return std::make_unique<AegonBeleggenKindT>(); });
        return k;
    }();
    return kinderen;
}
