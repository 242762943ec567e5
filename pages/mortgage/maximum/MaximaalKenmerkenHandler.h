#pragma once

// The behaviour of the tab "Productgerelateerde kenmerken" of page M.1: the
// list "Kies een arrangement" and the one panel it shows, the handler of
// every panel (labels, total, the rules of its options, writing the options
// into the calculation at once), loading the options with the page and
// storing them all again when the page is left, and the closing-cost
// warnings. The options, their effects and where they are kept are the
// tables of MaximaalKenmerken.h; the widgets are those of
// MaximaalKenmerkenForm.h.

#include "pages/mortgage/maximum/MaximaalKenmerken.h"

#include <QString>

#include <QObject>

#include <functional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class MaximaalCalculationResultInfoT;
class MaximaalKenmerkWidgetsT;
class QCheckBox;
class QComboBox;
class QListWidget;
class QWidget;

// What the tab uses outside itself.
struct MaximaalKenmerkDienstenT
{
    // The product database's numbered values (number, default); none: the
    // program's own.
    std::function<double(int, double)> waarde;
    // Whether the tab is the one shown: warnings only appear then.
    std::function<bool()> tabActief;
    // A warning through the page.
    std::function<void(const QString &)> meld;
    // The wizard's calculation changed (the WU panels).
    std::function<void()> gewijzigd;
};

class MaximaalKenmerkenT
{
public:
    MaximaalKenmerkenT(const MaximaalKenmerkWidgetsT &aWidgets, QListWidget *aLijst, MaximaalKenmerkDienstenT aDiensten);
    MaximaalKenmerkenT(const MaximaalKenmerkenT &) = delete;
    MaximaalKenmerkenT &operator=(const MaximaalKenmerkenT &) = delete;

    // Binds the calculation and loads every option, the rate-offer types
    // (rewriting the loan parts' codes of Aegon, HW and BLG), then runs
    // every handler once. The current situation gives the INV packages
    // their persons; without it nobody has a mortgage history.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, const HuidigeSituatieFieldT *aHuidigeSituatie);
    // Writes every option again, in the order the calculation expects.
    void GetData(HypotheekBerekeningItemDataT &aBerekening);

    // Fills the list: one entry per result whose arrangement has product
    // features, in result order.
    void BouwLijst(const MaximaalCalculationResultInfoT *aResultaten);
    // Hides every panel (activation).
    void VerbergPanelen();
    // Shows the one panel of the arrangement code; false when it has none.
    bool ArrangementGekozen(const QString &aCode);
    // The panel of the option or panel of that name runs its handler.
    void Verwerk(const KenmerkPaneelT &aPaneel);

    // The panel shown; none.
    const KenmerkPaneelT *Getoond() const { return fGetoond; }
    double Waarde(int anId, double aStandaard) const;

private:
    void verbind();
    void pasRegelsToe(const KenmerkOptieT &anOptie);
    void invRegels();
    void spiegel(const KenmerkOptieT &anOptie);
    void meldingen(const KenmerkPaneelT &aPaneel);
    int waardeVan(const KenmerkOptieT &anOptie) const;
    void zetWaarde(const KenmerkOptieT &anOptie, int aWaarde);
    void laad(const KenmerkOptieT &anOptie);
    void schrijf(const KenmerkOptieT &anOptie);
    void vulKeuze(QComboBox *aKeuze, KenmerkKeuzeLijstT aLijst);
    void zetOfferteRente(const char *aNaam, const OfferteRenteKeuzeT &aKeuze);
    INVInvoerT invInvoer() const;
    QCheckBox *vinkje(const char *aNaam) const;
    QWidget *widget(const char *aNaam) const;

    // The receiver of the widgets' signals: they stop reaching the tab when
    // it goes, also when the form stays a while longer.
    QObject fOntvanger;
    const MaximaalKenmerkWidgetsT &fWidgets;
    QListWidget *fLijst;
    MaximaalKenmerkDienstenT fDiensten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    const HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    const KenmerkPaneelT *fGetoond = nullptr;
    // Loading: handlers compute but the tab sends no warnings.
    bool fLaden = false;
};
