#include "analysis/incomeprotection/AOVKoopsomController.h"

#include "analysis/incomeprotection/AOVHandler.h"
#include "analysis/incomeprotection/AOVTariefHandlers.h"
#include "analysis/incomeprotection/AegonAOVHandler.h"
#include "analysis/incomeprotection/GoudseAOVHandler.h"
#include "analysis/incomeprotection/CardifAovHandler.h"
#include "analysis/incomeprotection/FloriusEHBTHandler.h"
#include "analysis/incomeprotection/TafMaandlastHandler.h"
#include "analysis/incomeprotection/WoonlastenAovHandler.h"
#include "model/ModelAOV.h"
#include "model/ModelHuidigeSituatie.h"

#include "core/platform/Log.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kLogBron = QStringLiteral("AOVKoopsomControllerT");

template <class HandlerT> AOVKoopsomControllerT::ProductRijT rij()
{
    AOVKoopsomControllerT::ProductRijT r;
    r.maak = [] { return std::make_shared<HandlerT>(); };
    return r;
}

// The Cardif products: the commission from the code in Provisie, the
// combined payment's duration in months; the CO variant for product 18.
template <class HandlerT> AOVKoopsomControllerT::ProductRijT cardifRij(bool aVariantCO)
{
    AOVKoopsomControllerT::ProductRijT r;
    r.maak = [aVariantCO] {
        auto handler = std::make_shared<HandlerT>();
        handler->SetVariantCO(aVariantCO);
        return handler;
    };
    r.combinatieDuurInMaanden = true;
    r.productStap = [](AOVHandlerT &aHandler, const AOVDataT &aPolis,
                       const AOVKoopsomControllerT::MelderT &) {
        CardifAovHandlerT::ProvisieUitCode(aPolis.Provisie.getValue(), aHandler.AfsluitProvisie,
                                           aHandler.DoorlopendeProvisie);
    };
    return r;
}

// Waerdevol: the engine reads the employment from the first occupation
// entry, which the insurance's occupation fills.
AOVKoopsomControllerT::ProductRijT waerdevolRij()
{
    AOVKoopsomControllerT::ProductRijT r = rij<WAERDEVOLAOVHandlerT>();
    r.productStap = [](AOVHandlerT &aHandler, const AOVDataT &aPolis,
                       const AOVKoopsomControllerT::MelderT &) {
        const bool zelfstandig =
            aPolis.Beroep.getValue().toLower() == QStringLiteral("zelfstandige");
        const QString dienstverband =
            zelfstandig ? QStringLiteral("Zelfstandige") : QStringLiteral("Loondienst");
        if (aHandler.Beroepen.isEmpty())
            aHandler.Beroepen.append(dienstverband);
        else
            aHandler.Beroepen[0] = dienstverband;
    };
    return r;
}

// De Goudse prices the occupation chosen on its page, not the income's.
AOVKoopsomControllerT::ProductRijT goudseRij()
{
    AOVKoopsomControllerT::ProductRijT r = rij<GoudseAOVHandlerT>();
    r.eigenBeroep = true;
    return r;
}

// AEGON: the commission in tenths of a percent from the code in Provisie.
AOVKoopsomControllerT::ProductRijT aegonRij()
{
    AOVKoopsomControllerT::ProductRijT r = rij<AEGONaovHandler>();
    r.productStap = [](AOVHandlerT &aHandler, const AOVDataT &aPolis,
                       const AOVKoopsomControllerT::MelderT &aMelder) {
        aHandler.AfsluitProvisie =
            AOVKoopsomControllerT::provisieInTienden(aPolis.Provisie.getValue(), aMelder);
    };
    return r;
}

// Callas' engine under its own name and the IFN and HH labels.
AOVKoopsomControllerT::ProductRijT callasRij(int aProduct)
{
    AOVKoopsomControllerT::ProductRijT r;
    r.maak = [aProduct] { return std::make_shared<CallasAOVHandlerT>(aProduct); };
    return r;
}

// Florius' gross (21) and net (22) product.
AOVKoopsomControllerT::ProductRijT floriusRij(int aProduct)
{
    AOVKoopsomControllerT::ProductRijT r;
    r.maak = [aProduct] { return std::make_shared<FloriusEHBTaovHandler>(aProduct); };
    return r;
}

// A contract of n years as the handler's index n - 1; no term gives 0.
std::uint8_t contractIndex(int aJaren)
{
    return std::uint8_t(std::max(0, aJaren - 1));
}

// The occupation of a person's first income item.
QString beroepUitInkomen(const HuidigeSituatieDataT &aHuidig, bool isClient)
{
    const AnalyseInkomenDataT &inkomen = aHuidig.InkomenGegevens.getAnalyseInkomen();
    const InkomenArrayFieldT &lijst = isClient ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner;
    return lijst.getCount() > 0 ? lijst.getItems(0).Beroep.getValue() : QString();
}

// Cover forms (AOVVormEnumerationT) and the contracts they have.
bool heeftAO(int aDekking)
{
    return aDekking <= 3 || aDekking == 6 || aDekking == 7 || aDekking == 8;
}

bool heeftWW(int aDekking)
{
    return aDekking == 1 || aDekking == 3 || aDekking == 5 || aDekking == 7 || aDekking == 8;
}

bool heeftEA(int aDekking)
{
    return aDekking == 2 || aDekking == 3 || aDekking == 4;
}

bool heeftNabestaanden(int aDekking)
{
    return aDekking >= 6 && aDekking <= 8;
}

} // namespace

const AOVKoopsomControllerT::ProductTabelT &AOVKoopsomControllerT::programmaTabel()
{
    static const ProductTabelT tabel = {
        {2, cardifRij<CardifAovHandlerT>(false)},
        {18, cardifRij<CardifAovHandlerT>(true)},
        {24, cardifRij<Cardif4SNSAovHandlerT>(false)},
        {3, rij<NiaAOVHandlerT>()},    {4, rij<DHPAOVHandlerT>()},
        {5, rij<NAFDAOVHandlerT>()},   {6, rij<TAFAOVHandlerT>()},
        {7, rij<DLHAOVHandlerT>()},    {8, rij<KoopsomOverigAOVHandlerT>()},
        {9, rij<SNSAOVHandlerT>()},    {10, rij<REAALAOVHandlerT>()},
        {19, rij<INGAOVHandlerT>()},   {20, rij<JHPAOVHandlerT>()},
        {12, waerdevolRij()},          {16, callasRij(16)},
        {17, callasRij(17)},           {23, callasRij(23)},
        {13, rij<TAFmlQLHandlerT>()},  {14, rij<TAFmlCLHandlerT>()},
        {21, floriusRij(21)},          {22, floriusRij(22)},
        {1, goudseRij()},              {11, aegonRij()},
    };
    return tabel;
}

AOVKoopsomControllerT::AOVKoopsomControllerT(MelderT aMelder, const ProductTabelT &aTabel)
    : fMelder(std::move(aMelder)), fTabel(&aTabel)
{
}

AOVKoopsomControllerT::~AOVKoopsomControllerT() = default;

void AOVKoopsomControllerT::meld(const QString &aTekst) const
{
    TDebug::Log(aTekst, kLogBron);
    if (fMelder)
        fMelder(aTekst);
}

std::shared_ptr<AOVHandlerT> AOVKoopsomControllerT::maakHandler(int aProduct) const
{
    const auto gevonden = fTabel->find(aProduct);
    if (gevonden == fTabel->end() || !gevonden->second.maak) {
        meld(QStringLiteral("Onbekend Woon-AOV product !. Index = %1").arg(aProduct));
        return nullptr;
    }
    return gevonden->second.maak();
}

std::shared_ptr<AOVHandlerT> AOVKoopsomControllerT::Gethdlr() const
{
    if (!fHandler)
        meld(QStringLiteral("_Hdlr is nil (AOVKoopsomControllerT.Gethdlr). Eerst "
                            "\"initBerekenVanModel\" aanroepen (met geldig product). "));
    return fHandler;
}

double AOVKoopsomControllerT::provisieInTienden(const QString &aProvisie, const MelderT &aMelder)
{
    const QString tekst = aProvisie.trimmed();
    if (tekst.isEmpty())
        return 0.0;
    bool ok = false;
    const int tienden = tekst.toInt(&ok);
    if (ok)
        return tienden / 10.0;
    const QString melding =
        QStringLiteral("De provisiecode \"%1\" van de woonlastenverzekering is geen geheel getal; "
                       "er is gerekend zonder afsluitprovisie.")
            .arg(tekst);
    TDebug::Log(melding, kLogBron);
    if (aMelder)
        aMelder(melding);
    return 0.0;
}

void AOVKoopsomControllerT::initBerekenVanModel(const AOVDataT &aPolis,
                                                const HuidigeSituatieDataT &aHuidigeSituatie,
                                                TDateTime aStartDatum)
{
    // 1, 2: the product's handler.
    const int product = aPolis.Product.getValue();
    if (product == 0)
        return;
    fHandler = maakHandler(product);
    if (!fHandler)
        return;
    AOVHandlerT &h = *fHandler;
    const ProductRijT &productRij = fTabel->at(product);

    // 3 - 5: start, payment term, extras.
    h.Ingangsdatum = aStartDatum;
    h.PremieTermijn = std::uint8_t(aPolis.PremieTermijn.getValue());
    h.GekozenExtras = 0;
    if (aPolis.HoutBewerking.getValue())
        h.GekozenExtras |= 4;
    if (aPolis.PassendeArbeid.getValue())
        h.GekozenExtras |= 2;
    if (aPolis.Motorrijden.getValue())
        h.GekozenExtras |= 1;

    // 6: the occupation, of the first insured person's first income item.
    const int verzekerden = aPolis.Verzekerden.getValue();
    const bool clientVoorop = verzekerden == 0 || verzekerden == 2;
    h.Beroep = productRij.eigenBeroep ? aPolis.Beroep.getValue()
                                      : beroepUitInkomen(aHuidigeSituatie, clientVoorop);

    // 7 - 9: waiting period, amounts (per year), who and what is insured.
    h.EigenRisicoDuur = aPolis.EigenRisicoDuur.getValue();
    h.VerzekerdBedragAO = aPolis.VerzekerdBedrag.getValue() * 12.0;
    h.VerzekerdBedragWW = aPolis.VerzekerdBedragWW.getValue() * 12.0;
    h.VerzekerdKapitaalDerde = aPolis.VerzekerdKapitaalEA.getValue();
    h.Verzekerden = std::uint8_t(verzekerden);
    h.VerdeelSleutel = std::uint8_t(aPolis.VerdeelSleutel.getValue());
    const int dekking = aPolis.Dekking.getValue();
    h.Dekking = std::uint8_t(dekking);
    h.Variatie = std::uint8_t(aPolis.Variatie.getValue());
    h.Looptijd = aPolis.Looptijd.getValue();

    // 10, 11: benefit durations and the product's choices.
    const int uitkeringsduur = aPolis.UitkeringsduurAOEnum.getValue();
    h.VerlengdeUitkering = uitkeringsduur == 3;
    h.Uitkering24Maanden = uitkeringsduur == 1;
    h.UitkeringsduurNB = std::uint8_t(aPolis.UitkeringsduurNBEnum.getValue());
    h.Beroepsklasse = std::uint8_t(aPolis.Beroepsklasse.getValue());
    h.ExtraPassendeArbeid = aPolis.ExtraPassendeArbeid.getValue();
    h.Claimbeoordeling = std::uint8_t(aPolis.Claimbeoordeling.getValue());
    h.Uitkeringshoogte = std::uint8_t(aPolis.Uitkeringshoogte.getValue());
    h.AOdekking15_35 = aPolis.AOdekking15_35.getValue();
    h.VolledigeUitkering = aPolis.VolledigeUitkering.getValue();
    h.Korting = std::uint8_t(aPolis.Korting.getValue());
    h.KortingPremieNB = std::uint8_t(aPolis.KortingPremieNB.getValue());
    h.PartnerKorting = std::uint8_t(aPolis.PartnerKorting.getValue());
    h.UitkeringsduurAO = aPolis.UitkeringsduurAO.getValue();
    h.UitkeringsduurWW = aPolis.BestaandUitkeringduurWWClient.getValue();

    // 13: the contract of each cover the cover form has. A serious-illness
    // cover runs for its own contract when it has one.
    if (heeftAO(dekking))
        h.ContractduurIndex = contractIndex(aPolis.Contractduur.getValue());
    if (heeftWW(dekking))
        h.ContractduurIndexWW = contractIndex(aPolis.ContractduurWW.getValue());
    if (heeftNabestaanden(dekking))
        h.ContractduurIndexDerde = contractIndex(aPolis.Contractduur.getValue());
    else if (heeftEA(dekking))
        h.ContractduurIndexDerde = contractIndex(aPolis.ContractduurEA.getValue() > 0
                                                     ? aPolis.ContractduurEA.getValue()
                                                     : aPolis.Contractduur.getValue());

    // 14: the insured first, the other person second (none when only the
    // partner is insured).
    const AnalyseAlgemeenDataT &algemeen = aHuidigeSituatie.AlgemeneGegevens.getAnalyseAlgemeen();
    const PersoonsGegevensFieldT &client = algemeen.ClientGegevens;
    const PersoonsGegevensFieldT &partner = algemeen.PartnerGegevens;
    if (clientVoorop) {
        h.SetGeboortedatum(client.GeboorteDatum.getValue());
        h.Geslacht = std::uint8_t(client.Geslacht.getValue());
        h.SetGeboortedatumPartner(partner.GeboorteDatum.getValue());
        h.GeslachtPartner = std::uint8_t(partner.Geslacht.getValue());
    } else {
        h.SetGeboortedatum(partner.GeboorteDatum.getValue());
        h.Geslacht = std::uint8_t(partner.Geslacht.getValue());
        h.SetGeboortedatumPartner(0.0);
        h.GeslachtPartner = 0;
    }

    // 15, 16: the product's kind of benefit and assessment, its discount and
    // commission.
    h.UitkeringType = std::uint8_t(aPolis.UitkeringType.getValue());
    h.KeuringType = std::uint8_t(aPolis.KeuringType.getValue());
    h.ExtraKorting = aPolis.ExtraProvisie.getValue();
    h.AfsluitProvisie = 0.0;

    // 12, 16: what only some products set.
    if (productRij.productStap)
        productRij.productStap(h, aPolis, fMelder);

    // 17: combined payment.
    h.CombinatieBetaling = aPolis.CombinatieBetaling.getValue();
    const int combinatieDuur = aPolis.CombinatieKoopsomDuur.getValue();
    h.CombinatieKoopsomDuur = productRij.combinatieDuurInMaanden ? combinatieDuur : combinatieDuur / 12;
    h.PartnerLooptijd = aPolis.PartnerLooptijd.getValue();
    h.StartdatumPremiePeriode = aPolis.StartdatumPremiePeriode.getValue();
}

FactoryExtensions::AOVHandlerBronT AOVHandlerBron()
{
    return [](const AOVHandlerVraagT &aVraag) -> std::shared_ptr<const AOVUitkeringHandlerT> {
        if (aVraag.polis.isLeeg())
            return nullptr;
        QStringList &meldingen = aVraag.meldingen;
        AOVKoopsomControllerT controller([&meldingen](const QString &aTekst) {
            if (!meldingen.contains(aTekst))
                meldingen.append(aTekst);
        });
        controller.initBerekenVanModel(aVraag.polis, aVraag.huidigeSituatie, aVraag.ingangsDatum);
        // A product without a handler has said so already.
        return controller.heeftHandler() ? controller.Gethdlr() : nullptr;
    };
}

void installeerAOVHandlerBron()
{
    FactoryExtensions::instance().setAOVHandlerBron(AOVHandlerBron());
}
