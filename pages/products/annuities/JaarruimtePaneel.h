#pragma once

// The room panel of the annuity build-up page ("Hulpberekening Jaarruimte /
// reserveringsruimte "): the annual room of this year from the insured's
// gross yearly income in the dossier, the reservation room of each of the
// seven years before it from the incomes the adviser types, and what this
// year's premiums may deduct: this year's room plus the reservation rooms
// copied down, the latter capped at this year's maximum.
//
// The build-up page places the panel on its form, tells it when it gets its
// data (which resets the four amounts) and when the insured changes, and
// shows the panel's help texts as page messages.

#include "pages/products/annuities/JaarruimteCalculator.h"

#include <QGroupBox>
#include <QString>

#include <array>
#include <functional>

class HuidigeSituatieDataT;
class QComboBox;
class QLabel;
class QPushButton;
class TQDWCustomNumEdit;

inline constexpr int kJaarruimtePaneelJaren = 7;

class JaarruimtePaneelT : public QGroupBox
{
    Q_OBJECT
public:
    explicit JaarruimtePaneelT(QWidget *aParent = nullptr);
    JaarruimtePaneelT(JaarruimteCalculatorT aCalculator, QWidget *aParent);

    // The page got its data: the dossier's persons and incomes (none
    // outside a dossier) and the insured (0 the client, else the partner).
    // The year list starts again at this year and every amount is forgotten.
    void NieuweGegevens(const HuidigeSituatieDataT *aSituatie, int aVerzekerde);
    // The page's insured changed; what was computed for the other person
    // is forgotten.
    void KiesVerzekerde(int aVerzekerde);

    // The panel's buttons and edits.
    void JaarGewijzigd();
    void BerekenRuimte();
    void KopieerRuimte();
    void Samenvatting();

    // "Bereken jaarruimte <this year>": what the amounts show while there is
    // nothing to show.
    QString prompt() const;
    // The amounts; -1 until computed.
    double getoondeRuimte() const { return fGetoondeRuimte; }
    double jaarruimteDitJaar() const { return fJaarruimteDitJaar; }
    double maxReserveringDitJaar() const { return fMaxReserveringDitJaar; }
    double benutteReservering() const { return fBenutteReservering; }

    // How the page shows a help text; a plain message by default.
    std::function<void(const QString &)> toonMelding;

    QComboBox *cmbxJaar = nullptr;
    TQDWCustomNumEdit *edtJaarinkomen = nullptr;
    TQDWCustomNumEdit *edtZelfstandig = nullptr;
    TQDWCustomNumEdit *edtInkomenOverig = nullptr;
    QPushButton *btnInkomenOverig = nullptr;
    TQDWCustomNumEdit *edtPensioenPremie = nullptr;
    QPushButton *btnPensioenPremie = nullptr;
    TQDWCustomNumEdit *edtAFactor = nullptr;
    QPushButton *btnBerekenJaarruimte = nullptr;
    QLabel *lblJaarruimte = nullptr;
    QLabel *lblJaarruimteBedrag = nullptr;
    QPushButton *btnKopieerRuimte = nullptr;
    QGroupBox *grpReserveringsruimte = nullptr;
    std::array<QLabel *, kJaarruimtePaneelJaren> lblJaarMin{};
    std::array<TQDWCustomNumEdit *, kJaarruimtePaneelJaren> edtJaarMin{};
    QLabel *lblJaarRuimteNuBedrag = nullptr;
    QLabel *lblMaxResRuimteNubedrag = nullptr;
    QLabel *lblMaxAftrekbaarPremiesBedrag = nullptr;

    static const QString kInkomenOverigHulp;
    static const QString kPensioenPremieHulp;

private:
    void bouw();
    void vergeetBedragen();
    void toonPrompt();
    void laadJaar();
    int jaarIndex() const;

    JaarruimteCalculatorT fCalculator;
    const HuidigeSituatieDataT *fSituatie = nullptr;
    int fVerzekerde = 0;
    double fGetoondeRuimte = -1;
    double fJaarruimteDitJaar = -1;
    double fMaxReserveringDitJaar = -1;
    double fBenutteReservering = -1;
};
