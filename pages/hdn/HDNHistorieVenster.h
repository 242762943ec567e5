#pragma once

// The HDN history of a calculation: every event of its HDN status history
// as a card with the event's details, grouped by day ("Alles" first, then
// the days newest first), newest card on top. A card whose event carries a
// document opens it: a file with its program, a web address in the
// browser.

#include "hdn/exchange/HDNOfferte.h"
#include "pages/hdn/HDNDagenVenster.h"
#include "pages/hdn/HDNHistorieKaart.h"

class QPushButton;

// One event's card.
class TFramHDNhistoryItem : public HDNKaartT
{
    Q_OBJECT
public:
    // The rows, in the order the card shows them.
    enum RegelT
    {
        Behandelaar,
        BerichtSoort,
        Status,
        SpecifiekeStatus,
        Ophaaldatum,
        Verzendernaam,
        Acceptatiedatum,
        Geldigheidsdatum,
        Financier,
        PlaatsNaam,
        KvKNummer,
        Kenmerk,
        ResponsOpBerichtSoort,
        OfferteData,
        Document,
        DocumentOmschrijving,
        Hypotheekgever,
        RedenAanlevering,
    };

    explicit TFramHDNhistoryItem(HDNVensterOpenersT anOpeners, QWidget *aParent = nullptr);

    // Fills the card from one event; the alternate flag picks the colour.
    void Fill(const THistoryData &aRij, bool anAfwisselend);
    // The action of "Open document".
    void OpenDocument();

    QPushButton *btnOpen() const { return fOpen; }
    const QString &documentPad() const { return fPad; }

private:
    HDNVensterOpenersT fOpeners;
    QPushButton *fOpen;
    QString fPad;
};

class THDNHistoryDlg : public HDNDagenVensterT
{
    Q_OBJECT
public:
    THDNHistoryDlg(HDNVensterOpenersT anOpeners, QWidget *aParent = nullptr);

    // Shows the events (oldest first, as the browse window sorted them)
    // modally under aCaption.
    static void Execute(const QString &aCaption, const QList<THistoryData> &someRijen, HDNVensterOpenersT anOpeners,
                        QWidget *aParent = nullptr);

    // Fills the day list and the cards of "Alles".
    void vul(const QList<THistoryData> &someRijen);
    // Rebuilds the cards for the selected day, newest first.
    void ListBox1Click();

    QList<TFramHDNhistoryItem *> kaartenVanDag() const;

protected:
    void kiesDag() override { ListBox1Click(); }

private:
    HDNVensterOpenersT fOpeners;
    QList<THistoryData> fRijen;
};
