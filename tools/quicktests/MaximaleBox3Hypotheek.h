#pragma once

// Quick test S.14a "Sneltoets maximale consumptieve hypotheek": what a
// household can borrow in box 3 on its income, after an existing box-1
// mortgage and its credits. "Berekenen" validates first and shows the
// amount of BerekenConsumptieveRuimte (ConsumptieveRuimte.h), never below
// € 0,-. The inputs are kept per user in "ServiceBox3_" + user + ".ini",
// written only by "Sluiten" (or Escape).

#include "tools/quicktests/ConsumptieveRuimte.h"
#include "tools/quicktests/SneltoetsControls.h"

class EuroControlT;
class QCheckBox;
class QLabel;
class QPushButton;

class TfrmMaximaleBox3Hypotheek : public SneltoetsVensterT
{
    Q_OBJECT
public:
    explicit TfrmMaximaleBox3Hypotheek(QWidget *aParent = nullptr);

    void InitInvoer();
    void LoadInvoer();
    bool SaveInvoer();
    // The validation, its messages shown; true when the calculation may run.
    bool CheckInvoer();
    void chkPartnerClick();
    // "Berekenen": validation, then the amount in lblBox3.
    void BtnBerekenClick();
    void btnCloseClick() override;

    ConsumptieveWaardenT Waarden() const;
    void ZetWaarden(const ConsumptieveWaardenT &aWaarden);

    void setOmgeving(ConsumptieveOmgevingT anOmgeving) { fOmgeving = std::move(anOmgeving); }
    void setInstellingenBestand(const QString &aBestand) { fInstellingenBestand = aBestand; }
    const QString &InstellingenBestand() const { return fInstellingenBestand; }

    EuroControlT *edtClientInkomen = nullptr;
    EuroControlT *edtPartnerInkomen = nullptr;
    EuroControlT *edtClientAlimentatie = nullptr;
    EuroControlT *edtPartnerAlimentatie = nullptr;
    QCheckBox *chkbx65plusClient = nullptr;
    QCheckBox *chkbx65plusPartner = nullptr;
    QCheckBox *chkPartner = nullptr;
    EuroControlT *edtClientDK = nullptr;
    EuroControlT *edtClientAK = nullptr;
    QLineEdit *edtHypolooptijd = nullptr;
    SneltoetsRenteEditT *edtVasteRente = nullptr;
    EuroControlT *edtBox1 = nullptr;
    SneltoetsRenteEditT *edtRenteBox1 = nullptr;
    QLabel *lblBox3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *BtnBereken = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    void showEvent(QShowEvent *anEvent) override;

private:
    ConsumptieveOmgevingT fOmgeving;
    QString fInstellingenBestand;
};
