#pragma once

// The client-satisfaction survey windows of the browse window: the survey
// window of a dossier (client and partner, the send history), the send
// dialog, the criteria of a sent survey and the download of the results.
//
// Every service call runs on a worker thread; what it brings back reaches
// the windows by a queued call on the GUI thread, and only while the window
// it was for is still open (an answer for a closed window is dropped).
// Messages are shown on the GUI thread as well.

#include "exchange/survey/SYDKlant.h"
#include "shell/browse/KTOTeksten.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class NewDossierDataT;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The office's survey subscription: "SYDAan", "SYDNaam" and the password
// from the secret store.
struct KTOAccountT
{
    bool aan = false;
    QString naam;
    QString wachtwoord;
};

enum class KTOMeldingT
{
    Informatie,
    Fout
};

struct KTODienstenT
{
    std::function<KTOAccountT()> account;
    // The service client; none when no endpoint is configured.
    std::function<std::unique_ptr<ISYD>()> klant;
    // The "Bevestig" question before a send (Yes: true).
    std::function<bool(QWidget *aParent)> bevestigVersturen;
    // A message box; always called on the GUI thread.
    std::function<void(QWidget *aParent, const QString &aTitel, const QString &aTekst, KTOMeldingT aSoort)> meld;
    // The save dialog: the chosen file, empty when cancelled.
    std::function<QString(QWidget *aParent, const QString &aVoorstel)> kiesBestand;
    std::function<void(const QString &aPad)> openBestand;
    // The user's documents folder.
    std::function<QString()> documentenMap;
};

// The program's own: the logged-in office, GetISYD, message and file
// dialogs.
KTODienstenT KTOProgrammaDiensten();

// Shown when no endpoint of the survey service is configured.
inline const QString kKTONietIngesteld =
    QStringLiteral("De KTO-dienst is op deze werkplek niet ingesteld (geen adres van de dienst).");

class TfrmKTO : public QDialog
{
public:
    explicit TfrmKTO(QWidget *aParent = nullptr);
    QLabel *lblClientNaam;
    QLabel *lblClientEmail;
    QLabel *lblPartnerNaam;
    QLabel *lblPartnerEmail;
    QLabel *lblPartnerKop;
    QPushButton *btnVerstuur;
    QTreeWidget *lvHistorie;
    QAction *actCriteria;
    QPushButton *btnSluiten;
};

class TfrmKTOVersturen : public QDialog
{
public:
    explicit TfrmKTOVersturen(QWidget *aParent = nullptr);
    QLabel *lblClientNaam;
    QLabel *lblClientEmail;
    QLabel *lblPartnerNaam;
    QLabel *lblPartnerEmail;
    QRadioButton *rbClient;
    QRadioButton *rbPartner;
    QRadioButton *rbBeiden;
    QListWidget *lbOnderzoek;
    QPushButton *btnVersturen;
    QPushButton *btnAnnuleren;
};

class TfrmKTOCriteriaLijst : public QDialog
{
public:
    explicit TfrmKTOCriteriaLijst(QWidget *aParent = nullptr);
    QListWidget *lbCriteria;
    QPushButton *btnSluiten;
};

class KTOControllerT
{
public:
    // Raises ETarvoError when the office has no survey subscription.
    KTOControllerT(KTODienstenT aDiensten, QWidget *aParent);
    ~KTOControllerT();
    // Fills the window and starts the history load (the window not shown).
    void vul(const NewDossierDataT &aDossier);
    // vul, then the window modally.
    void Show(const NewDossierDataT &aDossier);
    TfrmKTO *form() const { return fForm; }
    // The history record of the selected row; raises ETarvoError "Er is geen
    // geldig onderzoek geselecteerd!" without one.
    const VerzendHistorieT &geselecteerd() const;
    void toonCriteria();
    void verstuurNieuw();

private:
    void laadHistorie();
    KTODienstenT fDiensten;
    QPointer<TfrmKTO> fForm;
    KTOHuishoudenT fHuishouden;
    std::vector<VerzendHistorieT> fRecords;
};

class KTOVerstuurControllerT
{
public:
    KTOVerstuurControllerT(KTODienstenT aDiensten, KTOHuishoudenT aHuishouden, QWidget *aParent);
    ~KTOVerstuurControllerT();
    // Names, addresses and the choice; starts the survey-list load.
    void vul();
    void Show();
    // "Versturen": asks, checks, starts the send and closes the dialog.
    // Raises ETarvoError on a missing name or address.
    void verstuur();
    TfrmKTOVersturen *form() const { return fForm; }
    KTOGerichtAanT gerichtAan() const;

private:
    KTODienstenT fDiensten;
    KTOHuishoudenT fHuishouden;
    QPointer<QWidget> fEigenaar;
    QPointer<TfrmKTOVersturen> fForm;
};

class KTOCriteriaLijstControllerT
{
public:
    KTOCriteriaLijstControllerT(KTODienstenT aDiensten, const VerzendHistorieT &aRecord, QWidget *aParent);
    ~KTOCriteriaLijstControllerT();
    void vul();
    void Show();
    TfrmKTOCriteriaLijst *form() const { return fForm; }

private:
    KTODienstenT fDiensten;
    VerzendHistorieT fRecord;
    QPointer<TfrmKTOCriteriaLijst> fForm;
};

class KTOResultatenControllerT
{
public:
    // Asks where to save the results and saves them there; opens the file
    // afterwards when asked. Raises ETarvoError without a subscription;
    // shows the service's failures itself. True when a file was saved.
    static bool Download(const KTODienstenT &aDiensten, bool anOpenen, QWidget *aParent);
};
