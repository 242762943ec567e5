#pragma once

// "BV.2": the existing assets of one group, four blocks of the same
// controls of which the group's count shows the first ones. Savings and
// shares show a balance panel (value, return, regular deposit with its term
// and dates), real estate a panel of its own (yearly yield, market value,
// mortgage, surplus value, indexation). Every block is stored, shown or not.

#include "core/catalogue/SavingsInvestmentEnums.h"
#include "model/ModelVermogen.h"
#include "ui/advice/BewaardBijTabWissel.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QWidget;

using VermogenSoortControlAdapterT = EnumerationControlAdapterOfT<VermogenSoortEnumerationT>;

class TfrmBestaandVermogen : public TbaseForm
{
    Q_OBJECT
public:
    static constexpr int kVakken = 4;

    explicit TfrmBestaandVermogen(QWidget *aParent = nullptr);

    // The widgets of one block; the names end in the block's number (1..4).
    struct VakT
    {
        QGroupBox *vak;
        QFrame *tegoed; // the balance panel
        QFrame *onroer; // the real-estate panel
        QComboBox *soort;
        QWidget *omschrijving;
        QComboBox *eigenaar;
        QWidget *huidigeWaarde;
        QWidget *rendement;
        QWidget *inleg;
        QComboBox *termijn;
        QWidget *startdatum;
        QWidget *einddatum;
        QWidget *jaarlijkseOpbrengst;
        QWidget *marktwaarde;
        QWidget *hypotheeksom;
        QWidget *overwaarde;
        QWidget *indexatie;
        QCheckBox *negeer;
        // The captions, by the name of their control.
        std::map<QString, QLabel *> labels;
    };
    std::array<VakT, kVakken> vakken;
};

class BestaandVermogenPolisViewPlaneT : public ViewPlaneT
{
public:
    BestaandVermogenPolisViewPlaneT();
    TfrmBestaandVermogen &Form() const { return *fForm; }

    // The adapters of block aVak (0..3).
    ContainerControlAdapterT &getVak(int aVak) const { return *vak(aVak).vak; }
    ContainerControlAdapterT &getTegoedGroup(int aVak) const { return *vak(aVak).tegoed; }
    ContainerControlAdapterT &getOnroerGroup(int aVak) const { return *vak(aVak).onroer; }
    VermogenSoortControlAdapterT &getVermogenSoort(int aVak) const { return *vak(aVak).soort; }
    StringControlAdapterT &getOmschrijving(int aVak) const { return *vak(aVak).omschrijving; }
    EigenaarControlAdapterT &getEigenaar(int aVak) const { return *vak(aVak).eigenaar; }
    FloatControlAdapterT &getHuidigeWaarde(int aVak) const { return *vak(aVak).huidigeWaarde; }
    FloatControlAdapterT &getRendement(int aVak) const { return *vak(aVak).rendement; }
    FloatControlAdapterT &getPeriodiekeInleg(int aVak) const { return *vak(aVak).inleg; }
    TermijnControlAdapterT &getTermijnInleg(int aVak) const { return *vak(aVak).termijn; }
    DateTimeControlAdapterT &getStartdatumInleg(int aVak) const { return *vak(aVak).startdatum; }
    DateTimeControlAdapterT &getEinddatumInleg(int aVak) const { return *vak(aVak).einddatum; }
    FloatControlAdapterT &getJaarlijkseOpbrengst(int aVak) const { return *vak(aVak).jaarlijkseOpbrengst; }
    FloatControlAdapterT &getMarktwaarde(int aVak) const { return *vak(aVak).marktwaarde; }
    FloatControlAdapterT &getHypotheeksom(int aVak) const { return *vak(aVak).hypotheeksom; }
    FloatControlAdapterT &getOverwaarde(int aVak) const { return *vak(aVak).overwaarde; }
    FloatControlAdapterT &getIndexatie(int aVak) const { return *vak(aVak).indexatie; }
    BooleanControlAdapterT &getNegeerInMaxToets(int aVak) const { return *vak(aVak).negeer; }

    // Shows or hides a block with the controls every group shows.
    void ShowBlock(int aVak, bool aTonen) const;

private:
    struct VakAdaptersT
    {
        ContainerControlAdapterT *vak, *tegoed, *onroer;
        VermogenSoortControlAdapterT *soort;
        StringControlAdapterT *omschrijving;
        EigenaarControlAdapterT *eigenaar;
        FloatControlAdapterT *rendement, *huidigeWaarde, *inleg;
        TermijnControlAdapterT *termijn;
        FloatControlAdapterT *jaarlijkseOpbrengst;
        DateTimeControlAdapterT *startdatum, *einddatum;
        FloatControlAdapterT *marktwaarde, *hypotheeksom, *overwaarde, *indexatie;
        BooleanControlAdapterT *negeer;
    };
    const VakAdaptersT &vak(int aVak) const { return fVakken.at(size_t(aVak)); }

    TfrmBestaandVermogen *fForm;
    std::array<VakAdaptersT, TfrmBestaandVermogen::kVakken> fVakken{};
};

class BestaandVermogenPageControllerT : public WizardPageControllerT, public BewaardBijTabWisselT
{
public:
    // aGroep: 1 savings and cash, 2 shares, bonds, venture capital and other
    // holdings, 3 real estate.
    explicit BestaandVermogenPageControllerT(int aGroep);

    // Keeps the field and shows the group's first four items, as many
    // blocks as the group's count; aHeeftPartner: the household has a
    // partner, who can then own an item alone or with the client.
    virtual void SetData(AnalyseBestaandeVoorzieningenFieldT *aField, bool aHeeftPartner);
    // All four blocks into the group's first four items.
    void Store();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    BestaandVermogenPolisViewPlaneT &Plane() { return static_cast<BestaandVermogenPolisViewPlaneT &>(GetView().Plane()); }
    int Groep() const { return fGroep; }
    // The group's count and list; none before SetData.
    int Aantal() const;
    AnalyseHuidigVermogenArrayFieldT *Lijst() const { return fLijst; }

    // The kinds a group offers.
    static ValueSetT Soorten(int aGroep);
    static const QString kStartNaEinde;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(int aVak, AnalyseHuidigVermogenDataT &anItem, bool aLaden);
    // Deposit, term and dates by the block's kind.
    void pasSoortToe(int aVak);
    bool checkVerplicht();
    bool checkVak(int aVak);

    int fGroep;
    AnalyseBestaandeVoorzieningenFieldT *fField = nullptr;
    AnalyseHuidigVermogenArrayFieldT *fLijst = nullptr;
};
