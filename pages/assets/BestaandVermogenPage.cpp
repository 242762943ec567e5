#include "pages/assets/BestaandVermogenPage.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelVermogen.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/VerplichteVelden.h"
#include "ui/adapters/AdapterValueTransfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kOnroerendGoed = 6;
constexpr int kEigenaarIsClient = 0;

struct GroepTekstT
{
    QString titel;
    QString vak; // "%1" is the block's number
};

const GroepTekstT &groepTekst(int aGroep)
{
    static const std::array<GroepTekstT, 3> teksten{{
        {QStringLiteral("Voer hier de bestaande spaartegoeden en contante middelen in"),
         QStringLiteral(" Spaartegoeden/contante middelen %1 ")},
        {QStringLiteral("Voer hier de bestaande aandelen- en obligatietegoeden, durfkapitaal of overig "
                        "tegoed in"),
         QStringLiteral(" Aandelen- en obligatietegoeden %1 ")},
        {QStringLiteral("Voer hier de bestaande onroerende goederen in"),
         QStringLiteral(" Onroerende goederen %1 ")},
    }};
    return teksten.at(size_t(std::clamp(aGroep, 1, 3) - 1));
}

// The kinds with a regular deposit.
bool metInleg(int aSoort)
{
    return aSoort != 0 && aSoort != 3 && aSoort != kOnroerendGoed;
}

double vermogenWaarde(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
}

void verplicht(ControlAdapterT &anAdapter, bool aVerplicht)
{
    if (aVerplicht)
        anAdapter.Highlight();
    else
        anAdapter.Unhighlight();
}

// Builds one control with its caption in the grid.
template <class W = QWidget>
W *plaats(QGridLayout &aGrid, TfrmBestaandVermogen::VakT &aVak, int aRij, int aKolom,
          const QString &aCaption, const PageControlSpecT &aSpec, QWidget *aParent)
{
    QWidget *control = PageFormBuilderT::MakeControl(aSpec, aParent);
    if (!aCaption.isEmpty()) {
        auto *label = new QLabel(aCaption, aParent);
        label->setObjectName(QStringLiteral("lbl") + aSpec.name);
        aGrid.addWidget(label, aRij, aKolom);
        aVak.labels[aSpec.name] = label;
    }
    aGrid.addWidget(control, aRij, aKolom + 1);
    return static_cast<W *>(control);
}

QLabel *eenheidLabel(QGridLayout &aGrid, const QString &aTekst, int aRij, int aKolom, QWidget *aParent)
{
    auto *label = new QLabel(aTekst, aParent);
    aGrid.addWidget(label, aRij, aKolom);
    return label;
}

PageControlSpecT vermogenBedrag(const QString &aNaam)
{
    PageControlSpecT spec = AmountFromZero(aNaam);
    spec.startsAtZero = false;
    return spec;
}

} // namespace

// --- form ---------------------------------------------------------------------------

TfrmBestaandVermogen::TfrmBestaandVermogen(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmBestaandVermogen"));
    QGroupBox *panel = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(panel->layout());
    if (!stapel) {
        delete panel->layout();
        stapel = new QVBoxLayout(panel);
    }
    for (int n = 1; n <= kVakken; ++n) {
        VakT &v = vakken[size_t(n - 1)];
        auto naam = [n](const char *aStam) { return QString::fromLatin1(aStam) + QString::number(n); };
        v.vak = new QGroupBox(panel);
        v.vak->setObjectName(naam("Vak"));
        auto *grid = new QGridLayout(v.vak);
        v.soort = plaats<QComboBox>(*grid, v, 0, 0, QStringLiteral("Soort vermogen"),
                                    {PageControlKindT::List, naam("cmbSoortVermogen"), 160}, v.vak);
        // Room for the names advisers give a joint account ("Spaarrekening
        // Triodos gezamenlijk"), which also S.10 and the documents show.
        v.omschrijving = plaats(*grid, v, 0, 2, QStringLiteral("Omschrijving"),
                                {PageControlKindT::Text, naam("edtOmschrijving"), 320}, v.vak);
        v.eigenaar = plaats<QComboBox>(*grid, v, 1, 0, QStringLiteral("Eigenaar"),
                                       {PageControlKindT::List, naam("cmbEigenaar"), 160}, v.vak);
        v.rendement = plaats(*grid, v, 1, 2, QStringLiteral("Rendement"),
                             {PageControlKindT::Percentage, naam("edtRendement")}, v.vak);
        v.labels[naam("lblRendementEenheid")] = eenheidLabel(*grid, QStringLiteral("% per jaar"), 1, 4, v.vak);

        v.tegoed = new QFrame(v.vak);
        v.tegoed->setObjectName(naam("pnlTegoed"));
        auto *tegoed = new QGridLayout(v.tegoed);
        tegoed->setContentsMargins(0, 0, 0, 0);
        v.huidigeWaarde = plaats(*tegoed, v, 0, 0, QStringLiteral("Huidige waarde"),
                                 vermogenBedrag(naam("edtHuidigeWaarde")), v.tegoed);
        v.inleg = plaats(*tegoed, v, 1, 0, QStringLiteral("Inleg"), vermogenBedrag(naam("edtInleg")), v.tegoed);
        v.termijn = plaats<QComboBox>(*tegoed, v, 1, 2, QStringLiteral("per"),
                                      {PageControlKindT::List, naam("cmbTermijnInleg"), 100}, v.tegoed);
        v.startdatum = plaats(*tegoed, v, 1, 4, QStringLiteral("van"),
                              {PageControlKindT::Date, naam("edtStartdatumInleg")}, v.tegoed);
        v.einddatum = plaats(*tegoed, v, 1, 6, QStringLiteral("tot"),
                             {PageControlKindT::Date, naam("edtEinddatumInleg")}, v.tegoed);
        tegoed->setColumnStretch(8, 1);
        grid->addWidget(v.tegoed, 2, 0, 1, 6);

        v.onroer = new QFrame(v.vak);
        v.onroer->setObjectName(naam("pnlOnroer"));
        auto *onroer = new QGridLayout(v.onroer);
        onroer->setContentsMargins(0, 0, 0, 0);
        v.jaarlijkseOpbrengst = plaats(*onroer, v, 0, 0, QStringLiteral("Jaarlijkse opbrengst"),
                                       vermogenBedrag(naam("edtJaarlijkseOpbrengst")), v.onroer);
        eenheidLabel(*onroer, QStringLiteral("(minus eventuele hypotheeklast)"), 0, 2, v.onroer);
        v.marktwaarde = plaats(*onroer, v, 1, 0, QStringLiteral("Marktwaarde"),
                               vermogenBedrag(naam("edtMarktwaarde")), v.onroer);
        v.hypotheeksom = plaats(*onroer, v, 1, 2, QStringLiteral("Hypotheeksom"),
                                vermogenBedrag(naam("edtHypotheeksom")), v.onroer);
        v.overwaarde = plaats(*onroer, v, 1, 4, QStringLiteral("Overwaarde"),
                              vermogenBedrag(naam("edtOverwaarde")), v.onroer);
        v.indexatie = plaats(*onroer, v, 2, 0, QStringLiteral("Indexatie"),
                             {PageControlKindT::Percentage, naam("edtIndexatie")}, v.onroer);
        v.labels[naam("lblIndexatieEenheid")] = eenheidLabel(*onroer, QStringLiteral("% per jaar"), 2, 2, v.onroer);
        PageControlSpecT negeer{PageControlKindT::Check, naam("chkNegeerInMaxToets")};
        negeer.text = QStringLiteral("Deze hypotheek negeren in maximaaltoets");
        v.negeer = static_cast<QCheckBox *>(PageFormBuilderT::MakeControl(negeer, v.onroer));
        onroer->addWidget(v.negeer, 3, 0, 1, 6);
        onroer->setColumnStretch(6, 1);
        grid->addWidget(v.onroer, 3, 0, 1, 6);
        grid->setColumnStretch(5, 1);
        stapel->addWidget(v.vak);
    }
    stapel->addStretch(1);
}

// --- view ---------------------------------------------------------------------------

BestaandVermogenPolisViewPlaneT::BestaandVermogenPolisViewPlaneT()
    : ViewPlaneT(new TfrmBestaandVermogen, true, QStringLiteral("BV.2"))
{
    fForm = static_cast<TfrmBestaandVermogen *>(ViewPlaneT::Form());
    auto &vakken = fForm->vakken;
    for (size_t i = 0; i < vakken.size(); ++i)
        fVakken[i].vak = AddContainer(vakken[i].vak);
    for (size_t i = 0; i < vakken.size(); ++i)
        fVakken[i].tegoed = AddContainer(vakken[i].tegoed);
    for (size_t i = 0; i < vakken.size(); ++i)
        fVakken[i].onroer = AddContainer(vakken[i].onroer);
    for (size_t i = 0; i < vakken.size(); ++i) {
        TfrmBestaandVermogen::VakT &v = vakken[i];
        VakAdaptersT &a = fVakken[i];
        const QString n = QString::number(i + 1);
        auto label = [&v, &n](const char *aNaam) -> QWidget * {
            const auto it = v.labels.find(QString::fromLatin1(aNaam) + n);
            return it == v.labels.end() ? nullptr : it->second;
        };
        a.soort = AddControl(EnumerationControlAdapterDecoratorT::make<VermogenSoortControlAdapterT>(
            v.soort, label("cmbSoortVermogen"), nullptr));
        a.omschrijving = AddString(v.omschrijving, label("edtOmschrijving"));
        a.eigenaar = AddControl(EnumerationControlAdapterDecoratorT::make<EigenaarControlAdapterT>(
            v.eigenaar, label("cmbEigenaar"), nullptr));
        // Only the first block's return is named in messages.
        a.rendement = i == 0 ? AddFloat(v.rendement, label("edtRendement"), label("lblRendementEenheid"))
                             : AddFloat(v.rendement);
        a.huidigeWaarde = AddFloat(v.huidigeWaarde, label("edtHuidigeWaarde"));
        a.inleg = AddFloat(v.inleg, label("edtInleg"));
        a.termijn = AddControl(EnumerationControlAdapterDecoratorT::make<TermijnControlAdapterT>(
            v.termijn, label("cmbTermijnInleg"), nullptr));
        a.jaarlijkseOpbrengst = AddFloat(v.jaarlijkseOpbrengst, label("edtJaarlijkseOpbrengst"));
        a.startdatum = AddDate(v.startdatum, label("edtStartdatumInleg"));
        a.einddatum = AddDate(v.einddatum, label("edtEinddatumInleg"));
        a.marktwaarde = AddFloat(v.marktwaarde, label("edtMarktwaarde"));
        a.hypotheeksom = AddFloat(v.hypotheeksom, label("edtHypotheeksom"));
        a.overwaarde = AddFloat(v.overwaarde, label("edtOverwaarde"));
        a.indexatie = AddFloat(v.indexatie, label("edtIndexatie"), label("lblIndexatieEenheid"));
        a.negeer = AddBoolean(v.negeer);
    }
}

void BestaandVermogenPolisViewPlaneT::ShowBlock(int aVak, bool aTonen) const
{
    const VakAdaptersT &a = vak(aVak);
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             a.vak, a.soort, a.omschrijving, a.eigenaar, a.rendement})
        adapter->SetVisible(aTonen);
}

// --- page ---------------------------------------------------------------------------

const QString BestaandVermogenPageControllerT::kStartNaEinde =
    QStringLiteral("Startdatum kan niet na de einddatum liggen (deel %1).");

BestaandVermogenPageControllerT::BestaandVermogenPageControllerT(int aGroep) : fGroep(aGroep) {}

ValueSetT BestaandVermogenPageControllerT::Soorten(int aGroep)
{
    switch (aGroep) {
    case 1:
        return ValueSetT{1, 2, 3};
    case 2:
        return ValueSetT{4, 5, 7, 8};
    default:
        return ValueSetT{kOnroerendGoed};
    }
}

std::unique_ptr<WizardPageViewT> BestaandVermogenPageControllerT::CreateView()
{
    auto plane = std::make_unique<BestaandVermogenPolisViewPlaneT>();
    for (int i = 0; i < TfrmBestaandVermogen::kVakken; ++i) {
        plane->getTermijnInleg(i).setAllowedValues(ValueSetT{1, 3, 4, 5});
        plane->getVermogenSoort(i).setAllowedValues(Soorten(fGroep));
        if (fGroep == 3)
            plane->getVermogenSoort(i).setValue(kOnroerendGoed);
    }
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

int BestaandVermogenPageControllerT::Aantal() const
{
    if (!fField)
        return 0;
    const AnalyseBestaandeVoorzieningenDataT &v = fField->getAnalyseBestaandeVoorzieningen();
    const DataIntegerFieldT &aantal = fGroep == 1   ? v.AantalBestaandeSpaartegoeden
                                      : fGroep == 2 ? v.AantalBestaandeAandelentegoeden
                                                    : v.AantalBestaandeOnroerendgoed;
    return aantal.isNull() ? 0 : aantal.getValue();
}

void BestaandVermogenPageControllerT::SetData(AnalyseBestaandeVoorzieningenFieldT *aField, bool aHeeftPartner)
{
    fField = aField;
    fLijst = nullptr;
    if (!fField)
        return;
    AnalyseBestaandeVoorzieningenDataT &v = fField->getAnalyseBestaandeVoorzieningen();
    fLijst = fGroep == 1 ? &v.BestaandeSpaartegoeden
             : fGroep == 2 ? &v.BestaandeAandelentegoeden
                           : &v.BestaandeOnroerendgoed;
    BestaandVermogenPolisViewPlaneT &p = Plane();
    const int aantal = Aantal();
    const bool partner = aHeeftPartner;
    for (int i = 0; i < TfrmBestaandVermogen::kVakken; ++i) {
        transfer(i, fLijst->getItems(i), true);
        // Real estate is the only kind of its group: a new item is one.
        if (fGroep == 3 && p.getVermogenSoort(i).IsEmpty())
            p.getVermogenSoort(i).setValue(kOnroerendGoed);
        EigenaarControlAdapterT &eigenaar = p.getEigenaar(i);
        eigenaar.setAllowedValues(partner ? ValueSetT{0, 1, 2} : ValueSetT{kEigenaarIsClient});
        if (eigenaar.IsEmpty())
            eigenaar.setValue(kEigenaarIsClient);
        const bool tonen = aantal >= i + 1;
        const bool onroerend = fGroep == 3;
        p.ShowBlock(i, tonen);
        p.getTegoedGroup(i).SetVisible(tonen && !onroerend);
        p.getOnroerGroup(i).SetVisible(tonen && onroerend);
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 &p.getHuidigeWaarde(i), &p.getPeriodiekeInleg(i), &p.getTermijnInleg(i),
                 &p.getStartdatumInleg(i), &p.getEinddatumInleg(i)})
            a->SetVisible(tonen && !onroerend);
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 &p.getJaarlijkseOpbrengst(i), &p.getMarktwaarde(i), &p.getHypotheeksom(i),
                 &p.getOverwaarde(i), &p.getIndexatie(i), &p.getNegeerInMaxToets(i)})
            a->SetVisible(tonen && onroerend);
    }
}

void BestaandVermogenPageControllerT::transfer(int aVak, AnalyseHuidigVermogenDataT &anItem, bool aLaden)
{
    BestaandVermogenPolisViewPlaneT &p = Plane();
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    TransferAdapterValue(p.getVermogenSoort(aVak), anItem.VermogenSoort, richting);
    TransferAdapterValue(p.getOmschrijving(aVak), anItem.Omschrijving, richting);
    TransferAdapterValue(p.getEigenaar(aVak), anItem.Eigenaar, richting);
    TransferAdapterValue(p.getHuidigeWaarde(aVak), anItem.HuidigeWaarde, richting);
    TransferAdapterValue(p.getRendement(aVak), anItem.Rendement, richting);
    TransferAdapterValue(p.getPeriodiekeInleg(aVak), anItem.PeriodiekeInleg, richting);
    TransferAdapterValue(p.getTermijnInleg(aVak), anItem.TermijnInleg, richting);
    TransferAdapterValue(p.getStartdatumInleg(aVak), anItem.StartdatumInleg, richting);
    TransferAdapterValue(p.getEinddatumInleg(aVak), anItem.EinddatumInleg, richting);
    TransferAdapterValue(p.getJaarlijkseOpbrengst(aVak), anItem.JaarlijkseOpbrengst, richting);
    TransferAdapterValue(p.getMarktwaarde(aVak), anItem.Marktwaarde, richting);
    TransferAdapterValue(p.getHypotheeksom(aVak), anItem.Hypotheeksom, richting);
    TransferAdapterValue(p.getOverwaarde(aVak), anItem.Overwaarde, richting);
    TransferAdapterValue(p.getIndexatie(aVak), anItem.Indexatie, richting);
    TransferAdapterValue(p.getNegeerInMaxToets(aVak), anItem.NegeerInMaxToets, richting);
    // The part of the value set aside to pay off the mortgage cannot
    // exceed the value itself.
    if (!aLaden && !anItem.DeelVerlagenHypo.isNull() &&
        anItem.DeelVerlagenHypo.getValue() > (anItem.HuidigeWaarde.isNull() ? 0.0 : anItem.HuidigeWaarde.getValue()))
        anItem.DeelVerlagenHypo.setValue(anItem.HuidigeWaarde.isNull() ? 0.0 : anItem.HuidigeWaarde.getValue());
}

void BestaandVermogenPageControllerT::Store()
{
    if (!fLijst)
        return;
    for (int i = 0; i < TfrmBestaandVermogen::kVakken; ++i)
        transfer(i, fLijst->getItems(i), false);
    SetModified(false);
}

void BestaandVermogenPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    BestaandVermogenPolisViewPlaneT &p = Plane();
    const bool onroerend = fGroep == 3;
    for (int i = 0; i < TfrmBestaandVermogen::kVakken; ++i) {
        const bool getoond = p.getVak(i).GetVisible();
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 &p.getEigenaar(i), &p.getVermogenSoort(i), &p.getOmschrijving(i)})
            verplicht(*a, getoond);
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 &p.getJaarlijkseOpbrengst(i), &p.getMarktwaarde(i), &p.getHypotheeksom(i)})
            verplicht(*a, getoond && onroerend);
        for (ControlAdapterT *a :
             std::initializer_list<ControlAdapterT *>{&p.getHuidigeWaarde(i), &p.getRendement(i)})
            verplicht(*a, getoond && !onroerend);
        pasSoortToe(i);
    }
    const GroepTekstT &tekst = groepTekst(fGroep);
    p.TitleCaption->SetCaption(tekst.titel);
    p.DescriptionCaption->SetCaption(QString());
    for (int i = 0; i < TfrmBestaandVermogen::kVakken; ++i)
        p.Form().vakken[size_t(i)].vak->setTitle(tekst.vak.arg(i + 1));
}

void BestaandVermogenPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    BestaandVermogenPolisViewPlaneT &p = Plane();
    for (int i = 0; i < TfrmBestaandVermogen::kVakken; ++i)
        if (anAdapter == &p.getVermogenSoort(i))
            pasSoortToe(i);
}

void BestaandVermogenPageControllerT::pasSoortToe(int aVak)
{
    BestaandVermogenPolisViewPlaneT &p = Plane();
    const VermogenSoortControlAdapterT &soort = p.getVermogenSoort(aVak);
    const bool inleg = metInleg(soort.IsEmpty() ? 0 : soort.GetValue());
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             &p.getPeriodiekeInleg(aVak), &p.getTermijnInleg(aVak), &p.getStartdatumInleg(aVak),
             &p.getEinddatumInleg(aVak)})
        a->SetVisible(inleg);
}

bool BestaandVermogenPageControllerT::checkVerplicht()
{
    const std::optional<LeegVerplichtVeldT> leeg = EersteLeegVerplichtVeld(GetView().Plane());
    if (leeg)
        ShowError(leeg->melding, leeg->veld);
    return !leeg;
}

bool BestaandVermogenPageControllerT::checkVak(int aVak)
{
    using namespace WizardRules;
    BestaandVermogenPolisViewPlaneT &p = Plane();
    const QString deel = QStringLiteral(" (deel %1)").arg(aVak + 1);
    FloatControlAdapterT &inleg = p.getPeriodiekeInleg(aVak);
    if (!CheckFloat(inleg, QStringLiteral("Inleg") + deel + QStringLiteral("."), 0, kLeegOfGroterOfGelijkNul))
        return false;
    const bool metInleg = inleg.GetVisible() && inleg.GetEnabled() && vermogenWaarde(inleg) > 0;
    if (metInleg && !CheckChoice(p.getTermijnInleg(aVak), QStringLiteral("Inleg termijn") + deel, kVeldIngevuld))
        return false;
    if (fGroep == 3) {
        FloatControlAdapterT &opbrengst = p.getJaarlijkseOpbrengst(aVak);
        return opbrengst.IsEmpty() ||
               CheckFloat(opbrengst, QStringLiteral("Jaarlijkse opbrengst") + deel, 0, kGroterOfGelijkNul);
    }
    DateTimeControlAdapterT &start = p.getStartdatumInleg(aVak);
    DateTimeControlAdapterT &eind = p.getEinddatumInleg(aVak);
    if (metInleg && !eind.IsEmpty() && !start.IsEmpty() && eind.GetValue() < start.GetValue()) {
        ShowError(kStartNaEinde.arg(aVak + 1), &start);
        return false;
    }
    FloatControlAdapterT &rendement = p.getRendement(aVak);
    return rendement.IsEmpty() ||
           CheckFloat(rendement, QStringLiteral("Rendement") + deel, 0, kGroterOfGelijkNul);
}

bool BestaandVermogenPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate() || !checkVerplicht())
        return false;
    const int aantal = Aantal();
    for (int i = 0; i < TfrmBestaandVermogen::kVakken && i < aantal; ++i)
        if (!checkVak(i))
            return false;
    return true;
}
