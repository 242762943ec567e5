#pragma once

// "BULU.1": an existing deferred annuity payout ("uitgestelde lijfrente
// uitkering"), an annuity bought with a purchase sum whose yearly payments
// start later. The page edits one annuity of the household's annuity list
// (see LijfrenteKeuze.h): the insured, the component, product and company,
// the insurance start, the payout's start, end, amount and rise, the
// transitions at death, the purchase sum and its origin, and the kind of
// annuity. Storing marks the annuity as a payout, paid yearly, and sets its
// fiscal regime from the origin and the year the payout starts.

#include "pages/provisions/BestaandeLijfrentePage.h"

using SoortLijfrenteControlAdapterT = EnumerationControlAdapterOfT<SoortLijfrenteEnumerationT>;

class TfrmBestaandeLijfrenteuitkering : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmBestaandeLijfrenteuitkering(QWidget *aParent = nullptr);

    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *lblLeeftijd;

private:
    PageFormControlsT fControls;
};

class BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT : public ViewPlaneT
{
public:
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT();
    TfrmBestaandeLijfrenteuitkering &Form() const { return *fForm; }

    // The fields in the order the view registers them (the order of the
    // mandatory-field check).
    DateTimeControlAdapterT *ingangVerzekering;          // 1
    DateTimeControlAdapterT *ingangUitkering;            // 2
    DateTimeControlAdapterT *eindeUitkering;             // 3
    FloatControlAdapterT *stijging;                      // 4
    FloatControlAdapterT *bedrag;                        // 5
    FloatControlAdapterT *overgangClient;                // 6
    FloatControlAdapterT *overgangPartner;               // 7
    EigenaarControlAdapterT *verzekerden;                // 8
    FloatControlAdapterT *koopsom;                       // 9
    HerkomstKoopsomControlAdapterT *herkomst;            // 10
    SoortLijfrenteControlAdapterT *soort;                // 11
    CaptionControlAdapterT *leeftijd;                    // 12
    StringControlAdapterT *product;                      // 13
    StringControlAdapterT *polisnummer;                  // 14
    StringControlAdapterT *productnaam;                  // 15
    StringControlAdapterT *maatschappij;                 // 16
    // The information button beside the kind of annuity.
    ActionControlAdapterT *infoSoort;

private:
    TfrmBestaandeLijfrenteuitkering *fForm;
};

class BestaandeUitgesteldeLijfrenteuitkeringPageControllerT : public BestaandeLijfrenteBasePageT
{
public:
    explicit BestaandeUitgesteldeLijfrenteuitkeringPageControllerT(int anIndex);

    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &Plane()
    {
        return static_cast<BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &>(GetView().Plane());
    }

    // Takes the annuity of this page, prepares the lists and loads it.
    void SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                 AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner);
    void SetProcesData(const BestaandePolisDataT &aData) override;
    // With aLaden the controls show the annuity, else the annuity takes the
    // controls, its kind flags, the yearly term and the fiscal regime.
    void TransferData(bool aLaden) override;

    void Activate() override;
    bool Validate() override;

    static const QString kTitel;
    static const QString kInfoSoort;
    static const QString kKiesComponent;
    static const QString kEindeVoorIngang;
    static const QString kIngangVoorVerzekering;
    static const QString kMaximumLeeftijd;
    static const QString kMinimumDuur;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    StringControlAdapterT &Component() override { return *Plane().product; }
    void Regels(ControlAdapterT *anAdapter) override;

private:
    VeldKoppelingenT velden();
    void component();
    void eigenaar();
    void soort();
};
