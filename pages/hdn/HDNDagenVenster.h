#pragma once

// The frame of the HDN history window and the offer forwarding window: a
// list of days on the left ("Alles" first, then the days newest first), a
// scroll box of cards on the right that the window rebuilds as a whole for
// the chosen day, and "&Sluiten" with a hidden "Toon details" below.

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class HDNDagenVensterT : public QDialog
{
    Q_OBJECT
public:
    explicit HDNDagenVensterT(QWidget *aParent = nullptr);

    QListWidget *ListBox1() const { return fDagen; }
    QScrollArea *ScrollBox1() const { return fScrollBox; }
    QPushButton *OKBtn() const { return fOK; }
    QPushButton *ToonDetailsBtn() const { return fToonDetails; }

    // The cards in the scroll box, top to bottom.
    QList<QWidget *> kaarten() const;
    // Empties the day list and fills it: "Alles", then the day keys (sorted
    // as text, each once) from the last to the first, each shown from its
    // character aVanaf on (at most 50); "Alles" selected.
    void vulDagen(const QStringList &someDagen, int aVanaf = 0);
    // The selected day's text; empty when none.
    QString gekozenDag() const;

    // Adds a card at the bottom of a window's scroll box, and the number of
    // cards it holds.
    static void voegKaartToe(QScrollArea *aScrollBox, QWidget *aKaart);
    static int aantalKaarten(const QScrollArea *aScrollBox);

protected:
    // Frees every card and hides the scroll box while the window rebuilds.
    void leegKaarten();
    void voegKaartToe(QWidget *aKaart) { voegKaartToe(fScrollBox, aKaart); }
    void toonKaarten();
    // The rebuild for the chosen day.
    virtual void kiesDag() = 0;

private:
    QListWidget *fDagen;
    QScrollArea *fScrollBox;
    QPushButton *fOK;
    QPushButton *fToonDetails;
};
