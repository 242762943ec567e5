#include "pages/income/ZelfstandigInkomenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "pages/income/BeroepenTabel.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/wizard/VerplichtVeld.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using OndernemingSoortControlAdapterT = EnumerationControlAdapterOfT<OndernemingSoortEnumerationT>;
using RechtsVormControlAdapterT = EnumerationControlAdapterOfT<RechtsVormEnumerationT>;

constexpr int kLijstBreedte = 270;

const QString kGroepOnderneming = QStringLiteral("grpOnderneming");
const QString kGroepAccountant = QStringLiteral("grpAccountant");
const QString kPrefix[2] = {QStringLiteral("Cliënt - "), QStringLiteral("Partner - ")};

QString kolomNaam(const char *aVoor, bool isClient, const char *aNa)
{
    return TfrmSpecZelfstandige::Naam(aVoor, isClient, aNa);
}

PageControlSpecT bedragVeld(bool isClient, const char *aNa)
{
    PageControlSpecT spec{PageControlKindT::Amount, kolomNaam("edt", isClient, aNa)};
    spec.decimals = 2;
    return spec;
}

PageRowSpecT persoonRij(const char *aCaption, PageControlKindT aSoort, const char *aVoor,
                        const char *aNa, const char *anEenheid = "", int aBreedte = 0)
{
    PageRowSpecT rij{QString::fromUtf8(aCaption),
                     {aSoort, kolomNaam(aVoor, true, aNa), aBreedte},
                     {aSoort, kolomNaam(aVoor, false, aNa), aBreedte},
                     QString::fromUtf8(anEenheid)};
    if (aSoort == PageControlKindT::Amount) {
        rij.control = bedragVeld(true, aNa);
        rij.partner = bedragVeld(false, aNa);
    }
    return rij;
}

PageRowSpecT tekstRij(const char *aCaption, const char *aNaam, int aBreedte = 220)
{
    return {QString::fromUtf8(aCaption),
            {PageControlKindT::Text, QString::fromLatin1(aNaam), aBreedte},
            {},
            {}};
}

// The kinds of business the page offers: "ZZP", "Zelfstandige met
// personeel" and "Freelancer"; every legal form.
const ValueSetT &aangebodenOndernemingen()
{
    static const ValueSetT soorten{1, 3, 5};
    return soorten;
}
const ValueSetT &aangebodenRechtsvormen()
{
    static const ValueSetT vormen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return vormen;
}

ZelfstandigInkomenGegevensFieldT &kolomVeld(AnalyseZelfstandigInkomenDataT &someGegevens,
                                           int aPersoon)
{
    return aPersoon == 0 ? someGegevens.ClientGegevens : someGegevens.PartnerGegevens;
}

void markeerKolomVeld(ControlAdapterT &anAdapter, bool aMarkeer)
{
    if (aMarkeer)
        anAdapter.Highlight();
    else
        anAdapter.Unhighlight();
}

} // namespace

bool IsKvKNummer(const QString &aTekst)
{
    if (aTekst.isEmpty())
        return true;
    bool ok = false;
    const int nummer = aTekst.toInt(&ok);
    return ok && nummer != -1;
}

// --- form ---------------------------------------------------------------------------

QString TfrmSpecZelfstandige::Naam(const char *aVoor, bool isClient, const char *aNa)
{
    return QLatin1String(aVoor) + (isClient ? QStringLiteral("Client") : QStringLiteral("Partner"))
        + QLatin1String(aNa);
}

const PageFormSpecT &TfrmSpecZelfstandige::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT onderneming;
        onderneming.name = kGroepOnderneming;
        onderneming.caption = QStringLiteral("Cijfers en gegevens onderneming");
        onderneming.layout = PageGroupSpecT::LayoutT::TwoPersons;
        using K = PageControlKindT;
        onderneming.rows = {
            persoonRij("3 jaar geleden", K::Amount, "edt", "Bedrag1"),
            persoonRij("2 jaar geleden", K::Amount, "edt", "Bedrag2"),
            persoonRij("Vorig boekjaar", K::Amount, "edt", "VorigBoekjaar"),
            persoonRij("Prognose lopend jaar", K::Amount, "edt", "Prognose"),
            persoonRij("Naam Onderneming", K::Text, "edt", "NaamOnderneming"),
            persoonRij("Startdatum van onderneming", K::Date, "dt", "StartDatum"),
            // Wide enough for the longest entry, "ZZP (Zelfstandige zonder
            // personeel)" and "Coöp. met uitgesloten aanspr. (UA)".
            persoonRij("Soort onderneming", K::List, "cmbx", "SoortOnderneming", "", kLijstBreedte),
            persoonRij("Rechtsvorm", K::List, "cmbx", "RechtsVorm", "", kLijstBreedte),
            persoonRij("Beroep", K::List, "cmbx", "Beroep", "", kLijstBreedte),
            persoonRij("Gewenste pensioenleeftijd", K::Number, "edt", "PensioenLeeftijd", "jaar"),
            persoonRij("Verwacht pensioenjaarinkomen", K::Amount, "edt", "PensioenInkomen",
                       "( excl. AOW )"),
        };
        PageGroupSpecT accountant;
        accountant.name = kGroepAccountant;
        accountant.caption = QStringLiteral("Gegevens accountant");
        accountant.rows = {
            tekstRij("Naam accountantskantoor", "edtAccNaam"),
            tekstRij("Adres accountantskantoor", "edtAccAdres"),
            tekstRij("Postcode accountantskantoor", "edtAccPostcode", 80),
            tekstRij("Vestigingsplaats", "edtAccWoonplaats"),
            tekstRij("Tel. accountantskantoor", "edtAccTelNr", 140),
            tekstRij("Fax nr.", "edtAccFaxNr", 140),
            tekstRij("Kamer van Koophandel nummer", "edtAccKVKNr", 140),
            tekstRij("te", "edtAccKVKPlaats"),
        };
        return PageFormSpecT{onderneming, accountant};
    }();
    return spec;
}

TfrmSpecZelfstandige::TfrmSpecZelfstandige(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmSpecZelfstandige"));
    findChild<QLabel *>(kGroepOnderneming + QStringLiteral("Client"))->setText(QStringLiteral("Cliënt"));
    for (bool client : {true, false})
        fControls.get<QLineEdit>(Naam("edt", client, "NaamOnderneming"))->setMaxLength(35);
}

// --- view ---------------------------------------------------------------------------

ZelfstandigInkomenViewPlaneT::ZelfstandigInkomenViewPlaneT()
    : ViewPlaneT(new TfrmSpecZelfstandige, true, QStringLiteral("Z.1"))
{
    fForm = static_cast<TfrmSpecZelfstandige *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    for (int p = 0; p < 2; ++p) {
        const bool client = p == 0;
        KolomT &k = fKolommen[size_t(p)];
        k.bedrag1 = AddFloat(c.find(kolomNaam("edt", client, "Bedrag1")));
        k.bedrag2 = AddFloat(c.find(kolomNaam("edt", client, "Bedrag2")));
        k.bedrag3 = AddFloat(c.find(kolomNaam("edt", client, "VorigBoekjaar")));
        k.prognose = AddFloat(c.find(kolomNaam("edt", client, "Prognose")));
        k.naam = AddString(c.find(kolomNaam("edt", client, "NaamOnderneming")));
        k.startdatum = AddDate(c.find(kolomNaam("dt", client, "StartDatum")));
        k.soort = AddControl(EnumerationControlAdapterDecoratorT::make<OndernemingSoortControlAdapterT>(
            c.find(kolomNaam("cmbx", client, "SoortOnderneming")), nullptr, nullptr));
        k.rechtsvorm = AddControl(EnumerationControlAdapterDecoratorT::make<RechtsVormControlAdapterT>(
            c.find(kolomNaam("cmbx", client, "RechtsVorm")), nullptr, nullptr));
        k.pensioenLeeftijd = AddInteger(c.find(kolomNaam("edt", client, "PensioenLeeftijd")));
        k.pensioenInkomen = AddFloat(c.find(kolomNaam("edt", client, "PensioenInkomen")));
        k.beroep = AddString(c.find(kolomNaam("cmbx", client, "Beroep")));
    }
    fAccountant.naam = AddString(c.find(QStringLiteral("edtAccNaam")));
    fAccountant.adres = AddString(c.find(QStringLiteral("edtAccAdres")));
    fAccountant.postcode = AddString(c.find(QStringLiteral("edtAccPostcode")));
    fAccountant.plaats = AddString(c.find(QStringLiteral("edtAccWoonplaats")));
    fAccountant.telefoon = AddString(c.find(QStringLiteral("edtAccTelNr")));
    fAccountant.fax = AddString(c.find(QStringLiteral("edtAccFaxNr")));
    fAccountant.kvkNummer = AddString(c.find(QStringLiteral("edtAccKVKNr")));
    fAccountant.kvkPlaats = AddString(c.find(QStringLiteral("edtAccKVKPlaats")));
    fKopClient = AddCaption(fForm->findChild<QLabel *>(kGroepOnderneming + QStringLiteral("Client")));
}

// --- page ---------------------------------------------------------------------------

const QString ZelfstandigInkomenPageControllerT::kTitel =
    QStringLiteral("Specificeren zelfstandig inkomen");
const QString ZelfstandigInkomenPageControllerT::kOmschrijving =
    QStringLiteral("Specificeer jaar-/winst cijfers v.d. afgelopen jaren");
const QString ZelfstandigInkomenPageControllerT::kJaarcijfers = QStringLiteral(
    "De jaarcijfers van het vorig jaar en/of de prognose moet zijn opgegeven.");
const QString ZelfstandigInkomenPageControllerT::kKvKNumeriek =
    QStringLiteral("Het KvK-nummer moet numeriek zijn.");

ZelfstandigInkomenPageControllerT::ZelfstandigInkomenPageControllerT()
    : PlanePageControllerT(kTitel, kOmschrijving)
{
}

std::unique_ptr<WizardPageViewT> ZelfstandigInkomenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ZelfstandigInkomenViewPlaneT>());
}

void ZelfstandigInkomenPageControllerT::LaadInkomen(const InkomenKindDataT &aData)
{
    SetData(*aData.huidigeSituatie, aData.dossierWizard);
}

void ZelfstandigInkomenPageControllerT::BewaarInkomen(const InkomenKindDataT &aData)
{
    StoreData(*aData.huidigeSituatie);
}

void ZelfstandigInkomenPageControllerT::SetData(HuidigeSituatieDataT &aSituatie, bool aDossierWizard)
{
    fDossierWizard = aDossierWizard;
    fSituatie = &aSituatie;
    const AnalyseInkomenDataT &inkomen = aSituatie.InkomenGegevens.getAnalyseInkomen();
    fActief[1] = !aDossierWizard && aSituatie.heeftPartner()
        && inkomen.SpecInkomenPartner.InkomenZelfstandige.getValue();
    fActief[0] = inkomen.SpecInkomenClient.InkomenZelfstandige.getValue();
    ZelfstandigInkomenViewPlaneT &plane = Plane();
    // One person: the client's column alone, headed by the name; the partner's
    // column goes as a whole, and so it does for a household without a
    // partner (a column that can take nothing would only ask a question).
    for (QWidget *w : plane.Form().Controls().partnerColumn(kGroepOnderneming))
        w->setVisible(!aDossierWizard && aSituatie.heeftPartner());
    plane.KopClient().SetCaption(
        aDossierWizard ? QStringLiteral(" ")
                + aSituatie.AlgemeneGegevens.getClientGegevens().getVolledigeNaam()
                + QStringLiteral(" ")
                       : QStringLiteral("Client"));
    for (int p = 0; p < 2; ++p) {
        plane.Kolom(p).soort->SetAllowedValues(aangebodenOndernemingen());
        plane.Kolom(p).rechtsvorm->SetAllowedValues(aangebodenRechtsvormen());
    }
    TransferData(aSituatie, TransferDirectionT::FieldToControl);
}

void ZelfstandigInkomenPageControllerT::StoreData(HuidigeSituatieDataT &aSituatie)
{
    TransferData(aSituatie, TransferDirectionT::ControlToField);
    SetModified(false);
}

void ZelfstandigInkomenPageControllerT::transferKolom(ZelfstandigInkomenGegevensFieldT &aVeld,
                                                      int aPersoon, TransferDirectionT aRichting)
{
    const ZelfstandigInkomenViewPlaneT::KolomT &k = Plane().Kolom(aPersoon);
    TransferAdapterValue(*k.bedrag1, aVeld.Bedrag1, aRichting);
    TransferAdapterValue(*k.bedrag2, aVeld.Bedrag2, aRichting);
    TransferAdapterValue(*k.bedrag3, aVeld.Bedrag3, aRichting);
    TransferAdapterValue(*k.prognose, aVeld.PrognoseBedrag, aRichting);
    TransferAdapterValue(*k.naam, aVeld.NaamOnderneming, aRichting);
    TransferAdapterValue(*k.startdatum, aVeld.StartDatumOnderneming, aRichting);
    TransferAdapterValue(*k.soort, aVeld.SoortOnderneming, aRichting);
    TransferAdapterValue(*k.rechtsvorm, aVeld.RechtsVorm, aRichting);
    TransferAdapterValue(*k.pensioenLeeftijd, aVeld.PensioenLeeftijd, aRichting);
    TransferAdapterValue(*k.pensioenInkomen, aVeld.PensioenInkomen, aRichting);
    if (aRichting == TransferDirectionT::FieldToControl)
        laadBeroep(aVeld.Beroep, *k.beroep);
    else
        bewaarBeroep(*k.beroep, aVeld.Beroep);
}

void ZelfstandigInkomenPageControllerT::laadBeroep(const DataStringFieldT &aBeroep, StringControlAdapterT &aKeuze)
{
    // The occupations the employment pages offer, so that one person's
    // occupation reads the same on every income.
    const QStringList namen = BeroepenTabelT::Instance().Keuzelijst();
    const QString waarde = aBeroep.getValue().trimmed();
    aKeuze.ClearItems();
    // The empty entry takes a choice back.
    aKeuze.AddItem(QString());
    for (const QString &naam : namen)
        aKeuze.AddItem(naam);
    if (!waarde.isEmpty() && !namen.contains(waarde))
        aKeuze.AddItem(waarde);
    if (waarde.isEmpty())
        aKeuze.Clear();
    else
        aKeuze.SetText(waarde);
    aKeuze.SetRequired(FieldStateOf(aBeroep) == 0);
}

void ZelfstandigInkomenPageControllerT::bewaarBeroep(const StringControlAdapterT &aKeuze, DataStringFieldT &aBeroep)
{
    const QString tekst = aKeuze.GetText().trimmed();
    if (tekst.isEmpty()) {
        aBeroep.setNull();
        return;
    }
    aBeroep.setValue(tekst);
}

void ZelfstandigInkomenPageControllerT::TransferData(HuidigeSituatieDataT &aSituatie,
                                                     TransferDirectionT aRichting)
{
    AnalyseZelfstandigInkomenDataT &gegevens = aSituatie.InkomenGegevens.getAnalyseInkomen()
                                                   .ZelfstandigInkomenGegevens
                                                   .getAnalyseZelfstandigInkomen();
    const ZelfstandigInkomenViewPlaneT::AccountantT &a = Plane().Accountant();
    TransferAdapterValue(*a.naam, gegevens.AccNaam, aRichting);
    TransferAdapterValue(*a.adres, gegevens.AccAdres, aRichting);
    TransferAdapterValue(*a.postcode, gegevens.AccPostcode, aRichting);
    TransferAdapterValue(*a.plaats, gegevens.AccWoonplaats, aRichting);
    TransferAdapterValue(*a.telefoon, gegevens.AccTelNr, aRichting);
    TransferAdapterValue(*a.fax, gegevens.AccFaxNr, aRichting);
    TransferAdapterValue(*a.kvkNummer, gegevens.AccKVKNr, aRichting);
    TransferAdapterValue(*a.kvkPlaats, gegevens.AccKVKPlaats, aRichting);
    transferKolom(kolomVeld(gegevens, 0), 0, aRichting);
    if (!fDossierWizard)
        transferKolom(kolomVeld(gegevens, 1), 1, aRichting);
}

void ZelfstandigInkomenPageControllerT::activeerKolom(int aPersoon)
{
    const ZelfstandigInkomenViewPlaneT::KolomT &k = Plane().Kolom(aPersoon);
    const bool actief = fActief[size_t(aPersoon)];
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             k.bedrag1, k.bedrag2, k.bedrag3, k.prognose, k.startdatum, k.naam, k.pensioenInkomen,
             k.soort, k.rechtsvorm, k.pensioenLeeftijd, k.beroep})
        a->SetEnabled(actief);
    fPensioenInkomenVerplicht[size_t(aPersoon)] = false;
    if (actief && fSituatie) {
        const AnalyseAlgemeenFieldT &algemeen = fSituatie->AlgemeneGegevens;
        const PersoonsGegevensFieldT &persoon =
            aPersoon == 0 ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
        fPensioenInkomenVerplicht[size_t(aPersoon)] = !persoon.GeboorteDatum.isNull()
            && WholeYearsBetween(Today(), persoon.GeboorteDatum.getValue()) > 55;
    }
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             k.bedrag3, k.prognose, k.startdatum, k.pensioenLeeftijd, k.soort, k.rechtsvorm})
        markeerKolomVeld(*a, actief);
    markeerKolomVeld(*k.pensioenInkomen, fPensioenInkomenVerplicht[size_t(aPersoon)]);
}

void ZelfstandigInkomenPageControllerT::toonJaren()
{
    // "Vorig boekjaar" alone leaves the adviser to work out which year's
    // figures are asked: each row names its calendar year.
    struct JaarRijT
    {
        const char *veld;
        const char *tekst;
        int terug;
    };
    static constexpr JaarRijT kRijen[] = {{"Bedrag1", "3 jaar geleden", 3},
                                          {"Bedrag2", "2 jaar geleden", 2},
                                          {"VorigBoekjaar", "Vorig boekjaar", 1},
                                          {"Prognose", "Prognose lopend jaar", 0}};
    const int jaar = CurrentYear();
    for (const JaarRijT &rij : kRijen)
        if (QLabel *label = Plane().Form().Controls().label(kolomNaam("edt", true, rij.veld)))
            label->setText(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(rij.tekst)).arg(jaar - rij.terug));
}

void ZelfstandigInkomenPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    toonJaren();
    activeerKolom(0);
    activeerKolom(1);
    SetModified(false);
}

bool ZelfstandigInkomenPageControllerT::valideerKolom(int aPersoon, bool anOk)
{
    using namespace WizardRules;
    const ZelfstandigInkomenViewPlaneT::KolomT &k = Plane().Kolom(aPersoon);
    const QString &prefix = kPrefix[aPersoon];
    bool ok = anOk;
    if (k.bedrag3->IsEmpty() && k.prognose->IsEmpty()) {
        ShowError(kJaarcijfers, k.bedrag3);
        ok = false;
    }
    ok = ok && CheckFloat(*k.bedrag3, prefix + QStringLiteral("inkomenbedrag vorig boekjaar"), 0,
                          kVeldIngevuld);
    ok = ok && CheckFloat(*k.prognose, prefix + QStringLiteral("inkomen prognose lopend jaar"), 0,
                          kVeldIngevuld);
    if (k.startdatum->IsEmpty()) {
        ShowError(aPersoon == 0
                      ? QStringLiteral("De startdatum van de onderneming moet bij de cliënt zijn opgegeven.")
                      : QStringLiteral("De startdatum van de onderneming moet bij de partner zijn opgegeven."),
                  k.startdatum);
        ok = false;
    }
    ok = ok && CheckInteger(*k.pensioenLeeftijd, prefix + QStringLiteral("pensioenleeftijd"), 0,
                            kGroterDanNul);
    ok = ok && CheckChoice(*k.soort, prefix + QStringLiteral("Soort onderneming"), kVeldIngevuld);
    ok = ok && CheckChoice(*k.rechtsvorm, prefix + QStringLiteral("Rechtsvorm"), kVeldIngevuld);
    // The field is only asked from those over 55: the message says so, or the
    // adviser of a younger-looking client would not know why it is required.
    if (ok && fPensioenInkomenVerplicht[size_t(aPersoon)] && k.pensioenInkomen->GetEnabled()
        && k.pensioenInkomen->GetVisible() && !k.pensioenInkomen->IsReadOnly() && k.pensioenInkomen->IsEmpty()) {
        ShowError(VerplichtVeldMelding(prefix + QStringLiteral("pensioen inkomen"))
                      + QStringLiteral(" Het pensioeninkomen is verplicht voor wie ouder is dan 55 jaar."),
                  k.pensioenInkomen);
        ok = false;
    }
    return ok;
}

bool ZelfstandigInkomenPageControllerT::Validate()
{
    bool ok = PlanePageControllerT::Validate();
    if (fActief[1])
        ok = valideerKolom(1, ok);
    if (fActief[0])
        ok = valideerKolom(0, ok);
    StringControlAdapterT &kvk = *Plane().Accountant().kvkNummer;
    if (!IsKvKNummer(kvk.GetText())) {
        ShowError(kKvKNumeriek, &kvk);
        ok = false;
    }
    return ok;
}
