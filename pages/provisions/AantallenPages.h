#pragma once

// The counting pages of the existing provisions: "BV.1", how many existing
// policies and accounts of each kind the client has, and "BL.1", how the
// annuities divide into bank annuities, annuity insurances and deferred
// payouts. Both are one group of count lists ("Geen" to "4") bound to count
// fields of the existing-provisions object; they differ only in their
// rows, so each is a table of rows on one page class.

#include "core/catalogue/DossierEnums.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class AnalyseBestaandeVoorzieningenDataT;
class AnalyseBestaandeVoorzieningenFieldT;
class DataIntegerFieldT;
class QComboBox;

using AantallenControlAdapterT = EnumerationControlAdapterOfT<AantallenEnumerationT>;

// One count: its label, its list and its field; the highest count offered.
struct AantalRijT
{
    QString label;
    QString lijst;
    DataIntegerFieldT &(*veld)(AnalyseBestaandeVoorzieningenDataT &);
    int maximum = 4;
};

// A counting page: its code, form, group and header texts, its rows in
// screen order and the lists in tab order.
struct AantallenPaginaT
{
    QString code;
    QString formulier;
    QString groep;
    QString titel;
    QString omschrijving;
    QList<AantalRijT> rijen;
    QStringList tabVolgorde;
};

class TfrmAantallen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAantallen(const AantallenPaginaT &aPagina, QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class AantallenViewPlaneT : public ViewPlaneT
{
public:
    explicit AantallenViewPlaneT(const AantallenPaginaT &aPagina);
    TfrmAantallen &Form() const { return *fForm; }
    // The list of a row, in the rows' order.
    AantallenControlAdapterT &Aantal(int aRij) const { return *fAantallen.at(size_t(aRij)); }
    // The list of that name.
    AantallenControlAdapterT &Aantal(const QString &aLijst) const;
    int Rijen() const { return int(fAantallen.size()); }

private:
    TfrmAantallen *fForm;
    std::vector<AantallenControlAdapterT *> fAantallen;
};

class AantallenPageControllerT : public PlanePageControllerT<AantallenViewPlaneT>
{
public:
    explicit AantallenPageControllerT(const AantallenPaginaT &aPagina);

    // Keeps the field and shows its counts.
    void LoadData(AnalyseBestaandeVoorzieningenFieldT &aField);
    // The lists into the count fields.
    void StoreData();
    // The header, the counts offered, "Geen" in every empty list; the page
    // counts as unchanged.
    void Activate() override;

    AnalyseBestaandeVoorzieningenFieldT *Field() const { return fField; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void transfer(bool aLaden);

    const AantallenPaginaT &fPagina;
    AnalyseBestaandeVoorzieningenFieldT *fField = nullptr;
};

// "BV.1": the counts per kind.
class BestaandeVoorzieningenGegevensPageControllerT : public AantallenPageControllerT
{
public:
    BestaandeVoorzieningenGegevensPageControllerT();
    static const AantallenPaginaT &Pagina();
};

// "BL.1": the division of the annuities, which must add up to their total.
class BestaandeLijfrenteInventarisatiePageControllerT : public AantallenPageControllerT
{
public:
    BestaandeLijfrenteInventarisatiePageControllerT();
    static const AantallenPaginaT &Pagina();
    bool Validate() override;

    static const QString kTelNietOp;
};
