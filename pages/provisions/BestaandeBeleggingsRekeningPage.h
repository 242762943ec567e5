#pragma once

// "BBR.1": an existing investment account ("bestaande beleggingsrekening").
// The page edits one account of the existing provisions (item <index> of the
// investment-account list): owner, company and product, target capital,
// current value, fiscal regime (box 1 own-home investment right or box 3),
// the periodic deposit, start and duration, funds with their percentages,
// expected returns and the pledge to a loan part. Accounts of "ING Bank" are
// entered with one of four ING products and one fund from the product's
// family instead of a free product name and four free funds. The
// construction shows a linked account again, read-only, through the view
// operations below.

#include "pages/provisions/BestaandePolisBasePage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>

class BeleggingsrekeningDataT;
class QLabel;

class TfrmBestaandeBeleggingsRekening : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBestaandeBeleggingsRekening(QWidget *aParent = nullptr);

    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *lblGekoppeld;

    static const QString kGekoppeld;

private:
    PageFormControlsT fControls;
};

class BestaandeBeleggingsRekeningViewPlaneT : public ViewPlaneT
{
public:
    BestaandeBeleggingsRekeningViewPlaneT();
    TfrmBestaandeBeleggingsRekening &Form() const { return *fForm; }

    // The fields in the order the view registers them (the order of the
    // mandatory-field check).
    EigenaarControlAdapterT *eigenaar;                 // 1
    FloatControlAdapterT *einddoel;                    // 2
    StringControlAdapterT *rekeningnummer;             // 3
    StringControlAdapterT *productnaam;                // 4
    StringControlAdapterT *maatschappij;               // 5
    FloatControlAdapterT *afkoopwaarde;                // 6
    FiscaleBehandelingKVControlAdapterT *fiscaal;      // 7
    FloatControlAdapterT *premie;                      // 8
    TermijnControlAdapterT *termijn;                   // 9
    DateTimeControlAdapterT *ingangsdatum;             // 10
    FloatControlAdapterT *geschatDoelkapitaal;         // 11
    IntegerControlAdapterT *looptijd;                  // 12
    IntegerControlAdapterT *looptijdMnd;               // 13
    FloatControlAdapterT *laagste;                     // 14
    FloatControlAdapterT *hoogste;                     // 15
    BooleanControlAdapterT *jaaroverzicht;             // 16
    std::array<StringControlAdapterT *, 4> fondsNaam;  // 17-20
    std::array<IntegerControlAdapterT *, 4> fondsPerc; // 21-24
    ContainerControlAdapterT *fondsen;                 // 25
    FloatControlAdapterT *bruto;                       // 26
    FloatControlAdapterT *netto;                       // 27
    CaptionControlAdapterT *gekoppeldCaption;          // 28
    StringControlAdapterT *verpand;                    // 29
    StringControlAdapterT *ingProduct;                 // 30
    ContainerControlAdapterT *ingBeleggersGroep;       // 31
    ContainerControlAdapterT *ingFondsenmixGroep;      // 32
    StringControlAdapterT *ingBeleggersFonds;          // 33
    StringControlAdapterT *ingFondsenmixFonds;         // 34
    ContainerControlAdapterT *fondsKeuze;              // 35

    // Fields 1 to 24, 26, 27 and 29 read-only, the annual-statement box
    // disabled, the footer shown.
    void SetReadOnly();
    void ShowLinkedFooter(bool anOn);

private:
    TfrmBestaandeBeleggingsRekening *fForm;
};

class BestaandeBeleggingsRekeningPageControllerT : public BestaandePolisBasePageT
{
public:
    explicit BestaandeBeleggingsRekeningPageControllerT(int anIndex);
    ~BestaandeBeleggingsRekeningPageControllerT() override;

    BestaandeBeleggingsRekeningViewPlaneT &Plane()
    {
        return static_cast<BestaandeBeleggingsRekeningViewPlaneT &>(GetView().Plane());
    }

    void SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                 AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner,
                 bool aTweedeHypotheekOfVerhogen);
    void SetProcesData(const BestaandePolisDataT &aData) override;
    void TransferData(bool aLaden) override;
    BeleggingsrekeningDataT *Rekening() const { return fRekening; }

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    static const QString kTitel;
    static const QString kING;
    static const QStringList &INGProducten();
    static const QStringList &INGBeleggersFondsen();
    static const QStringList &INGFondsenmixFondsen();
    static const QString kSomFondsen;
    static const QString kBEWVoor2008;
    // The message of a fund percentage without a name (row 1 to 4).
    static QString FondsNaamMelding(int aRij);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool isING();
    bool beleggersFamilie();
    bool fondsenmixFamilie();
    void toonINGofVrij();
    void ingangsdatum();
    void maatschappij();
    void ingProduct();
    void ingFonds(const StringControlAdapterT &aLijst);
    void fiscaal();
    void termijn();
    PolisFondsRijenT fondsRijen();

    BeleggingsrekeningDataT *fRekening = nullptr;
};
