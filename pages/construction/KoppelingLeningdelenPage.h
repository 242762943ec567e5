#pragma once

// Page kl.0 of a conversion ("omzetten"): ties each new loan part that has a
// loan product to the existing loan part it replaces. The adviser marked the
// existing parts to convert in the current situation; here each filled new
// part picks one of them (one existing part may be split over several new
// parts). Existing parts that are not converted are listed, disabled, as
// continuing unchanged. The choice is stored per new loan part as the
// number of the existing part (0 for a row of an unchanged part, empty when
// nothing was chosen). Whether a conversion is allowed is not checked; the
// page says so in four notes under its group.

#include "pages/construction/ConstructieProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class HSKoopFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

class TfrmKoppelingLeningdelen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmKoppelingLeningdelen(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    static constexpr int kRijen = 8;

private:
    PageFormControlsT fControls;
};

class KoppelingLeningdelenViewPlaneT : public ViewPlaneT
{
public:
    KoppelingLeningdelenViewPlaneT();
    TfrmKoppelingLeningdelen &getForm() const { return *fForm; }

    // Rows 1..8 at index 0..7: rows 1..5 belong to new loan parts 1..5, rows
    // 6..8 only show existing parts that continue unchanged.
    std::array<CaptionControlAdapterT *, TfrmKoppelingLeningdelen::kRijen> lblleningdeel{};
    std::array<StringControlAdapterT *, TfrmKoppelingLeningdelen::kRijen> cmbbxleningdeel{};

private:
    TfrmKoppelingLeningdelen *fForm;
};

// What the page asks outside itself: the name of a loan product by its code
// (empty when unknown); the program's default reads the product database.
struct KoppelingLeningdelenServicesT
{
    std::function<QString(const QString &aProduct)> leningNaam;
};

class KoppelingLeningdelenPageControllerT : public WizardPageControllerT
{
public:
    explicit KoppelingLeningdelenPageControllerT(KoppelingLeningdelenServicesT aServices = {});
    ~KoppelingLeningdelenPageControllerT() override;

    KoppelingLeningdelenViewPlaneT &Plane()
    {
        return static_cast<KoppelingLeningdelenViewPlaneT &>(GetView().Plane());
    }

    // Entering the page: keeps the calculation and the current situation.
    void LoadData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie);
    // Leaving it in either direction: the five choices into the model.
    void StoreData();

    void Activate() override;
    bool Validate() override;

    // 0: controls to the model, 1: model to the controls.
    void TransferOmzettingen(int aRichting);
    // The value (existing part number, 0 for an unchanged part) of the item
    // chosen in a row (1..8); -1 without a choice.
    int GekozenWaarde(int aRij) const;
    // Existing part aDeel is chosen in a visible row of rows 1..5.
    bool IsOmzettingGekozen(int aDeel) const;

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kNietOmgezet;
    static const QString kGeenSelectie;
    // "U heeft aangegeven bestaand leningdeel <k> te willen omzetten. ...".
    static QString NietGekozenMelding(int aDeel);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    HSKoopFieldT *woning() const;
    QString bestaandOmschrijving(int aDeel) const;
    void ShowNextNietOmgezet(int aRij);
    void FillOmzettingChoices(int aRij);
    void zetItems(int aRij, const QStringList &aTeksten, const QList<int> &aWaarden);

    KoppelingLeningdelenServicesT fServices;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    // The existing parts (1..4 at index 0..3) already placed or not to list.
    std::array<bool, 4> fGebruikt{};
    // The value of each item per row.
    std::array<QList<int>, TfrmKoppelingLeningdelen::kRijen> fWaarden;
};

// kl.0 in its slot of the construction: bound with the calculation and the
// current situation on entering, stored on leaving.
class KoppelingLeningdelenKindT : public KoppelingLeningdelenPageControllerT, public ConstructieKindT
{
public:
    using KoppelingLeningdelenPageControllerT::KoppelingLeningdelenPageControllerT;
    void BindConstructie(const ConstructieKindDataT &aData) override;
    void VerlaatConstructie(const ConstructieKindDataT &aData) override;
};
