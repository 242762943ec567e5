#pragma once

// The controller of the header page of the HDN process ("HDN.2"): loads and
// stores the header lines, the return mailboxes, the calculation's
// application data, the rate kind and commission of every loan part and the
// current loan-part numbers, and on each showing proposes the lender's
// remarks in the header lines and sets which fields the arrangement asks.

#include "pages/hdn/HDNHeaderView.h"
#include "pages/hdn/HDNPaginaDiensten.h"
#include "pages/support/PlanePageController.h"

class HDNHeaderDataT;
class HDNHeaderItemFieldT;
class HSKoopFieldT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;

namespace HDNHeaderTeksten {
inline const QString kNettoHypotheek = QStringLiteral("Er is sprake van een netto hypotheek.");
inline const QString kActiecode198 = QStringLiteral("actiecode 198");
inline const QString k2plusX = QStringLiteral("2plusX rente / deelnemer van X");
} // namespace HDNHeaderTeksten

// The remark on the loan parts of the current mortgage that move along:
// parts 1 to 4 exist (aBestaat) and move (aVerhuist). Empty when none moves.
QString HDNMeeverhuisOpmerking(const std::array<bool, 4> &aBestaat, const std::array<bool, 4> &aVerhuist);

// The header lines with the remark on the moving parts brought up to date:
// a remark of an earlier choice of parts is replaced by aOpmerking (or taken
// out, the lines after it moving up, when aOpmerking is empty), and a remark
// not yet there goes into the first empty line. The adviser's own lines stay.
std::array<QString, 5> HDNRegelsMetMeeverhuisOpmerking(std::array<QString, 5> someRegels, const QString &aOpmerking);

class HDNHeaderPageControllerT : public PlanePageControllerT<HDNHeaderViewPlaneT>
{
public:
    explicit HDNHeaderPageControllerT(HDNPaginaDienstenT aDiensten = {});

    void LoadFromModel(HDNHeaderItemFieldT *aHeader, NewDossierDataT *aDossier);
    void StoreToModel(HDNHeaderItemFieldT *aHeader, NewDossierDataT *aDossier);
    // aRichting 1: model to controls; 0: controls to model.
    void TransferFields(HDNHeaderViewPlaneT &aView, HDNHeaderDataT &aHeader, NewDossierDataT &aDossier, int aRichting);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The current home whose loan-part numbers the page shows.
    static HSKoopFieldT &NummerWoning(HuidigeSituatieDataT &aSituatie, const HypotheekBerekeningItemDataT &aBerekening);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    HypotheekBerekeningItemDataT *berekening() const;
    void voorstellen(HypotheekBerekeningItemDataT &b, const HDNPaginaDienstenT &d);
    void complexiteit();
    void voorlopigeOfferte(bool aLeegMaken);

    HDNPaginaDienstenT fDiensten;
    NewDossierDataT *fDossier = nullptr;
    HDNHeaderItemFieldT *fHeader = nullptr;
};
