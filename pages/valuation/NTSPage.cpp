#include "pages/valuation/NTSPage.h"

#include "core/catalogue/PropertyEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelTaxatie.h"
#include "pages/support/AchtergrondVerzending.h"
#include "pages/valuation/TaxatieFormulier.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using NTSTypeAdapterT = EnumerationControlAdapterOfT<TaxatieTypeEnumerationT>;
using NTSPromillageAdapterT = EnumerationControlAdapterOfT<VerkoopPromillageTypeEnumerationT>;

bool ntsJa(const QString &aVraag)
{
    return MessageBoxEx(aVraag, QStringLiteral("Bevestiging"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

const QString NTSPageControllerT::kTitel = QStringLiteral("NTS aanvraag");
const QString NTSPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u extra gegevens invullen voor de Nationale Taxatie Service aanvraag.");
const QString NTSPageControllerT::kOpnieuw =
    QStringLiteral("Voor deze hypotheekberekening is reeds een NTS aanvraag gedaan. \rWilt u de "
                   "NTS-aanvraag opnieuw versturen?");
const QString NTSPageControllerT::kGeenNTSNummer =
    QStringLiteral("Er is geen NTS-nummer ingevuld (zie kantoorinstellingen, tabblad \"Communicatie\", groep "
                   "\"Nationale Taxatie Service\", veld \"NTS nummer\")! \rWilt u versturen zonder NTS-nummer?");
const QString NTSPageControllerT::kFout =
    QStringLiteral("Tarvo: Fout bij het aanmaken/versturen van het NTS bericht: ");

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmNTS::Spec()
{
    using K = PageControlKindT;
    static const PageFormSpecT spec{
        TaxatieGroep("grpbxVerkMak", "Verkopende Makelaarskantoor gegevens",
                     {TaxatieRij("Kantoornaam:", K::Text, "edtNTSnaamVerkMak"),
                      TaxatieRij("Vestigingsplaats:", K::Text, "edtNTSplaatsVerkMak"),
                      TaxatieRij("Telefoonnummer:", K::Text, "edtNTStelVerkMak"),
                      TaxatieRij("Type taxatie:", K::List, "cmbxNTSTypeTax"),
                      TaxatieRij("Verkooppromillage:", K::List, "cmbxNTSpromilageVerkMak", "‰"),
                      TaxatieRij("Taxatie aanvragen via NTS:", K::Check, "chckbxNTSaanvragenNTS")}),
        TaxatieGroep("grpbxHPS", "Hypotheek Pakket Service (HPS) Gegevens",
                     {TaxatieRij("Ook HPS aanvragen:", K::Check, "chckbxNTSaanvragenNSS")}),
        TaxatieGroep("grpbxClient", "Aanvullende cliëntgegevens",
                     {TaxatieRij("E-mailadres:", K::Text, "edtHOEMailAdres"),
                      TaxatieRij("Telefoon privé:", K::Text, "edtHOTelefoonNrPrive"),
                      TaxatieRij("Werk:", K::Text, "edtHOTelefoonNrWerk")}),
        TaxatieGroep("grpbxAlgemeen", "Algemene gegevens",
                     {TaxatieRij("Algemene toelichting:", K::Text, "edtNTSAlgToelichting")}),
    };
    return spec;
}

TfrmNTS::TfrmNTS(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmNTS"));
    btnVersturen = new QPushButton(QStringLiteral(" Versturen "), referentiePanel());
    btnVersturen->setObjectName(QStringLiteral("btnVersturen"));
    if (auto *stapel = qobject_cast<QBoxLayout *>(referentiePanel()->layout()))
        stapel->addWidget(btnVersturen, 0, Qt::AlignLeft);
    ZetMaximaleLengtes(fControls, {{"edtNTSnaamVerkMak", 100},
                                   {"edtNTSplaatsVerkMak", 100},
                                   {"edtNTStelVerkMak", 100},
                                   {"edtHOEMailAdres", 69},
                                   {"edtHOTelefoonNrPrive", 12},
                                   {"edtHOTelefoonNrWerk", 12},
                                   {"edtNTSAlgToelichting", 255}});
}

// --- view ---------------------------------------------------------------------------

NTSViewPlaneT::NTSViewPlaneT() : ViewPlaneT(new TfrmNTS, true, QStringLiteral("T.2"))
{
    fForm = static_cast<TfrmNTS *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    auto tekst = [&](const char *aNaam) { return AddString(veld(aNaam), label(aNaam)); };
    auto vink = [&](const char *aNaam) { return AddBoolean(veld(aNaam), label(aNaam)); };

    NaamVerkMak = tekst("edtNTSnaamVerkMak");
    PlaatsVerkMak = tekst("edtNTSplaatsVerkMak");
    TelVerkMak = tekst("edtNTStelVerkMak");
    TypeTax = AddControl(EnumerationControlAdapterDecoratorT::make<NTSTypeAdapterT>(
        veld("cmbxNTSTypeTax"), label("cmbxNTSTypeTax"), nullptr));
    // The list offers every type once; its entries are read by their names.
    ToonNTSTypeNamen(veld("cmbxNTSTypeTax"));
    Promillage = AddControl(EnumerationControlAdapterDecoratorT::make<NTSPromillageAdapterT>(
        veld("cmbxNTSpromilageVerkMak"), label("cmbxNTSpromilageVerkMak"), nullptr));
    AanvragenNTS = vink("chckbxNTSaanvragenNTS");
    AanvragenHPS = vink("chckbxNTSaanvragenNSS");
    EMail = tekst("edtHOEMailAdres");
    TelefoonPrive = tekst("edtHOTelefoonNrPrive");
    TelefoonWerk = tekst("edtHOTelefoonNrWerk");
    AlgToelichting = tekst("edtNTSAlgToelichting");
    Versturen = AddAction(fForm->btnVersturen);
}

// --- page ---------------------------------------------------------------------------

NTSPageControllerT::NTSPageControllerT(TaxatieDienstenT aDiensten)
    : TaxatieAanvraagPaginaT(kTitel, kOmschrijving, std::move(aDiensten))
{
}

std::unique_ptr<WizardPageViewT> NTSPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<NTSViewPlaneT>());
    static_cast<NTSViewPlaneT &>(view->Plane()).Versturen->OnClick = [this](ControlAdapterT *) {
        Versturen();
    };
    return view;
}

HypotheekWizardControllerT *NTSPageControllerT::wizard() const
{
    return dynamic_cast<HypotheekWizardControllerT *>(Host());
}

NewDossierDataT *NTSPageControllerT::dossier() const
{
    HypotheekWizardControllerT *w = wizard();
    return w && w->Storage() ? dynamic_cast<NewDossierDataT *>(w->Storage()->getObject()) : nullptr;
}

void NTSPageControllerT::transfer(TransferDirectionT aRichting)
{
    NTSViewPlaneT &p = Plane();
    TaxatieDataT &t = fBerekening->Taxatieaanvraag.getTaxatie();
    PersoonsGegevensFieldT &klant =
        fSituatie->getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.NaamVerkMak, &t.NTSnaamVerkMak},
        {p.PlaatsVerkMak, &t.NTSplaatsVerkMak},
        {p.TelVerkMak, &t.NTStelVerkMak},
        {p.TypeTax, &t.NTSTypeTax},
        {p.Promillage, &t.NTSpromilageVerkMak},
        {p.AanvragenNTS, &t.NTSaanvragenNTS},
        {p.AanvragenHPS, &t.NTSaanvragenNSS},
        {p.EMail, &klant.HOEMailAdres},
        {p.TelefoonPrive, &klant.HOTelefoonNrPrive},
        {p.TelefoonWerk, &klant.HOTelefoonNrWerk},
        {p.AlgToelichting, &t.NTSAlgToelichting},
    };
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, aRichting);
}

void NTSPageControllerT::NaLaden(HypotheekBerekeningItemDataT &aBerekening, HuidigeSituatieFieldT &)
{
    NTSViewPlaneT &p = Plane();
    StelMakelaarVoor(VoorgesteldeMakelaar(aBerekening.Taxatieaanvraag.getTaxatie(), MakelaarRouteT::NTS,
                                          kantoorMakelaars()),
                     {{p.NaamVerkMak, &VerkopendMakelaarT::naam},
                      {p.PlaatsVerkMak, &VerkopendMakelaarT::plaats},
                      {p.TelVerkMak, &VerkopendMakelaarT::telefoon}});
}

void NTSPageControllerT::regelNTS(bool aBijWijziging)
{
    NTSViewPlaneT &p = Plane();
    const bool aan = Aangevinkt(*p.AanvragenNTS);
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             p.NaamVerkMak, p.PlaatsVerkMak, p.TelVerkMak, p.TypeTax, p.Promillage})
        ZetAan(*a, aan, aan);
    p.Versturen->SetEnabled(aan);
    if (aBijWijziging && aan) {
        p.TelefoonPrive->SetRequired(true);
        p.EMail->SetRequired(true);
    }
}

void NTSPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    NTSViewPlaneT &p = Plane();
    if (QGroupBox *hps = p.Form().Controls().group(QStringLiteral("grpbxHPS")))
        hps->setVisible(true);
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(kOmschrijving);
    regelNTS(false);
    SetModified(false);
}

void NTSPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    if (anAdapter == Plane().AanvragenNTS)
        regelNTS(true);
}

bool NTSPageControllerT::Validate()
{
    using namespace WizardRules;
    if (!PlanePageControllerT::Validate())
        return false;
    NTSViewPlaneT &p = Plane();
    // The estate agent's controls are off (and so not demanded) unless the
    // request goes through NTS; the client's contact data always count.
    return CheckText(*p.NaamVerkMak, QStringLiteral("Kantoornaam"), kVeldIngevuld) &&
           CheckText(*p.PlaatsVerkMak, QStringLiteral("Vestigingsplaats"), kVeldIngevuld) &&
           CheckText(*p.TelVerkMak, QStringLiteral("Telefoonnummer makelaar"), kVeldIngevuld) &&
           CheckChoice(*p.TypeTax, QStringLiteral("Type taxatie"), kVeldIngevuld) &&
           CheckChoice(*p.Promillage, QStringLiteral("Verkooppromillage"), kVeldIngevuld) &&
           CheckText(*p.TelefoonPrive, QStringLiteral("Telefoon privé"), kVeldIngevuld) &&
           CheckText(*p.EMail, QStringLiteral("Email adres"), kVeldIngevuld);
}

void NTSPageControllerT::Versturen()
{
    // A click while the upload runs sends nothing.
    if (fBezig || !fBerekening || !CheckPage())
        return;
    const std::optional<TaxatieKantoorT> kantoor =
        fDiensten.kantoor ? fDiensten.kantoor() : std::nullopt;
    TaxatieDataT &t = fBerekening->Taxatieaanvraag.getTaxatie();
    if (t.NTSVerstuurd.getValue() && !ntsJa(kOpnieuw))
        return;
    if ((!kantoor || kantoor->ntsNummer == 0) && !ntsJa(kGeenNTSNummer))
        return;
    MeldOntbrekendeKantoorgegevens(kantoor);
    try {
        if (!Validate())
            return;
        StoreToModel();
        NewDossierDataT *d = dossier();
        if (!d)
            return;
        MyXMLT xml([this](const QString &aTekst) { ShowErrorText(aTekst); });
        xml.WriteHeader();
        xml.appendObject(*d);

        NTSKantoorT nts;
        if (kantoor) {
            nts.bedrijfsnaam = kantoor->bedrijfsnaam;
            nts.straatnaam = kantoor->straatnaam;
            nts.huisnummer = kantoor->huisnummer;
            nts.huisnummertoevoeging = kantoor->huisnummertoevoeging;
            nts.postcode = kantoor->postcode;
            nts.plaatsnaam = kantoor->plaatsnaam;
            nts.telefoon = kantoor->telefoon;
            nts.fax = kantoor->fax;
            nts.email = kantoor->email;
            nts.adresregel = kantoor->adresregel;
            nts.ntsNummer = kantoor->ntsNummer;
            nts.gebruikers = kantoor->gebruikers;
        }
        NTSDienstenT diensten = fDiensten.nts ? fDiensten.nts() : NTSDienstenT();
        diensten.bevestig = ntsJa;
        // The upload waits for the server off the window's thread, the
        // windows taking no input meanwhile and a close of the wizard
        // waiting for the send's end (the page is the send's); the questions
        // and the model stay on the window's thread.
        if (diensten.verbinding)
            diensten.verbinding = [maak = diensten.verbinding](const FtpServerT &aServer) {
                return OpAchtergrond(maak(aServer), &VoerUitZonderInvoer);
            };
        if (!diensten.klantnummer)
            diensten.klantnummer = fDiensten.klantnummer;
        NTSVerzenderT verzender(xml, nts, std::move(diensten),
                                [this](const QString &aTekst) { ShowErrorText(aTekst); });
        // The button is off and a second click ignored until the send ends.
        struct BezigT
        {
            NTSPageControllerT &pagina;
            bool knopAan;
            explicit BezigT(NTSPageControllerT &aPagina)
                : pagina(aPagina), knopAan(aPagina.Plane().Versturen->GetEnabled())
            {
                pagina.fBezig = true;
                pagina.Plane().Versturen->SetEnabled(false);
                pagina.BeginWait();
            }
            ~BezigT()
            {
                pagina.EndWait();
                pagina.Plane().Versturen->SetEnabled(knopAan);
                pagina.fBezig = false;
            }
        } bezig(*this);
        verzender.SendNTS(*fBerekening, *fSituatie, fSubmap);
        StoreToModel();
    } catch (const std::exception &e) {
        ShowErrorText(kFout + QString::fromUtf8(e.what()));
    }
}
