#include "pages/products/incomeprotection/AOVtafPage.h"

#include "analysis/incomeprotection/TafMaandlastHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelAOV.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kTafEenmalig = 0;
constexpr int kTafMaand = 1;
constexpr int kTafCreditLife = 14;
// AOVuitkeringsduurTAFEnumerationT
constexpr int kTaf12Maanden = 0;
constexpr int kTaf24Maanden = 1;
constexpr int kTaf5Jaar = 2;
constexpr int kTafGeheleLooptijd = 3;

int tafKeuze(const EnumerationControlAdapterT &aKeuze, int aLeeg = -1)
{
    return aKeuze.IsEmpty() ? aLeeg : aKeuze.GetValue();
}

} // namespace

const QString AOVtafPageControllerT::kGeenBedrag = QStringLiteral("-----");
const QString AOVtafPageControllerT::kMislukt = QStringLiteral("-------");

AOVtafPageControllerT::AOVtafPageControllerT(int aPaginaModus, int aProduct)
    : fPaginaModus(aPaginaModus), fProduct(aProduct)
{
}

AOVtafPageControllerT::~AOVtafPageControllerT() = default;

TAFMaandlastHandlerT &AOVtafPageControllerT::Handler()
{
    GetView();
    return *fHandler;
}

std::unique_ptr<WizardPageViewT> AOVtafPageControllerT::CreateView()
{
    auto plane = std::make_unique<AOVtafViewPlaneT>();
    AOVtafViewPlaneT &p = *plane;
    p.btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
    if (fProduct == kTafCreditLife)
        fHandler = std::make_shared<TAFmlCLHandlerT>();
    else
        fHandler = std::make_shared<TAFmlQLHandlerT>();
    p.cmbxUitkeringsduurAO->setAllowedValues(ValueSetT{kTaf5Jaar, kTafGeheleLooptijd});
    p.cmbxUitkeringsduurWW->setAllowedValues(ValueSetT{kTaf12Maanden, kTaf24Maanden});
    p.cmbxContractDuur->ClearItems();
    for (int jaren = 1; jaren <= 30; ++jaren)
        if (fHandler->ContractduurOpties & (1u << (jaren - 1)))
            p.cmbxContractDuur->AddItem(QString::number(jaren));
    ValueSetT dekkingen;
    for (int vorm = 0; vorm < 16; ++vorm)
        if (fHandler->DekkingOpties & (1u << vorm))
            dekkingen.include(vorm);
    p.cmbxDekking->setAllowedValues(dekkingen);
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.edtVerzekerdBedrag, p.cmbxEigenRisicoDuur, p.cmbxContractDuur, p.cmbxClaimbeoordeling,
             p.cmbxUitkeringshoogte, p.cmbxDekking, p.cmbxUitkeringsduurAO, p.cmbxUitkeringsduurWW})
        veld->Highlight();
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void AOVtafPageControllerT::LaadAOV(const AOVPaginaDataT &aData)
{
    AOVtafViewPlaneT &p = Plane();
    fData = aData;
    TAFMaandlastHandlerT &h = *fHandler;
    h.Ingangsdatum = aData.peildatum;
    if (fData.huidigeSituatie) {
        AnalyseAlgemeenFieldT &algemeen = fData.huidigeSituatie->getAlgemeneGegevens();
        h.Geslacht = std::uint8_t(algemeen.getClientGegevens().Geslacht.getValue());
        h.GeslachtPartner = std::uint8_t(algemeen.getPartnerGegevens().Geslacht.getValue());
        h.SetGeboortedatumPartner(algemeen.getPartnerGegevens().GeboorteDatum.getValue());
    }
    p.cmbxEigenRisicoDuur->ClearItems();
    if (h.EigenRisicoDuren)
        for (const QString &duur : *h.EigenRisicoDuren)
            p.cmbxEigenRisicoDuur->AddItem(duur);
    p.cmbxPremieTermijn->setAllowedValues(fPaginaModus == 1 ? ValueSetT{kTafMaand} : ValueSetT{kTafEenmalig});
    p.cmbxClaimbeoordeling->setAllowedValues(ValueSetT{0, 1, 2});
    if (fData.polis)
        fData.polis->CombinatieBetaling.setValue(false);
    transfer(true);
    if (NavigatorT *navigator = GetNavigator(); navigator && fData.polis)
        navigator->MarkCurrent(fData.polis);
}

void AOVtafPageControllerT::BewaarAOV()
{
    transfer(false);
    SetModified(false);
}

bool AOVtafPageControllerT::periodiek()
{
    const TermijnControlAdapterT &termijn = *Plane().cmbxPremieTermijn;
    return !termijn.IsEmpty() && termijn.GetValue() != kTafEenmalig;
}

void AOVtafPageControllerT::transfer(bool aLaden)
{
    if (!fData.polis)
        return;
    AOVtafViewPlaneT &p = Plane();
    AOVDataT &polis = *fData.polis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> paren[] = {
        {p.cmbbxVerzekerde, &polis.Verzekerden},
        {p.cmbxDekking, &polis.Dekking},
        {p.edtVerzekerdBedrag, &polis.VerzekerdBedrag},
        {p.cmbxContractDuur, &polis.Contractduur},
        {p.cmbxPremieTermijn, &polis.PremieTermijn},
        {p.cmbxEigenRisicoDuur, &polis.EigenRisicoDuur},
        {p.cmbxUitkeringsduurAO, &polis.UitkeringsduurAOEnum},
        {p.cmbxUitkeringsduurWW, &polis.UitkeringsduurWWEnum},
        {p.cmbxClaimbeoordeling, &polis.Claimbeoordeling},
        {p.cmbxUitkeringshoogte, &polis.Uitkeringshoogte},
        {p.chkbxFiscaalAftrekken, &polis.AOaftrekken},
    };
    for (const auto &[adapter, veld] : paren)
        TransferAdapterValue(*adapter, *veld, richting);

    DataFloatFieldT *const premies[] = {&polis.Premie, &polis.PremieNB, &polis.PremieWW};
    DataFloatFieldT *const koopsommen[] = {&polis.Koopsom, &polis.KoopsomNB, &polis.KoopsomWW};
    if (aLaden) {
        for (int i = 0; i < 3; ++i) {
            fBedragen[i] = premies[i]->getValue();
            fBedragen[3 + i] = koopsommen[i]->getValue();
        }
        toonPremies();
        return;
    }

    polis.PremieEA.setValue(0.0);
    polis.KoopsomEA.setValue(0.0);
    polis.CombinatieBetaling.setValue(false);
    const int duurWW = tafKeuze(*p.cmbxUitkeringsduurWW);
    if (duurWW == kTaf12Maanden || duurWW == kTaf24Maanden)
        polis.BestaandUitkeringduurWWClient.setValue(duurWW == kTaf12Maanden ? 12 : 24);
    const int contractJaren = p.cmbxContractDuur->GetText().toInt();
    const int duurAO = tafKeuze(*p.cmbxUitkeringsduurAO);
    if (duurAO == kTafGeheleLooptijd)
        polis.UitkeringsduurAO.setValue(contractJaren * 12);
    else if (duurAO == kTaf5Jaar)
        polis.UitkeringsduurAO.setValue(60);
    if (tafKeuze(*p.cmbxClaimbeoordeling) == 0)
        polis.PassendeArbeid.setValue(true);
    const int vorm = tafKeuze(*p.cmbxDekking);
    const bool metWW = vorm == 1 || vorm == 5;
    polis.VerzekerdBedragWW.setValue(metWW ? p.edtVerzekerdBedrag->GetValue() : 0.0);
    polis.ContractduurWW.setValue(metWW ? contractJaren : 0);
    polis.VerzekerdKapitaalEA.setValue(0.0);
    polis.ContractduurEA.setValue(0);
    const bool perTermijn = periodiek();
    for (int i = 0; i < 3; ++i) {
        premies[i]->setValue(perTermijn ? fBedragen[i] : 0.0);
        koopsommen[i]->setValue(perTermijn ? 0.0 : fBedragen[3 + i]);
    }
}

void AOVtafPageControllerT::toonPremies()
{
    AOVtafViewPlaneT &p = Plane();
    const auto toon = [](double aBedrag) { return aBedrag == 0.0 ? kGeenBedrag : FormatBedragCenten(aBedrag, true); };
    p.lblPremieAO->SetCaption(toon(fBedragen[0]));
    p.lblPremieWW->SetCaption(toon(fBedragen[2]));
}

// --- activation and changes ------------------------------------------------------------

void AOVtafPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    AOVtafViewPlaneT &p = Plane();
    ShowProductImage(QStringLiteral("AOVTAF"));
    p.TitleCaption->SetCaption(fHandler->GetProductNaam());
    p.DescriptionCaption->SetCaption(QStringLiteral("Hier kunt u de gegevens over het AOV product invullen."));
    if (p.cmbxPremieTermijn->IsEmpty())
        p.cmbxPremieTermijn->setValue(TermijnT(fPaginaModus == 1 ? kTafMaand : kTafEenmalig));
    p.grpbxClient->SetCaption(QStringLiteral("Gegevens"));
    if (p.cmbxUitkeringsduurAO->IsEmpty())
        p.cmbxUitkeringsduurAO->setValue(kTaf5Jaar);
    if (p.cmbxUitkeringshoogte->IsEmpty())
        p.cmbxUitkeringshoogte->setValue(0);
    const bool partner = fData.huidigeSituatie && fData.huidigeSituatie->heeftPartner();
    p.cmbbxVerzekerde->setAllowedValues(partner ? ValueSetT{0, 1} : ValueSetT{0});
    if (!partner || p.cmbbxVerzekerde->IsEmpty())
        p.cmbbxVerzekerde->setValue(0);
    p.cmbbxVerzekerde->Highlight();
    p.cmbxUitkeringsduurAO->SetVisible(true);
    for (ControlAdapterT *veld :
         std::initializer_list<ControlAdapterT *>{p.cmbxPremieTermijn, p.chkbxFiscaalAftrekken, p.cmbxDekking})
        Changed(veld);
    SetModified(false);
}

void AOVtafPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (fBezig)
        return;
    WizardPageControllerT::Changed(anAdapter);
    fBezig = true;
    AOVtafViewPlaneT &p = Plane();
    if (anAdapter == p.chkbxFiscaalAftrekken)
        p.lblFiscaalAftrekkenHulp->SetVisible(!p.chkbxFiscaalAftrekken->IsEmpty() &&
                                              p.chkbxFiscaalAftrekken->GetValue());
    if (anAdapter == p.cmbxDekking) {
        const bool metWW = tafKeuze(*p.cmbxDekking) == 1;
        p.cmbxUitkeringsduurWW->SetVisible(metWW);
        if (metWW && p.cmbxUitkeringsduurWW->IsEmpty())
            p.cmbxUitkeringsduurWW->setValue(kTaf12Maanden);
        p.lblPremieWW->SetVisible(metWW);
        p.lbllblPremieWW->SetVisible(metWW);
    }
    fBezig = false;
}

// --- checks and calculation ------------------------------------------------------------

bool AOVtafPageControllerT::controleer()
{
    using namespace WizardRules;
    AOVtafViewPlaneT &p = Plane();
    return CheckChoice(*p.cmbxDekking, QStringLiteral("Dekking"), kVeldIngevuld) &&
           CheckChoice(*p.cmbbxVerzekerde, QStringLiteral("Verzekerde"), kVeldIngevuld) &&
           CheckFloat(*p.edtVerzekerdBedrag, QStringLiteral("Verzekerd Bedrag"), 0, kGroterDanNul) &&
           CheckText(*p.cmbxEigenRisicoDuur, QStringLiteral("Eigenrisico duur"), kVeldIngevuld) &&
           CheckText(*p.cmbxContractDuur, QStringLiteral("contractDuur"), kVeldIngevuld) &&
           CheckChoice(*p.cmbxClaimbeoordeling, QStringLiteral("Claimbeoordeling"), kVeldIngevuld);
}

bool AOVtafPageControllerT::Validate()
{
    if (!(WizardPageControllerT::Validate() && controleer()))
        return false;
    berekening();
    // Only a priced insurance may be left forward.
    return fBedragen[0] + fBedragen[1] + fBedragen[3] + fBedragen[4] != 0.0;
}

void AOVtafPageControllerT::Bereken()
{
    if (controleer())
        berekening();
}

bool AOVtafPageControllerT::berekening()
{
    AOVtafViewPlaneT &p = Plane();
    TAFMaandlastHandlerT &h = *fHandler;
    const int vorm = tafKeuze(*p.cmbxDekking, 0);
    h.Dekking = std::uint8_t(vorm);
    bool ok = false;
    const int wachttijd = p.cmbxEigenRisicoDuur->GetText().toInt(&ok);
    h.EigenRisicoDuur = ok ? wachttijd : 12;
    h.VerzekerdBedragAO = p.edtVerzekerdBedrag->GetValue() * 12.0;
    h.PeriodiekeBetaling = fPaginaModus == 1;
    const int duurAO = tafKeuze(*p.cmbxUitkeringsduurAO);
    h.VerlengdeUitkering = duurAO == kTafGeheleLooptijd;
    h.Uitkering24Maanden = duurAO == kTaf24Maanden;
    h.Claimbeoordeling = std::uint8_t(tafKeuze(*p.cmbxClaimbeoordeling, 0));
    h.Uitkeringshoogte = std::uint8_t(tafKeuze(*p.cmbxUitkeringshoogte, 0));
    h.CombinatieBetaling = false;
    h.CombinatieKoopsomDuur = 0;
    h.PremieTermijn = std::uint8_t(tafKeuze(*p.cmbxPremieTermijn, 0));
    h.PartnerLooptijd = 0;
    if (fData.huidigeSituatie) {
        AnalyseAlgemeenFieldT &algemeen = fData.huidigeSituatie->getAlgemeneGegevens();
        const PersoonsGegevensFieldT &client = algemeen.getClientGegevens();
        const PersoonsGegevensFieldT &partner = algemeen.getPartnerGegevens();
        if (tafKeuze(*p.cmbbxVerzekerde, 0) == 1) {
            h.SetGeboortedatum(partner.GeboorteDatum.getValue());
            h.Geslacht = std::uint8_t(partner.Geslacht.getValue());
            h.SetGeboortedatumPartner(0.0);
            h.GeslachtPartner = 0;
        } else {
            h.SetGeboortedatum(client.GeboorteDatum.getValue());
            h.Geslacht = std::uint8_t(client.Geslacht.getValue());
            h.SetGeboortedatumPartner(partner.GeboorteDatum.getValue());
            h.GeslachtPartner = std::uint8_t(partner.Geslacht.getValue());
        }
    }
    h.ContractduurIndex = std::uint8_t(std::max(0, p.cmbxContractDuur->GetText().toInt() - 1));
    if (fProduct == kTafCreditLife && vorm == 1) {
        const int duurWW = tafKeuze(*p.cmbxUitkeringsduurWW);
        h.UitkeringsduurWW = duurWW == kTaf12Maanden ? 12 : duurWW == kTaf24Maanden ? 24 : 0;
    }

    double b[3] = {};
    QString fout;
    // Outside the periodic mode the handler says these products have no
    // single premium.
    if (periodiek())
        h.BerekenPremie(b[0], b[1], b[2], fout);
    else
        h.BerekenKoopsom(b[0], b[1], b[2], fout);
    if (!fout.isEmpty()) {
        ShowErrorText(fout);
        for (double &bedrag : fBedragen)
            bedrag = 0.0;
        p.lblPremieAO->SetCaption(kMislukt);
        p.lblPremieWW->SetCaption(kMislukt);
        return false;
    }
    fBedragen[0] = b[0];
    fBedragen[2] = b[1];
    toonPremies();
    return true;
}
