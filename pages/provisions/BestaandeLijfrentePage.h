#pragma once

// "BLV.1": an existing annuity that is still being built up, as an annuity
// insurance ("lijfrenteverzekering") or, on the same view with other
// captions, a bank annuity account ("bancaire lijfrente"). The page edits
// one annuity of the household's annuity list (see LijfrenteKeuze.h): owner,
// component, product and company, start and end, purchase sum and premium
// with their term, the origin of the purchase sum, the cover at death, the
// expected return and the end capital, for which it offers an indication.
// Storing marks the annuity as built up, of the bank or the insurer, and
// sets its fiscal regime from the origin and the start year.

#include "core/catalogue/SavingsInvestmentEnums.h"
#include "pages/provisions/BestaandeLijfrenteBasePage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class QPushButton;

using HerkomstKoopsomControlAdapterT = EnumerationControlAdapterOfT<HerkomstKoopsomEnumerationT>;
using LijfrenteOverlijdenDekkingControlAdapterT =
    EnumerationControlAdapterOfT<LijfrenteOverlijdenDekkingEnumerationT>;
using OpbouwTermijnControlAdapterT = EnumerationControlAdapterOfT<OpbouwTermijnEnumerationT>;

// The indication of the end capital of a build-up: the purchase sum grown
// at the return over the days to the end, plus the premiums built up over
// whole years of terms.
struct LijfrenteIndicatieT
{
    double koopsom = 0;      // the purchase sum
    double premie = 0;       // the premium per term
    double rendement = 0;    // the yearly return in percent
    int termijnenPerJaar = 0; // 1, 2, 4 or 12; 0 without premium terms
    TDateTime ingang = 0;
    TDateTime einde = 0;

    // The premium terms: whole years (months between the dates, days
    // ignored, over 12, a half to the even neighbour) times the terms a year.
    int Termijnen() const;
    double KoopsomDeel() const;
    double PremieDeel() const;
    double Eindkapitaal() const { return KoopsomDeel() + PremieDeel(); }
};

class TfrmBestaandeLijfrente : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBestaandeLijfrente(QWidget *aParent = nullptr);

    const PageFormControlsT &Controls() const { return fControls; }
    QPushButton *btnIndicatie;
    QLabel *lblLeeftijd;

    static const QString kIndicatieHint;

private:
    PageFormControlsT fControls;
};

class BestaandeLijfrenteverzekeringenViewPlaneT : public ViewPlaneT
{
public:
    BestaandeLijfrenteverzekeringenViewPlaneT();
    TfrmBestaandeLijfrente &Form() const { return *fForm; }

    // The fields in the order the view registers them (the order of the
    // mandatory-field check).
    EigenaarControlAdapterT *verzekerden;                    // 1
    DateTimeControlAdapterT *ingangsdatum;                   // 2
    FloatControlAdapterT *premie;                            // 3
    FloatControlAdapterT *koopsom;                           // 4
    DateTimeControlAdapterT *einddatum;                      // 5
    FloatControlAdapterT *eindkapitaal;                      // 6
    HerkomstKoopsomControlAdapterT *herkomst;                // 7
    LijfrenteOverlijdenDekkingControlAdapterT *dekking;      // 8
    FloatControlAdapterT *kapitaalBijOverlijden;             // 9
    FloatControlAdapterT *percentageBijOverlijden;           // 10
    OpbouwTermijnControlAdapterT *termijn;                   // 11
    BooleanControlAdapterT *box3;                            // 12
    FloatControlAdapterT *rendement;                         // 13
    ActionControlAdapterT *indicatie;                        // 14
    CaptionControlAdapterT *leeftijd;                        // 15
    StringControlAdapterT *product;                          // 16
    StringControlAdapterT *polisnummer;                      // 17
    StringControlAdapterT *productnaam;                      // 18
    StringControlAdapterT *maatschappij;                     // 19

private:
    TfrmBestaandeLijfrente *fForm;
};

class BestaandeLijfrenteverzekeringPageControllerT : public BestaandeLijfrenteBasePageT
{
public:
    explicit BestaandeLijfrenteverzekeringPageControllerT(int anIndex);

    BestaandeLijfrenteverzekeringenViewPlaneT &Plane()
    {
        return static_cast<BestaandeLijfrenteverzekeringenViewPlaneT &>(GetView().Plane());
    }

    // Takes the annuity of this page, prepares the lists and loads it.
    void SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                 AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner);
    void SetProcesData(const BestaandePolisDataT &aData) override;
    // With aLaden the controls show the annuity, else the annuity takes the
    // controls and its kind flags, product id and fiscal regime.
    void TransferData(bool aLaden) override;

    // Fills "Eindkapitaal" with the indication of the page's figures.
    void BerekenIndicatieEindkapitaal();

    void Activate() override;
    bool Validate() override;

    static const QString kTitel;
    static const QString kKiesComponent;
    static const QString kPremieVoorTermijn;
    static const QString kPremieOfKoopsom;
    static const QString kAankoopInToekomst;
    static const QString kEindeVoorAankoop;

protected:
    BestaandeLijfrenteverzekeringPageControllerT(BestaandePolisSoortT aSoort, int anIndex);
    std::unique_ptr<WizardPageViewT> CreateView() override;

    // The kind of annuity this page edits and the product id it stores.
    virtual LijfrenteSoortT LijfrenteSoort() const { return LijfrenteSoortT::Verzekering; }
    virtual QString ProductID() const;
    // Steps 1 to 3 of the entry: the annuity, the data, the owner choice.
    void Neem(HuidigeSituatieDataT *aHuidigeSituatie,
              AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner);
    StringControlAdapterT &Component() override { return *Plane().product; }
    void Regels(ControlAdapterT *anAdapter) override;

private:
    VeldKoppelingenT velden();
    void indicatieKnop();
    void component();
    void dekking();
};

class BestaandeBancaireLijfrentePageControllerT : public BestaandeLijfrenteverzekeringPageControllerT
{
public:
    explicit BestaandeBancaireLijfrentePageControllerT(int anIndex);

    // The bank page's entry, called instead of SetData.
    void SetBancaireData(HuidigeSituatieDataT *aHuidigeSituatie,
                         AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner);
    void SetProcesData(const BestaandePolisDataT &aData) override;
    void Activate() override;

    static const QString kTitel;

protected:
    LijfrenteSoortT LijfrenteSoort() const override { return LijfrenteSoortT::Bancair; }
    QString ProductID() const override;
};
