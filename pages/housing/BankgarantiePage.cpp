#include "pages/housing/BankgarantiePage.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Postcode.h"
#include "core/base/Texts.h"
#include "core/catalogue/LoanEnums.h"
#include "model/HDNEnums.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/housing/WoningPaginaHulp.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/MaskerCursor.h"
#include "ui/wizard/VerplichtVeld.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

using namespace NatWaarborgProduct;
using namespace woning_pagina;
using K = PageControlKindT;
using NatwaarborgBGTypeControlAdapterT = EnumerationControlAdapterOfT<NatwaarborgBGTypeEnumerationT>;
using SoortPartijTypeControlAdapterT = EnumerationControlAdapterOfT<SoortPartijTypeEnumerationT>;

constexpr int kRechtspersoon = 1;
const QStringList kAdviesvergoedingen{QStringLiteral("0"), QStringLiteral("0,1"), QStringLiteral("0,2")};

QString partijNaam(const char *aPatroon, int aPartij)
{
    return PageFormControlsT::rowName(QLatin1String(aPatroon), aPartij + 1);
}

PageGroupSpecT partijGroep(int aPartij)
{
    PageGroupSpecT g;
    g.name = partijNaam("grpVerkoper%1", aPartij);
    g.caption = partijNaam("Verkopende partij %1", aPartij);
    g.rows = {Rij("Achternaam", K::Text, partijNaam("edtAchternaam%1", aPartij)),
              Rij("Voorvoegsel", K::Text, partijNaam("edtVoorvoegsel%1", aPartij)),
              Rij("Voorletters", K::Text, partijNaam("edtVoorletters%1", aPartij)),
              Rij("Postcode/huisnr.", K::Text, partijNaam("edtPostcode%1", aPartij)),
              Rij("Huisnummer", K::Number, partijNaam("edtHuisnummer%1", aPartij)),
              Rij("Toevoeging", K::Text, partijNaam("edtToevoeging%1", aPartij)),
              Rij("Straatnaam", K::Text, partijNaam("edtStraatnaam%1", aPartij)),
              Rij("Woonplaats", K::Text, partijNaam("edtWoonplaats%1", aPartij)),
              // What the postcode lookup has to say, under the address it fills.
              {QString(), {K::Value, partijNaam("lblPostcodeMelding%1", aPartij), kPostcodeMeldingBreedte}}};
    if (aPartij == 1)
        g.rows.prepend(Rij("Adres is hetzelfde als van verkopende partij 1", K::Check,
                           QStringLiteral("chkbxIsZelfdeAdres")));
    return g;
}

bool isLeeg(const SimpleDataControlAdapterT &anAdapter)
{
    if (auto *tekst = dynamic_cast<const StringControlAdapterT *>(&anAdapter))
        return tekst->GetText().trimmed().isEmpty();
    return anAdapter.IsEmpty();
}

} // namespace

BankgarantieKostenT BerekenNatWaarborgKosten(int aProduct, double aBedrag, double anAdviesPercentage)
{
    BankgarantieKostenT k;
    double basis = 0;
    if (aProduct == kNieuwbouw)
        basis = 250;
    else if (aProduct == kBasis)
        basis = 225;
    else if (aProduct == kVBG)
        basis = 290;
    k.kosten = std::max(basis, aBedrag * 0.009);
    if (aProduct == kStarter)
        k.kosten = 200;
    k.adviesvergoeding = aBedrag * anAdviesPercentage / 100;
    k.kosten = std::round((k.kosten + k.adviesvergoeding) * 100) / 100;
    return k;
}

// --- form and view ----------------------------------------------------------------------

const PageFormSpecT &TFrmNatWaarborgBankgarantie::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT garantie;
        garantie.name = QStringLiteral("grpGarantie");
        garantie.caption = QStringLiteral(" Garantie ");
        garantie.rows = {Rij("Garantiebedrag", K::Amount, QStringLiteral("edtGarantiebedrag")),
                         Rij("Ingangsdatum garantie", K::Date, QStringLiteral("dtIngangsdatum")),
                         Rij("Starterslening", K::Amount, QStringLiteral("edtStartersLening")),
                         Rij("Aantal verkopende partijen", K::List, QStringLiteral("cmbVerkopers")),
                         Rij("Adviesvergoeding", K::List, QStringLiteral("cmbbxAdviesvergoeding"), "%"),
                         Rij("Kosten garantie", K::Value, QStringLiteral("lblKosten")),
                         Rij("(*)", K::Value, QStringLiteral("lblLetOp"))};
        return PageFormSpecT{garantie, partijGroep(0), partijGroep(1)};
    }();
    return spec;
}

QStringList TFrmNatWaarborgBankgarantie::Groepen()
{
    QStringList namen{QStringLiteral("rgProduct")};
    for (const PageGroupSpecT &g : Spec())
        namen << g.name;
    return namen;
}

TFrmNatWaarborgBankgarantie::TFrmNatWaarborgBankgarantie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("FrmNatWaarborgBankgarantie"));
    rgProduct = new TRadioGroup(referentiePanel());
    rgProduct->setObjectName(QStringLiteral("rgProduct"));
    rgProduct->setTitle(QStringLiteral(" Selecteer het gewenste product "));
    if (auto *stapel = qobject_cast<QBoxLayout *>(referentiePanel()->layout()))
        stapel->insertWidget(0, rgProduct);
    for (int p = 0; p < 2; ++p) {
        QGroupBox *groep = fControls.group(partijNaam("grpVerkoper%1", p));
        auto *type = new TRadioGroup(groep);
        type->setObjectName(partijNaam("rgPersoonType%1", p));
        if (auto *rooster = qobject_cast<QGridLayout *>(groep->layout()))
            rooster->addWidget(type, rooster->rowCount(), 0, 1, rooster->columnCount());
        rgPersoonType[size_t(p)] = type;
        MaakPostcodeVeld(fControls.get<QLineEdit>(partijNaam("edtPostcode%1", p)));
        // The postcode lookup's line has no caption.
        if (QLabel *leeg = fControls.label(partijNaam("lblPostcodeMelding%1", p)))
            leeg->hide();
    }
    fControls.get<QLabel>(QStringLiteral("lblLetOp"))->setText(NatWaarborgBankgarantiePageControllerT::kLetOp);
}

NatWaarborgBGViewPlaneT::NatWaarborgBGViewPlaneT()
    : ViewPlaneT(new TFrmNatWaarborgBankgarantie, true, QStringLiteral("NWBG.1"))
{
    fForm = static_cast<TFrmNatWaarborgBankgarantie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto veld = [&c](const QString &aNaam) { return c.find(aNaam); };
    const auto label = [&c](const QString &aNaam) { return c.label(aNaam); };
    const auto tekst = [&](const QString &aNaam) { return AddString(veld(aNaam), label(aNaam)); };

    Product = AddControl(
        EnumerationControlAdapterDecoratorT::make<NatwaarborgBGTypeControlAdapterT>(fForm->rgProduct, nullptr, nullptr));
    Garantiebedrag = AddFloat(veld(QStringLiteral("edtGarantiebedrag")), label(QStringLiteral("edtGarantiebedrag")));
    Ingangsdatum = AddDate(veld(QStringLiteral("dtIngangsdatum")), label(QStringLiteral("dtIngangsdatum")));
    Starterslening = AddFloat(veld(QStringLiteral("edtStartersLening")), label(QStringLiteral("edtStartersLening")));
    AantalVerkopers = tekst(QStringLiteral("cmbVerkopers"));
    Adviesvergoeding = tekst(QStringLiteral("cmbbxAdviesvergoeding"));
    for (int p = 0; p < 2; ++p) {
        PartijT &partij = fPartijen[size_t(p)];
        partij.persoonType = AddControl(EnumerationControlAdapterDecoratorT::make<SoortPartijTypeControlAdapterT>(
            fForm->rgPersoonType[size_t(p)], nullptr, nullptr));
        partij.achternaam = tekst(partijNaam("edtAchternaam%1", p));
        partij.voorvoegsel = tekst(partijNaam("edtVoorvoegsel%1", p));
        partij.voorletters = tekst(partijNaam("edtVoorletters%1", p));
        partij.postcode = tekst(partijNaam("edtPostcode%1", p));
        partij.huisnummer =
            AddInteger(veld(partijNaam("edtHuisnummer%1", p)), label(partijNaam("edtHuisnummer%1", p)));
        partij.toevoeging = tekst(partijNaam("edtToevoeging%1", p));
        partij.straat = tekst(partijNaam("edtStraatnaam%1", p));
        partij.woonplaats = tekst(partijNaam("edtWoonplaats%1", p));
        fPostcodeMeldingen[size_t(p)] = std::make_unique<PostcodeMeldingRegelT>(
            *c.get<QLabel>(partijNaam("lblPostcodeMelding%1", p)),
            PostcodeBlokT{c.get<QLineEdit>(partijNaam("edtPostcode%1", p)), c.get<QLineEdit>(partijNaam("edtStraatnaam%1", p)),
                          c.get<QLineEdit>(partijNaam("edtWoonplaats%1", p))},
            NatWaarborgBankgarantiePageControllerT::kPostcodeOngeldig);
    }
    AdresGelijk = AddBoolean(veld(QStringLiteral("chkbxIsZelfdeAdres")), label(QStringLiteral("chkbxIsZelfdeAdres")));
    Kosten = AddCaption(veld(QStringLiteral("lblKosten")));
    LetOp = AddCaption(veld(QStringLiteral("lblLetOp")));
    LetOpMerk = AddCaption(label(QStringLiteral("lblLetOp")));
    AchternaamLabel1 = AddCaption(label(QStringLiteral("edtAchternaam1")));
    Partij2Groep = AddContainer(c.group(QStringLiteral("grpVerkoper2")));
    for (const QString &n : {QStringLiteral("1"), QStringLiteral("2")})
        AantalVerkopers->AddItem(n);
    for (const QString &a : kAdviesvergoedingen)
        Adviesvergoeding->AddItem(a);
}

NatWaarborgBGViewPlaneT::~NatWaarborgBGViewPlaneT() = default;

// --- page ---------------------------------------------------------------------------

const QString NatWaarborgBankgarantiePageControllerT::kTitel = QStringLiteral("Bankgarantie Nationale Waarborg");
const QString NatWaarborgBankgarantiePageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de gegevens invullen voor de garantieopdracht van de bankgarantie.");
const QString NatWaarborgBankgarantiePageControllerT::kLetOp =
    QStringLiteral("* LET OP: het bedrag dat maximaal verzekerd wordt, is € 35.000,-");
const QString NatWaarborgBankgarantiePageControllerT::kGeenProduct =
    QStringLiteral("Er moet een product worden gekozen ");
const QString NatWaarborgBankgarantiePageControllerT::kMinimaalBedrag =
    QStringLiteral("Er moet minimaal een garantiebedrag van 1000 euro worden opgegeven");
const QString NatWaarborgBankgarantiePageControllerT::kNaarVBG = QStringLiteral(
    "Aangezien het garantiebedrag groter is dan 32.250,-, is het gekozen product veranderd van \"Basis\" naar "
    "\"VBG 2.0\".\rDit product bevat namelijk een verzekering en is toch even duur (bij bedragen boven de 32.250 "
    "euro).");
const QString NatWaarborgBankgarantiePageControllerT::kPostcodeOngeldig =
    QStringLiteral("De opgevoerde postcode is niet valide.");
const QString NatWaarborgBankgarantiePageControllerT::kIngangsdatum =
    QStringLiteral("De ingangsdatum kan niet in het verleden liggen.");

NatWaarborgBankgarantiePageControllerT::NatWaarborgBankgarantiePageControllerT()
    : PlanePageControllerT(kTitel, kOmschrijving)
{
}

std::unique_ptr<WizardPageViewT> NatWaarborgBankgarantiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<NatWaarborgBGViewPlaneT>());
}

void NatWaarborgBankgarantiePageControllerT::LaadOnderpand(const OnderpandKindDataT &aData)
{
    LoadBankgarantie(aData.woonKeuzes.heeft(0), *aData.huidigeSituatie, *aData.onderpand);
}

void NatWaarborgBankgarantiePageControllerT::BewaarOnderpand(const OnderpandKindDataT &aData)
{
    Q_UNUSED(aData);
    StoreBankgarantie();
}

void NatWaarborgBankgarantiePageControllerT::transfer(TransferDirectionT aRichting)
{
    NatWaarborgBGViewPlaneT &p = Plane();
    BankgarantieDataT &g = *fGarantie;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.Product, &g.ProductID},
        {p.Garantiebedrag, &g.GarantieBedrag},
        {p.Ingangsdatum, &g.Ingangsdatum},
        {p.Starterslening, &g.Starterslening},
        {p.AdresGelijk, &g.AdresGelijk},
    };
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, aRichting);
    struct PartijVeldenT
    {
        SoortPartijTypeFieldT *type;
        DataStringFieldT *achternaam, *voorvoegsel, *voorletters, *postcode;
        DataIntegerFieldT *huisnummer;
        DataStringFieldT *toevoeging, *straat, *woonplaats;
    };
    const PartijVeldenT partijen[2] = {
        {&g.PersoonType1, &g.Achternaam1, &g.Voorvoegsel1, &g.Voorletters1, &g.Postcode1, &g.Huisnummer1,
         &g.ToevoegingHuisnummer1, &g.Straatnaam1, &g.Woonplaats1},
        {&g.PersoonType2, &g.Achternaam2, &g.Voorvoegsel2, &g.Voorletters2, &g.Postcode2, &g.Huisnummer2,
         &g.ToevoegingHuisnummer2, &g.Straatnaam2, &g.Woonplaats2},
    };
    for (int n = 0; n < 2; ++n) {
        const NatWaarborgBGViewPlaneT::PartijT &c = p.Partij(n);
        const PartijVeldenT &v = partijen[n];
        const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> rijen[] = {
            {c.persoonType, v.type}, {c.achternaam, v.achternaam}, {c.voorvoegsel, v.voorvoegsel},
            {c.voorletters, v.voorletters}, {c.postcode, v.postcode}, {c.huisnummer, v.huisnummer},
            {c.toevoeging, v.toevoeging}, {c.straat, v.straat}, {c.woonplaats, v.woonplaats},
        };
        for (const auto &[adapter, veld] : rijen)
            TransferAdapterValue(*adapter, *veld, aRichting);
        // A postcode stored without its blank (an older dossier) is shown
        // with it, and stored as every page stores it ("8011 LW").
        if (aRichting == TransferDirectionT::FieldToControl)
            c.postcode->SetText(NormaalPostcode(v.postcode->isNull() ? QString() : v.postcode->getValue()));
        else if (!v.postcode->isNull())
            v.postcode->setValue(NormaalPostcode(v.postcode->getValue()));
    }
    // The two lists show their numbers as texts.
    if (aRichting == TransferDirectionT::FieldToControl) {
        p.AantalVerkopers->SetItemIndex(g.AantalVerkopers.isNull() ? -1 : int(g.AantalVerkopers.getValue()) - 1);
        int fee = -1;
        if (!g.Adviesvergoeding.isNull())
            fee = int(std::lround(g.Adviesvergoeding.getValue() * 10));
        p.Adviesvergoeding->SetItemIndex(fee >= 0 && fee < kAdviesvergoedingen.size() ? fee : -1);
    } else {
        if (p.AantalVerkopers->GetItemIndex() >= 0)
            g.AantalVerkopers.setValue(p.AantalVerkopers->GetItemIndex() + 1);
        else
            g.AantalVerkopers.setNull();
        if (p.Adviesvergoeding->GetItemIndex() >= 0)
            g.Adviesvergoeding.setValue(adviesPercentage());
        else
            g.Adviesvergoeding.setNull();
    }
}

void NatWaarborgBankgarantiePageControllerT::LoadBankgarantie(bool aNieuwbouw, HuidigeSituatieDataT &aSituatie,
                                                              OnderpandItemDataT &anOnderpand)
{
    fNieuwbouw = aNieuwbouw;
    fSituatie = &aSituatie;
    fOnderpand = &anOnderpand;
    fGarantie = &anOnderpand.BankgarantieID.getBankgarantie();
    NatWaarborgBGViewPlaneT &p = Plane();
    // The offered products first, so a stored product can be shown.
    p.Product->SetAllowedValues(aNieuwbouw ? ValueSetT{kNieuwbouw} : ValueSetT{kBasis, kVBG, kStarter});
    transfer(TransferDirectionT::FieldToControl);
    p.Garantiebedrag->ControlAdapterT::SetDeviatesFromDefault(fGarantie->GarantieBedragND.getValue());
}

void NatWaarborgBankgarantiePageControllerT::StoreBankgarantie()
{
    if (!fGarantie)
        return;
    NatWaarborgBGViewPlaneT &p = Plane();
    transfer(TransferDirectionT::ControlToField);
    if (p.AdresGelijk->GetValue()) {
        const NatWaarborgBGViewPlaneT::PartijT &een = p.Partij(0);
        BankgarantieDataT &g = *fGarantie;
        TransferAdapterValue(*een.postcode, g.Postcode2, TransferDirectionT::ControlToField);
        TransferAdapterValue(*een.huisnummer, g.Huisnummer2, TransferDirectionT::ControlToField);
        TransferAdapterValue(*een.toevoeging, g.ToevoegingHuisnummer2, TransferDirectionT::ControlToField);
        TransferAdapterValue(*een.straat, g.Straatnaam2, TransferDirectionT::ControlToField);
        TransferAdapterValue(*een.woonplaats, g.Woonplaats2, TransferDirectionT::ControlToField);
    }
    fGarantie->GarantieBedragND.setValue(p.Garantiebedrag->DeviatesFromDefault());
    // The costs of the amount as it stands, also when its field was not
    // left before the page was.
    berekenKosten();
    // The property's guarantee is the one ordered here.
    fOnderpand->Bankgarantiebedrag.setValue(Waarde(*p.Garantiebedrag));
    fOnderpand->BankgarantieNotDefault.setValue(true);
    fOnderpand->Bankgarantiekosten.setValue(fKosten);
    fOnderpand->BankgarantiekostenNotDefault.setValue(true);
    SetModified(false);
}

double NatWaarborgBankgarantiePageControllerT::StandaardBedrag() const
{
    const double vvw = fOnderpand ? fOnderpand->VVW.getValue() : 0.0;
    return vvw * (fNieuwbouw ? 0.05 : 0.10);
}

double NatWaarborgBankgarantiePageControllerT::adviesPercentage() const
{
    const int at = const_cast<NatWaarborgBankgarantiePageControllerT *>(this)->Plane().Adviesvergoeding->GetItemIndex();
    return at < 0 ? 0.0 : at / 10.0;
}

void NatWaarborgBankgarantiePageControllerT::berekenKosten()
{
    NatWaarborgBGViewPlaneT &p = Plane();
    if (p.Product->IsEmpty() || p.Garantiebedrag->IsEmpty()) {
        fKosten = 0;
        p.Kosten->SetCaption(QStringLiteral("€ -,--"));
        return;
    }
    const BankgarantieKostenT k =
        BerekenNatWaarborgKosten(p.Product->GetValue(), p.Garantiebedrag->GetValue(), adviesPercentage());
    fKosten = k.kosten;
    fAdviesvergoeding = k.adviesvergoeding;
    p.Kosten->SetCaption(FormatBedragCenten(fKosten, true));
}

void NatWaarborgBankgarantiePageControllerT::toonLetOp()
{
    NatWaarborgBGViewPlaneT &p = Plane();
    const bool toon =
        !p.Product->IsEmpty() && p.Product->GetValue() == kVBG && Waarde(*p.Garantiebedrag) >= kGrensVBG;
    p.LetOp->SetVisible(toon);
    p.LetOpMerk->SetVisible(toon);
}

void NatWaarborgBankgarantiePageControllerT::toonPartij2Adres()
{
    NatWaarborgBGViewPlaneT &p = Plane();
    const NatWaarborgBGViewPlaneT::PartijT &twee = p.Partij(1);
    const bool gelijk = p.AdresGelijk->GetValue();
    for (ControlAdapterT *adapter :
         std::initializer_list<ControlAdapterT *>{twee.postcode, twee.huisnummer, twee.toevoeging, twee.straat,
                                                  twee.woonplaats})
        adapter->SetVisible(!gelijk);
}

void NatWaarborgBankgarantiePageControllerT::toonProduct()
{
    NatWaarborgBGViewPlaneT &p = Plane();
    p.Starterslening->SetVisible(!p.Product->IsEmpty() && p.Product->GetValue() == kStarter);
    p.Ingangsdatum->SetVisible(true);
    ControlExit(p.Garantiebedrag);
}

void NatWaarborgBankgarantiePageControllerT::toonPersoonType(int aPartij)
{
    NatWaarborgBGViewPlaneT &p = Plane();
    const NatWaarborgBGViewPlaneT::PartijT &partij = p.Partij(aPartij);
    const bool rechtspersoon = !partij.persoonType->IsEmpty() && partij.persoonType->GetValue() == kRechtspersoon;
    partij.voorvoegsel->SetVisible(!rechtspersoon);
    partij.voorletters->SetVisible(!rechtspersoon);
    if (aPartij == 0)
        p.AchternaamLabel1->SetCaption(rechtspersoon ? QStringLiteral("Bedrijfsnaam") : QStringLiteral("Achternaam"));
}

void NatWaarborgBankgarantiePageControllerT::toonAantalVerkopers()
{
    NatWaarborgBGViewPlaneT &p = Plane();
    const bool twee = p.AantalVerkopers->GetItemIndex() == 1;
    p.Partij2Groep->SetVisible(twee);
    const NatWaarborgBGViewPlaneT::PartijT &partij = p.Partij(1);
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             partij.achternaam, partij.postcode, partij.huisnummer, partij.straat, partij.woonplaats})
        Markeer(*adapter, twee);
}

QList<SimpleDataControlAdapterT *> NatWaarborgBankgarantiePageControllerT::gemarkeerd() const
{
    NatWaarborgBGViewPlaneT &p = const_cast<NatWaarborgBankgarantiePageControllerT *>(this)->Plane();
    QList<SimpleDataControlAdapterT *> velden{p.AantalVerkopers, p.Garantiebedrag, p.Ingangsdatum, p.Starterslening};
    for (int n = 0; n < 2; ++n) {
        const NatWaarborgBGViewPlaneT::PartijT &partij = p.Partij(n);
        velden << partij.achternaam << partij.postcode << partij.huisnummer << partij.straat << partij.woonplaats;
    }
    return velden;
}

void NatWaarborgBankgarantiePageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    NatWaarborgBGViewPlaneT &p = Plane();
    for (int n = 0; n < 2; ++n)
        p.PostcodeMelding(n).Wis();
    if (fNieuwbouw) {
        p.Product->SetAllowedValues(ValueSetT{kNieuwbouw});
        p.Product->SetValue(kNieuwbouw);
        if (p.Partij(0).persoonType->IsEmpty())
            p.Partij(0).persoonType->SetValue(kRechtspersoon);
    } else {
        p.Product->SetAllowedValues(ValueSetT{kBasis, kVBG, kStarter});
        if (p.Product->IsEmpty() && StandaardBedrag() > kGrensVBG)
            p.Product->SetValue(kVBG);
    }
    p.Garantiebedrag->SetDefaultValue(StandaardBedrag());
    const NatWaarborgBGViewPlaneT::PartijT &een = p.Partij(0);
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             p.AantalVerkopers, p.Garantiebedrag, p.Ingangsdatum, p.Starterslening, een.achternaam, een.postcode,
             een.huisnummer, een.straat, een.woonplaats})
        adapter->Highlight();
    if (p.AantalVerkopers->GetItemIndex() < 0)
        p.AantalVerkopers->SetItemIndex(0);
    if (p.Adviesvergoeding->GetItemIndex() < 0)
        p.Adviesvergoeding->SetItemIndex(0);
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             p.Product, p.AantalVerkopers, p.AdresGelijk, een.persoonType, p.Partij(1).persoonType})
        Changed(adapter);
    ControlExit(p.Garantiebedrag);
    SetModified(false);
}

void NatWaarborgBankgarantiePageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    NatWaarborgBGViewPlaneT &p = Plane();
    if (anAdapter == p.AdresGelijk)
        toonPartij2Adres();
    else if (anAdapter == p.Adviesvergoeding)
        berekenKosten();
    else if (anAdapter == p.Product)
        toonProduct();
    else if (anAdapter == p.Partij(0).persoonType)
        toonPersoonType(0);
    else if (anAdapter == p.Partij(1).persoonType)
        toonPersoonType(1);
    else if (anAdapter == p.AantalVerkopers)
        toonAantalVerkopers();
    else if (anAdapter == p.Garantiebedrag)
        p.Garantiebedrag->UpdateResetButton();
}

void NatWaarborgBankgarantiePageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    NatWaarborgBGViewPlaneT &p = Plane();
    if (anAdapter == p.Garantiebedrag || anAdapter == p.Product || anAdapter == p.Adviesvergoeding)
        berekenKosten();
    if (anAdapter == p.Garantiebedrag)
        toonLetOp();
    for (int n = 0; n < 2; ++n) {
        const NatWaarborgBGViewPlaneT::PartijT &partij = p.Partij(n);
        if (anAdapter == partij.postcode || anAdapter == partij.huisnummer) {
            if (anAdapter == partij.postcode)
                partij.postcode->SetText(NormaalPostcode(partij.postcode->GetText()));
            // A question here would take the keys the adviser types next
            // (number, street, town): what is to say stands under the
            // postcode once postcode and number are both left filled.
            const QString nummer = partij.huisnummer->IsEmpty() ? QString() : QString::number(partij.huisnummer->GetValue());
            p.PostcodeMelding(n).Verlaten(partij.postcode->GetText(), nummer);
        } else if (anAdapter == partij.voorletters) {
            partij.voorletters->SetText(LeftChars(MakeInitials(partij.voorletters->GetText()), 12));
        }
    }
}

bool NatWaarborgBankgarantiePageControllerT::Validate()
{
    NatWaarborgBGViewPlaneT &p = Plane();
    if (!PlanePageControllerT::Validate())
        return false;
    for (int n = 0; n < 2; ++n)
        p.Partij(n).postcode->SetText(UpperCaseText(p.Partij(n).postcode->GetText()));
    if (p.Product->IsEmpty() || p.Product->GetValue() == kGeen) {
        ShowErrorText(kGeenProduct);
        return false;
    }
    if (p.Garantiebedrag->IsEmpty() || p.Garantiebedrag->GetValue() <= 1000) {
        ShowError(kMinimaalBedrag, p.Garantiebedrag);
        return false;
    }
    if (p.Product->GetValue() == kBasis && p.Garantiebedrag->GetValue() >= kGrensVBG) {
        // Costs the same and includes an insurance; the page may be left.
        p.Product->SetValue(kVBG);
        toonProduct();
        ShowErrorText(kNaarVBG);
    }
    for (SimpleDataControlAdapterT *veld : gemarkeerd()) {
        if (!veld->IsHighlighted() || !veld->GetEnabled() || !veld->GetVisible() || !isLeeg(*veld))
            continue;
        const CaptionControlAdapterT *caption = veld->CaptionAdapter();
        ShowError(VerplichtVeldMelding(caption ? caption->GetCaption() : QString()), veld);
        return false;
    }
    if (p.Ingangsdatum->GetVisible() && !p.Ingangsdatum->IsEmpty()
        && std::floor(p.Ingangsdatum->GetValue()) < std::floor(Today()) + 1) {
        ShowError(kIngangsdatum, p.Ingangsdatum);
        return false;
    }
    return true;
}
