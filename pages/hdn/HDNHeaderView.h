#pragma once

// The header page of the HDN process ("HDN.2"): the free header lines and
// the receivers of a copy, the general application data, Welke FD's extra
// fields, the quotation-rate kind, the commission per loan part, the
// provisional offer and the current loan-part numbers. Its controller
// belongs to the HDN process and binds these adapters to the dossier.

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>

class TfrmHDNHeader : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHDNHeader(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class HDNHeaderViewPlaneT : public ViewPlaneT
{
public:
    HDNHeaderViewPlaneT();
    TfrmHDNHeader &Form() const { return *fForm; }

    std::array<StringControlAdapterT *, 5> Tekstregels{};
    StringControlAdapterT *HDNNrOntvangerKPG;
    StringControlAdapterT *OntvangernaamKPG;
    StringControlAdapterT *HDNNrOntvangerRKPG;
    StringControlAdapterT *OntvangernaamRKPG;
    BooleanControlAdapterT *AlgVoorwaarden;
    EnumerationControlAdapterT *AfwKlantProfiel;
    StringControlAdapterT *INGCalculatiecode;
    CaptionControlAdapterT *INGCalculatiecodeLabel;
    ContainerControlAdapterT *WelkeFDGroep;
    EnumerationControlAdapterT *Adviesmatch;
    BooleanControlAdapterT *AdviesmatchOverule;
    EnumerationControlAdapterT *Uitbetaling;
    EnumerationControlAdapterT *BeloningVariant;
    EnumerationControlAdapterT *OfferteRenteType;
    EnumerationControlAdapterT *VoorlopigeOfferte;
    StringControlAdapterT *VoorlopigeOfferteNummer;
    CaptionControlAdapterT *VoorlopigeOfferteNummerLabel;
    DateTimeControlAdapterT *VoorlopigeOfferteDatum;
    ContainerControlAdapterT *HuidigeLeningdelenGroep;
    std::array<StringControlAdapterT *, 4> HuidigLeningdeelNr{};
    std::array<CaptionControlAdapterT *, 4> HuidigLeningdeelNrLabel{};

    // The commission amount of loan part aIndex (0 to 4); none otherwise.
    FloatControlAdapterT *GetProvisiebedragLD(int aIndex) const;
    // The Welke FD group and its four adapters together.
    virtual void ShowWelkeFD(bool aZichtbaar);

private:
    TfrmHDNHeader *fForm;
    std::array<FloatControlAdapterT *, 5> fProvisiebedragLD{};
};
