#pragma once

// "Overige uitgaven" (U.1): the household's other yearly expenses on top of
// the net disposable income, budgeted not at all ("N.v.t."), by the household
// norms for its composition ("Reguliere huishouding") or by the adviser's own
// amounts ("Maatwerk"); 38 items in eleven groups, the household in pictures
// and the subtotals and totals per year and per month.

#include "model/ModelUitgaven.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <memory>
#include <vector>

class BlackboxNIBUDT;
class HuidigeSituatieDataT;
class ProductDb;
class QLabel;
class QPushButton;

using NIBUDkeuzeControlAdapterT = EnumerationControlAdapterOfT<NIBUDkeuzeEnumerationT>;

class TfrmUitgaven : public TbaseForm
{
    Q_OBJECT
public:
    static constexpr int kVolwassenen = 2;
    static constexpr int kKinderen = 5;
    static constexpr int kTotaalRijen = 4; // three subtotals and "TOTAAL"

    explicit TfrmUitgaven(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

    // The household pictures: the two adults, then the five children; the
    // position of the picture of ilFamily32 each shows is its property
    // "afbeelding".
    std::array<QLabel *, kVolwassenen + kKinderen> imgGezin{};
    // Per row of the totals: per year, per month.
    std::array<QLabel *, kTotaalRijen> lblPerJaar{};
    std::array<QLabel *, kTotaalRijen> lblPerMaand{};
    QPushButton *btnOpslaan = nullptr;

    static const QString kKeuze; // the name of the choice box
    static QString BedragNaam(const QString &aVeld) { return QStringLiteral("edt") + aVeld; }

private:
    PageFormControlsT fControls;
};

class UitgavenViewPlaneT : public ViewPlaneT
{
public:
    UitgavenViewPlaneT();
    TfrmUitgaven &Form() const { return *fForm; }
    NIBUDkeuzeControlAdapterT &Keuze() const { return *fKeuze; }
    // The amount of an item, by its position in UitgavenPosten().
    FloatControlAdapterT &Bedrag(int aPost) const { return *fBedragen.at(size_t(aPost)); }
    // The amount of the item with that model field.
    FloatControlAdapterT &Bedrag(const QString &aVeld) const;
    ActionControlAdapterT &Opslaan() const { return *fOpslaan; }

private:
    TfrmUitgaven *fForm;
    NIBUDkeuzeControlAdapterT *fKeuze;
    std::vector<FloatControlAdapterT *> fBedragen;
    ActionControlAdapterT *fOpslaan;
};

class UitgavenGegevensPageControllerT : public PlanePageControllerT<UitgavenViewPlaneT>
{
public:
    // The norms are read from aNormenDb, or from the program's product
    // database without one.
    explicit UitgavenGegevensPageControllerT(ProductDb *aNormenDb = nullptr);
    ~UitgavenGegevensPageControllerT() override;

    // The current situation (household, children, obligations).
    void SetData(HuidigeSituatieDataT *aSituatie) { fSituatie = aSituatie; }
    // The expenditure object into the controls: every item and the choice.
    void LoadData(AnalyseUitgavenDataT &aUitgaven);
    // The controls into the expenditure object, whatever the choice.
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    const BlackboxNIBUDT &Normen() const { return *fNormen; }
    int LaatsteKeuze() const { return fLaatsteKeuze; }

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kMaatwerkBewaren;
    static const QString kBedragenBewaren;
    static const QString kKiesBudgettering;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    void toonGezin();
    void keuzeGewijzigd();
    void vulPosten(int aKeuze);
    void schakel(int aKeuze);
    void herbereken();
    void opslaanGekozen();
    int aantalKinderen() const;

    std::unique_ptr<BlackboxNIBUDT> fNormen;
    HuidigeSituatieDataT *fSituatie = nullptr;
    AnalyseUitgavenDataT *fUitgaven = nullptr;
    int fLaatsteKeuze = 0;
    bool fLaden = false;
};
