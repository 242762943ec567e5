#pragma once

// The offers a lender sent for an application that came from another
// intermediary, grouped by day, one card per offer; a card opens its offer
// and forwards it over HDN to that intermediary ("Doorsturen met HDN").
// After a forwarding a card for the forwarded copy joins the list, and both
// cards then open and forward the copy.

#include "hdn/exchange/HDNOfferte.h"
#include "hdn/exchange/HDNOfferteDoorsturen.h"
#include "pages/hdn/HDNDagenVenster.h"
#include "pages/hdn/HDNHistorieKaart.h"

class QPushButton;
class QScrollArea;
class QWheelEvent;

// What the forwarding window needs besides its openers.
struct OfferteDoorsturenDienstenT
{
    HDNVensterOpenersT openers;
    // The office that forwards.
    std::function<DoorsturendKantoorT()> kantoor;
    // Forwards one offer (StuurOfferteDoor with the program's database and
    // user); raises ETarvoError with the reason when it cannot.
    std::function<OfferteDoorgestuurdT(const OfferteDoorstuurOpdrachtT &, const DoorsturendKantoorT &)> doorsturen;
};

// A card's own copy of its offer's texts, which forwarding updates.
struct OfferteKaartTekstenT
{
    QString behandelaar;
    QString status;
    QString ophaaldatum;
    QString verzenderNaam;
    QString acceptatieDatum;
    QString geldigheidsDatum;
    QString offerteData;
    QString document;
    QString map;
    QString pad;
    QString hypotheekId;
    QString oudeVerzenderNr;
    int ontvangerNr = 0;
    QString ontvangerNaam;
    QString aanvraagVolgNr;
    int aanvraagVersie = 0;

    static OfferteKaartTekstenT van(const TOfferteData &aRij);
};

class TFramOfferteHistory : public HDNKaartT
{
    Q_OBJECT
public:
    enum RegelT
    {
        Behandelaar,
        Status,
        Ophaaldatum,
        Verzendernaam,
        Acceptatiedatum,
        Geldigheidsdatum,
        OfferteData,
        Document,
    };

    TFramOfferteHistory(const OfferteDoorsturenDienstenT &aDiensten, QWidget *aParent = nullptr);

    // Fills the card; the Ophaaldatum row only with aToonDatum. The card
    // keeps aScrollBox to add the card of a forwarded copy to.
    void Fill(const TOfferteData &aRij, bool aToonDatum, QScrollArea *aScrollBox, bool anAfwisselend);
    void OpenDocument();
    // Forwards the card's offer; on success adds the copy's card and tells
    // the adviser.
    void Doorsturen();

    QPushButton *btnOpen() const { return fOpen; }
    QPushButton *btnDoorsturenHDN() const { return fDoorsturen; }
    const OfferteKaartTekstenT &teksten() const { return fTeksten; }

private:
    void vulRegels(const OfferteKaartTekstenT &aTeksten, const QList<bool> &someZichtbaar);
    void plaats(bool aOpen, bool aDoorsturen);
    // The buttons of this card act for aEigenaar (the card of the copy's
    // original).
    void bindKnoppen(TFramOfferteHistory *anEigenaar);

    const OfferteDoorsturenDienstenT &fDiensten;
    OfferteKaartTekstenT fTeksten;
    QScrollArea *fScrollBox = nullptr;
    QPushButton *fOpen;
    QPushButton *fDoorsturen;
};

class TFrmOfferteDoorSturen : public HDNDagenVensterT
{
    Q_OBJECT
public:
    explicit TFrmOfferteDoorSturen(OfferteDoorsturenDienstenT aDiensten, QWidget *aParent = nullptr);

    static void Execute(const QString &aCaption, const QList<TOfferteData> &someRijen,
                        OfferteDoorsturenDienstenT aDiensten, QWidget *aParent = nullptr);

    void vul(const QList<TOfferteData> &someRijen);
    void ListBox1Click();
    // The wheel scrolls the system's wheel line count per step, one line at
    // a time; horizontally with Shift held.
    bool Scrollbox1MouseWheel(QWheelEvent *anEvent);

    QList<TFramOfferteHistory *> offerteKaarten() const;

protected:
    void kiesDag() override { ListBox1Click(); }
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    OfferteDoorsturenDienstenT fDiensten;
    QList<TOfferteData> fRijen;
};
