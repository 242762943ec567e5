#pragma once

// The dossier window: one person dossier (DossierDataT) with the
// calculations linked to it, its persons, current housing and client
// profile, its documents folder and a motivation text. DossierControllerT
// owns the window and the dossier's storage; it is a top-level window of its
// own in the registry and lives until its window closes.

#include "exchange/ExchangeFile.h"
#include "shell/open/OpenBerekening.h"

#include <QIcon>
#include <QMainWindow>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class DocumentPrinterT;
class DossierDataT;
class HypotheekBrowseDataT;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TopLevelControllerManagerT;

namespace DossierVensterTeksten {
// Only when the program started without the client-profile wizard.
inline const QString kKlantprofielNietBeschikbaar =
    QStringLiteral("Het klantprofiel kan hier niet worden geopend: de vragenlijst is op deze werkplek niet geïnstalleerd.");
inline const QString kSelecteerOntkoppelen = QStringLiteral("Selecteer de gewenste hypotheekberekening om te ontkoppelen.");
inline const QString kOntkoppelEen = QStringLiteral(
    "Deze hypotheekberekening zal ontkoppeld worden van dit dossier, maar de hypotheekberekening zelf wordt niet "
    "verwijderd !\rDoorgaan?");
inline const QString kOntkoppelMeer = QStringLiteral(
    "Deze hypotheekberekeningen zullen ontkoppeld worden van dit dossier, maar de hypotheekberekeningen zelf worden "
    "niet verwijderd !\rDoorgaan?");
inline const QString kGeenRechten = QStringLiteral("U heeft onvoldoende rechten om een hypotheekberekening te verwijderen.");
inline const QString kVerwijderVraag = QStringLiteral(
    "Wilt u deze berekening echt verwijderen?\r\r%1\r\r(gebruik \"ontkoppelen\" als u de berekening alleen uit het "
    "dossier wilt halen.)\r");
inline const QString kVerzonden =
    QStringLiteral("Deze analyse mag niet verwijderd worden.\r\nIs reeds verzonden of in behandeling.");
inline const QString kKanNietVerwijderen = QStringLiteral("Kan de analyse niet verwijderen: ");
inline const QString kMeerDanEen = QStringLiteral("Selecteer meer dan 1 berekening !");
inline const QString kLosScenario =
    QStringLiteral("Los scenario kan niet worden vergeleken met een hypotheekberekening.");
inline const QString kNietGegenereerd = QStringLiteral("Het document kon niet worden gegenereerd vanwege: ");
inline const QString kSelecteerUnlock =
    QStringLiteral("Selecteer een berekening of vink één of meer berekeningen aan");
inline const QString kLockVerwijderd = QStringLiteral("De lock is verwijderd.");
inline const QString kLocksVerwijderd = QStringLiteral("%1 locks zijn verwijderd.");
inline const QString kLockNiet = QStringLiteral("Het lock kon niet worden verwijderd.");
inline const QString kSelecteerBerekening = QStringLiteral("Selecteer eerst een berekening");
inline const QString kSelecteerPersoon = QStringLiteral("Selecteer eerst een persoon");
inline const QString kMaxTweePersonen = QStringLiteral("Er kunnen maximaal twee personen in een dossier zitten.");
inline const QString kAlleenPartner = QStringLiteral("Alleen de partner kan worden verwijderd.");
inline const QString kPersoonVerwijderVraag = QStringLiteral(
    "Deze persoon zal alléén uit het dossier verwijderd worden. \rIn alle hypotheekberekeningen zal de persoon blijven "
    "bestaan.");
inline const QString kSelecteerWoonsituatie = QStringLiteral("Selecteer eerst een woonsituatie");
inline const QString kSelecteerKlantprofiel = QStringLiteral("Selecteer eerst het klantprofiel");
inline const QString kNaamNietBewaard = QStringLiteral(
    "U heeft de dossiernaam aangepast maar deze is nog niet opgeslagen. Wilt u deze wijziging opslaan?");
} // namespace DossierVensterTeksten

// The comparison document of calculations, built by the report module.
class BerekeningVergelijkerT
{
public:
    virtual ~BerekeningVergelijkerT() = default;
    // Builds the document of those calculations into aMap (with a trailing
    // separator); an error text, empty on success.
    virtual QString generate(const QStringList &aHypIds, const QString &aMap, const QString &aMotivatie,
                             int anAantal) = 0;
};

// The client-profile wizard of a dossier, from the client-profile module.
class DossierKlantprofielWizardT
{
public:
    virtual ~DossierKlantprofielWizardT() = default;
    // Runs modally on the dossier's storage and saves it.
    virtual void run(BDEObjectTreeStorageT &aStorage) = 0;
};

// Which dossier wizard a list action runs.
enum class DossierWizardSoortT { Client, Partner, WoonSituatie };

struct DossierVensterServicesT
{
    // The calculations: database, user, rights, the claim and the open routine.
    OpenBerekeningServicesT openen;
    // The office whose new calculations these are.
    QString kantoor;
    ExchangeFileQuestionsT exchangeQuestions;
    // The report output folder (with or without a trailing separator).
    std::function<QString()> rapportUitvoerFolder;
    // The desktop's "open" of a file or folder; false when nothing could
    // show it (the window then tells the adviser where it is).
    std::function<bool(const QString &aPad)> openBestand;
    std::shared_ptr<DocumentPrinterT> printer;
    // None: the program's comparison document (DossierVergelijker.h).
    std::shared_ptr<BerekeningVergelijkerT> vergelijker;
    std::shared_ptr<DossierKlantprofielWizardT> klantprofiel;
    // Runs a dossier wizard on the storage (none: the dossier wizards,
    // modally, with the info box below).
    std::function<void(BDEObjectTreeStorageT &, DossierWizardSoortT)> wizard;
    std::function<void(QWidget *)> showInfo;
    QIcon icon;
    // The registry of top-level windows (none: the program's).
    TopLevelControllerManagerT *registry = nullptr;
};

// A calculation's line in the dossier's list: its description, lender and
// kind of transaction, those it has joined by " - ".
QString BerekeningRegel(const HypotheekBrowseDataT &aRecord);

class DossierControllerT;

class TfrmDossier : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmDossier(QWidget *aParent = nullptr);

    QTabWidget *pgcntrlMain;
    QWidget *tbshtHypBer, *tbshtBasis, *tbshtDoc, *tbshtMotivatie;
    QTreeWidget *lstvwHyp, *lstvwPersonen, *lstvwKlantprofiel, *lstvwWoonSituatie, *lstvwBestanden;
    QLabel *lblOmschrijving, *lblGeldverstrekker, *lblSoortAanvraag, *lblWijzigingsdatum, *lblNaamClient,
        *lblGeboortedatumClient, *lblGeopend, *lblAanmaakdatum, *lblKlantprofiel;
    QLineEdit *edtDossierNaam;
    QPushButton *btnSave, *btnBewaren;
    QPlainTextEdit *memoDossierMotivatie;
    QMenu *mnuDossier, *mnuPersonen, *mnuWoonsituatie, *mnuKlantprofiel, *mnuBerekeningen, *mnuDocumenten;
    QToolBar *tlbrHyp, *tlbrPersonen, *tlbrKlantprofiel, *tlbrWoonsituatie, *tlbrDocumenten;

    // The action of a menu or toolbar by its text ("Berekeningen|Openen" or
    // "tlbrHyp|Openen"); none when absent.
    QAction *actie(const QString &aPad) const;

    // Closing asks the controller first.
    std::function<bool()> magSluiten;
    std::function<void(const QStringList &)> bestandenGedropt;
    // The window became the active one again, as when the adviser comes
    // back from a calculation she opened from it.
    std::function<void()> weerActief;

protected:
    void closeEvent(QCloseEvent *anEvent) override;
    void changeEvent(QEvent *anEvent) override;
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;
};

class DossierControllerT : public QObject
{
    Q_OBJECT
public:
    DossierControllerT(std::shared_ptr<BDEObjectTreeStorageT> aStorage, DossierVensterServicesT aServices);
    ~DossierControllerT() override;

    // Shows the window, registers it and fills every list.
    void Show();

    TfrmDossier &Form() const { return *fForm; }
    DossierDataT &Dossier() const;
    BDEObjectTreeStorageT *Storage() const { return fStorage.get(); }
    QString DocumentenMap() const { return fDocumentenMap; }
    int AantalAangevinkt() const { return fAangevinkt; }

    // The actions, as the menus and toolbars call them.
    void vulBerekeningen();
    // The calculations' lines and details read anew in place: a calculation
    // opened from here and since closed shows its description, while the
    // ticks and the selection stay.
    void werkBerekeningenBij();
    void telAangevinkt();
    void koppelen();
    void ontkoppelen();
    void kopieren();
    void verwijderBerekeningen();
    void exporteren();
    void vergelijken();
    void unlock();
    void openen(bool aOpenenNaKopie);
    void nieuweBerekening();
    void vulPersonen();
    void persoonOpenen();
    void persoonNieuw();
    void persoonVerwijderen();
    void vulWoonsituatie();
    void woonsituatieOpenen();
    void woonsituatieVerwijderen();
    void vulKlantprofiel();
    void klantprofielOpenen();
    void klantprofielVerwijderen();
    void naamBewaren();
    void motivatieBewaren();
    void vulDocumenten();
    // The folders whose documents the tab lists.
    QStringList documentenMappen() const;
    // The full path of a listed document.
    QString padVan(const QTreeWidgetItem *anItem) const;
    void documentenOpenen();
    void documentenPrinten();
    void documentHernoemen();
    void documentenVerwijderen();
    // The explorer opens the folder holding the documents: the selected
    // document's, else the dossier's one folder with documents; empty with
    // what to tell the adviser when there is none or several.
    QString verkennerMap(QString &aMelding) const;
    void verkenner();
    void bestandenToevoegen(const QStringList &aPaden);
    void dossierVerwijderen();
    // The tab rule: only the menus of the shown tab, its lists refilled.
    void tabRegel();

private:
    void bouwActies();
    void toonDetails(QTreeWidgetItem *anItem);
    QStringList aangevinkteIds() const;
    // The dossier no longer links the calculation (not saved here).
    void vergeetKoppeling(const QString &aHypId);
    std::unique_ptr<HypotheekBrowseDataT> browseRecord(const QString &aHypId) const;
    HypotheekDatabaseT &database() const;
    void bewaar();
    bool magSluiten();
    void runWizard(DossierWizardSoortT aSoort);
    void documentKnoppen();

    std::shared_ptr<BDEObjectTreeStorageT> fStorage;
    DossierVensterServicesT fServices;
    std::unique_ptr<TfrmDossier> fForm;
    QString fDocumentenMap;
    int fAangevinkt = 0;
    bool fVullen = false;
    bool fVerwijderd = false;
};
