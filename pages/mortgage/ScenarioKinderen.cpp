#include "pages/mortgage/ScenarioItemProcess.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/addon/StartersleningPage.h"
#include "pages/mortgage/addon/VerbouwinggegevensPage.h"
#include "pages/mortgage/addon/ZachteCriteriaPage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/NiaNotarisService.h"
#include "pages/mortgage/SnsEihPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "pages/mortgage/financing/porting/HypotheekMeeverhuizenPage.h"
#include "pages/mortgage/financing/conversion/HypotheekOmzettenProcess.h"
#include "pages/mortgage/financing/increase/VerhogingPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/products/incomeprotection/AOVProcess.h"
#include "pages/products/incomeprotection/AOVSelectiePage.h"

namespace {

// The advice fee (av.0): loaded when its slot is entered, stored when it is
// left.
class AdviesVergoedingKindT : public AdviesVergoedingPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        SetData(aData.berekening, aData.huidigeSituatie, aData.dossier);
    }
    void VerlaatScenario(const ScenarioKindDataT &aData) override
    {
        (void)aData;
        StoreData();
    }
};

// The starter loan (H.sl1).
class StartersleningKindT : public StartersleningPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override { SetData(aData.berekening); }
    void VerlaatScenario(const ScenarioKindDataT &) override { StoreData(); }
};

// Renovation and the special tax situation (o.8/H.7): each group as the
// calculation needs it.
class VerbouwingKindT : public VerbouwinggegevensPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        const ScenarioSkipInvoerT invoer = ScenarioSkipInvoer(*aData.berekening, aData.huidigeSituatie, false);
        SetData(aData.huidigeSituatie, aData.berekening, invoer.verbouwing, invoer.bijzondereFiscaleSituatie);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { StoreData(); }
};

// The soft criteria (ZC.1) in their own process, bound to the calculation's
// criteria.
class ZachteCriteriaKindT : public ZachteCriteriaProcessControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        SetData(&aData.berekening->ZachteCriteria.getObject(), aData.huidigeSituatie, aData.berekening);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { ClearData(); }
};

// The SNS extra-income mortgage (SNS.2): bound with the calculation and the
// birth dates when entered, stored when left.
class SnsEihKindT : public SnsEihPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        double partner = 0;
        double client = 0;
        if (aData.huidigeSituatie) {
            AnalyseAlgemeenFieldT &algemeen = aData.huidigeSituatie->getAlgemeneGegevens();
            client = algemeen.getClientGegevens().GeboorteDatum.getValue();
            if (aData.huidigeSituatie->heeftPartner())
                partner = algemeen.getPartnerGegevens().GeboorteDatum.getValue();
        }
        SetData(aData.berekening, partner, client);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { GetData(); }
};

// The purchase of an existing home (H.2) in its one-page process: bound
// with the purchase, the current situation and the process's obligation
// totals, its notary-service defaults from the notary service.
class AankoopBestaandeBouwKindT : public AankoopBestaandeBouwGegevensProcessControllerT, public ScenarioKindT
{
public:
    AankoopBestaandeBouwKindT() : AankoopBestaandeBouwGegevensProcessControllerT(diensten()) {}
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        ScenarioTotalenT totalen;
        if (aData.proces) {
            totalen.inTeLossenBedrag = aData.proces->InTeLossenBedrag();
            totalen.heeftInTeLossen = aData.proces->heeftInTeLossen();
            totalen.box1VerplichtingClient = aData.proces->Box1VerplichtingClient();
            totalen.box1VerplichtingPartner = aData.proces->Box1VerplichtingPartner();
        }
        SetData(&aData.berekening->AankoopBestaandeBouw.getObject(), aData.huidigeSituatie, aData.berekening,
                totalen);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { ClearData(); }

private:
    static AankoopBestaandeBouwDienstenT diensten()
    {
        AankoopBestaandeBouwDienstenT d;
        d.notarisService = [](bool aLevering, double anInschrijving, double aKoopsom, bool aGedeeld) {
            const NiaNotarisServiceControllerT service(aLevering, anInschrijving, aKoopsom, aGedeeld);
            return std::pair<double, double>(service.getKostenHypotheekakte(), service.getKostenLeveringsakte());
        };
        d.toonNotarisVoorwaarden = [] { NiaNotarisServiceControllerT::ToonVoorwaarden(); };
        return d;
    }
};

// The maximum mortgage over all lenders (M.1): loaded (and so calculated
// again) on every entering, its choice stored when it is left going
// forward.
class MaximaalKindT : public MaximaalPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        SetData(aData.berekening, aData.huidigeSituatie, aData.situatieBetreden, aData.dossier);
    }
    void VerlaatScenario(const ScenarioKindDataT &aData) override
    {
        if (!aData.terug && aData.berekening)
            GetData(*aData.berekening);
    }
};

// The second mortgage or first mortgage on an unencumbered home (H.5) in
// its one-page process, bound like the purchase page.
class TweedeHypotheekKindT : public TweedeHypotheekGegevensProcessControllerT, public ScenarioKindT
{
public:
    TweedeHypotheekKindT() : TweedeHypotheekGegevensProcessControllerT(diensten()) {}
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        ScenarioTotalenT totalen;
        if (aData.proces) {
            totalen.inTeLossenBedrag = aData.proces->InTeLossenBedrag();
            totalen.heeftInTeLossen = aData.proces->heeftInTeLossen();
            totalen.box1VerplichtingClient = aData.proces->Box1VerplichtingClient();
            totalen.box1VerplichtingPartner = aData.proces->Box1VerplichtingPartner();
        }
        SetData(&aData.berekening->TweedeHypotheek.getTweedeHypotheek(), aData.huidigeSituatie, aData.berekening,
                totalen);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { ClearData(); }

private:
    static TweedeHypotheekDienstenT diensten()
    {
        TweedeHypotheekDienstenT d;
        d.notarisService = [](double anInschrijving) {
            return NiaNotarisServiceControllerT(false, anInschrijving, 0, false).getKostenHypotheekakte();
        };
        d.toonNotarisVoorwaarden = [] { NiaNotarisServiceControllerT::ToonVoorwaarden(); };
        d.notarisServiceNaam = [] { return NiaNotarisServiceControllerT::Naam(); };
        return d;
    }
};

// The purchase of a new build (H.3) in its one-page process, bound like the
// purchase of an existing home.
class AankoopNieuwbouwKindT : public AankoopNieuwbouwGegevensProcessControllerT, public ScenarioKindT
{
public:
    AankoopNieuwbouwKindT() : AankoopNieuwbouwGegevensProcessControllerT(diensten()) {}
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        ScenarioTotalenT totalen;
        if (aData.proces) {
            totalen.inTeLossenBedrag = aData.proces->InTeLossenBedrag();
            totalen.heeftInTeLossen = aData.proces->heeftInTeLossen();
            totalen.box1VerplichtingClient = aData.proces->Box1VerplichtingClient();
            totalen.box1VerplichtingPartner = aData.proces->Box1VerplichtingPartner();
        }
        SetData(&aData.berekening->AankoopNieuwbouw.getNieuwbouw(), aData.huidigeSituatie, aData.berekening, totalen);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { ClearData(); }

private:
    static AankoopNieuwbouwDienstenT diensten()
    {
        AankoopNieuwbouwDienstenT d;
        d.notarisService = [](bool aLevering, double anInschrijving, double aKoopsom, bool aGedeeld) {
            const NiaNotarisServiceControllerT service(aLevering, anInschrijving, aKoopsom, aGedeeld);
            return std::pair<double, double>(service.getKostenHypotheekakte(), service.getKostenLeveringsakte());
        };
        d.toonNotarisVoorwaarden = [] { NiaNotarisServiceControllerT::ToonVoorwaarden(); };
        d.notarisServiceNaam = [] { return NiaNotarisServiceControllerT::Naam(); };
        return d;
    }
};

// The notary service as the refinancing page uses it.
OversluitenDienstenT oversluitenDiensten()
{
    OversluitenDienstenT d;
    d.notarisService = [](double anInschrijving) {
        return double(NiaNotarisServiceControllerT(false, anInschrijving, 0, false).getKostenHypotheekakte());
    };
    d.toonNotarisVoorwaarden = [] { NiaNotarisServiceControllerT::ToonVoorwaarden(); };
    d.notarisServiceNaam = [] { return NiaNotarisServiceControllerT::Naam(); };
    return d;
}

// The refinancing (H.6) in its one-page process, bound like the second
// mortgage.
class OversluitenKindT : public OversluitenGegevensProcessControllerT, public ScenarioKindT
{
public:
    OversluitenKindT() : OversluitenGegevensProcessControllerT(oversluitenDiensten()) {}
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        ScenarioTotalenT totalen;
        if (aData.proces) {
            totalen.inTeLossenBedrag = aData.proces->InTeLossenBedrag();
            totalen.heeftInTeLossen = aData.proces->heeftInTeLossen();
            totalen.box1VerplichtingClient = aData.proces->Box1VerplichtingClient();
            totalen.box1VerplichtingPartner = aData.proces->Box1VerplichtingPartner();
        }
        SetData(&aData.berekening->Oversluiten.getOversluiten(), aData.huidigeSituatie, aData.berekening, totalen);
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { ClearData(); }
};

// The obligation totals of the calculation's process, as the increase
// pages receive them.
ScenarioTotalenT verhogingTotalen(const ScenarioKindDataT &aData)
{
    ScenarioTotalenT totalen;
    if (aData.proces) {
        totalen.inTeLossenBedrag = aData.proces->InTeLossenBedrag();
        totalen.heeftInTeLossen = aData.proces->heeftInTeLossen();
        totalen.box1VerplichtingClient = aData.proces->Box1VerplichtingClient();
        totalen.box1VerplichtingPartner = aData.proces->Box1VerplichtingPartner();
    }
    return totalen;
}

// Porting the current mortgage (H.8): bound with the current situation when
// entered, the porting marks stored when left.
class MeeverhuizenKindT : public HypotheekMeeverhuizenPageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override { SetData(aData.huidigeSituatie, aData.berekening); }
    void VerlaatScenario(const ScenarioKindDataT &) override { StoreData(); }
};

// Converting existing loan parts (H.121, then the increase) in its own
// process, bound with the increase object and the process's obligation
// totals.
class OmzettenKindT : public HypotheekOmzettenProcessControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        SetData(&aData.berekening->Verhogen.getVerhogen(), aData.huidigeSituatie, aData.berekening,
                verhogingTotalen(aData));
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { ClearData(); }
};

// The increase (H.4) in its one-page process, bound with the increase
// object and the process's obligation totals.
class VerhogingKindT : public VerhogingGegevensProcessControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        SetData(&aData.berekening->Verhogen.getVerhogen(), aData.huidigeSituatie, aData.berekening,
                verhogingTotalen(aData));
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { ClearData(); }
};

// The products of the two income-protection policies whose single premium
// is financed with the mortgage (AO.4).
class AOVSelectieKindT : public AOVSelectiePageControllerT, public ScenarioKindT
{
public:
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        LoadData(&aData.berekening->WoonAOVKoopsomPolis1.getObject(),
                 &aData.berekening->WoonAOVKoopsomPolis2.getObject());
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { StoreData(); }
};

// One financed policy's process: single premiums only (page mode 0), priced
// from the calculation's start; its single premiums rounded when it is left.
class AOVPolisKindT : public AOVProcessControllerT, public ScenarioKindT
{
public:
    explicit AOVPolisKindT(int aPolis) : AOVProcessControllerT(0, aPolis) {}
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        AOVItemFieldT &polis =
            PolisNummer() == 1 ? aData.berekening->WoonAOVKoopsomPolis1 : aData.berekening->WoonAOVKoopsomPolis2;
        SetData(&polis.getObject(), aData.huidigeSituatie, aData.berekening,
                aData.berekening->Ingangsdatum.getValue());
    }
    void VerlaatScenario(const ScenarioKindDataT &) override { RondBedragenAf(); }
};

} // namespace

// The pages and processes that fill the calculation's slots, one line each,
// as their subsystems bring them. A slot without a line is passed over, so
// the process runs with the pages that exist.
const ScenarioKinderenT &ScenarioKinderenT::programma()
{
    static const ScenarioKinderenT kinderen = [] {
        ScenarioKinderenT k;
        k.zetPagina(slotStarterslening, [] { return std::make_unique<StartersleningKindT>(); });
        k.zetPagina(slotSnsEih, [] { return std::make_unique<SnsEihKindT>(); });
        k.zetPagina(slotAdviesVergoeding, [] { return std::make_unique<AdviesVergoedingKindT>(); });
        k.zetProces(slotAankoopBestaandeBouw, [] { return std::make_unique<AankoopBestaandeBouwKindT>(); });
        k.zetPagina(slotVerbouwing, [] { return std::make_unique<VerbouwingKindT>(); });
        k.zetProces(slotZachteCriteria, [] { return std::make_unique<ZachteCriteriaKindT>(); });
        k.zetPagina(slotMaximaal, [] { return std::make_unique<MaximaalKindT>(); });
        k.zetProces(slotTweedeHypotheek, [] { return std::make_unique<TweedeHypotheekKindT>(); });
        k.zetProces(slotAankoopNieuwbouw, [] { return std::make_unique<AankoopNieuwbouwKindT>(); });
        k.zetProces(slotOversluiten, [] { return std::make_unique<OversluitenKindT>(); });
        k.zetPagina(slotMeeverhuizen, [] { return std::make_unique<MeeverhuizenKindT>(); });
        k.zetProces(slotOmzetten, [] { return std::make_unique<OmzettenKindT>(); });
        k.zetProces(slotVerhoging, [] { return std::make_unique<VerhogingKindT>(); });
        k.zetPagina(slotAOVSelectie, [] { return std::make_unique<AOVSelectieKindT>(); });
        k.zetProces(slotAOVPolis1, [] { return std::make_unique<AOVPolisKindT>(1); });
        k.zetProces(slotAOVPolis2, [] { return std::make_unique<AOVPolisKindT>(2); });
        return k;
    }();
    return kinderen;
}
