#pragma once

// "Kantoorinstellingen": the office settings form. It only lays out the
// controls; KantoorControllerT fills them from an office record, checks them
// and stores them back. The controls carry the names the controller and the
// tests know them by, as members and as object names.

#include "ui/controls/UnsizableForm.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

class TfrmKantoorInstellingen : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmKantoorInstellingen(QWidget *aParent = nullptr);

    // The tab of that caption; none when the form has no such tab.
    QWidget *tab(const QString &aCaption) const;
    // The caption of the tab at a position of the page control.
    QString tabCaption(int anIndex) const;
    // The captions of the tabs in their order.
    QStringList tabCaptions() const;
    bool isTabShown(const QString &aCaption) const;

    QTabWidget *pageControl = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuleren = nullptr;

    // "Kantoor"
    QLineEdit *edtBedrijfsnaam = nullptr;
    QLabel *lblinlogkantoor = nullptr;
    QLineEdit *edtinlogkantoor = nullptr;
    QLabel *lblinlogkantoorpost = nullptr;
    QPushButton *btnNewKantoor = nullptr;
    QLineEdit *edtBedrijfStraatnaam = nullptr;
    QLineEdit *edtBedrijfHuisnummer = nullptr;
    QLineEdit *edtBedrijfHuisnummerToevoeging = nullptr;
    QLineEdit *edtBedrijfPostcode = nullptr;
    QLineEdit *edtBedrijfWoonplaats = nullptr;
    QLineEdit *edtBedrijfTelefoon = nullptr;
    QLineEdit *edtBedrijfFax = nullptr;
    QLineEdit *edtBedrijfEmail = nullptr;
    QLineEdit *edtBedrijfKvKnr = nullptr;
    QLineEdit *edtBedrijfFDvergunningNr = nullptr;
    QLineEdit *edtSERNummer = nullptr;
    QLineEdit *edtAFMNummer = nullptr;
    QLabel *Label36 = nullptr;
    QLineEdit *edtUitvoermap = nullptr;
    QPushButton *btnSelectUitvoerDir = nullptr;
    QLineEdit *edtAanstellingsNrZB = nullptr;
    QLineEdit *edtAanstellingsNrVBC = nullptr;
    QCheckBox *chkbxSNSpersoneelsHypotheken = nullptr;

    // "Gebruikers"
    QListWidget *lstbxGebruikerSelecteren = nullptr;
    QGroupBox *grpbxGeselecteerd = nullptr;
    QLineEdit *edtUserAchternaam = nullptr;
    QLineEdit *edtUserVoorvoegsels = nullptr;
    QLineEdit *edtUserVoorletters = nullptr;
    QRadioButton *rdbtnMan = nullptr;
    QRadioButton *rdbtnVrouw = nullptr;
    QLineEdit *edtUserEmail = nullptr;
    QLineEdit *edtUserTelefoon = nullptr;
    QCheckBox *chkbxUserBeheerdersrechten = nullptr;
    QLineEdit *edtUserInlognaam = nullptr;
    QLineEdit *edtUserWachtwoord = nullptr;
    QLineEdit *edtUserHerhaalWachtwoord = nullptr;
    QLabel *lblSNS_SASbediendenummer = nullptr;
    QLineEdit *edtSNS_SASbediendenummer = nullptr;
    QPushButton *btnGebruikerToevoegen = nullptr;
    QPushButton *btnGebruikerVerwijderen = nullptr;

    // "Communicatie"
    QGroupBox *hdnBox = nullptr;
    QComboBox *cmbbxHDNVoorkeursretournering = nullptr;
    QLineEdit *edtHDNLiteMap = nullptr;
    QPushButton *btnHDNLocatie = nullptr;
    QLabel *lblHDNIndirMap = nullptr;
    QLineEdit *edtHDNIndirMap = nullptr;
    QPushButton *btnHDNIndirLocatie = nullptr;
    QLineEdit *edtHDNNummer = nullptr;
    QLineEdit *edtHDNKanaalAdres = nullptr;
    QLineEdit *edtSHSNummer = nullptr;
    QGroupBox *grpbxNTS = nullptr;
    QLineEdit *edtNTSNummer = nullptr;
    QListWidget *lstbxTPIDSelecteren = nullptr;
    QGroupBox *grpbxTPnummerSelected = nullptr;
    QComboBox *cmbxTPIDMij = nullptr;
    QLineEdit *edtTPIDArrNr = nullptr;
    QLineEdit *edtTPIDTPNr = nullptr;
    QLineEdit *edtTPIDTPVerzNr = nullptr;
    QPushButton *btnTPIDToevoegen = nullptr;
    QPushButton *btnTPIDVerwijderen = nullptr;

    // "Tussenpersoongroepen"
    QListWidget *lstbxHKTPTPGRPselecteren = nullptr;
    QGroupBox *grpbxHKTPTPGRPgeselecteerd = nullptr;
    QLineEdit *edtHKTPGRPNaam = nullptr;
    QLineEdit *edtHKTPGRPOmschrijving = nullptr;
    QPushButton *btnGroepToevoegen = nullptr;
    QPushButton *btnGroepVerwijderen = nullptr;

    // "NNEK"
    QLineEdit *edtNNEKnaam = nullptr;
    QLineEdit *edtNNEKwachtwoord = nullptr;
    QLineEdit *edtNNEKISO = nullptr;
    QLineEdit *edtNNEKAdres = nullptr;
    QLineEdit *edtNNEKTestAdres = nullptr;
    QLineEdit *edtNNEKNaamruimte = nullptr;
    QLineEdit *edtNNEKApplicatiesleutel = nullptr;

    // "Tussenpersonen"
    QListWidget *lstbxHKTPTPselecteren = nullptr;
    QGroupBox *grpbxHKTPTPgeselecteerd = nullptr;
    QLineEdit *edtHKTPNaam = nullptr;
    QLineEdit *edtHKTPStraat = nullptr;
    QLineEdit *edtHKTPHuisnummer = nullptr;
    QLineEdit *edtHKTPtoevoegsel = nullptr;
    QLineEdit *edtHKTPPostcode = nullptr;
    QLineEdit *edtHKTPPlaats = nullptr;
    QLineEdit *edtHKTPTelefoon = nullptr;
    QLineEdit *edtHKTPFax = nullptr;
    QLineEdit *edtHKTPEmail = nullptr;
    QLineEdit *edtHKTPHKTPNummer = nullptr;
    QLineEdit *edtTPnummer = nullptr;
    QComboBox *cmbxGroepen = nullptr;
    QCheckBox *chkbxEmailNotification = nullptr;
    QLineEdit *edtHKTPKvKnr = nullptr;
    QLineEdit *edtHKTPFDvergunningnr = nullptr;
    QPushButton *btnTussenpersoonToevoegen = nullptr;
    QPushButton *btnTussenpersoonVerwijderen = nullptr;

    // "Bedrijfslogo"
    QWidget *tbshtLogo = nullptr;
    QLineEdit *edtLogo = nullptr;
    QPushButton *btnBrowse = nullptr;
    QPushButton *btnVerwijderHuidige = nullptr;
    QLabel *Image1 = nullptr;

    // "Vierlander TotalGiro"
    QLineEdit *edtVierlanderUsername = nullptr;
    QLineEdit *edtVierlanderPassword = nullptr;

    // "Hoofdkantoren": rows 1 to 4 at positions 0 to 3.
    std::array<QLineEdit *, 4> edtOmschrijving{};
    std::array<QLineEdit *, 4> edtWebServerAdres{};
    std::array<QLineEdit *, 4> edtWebSiteAdres{};
    std::array<QPushButton *, 4> btnVerbinding{};
    std::array<QPushButton *, 4> btnWebsite{};

    // The head-office network's tab.
    QLineEdit *edtNetwerkServerAdres = nullptr;
    QPushButton *btnNetwerkTest = nullptr;

    // "Welke FD", "InterFinanceNed", "VerzekeringsUnie", "NorthWest"
    QLineEdit *edtWelkeFDagentnummer = nullptr;
    QLineEdit *edtIFNagentnummer = nullptr;
    QLineEdit *edtVUNagentnummer = nullptr;
    QLineEdit *edtNWintermediairnummer = nullptr;
    // NorthWest's application over the universal calculation service.
    QLineEdit *edtUWSGebruiker = nullptr;
    QLineEdit *edtUWSWachtwoord = nullptr;
    QLineEdit *edtUWSAdres = nullptr;

    // "EDR Works"
    QRadioButton *rbEDRaan = nullptr;
    QRadioButton *rbEDRuit = nullptr;
    QLineEdit *edtEdrLogin = nullptr;
    QLineEdit *edtEDRwachtwoord = nullptr;
    QCheckBox *chkbxEDRtestserver = nullptr;
    // Shown while the demo server is ticked and this workstation does not
    // know its account yet.
    QLabel *lblEDRDemoAccount = nullptr;
    QLineEdit *edtEDRTestAdres = nullptr;
    QLineEdit *edtEDRwebtellerHost = nullptr;

    // "Nationale Hypotheekbond"
    QRadioButton *rbNatHypBondAan = nullptr;
    QRadioButton *rbNatHypBondUit = nullptr;
    QLineEdit *edtNatHypBondNaam = nullptr;
    QLineEdit *edtNatHypBondPass = nullptr;
    QLineEdit *edtNatHypBondPartnerSleutel = nullptr;
    QLineEdit *edtINGRenteToolSleutel = nullptr;
    // The addresses of outside services for this workstation.
    QLineEdit *edtNatHypBondHost = nullptr;
    QLineEdit *edtINGRenteToolHost = nullptr;
    QLineEdit *edtTaxatieHost = nullptr;
    QLineEdit *edtFitrexHost = nullptr;
    // The NTS valuation upload's FTP server.
    QLineEdit *edtNTSHost = nullptr;
    QLineEdit *edtNTSPoort = nullptr;
    QLineEdit *edtNTSGebruiker = nullptr;
    QLineEdit *edtNTSWachtwoord = nullptr;
    QLineEdit *edtNTSCABestand = nullptr;
    // The usage counter of valuation requests.
    QLineEdit *edtNTStellerHost = nullptr;
    // "Knab", "Centrale dienst"
    QLineEdit *edtKnabHost = nullptr;
    QLineEdit *edtCentraleDienstHost = nullptr;
    QLineEdit *edtSoftwareServer = nullptr;
    // "Premieservices" beyond Klaverblad and BrandNewDay.
    QLineEdit *edtLegalGeneralAdres = nullptr;
    QLineEdit *edtDelaAfzendercode = nullptr;
    QLineEdit *edtDelaInschrijvernummer = nullptr;
    // "Webpagina's"
    QLineEdit *edtEDRPortaal = nullptr;
    QLineEdit *edtWebTools = nullptr;
    QLineEdit *edtWebToolsInfo = nullptr;
    QLineEdit *edtBeheersTool = nullptr;
    QLineEdit *edtFaq = nullptr;
    QLineEdit *edtHulpOpAfstand = nullptr;
    QLineEdit *edtKlantProfielDienst = nullptr;
    QLineEdit *edtUitgavenDienst = nullptr;
    QLineEdit *edtWebKlantcode = nullptr;
    // "Unigarant": the package insurer's FTP server of the office's own.
    QLineEdit *edtUnigarantHost = nullptr;
    QLineEdit *edtUnigarantPoort = nullptr;
    QLineEdit *edtUnigarantGebruiker = nullptr;
    QLineEdit *edtUnigarantWachtwoord = nullptr;
    QLineEdit *edtUnigarantCABestand = nullptr;
    // Applies to a server on this machine only; the label says so.
    QCheckBox *chkbxUnigarantTLS = nullptr;
    QLabel *lblUnigarantTLS = nullptr;
    // "Schade": the non-life offer service of the browse window's tab.
    QLineEdit *edtSchadeOfferteHost = nullptr;
    QLineEdit *edtSchadeVragenPagina = nullptr;
    QLineEdit *edtKlaverbladAdres = nullptr;
    QLineEdit *edtKlaverbladCallerId = nullptr;
    QLineEdit *edtBrandNewDayAdres = nullptr;
    QLineEdit *edtEDRAdres = nullptr;
    QLineEdit *edtVierlanderHost = nullptr;
    QLineEdit *edtBrandNewDayApplicatie = nullptr;
    QLineEdit *edtBrandNewDayWachtwoord = nullptr;
    QLineEdit *edtUitwisselWachtwoord = nullptr;
    // The office proxy's password (ProxySetting.ini holds none).
    QLineEdit *edtProxyWachtwoord = nullptr;

    // "SYD (KTO)"
    QRadioButton *rbSYDja = nullptr;
    QRadioButton *rbSYDnee = nullptr;
    QLineEdit *edtSYDnaam = nullptr;
    QLineEdit *edtSYDpass = nullptr;
    QLineEdit *edtSYDAboNr = nullptr;
    QLineEdit *edtSYDHost = nullptr;
    QLineEdit *edtKTOBeheerGebruiker = nullptr;
    QLineEdit *edtKTOBeheerWachtwoord = nullptr;
    QLineEdit *edtKTOMasterId = nullptr;
    QLineEdit *edtKTOWebsite = nullptr;
    QPushButton *btnKTOUsers = nullptr;
    QPushButton *Image3 = nullptr;

    // "HBS"
    QLineEdit *edtHBSImportFolder = nullptr;
    QPushButton *btnHBSImportLocatie = nullptr;
    QLineEdit *edtHBSExportFolder = nullptr;
    QPushButton *btnHBSExportLocatie = nullptr;

    // The tab being left when the page control changes (the controller
    // commits its editor first).
    int vorigeTab() const { return fVorigeTab; }
    void setVorigeTab(int anIndex) { fVorigeTab = anIndex; }

private:
    int fVorigeTab = 0;
};
