#include "pages/income/SpecBox1Box3Page.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "pages/income/MijnPensioenOverzichtReader.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/Navigator.h"
#include "ui/wizard/ProductInfoBron.h"

#include <QWidget>

#include <algorithm>

namespace {

// The first year the employment history counts from.
constexpr int kVanafJaar = 1998;
constexpr int kClientKolom = 0;
constexpr int kPartnerKolom = 1;
// EigenaarEnumerationT.
constexpr int kEigenaarClient = 0;
constexpr int kEigenaarPartner = 1;

const QString kVeldMaximaal = QStringLiteral("Het veld [%s] mag maximaal %d zijn.");

void maakLeeg(BooleanControlAdapterT &aVink)
{
    aVink.SetValue(false);
    aVink.SetEnabled(false);
}

int getal(const IntegerControlAdapterT &anEdit)
{
    return anEdit.IsEmpty() ? 0 : anEdit.GetValue();
}

DataSimpleFieldT &specificatieVeld(SpecificatieInkomenFieldT &aSpec, const QString &aNaam)
{
    return dynamic_cast<DataSimpleFieldT &>(*aSpec.getFieldForName(aNaam));
}

} // namespace

const QString SpecBox1Box3PageControllerT::kTitel =
    QStringLiteral("Specificatie inkomsten, bijtellingen, aftrekposten en verplichtingen");
const QString SpecBox1Box3PageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u aangeven welke gegevens u nader wilt specificeren.");
const QString SpecBox1Box3PageControllerT::kJareneisWWTekst = QStringLiteral(
    "Iemand voldoet aan de \"jareneis WW\" als er in 4 van de 5 voorgaande jaren voldoende is "
    "gewerkt.\rHet huidige jaar telt hierbij niet mee.\rVoldoende gewerkt, betekent dat er 52 of "
    "meer dagen loon is ontvangen (per jaar).\rJaren waarin voor kinderen is gezorgd, worden "
    "meegeteld als \"voldoende gewerkt\".\rVanaf 2007 mogen ook jaren waarin mantelzorg is "
    "verricht, worden meegeteld.");
const QString SpecBox1Box3PageControllerT::kJareneisAOTekst = QStringLiteral(
    "Iemand voldoet aan de \"jareneis AO\" indien men de twee jaren\rvoorafgaande aan het jaar "
    "dat men ziek werd heeft gewerkt.");
const QString SpecBox1Box3PageControllerT::kHelpTekst = QStringLiteral(
    "Zonder importbestand:\r"
    "Klik op het logo van mijnpensioenoverzicht.nl om naar de website te gaan. Log daar in met "
    "de DigiD van de cliënt en haal het bestand op (ga na het inloggen naar 'samenvatting' en "
    "kies voor 'gegevens uitwisselen'), of laat de cliënt het bestand ophalen en het "
    "importbestand (XML) toesturen.\r\r"
    "Met importbestand:\r"
    "Druk in Tarvo op de button “import” en haal het importbestand op. Dit dient zowel voor de "
    "Cliënt als de Partner apart te gebeuren.\r"
    "Ga vervolgens naar het scherm “UPO overzicht” en alle gegevens zijn zichtbaar.\r"
    "LET OP: Controleer de gegevens. In sommige gevallen zijn de pensioenoverzichten vanuit de "
    "website NIET VOLLEDIG.");

SpecBox1Box3PageControllerT::SpecBox1Box3PageControllerT()
    : PlanePageControllerT(kTitel, kOmschrijving)
{
}

std::unique_ptr<WizardPageViewT> SpecBox1Box3PageControllerT::CreateView()
{
    auto plane = std::make_unique<SpecBox1Box3ViewPlaneT>();
    plane->ImportClient->OnClick = [this](ControlAdapterT *) { ImportClient(); };
    plane->ImportPartner->OnClick = [this](ControlAdapterT *) { ImportPartner(); };
    plane->JareneisWW->OnClick = [this](ControlAdapterT *) { btnJareneisWWClick(); };
    plane->JareneisAO->OnClick = [this](ControlAdapterT *) { btnJareneisAOClick(); };
    plane->Help->OnClick = [this](ControlAdapterT *) { cxButton1Click(); };
    plane->Logo->OnClick = [this](ControlAdapterT *) { mijnpensioenoverzichtClick(); };
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void SpecBox1Box3PageControllerT::LaadInkomen(const InkomenKindDataT &aData)
{
    LoadData(aData.huidigeSituatie, aData.inkomenGegevens->getAnalyseInkomen(),
             aData.dossierWizard, aData.isClient);
}

void SpecBox1Box3PageControllerT::BewaarInkomen(const InkomenKindDataT &aData)
{
    StoreData(aData.inkomenGegevens->getAnalyseInkomen());
}

bool SpecBox1Box3PageControllerT::HeeftPartner() const
{
    return fSituatie && fSituatie->heeftPartner();
}

SpecificatieInkomenFieldT &SpecBox1Box3PageControllerT::spec(int aPersoon) const
{
    return aPersoon == kClientKolom ? fInkomen->SpecInkomenClient : fInkomen->SpecInkomenPartner;
}

const PersoonsGegevensFieldT &SpecBox1Box3PageControllerT::persoon(int aPersoon) const
{
    const AnalyseAlgemeenFieldT &algemeen = fSituatie->AlgemeneGegevens;
    // The partner's own page of the dossier wizard reads her own record, in
    // which she is the first person: her column is that record's client.
    return aPersoon == kPartnerKolom ? algemeen.getPartnerGegevens() : algemeen.getClientGegevens();
}

bool SpecBox1Box3PageControllerT::isPartner(int aPersoon) const
{
    // The partner's own page holds her in the first column.
    return aPersoon == kPartnerKolom || (fEenPersoon && !fPersoonIsClient);
}

QString SpecBox1Box3PageControllerT::persoonNaam(int aPersoon) const
{
    return isPartner(aPersoon) ? QStringLiteral("partner") : QStringLiteral("cliënt");
}

int SpecBox1Box3PageControllerT::leeftijd(int aPersoon) const
{
    if (!fSituatie)
        return 0;
    const DataDateFieldT &geboren = persoon(aPersoon).GeboorteDatum;
    return geboren.isNull() ? 0 : WholeYearsBetween(Today(), geboren.getValue());
}

// --- loading ------------------------------------------------------------------------

void SpecBox1Box3PageControllerT::LoadData(HuidigeSituatieDataT *aSituatie,
                                           AnalyseInkomenDataT &anInkomen, bool anEenPersoon,
                                           bool aPersoonIsClient)
{
    // One person per page: the partner's page of the dossier wizard holds
    // the partner in the first column.
    fClientKop = anEenPersoon && !aPersoonIsClient ? QStringLiteral("Partner") : QStringLiteral("Cliënt");
    SpecBox1Box3ViewPlaneT &plane = Plane();
    for (CaptionControlAdapterT *kop : plane.ClientKoppen())
        kop->SetCaption(fClientKop);
    fEenPersoon = anEenPersoon;
    fPersoonIsClient = aPersoonIsClient;
    fSituatie = aSituatie;
    fInkomen = &anInkomen;

    plane.Kolom(kClientKolom).loon[0]->SetValue(true);
    if (HeeftPartner())
        plane.Kolom(kPartnerKolom).loon[0]->SetValue(true);
    kolomLaden(kClientKolom);
    if (!fEenPersoon)
        kolomLaden(kPartnerKolom);
    zichtbaarheid();
}

void SpecBox1Box3PageControllerT::kolomLaden(int aPersoon)
{
    SpecBox1Box3ViewPlaneT &plane = Plane();
    SpecificatieInkomenFieldT &s = spec(aPersoon);
    for (const SpecKoppelingT &koppeling : plane.Koppelingen()) {
        SimpleDataControlAdapterT *adapter = aPersoon == kClientKolom ? koppeling.client : koppeling.partner;
        if (adapter)
            TransferAdapterValue(*adapter, specificatieVeld(s, koppeling.veld), TransferDirectionT::FieldToControl);
    }
    s.Inkomen.setNull();

    // A dossier of an older version may carry a yearly annuity deduction,
    // which the adviser must enter again as an existing policy; said once.
    if (s.AftrekpostLijfrente.getValue()) {
        const DuurBedragFieldT &premie =
            (aPersoon == kClientKolom ? fInkomen->BijAfVersClient : fInkomen->BijAfVersPartner)
                .getBijAfVerItem()
                .Lijfrentepremies;
        ShowErrorText(QStringLiteral("Deze berekening had een lijfrente aftrekpost voor de %1. "
                                     "De premie was ")
                          .arg(persoonNaam(aPersoon))
                      + FormatBedragKaal(premie.Bedrag.getValue(), true)
                      + QStringLiteral(" voor een duur van ")
                      + QString::number(premie.Duur.getValue())
                      + QStringLiteral(" maanden.\rU dient zelf, bij bestaande voorzieningen, deze "
                                       "lijfrente op te voeren, want een automatisch conversie is "
                                       "niet mogelijk. (onthou deze melding, hij komt maar 1 "
                                       "keer)."));
        s.AftrekpostLijfrente.setValue(false);
    }

    if (aPersoon == kClientKolom) {
        plane.AantalVerplichtingen().SetValue(fInkomen->Verplichtingen.getCount());
        plane.Kolom(kClientKolom).aantalUPO->SetValue(fInkomen->UPOCL.getCount());
    } else {
        plane.Kolom(kPartnerKolom).aantalUPO->SetValue(HeeftPartner() ? fInkomen->UPOPA.getCount() : 0);
    }
}

// --- the rules ----------------------------------------------------------------------

void SpecBox1Box3PageControllerT::ketting(int aPersoon, int aVan)
{
    const SpecBox1Box3ViewPlaneT::KolomT &kolom = Plane().Kolom(aPersoon);
    if (aVan == 0) {
        if (kolom.loon[0]->GetValue()) {
            kolom.loon[1]->SetEnabled(true);
        } else {
            maakLeeg(*kolom.loon[1]);
            maakLeeg(*kolom.loon[2]);
        }
    } else if (kolom.loon[1]->GetValue()) {
        kolom.loon[2]->SetEnabled(true);
    } else {
        maakLeeg(*kolom.loon[2]);
    }
}

void SpecBox1Box3PageControllerT::jareneis(int aPersoon, bool anAan)
{
    const SpecBox1Box3ViewPlaneT::KolomT &kolom = Plane().Kolom(aPersoon);
    if (anAan) {
        kolom.jareneisWW->SetEnabled(true);
        kolom.jareneisAO->SetEnabled(true);
    } else {
        maakLeeg(*kolom.jareneisWW);
        maakLeeg(*kolom.jareneisAO);
    }
    if (aPersoon == kClientKolom)
        Plane().LblJareneis().SetEnabled(anAan);
}

void SpecBox1Box3PageControllerT::jareneisBeschikbaar(int aPersoon, AanleidingT anAanleiding)
{
    const SpecBox1Box3ViewPlaneT::KolomT &kolom = Plane().Kolom(aPersoon);
    const bool eerste = kolom.loon[0]->GetValue();
    const bool zelfstandig = kolom.zelfstandige->GetValue();
    if (anAanleiding == AanleidingT::Zelfstandige) {
        jareneis(aPersoon, !zelfstandig || eerste);
        return;
    }
    if (eerste && !zelfstandig)
        return;
    if (eerste || !zelfstandig)
        jareneis(aPersoon, eerste || aPersoon == kClientKolom || HeeftPartner());
    else
        jareneis(aPersoon, false);
}

void SpecBox1Box3PageControllerT::arbeidsverleden(int aPersoon)
{
    const SpecBox1Box3ViewPlaneT::KolomT &kolom = Plane().Kolom(aPersoon);
    const int jaren = getal(*kolom.arbeidsverleden);
    kolom.jareneisWW->SetEnabled(jaren >= 4);
    kolom.jareneisAO->SetEnabled(jaren >= 2);
    for (BooleanControlAdapterT *vink : {kolom.jareneisWW, kolom.jareneisAO})
        if (!vink->GetEnabled())
            vink->SetValue(false);
    if (aPersoon == kClientKolom)
        Plane().LblJareneis().SetEnabled(kolom.jareneisAO->GetEnabled());
}

void SpecBox1Box3PageControllerT::eersteGewijzigd(int aPersoon)
{
    ketting(aPersoon, 0);
    jareneisBeschikbaar(aPersoon, AanleidingT::Eerste);
}

void SpecBox1Box3PageControllerT::zichtbaarheid()
{
    SpecBox1Box3ViewPlaneT &plane = Plane();
    const SpecBox1Box3ViewPlaneT::KolomT &client = plane.Kolom(kClientKolom);
    const SpecBox1Box3ViewPlaneT::KolomT &partner = plane.Kolom(kPartnerKolom);
    const bool p = metPartner();

    client.geenBescheiden->SetVisible(true);
    partner.geenBescheiden->SetVisible(true);
    for (BooleanControlAdapterT *vink : partner.vinkjes) {
        if (vink == partner.loon[1] || vink == partner.loon[2])
            continue;
        vink->SetValue(vink->GetValue() && p);
        vink->SetEnabled(p);
    }
    partner.arbeidsverleden->SetEnabled(p);

    if (fSituatie && fSituatie->AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.getValue())
        for (const SpecBox1Box3ViewPlaneT::KolomT *kolom : {&client, &partner}) {
            maakLeeg(*kolom->doorlopendKrediet);
            maakLeeg(*kolom->persoonlijkeLeningen);
        }

    client.arbeidsverleden->SetRequired(true);
    if (!p) {
        partner.arbeidsverleden->Clear();
        partner.arbeidsverleden->SetRequired(false);
        partner.arbeidsverleden->SetEnabled(false);
    } else {
        partner.arbeidsverleden->SetEnabled(true);
        partner.arbeidsverleden->SetRequired(true);
    }

    for (const SpecBox1Box3ViewPlaneT::KolomT *kolom : {&client, &partner}) {
        kolom->jareneisWW->SetEnabled(false);
        kolom->jareneisAO->SetEnabled(false);
    }
    plane.LblJareneis().SetEnabled(false);

    eersteGewijzigd(kClientKolom);
    if (p)
        eersteGewijzigd(kPartnerKolom);

    if (fEenPersoon)
        for (QWidget *w : plane.Form().PartnerKolom())
            w->setVisible(false);

    for (int persoon : {kClientKolom, kPartnerKolom}) {
        eersteGewijzigd(persoon);
        ketting(persoon, 1);
    }
    arbeidsverleden(kClientKolom);
    if (p)
        arbeidsverleden(kPartnerKolom);

    plane.LblAantalUPO().SetVisible(true);
    client.aantalUPO->SetVisible(true);
    partner.aantalUPO->SetVisible(p);
}

void SpecBox1Box3PageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    for (int persoon : {kClientKolom, kPartnerKolom}) {
        const SpecBox1Box3ViewPlaneT::KolomT &kolom = Plane().Kolom(persoon);
        if (anAdapter == kolom.loon[0])
            eersteGewijzigd(persoon);
        else if (anAdapter == kolom.loon[1])
            ketting(persoon, 1);
        else if (anAdapter == kolom.zelfstandige && (persoon == kClientKolom || HeeftPartner()))
            jareneisBeschikbaar(persoon, AanleidingT::Zelfstandige);
        else if (anAdapter == kolom.arbeidsverleden)
            arbeidsverleden(persoon);
    }
}

void SpecBox1Box3PageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    zichtbaarheid();
    jareneisBeschikbaar(kClientKolom, AanleidingT::Eerste);
    jareneisBeschikbaar(kPartnerKolom, AanleidingT::Eerste);
    // The partner's part shows only for a household with a partner, and
    // never in one-person mode.
    const bool p = metPartner();
    for (QWidget *w : Plane().Form().PartnerKolom())
        w->setVisible(p);
    if (p)
        Plane().Kolom(kPartnerKolom).aantalUPO->SetVisible(true);
    ControlExit(Plane().Kolom(kClientKolom).arbeidsverleden);
    if (HeeftPartner())
        ControlExit(Plane().Kolom(kPartnerKolom).arbeidsverleden);
    Plane().Kolom(kClientKolom).loon[0]->SetFocus();
    SetModified(false);
}

// --- storing ------------------------------------------------------------------------

void SpecBox1Box3PageControllerT::StoreData(AnalyseInkomenDataT &anInkomen)
{
    fInkomen = &anInkomen;
    kolomBewaren(kClientKolom);
    // In one-person mode the hidden partner column is not the partner's:
    // only the page's own person is stored.
    if (!fEenPersoon)
        kolomBewaren(kPartnerKolom);
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(fInkomen, false);
    SetModified(false);
}

void SpecBox1Box3PageControllerT::kolomBewaren(int aPersoon)
{
    SpecBox1Box3ViewPlaneT &plane = Plane();
    SpecificatieInkomenFieldT &s = spec(aPersoon);
    for (const SpecKoppelingT &koppeling : plane.Koppelingen()) {
        SimpleDataControlAdapterT *adapter = aPersoon == kClientKolom ? koppeling.client : koppeling.partner;
        if (adapter)
            TransferAdapterValue(*adapter, specificatieVeld(s, koppeling.veld), TransferDirectionT::ControlToField);
    }
    s.Inkomen.setNull();

    const int fictief =
        std::max(0, leeftijd(aPersoon) - 18 - (CurrentYear() - kVanafJaar));
    s.ArbeidsverledenFictief.setValue(fictief);
    s.Arbeidsverleden.setValue(fictief + s.ArbeidsverledenFeitelijk.getValue());

    VerplichtingenBKRFieldT &verplichtingen = fInkomen->Verplichtingen;
    if (aPersoon == kClientKolom) {
        const int aantal = std::max(0, getal(plane.AantalVerplichtingen()));
        while (verplichtingen.getCount() > aantal)
            verplichtingen.removeAt(verplichtingen.getCount() - 1);
        while (verplichtingen.getCount() < aantal) {
            auto &v = static_cast<VerplichtingBKRDataT &>(verplichtingen.addNew());
            v.NaamVerstrekker.setValue(QStringLiteral("Onbekend"));
            v.TypeVerstrekker.setValue(QStringLiteral("Algemene banken"));
            v.Soort.setValue(0);
            v.Contractant.setValue(kEigenaarClient);
            v.Limiet.setValue(0);
            v.UitstaandSaldo.setValue(0);
            v.Rente.setValue(0);
        }
        s.VerplichtingenOverig.setValue(aantal != 0);
    } else {
        s.VerplichtingenOverig.setValue(verplichtingen.getCount() > 0);
    }

    UPOArrayFieldT &upos = aPersoon == kClientKolom ? fInkomen->UPOCL : fInkomen->UPOPA;
    const int eigenaar = aPersoon == kPartnerKolom || (fEenPersoon && !fPersoonIsClient)
        ? kEigenaarPartner
        : kEigenaarClient;
    const int aantal = std::max(0, getal(*plane.Kolom(aPersoon).aantalUPO));
    while (upos.getCount() > aantal)
        upos.removeAt(upos.getCount() - 1);
    while (upos.getCount() < aantal) {
        auto &upo = static_cast<UPODataT &>(upos.addNew());
        upo.UpoWerkgever.setValue(QStringLiteral("UPO ") + QString::number(upos.getCount()));
        upo.UpoEigenaar.setValue(eigenaar);
    }
}

// --- validation ---------------------------------------------------------------------

bool SpecBox1Box3PageControllerT::valideerArbeidsverleden(int aPersoon)
{
    using namespace WizardRules;
    IntegerControlAdapterT &edit = *Plane().Kolom(aPersoon).arbeidsverleden;
    if (!edit.GetEnabled())
        return true;
    const QString naam = QStringLiteral("Arbeidsverleden ") + persoonNaam(aPersoon);
    const int maximaal =
        std::min(CurrentYear() - kVanafJaar, leeftijd(aPersoon) - 18) + 1;
    QString melding;
    if (edit.IsEmpty())
        melding = Format(kVeldIngevuld, naam);
    else if (edit.GetValue() < 0)
        melding = Format(kGroterOfGelijkNul, naam);
    else if (edit.GetValue() > maximaal)
        melding = QString(kVeldMaximaal)
                      .replace(QStringLiteral("%s"), naam)
                      .replace(QStringLiteral("%d"), QString::number(maximaal));
    if (melding.isEmpty())
        return true;
    ShowError(melding, &edit);
    return false;
}

bool SpecBox1Box3PageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    if (!valideerArbeidsverleden(kClientKolom) || !valideerArbeidsverleden(kPartnerKolom))
        return false;
    const SpecBox1Box3ViewPlaneT::KolomT &client = Plane().Kolom(kClientKolom);
    const SpecBox1Box3ViewPlaneT::KolomT &partner = Plane().Kolom(kPartnerKolom);
    const QString alimentatie = QStringLiteral(
        "Bij opvoeren alimentatieverplichting t.g.v. partner dient ook op het scherm "
        "persoongegevens %1 de optie \reerder huwelijk en/of geregistreerd partnerschap ontbonden "
        "aangevinkt te worden.");
    if (client.aftrekAlimentatie->GetValue()
        && !(fSituatie && persoon(kClientKolom).HOHuwelijkOntbondenscheiding.getValue())) {
        ShowError(alimentatie.arg(persoonNaam(kClientKolom)), client.aftrekAlimentatie);
        return false;
    }
    if (partner.aftrekAlimentatie->GetEnabled() && partner.aftrekAlimentatie->GetValue()
        && !fEenPersoon
        && !(fSituatie && persoon(kPartnerKolom).HOHuwelijkOntbondenscheiding.getValue())) {
        ShowError(alimentatie.arg(QStringLiteral("partner")), partner.aftrekAlimentatie);
        return false;
    }

    const auto heeftInkomen = [](const SpecBox1Box3ViewPlaneT::KolomT &k) {
        return k.loon[0]->GetValue() || k.loon[1]->GetValue() || k.loon[2]->GetValue()
            || k.zelfstandige->GetValue() || k.overig->GetValue();
    };
    if (!heeftInkomen(client)) {
        if (!HeeftPartner()) {
            ShowErrorText(QStringLiteral(
                "Er moet bij de cliënt minimaal een inkomen gespecificeerd zijn. Dit kan "
                "hoofdinkomen, overig inkomen of inkomen als zelfstandige zijn"));
            return false;
        }
        if (!heeftInkomen(partner)) {
            ShowErrorText(QStringLiteral(
                "Er moet bij een van beide minimaal een inkomen gespecificeerd zijn. Dit kan "
                "hoofdinkomen, overig inkomen of inkomen als zelfstandige zijn"));
            return false;
        }
    }

    const bool geenKinderen = !fSituatie || persoon(kClientKolom).HOKinderAantal.getValue() == 0;
    if (geenKinderen
        && (client.alimentatieplichtKinderen->GetValue()
            || partner.alimentatieplichtKinderen->GetValue())) {
        ShowErrorText(QStringLiteral("Er zijn geen kinderen opgegeven, terwijl er aangegeven is "
                                     "dat er alimentatieplicht is naar kinderen."));
        return false;
    }
    if (geenKinderen
        && (client.alimentatieKinderenInkomsten->GetValue()
            || partner.alimentatieKinderenInkomsten->GetValue())) {
        ShowErrorText(QStringLiteral("Er zijn geen kinderen opgegeven, terwijl er aangegeven is "
                                     "dat er alimentatieinkomsten kinderen zijn."));
        return false;
    }
    return true;
}

// --- the buttons --------------------------------------------------------------------

void SpecBox1Box3PageControllerT::ImportClient()
{
    importeer(kClientKolom);
}

void SpecBox1Box3PageControllerT::ImportPartner()
{
    importeer(kPartnerKolom);
}

void SpecBox1Box3PageControllerT::importeer(int aPersoon)
{
    if (!fInkomen)
        return;
    MijnPensioenOverzichtReaderT reader;
    const QString bestand = reader.AskFileName();
    if (bestand.isEmpty())
        return;
    UPOArrayFieldT &upos = aPersoon == kClientKolom ? fInkomen->UPOCL : fInkomen->UPOPA;
    const int eigenaar = aPersoon == kPartnerKolom || (fEenPersoon && !fPersoonIsClient)
        ? kEigenaarPartner
        : kEigenaarClient;
    bool bevestigd = false;
    try {
        bevestigd = reader.ReadFile(bestand, upos, eigenaar);
    } catch (const std::exception &fout) {
        // The file was read whole before anything was applied: nothing
        // changed, and the page is not stored.
        ShowErrorText(QStringLiteral("Er zijn geen UPO's geïmporteerd.\r")
                      + QString::fromUtf8(fout.what()));
        return;
    }
    if (bevestigd)
        Plane().Kolom(aPersoon).aantalUPO->SetValue(upos.getCount());
    StoreData(*fInkomen);
}

void SpecBox1Box3PageControllerT::btnJareneisWWClick()
{
    MessageBoxEx(kJareneisWWTekst, ApplicationTitle(), MB_OK | MB_ICONINFORMATION);
}

void SpecBox1Box3PageControllerT::btnJareneisAOClick()
{
    MessageBoxEx(kJareneisAOTekst, ApplicationTitle(), MB_OK | MB_ICONINFORMATION);
}

void SpecBox1Box3PageControllerT::cxButton1Click()
{
    MessageBoxEx(kHelpTekst, ApplicationTitle(), MB_OK | MB_ICONINFORMATION);
}

void SpecBox1Box3PageControllerT::mijnpensioenoverzichtClick()
{
    OpenWebPage(MijnPensioenOverzichtReaderT::SiteAdres());
}
