#pragma once

// The flow view of one application, "Communicatie tussen Tussenpersoon en
// Hoofdkantoor": the graph of its exchange history (the intermediary's
// events left, the head office's right) with the buttons to send, withdraw,
// edit and compare. The browse window's "Offertetraject..." opens it
// through the intermediary handler (ShowFlow). While it is open the poll
// watches only this dossier; a redraw (Refresh) rebuilds every history
// control from the dossier.

#include "reports/documents/DiffReporter.h"
#include "shell/browse/HKTPFlowGrafiek.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class HKTPDataT;
class HKTPTussenpersoonHandlerT;
class KantoorDataT;
class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TColorSpeedBtn;

// What the flow view uses outside itself; each replaceable in tests.
struct HKTPFlowDienstenT
{
    // The handler's sending and withdrawing of the application; both may
    // raise TPExceptionT or any other exception and change nothing then.
    std::function<void(BDEObjectTreeStorageT &, const QString &aHKId)> aanvragen;
    std::function<void(BDEObjectTreeStorageT &)> afmelden;
    // The received offer of the application.
    std::function<void(BDEObjectTreeStorageT &)> toonOfferte;
    std::function<KantoorDataT *()> kantoor;
    // The head office the channel choice names for the lender of the
    // dossier's first calculation; empty when none.
    std::function<QString(const HKTPDataT &)> gekozenHoofdkantoor;
    // The folder of the arrow and pin pictures.
    std::function<QString()> layoutMap;
    // The poll watches only this dossier, and again its whole list.
    std::function<void(const QString &aHypotheekId)> volgAlleen;
    std::function<void()> volgLijst;
    // Opens the mortgage wizard on the dossier through the program's opener,
    // which takes and releases the dossier's lock itself.
    std::function<void(const QString &aHypotheekId)> bewerken;
    // Shows the difference report (none: the report window).
    std::function<void(DiffItemListT, const QString &aLater, const QString &anEarlier)> toonVerschillen;
    // Runs the window modally (none: the program's form runner).
    std::function<int(QDialog &)> toonVenster;
};

class TfrmGrafHistorie : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGrafHistorie(QWidget *aParent = nullptr);

    QLabel *lblTitel() const { return fTitel; }
    QLabel *lblHoofdkantoor() const { return fHoofdkantoor; }
    QComboBox *cbHoofdkantoren() const { return fHoofdkantoren; }
    QPushButton *btnStopAanvraag() const { return fStop; }
    QPushButton *btnToonVerschil() const { return fVerschil; }
    QPushButton *btnBewerken() const { return fBewerken; }
    QPushButton *btnSluiten() const { return fSluiten; }
    // The surface the history controls are placed on.
    QWidget *grafiek() const { return fGrafiek; }

    // Asked before the window closes in any way; none: it closes.
    std::function<bool()> magSluiten;

    // Escape and the title bar's close end here.
    void reject() override;

private:
    QLabel *fTitel;
    QLabel *fHoofdkantoor;
    QComboBox *fHoofdkantoren;
    QScrollArea *fScroll;
    QWidget *fGrafiek;
    QPushButton *fStop;
    QPushButton *fVerschil;
    QPushButton *fBewerken;
    QPushButton *fSluiten;
};

class BaseHKTPFlowControllerT
{
public:
    explicit BaseHKTPFlowControllerT(HKTPFlowDienstenT aDiensten);
    virtual ~BaseHKTPFlowControllerT();
    BaseHKTPFlowControllerT(const BaseHKTPFlowControllerT &) = delete;
    BaseHKTPFlowControllerT &operator=(const BaseHKTPFlowControllerT &) = delete;

    // Builds the view of the storage, lets the poll watch only this dossier
    // and shows the window modally; afterwards the poll watches its list
    // again. A chosen "Bewerken" opens the wizard once the window is gone.
    void Show(BDEObjectTreeStorageT &aStorage);
    // Rebuilds the view from the dossier.
    void Refresh();

    void AanvraagNaarHK();
    void StopAanvraag();
    // Closes the window; while the application is not sent, only after "Ja".
    void Sluiten();
    virtual void Bewerken() = 0;
    virtual void ToonVerschil() = 0;

    TfrmGrafHistorie &Venster() const { return *fVenster; }
    const HKTPFlowGrafiekT &Grafiek() const { return fGrafiekData; }
    // The history buttons and the send button as they stand (control order).
    QList<QAbstractButton *> Knoppen() const;
    TColorSpeedBtn *VerzendKnop() const { return fVerzend; }
    int IngedrukteSnapshots() const;
    // The colours of the send and snapshot buttons.
    static constexpr unsigned kVerzendKleur = 0xA0A0FF; // red 255, green 160, blue 160
    static constexpr unsigned kSnapshotKleur = 0xFFFFFF;

protected:
    HKTPDataT &Dossier() const;
    BDEObjectTreeStorageT &Storage() const { return *fStorage; }
    const HKTPFlowDienstenT &Diensten() const { return fDiensten; }
    // The history items of the pressed snapshot buttons, in control order.
    QList<int> IngedrukteItems() const;
    // Asks when the status does not allow editing; false: stop.
    bool MagBewerken() const;
    // Closes the window and opens the wizard after it.
    void BewerkenNaSluiten();

private:
    void NewFlowButton(const HKTPFlowKnopT &aKnop);
    // The picture aNaam of the layout folder (installed from the program's
    // drawing when missing); empty without a folder.
    QPixmap flowPlaatje(const QString &aNaam) const;
    void voegPlaatjeToe(const QString &aNaam, int aLeft, int aTop, int aBreedte, int aHoogte);
    // The frame of the send and withdraw actions: busy cursor, errors in
    // "Mededeling", the view redrawn after success.
    void handeling(const std::function<void()> &aStap);
    void sluit();

    HKTPFlowDienstenT fDiensten;
    std::unique_ptr<TfrmGrafHistorie> fVenster;
    BDEObjectTreeStorageT *fStorage = nullptr;
    QString fHypotheekId;
    HKTPFlowGrafiekT fGrafiekData;
    QList<QPointer<QWidget>> fControls;
    QList<QPair<QPointer<QAbstractButton>, HKTPFlowKnopT>> fKnoppen;
    TColorSpeedBtn *fVerzend = nullptr;
    bool fSluitenToegestaan = false;
    bool fBewerkenGevraagd = false;
};

class HypotheekHKTPFlowControllerT : public BaseHKTPFlowControllerT
{
public:
    using BaseHKTPFlowControllerT::BaseHKTPFlowControllerT;
    void Bewerken() override;
    // Compares two versions of the dossier (see the window's description):
    // none pressed, the current data against the last snapshot; one, the
    // current data against it; more, the first pressed against the last.
    void ToonVerschil() override;
};

class SchadeHKTPFlowControllerT : public BaseHKTPFlowControllerT
{
public:
    using BaseHKTPFlowControllerT::BaseHKTPFlowControllerT;
    // The non-life wizard cannot be run from here yet: says so.
    void Bewerken() override;
    void ToonVerschil() override;
};

// The flow controller of a handler's kind of dossier.
std::unique_ptr<BaseHKTPFlowControllerT> NewFlowController(bool aSchade, HKTPFlowDienstenT aDiensten);

// The flow view of the storage on the handler: sending and withdrawing go
// through the handler, the rest through aDiensten.
void ShowFlow(HKTPTussenpersoonHandlerT &aHandler, BDEObjectTreeStorageT &aStorage, HKTPFlowDienstenT aDiensten);
