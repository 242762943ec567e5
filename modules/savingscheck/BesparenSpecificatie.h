#pragma once

// Page BESP.1, "Besparen specificatie": the main page of the savings check.
// The adviser chooses what to do (solar panels, fixed costs, personal or
// business bank packages) and, for the fixed costs, which cost groups go
// into the savings report. Per ticked cost group the page shows the current
// yearly cost (computed from the savings report, read-only), the yearly
// saving the adviser types and the new yearly total, with grand totals and
// percentages. Everything it decides lives in the dossier: the four choice
// booleans and item 0 of "Besparingen" with its savings-report text, which
// the page rewrites at every change.

#include "pages/support/PlanePageController.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class BespaarRapportXML;
class BesparingDataT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

// A cost row of the page: its check box, where its yearly cost comes from
// in the savings report, and the report values of its saving, new total
// and date stamps.
struct BesparenKostenRijT
{
    struct PostT
    {
        int bedrag;  // amount per term
        int termijn; // term index (list L1)
    };
    const char *sleutel; // control names end in it
    const char *tekst;   // the check box's text
    // The group flags the check box writes (contents writes two).
    std::vector<int> vlaggen;
    // Summed; for TV the first post alone counts when it is above 0.
    std::vector<PostT> posten;
    bool alleenEersteAlsGevuld;
    int besparing;
    int nieuw;
    int laatsteWijziging;
    int eersteInvoer;
};

// The eleven cost rows in the order of the page.
const std::vector<BesparenKostenRijT> &BesparenKostenRijen();

class TfrmBesparenSpecificatie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBesparenSpecificatie(QWidget *aParent = nullptr);

    QGroupBox *grpGebruiken;
    QGroupBox *grpRapport;
    QCheckBox *chkbxZonnepanelen;
    QCheckBox *chkbxKostenLasten;
    QCheckBox *chkbxBankpakketten;
    QCheckBox *chkbxBankpakkettenZakelijk;
    QLabel *lblKopTotaleKosten;
    QLabel *lblKopBesparingen;
    QLabel *lblKopNieuwTotaal;
    QLabel *lblKopPercentage;
    QWidget *edtBespZonnepanelen;
    QWidget *edtNieuwZonnepanelen;
    QLabel *lblPercZonnepanelen;
    QLabel *lblTotaleKostenLasten;
    QWidget *edtTotKostenLasten;
    QWidget *edtBespKostenLasten;
    QWidget *edtNieuwKostenLasten;
    QLabel *lblPercKostenLasten;
    QWidget *edtBespBankpakketten;
    QWidget *edtNieuwBankpakketten;

    QCheckBox *chkbxWonen;
    QWidget *edtPremieWoonpakket;
    QLabel *lblPremieWoonpakket;
    QComboBox *cmbxTermijnWoonpakket;
    QLabel *lblTermijnWoonpakket;
    QCheckBox *chkbxLetselschade;
    // Per cost row: check box, date label, current cost, saving, new total.
    struct RijT
    {
        QCheckBox *vink;
        QLabel *datum;
        QWidget *huidig;
        QWidget *besparing;
        QWidget *nieuw;
    };
    std::vector<RijT> Rijen;

private:
    QWidget *bedrag(const QString &aNaam, QWidget *aOuder);
};

class BesparenSpecificatieViewPlaneT : public ViewPlaneT
{
public:
    BesparenSpecificatieViewPlaneT();
    TfrmBesparenSpecificatie &Form() const { return *fForm; }

    ContainerControlAdapterT *grpRapport;
    BooleanControlAdapterT *chkbxZonnepanelen;
    BooleanControlAdapterT *chkbxKostenLasten;
    BooleanControlAdapterT *chkbxBankpakketten;
    BooleanControlAdapterT *chkbxBankpakkettenZakelijk;
    CaptionControlAdapterT *lblKopBesparingen;
    CaptionControlAdapterT *lblKopNieuwTotaal;
    CaptionControlAdapterT *lblKopPercentage;
    FloatControlAdapterT *edtBespZonnepanelen;
    FloatControlAdapterT *edtNieuwZonnepanelen;
    CaptionControlAdapterT *lblPercZonnepanelen;
    CaptionControlAdapterT *lblTotaleKostenLasten;
    FloatControlAdapterT *edtTotKostenLasten;
    FloatControlAdapterT *edtBespKostenLasten;
    FloatControlAdapterT *edtNieuwKostenLasten;
    CaptionControlAdapterT *lblPercKostenLasten;
    FloatControlAdapterT *edtBespBankpakketten;
    FloatControlAdapterT *edtNieuwBankpakketten;
    BooleanControlAdapterT *chkbxWonen;
    FloatControlAdapterT *edtPremieWoonpakket;
    StringControlAdapterT *cmbxTermijnWoonpakket;
    BooleanControlAdapterT *chkbxLetselschade;
    struct RijT
    {
        BooleanControlAdapterT *vink;
        CaptionControlAdapterT *datum;
        FloatControlAdapterT *huidig;
        FloatControlAdapterT *besparing;
        FloatControlAdapterT *nieuw;
    };
    std::vector<RijT> Rijen;

    // The five parts of "Wonen": contents, liability, travel, accident and
    // legal aid (the first five cost rows).
    static constexpr int kWoonDelen = 5;

private:
    TfrmBesparenSpecificatie *fForm;
};

class BesparenPageControllerT : public PlanePageControllerT<BesparenSpecificatieViewPlaneT>
{
public:
    BesparenPageControllerT();

    // Keeps dossier and calculation, loads the page and clears its
    // modified mark.
    void SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening);
    // Stores the page into the dossier.
    void GetData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // Called after every change has been stored: the following pages
    // depend on this page's choices (the process refreshes the buttons).
    std::function<void()> OnKeuzesGewijzigd;

    // The yearly amount of an amount per term (L1: 12, 4, 2, 1); 0 for an
    // empty or unreadable amount and for any other term.
    static double getJaarbedrag(const QString &anAmount, int aTermijn);
    // A cost row's current yearly cost from the savings report.
    static double JaarkostenVan(const BespaarRapportXML &aRapport, const BesparenKostenRijT &aRij);
    double getTotaalHuidig();
    double getTotaalBesparing();
    double getNieuwTotaal();
    QString getPercentageKostenLasten();
    QString getPercentageZonnepanelen();
    // p rounded to one decimal, half to even, as "p%" in the Dutch format.
    static QString PercentageTekst(double aDeel, double aGeheel);

private:
    enum class RichtingT { Laden, Bewaren };
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void TransferData(RichtingT aRichting);
    BesparingDataT *besparing() const;
    double electriciteit() const;
    void toonKoppen();
    void volgKostenLasten();
    void volgWonen();
    void volgRij(int aRij);
    void herberekenTotalen();
    void zetDatumLabel(int aRij, const BespaarRapportXML &aRapport);

    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    bool fBezig = false;
};
