#pragma once

// UV.91, the Yarden result: the total cost of the funeral the adviser put
// together and what insuring it costs, as a single premium or as a premium
// per month, quarter or year paid to 65 or 85. A calculation that is not
// suitable for Yarden (a specialist's treatment with cancer or a heart
// attack) shows only why. The fixed texts on the tax treatment close the
// page.

#include "modules/funeral/UitvaartPagina.h"
#include "ui/adapters/UitvaartControlAdapters.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QStringList>

class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class QComboBox;
class QGroupBox;
class QLabel;
class UitvaartDataT;

class TfrmEndUitvaart : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmEndUitvaart(QWidget *aParent = nullptr);

    // The memo lines; the last line of the first is the tax authority's
    // address.
    static QStringList FiscaleAftrekbaarheid();
    static QStringList FiscaleClausule();

    QLabel *Label1;     // the suitability message
    QLabel *lblTotaal;  // "De totale kosten ..."
    QLabel *Label7;     // the total cost
    QWidget *pnlPremie; // the periodic premium lines
    QComboBox *cmbUitvaartPremieTermijn;
    QLabel *Label8; // the periodic premium
    QComboBox *cmbUitvaartPremieTotLeeftijd;
    QWidget *pnlKoopsom; // the single-premium line
    QLabel *Label10;     // the single premium
    QGroupBox *grpAftrekbaarheid;
    QGroupBox *grpClausule;
};

class UitvaartEndViewPlaneT : public ViewPlaneT
{
public:
    UitvaartEndViewPlaneT();
    TfrmEndUitvaart &Form() const { return *fForm; }
    CaptionControlAdapterT *Melding = nullptr;
    UitvaartPremieTermijnControlAdapterT *PremieTermijn = nullptr;
    UitvaartPremieTotLeeftijdControlAdapterT *PremieTotLeeftijd = nullptr;

private:
    TfrmEndUitvaart *fForm;
};

class UitvaartEndPageControllerT : public UitvaartPaginaT
{
public:
    static inline const QString kOngeschikt = QStringLiteral(
        "Yarden Uitvaartverzekering is geen geschikt product.\rBespreek met uw adviseur andere mogelijkheden.");

    UitvaartEndViewPlaneT &Plane() { return static_cast<UitvaartEndViewPlaneT &>(GetView().Plane()); }

    // Computes and shows the premium of the policy's calculation for the
    // client's date of birth (the situation's client); an unsuitable
    // calculation shows only the message.
    void SetData(UitvaartVerzekeringDataT &aPolis, HuidigeSituatieDataT &aSituatie,
                 HypotheekBerekeningItemDataT *aBerekening);
    // The choices into the calculation, the premiums into the policy and
    // its first insured (added when there is none).
    void StoreData();

    double Koopsom() const { return fKoopsom; }
    double PeriodiekePremie() const { return fPeriodiek; }

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    // Unsuitable for Yarden: a specialist's treatment (Ja) with cancer or a
    // heart attack (Ja).
    static bool Ongeschikt(const UitvaartDataT &aBerekening);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    UitvaartDataT &berekening() const;
    TDateTime geboortedatum() const;
    void berekenPeriodiek();

    HuidigeSituatieDataT *fSituatie = nullptr;
    double fKoopsom = 0;
    double fPeriodiek = 0;
};
