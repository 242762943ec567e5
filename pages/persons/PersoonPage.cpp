#include "pages/persons/PersoonPage.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Postcode.h"
#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/inventory/AdresHulp.h"
#include "pages/inventory/IbanBic.h"
#include "pages/inventory/KeuzeKnoppen.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "pages/persons/BurgerlijkeStaat.h"
#include "pages/persons/PersoonForm.h"
#include "pages/persons/PersoonRegels.h"
#include "pages/persons/Vlaggen.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/VastePlaats.h"
#include "ui/controls/VoorIngevuld.h"
#include "ui/wizard/Navigator.h"
#include "ui/wizard/VerplichtVeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>


using namespace persoon_regels;

namespace {

constexpr int kNederlands = 26;
constexpr int kRoker = 4;
constexpr int kNietRoker = 5;
constexpr int kAntwoordJa = 1;
constexpr int kIdentiekAanClient = 3;
constexpr int kSoortOntbondenHuwelijk = 0;


template <class A> A *keuzeAdapter(ViewPlaneT &aPlane, QWidget *aControl, QWidget *aLabel)
{
    return aPlane.AddControl(EnumerationControlAdapterDecoratorT::make<A>(aControl, aLabel, nullptr));
}

// The value of an enumeration field; -1 while it is empty.
int gekozenWaarde(const DataEnumerationFieldT &aField)
{
    return aField.isNull() ? -1 : aField.getValue();
}

int gekozenWaarde(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? -1 : anAdapter.GetValue();
}

QString tekst(const StringControlAdapterT &anAdapter)
{
    return anAdapter.GetText().trimmed();
}

// The area-code rule of the private telephone number: an empty number, or
// one that is only an area code, becomes the found area code and "-".
QString metNetnummer(const QString &aTelefoon, const QString &aNetnummer)
{
    if (!aTelefoon.isEmpty() && !aTelefoon.endsWith(QLatin1Char('-')))
        return aTelefoon;
    return aNetnummer.isEmpty() ? QString() : aNetnummer + QLatin1Char('-');
}

// A number that is only an area code and its "-" ("030-"), as the lookup
// proposes it.
bool alleenNetnummer(const QString &aTelefoon)
{
    static const QRegularExpression kNetnummer(QStringLiteral("^\\s*0\\d{1,3}\\s*-\\s*$"));
    return kNetnummer.match(aTelefoon).hasMatch();
}

const QString kIBANOverschrijven =
    QStringLiteral("Het nu ingevulde IBAN zal worden overschreven.\r\rWilt u doorgaan?");
const QString kElfProef = QStringLiteral(
    "Het opgegeven bankgironummer voldoet niet aan de elf-proef en kan daarom geen geldig Nederlands "
    "bankrekeningnummer zijn.");
const QString kGeenBank = QStringLiteral(
    "Met het opgegeven bankgironummer is niet automatisch een bank te selecteren. Bepaling van de IBAN is "
    "hierdoor helaas niet automatisch te regelen.\rGebruikt u a.u.b. de IBAN/BIC bepaler in de "
    "hulpberekeningen.");
const QString kGeenRekeningnummer = QStringLiteral(
    "Het opgegeven rekeningnummer is geen geldig Nederlands rekeningnummer.\r\rHet moet uit maximaal 7 "
    "cijfers bestaan als het een oud-Postbank rekeningnummer is.\rof het moet uit 9 cijfers bestaan (alle "
    "andere banken).\r\rRekeningnummers met 10 cijfers zijn geen betaalrekeningnummers. Het is de bedoeling "
    "dat er een betaalrekeningnummer wordt opgegeven.");
const QString kCheckBank = QStringLiteral(
    "Informeer altijd bij uw klant of de goede bank is geselecteerd !\r\rVoor het bepalen van de IBAN is de "
    "bank nodig welke bij het rekeningnummer hoort.  Dit is een geautomatiseerd proces binnen Tarvo, maar de "
    "bepaling is geen 100%.\r\rIndien niet de goed bank is geselecteerd, gebruikt dan de IBAN/BIC bepaler in "
    "de hulpberekeningen.");

} // namespace

// --- view -----------------------------------------------------------------------------

PersoonViewPlaneT::PersoonViewPlaneT()
    : ViewPlaneT(new TfrmPersoon, true, QStringLiteral("P.1")), fVlagTimer(std::make_unique<QTimer>())
{
    fForm = static_cast<TfrmPersoon *>(ViewPlaneT::Form());
    TfrmPersoon &f = *fForm;
    const auto text = [&](QLineEdit *anEdit) { return AddString(anEdit, f.Label(anEdit)); };
    const auto vink = [&](QCheckBox *aBox) { return AddBoolean(aBox); };
    const auto datum = [&](QWidget *aDate) { return AddDate(aDate, f.Label(aDate)); };

    Achternaam = text(f.edtAchternaam);
    Voorletters = text(f.edtVoorletters);
    Voorvoegsel = text(f.edtVoorvoegsels);
    Geboortenaam = text(f.edtGeboortenaam);
    VoornamenVoluit = text(f.edtVoornamenVoluit);
    Geslacht = AddControl(std::make_unique<KeuzeKnoppenAdapterT>(
        SexEnumerationT::getInstance(), f.rdgrpGeslacht,
        QList<KeuzeKnoppenAdapterT::KnopT>{{0, f.rbtnMan}, {1, f.rbtnVrouw}},
        CaptionControlAdapterT::make(f.Label(f.rdgrpGeslacht), nullptr)));
    Geboortedatum = datum(f.clndrGeboortedatum);
    Straat = text(f.edtStraatnaam);
    Huisnummer = AddString(f.edtHuisnummer);
    Toevoeging = text(f.edtHuisnummerToevoeging);
    Postcode = text(f.edtPostcode);
    Woonplaats = text(f.edtWoonplaats);
    Nationaliteit = keuzeAdapter<NationaliteitTypeControlAdapterT>(*this, f.cmbxNationaliteit, f.Label(f.cmbxNationaliteit));
    Verblijfsvergunning = keuzeAdapter<VerblijfsVergunningTypeControlAdapterT>(*this, f.cmbxSoortVerblijfsVergunning,
                                                                        f.Label(f.cmbxSoortVerblijfsVergunning));
    BurgerlijkeStaat =
        keuzeAdapter<BurgerlijkeStaatControlAdapterT>(*this, f.cmbxBurgerlijkeStaat, f.Label(f.cmbxBurgerlijkeStaat));
    BurgerlijkeStaatToekomst = keuzeAdapter<BurgerlijkeStaatToekomstControlAdapterT>(
        *this, f.cmbxBurgerlijkeStaatToekomst, f.Label(f.cmbxBurgerlijkeStaatToekomst));
    HuwelijkOntbonden = vink(f.chkbxEerderHuwelijkOntbonden);
    SoortOntbonden =
        keuzeAdapter<SoortontbondenTypeControlAdapterT>(*this, f.cmbxSoortontbonden, f.Label(f.cmbxSoortontbonden));
    DatumOntbonden = datum(f.edtDatumOntbonden);
    Kinderen = vink(f.ChkbxKinderen);
    KortingsjarenAOW = AddInteger(f.edtKortingsJarenAOW, f.Label(f.edtKortingsJarenAOW));
    WoningSituatie = AddControl(std::make_unique<KeuzeKnoppenAdapterT>(
        WoonsituatieEnumerationT::getInstance(), f.pnlWoningSituatie,
        QList<KeuzeKnoppenAdapterT::KnopT>{
            {1, f.rbtnKoopwoning}, {2, f.rbtnHuurwoning}, {0, f.rbtnInwonend}, {kIdentiekAanClient, f.rbtnIdentiek}}));
    IsAdresClient = vink(f.chkbxIsAdresClient);
    Sofinummer = text(f.edtSofinummer);
    EMail = text(f.edtEMail);
    TelPrive = text(f.edtTelNrPrive);
    TelWerk = text(f.edtTelNrWerk);
    LegitimatieType =
        keuzeAdapter<LegitimatieSoortControlAdapterT>(*this, f.CmbxLegitimatieType, f.Label(f.CmbxLegitimatieType));
    LegitimatieNummer = text(f.edtLegitimatieNummer);
    LegitimatiePlaats = text(f.edtLegitimatieAfgifteplaats);
    LegitimatieDatum = datum(f.edtLegitimatieAfgiftedatum);
    Bankgironummer = text(f.edtBankgironummer);
    IBAN = text(f.edtIBAN);
    Tnv = text(f.edtBankgironummerTnv);
    BankPlaats = text(f.edtBankgironummerPlaats);
    Geboorteplaats = text(f.edtGeboorteplaats);
    Opleiding = keuzeAdapter<OpleidingsNiveauTypeControlAdapterT>(*this, f.cmbxOpleiding, f.Label(f.cmbxOpleiding));
    Roker = vink(f.chkbxRoker);
    OoitGerookt = keuzeAdapter<JaNeeControlAdapterT>(*this, f.cmbOoitGerookt, f.Label(f.cmbOoitGerookt));
    GerooktTot = datum(f.edtGerooktTotDatum);
    NonConforming = vink(f.chkbxBKR);
    SNSPersoneel = vink(f.chkxSNSpersoneelslid);
    ASRPersoneel = vink(f.chkbxASRpersoneel);
    Faillissement = vink(f.chkbxFaillissement);
    FaillissementRechtsvorm = keuzeAdapter<FaillissementRechtsvormControlAdapterT>(
        *this, f.cmbxFaillissementRechtsvorm, f.Label(f.cmbxFaillissementRechtsvorm));
    FaillissementLopend = vink(f.chkbxFaillissementLopend);
    FaillissementUitspraakDatum = datum(f.edtFaillissementUitspraakDatum);
    Leeftijd = AddCaption(f.lblLeeftijd);
    Gefeliciteerd = AddCaption(f.lblGefeli);
    BIC = AddCaption(f.lblBIC);
    BICLabel = AddCaption(f.lblBicLabel);
    CheckBank = AddCaption(f.lblCheckBank);
    NonConfUitleg = AddCaption(f.lblNonConfCat);
    Kopieer = AddAction(f.btnKopieer);
    NaarIBAN = AddAction(f.btnIBAN);
    CheckBankKnop = AddAction(f.btnCheckBank);
    NAW = AddContainer(f.GroupBox2);
    Aanvullend = AddContainer(f.GroupBox1);
    NonConfBox = AddContainer(f.gbxBKR);
    PersoneelBox = AddContainer(f.grbbxSNSpersoneelslid);
    FaillissementBox = AddContainer(f.gbxFaillissement);

    fVlagTimer->setSingleShot(true);
    fVlagTimer->setInterval(20);
    fPostcodeMelding = std::make_unique<PostcodeMeldingRegelT>(
        *f.lblPostcodeMelding, PostcodeBlokT{f.edtPostcode, f.edtStraatnaam, f.edtWoonplaats});
}

PersoonViewPlaneT::~PersoonViewPlaneT() = default;

// --- controller -------------------------------------------------------------------------

PersoonPageControllerT::PersoonPageControllerT(bool aSchade, bool aTweedeOptie)
    : fSchade(aSchade), fSNSInstelling([] { return KantoorDatabaseT::SNSPersoneelHypotheken(); })
{
    Q_UNUSED(aTweedeOptie);
}

PersoonPageControllerT::~PersoonPageControllerT() = default;

std::unique_ptr<WizardPageViewT> PersoonPageControllerT::CreateView()
{
    auto plane = std::make_unique<PersoonViewPlaneT>();
    plane->Kopieer->OnClick = [this](ControlAdapterT *) { kopieerClick(); };
    plane->NaarIBAN->OnClick = [this](ControlAdapterT *) { naarIBANClick(); };
    plane->CheckBankKnop->OnClick = [this](ControlAdapterT *) { checkBankClick(); };
    QTimer *timer = &plane->VlagTimer();
    QObject::connect(timer, &QTimer::timeout, timer, [this] { ToonVlag(); });
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

PersoonsGegevensFieldT &PersoonPageControllerT::Persoon() const
{
    return fIsClient ? fHuishouden->ClientGegevens : fHuishouden->PartnerGegevens;
}

void PersoonPageControllerT::SetBankDefaults(const QString &anIBAN, const QString &aRekeningnummer,
                                             const QString &aTenNameVan, const QString &aPlaats)
{
    fBankDefaults = {anIBAN, aRekeningnummer, aTenNameVan, aPlaats};
}

QString PersoonPageControllerT::layoutAlgemeen() const
{
    return fLayoutAlgemeen.isEmpty() ? EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder()
                                     : fLayoutAlgemeen;
}

void PersoonPageControllerT::ToonVlag()
{
    PersoonViewPlaneT &p = Plane();
    QLabel *vlag = p.Form().imgVlag;
    const QString bestand = p.Nationaliteit->IsEmpty()
                                ? QString()
                                : VlagBestand(layoutAlgemeen(), p.Nationaliteit->GetValue());
    const QPixmap plaatje = bestand.isEmpty() ? QPixmap() : QPixmap(bestand);
    vlag->setPixmap(plaatje);
    vlag->setVisible(!plaatje.isNull());
}

void PersoonPageControllerT::LoadPersoon(AnalyseAlgemeenDataT &aHuishouden, AnalyseOnderpandFieldT *aOnderpand,
                                         int aGeslachtClient, bool aIsClient, bool aVerzekeringnemer)
{
    fHuishouden = &aHuishouden;
    fOnderpand = aOnderpand;
    fGeslachtClient = aGeslachtClient;
    fIsClient = aIsClient;
    fVerzekeringnemer = aVerzekeringnemer;
    PersoonViewPlaneT &p = Plane();
    TfrmPersoon &f = p.Form();

    p.Kopieer->SetVisible(!fIsClient);
    p.NonConfBox->SetVisible(fIsClient && !fSchade);
    p.PersoneelBox->SetVisible(true);
    p.ASRPersoneel->SetVisible(true);
    const bool sns = fSNSInstelling && fSNSInstelling();
    p.SNSPersoneel->SetVisible(sns);

    const QString rol = !fIsClient ? QStringLiteral("Partner")
                        : fVerzekeringnemer ? QStringLiteral("Verzekeringnemer")
                                            : QStringLiteral("Cliënt");
    const QString klein = rol.toLower();
    f.setTitle(rol);
    f.setPageCode(p.getPageCode() + (fIsClient ? QStringLiteral(".C") : QStringLiteral(".P")));
    f.setDescription(QStringLiteral("Hier kunt u de persoongegevens van de ") + klein + QStringLiteral(" invullen."));
    p.NAW->SetCaption(QStringLiteral("NAW gegevens ") + klein);
    p.Aanvullend->SetCaption(QStringLiteral("Aanvullende gegevens ") + klein);
    // The housing choice speaks of the person on the page.
    f.rbtnInwonend->setText(rol + QStringLiteral(" is inwonend (geen eigen woning)"));

    p.Kinderen->SetVisible(fIsClient);
    p.BurgerlijkeStaat->SetVisible(fIsClient);
    p.BurgerlijkeStaatToekomst->SetVisible(fIsClient);
    // The same-address box means something on the partner page only.
    p.IsAdresClient->SetVisible(!fIsClient);
    p.WoningSituatie->SetAllowedValues(ValueSetT::range(0, 2));
    p.WoningSituatie->SetEnabled(true);
    // Without a housing field (the non-life wizard) the choice is neither
    // loaded nor stored: empty buttons whose answer is lost are not shown.
    p.WoningSituatie->SetVisible(fOnderpand != nullptr);
    // The partner's same-address box swaps the three housing choices for
    // "Identiek aan woning cliënt" and back: each choice keeps its place, so
    // the box does not jump away from under the pointer that ticked it.
    if (!fIsClient && fOnderpand != nullptr)
        for (QRadioButton *knop : {f.rbtnKoopwoning, f.rbtnHuurwoning, f.rbtnInwonend, f.rbtnIdentiek})
            HoudPlaatsVrij(*knop);

    transfer(true);
    if (!sns)
        p.SNSPersoneel->SetValue(false);
    // A household without a civil state yet starts as single.
    if (fIsClient && fHuishouden->BurgerlijkeStaat.isNull())
        p.BurgerlijkeStaat->setValue(burgerlijke_staat::kAlleenstaand);
    p.Postcode->SetText(tekst(*p.Postcode));

    if (NavigatorT *navigator = GetNavigator())
        if (!navigator->MarkCurrent(fHuishouden))
            navigator->MarkCurrent(fHuishouden->getOwnerField());
    // The non-conforming box is only shown with the flag already set.
    if (!p.NonConforming->GetValue())
        p.NonConfBox->SetVisible(false);
}

void PersoonPageControllerT::StorePersoon()
{
    if (!fHuishouden)
        return;
    transfer(false);
    // The dossier tree shows the persons under the household's field.
    if (NavigatorT *navigator = GetNavigator())
        if (!navigator->Rebuild(fHuishouden, false))
            navigator->Rebuild(fHuishouden->getOwnerField(), false);
    SetModified(false);
}

void PersoonPageControllerT::transfer(bool aLaden)
{
    if (!fHuishouden)
        return;
    PersoonViewPlaneT &p = Plane();
    AnalyseAlgemeenDataT &h = *fHuishouden;
    PersoonsGegevensFieldT &persoon = Persoon();
    const TransferDirectionT richting =
        aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const auto t = [&](SimpleDataControlAdapterT *anAdapter, DataSimpleFieldT &aField) {
        TransferAdapterValue(*anAdapter, aField, richting);
    };

    if (fIsClient) {
        t(p.BurgerlijkeStaat, h.BurgerlijkeStaat);
        t(p.BurgerlijkeStaatToekomst, h.BurgerlijkeStaatToekomst);
        t(p.NonConforming, h.NonConforming);
        if (!aLaden)
            h.PartnerAanwezig.setValue(!(BurgerlijkeStaatZonderPartner(gekozenWaarde(h.BurgerlijkeStaat)) &&
                                         gekozenWaarde(h.BurgerlijkeStaatToekomst) == burgerlijke_staat::kOnveranderd));
    } else {
        t(p.IsAdresClient, h.PartnerHeeftAdresClient);
    }
    if (fOnderpand) {
        SpecificatieOnderpandFieldT &specificatie = fOnderpand->getSpecificatiegegevens();
        t(p.WoningSituatie,
          fIsClient ? specificatie.HuidigeWoonSituatieClient : specificatie.HuidigeWoonSituatiePartner);
    }
    if (aLaden && !persoon.Sofinummer.isNull())
        persoon.Sofinummer.setValue(ZonderSpatiesEnPunten(persoon.Sofinummer.getValue()));

    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.Achternaam, &persoon.Achternaam},
        {p.Voorletters, &persoon.Voornaam},
        {p.Voorvoegsel, &persoon.Voorvoegsel},
        {p.Geboortenaam, &persoon.Geboortenaam},
        {p.VoornamenVoluit, &persoon.vnmVoluit},
        {p.Geslacht, &persoon.Geslacht},
        {p.Geboortedatum, &persoon.GeboorteDatum},
        {p.Straat, &persoon.Straat},
        {p.Huisnummer, &persoon.Huisnummer},
        {p.Toevoeging, &persoon.Huisnummertoevoeging},
        {p.Postcode, &persoon.Postcode},
        {p.Woonplaats, &persoon.Plaats},
        {p.Nationaliteit, &persoon.HONationaliteit},
        {p.Verblijfsvergunning, &persoon.HOVerblijfsVergunning},
        {p.HuwelijkOntbonden, &persoon.HOHuwelijkOntbondenscheiding},
        {p.SoortOntbonden, &persoon.HOSoortontbonden},
        {p.DatumOntbonden, &persoon.HOHuwelijkOntbondenDatum},
        {p.KortingsjarenAOW, &persoon.KortingsjarenAOW},
        {p.Sofinummer, &persoon.Sofinummer},
        {p.EMail, &persoon.HOEMailAdres},
        {p.TelPrive, &persoon.HOTelefoonNrPrive},
        {p.TelWerk, &persoon.HOTelefoonNrWerk},
        {p.LegitimatieType, &persoon.LegitimatieType},
        {p.LegitimatieNummer, &persoon.LegitimatieNummer},
        {p.LegitimatiePlaats, &persoon.LegitimatiePlaats},
        {p.LegitimatieDatum, &persoon.LegitimatieDatum},
        {p.Bankgironummer, &persoon.BankgiroNummer},
        {p.IBAN, &persoon.IBAN},
        {p.Tnv, &persoon.BankgiroNummerTnv},
        {p.BankPlaats, &persoon.BankgiroNummerPlaats},
        {p.Geboorteplaats, &persoon.HOGeboortePlaats},
        {p.Opleiding, &persoon.HOOpleiding},
        {p.Roker, &persoon.Roker},
        {p.OoitGerookt, &persoon.Ooitgerookt},
        {p.GerooktTot, &persoon.GerooktTotDatum},
        {p.SNSPersoneel, &persoon.SNSpersoneelslid},
        {p.ASRPersoneel, &persoon.ASRpersoneelslid},
        {p.Faillissement, &persoon.HOFaillissement},
        {p.FaillissementRechtsvorm, &persoon.HOFaillissementRechtsvorm},
        {p.FaillissementLopend, &persoon.HOFaillissementLopend},
        {p.FaillissementUitspraakDatum, &persoon.HOFaillissementUitspraakDatum},
    };
    for (const auto &[adapter, field] : velden)
        t(adapter, *field);

    if (!aLaden) {
        if (persoon.RookGedrag.isNull())
            persoon.RookGedrag.setValue(p.Roker->GetValue() ? kRoker : kNietRoker);
        // The numbers are kept as the adviser means them, without the
        // blanks and full stops of the entry.
        const QString bsn = ZonderSpatiesEnPunten(persoon.Sofinummer.getValue());
        if (bsn.isEmpty())
            persoon.Sofinummer.setNull();
        else
            persoon.Sofinummer.setValue(bsn);
        // Stored as every postcode field stores it ("8011 LW").
        if (!persoon.Postcode.isNull())
            persoon.Postcode.setValue(NormaalPostcode(persoon.Postcode.getValue()));
        // The area code the lookup proposes is no telephone number: left
        // alone it is not kept, or the documents would print "030-".
        if (alleenNetnummer(persoon.HOTelefoonNrPrive.getValue()))
            persoon.HOTelefoonNrPrive.setNull();
    }
    transferKinderen(aLaden);
    p.VlagTimer().start();
}

void PersoonPageControllerT::transferKinderen(bool aLaden)
{
    if (!fIsClient)
        return;
    PersoonViewPlaneT &p = Plane();
    PersoonsGegevensFieldT &persoon = Persoon();
    DataIntegerFieldT &aantal = persoon.HOKinderAantal;
    KinderenArrayFieldT &lijst = fHuishouden->KinderenGegevens;
    const int nu = aantal.isNull() ? 0 : aantal.getValue();
    if (aLaden) {
        p.Kinderen->SetValue(nu > 0);
        return;
    }
    if (!p.Kinderen->GetValue()) {
        aantal.setValue(0);
        while (lijst.getCount() > 0)
            lijst.removeAt(lijst.getCount() - 1);
        return;
    }
    if (nu == 0) {
        aantal.setValue(1);
        if (lijst.getCount() == 0)
            lijst.addNew();
        return;
    }
    if (lijst.getCount() > nu)
        aantal.setValue(lijst.getCount());
    while (lijst.getCount() < aantal.getValue())
        lijst.addNew();
}

// --- rules ---------------------------------------------------------------------------------

void PersoonPageControllerT::burgerlijkeStaatRegel()
{
    PersoonViewPlaneT &p = Plane();
    const int staat = gekozenWaarde(*p.BurgerlijkeStaat);
    if (staat == burgerlijke_staat::kSamenwonendZonderContract || BurgerlijkeStaatZonderPartner(staat)) {
        p.BurgerlijkeStaatToekomst->SetEnabled(true);
        if (p.BurgerlijkeStaatToekomst->IsEmpty())
            p.BurgerlijkeStaatToekomst->setValue(burgerlijke_staat::kOnveranderd);
    } else {
        p.BurgerlijkeStaatToekomst->SetEnabled(false);
        p.BurgerlijkeStaatToekomst->setValue(burgerlijke_staat::kOnveranderd);
    }
}

void PersoonPageControllerT::ontbondenRegel()
{
    PersoonViewPlaneT &p = Plane();
    const bool ontbonden = p.HuwelijkOntbonden->GetValue();
    if (ontbonden) {
        p.SoortOntbonden->SetEnabled(true);
        p.SoortOntbonden->Highlight();
    } else {
        p.SoortOntbonden->Clear();
        p.SoortOntbonden->Unhighlight();
        p.SoortOntbonden->SetEnabled(false);
        p.DatumOntbonden->Clear();
    }
    p.DatumOntbonden->SetVisible(ontbonden);
}

// A client who is divorced had a marriage dissolved: the box is ticked and
// the date of the divorce asked beside it (HDN sends both).
void PersoonPageControllerT::gescheidenRegel()
{
    PersoonViewPlaneT &p = Plane();
    if (!fIsClient || gekozenWaarde(*p.BurgerlijkeStaat) != burgerlijke_staat::kGescheiden)
        return;
    if (!p.HuwelijkOntbonden->GetValue()) {
        p.HuwelijkOntbonden->SetValue(true);
        if (p.SoortOntbonden->IsEmpty())
            p.SoortOntbonden->setValue(kSoortOntbondenHuwelijk);
    }
    ontbondenRegel();
    p.DatumOntbonden->Highlight();
}

void PersoonPageControllerT::faillissementRegel()
{
    PersoonViewPlaneT &p = Plane();
    const bool faillissement = p.Faillissement->GetValue();
    for (SimpleDataControlAdapterT *detail :
         {static_cast<SimpleDataControlAdapterT *>(p.FaillissementRechtsvorm),
          static_cast<SimpleDataControlAdapterT *>(p.FaillissementUitspraakDatum),
          static_cast<SimpleDataControlAdapterT *>(p.FaillissementLopend)}) {
        if (!faillissement)
            detail->Clear();
        detail->SetEnabled(faillissement);
    }
}

void PersoonPageControllerT::vergunningRegel()
{
    PersoonViewPlaneT &p = Plane();
    if (!p.Nationaliteit->IsEmpty() && ZonderVerblijfsvergunning(p.Nationaliteit->GetValue())) {
        p.Verblijfsvergunning->Clear();
        p.Verblijfsvergunning->SetEnabled(false);
        p.Verblijfsvergunning->Unhighlight();
    } else {
        p.Verblijfsvergunning->SetEnabled(true);
        p.Verblijfsvergunning->Highlight();
    }
}

void PersoonPageControllerT::rookRegels(ControlAdapterT *anAdapter)
{
    PersoonViewPlaneT &p = Plane();
    if (!anAdapter || anAdapter == p.Roker) {
        if (p.Roker->GetValue()) {
            for (SimpleDataControlAdapterT *a : {static_cast<SimpleDataControlAdapterT *>(p.OoitGerookt),
                                                 static_cast<SimpleDataControlAdapterT *>(p.GerooktTot)}) {
                a->Clear();
                a->SetRequired(false);
                a->SetEnabled(false);
            }
        } else {
            p.OoitGerookt->SetEnabled(true);
            p.OoitGerookt->SetRequired(true);
        }
    }
    if (!anAdapter || anAdapter == p.OoitGerookt || anAdapter == p.Roker) {
        if (p.OoitGerookt->GetEnabled() && gekozenWaarde(*p.OoitGerookt) == kAntwoordJa) {
            p.GerooktTot->SetEnabled(true);
            p.GerooktTot->SetRequired(true);
        } else {
            p.GerooktTot->Clear();
            p.GerooktTot->SetRequired(false);
            p.GerooktTot->SetEnabled(false);
        }
    }
}

void PersoonPageControllerT::adresClientRegel()
{
    PersoonViewPlaneT &p = Plane();
    if (fIsClient)
        return;
    const bool zelfde = p.IsAdresClient->GetValue();
    for (SimpleDataControlAdapterT *a : {p.Straat, p.Huisnummer, p.Toevoeging, p.Postcode, p.Woonplaats})
        a->SetEnabled(!zelfde);
    if (zelfde) {
        p.WoningSituatie->SetAllowedValues(ValueSetT{kIdentiekAanClient});
        p.WoningSituatie->SetValue(kIdentiekAanClient);
        p.WoningSituatie->SetEnabled(false);
    } else {
        p.WoningSituatie->SetAllowedValues(ValueSetT::range(0, 2));
        p.WoningSituatie->SetEnabled(true);
    }
}

QString PersoonPageControllerT::postcodeOpgezocht()
{
    PersoonViewPlaneT &p = Plane();
    const QString postcode = OpBreedte(p.Postcode->GetText(), 7).trimmed();
    // The blank the adviser has just typed after the digits is hers: the
    // text is written back only when the cleaning changes more than the
    // blanks at its ends, which the page drops when it stores.
    if (postcode != p.Postcode->GetText().trimmed())
        p.Postcode->SetText(postcode);
    // The lookup leaves the area code in an empty text; the page applies
    // its own rule for the telephone numbers. It asks nothing: the adviser
    // is still typing, and a question would take her next keys. What it
    // writes is a proposal: the adviser who clicks into the field and types
    // replaces it, she does not type after it.
    QString netnummer;
    bool overgenomen = false;
    const QString melding = p.PostcodeMelding().VulIn(
        postcode, [&netnummer, &overgenomen](const QString &aPostcode, QString &aStraat, QString &aPlaats) {
            const PostcodeUitkomstT uitkomst = ZoekPostcodeAdresZonderVragen(aPostcode, aStraat, aPlaats, netnummer);
            overgenomen = uitkomst.overgenomen;
            return uitkomst.melding;
        });
    if (!overgenomen)
        return melding;
    const QString telefoon = metNetnummer(tekst(*p.TelPrive), netnummer);
    if (telefoon != p.TelPrive->GetText()) {
        p.TelPrive->SetText(telefoon);
        MarkeerVoorIngevuld(*p.Form().edtTelNrPrive);
    }
    const QString straat = p.Straat->GetText();
    const QString plaats = p.Woonplaats->GetText();
    if (fIsClient && fHuishouden) {
        PersoonsGegevensFieldT &partner = fHuishouden->PartnerGegevens;
        if (partner.Postcode.isNull() || partner.Postcode.getValue().trimmed().isEmpty()) {
            partner.Straat.setValue(straat);
            partner.Plaats.setValue(plaats);
            partner.Postcode.setValue(NormaalPostcode(postcode));
            // The partner's number is hers to type: an area code alone is
            // no number (the documents would print "030-").
            if (alleenNetnummer(partner.HOTelefoonNrPrive.getValue()))
                partner.HOTelefoonNrPrive.setNull();
        }
    }
    return melding;
}

void PersoonPageControllerT::postcodeMeldingRegel()
{
    PersoonViewPlaneT &p = Plane();
    p.PostcodeMelding().Verlaten(p.Postcode->GetText(), p.Huisnummer->GetText(),
                                 [this] { return postcodeOpgezocht(); });
}

void PersoonPageControllerT::leeftijdRegel()
{
    PersoonViewPlaneT &p = Plane();
    const TDateTime geboren = p.Geboortedatum->IsEmpty() ? 0 : p.Geboortedatum->GetValue();
    if (geboren == 0) {
        p.Gefeliciteerd->SetVisible(false);
        p.Leeftijd->SetCaption(QString());
        return;
    }
    const TDateTime nu = Now();
    p.Leeftijd->SetCaption(LeeftijdTekst(geboren, nu));
    p.Gefeliciteerd->SetVisible(IsJarig(geboren, nu));
}

void PersoonPageControllerT::bicRegel()
{
    PersoonViewPlaneT &p = Plane();
    QString bic;
    const bool geldig = IsGeldigNederlandsIBAN(tekst(*p.IBAN), bic);
    p.BIC->SetCaption(geldig ? bic : QString());
    p.BIC->SetVisible(geldig);
    p.BICLabel->SetVisible(geldig);
}

void PersoonPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    PersoonViewPlaneT &p = Plane();
    TfrmPersoon &f = p.Form();
    const QString rol = !fIsClient ? QStringLiteral("Partner")
                        : fVerzekeringnemer ? QStringLiteral("Verzekeringnemer")
                                            : QStringLiteral("Cliënt");
    p.TitleCaption->SetCaption(rol);
    p.DescriptionCaption->SetCaption(QStringLiteral("Hier kunt u de persoongegevens van de ") + rol.toLower() +
                                     QStringLiteral(" invullen."));
    f.setPageCode(p.getPageCode() + (fIsClient ? QStringLiteral(".C") : QStringLiteral(".P")));
    burgerlijkeStaatRegel();

    for (ControlAdapterT *a : {static_cast<ControlAdapterT *>(p.Achternaam), static_cast<ControlAdapterT *>(p.Voorletters),
                               static_cast<ControlAdapterT *>(p.Geslacht), static_cast<ControlAdapterT *>(p.Geboortedatum),
                               static_cast<ControlAdapterT *>(p.BurgerlijkeStaat)})
        a->Highlight();
    p.Nationaliteit->SetRequired(true);
    p.Woonplaats->SetRequired(true);
    p.CheckBank->SetVisible(false);
    p.CheckBankKnop->SetVisible(false);

    fChecks = !fSchade && Host() && Host()->GetRequiredCheck();

    if (tekst(*p.IBAN).isEmpty() && tekst(*p.Bankgironummer).size() > 15) {
        p.IBAN->SetText(tekst(*p.Bankgironummer));
        p.Bankgironummer->Clear();
    }
    const std::initializer_list<ControlAdapterT *> identificatie = {p.Sofinummer, p.LegitimatieType, p.LegitimatieNummer,
                                                                    p.LegitimatiePlaats, p.LegitimatieDatum};
    for (ControlAdapterT *a : identificatie) {
        if (fChecks)
            a->Highlight();
        else
            a->Unhighlight();
    }
    p.LegitimatieType->setAllowedValues(ValueSetT{1, 2, 4, 6});

    ontbondenRegel();
    faillissementRegel();
    if (!fIsClient) {
        if (fHuishouden && fHuishouden->NonConforming.getValue())
            p.TelPrive->Highlight();
        else
            p.TelPrive->Unhighlight();
    }
    if (p.Geslacht->IsEmpty()) {
        if (fIsClient)
            p.Geslacht->SetValue(0);
        else
            p.Geslacht->SetValue(fGeslachtClient == 1 ? 0 : 1);
    }
    p.VoornamenVoluit->SetRequired(fChecks);
    rookRegels(nullptr);
    if (p.Nationaliteit->IsEmpty())
        p.Nationaliteit->setValue(kNederlands);
    vergunningRegel();
    p.Roker->SetCaption(QStringLiteral("Roker of de afgelopen 24 maanden gerookt"));
    f.chkbxRoker->setText(QStringLiteral("Roker of de afgelopen 24 maanden gerookt"));
    if (fIsClient && p.SNSPersoneel->GetVisible() && tekst(*p.Achternaam).isEmpty())
        p.SNSPersoneel->SetValue(true);

    if (fVerzekeringnemer) {
        for (ControlAdapterT *a : {static_cast<ControlAdapterT *>(p.Postcode), static_cast<ControlAdapterT *>(p.Straat),
                                   static_cast<ControlAdapterT *>(p.TelPrive), static_cast<ControlAdapterT *>(p.Sofinummer),
                                   static_cast<ControlAdapterT *>(p.Woonplaats)})
            a->Highlight();
        for (ControlAdapterT *a : {static_cast<ControlAdapterT *>(p.Achternaam), static_cast<ControlAdapterT *>(p.Voorletters),
                                   static_cast<ControlAdapterT *>(p.Geboortedatum), static_cast<ControlAdapterT *>(p.Geslacht),
                                   static_cast<ControlAdapterT *>(p.BurgerlijkeStaat)}) {
            a->Unhighlight();
            a->SetReadOnly(true);
        }
        p.Geslacht->SetEnabled(false);
    }

    leeftijdRegel();
    bicRegel();
    adresClientRegel();
    p.PostcodeMelding().Wis();
    p.NaarIBAN->SetVisible(!tekst(*p.Bankgironummer).isEmpty());
    p.Achternaam->SetFocus();
    SetModified(false);
}

void PersoonPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (!fHuishouden)
        return;
    wijzigRegels(anAdapter);
}

void PersoonPageControllerT::wijzigRegels(ControlAdapterT *anAdapter)
{
    PersoonViewPlaneT &p = Plane();
    burgerlijkeStaatRegel();
    if (anAdapter == p.Bankgironummer) {
        p.NaarIBAN->SetVisible(!tekst(*p.Bankgironummer).isEmpty());
    } else if (anAdapter == p.Sofinummer) {
        const QString schoon = OpBreedte(p.Sofinummer->GetText(), 11).trimmed();
        if (schoon != p.Sofinummer->GetText())
            p.Sofinummer->SetText(schoon);
    } else if (anAdapter == p.Postcode) {
        postcodeOpgezocht();
    } else if (anAdapter == p.IsAdresClient) {
        adresClientRegel();
    } else if (anAdapter == p.NonConforming) {
        if (p.NonConforming->GetValue())
            p.TelPrive->Highlight();
        else
            p.TelPrive->Unhighlight();
    } else if (anAdapter == p.Nationaliteit) {
        vergunningRegel();
        p.VlagTimer().start();
    } else if (anAdapter == p.HuwelijkOntbonden) {
        ontbondenRegel();
    } else if (anAdapter == p.BurgerlijkeStaat) {
        gescheidenRegel();
    } else if (anAdapter == p.Faillissement) {
        faillissementRegel();
    } else if (anAdapter == p.Roker || anAdapter == p.OoitGerookt) {
        rookRegels(anAdapter);
    }
}

void PersoonPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    if (!fHuishouden)
        return;
    verlaatRegels(anAdapter);
}

void PersoonPageControllerT::verlaatRegels(ControlAdapterT *anAdapter)
{
    PersoonViewPlaneT &p = Plane();
    auto *text = dynamic_cast<StringControlAdapterT *>(anAdapter);
    if (anAdapter == p.Postcode || anAdapter == p.Huisnummer) {
        postcodeMeldingRegel();
    } else if (text && (text == p.Woonplaats || text == p.Achternaam || text == p.VoornamenVoluit || text == p.Straat)) {
        text->SetText(CapitalizeFirst(text->GetText()));
    } else if (text && text == p.Geboortenaam) {
        text->SetText(persoon_regels::Geboortenaam(text->GetText()));
    } else if (text == p.Voorletters) {
        text->SetText(Voorletters(text->GetText(), 12));
    } else if (text && (text == p.LegitimatieNummer || text == p.LegitimatiePlaats || text == p.IBAN)) {
        // The bank's place is a place name the documents print as typed
        // ("Almere"); the account and the document number are codes.
        text->SetText(UpperCaseText(text->GetText()));
        if (text == p.IBAN)
            bicRegel();
    } else if (anAdapter == p.Nationaliteit) {
        vergunningRegel();
        p.VlagTimer().start();
    } else if (anAdapter == p.Geboortedatum) {
        leeftijdRegel();
    } else if (anAdapter == p.HuwelijkOntbonden) {
        ontbondenRegel();
    }
}

void PersoonPageControllerT::herschrijfNamen(bool aMetAfkappen)
{
    PersoonViewPlaneT &p = Plane();
    for (StringControlAdapterT *a : {p.Woonplaats, p.Achternaam, p.Straat})
        a->SetText(CapitalizeFirst(a->GetText()));
    p.Voorletters->SetText(Voorletters(p.Voorletters->GetText(), aMetAfkappen ? 12 : 0));
    p.Postcode->SetText(UpperCaseText(p.Postcode->GetText()));
}

QString PersoonPageControllerT::VeldVan(const ControlAdapterT &)
{
    if (!fHuishouden)
        return {};
    return fIsClient ? QStringLiteral("de cliënt") : QStringLiteral("de partner");
}

bool PersoonPageControllerT::Validate()
{
    bool resultaat = WizardPageControllerT::Validate();
    if (!fHuishouden)
        return resultaat;
    if (resultaat)
        resultaat = valideerPersoon();
    herschrijfNamen(false);
    return resultaat;
}

bool PersoonPageControllerT::valideerPersoon()
{
    PersoonViewPlaneT &p = Plane();
    const TDateTime nu = Now();
    const TDateTime geboren = p.Geboortedatum->IsEmpty() ? 0 : p.Geboortedatum->GetValue();
    double aowLeeftijd = 67;
    if (geboren != 0) {
        try {
            aowLeeftijd = InstellingenObjectT::getInstance().getAOWLeeftijd(geboren);
        } catch (const std::exception &) {
            // Without the yearly figures the AOW age of the law today stands.
        }
    }
    const int maxKorting = MaxKortingsjarenAOW(geboren, nu, aowLeeftijd);
    const auto faalt = [&](const QString &aText, SimpleDataControlAdapterT *anAdapter) {
        ShowError(aText, anAdapter);
        return false;
    };
    // The page shows one person; the same questions are asked of both.
    const QString van = VeldVan(*p.Achternaam);
    const auto ingevuldMelding = [&van](const QString &aNaam) { return VerplichtVeldMelding(aNaam, van); };

    if (ZonderSpatiesEnPunten(p.Sofinummer->GetText()).isEmpty())
        p.Sofinummer->Clear();
    if (fOnderpand && p.WoningSituatie->IsEmpty())
        return faalt(QStringLiteral("Er moet nog worden opgegeven of de woning een koop- of een huurwoning is, "
                                    "of dat de persoon inwonend is."),
                     p.WoningSituatie);

    if (fChecks) {
        if (p.Sofinummer->IsEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Burgerservicenummer")), p.Sofinummer);
        if (p.LegitimatieType->IsEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Legitimatietype")), p.LegitimatieType);
        if (tekst(*p.LegitimatieNummer).isEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Legitimatienummer")), p.LegitimatieNummer);
        if (tekst(*p.LegitimatiePlaats).isEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Afgegeven te")), p.LegitimatiePlaats);
        if (p.LegitimatieDatum->IsEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Afgegeven d.d.")), p.LegitimatieDatum);
        if (DateOf(p.LegitimatieDatum->GetValue()) > nu)
            return faalt(QStringLiteral("De datum van afgifte van de legitimatie mag niet in de toekomst liggen"),
                         p.LegitimatieDatum);
        if (tekst(*p.EMail).isEmpty()) {
            MessageDlgEx(QStringLiteral("Indien u een e-mailadres heeft dient u deze verplicht in te vullen."),
                         TMsgDlgType::mtInformation, mbOK);
            p.EMail->SetFocus();
        }
    }

    if (tekst(*p.Achternaam).isEmpty())
        return faalt(ingevuldMelding(QStringLiteral("Achternaam")), p.Achternaam);
    if (p.Geslacht->IsEmpty())
        return faalt(ingevuldMelding(QStringLiteral("Geslacht")), p.Geslacht);
    if (!p.Nationaliteit->IsEmpty() && !ZonderVerblijfsvergunning(p.Nationaliteit->GetValue()) &&
        p.Verblijfsvergunning->IsEmpty())
        return faalt(ingevuldMelding(QStringLiteral("Verblijfsvergunning")), p.Verblijfsvergunning);
    if (geboren == 0)
        return faalt(ingevuldMelding(QStringLiteral("Geboortedatum")), p.Geboortedatum);
    // No discount years are always possible: below 17 the maximum is
    // negative, and an empty field would otherwise hide the age check.
    const int korting = p.KortingsjarenAOW->IsEmpty() ? 0 : p.KortingsjarenAOW->GetValue();
    if (korting < 0 || (korting > 0 && korting > maxKorting))
        return faalt(QStringLiteral("Kortingsjaren AOW kan maximaal ") + QString::number(maxKorting) +
                         QStringLiteral(" zijn."),
                     p.KortingsjarenAOW);
    if (p.HuwelijkOntbonden->GetValue() && p.SoortOntbonden->IsEmpty())
        return faalt(ingevuldMelding(QStringLiteral("Soort ontbinding")), p.SoortOntbonden);
    if (WholeYearsBetween(nu, geboren) < 16)
        return faalt(QStringLiteral("De leeftijd moet minimaal 16 jaar zijn."), p.Geboortedatum);
    const QString bsn = ZonderSpatiesEnPunten(p.Sofinummer->GetText());
    if (!bsn.isEmpty() && !IsGeldigBSN(bsn))
        return faalt(QStringLiteral("Het burgerservicenummer is niet geldig."), p.Sofinummer);
    if (!tekst(*p.EMail).isEmpty() && !IsGeldigEmailAdres(p.EMail->GetText()))
        return faalt(QStringLiteral("Email adres is niet geldig."), p.EMail);
    const QString adresFout = QStringLiteral("De postcode of het huisnummer is niet geldig.");
    if (!fIsClient && !p.IsAdresClient->GetValue() &&
        !ControleerPostcodeHuisnummer(*p.Postcode, *p.Huisnummer, QString()))
        return faalt(adresFout, p.Postcode);
    if (fIsClient) {
        if (p.BurgerlijkeStaat->IsEmpty())
            return faalt(QStringLiteral("De burgerlijke staat moet zijn ingevuld."), p.BurgerlijkeStaat);
        if (gekozenWaarde(*p.BurgerlijkeStaat) == burgerlijke_staat::kGescheiden && p.DatumOntbonden->IsEmpty())
            return faalt(QStringLiteral("Vul bij \"Datum ontbonden\" de datum van de scheiding in."),
                         p.DatumOntbonden);
        if (!ControleerPostcodeHuisnummer(*p.Postcode, *p.Huisnummer, QString()))
            return faalt(adresFout, p.Postcode);
    }

    if (tekst(*p.Voorletters).isEmpty())
        return faalt(ingevuldMelding(QStringLiteral("Voorletters")), p.Voorletters);
    if (fVerzekeringnemer) {
        if (WholeYearsBetween(nu, geboren) < 18)
            return faalt(QStringLiteral("De leeftijd moet minimaal 18 jaar zijn."), p.Geboortedatum);
        if (tekst(*p.Postcode).isEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Postcode")), p.Postcode);
        if (tekst(*p.Straat).isEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Straatnaam")), p.Straat);
        if (tekst(*p.Huisnummer).isEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Huisnummer")), p.Huisnummer);
        if (tekst(*p.Woonplaats).isEmpty())
            return faalt(ingevuldMelding(QStringLiteral("Woonplaats")), p.Woonplaats);
        const QString tel = tekst(*p.TelPrive);
        if (tel.isEmpty() || tel.endsWith(QLatin1Char('-')))
            return faalt(ingevuldMelding(QStringLiteral("Tel. nummer Privé")), p.TelPrive);
    }

    if (fIsClient && p.NonConforming->GetValue() && tekst(*p.TelPrive).isEmpty())
        return faalt(QStringLiteral("Het telefoonnummer is verplicht als non-conforming aanstaat."), p.TelPrive);
    if (!fIsClient && fHuishouden->NonConforming.getValue() && tekst(*p.TelPrive).isEmpty())
        return faalt(QStringLiteral("Het telefoonnummer is verplicht bij een non-conforming aanvraag."), p.TelPrive);

    const QString iban = tekst(*p.IBAN);
    if (!iban.isEmpty()) {
        if (iban.size() < 16)
            return faalt(QStringLiteral("Het IBAN moet minimaal 16 tekens bevatten.  18 tekens indien het om een "
                                        "Nederlands nummer gaat."),
                         p.IBAN);
        QString reden;
        if (!ControleerIBAN(iban, reden))
            return faalt(QStringLiteral("Het opgegeven IBAN rekeningnummer is geen geldig IBAN-nummer.\r") + reden,
                         p.IBAN);
    }
    return true;
}

// --- buttons -------------------------------------------------------------------------------

void PersoonPageControllerT::kopieerClick()
{
    if (!fHuishouden)
        return;
    PersoonViewPlaneT &p = Plane();
    const PersoonsGegevensFieldT &client = fHuishouden->ClientGegevens;
    // The button stands beside the account's place: the place is the
    // client's, while an account the partner has typed (number, IBAN, holder)
    // is the partner's own and stays; only what is empty takes the client's.
    const auto alsLeeg = [](StringControlAdapterT &anAdapter, const QString &aWaarde) {
        if (tekst(anAdapter).isEmpty())
            anAdapter.SetText(aWaarde);
    };
    alsLeeg(*p.IBAN, client.IBAN.getValue());
    alsLeeg(*p.Bankgironummer, client.BankgiroNummer.getValue());
    alsLeeg(*p.Tnv, client.BankgiroNummerTnv.getValue());
    p.BankPlaats->SetText(client.BankgiroNummerPlaats.getValue());
    SetModified(true);
    wijzigRegels(p.Bankgironummer);
    verlaatRegels(p.IBAN);
}

void PersoonPageControllerT::naarIBANClick()
{
    PersoonViewPlaneT &p = Plane();
    if (!tekst(*p.IBAN).isEmpty() &&
        MessageDlgEx(kIBANOverschrijven, TMsgDlgType::mtConfirmation, mbYes | mbNo) != IDYES)
        return;
    p.IBAN->Clear();
    p.BIC->SetCaption(QString());
    p.BIC->SetVisible(false);
    p.BICLabel->SetVisible(false);
    SetModified(true);
    const QString nummer = RekeningnummerVoorIBAN(p.Bankgironummer->GetText());
    if (nummer.isEmpty() || (nummer.size() > 7 && nummer.size() != 9)) {
        ShowMessageEx(kGeenRekeningnummer);
        return;
    }
    if (nummer.size() == 9 && !IsGeldigBankrekeningnummer(nummer)) {
        ShowMessageEx(kElfProef);
        return;
    }
    const QString bank = BepaalBankBijRekeningnummer(nummer);
    if (bank.isEmpty()) {
        ShowMessageEx(kGeenBank);
        return;
    }
    QString bic;
    QString iban;
    GenereerIBAN(nummer, bank, bic, iban);
    p.IBAN->SetText(iban);
    p.BIC->SetCaption(bic);
    p.BIC->SetVisible(true);
    p.BICLabel->SetVisible(true);
    p.CheckBank->SetVisible(true);
    p.CheckBankKnop->SetVisible(true);
}

void PersoonPageControllerT::checkBankClick()
{
    ShowMessageEx(kCheckBank);
}
