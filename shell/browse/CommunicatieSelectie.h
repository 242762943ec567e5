#pragma once

// The window "Geldverstrekker Communicatie": one row per lender with a
// button per channel ("Rechtstreeks", "Via een HK", one per named head
// office, "Later Kiezen"); a click makes its caption the lender's choice at
// once and colours the row's buttons.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

class CommunicatieKeuzeHandlerT;
class QPushButton;
class QWidget;

class TfrmCommunicatieSelectie : public QDialog
{
    Q_OBJECT
public:
    TfrmCommunicatieSelectie(CommunicatieKeuzeHandlerT &aHandler, QWidget *aParent = nullptr);

    // The colours, each a base colour raised in luminance on the 0-240 scale.
    static QColor KleurGekozen();
    static QColor KleurAnder();
    static QColor KleurRij(int anIndex);
    static QColor VerhoogLuminantie(const QColor &aKleur, int aStap);

    int rijCount() const { return int(fRijen.size()); }
    // The buttons of a row, left to right.
    QList<QPushButton *> knoppen(int aRij) const;
    QPushButton *btnOK() const { return fOK; }
    QPushButton *btnAnnuleren() const { return fAnnuleren; }

private:
    void kies(int aRij, QPushButton *aKnop);

    CommunicatieKeuzeHandlerT &fHandler;
    QList<QWidget *> fRijen;
    QList<QList<QPushButton *>> fKnoppen;
    QPushButton *fOK;
    QPushButton *fAnnuleren;
};

// Installs the window as the handler's (CommunicatieKeuzeHandlerT::ShowKeuze).
void InstalleerCommunicatieSelectie();
