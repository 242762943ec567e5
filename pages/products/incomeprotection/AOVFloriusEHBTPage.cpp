#include "pages/products/incomeprotection/AOVFloriusEHBTPage.h"

#include "analysis/incomeprotection/FloriusEHBTHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "model/ModelAOV.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"

#include <cmath>

namespace {

constexpr int kFloriusEA = 4;
constexpr int kFloriusEAenWW = 8;
constexpr int kFloriusBrutoProduct = 21;

int floriusJaren(const StringControlAdapterT &aLijst)
{
    return aLijst.GetText().toInt();
}

} // namespace

const QString AOVFloriusEHBTPageControllerT::kPremieEANul = QStringLiteral("Premie EA kan niet nul zijn.");

AOVFloriusEHBTPageControllerT::AOVFloriusEHBTPageControllerT() = default;

AOVFloriusEHBTPageControllerT::~AOVFloriusEHBTPageControllerT() = default;

std::unique_ptr<WizardPageViewT> AOVFloriusEHBTPageControllerT::CreateView()
{
    auto plane = std::make_unique<AOVfloriusEHBTViewPlaneT>();
    AOVfloriusEHBTViewPlaneT &p = *plane;
    p.btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
    for (StringControlAdapterT *lijst : {p.cmbxContractduurEA, p.cmbxContractduurWW}) {
        lijst->ClearItems();
        for (int jaren = 5; jaren <= 30; ++jaren)
            lijst->AddItem(QString::number(jaren));
    }
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

int AOVFloriusEHBTPageControllerT::product() const
{
    return fData.polis ? fData.polis->Product.getValue() : 22;
}

void AOVFloriusEHBTPageControllerT::LaadAOV(const AOVPaginaDataT &aData)
{
    AOVfloriusEHBTViewPlaneT &p = Plane();
    fData = aData;
    p.cmbxDekking->setAllowedValues(ValueSetT{kFloriusEA, kFloriusEAenWW});
    const bool partner = fData.huidigeSituatie && fData.huidigeSituatie->heeftPartner();
    p.cmbbxVerzekerde->setAllowedValues(partner ? ValueSetT{0, 1} : ValueSetT{0});
    transfer(true);
    if (!partner)
        p.cmbbxVerzekerde->setValue(0);
    if (NavigatorT *navigator = GetNavigator(); navigator && fData.polis)
        navigator->MarkCurrent(fData.polis);
}

void AOVFloriusEHBTPageControllerT::BewaarAOV()
{
    // The premiums as the controls now stand; the checks' messages were
    // shown when the page was checked or priced.
    berekening(false);
    transfer(false);
    SetModified(false);
}

void AOVFloriusEHBTPageControllerT::transfer(bool aLaden)
{
    if (!fData.polis)
        return;
    AOVfloriusEHBTViewPlaneT &p = Plane();
    AOVDataT &polis = *fData.polis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> paren[] = {
        {p.cmbbxVerzekerde, &polis.Verzekerden},
        {p.cmbxDekking, &polis.Dekking},
        {p.edtuitkeringEA, &polis.VerzekerdKapitaalEA},
        {p.cmbxContractduurEA, &polis.ContractduurEA},
        {p.edtVerzekerdBedragWW, &polis.VerzekerdBedragWW},
        {p.cmbxContractduurWW, &polis.ContractduurWW},
    };
    for (const auto &[adapter, veld] : paren)
        TransferAdapterValue(*adapter, *veld, richting);
    if (aLaden) {
        fPremieEA = polis.PremieEA.getValue();
        fPremieWW = polis.PremieWW.getValue();
        toonPremies();
        return;
    }
    polis.Contractduur.setValue(floriusJaren(*p.cmbxContractduurEA));
    polis.BestaandUitkeringduurWWClient.setValue(12);
    polis.PremieTermijn.setValue(TermijnT(1));
    polis.Premie.setValue(0.0);
    polis.PremieWW.setValue(fPremieWW);
    polis.PremieEA.setValue(fPremieEA);
    polis.Koopsom.setValue(0.0);
    polis.KoopsomWW.setValue(0.0);
    polis.KoopsomEA.setValue(0.0);
}

void AOVFloriusEHBTPageControllerT::toonPremies()
{
    AOVfloriusEHBTViewPlaneT &p = Plane();
    p.lblPremieEA->SetCaption(FormatBedragCenten(fPremieEA, true));
    p.lblPremieWW->SetCaption(FormatBedragCenten(fPremieWW, true));
    p.lblPremieTotaal->SetCaption(FormatBedragCenten(fPremieEA + fPremieWW, true));
}

void AOVFloriusEHBTPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    AOVfloriusEHBTViewPlaneT &p = Plane();
    ShowProductImage(QStringLiteral("AOVEHB"));
    QString titel = QStringLiteral("Florius Eerste Hulp Bij Tegenslagen");
    if (product() == kFloriusBrutoProduct)
        titel += QStringLiteral(" (bruto) ");
    p.TitleCaption->SetCaption(titel);
    p.DescriptionCaption->SetCaption(QStringLiteral("Hier kunt u de gegevens over de verzekering invullen."));
    Changed(p.cmbxDekking);
    toonPremies();
    SetModified(false);
}

void AOVFloriusEHBTPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (fBezig)
        return;
    WizardPageControllerT::Changed(anAdapter);
    fBezig = true;
    AOVfloriusEHBTViewPlaneT &p = Plane();
    if (anAdapter == p.cmbxDekking) {
        const bool metWW = !p.cmbxDekking->IsEmpty() && p.cmbxDekking->GetValue() == kFloriusEAenWW;
        p.pnlWWinfo->SetVisible(metWW);
        p.lblPremieWW->SetVisible(metWW);
        p.edtVerzekerdBedragWW->SetEnabled(metWW);
        p.cmbxContractduurWW->SetEnabled(metWW);
    }
    fBezig = false;
}

QString AOVFloriusEHBTPageControllerT::Controleer()
{
    AOVfloriusEHBTViewPlaneT &p = Plane();
    QString melding;
    const double ea = RoundHalfEven(p.edtuitkeringEA->GetValue());
    const double ww = RoundHalfEven(p.edtVerzekerdBedragWW->GetValue());
    const bool metWW = !p.cmbxDekking->IsEmpty() && p.cmbxDekking->GetValue() == kFloriusEAenWW;
    const int jarenEA = floriusJaren(*p.cmbxContractduurEA);
    if (std::fmod(ea, 1000.0) != 0.0)
        melding = QStringLiteral("Verzekerd bedrag EA moet een veelvoud van 1000 zijn.");
    if (ea < 10000.0 || ea > 150000.0)
        melding = QStringLiteral("Verzekerd bedrag EA moet tussen 10.000 en 150.000 euro liggen.");
    if (metWW) {
        if (std::fmod(ww, 50.0) != 0.0)
            melding = QStringLiteral("Verzekerd bedrag WW moet een veelvoud van 50 zijn.");
        if (ww < 100.0 || ww > 1000.0)
            melding = QStringLiteral("Verzekerd bedrag WW moet tussen 100 en 1.000 euro liggen.");
        if (ww > ea / 100.0)
            melding = QStringLiteral("Verzekerd bedrag WW mag maximaal 1% van het verzekerd bedrag EA zijn.");
    }
    if (fData.huidigeSituatie) {
        const bool partner = !p.cmbbxVerzekerde->IsEmpty() && p.cmbbxVerzekerde->GetValue() == 1;
        AnalyseAlgemeenFieldT &algemeen = fData.huidigeSituatie->getAlgemeneGegevens();
        const PersoonsGegevensFieldT &persoon = partner ? algemeen.getPartnerGegevens() : algemeen.getClientGegevens();
        const int leeftijd = WholeYearsBetween(fData.peildatum, persoon.GeboorteDatum.getValue());
        if (leeftijd < 18 || leeftijd > 55)
            melding = QStringLiteral("Leeftijd verzekerde moet liggen tussen 18 en 55 op passeerdatum ( = ingangsdatum).");
        if (leeftijd + jarenEA > 65)
            melding = QStringLiteral("Leeftijd verzekerde wordt ouder dan 65 gedurende de verzekering. Dit is niet "
                                     "mogelijk. Verklein de contractduur.");
    }
    if (metWW && jarenEA < floriusJaren(*p.cmbxContractduurWW))
        melding = QStringLiteral("Contractduur EA kan niet korter zijn dan contractduur WW");
    return melding;
}

bool AOVFloriusEHBTPageControllerT::berekening(bool aToon)
{
    AOVfloriusEHBTViewPlaneT &p = Plane();
    const QString melding = Controleer();
    fPremieEA = fPremieWW = 0.0;
    if (!melding.isEmpty()) {
        if (aToon)
            ShowErrorText(melding);
        toonPremies();
        return false;
    }
    FloriusEHBTaovHandler h(product());
    h.Dekking = std::uint8_t(p.cmbxDekking->IsEmpty() ? 0 : p.cmbxDekking->GetValue());
    if (fData.huidigeSituatie) {
        const bool partner = !p.cmbbxVerzekerde->IsEmpty() && p.cmbbxVerzekerde->GetValue() == 1;
        AnalyseAlgemeenFieldT &algemeen = fData.huidigeSituatie->getAlgemeneGegevens();
        const PersoonsGegevensFieldT &persoon = partner ? algemeen.getPartnerGegevens() : algemeen.getClientGegevens();
        h.Geslacht = std::uint8_t(persoon.Geslacht.getValue());
        h.SetGeboortedatum(persoon.GeboorteDatum.getValue());
        h.Roker = persoon.Roker.getValue();
    }
    h.Ingangsdatum = fData.peildatum;
    const int jaren = floriusJaren(*p.cmbxContractduurEA);
    h.ContractduurIndex = std::uint8_t(jaren >= 1 && jaren <= 30 ? jaren - 1 : 0);
    h.VerzekerdKapitaalDerde = p.edtuitkeringEA->GetValue();
    h.VerzekerdBedragWW = p.edtVerzekerdBedragWW->GetValue() * 12.0;
    QString fout;
    h.berekenPremies(product(), fPremieEA, fPremieWW, fout);
    if (!fout.isEmpty()) {
        if (aToon)
            ShowErrorText(fout);
        fPremieEA = fPremieWW = 0.0;
    }
    toonPremies();
    return fout.isEmpty();
}

bool AOVFloriusEHBTPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    // A failed check says only that there is no premium.
    if (Controleer().isEmpty())
        berekening(true);
    else
        fPremieEA = fPremieWW = 0.0;
    if (fPremieEA > 0.0)
        return true;
    ShowErrorText(kPremieEANul);
    fPremieEA = fPremieWW = 0.0;
    toonPremies();
    return false;
}

void AOVFloriusEHBTPageControllerT::Bereken()
{
    berekening(true);
}
