#include "pages/products/investment/NNEKAanvraag.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/ModelKantoorGeheimen.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/products/investment/NNEKAanvraagRegels.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BeleggingsProfiel.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <cmath>

namespace {

PageRowSpecT nnk2Tekst(const char *aCaption, const char *aNaam)
{
    return {QString::fromUtf8(aCaption), {PageControlKindT::Text, QLatin1String(aNaam)}, {}, {}, {}};
}

PageGroupSpecT nnk2Groep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen)
{
    PageGroupSpecT g;
    g.name = QLatin1String(aNaam);
    g.caption = QString::fromUtf8(aCaption);
    g.rows = std::move(someRijen);
    return g;
}

const QString kNNK2GeenInlog =
    QStringLiteral("Er moet nog een inlognaam en wachtwoord te worden opgegeven om aan te kunnen vragen bij NNEK.\r\n"
                   "Dit kunt u invullen bij de kantoorinstellingen, tabblad NNEK.\r\n"
                   "De kantoorinstelling vindt u via het menu \"Instellingen\" op het hoofdscherm.");
const QString kNNK2Geweigerd =
    QStringLiteral("Waarschijnlijk is de ingevoerde inlognaam en/of wachtwoord, om aan te kunnen vragen bij NNEK, niet "
                   "correct.\r\nControleer de gegevens en probeer opnieuw. Als het nog steeds niet lukt, neem dan "
                   "contact op met NNEK over uw inschrijving.\r\n\r\nDe inlognaam en het wachtwoord kunt u invullen bij "
                   "de kantoorinstellingen, tabblad NNEK.\r\nDe kantoorinstelling vindt u via het menu "
                   "\"Instellingen\" op het hoofdscherm.");
const QString kNNK2GeenIso = QStringLiteral("Er is geen ISO/franchiseketen/inkoopcombinatie bij kantoorinstellingen "
                                            "ingegeven!\rWilt u toch doorgaan?");

} // namespace

// --- form and view ------------------------------------------------------------

const PageFormSpecT &TFrmNNEKaanvraag::Spec()
{
    static const PageFormSpecT spec{
        nnk2Groep("grpClient", "Cliënt",
                  {nnk2Tekst("Bank- / Gironummer", "edtBankgironummer"), nnk2Tekst("t.n.v.", "edtBankgironummerTnv"),
                   nnk2Tekst("Plaats", "edtBankGironummerPlaats")}),
        nnk2Groep("grpPartner", "Partner",
                  {nnk2Tekst("Bank- / Gironummer", "edtBankgironummerPartner"),
                   nnk2Tekst("t.n.v.", "edtBankgironummerTnvPartner"),
                   nnk2Tekst("Plaats", "edtBankGironummerPlaatsPartner")}),
        nnk2Groep("grpAanvraag", "Aanvraag",
                  {nnk2Tekst("ISO/franchiseketen/inkoopcombinatie", "edtISO"),
                   {QString(),
                    {.kind = PageControlKindT::Check,
                     .name = QStringLiteral("cbDoorgaan"),
                     .text = QStringLiteral("Openingsformulier aangevraagd of niet gewenst")},
                    {},
                    {},
                    {}}}),
    };
    return spec;
}

TFrmNNEKaanvraag::TFrmNNEKaanvraag(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("FrmNNEKaanvraag"));
    setWindowTitle(QStringLiteral("Aanvragen NNEK"));
    // The logo and the explanation beside the groups, the button under them.
    auto *kant = new QGroupBox(referentiePanel());
    kant->setObjectName(QStringLiteral("grpNNEKuitleg"));
    auto *kolom = new QVBoxLayout(kant);
    imgNNEKlogo = new QLabel(kant);
    imgNNEKlogo->setObjectName(QStringLiteral("imgNNEKlogo"));
    imgNNEKlogo->setWordWrap(true);
    kolom->addWidget(imgNNEKlogo);
    auto *uitleg = new QLabel(QStringLiteral("Met de knop \"Openingsformulier opvragen\" wordt de aanvraag bij NNEK "
                                             "opgeslagen en het openingsformulier opgehaald. Het formulier wordt bij "
                                             "de gegenereerde documenten van dit dossier bewaard."),
                              kant);
    uitleg->setObjectName(QStringLiteral("lblNNEKuitleg"));
    uitleg->setWordWrap(true);
    kolom->addWidget(uitleg);
    auto *knop = new QPushButton(QStringLiteral("Openingsformulier opvragen"), kant);
    knop->setObjectName(QStringLiteral("btnAanvragenNNEK"));
    kolom->addWidget(knop);
    kolom->addStretch(1);
    PlaatsNaastGroepen(kant, 1, Qt::AlignTop);
}

NNEKaanvraagViewPlaneT::NNEKaanvraagViewPlaneT() : ViewPlaneT(new TFrmNNEKaanvraag, true, QStringLiteral("NNK.2"))
{
    fForm = static_cast<TFrmNNEKaanvraag *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto tekst = [&](const char *aNaam) {
        return AddString(c.find(QLatin1String(aNaam)), c.label(QLatin1String(aNaam)));
    };
    edtBankgironummer = tekst("edtBankgironummer");
    edtBankgironummerTnv = tekst("edtBankgironummerTnv");
    edtBankGironummerPlaats = tekst("edtBankGironummerPlaats");
    grpPartner = AddContainer(c.group(QStringLiteral("grpPartner")));
    edtBankgironummerPartner = tekst("edtBankgironummerPartner");
    edtBankgironummerTnvPartner = tekst("edtBankgironummerTnvPartner");
    edtBankGironummerPlaatsPartner = tekst("edtBankGironummerPlaatsPartner");
    edtISO = tekst("edtISO");
    cbDoorgaan = AddBoolean(c.find(QStringLiteral("cbDoorgaan")));
    btnAanvragenNNEK = AddAction(fForm->findChild<QPushButton *>(QStringLiteral("btnAanvragenNNEK")));
}

// --- page -----------------------------------------------------------------------

NNEKAanvraagPageControllerT::NNEKAanvraagPageControllerT(NNEKAanvraagServicesT aServices)
    : PlanePageControllerT(QString(), QString()), fServices(std::move(aServices))
{
    NNEKAanvraagServicesT &s = fServices;
    if (!s.instellingen)
        s.instellingen = [] { return FondsenMozaiekInstellingenT::lees(); };
    if (!s.klant)
        s.klant = [](const FondsenMozaiekInstellingenT &i) -> std::unique_ptr<FMWebService3Soap> {
            return std::make_unique<FMWebService3SoapKlantT>(i.ns, QUrl(i.liveAdres));
        };
    if (!s.kantoor)
        s.kantoor = [] {
            KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
            return db ? db->getKantoor() : nullptr;
        };
    if (!s.hypotheekId)
        s.hypotheekId = [this] {
            auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(Host());
            NewDossierDataT *dossier = wizard ? wizard->GetDossierData() : nullptr;
            return dossier ? dossier->HypotheekId.getValue() : QString();
        };
    if (!s.rapportMap)
        s.rapportMap = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    if (!s.layoutMap)
        s.layoutMap = [] { return EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder(); };
    if (!s.nu)
        s.nu = [] { return QDateTime(QDateFromDate(Now()), QTime::fromMSecsSinceStartOfDay(int(std::fmod(Now(), 1.0) * 86400000))); };
    if (!s.vraag)
        s.vraag = [](const QString &aVraag) {
            return MessageDlgEx(aVraag, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == IDYES;
        };
    if (!s.vraagIds)
        s.vraagIds = [](const QString &aCode) {
            BeleggingsProfielDataT definitie;
            QStringList ids;
            if (definitie.Load(aCode))
                for (const BeleggingsProfielVraagDataT &v : definitie.Vragen)
                    ids << v.VraagGUID;
            return ids;
        };
    if (!s.geldverstrekker)
        s.geldverstrekker = [](const QString &anArrangement) {
            const ArrangementBlackboxP a = PolisBlackboxController().GetArrangement(anArrangement);
            const BlackboxMaatschappijP m = a ? TMijDB::Instance().GetMaatschappijObject(a->MaatschappijGUID) : nullptr;
            return m ? m->MaatspCode : QString();
        };
}

NNEKAanvraagPageControllerT::~NNEKAanvraagPageControllerT() = default;

std::unique_ptr<WizardPageViewT> NNEKAanvraagPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<NNEKaanvraagViewPlaneT>());
}

void NNEKAanvraagPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    Plane().btnAanvragenNNEK->OnClick = [this](ControlAdapterT *) { VraagOpeningsformulierAan(); };
}

AnalyseAlgemeenDataT *NNEKAanvraagPageControllerT::algemeen() const
{
    return fHuidigeSituatie ? &fHuidigeSituatie->getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen() : nullptr;
}

void NNEKAanvraagPageControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                          HuidigeSituatieFieldT *aHuidigeSituatie, BeleggingsrekeningDataT *aRekening,
                                          LeningdeelDataT *aLeningdeel)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fRekening = aRekening;
    fLeningdeel = aLeningdeel;
    GetView();
    transfer(true);
}

void NNEKAanvraagPageControllerT::transfer(bool aLaden)
{
    AnalyseAlgemeenDataT *g = algemeen();
    if (!g)
        return;
    NNEKaanvraagViewPlaneT &p = Plane();
    const auto veld = [aLaden](StringControlAdapterT *anAdapter, DataStringFieldT &aVeld) {
        if (aLaden)
            anAdapter->SetText(aVeld.getValue());
        else
            aVeld.setValue(anAdapter->GetText().trimmed());
    };
    // The account number shown is the IBAN, else the giro number; it is
    // stored where it came from.
    const auto rekening = [aLaden](StringControlAdapterT *anAdapter, PersoonsGegevensFieldT &aPersoon) {
        if (aLaden)
            anAdapter->SetText(aPersoon.getRekeningnummer().getValue());
        else if (!aPersoon.IBAN.getValue().isEmpty() || aPersoon.BankgiroNummer.getValue().isEmpty())
            aPersoon.IBAN.setValue(anAdapter->GetText().trimmed());
        else
            aPersoon.BankgiroNummer.setValue(anAdapter->GetText().trimmed());
    };
    rekening(p.edtBankgironummer, g->ClientGegevens);
    veld(p.edtBankgironummerTnv, g->ClientGegevens.BankgiroNummerTnv);
    veld(p.edtBankGironummerPlaats, g->ClientGegevens.BankgiroNummerPlaats);
    rekening(p.edtBankgironummerPartner, g->PartnerGegevens);
    veld(p.edtBankgironummerTnvPartner, g->PartnerGegevens.BankgiroNummerTnv);
    veld(p.edtBankGironummerPlaatsPartner, g->PartnerGegevens.BankgiroNummerPlaats);
}

void NNEKAanvraagPageControllerT::StoreData()
{
    if (!HasView())
        return;
    transfer(false);
    SetModified(false);
}

void NNEKAanvraagPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    NNEKaanvraagViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(fRekening ? fRekening->Product.getValue() : QString());
    p.DescriptionCaption->SetCaption(QString());
    p.cbDoorgaan->SetValue(false);
    const KantoorDataT *kantoor = fServices.kantoor();
    p.edtISO->SetText(kantoor ? kantoor->ISO.getValue() : QString());
    p.edtISO->SetEnabled(false);
    const AnalyseAlgemeenDataT *g = algemeen();
    p.grpPartner->SetEnabled(g && g->heeftPartner());
    for (StringControlAdapterT *a :
         {p.edtBankgironummerPartner, p.edtBankgironummerTnvPartner, p.edtBankGironummerPlaatsPartner})
        a->SetEnabled(g && g->heeftPartner());
    QLabel &logo = *p.getForm().imgNNEKlogo;
    const QString map = fServices.layoutMap();
    QPixmap beeld;
    if (beeld.load(QDir(map).filePath(QStringLiteral("kenn.bmp"))))
        logo.setPixmap(beeld);
    else
        logo.setText(QStringLiteral("Het bestand \"") + map + QStringLiteral("kenn.bmp\" kan niet worden gevonden."));
    SetModified(false);
}

bool NNEKAanvraagPageControllerT::CheckISO()
{
    const KantoorDataT *kantoor = fServices.kantoor();
    if (kantoor && !kantoor->ISO.getValue().trimmed().isEmpty())
        return true;
    return fServices.vraag(kNNK2GeenIso);
}

bool NNEKAanvraagPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    if (!Plane().cbDoorgaan->GetValue()) {
        ShowError(QStringLiteral("Vink aan dat het openingsformulier al is aangevraagd of in zijn geheel niet gewenst "
                                 "is."),
                  Plane().cbDoorgaan);
        return false;
    }
    return CheckISO();
}

bool NNEKAanvraagPageControllerT::VraagOpeningsformulierAan()
{
    NNEKaanvraagViewPlaneT &p = Plane();
    if (!CheckISO())
        return false;
    StoreData();
    const AnalyseAlgemeenDataT *g = algemeen();
    if (!g || !NNEKHeeftIdentificatierekening(*g)) {
        ShowError(QStringLiteral("Een identificatierekening is verplicht !"), p.edtBankgironummer);
        return false;
    }
    const KantoorDataT *kantoor = fServices.kantoor();
    if (!kantoor || kantoor->NNEKUsername.getValue().trimmed().isEmpty()) {
        ShowErrorText(kNNK2GeenInlog);
        return false;
    }
    const FondsenMozaiekInstellingenT instellingen = fServices.instellingen();
    if (!instellingen.geconfigureerd()) {
        ShowErrorText(nnek::kNietGeconfigureerd);
        return false;
    }
    BeginWait();
    const bool gelukt = vraagAan(instellingen, *kantoor);
    EndWait();
    // Ticked only when the form was saved; a refusal or failure leaves the
    // adviser's choice as it was.
    if (gelukt)
        p.cbDoorgaan->SetValue(true);
    return gelukt;
}

bool NNEKAanvraagPageControllerT::vraagAan(const FondsenMozaiekInstellingenT &i, const KantoorDataT &aKantoor)
{
    try {
        const std::unique_ptr<FMWebService3Soap> klant = fServices.klant(i);
        const QString login =
            klant->DoLogin(i.sleutel, aKantoor.NNEKUsername.getValue(), aKantoor.NNEKPassWord.getGeheim());
        if (login.isEmpty()) {
            ShowErrorText(kNNK2Geweigerd);
            return false;
        }
        NNEKAanvraagBronT bron;
        bron.isoNaam = aKantoor.ISO.getValue();
        bron.vraagIds = fServices.vraagIds(QStringLiteral("NNEK"));
        if (fBerekening)
            bron.geldverstrekkerCode = fServices.geldverstrekker(fBerekening->ArrangementId.getValue());
        const Request request = NNEKBouwRequest(*algemeen(), *fRekening, bron);
        const int aanvraag = klant->SaveRequest(i.sleutel, login, request);
        const QByteArray pdf = klant->GetPDF(i.sleutel, login, aanvraag);
        const std::optional<QString> map = NNEKPdfMap(fServices.rapportMap(), fServices.hypotheekId());
        if (!map || !QDir().mkpath(*map))
            throw soap::SoapFoutT(QStringLiteral("De map van het dossier kan niet worden gemaakt."));
        const QString pad = NNEKPdfPad(*map, fServices.nu());
        QSaveFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(pdf) != pdf.size() || !bestand.commit())
            throw soap::SoapFoutT(QStringLiteral("Het bestand kan niet worden geschreven."));
        fLaatstePdf = pad;
        ShowErrorText(nnek::kOpenenGelukt);
        return true;
    } catch (const soap::SoapFoutT &) {
        ShowErrorText(nnek::kOpenenMislukt);
        return false;
    }
}
