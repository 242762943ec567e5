#include "shell/office/KantoorController.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/ProxyInstellingen.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "exchange/valuation/TaxatieVerbinding.h"
#include "insurers/brandnewday/BrandNewDay.h"
#include "model/ModelKantoor.h"
#include "model/ModelKantoorGeheimen.h"
#include "modules/nonlife/exchange/FTPUnigarantProcessor.h"
#include "products/calculationservice/FondsenMozaiek.h"
#include "products/calculationservice/KPRNorthWest.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

const QString kBron = QStringLiteral("KantoorControllerT.run");

using EditT = QLineEdit *TfrmKantoorInstellingen::*;

// The text fields of the record as they are edited; "trim" fields are
// trimmed when they are loaded.
struct TekstVeldT
{
    EditT edit;
    const char *veld;
    bool trim = false;
};

const TekstVeldT kTekstVelden[] = {
    {&TfrmKantoorInstellingen::edtBedrijfsnaam, "bedrijfsnaam"},
    {&TfrmKantoorInstellingen::edtBedrijfStraatnaam, "straatnaam"},
    {&TfrmKantoorInstellingen::edtBedrijfHuisnummer, "huisnummer"},
    {&TfrmKantoorInstellingen::edtBedrijfHuisnummerToevoeging, "huisnummertoevoeging"},
    {&TfrmKantoorInstellingen::edtBedrijfPostcode, "postcode"},
    {&TfrmKantoorInstellingen::edtBedrijfWoonplaats, "plaatsnaam"},
    {&TfrmKantoorInstellingen::edtBedrijfTelefoon, "telefoon"},
    {&TfrmKantoorInstellingen::edtBedrijfFax, "fax"},
    {&TfrmKantoorInstellingen::edtBedrijfEmail, "email"},
    {&TfrmKantoorInstellingen::edtBedrijfKvKnr, "KvKnr"},
    {&TfrmKantoorInstellingen::edtBedrijfFDvergunningNr, "FDvergunningNr"},
    {&TfrmKantoorInstellingen::edtSERNummer, "SERNummer", true},
    {&TfrmKantoorInstellingen::edtAFMNummer, "AFMNummer", true},
    {&TfrmKantoorInstellingen::edtUitvoermap, "UitvoerMap", true},
    {&TfrmKantoorInstellingen::edtAanstellingsNrZB, "ZBAanstellingsNr"},
    {&TfrmKantoorInstellingen::edtAanstellingsNrVBC, "VBCAanstellingsNr"},
    {&TfrmKantoorInstellingen::edtHDNLiteMap, "HDNLiteMap"},
    {&TfrmKantoorInstellingen::edtHDNIndirMap, "HDNIndirMap"},
    {&TfrmKantoorInstellingen::edtHDNNummer, "HDNnummer"},
    {&TfrmKantoorInstellingen::edtSHSNummer, "SHSnummer"},
    {&TfrmKantoorInstellingen::edtNNEKnaam, "NNEKUsername"},
    {&TfrmKantoorInstellingen::edtNNEKISO, "ISO"},
    {&TfrmKantoorInstellingen::edtVierlanderUsername, "VierlanderUsername"},
    {&TfrmKantoorInstellingen::edtNWintermediairnummer, "NWintermediairnummer"},
    {&TfrmKantoorInstellingen::edtEdrLogin, "EDRgebruikersnaam"},
    {&TfrmKantoorInstellingen::edtNatHypBondNaam, "NatHypoBondNaam"},
    {&TfrmKantoorInstellingen::edtSYDnaam, "SYDNaam"},
    {&TfrmKantoorInstellingen::edtSYDAboNr, "SYDAboNr"},
    {&TfrmKantoorInstellingen::edtHBSImportFolder, "HBSImportMap"},
    {&TfrmKantoorInstellingen::edtHBSExportFolder, "HBSExportMap"},
};

// The passwords of outside services: read from and written to the secret
// store, shown masked.
const TekstVeldT kGeheimVelden[] = {
    {&TfrmKantoorInstellingen::edtNNEKwachtwoord, "NNEKPassWord"},
    {&TfrmKantoorInstellingen::edtVierlanderPassword, "VierlanderPassWord"},
    {&TfrmKantoorInstellingen::edtEDRwachtwoord, "EDRwachtwoord"},
    {&TfrmKantoorInstellingen::edtNatHypBondPass, "NatHypoBondPass"},
    {&TfrmKantoorInstellingen::edtSYDpass, "SYDPass"},
};

// The keys issued for this workstation's program rather than for the office:
// kept in the secret store under their own names, never in the office record.
struct WerkplekGeheimT
{
    QLineEdit *TfrmKantoorInstellingen::*edit;
    const QString *naam;
    const char *tabblad;
    // Keys are trimmed; a password is kept as typed.
    bool trim = true;
};
const QString kBndApplicatieNaam = QLatin1String(kBndApplicatieSleutel);
const QString kBndWachtwoordNaam = QLatin1String(kBndWachtwoordSleutel);
const QString kUitwisselNaam = QLatin1String(kUitwisselGeheim);
const QString kUWSWachtwoordNaam = QLatin1String(UwsAanmeldingT::kGeheim);
const QString kProxyWachtwoordNaam = QLatin1String(kProxyWachtwoordSleutel);
// The survey service's administrator password: the setting of that name
// refers to its entry in the secret store.
const QString kKtoBeheerWachtwoordNaam = QStringLiteral("KTOBeheerWachtwoord");
const QString kGeheimVerwijzing = QStringLiteral("secretstore:");
const WerkplekGeheimT kWerkplekGeheimen[] = {
    {&TfrmKantoorInstellingen::edtNatHypBondPartnerSleutel, &kNatHypBondPartnerSleutelNaam, "Nationale Hypotheekbond"},
    {&TfrmKantoorInstellingen::edtINGRenteToolSleutel, &kINGRenteToolSleutelNaam, "Oranjebank Rentetool"},
    {&TfrmKantoorInstellingen::edtBrandNewDayApplicatie, &kBndApplicatieNaam, "Premieservices"},
    {&TfrmKantoorInstellingen::edtBrandNewDayWachtwoord, &kBndWachtwoordNaam, "Premieservices"},
    {&TfrmKantoorInstellingen::edtUitwisselWachtwoord, &kUitwisselNaam, "Hoofdkantoren"},
    {&TfrmKantoorInstellingen::edtUWSWachtwoord, &kUWSWachtwoordNaam, "NorthWest", false},
    {&TfrmKantoorInstellingen::edtNTSWachtwoord, &TaxatieVerbinding::kNTSGeheim, "Taxatie", false},
    {&TfrmKantoorInstellingen::edtUnigarantWachtwoord, &UnigarantFtpTeksten::kKluisNaam, "Unigarant", false},
    {&TfrmKantoorInstellingen::edtProxyWachtwoord, &kProxyWachtwoordNaam, "Hoofdkantoren", false},
    {&TfrmKantoorInstellingen::edtNNEKApplicatiesleutel, &FondsenMozaiekInstellingenT::kSleutelNaam, "NNEK"},
    {&TfrmKantoorInstellingen::edtKTOBeheerWachtwoord, &kKtoBeheerWachtwoordNaam, "SYD (KTO)", false},
};

// The addresses of outside services for this workstation: kept in the
// product's settings under the service's key, where the clients read them.
struct WerkplekInstellingT
{
    EditT edit;
    const char *sleutel;
    const char *naam;
    const char *tabblad;
};
const WerkplekInstellingT kWerkplekInstellingen[] = {
    {&TfrmKantoorInstellingen::edtHDNKanaalAdres, "HDNKanaal", "Adres", "Communicatie"},
    {&TfrmKantoorInstellingen::edtNatHypBondHost, "NatHypBond", "Host", "Nationale Hypotheekbond"},
    {&TfrmKantoorInstellingen::edtINGRenteToolHost, "INGRenteTool", "Host", "Oranjebank Rentetool"},
    {&TfrmKantoorInstellingen::edtTaxatieHost, "Taxatie", "Vijfpunt20Host", "Taxatie"},
    {&TfrmKantoorInstellingen::edtFitrexHost, "Taxatie", "FitrexHost", "Taxatie"},
    {&TfrmKantoorInstellingen::edtKlaverbladAdres, "Klaverblad", "Adres", "Premieservices"},
    {&TfrmKantoorInstellingen::edtKlaverbladCallerId, "Klaverblad", "CallerId", "Premieservices"},
    {&TfrmKantoorInstellingen::edtBrandNewDayAdres, "BrandNewDay", "Adres", "Premieservices"},
    {&TfrmKantoorInstellingen::edtEDRAdres, "EDRWorks", "Adres", "EDR Works"},
    {&TfrmKantoorInstellingen::edtVierlanderHost, "Vierlander", "Host", "Vierlander TotalGiro"},
    {&TfrmKantoorInstellingen::edtUWSGebruiker, "UWS", "Gebruiker", "NorthWest"},
    {&TfrmKantoorInstellingen::edtUWSAdres, "UWS", "Adres", "NorthWest"},
    {&TfrmKantoorInstellingen::edtEDRTestAdres, "EDRWorks", "TestAdres", "EDR Works"},
    {&TfrmKantoorInstellingen::edtEDRwebtellerHost, "EDRwebteller", "Host", "EDR Works"},
    {&TfrmKantoorInstellingen::edtNTSHost, "Taxatie", "NTSHost", "Taxatie"},
    {&TfrmKantoorInstellingen::edtNTSPoort, "Taxatie", "NTSPoort", "Taxatie"},
    {&TfrmKantoorInstellingen::edtNTSGebruiker, "Taxatie", "NTSGebruiker", "Taxatie"},
    {&TfrmKantoorInstellingen::edtNTSCABestand, "Taxatie", "NTSCABestand", "Taxatie"},
    {&TfrmKantoorInstellingen::edtUnigarantHost, "Unigarant", "Host", "Unigarant"},
    {&TfrmKantoorInstellingen::edtUnigarantPoort, "Unigarant", "Poort", "Unigarant"},
    {&TfrmKantoorInstellingen::edtUnigarantGebruiker, "Unigarant", "Gebruiker", "Unigarant"},
    {&TfrmKantoorInstellingen::edtUnigarantCABestand, "Unigarant", "CABestand", "Unigarant"},
    {&TfrmKantoorInstellingen::edtNTStellerHost, "NTSteller", "Host", "Taxatie"},
    {&TfrmKantoorInstellingen::edtNNEKAdres, "NNEK", "LiveAdres", "NNEK"},
    {&TfrmKantoorInstellingen::edtNNEKTestAdres, "NNEK", "TestAdres", "NNEK"},
    {&TfrmKantoorInstellingen::edtNNEKNaamruimte, "NNEK", "Namespace", "NNEK"},
    {&TfrmKantoorInstellingen::edtKnabHost, "Knabservice", "Host", "Knab"},
    {&TfrmKantoorInstellingen::edtCentraleDienstHost, "TarvoWebservice", "Host", "Centrale dienst"},
    {&TfrmKantoorInstellingen::edtSoftwareServer, "TarvoWebservice", "SoftwareServer", "Centrale dienst"},
    {&TfrmKantoorInstellingen::edtLegalGeneralAdres, "LegalGeneral", "Adres", "Premieservices"},
    {&TfrmKantoorInstellingen::edtDelaAfzendercode, "Dela", "Afzendercode", "Premieservices"},
    {&TfrmKantoorInstellingen::edtDelaInschrijvernummer, "Dela", "Inschrijvernummer", "Premieservices"},
    {&TfrmKantoorInstellingen::edtSYDHost, "KTO", "Host", "SYD (KTO)"},
    // Values of the product key itself.
    {&TfrmKantoorInstellingen::edtSchadeOfferteHost, "", "SchadeOfferteHost", "Schade"},
    {&TfrmKantoorInstellingen::edtSchadeVragenPagina, "", "SchadeVragenPagina", "Schade"},
    {&TfrmKantoorInstellingen::edtKTOBeheerGebruiker, "", "KTOBeheerGebruiker", "SYD (KTO)"},
    {&TfrmKantoorInstellingen::edtKTOMasterId, "", "KTOMasterId", "SYD (KTO)"},
    {&TfrmKantoorInstellingen::edtKTOWebsite, "", "KTOWebsite", "SYD (KTO)"},
    {&TfrmKantoorInstellingen::edtEDRPortaal, "", "EDRWorksHost", "Webpagina's"},
    {&TfrmKantoorInstellingen::edtWebTools, "", "WEBTOOLS_LOGIN", "Webpagina's"},
    {&TfrmKantoorInstellingen::edtWebToolsInfo, "", "WEBTOOLS_INFOPAGE", "Webpagina's"},
    {&TfrmKantoorInstellingen::edtBeheersTool, "", "BEHEERSTOOL", "Webpagina's"},
    {&TfrmKantoorInstellingen::edtFaq, "", "FaqAdres", "Webpagina's"},
    {&TfrmKantoorInstellingen::edtHulpOpAfstand, "", "RemoteSupportAdres", "Webpagina's"},
    {&TfrmKantoorInstellingen::edtKlantProfielDienst, "", "KLANTPROFIEL_SERVICE", "Webpagina's"},
    {&TfrmKantoorInstellingen::edtUitgavenDienst, "", "UITGAVENFORMULIER_SERVICE", "Webpagina's"},
    {&TfrmKantoorInstellingen::edtWebKlantcode, "", "Klantcode", "Webpagina's"},
};

// The workstation's switches, "1" or "0" under the service's key; without a
// value the switch is at its default.
struct WerkplekVinkT
{
    QCheckBox *TfrmKantoorInstellingen::*vink;
    const char *sleutel;
    const char *naam;
    const char *tabblad;
    bool standaard;
};
const WerkplekVinkT kWerkplekVinken[] = {
    {&TfrmKantoorInstellingen::chkbxUnigarantTLS, "Unigarant", "TLS", "Unigarant", true},
};

bool werkplekVink(const WerkplekVinkT &aRij)
{
    const RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QLatin1String(aRij.sleutel), false);
    return reg.readBool(QLatin1String(aRij.naam)).value_or(aRij.standaard);
}

QString werkplekInstelling(const WerkplekInstellingT &aRij)
{
    const RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QLatin1String(aRij.sleutel), false);
    return reg.readString(QLatin1String(aRij.naam)).value_or(QString()).trimmed();
}

struct VinkVeldT
{
    QCheckBox *TfrmKantoorInstellingen::*vink;
    const char *veld;
};
const VinkVeldT kVinkVelden[] = {
    {&TfrmKantoorInstellingen::chkbxSNSpersoneelsHypotheken, "SNS_PersoneelHypotheken"},
    {&TfrmKantoorInstellingen::chkbxEDRtestserver, "EDRtestserver"},
};

// "Ja"/"Nee" pairs of one flag.
struct JaNeeVeldT
{
    QRadioButton *TfrmKantoorInstellingen::*ja;
    QRadioButton *TfrmKantoorInstellingen::*nee;
    const char *veld;
};
const JaNeeVeldT kJaNeeVelden[] = {
    {&TfrmKantoorInstellingen::rbEDRaan, &TfrmKantoorInstellingen::rbEDRuit, "EDRaan"},
    {&TfrmKantoorInstellingen::rbNatHypBondAan, &TfrmKantoorInstellingen::rbNatHypBondUit, "NatHypoBondAAN"},
    {&TfrmKantoorInstellingen::rbSYDja, &TfrmKantoorInstellingen::rbSYDnee, "SYDAan"},
};

QString edrDemoWachtwoord()
{
    return KantoorGeheimFieldT::secretStore().get(kEdrDemoWachtwoordNaam);
}

template <class F> F &veld(const KantoorDataT &aKantoor, const char *aNaam)
{
    auto *field = dynamic_cast<F *>(aKantoor.getFieldForPath(QString::fromLatin1(aNaam)));
    Q_ASSERT(field);
    return *field;
}

// The text of an edit; a masked edit that holds only its blanks is empty.
QString tekst(const QLineEdit *anEdit)
{
    const QString text = anEdit->text();
    return !anEdit->inputMask().isEmpty() && text.trimmed().isEmpty() ? QString() : text;
}

// The entries of the product database that are no lender left out of the
// company list (the general lender, the general company and the NHG norm
// tables). Every lender the send asks an intermediary number for is listed,
// the commission-free one (355) too: its application is stopped without one.
const QSet<int> kZonderCodes = {0, 6, 900};

} // namespace

KantoorControllerT::KantoorControllerT(KantoorBeheerDienstenT aDiensten, QWidget *aParent)
    : fDiensten(std::move(aDiensten)), fForm(std::make_unique<TfrmKantoorInstellingen>(aParent))
{
    bouwForm();
    koppel();
}

KantoorControllerT::~KantoorControllerT() = default;

void KantoorControllerT::bouwForm()
{
    TfrmKantoorInstellingen &f = *fForm;
    for (QGroupBox *groep : {f.grpbxGeselecteerd, f.grpbxTPnummerSelected, f.grpbxHKTPTPgeselecteerd,
                             f.grpbxHKTPTPGRPgeselecteerd})
        groep->setEnabled(false);
    const QString icoon = fDiensten.logoMap + QStringLiteral("logo.ico");
    if (!fDiensten.logoMap.isEmpty() && QFileInfo::exists(icoon))
        f.setWindowIcon(QIcon(icoon));
    f.edtinlogkantoor->setReadOnly(true);
    f.lblEDRDemoAccount->setText(KantoorTeksten::kEdrDemoAccountTypen);
    f.lblUnigarantTLS->setText(UnigarantFtpTeksten::kTLSAlleenLokaal);
    // The single head-office tab of older versions is never shown: the four
    // head offices of "Hoofdkantoren" take its place. The tabs, the office
    // code, the output folder and the user number are all shown.
    f.hdnBox->setEnabled(true);
    f.grpbxNTS->setEnabled(true);
    f.pageControl->setCurrentIndex(0);
}

void KantoorControllerT::koppel()
{
    TfrmKantoorInstellingen &f = *fForm;
    QObject::connect(f.btnOK, &QPushButton::clicked, &f, [this] { okClick(); });
    QObject::connect(f.btnAnnuleren, &QPushButton::clicked, &f, [this] { annulerenClick(); });
    QObject::connect(f.pageControl, &QTabWidget::currentChanged, &f, [this](int anIndex) {
        tabVerlaten(fForm->vorigeTab());
        fForm->setVorigeTab(anIndex);
        if (fForm->pageControl->widget(anIndex) == fForm->tbshtLogo)
            verversLogo();
    });
    // Looked up once postcode and number are left, never while typed: a
    // question would take the keys typed next.
    fPostcodeKantoor = KoppelPostcodeRegel({f.edtBedrijfPostcode, f.edtBedrijfHuisnummer, f.edtBedrijfStraatnaam,
                                            f.edtBedrijfWoonplaats},
                                           fDiensten.zoekPostcodeAdres, [this] { return !fVult; });
    fPostcodeTussenpersoon =
        KoppelPostcodeRegel({f.edtHKTPPostcode, f.edtHKTPHuisnummer, f.edtHKTPStraat, f.edtHKTPPlaats},
                            fDiensten.zoekPostcodeAdres, [this] { return !fVult && fPostcodeTussenpersoonAan; });
    QObject::connect(f.btnHDNLocatie, &QPushButton::clicked, &f,
                     [this] { kiesMap(fForm->edtHDNLiteMap, KantoorTeksten::kHDNMap); });
    QObject::connect(f.btnHDNIndirLocatie, &QPushButton::clicked, &f,
                     [this] { kiesMap(fForm->edtHDNIndirMap, KantoorTeksten::kHDNMap); });
    QObject::connect(f.btnHBSImportLocatie, &QPushButton::clicked, &f,
                     [this] { kiesMap(fForm->edtHBSImportFolder, KantoorTeksten::kHBSMap); });
    QObject::connect(f.btnHBSExportLocatie, &QPushButton::clicked, &f,
                     [this] { kiesMap(fForm->edtHBSExportFolder, KantoorTeksten::kHBSMap); });
    QObject::connect(f.btnSelectUitvoerDir, &QPushButton::clicked, &f, [this] { kiesUitvoermap(); });
    QObject::connect(f.chkbxEDRtestserver, &QCheckBox::clicked, &f, [this](bool anAan) { edrDemo(anAan); });
    QObject::connect(f.edtUnigarantHost, &QLineEdit::textChanged, &f, [this] { toonUnigarantTLS(); });

    // The list editors.
    QObject::connect(f.lstbxGebruikerSelecteren, &QListWidget::itemClicked, &f,
                     [this](QListWidgetItem *anItem) { gebruikerKlik(fForm->lstbxGebruikerSelecteren->row(anItem)); });
    QObject::connect(f.btnGebruikerToevoegen, &QPushButton::clicked, &f, [this] { gebruikerToevoegen(); });
    QObject::connect(f.btnGebruikerVerwijderen, &QPushButton::clicked, &f, [this] { gebruikerVerwijderen(); });
    QObject::connect(f.lstbxTPIDSelecteren, &QListWidget::itemClicked, &f,
                     [this](QListWidgetItem *anItem) { tpidKlik(fForm->lstbxTPIDSelecteren->row(anItem)); });
    QObject::connect(f.btnTPIDToevoegen, &QPushButton::clicked, &f, [this] { tpidToevoegen(); });
    QObject::connect(f.btnTPIDVerwijderen, &QPushButton::clicked, &f, [this] { tpidVerwijderen(); });
    QObject::connect(f.lstbxHKTPTPselecteren, &QListWidget::itemClicked, &f, [this](QListWidgetItem *anItem) {
        tussenpersoonKlik(fForm->lstbxHKTPTPselecteren->row(anItem));
    });
    QObject::connect(f.btnTussenpersoonToevoegen, &QPushButton::clicked, &f, [this] { tussenpersoonToevoegen(); });
    QObject::connect(f.btnTussenpersoonVerwijderen, &QPushButton::clicked, &f, [this] { tussenpersoonVerwijderen(); });
    QObject::connect(f.lstbxHKTPTPGRPselecteren, &QListWidget::itemClicked, &f,
                     [this](QListWidgetItem *anItem) { groepKlik(fForm->lstbxHKTPTPGRPselecteren->row(anItem)); });
    QObject::connect(f.btnGroepToevoegen, &QPushButton::clicked, &f, [this] { groepToevoegen(); });
    QObject::connect(f.btnGroepVerwijderen, &QPushButton::clicked, &f, [this] { groepVerwijderen(); });

    // Connection tests, survey users, the new office.
    for (int r = 0; r < 4; ++r) {
        QObject::connect(f.btnVerbinding[r], &QPushButton::clicked, &f,
                         [this, r] { testHoofdkantoor(fForm->edtWebServerAdres[r]->text()); });
        QObject::connect(f.btnWebsite[r], &QPushButton::clicked, &f, [this, r] { testWebsite(r); });
    }
    QObject::connect(f.btnNetwerkTest, &QPushButton::clicked, &f, [this] { testNetwerkHoofdkantoor(); });
    QObject::connect(f.btnKTOUsers, &QPushButton::clicked, &f, [this] { nieuweKTOGebruiker(); });
    QObject::connect(f.btnNewKantoor, &QPushButton::clicked, &f, [this] { nieuwKantoorDialoog(); });
    QObject::connect(f.Image3, &QPushButton::clicked, &f, [this] {
        if (fDiensten.openWebsite && !fDiensten.ktoWebsite.isEmpty()) {
            HourglassGuardT bezig;
            fDiensten.openWebsite(fDiensten.ktoWebsite);
        }
    });

    // The logo and the user number.
    QObject::connect(f.btnBrowse, &QPushButton::clicked, &f, [this] {
        if (fDiensten.kiesPlaatje)
            logoGekozen(fDiensten.kiesPlaatje(fForm.get()));
    });
    QObject::connect(f.edtLogo, &QLineEdit::editingFinished, &f, [this] { controleerLogoInvoer(); });
    QObject::connect(f.btnVerwijderHuidige, &QPushButton::clicked, &f, [this] { verwijderLogo(); });
    QObject::connect(f.edtSNS_SASbediendenummer, &QLineEdit::editingFinished, &f, [this] {
        if (fVult || !fForm->grpbxGeselecteerd->isEnabled() || fGebruiker < 0)
            return;
        if (fForm->edtSNS_SASbediendenummer->text().isEmpty()) {
            ShowMessageEx(KantoorTeksten::kVeldLeeg);
            fForm->edtSNS_SASbediendenummer->setFocus();
        }
    });
}

bool KantoorControllerT::wijzigKantoor(const QString &aKantoorId)
{
    KantoorDataT *kantoor = fDiensten.opslag->kantoor(aKantoorId);
    return kantoor && run(*kantoor);
}

bool KantoorControllerT::wijzigInstellingenKantoor()
{
    KantoorDataT *kantoor = fDiensten.opslag->eersteKantoor();
    return kantoor && run(*kantoor);
}

bool KantoorControllerT::magBeheren(const KantoorDataT &aKantoor)
{
    const QString naam = fDiensten.gebruikersnaam ? fDiensten.gebruikersnaam() : QString();
    for (int i = 0; i < aKantoor.Gebruikers.getCount(); ++i) {
        const GebruikerDataT &gebruiker = aKantoor.Gebruikers.getGebruiker(i);
        if (gebruiker.Inlognaam.getValue() != naam)
            continue;
        if (gebruiker.Beheerderrechten.getValue())
            return true;
        MessageBoxEx(gebruiker.Inlognaam.getValue() + QStringLiteral(" (") + gebruiker.getVolledigeNaam()
                         + KantoorTeksten::kGeenBeheerder,
                     KantoorTeksten::kMelding, MB_OK);
        return false;
    }
    // Not a user of this office (the settings office, another office): the
    // rights of his own office decide.
    if (fDiensten.heeftBeheerderrechten && fDiensten.heeftBeheerderrechten(naam))
        return true;
    MessageBoxEx(naam + QStringLiteral(" (") + naam + KantoorTeksten::kGeenBeheerder, KantoorTeksten::kMelding, MB_OK);
    return false;
}

QStringList KantoorControllerT::maatschappijen(const QList<QPair<int, QString>> &aGeldverstrekkers)
{
    QStringList namen;
    for (const auto &[code, naam] : aGeldverstrekkers)
        if (!kZonderCodes.contains(code))
            namen << naam;
    namen << QStringLiteral("Cardif") << QStringLiteral("Onderlinge 's Gravenhage U.A.") << QStringLiteral("Dela")
          << QStringLiteral("Delta Lloyd Verzekeringen") << QStringLiteral("Legal & General")
          // The non-life package insurer, whose number the office's own
          // package applications carry.
          << kUnigarantTPIDNaam;
    namen.sort();
    namen.removeDuplicates();
    return namen;
}

QString KantoorControllerT::netwerkAdres(const KantoorDataT &aKantoor)
{
    return aKantoor.WendakWebadres.getValue();
}

void KantoorControllerT::vulHoofdkantoren(KantoorDataT &aKantoor)
{
    HKTPHoofdkantoorArrayFieldT &lijst = aKantoor.Hoofdkantoren;
    const bool leeg = lijst.getCount() == 0;
    while (lijst.getCount() < 5) {
        HKTPHoofdkantoorDataT &nieuw = lijst.addNew();
        nieuw.id.setValue(QString::number(lijst.getCount()));
        if (leeg && lijst.getCount() == 1)
            nieuw.webServerAdres.setValue(aKantoor.WebserviceAdres.getValue());
    }
    for (int i = 0; i < lijst.getCount(); ++i)
        lijst.getHKTPHoofdkantoor(i).id.setValue(QStringLiteral("HK") + QString::number(i + 1));
}

void KantoorControllerT::laad(const KantoorDataT &aKantoor)
{
    TfrmKantoorInstellingen &f = *fForm;
    fVult = true;
    for (const TekstVeldT &rij : kTekstVelden) {
        const QString waarde = veld<DataStringFieldT>(aKantoor, rij.veld).getValue();
        (f.*rij.edit)->setText(rij.trim ? waarde.trimmed() : waarde);
    }
    for (const TekstVeldT &rij : kGeheimVelden)
        (f.*rij.edit)->setText(veld<KantoorGeheimFieldT>(aKantoor, rij.veld).getGeheim());
    for (const WerkplekGeheimT &rij : kWerkplekGeheimen)
        (f.*rij.edit)->setText(KantoorGeheimFieldT::secretStore().get(*rij.naam));
    fKtoBeheerWasGezet = !f.edtKTOBeheerWachtwoord->text().isEmpty();
    for (const WerkplekInstellingT &rij : kWerkplekInstellingen)
        (f.*rij.edit)->setText(werkplekInstelling(rij));
    for (const WerkplekVinkT &rij : kWerkplekVinken)
        (f.*rij.vink)->setChecked(werkplekVink(rij));
    toonUnigarantTLS();
    for (const VinkVeldT &rij : kVinkVelden)
        (f.*rij.vink)->setChecked(veld<DataBooleanFieldT>(aKantoor, rij.veld).getValue());
    for (const JaNeeVeldT &rij : kJaNeeVelden) {
        const bool aan = veld<DataBooleanFieldT>(aKantoor, rij.veld).getValue();
        (f.*rij.ja)->setChecked(aan);
        (f.*rij.nee)->setChecked(!aan);
    }
    f.edtinlogkantoor->setText(aKantoor.kantoorId.getValue());
    const QString retour = aKantoor.HDNVoorkeursRetournering.getValue();
    f.cmbbxHDNVoorkeursretournering->setCurrentIndex(retour.isEmpty() ? 0
                                                                      : f.cmbbxHDNVoorkeursretournering->findText(
                                                                            retour, Qt::MatchExactly | Qt::MatchCaseSensitive));
    f.edtNTSNummer->setText(QString::number(aKantoor.NTSnummer.getValue()));
    for (QLineEdit *e : {f.edtWelkeFDagentnummer, f.edtIFNagentnummer, f.edtVUNagentnummer})
        e->setText(aKantoor.WelkeFDagentschapnummer.getValue());
    toonEdrDemo(f.chkbxEDRtestserver->isChecked(), !edrDemoWachtwoord().isEmpty());
    f.edtNetwerkServerAdres->setText(netwerkAdres(aKantoor));
    for (int r = 0; r < 4; ++r) {
        const HKTPHoofdkantoorDataT &hk = const_cast<KantoorDataT &>(aKantoor).Hoofdkantoren.getHKTPHoofdkantoor(r);
        f.edtOmschrijving[r]->setText(hk.displayNaam.getValue());
        f.edtWebServerAdres[r]->setText(hk.webServerAdres.getValue());
        f.edtWebSiteAdres[r]->setText(hk.webSiteAdres.getValue());
    }
    fVult = false;
}

void KantoorControllerT::bewaar(KantoorDataT &aKantoor)
{
    TfrmKantoorInstellingen &f = *fForm;
    for (const TekstVeldT &rij : kTekstVelden)
        veld<DataStringFieldT>(aKantoor, rij.veld).setValue(tekst(f.*rij.edit));
    bewaarEdrDemoAccount(aKantoor);
    // A secret is written to the store only when it changed.
    for (const TekstVeldT &rij : kGeheimVelden) {
        auto &geheim = veld<KantoorGeheimFieldT>(aKantoor, rij.veld);
        const QString nieuw = (f.*rij.edit)->text();
        if (nieuw != geheim.getGeheim())
            geheim.setGeheim(nieuw);
    }
    SecretStoreT &store = KantoorGeheimFieldT::secretStore();
    for (const WerkplekGeheimT &rij : kWerkplekGeheimen) {
        const QString sleutel = rij.trim ? (f.*rij.edit)->text().trimmed() : (f.*rij.edit)->text();
        if (sleutel == store.get(*rij.naam))
            continue;
        const bool gelukt = sleutel.isEmpty() ? store.remove(*rij.naam) : store.put(*rij.naam, sleutel);
        if (!gelukt)
            throw ETarvoError(QStringLiteral("De sleutel op tabblad \"%1\" kon niet veilig worden opgeslagen.")
                                  .arg(QLatin1String(rij.tabblad)));
    }
    // The survey's administrator setting names the store's entry, never the
    // password itself (a password an older installation kept there was
    // moved into the store at start-up, before this dialog).
    if (const bool getypt = !(f.edtKTOBeheerWachtwoord->text().isEmpty()); getypt || fKtoBeheerWasGezet) {
        RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey), true);
        if (!reg.writeString(kKtoBeheerWachtwoordNaam,
                             getypt ? kGeheimVerwijzing + kKtoBeheerWachtwoordNaam : QString()))
            throw ETarvoError(QStringLiteral("De instelling op tabblad \"SYD (KTO)\" kon niet worden opgeslagen."));
    }
    for (const WerkplekInstellingT &rij : kWerkplekInstellingen) {
        const QString waarde = (f.*rij.edit)->text().trimmed();
        if (waarde == werkplekInstelling(rij))
            continue;
        RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QLatin1String(rij.sleutel), true);
        if (!reg.writeString(QLatin1String(rij.naam), waarde))
            throw ETarvoError(QStringLiteral("De instelling op tabblad \"%1\" kon niet worden opgeslagen.")
                                  .arg(QLatin1String(rij.tabblad)));
    }
    for (const WerkplekVinkT &rij : kWerkplekVinken) {
        const bool aan = (f.*rij.vink)->isChecked();
        if (aan == werkplekVink(rij))
            continue;
        RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QLatin1String(rij.sleutel), true);
        if (!reg.writeString(QLatin1String(rij.naam), aan ? QStringLiteral("1") : QStringLiteral("0")))
            throw ETarvoError(QStringLiteral("De instelling op tabblad \"%1\" kon niet worden opgeslagen.")
                                  .arg(QLatin1String(rij.tabblad)));
    }
    for (const VinkVeldT &rij : kVinkVelden)
        veld<DataBooleanFieldT>(aKantoor, rij.veld).setValue((f.*rij.vink)->isChecked());
    for (const JaNeeVeldT &rij : kJaNeeVelden)
        veld<DataBooleanFieldT>(aKantoor, rij.veld).setValue((f.*rij.ja)->isChecked());
    const QString retour = f.cmbbxHDNVoorkeursretournering->currentText();
    aKantoor.HDNVoorkeursRetournering.setValue(retour == KantoorTeksten::kGeen ? QString() : retour);
    aKantoor.NTSnummer.setValue(
        qint32(std::clamp<qint64>(f.edtNTSNummer->text().toLongLong(), 0, std::numeric_limits<qint32>::max())));
    // One field behind three tabs: the first one shown decides.
    for (const auto &[tab, edit] : {std::pair{QStringLiteral("Welke FD"), f.edtWelkeFDagentnummer},
                                    std::pair{QStringLiteral("InterFinanceNed"), f.edtIFNagentnummer},
                                    std::pair{QStringLiteral("VerzekeringsUnie"), f.edtVUNagentnummer}})
        if (f.isTabShown(tab)) {
            aKantoor.WelkeFDagentschapnummer.setValue(edit->text());
            break;
        }
    for (int r = 0; r < 4; ++r) {
        HKTPHoofdkantoorDataT &hk = aKantoor.Hoofdkantoren.getHKTPHoofdkantoor(r);
        hk.displayNaam.setValue(f.edtOmschrijving[r]->text());
        hk.webServerAdres.setValue(f.edtWebServerAdres[r]->text());
        hk.webSiteAdres.setValue(f.edtWebSiteAdres[r]->text());
    }
    if (fDiensten.zetPollInterval)
        fDiensten.zetPollInterval(30, 0);
}

bool KantoorControllerT::run(KantoorDataT &aKantoor)
{
    if (!magBeheren(aKantoor))
        return false;
    // The dialog edits a copy: cancel leaves the record as it was.
    fBewerking = std::make_unique<KantoorDataT>();
    fBewerking->assign(aKantoor);
    KantoorDataT &bewerking = *fBewerking;

    fForm->cmbxTPIDMij->clear();
    fForm->cmbxTPIDMij->addItems(maatschappijen(fDiensten.geldverstrekkers ? fDiensten.geldverstrekkers()
                                                                           : QList<QPair<int, QString>>{}));
    vulHoofdkantoren(bewerking);
    laad(bewerking);
    fGebruiker = fTussenpersoon = fGroep = fTPID = -1;
    vulGebruikers();
    vulTPIDs();
    vulGroepen();
    vulTussenpersonen();
    toonTussenpersoon();
    toonGroep();

    const bool ok = GetFormRunner().run(*fForm) == QDialog::Accepted;
    if (ok) {
        TDebug::Log(KantoorTeksten::kOpgeslagen, kBron);
        bewaar(bewerking);
        aKantoor.assign(bewerking);
        fDiensten.opslag->bewaar(aKantoor);
    } else {
        TDebug::Log(KantoorTeksten::kNietOpgeslagen, kBron);
    }
    fBewerking.reset();
    return ok;
}

bool KantoorControllerT::controleer()
{
    TfrmKantoorInstellingen &f = *fForm;
    bool goed = true;
    const auto weiger = [&goed](const QString &aTekst) {
        ShowMessageEx(aTekst);
        goed = false;
    };
    const QString retour = f.cmbbxHDNVoorkeursretournering->currentText().trimmed().toLower();
    if (retour == QLatin1String("per email")) {
        const QString email = f.edtBedrijfEmail->text().trimmed();
        const int at = email.indexOf(QLatin1Char('@'));
        if (email.isEmpty())
            weiger(KantoorTeksten::kGeenEmail);
        else if (at < 1 || !email.mid(at, 200).contains(QLatin1Char('.')))
            weiger(KantoorTeksten::kOngeldigEmail);
    }
    if (retour == QLatin1String("per fax") && f.edtBedrijfFax->text().trimmed().isEmpty())
        weiger(KantoorTeksten::kGeenFax);
    if (fDiensten.controleerHuisnummer) {
        if (!fDiensten.controleerHuisnummer(tekst(f.edtBedrijfPostcode), f.edtBedrijfHuisnummer->text(),
                                            QStringLiteral("van uw kantoor")))
            goed = false;
        if (!fDiensten.controleerHuisnummer(tekst(f.edtHKTPPostcode), f.edtHKTPHuisnummer->text(),
                                            QStringLiteral("van het hoofdkantoor")))
            goed = false;
    }
    // The agency numbers of the purchasing channels are not asked here: an
    // office must be able to save its own details without them, and the
    // send through a channel asks for its number when it is used.
    return goed;
}

void KantoorControllerT::okClick()
{
    if (!controleer())
        return;
    const bool gebruikerGoed = bewaarGebruiker();
    bewaarTPID();
    bewaarTussenpersoon();
    bewaarGroep();
    if (gebruikerGoed)
        fForm->accept();
}

void KantoorControllerT::annulerenClick()
{
    if (MessageBoxEx(KantoorTeksten::kAnnuleren, KantoorTeksten::kBevestiging, MB_YESNO | MB_ICONQUESTION) == IDYES)
        fForm->reject();
}

void KantoorControllerT::tabVerlaten(int anIndex)
{
    const QString caption = fForm->tabCaption(anIndex);
    if (caption == QLatin1String("Gebruikers"))
        bewaarGebruiker();
    else if (caption == QLatin1String("Communicatie"))
        bewaarTPID();
    else if (caption == QLatin1String("Tussenpersonen"))
        bewaarTussenpersoon();
    else if (caption == QLatin1String("Tussenpersoongroepen"))
        bewaarGroep();
}

// Encryption can be switched off for a server on this machine only (no host:
// the demonstration server here); for any other the switch stands on, greyed,
// and the label beside it says why.
void KantoorControllerT::toonUnigarantTLS()
{
    TfrmKantoorInstellingen &f = *fForm;
    const QString host = f.edtUnigarantHost->text().trimmed();
    const bool lokaal = host.isEmpty() || IsFtpDezeMachine(host);
    if (!lokaal)
        f.chkbxUnigarantTLS->setChecked(true);
    f.chkbxUnigarantTLS->setEnabled(lokaal);
}

void KantoorControllerT::kiesMap(QLineEdit *anEdit, const QString &aTitel)
{
    if (!fDiensten.kiesMap)
        return;
    const QString gekozen = fDiensten.kiesMap(fForm.get(), aTitel, anEdit->text());
    if (!gekozen.isEmpty())
        anEdit->setText(gekozen);
}

// The demo server's account comes from this workstation's secret store,
// where the demonstration service put it; a workstation without it has the
// adviser type it once.
void KantoorControllerT::edrDemo(bool anAan)
{
    TfrmKantoorInstellingen &f = *fForm;
    const QString wachtwoord = anAan ? edrDemoWachtwoord() : QString();
    toonEdrDemo(anAan, !wachtwoord.isEmpty());
    if (anAan) {
        f.edtEdrLogin->setText(wachtwoord.isEmpty() ? QString() : fDiensten.edrDemoGebruiker);
        f.edtEDRwachtwoord->setText(wachtwoord);
    }
}

void KantoorControllerT::toonEdrDemo(bool anAan, bool anAccountBekend)
{
    TfrmKantoorInstellingen &f = *fForm;
    const bool vast = anAan && anAccountBekend;
    f.edtEdrLogin->setEnabled(!vast);
    f.edtEDRwachtwoord->setEnabled(!vast);
    f.lblEDRDemoAccount->setVisible(anAan && !anAccountBekend);
}

// The demo account the adviser typed where the workstation had none is kept
// for the next office that ticks the switch; the record names the store's
// entry rather than a copy of its own.
void KantoorControllerT::bewaarEdrDemoAccount(KantoorDataT &aKantoor)
{
    TfrmKantoorInstellingen &f = *fForm;
    const QString wachtwoord = f.edtEDRwachtwoord->text();
    if (!f.chkbxEDRtestserver->isChecked() || wachtwoord.isEmpty())
        return;
    const QString bekend = edrDemoWachtwoord();
    if (bekend.isEmpty()) {
        if (!KantoorGeheimFieldT::secretStore().put(kEdrDemoWachtwoordNaam, wachtwoord))
            throw ETarvoError(QStringLiteral("Het wachtwoord op tabblad \"EDR Works\" kon niet veilig worden opgeslagen."));
        const QString gebruiker = f.edtEdrLogin->text().trimmed();
        if (!gebruiker.isEmpty() && gebruiker != fDiensten.edrDemoGebruiker && fDiensten.zetEdrDemoGebruiker)
            fDiensten.zetEdrDemoGebruiker(gebruiker);
    } else if (bekend != wachtwoord) {
        return;
    }
    veld<KantoorGeheimFieldT>(aKantoor, "EDRwachtwoord").verwijsNaar(kEdrDemoWachtwoordNaam);
}


