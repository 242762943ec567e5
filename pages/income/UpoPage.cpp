#include "pages/income/UpoPage.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <initializer_list>

namespace {

const QString kEigenaarCodeClient = QStringLiteral("CL");
const QString kEigenaarCodePartner = QStringLiteral("PA");
constexpr int kStandaardLeeftijd = 67;

bool isUpoNaam(const QString &aNaam)
{
    return aNaam.left(3).toUpper() == QStringLiteral("UPO");
}

// An age of years and months with the months past 11 carried into the
// years.
void normaliseer(IntegerControlAdapterT &aJaren, IntegerControlAdapterT &aMaanden)
{
    if (aMaanden.IsEmpty() || aMaanden.GetValue() <= 11)
        return;
    const int maanden = aMaanden.GetValue();
    aJaren.SetValue((aJaren.IsEmpty() ? 0 : aJaren.GetValue()) + maanden / 12);
    aMaanden.SetValue(maanden % 12);
}

void laadAlsGezet(IntegerControlAdapterT &anAdapter, const DataIntegerFieldT &aVeld)
{
    if (!aVeld.isNull())
        anAdapter.SetValue(aVeld.getValue());
}

void laadBedrag(FloatControlAdapterT &anAdapter, const DataFloatFieldT &aVeld)
{
    if (!aVeld.isNull())
        anAdapter.SetValue(aVeld.getValue());
}

// An age field as the adviser left it: empty stores empty.
void bewaarGetal(DataIntegerFieldT &aVeld, const IntegerControlAdapterT &anAdapter)
{
    if (anAdapter.IsEmpty())
        aVeld.setNull();
    else
        aVeld.setValue(anAdapter.GetValue());
}

double upoBedrag(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0 : anAdapter.GetValue();
}

} // namespace

const QString UpoPageControllerT::kTitel = QStringLiteral("UPO overzichten");
const QString UpoPageControllerT::kOmschrijving = QStringLiteral("Hier kunt u de UPO gegevens invullen.");
const QString UpoPageControllerT::kStartLeeftijdMelding =
    QStringLiteral("Aanvangs leeftijd moet minimaal 50 zijn bij vroegpensioen.");
const QString UpoPageControllerT::kEindLeeftijdMelding =
    QStringLiteral("Eind leeftijd moet na aanvangs leeftijd liggen bij vroegpensioen.");

UpoPageControllerT::UpoPageControllerT() : PlanePageControllerT(kTitel, kOmschrijving) {}

std::unique_ptr<WizardPageViewT> UpoPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<UpoViewPlaneT>());
}

void UpoPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    UpoViewPlaneT &plane = Plane();
    plane.LijstClient->OnClick = [this](ControlAdapterT *) { SelectClientUpo(); };
    plane.LijstPartner->OnClick = [this](ControlAdapterT *) { SelectPartnerUpo(); };
    for (bool client : {true, false}) {
        ListControlAdapterT *lijstAdapter = client ? plane.LijstClient : plane.LijstPartner;
        lijstAdapter->OnGetRowCount = [this, client] { return lijst(client) ? lijst(client)->getCount() : 0; };
        lijstAdapter->OnGetRow = [this, client](int anIndex) {
            return QStringList{lijst(client)->getUPO(anIndex).UpoWerkgever.getValue() + QLatin1Char('\t')};
        };
    }
    // An employer name emptied by the adviser comes back when he leaves it.
    plane.Werkgever->OnEnter = [this](ControlAdapterT *) {
        fWerkgeverBijBinnenkomst = Plane().Werkgever->GetText();
    };
    auto vorigeExit = plane.Werkgever->OnExit;
    plane.Werkgever->OnExit = [this, vorigeExit](ControlAdapterT *anAdapter) {
        if (vorigeExit)
            vorigeExit(anAdapter);
        if (Plane().Werkgever->GetText().isEmpty())
            Plane().Werkgever->SetText(fWerkgeverBijBinnenkomst);
    };
    EnableDetails(false);
}

void UpoPageControllerT::LaadInkomen(const InkomenKindDataT &aData)
{
    AnalyseInkomenDataT &inkomen = aData.inkomenGegevens->getAnalyseInkomen();
    SetData(inkomen.UPOCL, inkomen.UPOPA, aData.huidigeSituatie, aData.dossierWizard);
}

void UpoPageControllerT::BewaarInkomen(const InkomenKindDataT &)
{
    StoreData();
}

void UpoPageControllerT::SetData(UPOArrayFieldT &aClient, UPOArrayFieldT &aPartner,
                                 HuidigeSituatieDataT *aSituatie, bool aDossierWizard)
{
    GetView();
    fClient = &aClient;
    fPartner = &aPartner;
    fSituatie = aSituatie;
    fDossierWizard = aDossierWizard;
    fGeselecteerd = -1;
}

void UpoPageControllerT::StoreData()
{
    if (fGeselecteerd >= 0)
        SaveSelected();
    SetModified(false);
}

bool UpoPageControllerT::heeftPartner() const
{
    return fSituatie && fSituatie->heeftPartner();
}

bool UpoPageControllerT::heeftKinderen() const
{
    return fSituatie
        && fSituatie->AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.HOKinderAantal.getValue() > 0;
}

const InkomenItemDataT *UpoPageControllerT::eersteDienstverband(bool isClient) const
{
    if (!fSituatie)
        return nullptr;
    const AnalyseInkomenDataT &inkomen = fSituatie->InkomenGegevens.getAnalyseInkomen();
    const SpecificatieInkomenFieldT &spec = isClient ? inkomen.SpecInkomenClient : inkomen.SpecInkomenPartner;
    const InkomenArrayFieldT &lijst = isClient ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner;
    if (!spec.getInkLoon(0).getValue() || lijst.getCount() < 1)
        return nullptr;
    return &lijst.getItems(0);
}

bool UpoPageControllerT::EigenaarIsClient() const
{
    return const_cast<UpoPageControllerT *>(this)->Plane().Eigenaar->GetText() != kEigenaarCodePartner;
}

void UpoPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    SetModified(false);
    ClearDetails();
    EnableDetails(false);
    UpoViewPlaneT &plane = Plane();
    for (IntegerControlAdapterT *maanden : {plane.LeeftijdMnd, plane.StartLeeftijdMnd, plane.EindLeeftijdMnd})
        maanden->SetVisible(true);
    plane.Stijging->SetVisible(true);
    FillLists();
    const bool partner = heeftPartner();
    plane.LijstPartner->SetEnabled(!fDossierWizard && partner);
    if (!heeftKinderen()) {
        plane.WP18->SetEnabled(false);
        plane.WP21->SetEnabled(false);
    }
    if (partner) {
        plane.LijstPartner->SetVisible(true);
    } else {
        plane.NPvoorPD->SetEnabled(false);
        plane.NPnaPD->SetEnabled(false);
        plane.LijstPartner->SetVisible(false);
    }
    if (fDossierWizard)
        plane.LijstPartner->SetVisible(false);
    fGeselecteerd = -1;
    plane.LijstClient->ClearSelection();
    plane.LijstPartner->ClearSelection();
    SetModified(true);
    plane.Datum->SetVisible(false);
    plane.Eigenaar->SetVisible(false);
    plane.Werkgever->SetFocus();
}

void UpoPageControllerT::ClearDetails()
{
    UpoViewPlaneT &p = Plane();
    p.Werkgever->SetText(QString());
    p.Huidig->SetValue(false);
    p.Voormalig->SetValue(false);
    p.Datum->Clear();
    p.Leeftijd->SetValue(kStandaardLeeftijd);
    p.LeeftijdMnd->Clear();
    for (FloatControlAdapterT *upoBedrag : {p.OP, p.NPvoorPD, p.NPnaPD, p.AO, p.VroegPensioen, p.WP18, p.WP21})
        upoBedrag->SetValue(0);
    for (IntegerControlAdapterT *leeftijd : {p.StartLeeftijd, p.StartLeeftijdMnd, p.EindLeeftijd, p.EindLeeftijdMnd})
        leeftijd->Clear();
    p.ANW->SetValue(false);
    p.ANWBedrag->SetValue(0);
    p.ANWDuur->Clear();
    p.Stijging->SetValue(0);
}

void UpoPageControllerT::EnableDetails(bool anAan)
{
    UpoViewPlaneT &p = Plane();
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             p.Werkgever, p.Huidig, p.Voormalig, p.Datum, p.Detail, p.Leeftijd, p.LeeftijdMnd, p.VroegPensioen,
             p.StartLeeftijd, p.StartLeeftijdMnd, p.EindLeeftijd, p.EindLeeftijdMnd, p.OP, p.ANWBedrag,
             p.ANWDuur, p.AO, p.Stijging})
        adapter->SetEnabled(anAan);
    const bool partner = heeftPartner();
    p.NPvoorPD->SetEnabled(anAan && partner);
    p.NPnaPD->SetEnabled(anAan && partner);
    p.WP18->SetEnabled(anAan && heeftKinderen());
    p.WP21->SetEnabled(anAan && heeftKinderen());
    p.LijstPartner->SetEnabled(anAan && !fDossierWizard && partner);
    p.ANW->SetEnabled(false);
    p.ANW->SetVisible(false);
    if (fDossierWizard)
        p.LijstPartner->SetVisible(false);
}

void UpoPageControllerT::FillLists()
{
    UpoViewPlaneT &p = Plane();
    p.LijstClient->Clear();
    p.LijstPartner->Clear();
    p.LijstClient->Refresh();
    p.LijstPartner->Refresh();
}

void UpoPageControllerT::SelectClientUpo()
{
    selecteer(true);
}

void UpoPageControllerT::SelectPartnerUpo()
{
    selecteer(false);
}

void UpoPageControllerT::selecteer(bool isClient)
{
    UpoViewPlaneT &p = Plane();
    ListControlAdapterT &deze = isClient ? *p.LijstClient : *p.LijstPartner;
    ListControlAdapterT &andere = isClient ? *p.LijstPartner : *p.LijstClient;
    // The index before saving: saving rebuilds the list of the shown
    // statement.
    int index = deze.GetItemIndex();
    if (fGeselecteerd >= 0) {
        SaveSelected();
        deze.SetItemIndex(index);
    }
    ClearDetails();
    andere.ClearSelection();
    UPOArrayFieldT *upos = lijst(isClient);
    if (!upos || index >= upos->getCount())
        index = -1;
    if (index >= 0) {
        p.Detail->SetCaption(isClient ? QStringLiteral("Eigenaar: Cliënt") : QStringLiteral("Eigenaar: Partner"));
        p.Eigenaar->SetText(isClient ? kEigenaarCodeClient : kEigenaarCodePartner);
        laad(upos->getUPO(index), isClient);
    }
    fGeselecteerd = index;
    if (index >= 0)
        EnableDetails(true);
}

void UpoPageControllerT::laad(const UPODataT &aUpo, bool isClient)
{
    UpoViewPlaneT &p = Plane();
    const QString opgeslagen = aUpo.UpoWerkgever.getValue();
    const InkomenItemDataT *eerste = eersteDienstverband(isClient);
    const bool index0 = lijst(isClient)->getCount() > 0 && &lijst(isClient)->getUPO(0) == &aUpo;
    if (index0 && eerste && isUpoNaam(opgeslagen)) {
        // A fresh statement: the current employer.
        p.Werkgever->SetText(eerste->NaamWerkgever.getValue());
        p.Huidig->SetValue(true);
    } else {
        p.Werkgever->SetText(opgeslagen);
    }
    laadAlsGezet(*p.Leeftijd, aUpo.UpoLeeftijd);
    laadAlsGezet(*p.LeeftijdMnd, aUpo.UpoLeeftijdInMnd);
    laadAlsGezet(*p.StartLeeftijd, aUpo.UpoStartLeeftijdVroegPensioen);
    laadAlsGezet(*p.StartLeeftijdMnd, aUpo.UpoStartLeeftijdVroegPensioenInMnd);
    laadAlsGezet(*p.EindLeeftijd, aUpo.UpoEindLeeftijdVroegPensioen);
    laadAlsGezet(*p.EindLeeftijdMnd, aUpo.UpoEindLeeftijdVroegPensioenInMnd);
    if (!aUpo.UpoDienstVerband.isNull()) {
        const bool huidig = aUpo.UpoDienstVerband.getValue() == 1 || p.Huidig->GetValue();
        p.Huidig->SetValue(huidig);
        p.Voormalig->SetValue(!huidig);
    }
    if (isUpoNaam(opgeslagen) && !p.Huidig->GetValue() && !p.Voormalig->GetValue())
        p.Huidig->SetValue(true);
    p.ANW->SetValue(aUpo.UpoANWCompensatie.getValue());
    if (aUpo.UpoDatum.isNull())
        p.Datum->Clear();
    else
        p.Datum->SetValue(aUpo.UpoDatum.getValue());
    laadBedrag(*p.OP, aUpo.UpoOP);
    laadBedrag(*p.VroegPensioen, aUpo.UpoVroegPensioen);
    if (isClient && !heeftPartner()) {
        p.NPvoorPD->SetValue(0);
        p.NPnaPD->SetValue(0);
    } else {
        laadBedrag(*p.NPvoorPD, aUpo.UpoNPvoorPD);
        laadBedrag(*p.NPnaPD, aUpo.UpoNPnaPD);
    }
    laadBedrag(*p.WP21, aUpo.upoWPvoorPD);
    laadBedrag(*p.AO, aUpo.UpoAO);
    laadBedrag(*p.WP18, aUpo.upoWP18voorPD);
    laadBedrag(*p.ANWBedrag, aUpo.UpoANWCompensatieBedrag);
    laadAlsGezet(*p.ANWDuur, aUpo.UpoANWCompensatieDuur);
    if (!aUpo.UpoStijgingspercentage.isNull() && p.Stijging->GetVisible())
        p.Stijging->SetValue(aUpo.UpoStijgingspercentage.getValue());
    const int soort = eerste ? eerste->SoortDienstverband.getValue() : -1;
    if (soort == 9 || soort == 10) {
        p.Huidig->SetValue(false);
        p.Huidig->SetVisible(false);
    } else {
        p.Huidig->SetVisible(true);
    }
}

void UpoPageControllerT::SaveSelected()
{
    const bool client = EigenaarIsClient();
    UPOArrayFieldT *upos = lijst(client);
    if (!upos || fGeselecteerd < 0 || fGeselecteerd >= upos->getCount())
        return;
    UpoViewPlaneT &p = Plane();
    UPODataT &upo = upos->getUPO(fGeselecteerd);
    upo.UpoWerkgever.setValue(p.Werkgever->GetText());
    // An emptied age is stored empty, so an age can be taken back.
    bewaarGetal(upo.UpoLeeftijd, *p.Leeftijd);
    bewaarGetal(upo.UpoLeeftijdInMnd, *p.LeeftijdMnd);
    bewaarGetal(upo.UpoStartLeeftijdVroegPensioen, *p.StartLeeftijd);
    bewaarGetal(upo.UpoStartLeeftijdVroegPensioenInMnd, *p.StartLeeftijdMnd);
    bewaarGetal(upo.UpoEindLeeftijdVroegPensioen, *p.EindLeeftijd);
    bewaarGetal(upo.UpoEindLeeftijdVroegPensioenInMnd, *p.EindLeeftijdMnd);
    upo.UpoDienstVerband.setValue(p.Huidig->GetValue() ? 1 : 0);
    upo.UpoANWCompensatie.setValue(upoBedrag(*p.ANWBedrag) > 0);
    if (p.Datum->IsEmpty())
        upo.UpoDatum.setNull();
    else
        upo.UpoDatum.setValue(p.Datum->GetValue());
    upo.UpoOP.setValue(upoBedrag(*p.OP));
    upo.UpoVroegPensioen.setValue(upoBedrag(*p.VroegPensioen));
    upo.UpoNPvoorPD.setValue(upoBedrag(*p.NPvoorPD));
    upo.UpoNPnaPD.setValue(upoBedrag(*p.NPnaPD));
    upo.upoWPvoorPD.setValue(upoBedrag(*p.WP21));
    upo.UpoAO.setValue(upoBedrag(*p.AO));
    upo.upoWP18voorPD.setValue(upoBedrag(*p.WP18));
    upo.UpoANWCompensatieBedrag.setValue(upoBedrag(*p.ANWBedrag));
    upo.UpoStijgingspercentage.setValue(upoBedrag(*p.Stijging));
    if (!p.ANWDuur->IsEmpty())
        upo.UpoANWCompensatieDuur.setValue(p.ANWDuur->GetValue());
    (client ? p.LijstClient : p.LijstPartner)->Refresh();
}

void UpoPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    UpoViewPlaneT &p = Plane();
    if (anAdapter == p.Huidig && p.Huidig->GetValue()) {
        p.Voormalig->SetValue(false);
    } else if (anAdapter == p.Voormalig && p.Voormalig->GetValue()) {
        p.Huidig->SetValue(false);
        p.ANW->SetValue(false);
    } else if (anAdapter == p.VroegPensioen) {
        for (IntegerControlAdapterT *leeftijd :
             {p.StartLeeftijd, p.StartLeeftijdMnd, p.EindLeeftijd, p.EindLeeftijdMnd}) {
            if (p.VroegPensioen->IsEmpty())
                leeftijd->Unhighlight();
            else
                leeftijd->Highlight();
        }
    }
}

bool UpoPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    UpoViewPlaneT &p = Plane();
    normaliseer(*p.Leeftijd, *p.LeeftijdMnd);
    normaliseer(*p.StartLeeftijd, *p.StartLeeftijdMnd);
    normaliseer(*p.EindLeeftijd, *p.EindLeeftijdMnd);
    if (!p.VroegPensioen->IsEmpty() && p.VroegPensioen->GetValue() != 0) {
        if (p.StartLeeftijd->IsEmpty() || p.StartLeeftijd->GetValue() < 50) {
            ShowErrorText(kStartLeeftijdMelding);
            return false;
        }
        if (p.EindLeeftijd->IsEmpty() || p.EindLeeftijd->GetValue() <= p.StartLeeftijd->GetValue()) {
            ShowErrorText(kEindLeeftijdMelding);
            return false;
        }
    }
    return true;
}
