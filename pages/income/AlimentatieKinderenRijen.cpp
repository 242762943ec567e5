#include "pages/income/AlimentatieKinderenRijen.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/view/ViewFramework.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

const AlimentatieKinderenSoortT kAlimentatieOntvangen = {
    "grpAlimentatieKinderen", " Alimentatieinkomsten kinderen ", "Ontvanger", "tot 18",
    "Ontvanger van de alimenatie van ", 216, true};
const AlimentatieKinderenSoortT kAlimentatieBetalen = {
    "grpAlimentatieKinderen", " Alimentatieplicht kinderen ", "Betaalplichtige", "tot 21",
    "Betaalplichtige van de alimenatie van ", 252, false};

namespace {

// The columns of a row; the button's column is left for MaakKnoppen.
namespace AlimentatieKolom {
enum { Naam, Geboorte, Bedrag, Eigenaar, Einddatum, EindLeeftijd, Knop };
}

const QString kNaam = QStringLiteral("lblAliNaam%1");
const QString kGeboorte = QStringLiteral("lblAliLeeftijd%1");
const QString kBedragVeld = QStringLiteral("edtAliBedrag%1");
const QString kEigenaar = QStringLiteral("cmbxAliEigenaar%1");
const QString kEinddatum = QStringLiteral("dtAliEinddatum%1");
const QString kEindLeeftijd = QStringLiteral("lblAliEindLeeftijd%1");
const QString kKnop = QStringLiteral("btnAliSet%1");
const QString kOfLeeg = QStringLiteral("  (Of maak het alimentatiebedrag leeg)");

// Birth dates before 18 May 1927 (and empty ones) are taken as not set.
constexpr double kGeldigeGeboortedatum = 10000;

} // namespace

PageGroupSpecT AlimentatieKinderenRijenT::Groep(const AlimentatieKinderenSoortT &aSoort)
{
    PageGroupSpecT groep;
    groep.name = QString::fromLatin1(aSoort.groep);
    groep.caption = QString::fromUtf8(aSoort.kop);
    groep.layout = PageGroupSpecT::LayoutT::Numbered;
    groep.count = kRijen;
    PageControlSpecT bedrag{PageControlKindT::Amount, kBedragVeld};
    bedrag.decimals = 2;
    groep.columns = {
        {QString(), {PageControlKindT::Value, kNaam, 110}, {}},
        {QString(), {PageControlKindT::Value, kGeboorte, 90}, {}},
        {QStringLiteral("Maandbedrag"), bedrag, {}},
        {QString::fromUtf8(aSoort.eigenaarKop), {PageControlKindT::List, kEigenaar, 100}, {}},
        {QStringLiteral("Einddatum"), {PageControlKindT::Date, kEinddatum}, {}},
        {QString(), {PageControlKindT::Value, kEindLeeftijd, 150}, {}},
        // The button: built by MaakKnoppen.
        {QString(), {PageControlKindT::Value, QString()}, {}},
    };
    return groep;
}

void AlimentatieKinderenRijenT::MaakKnoppen(const AlimentatieKinderenSoortT &aSoort,
                                            const PageFormControlsT &aControls)
{
    QGroupBox *groep = aControls.group(QString::fromLatin1(aSoort.groep));
    auto *grid = qobject_cast<QGridLayout *>(groep->layout());
    for (int n = 1; n <= kRijen; ++n) {
        auto *knop = new QPushButton(QString::fromLatin1(aSoort.knop), groep);
        knop->setObjectName(PageFormControlsT::rowName(kKnop, n));
        knop->setFixedWidth(knop->sizeHint().width());
        grid->addWidget(knop, n, AlimentatieKolom::Knop);
    }
}

double AlimentatieKinderenRijenT::EindDatum(double aGeboortedatum, int aMaanden)
{
    return AddMonths(aMaanden, aGeboortedatum) - 1;
}

QString AlimentatieKinderenRijenT::EindLeeftijd(const QString &aRoepnaam, double aGeboortedatum,
                                               double anEinddatum, double aVandaag)
{
    if (anEinddatum <= aVandaag + 1)
        return QString();
    return aRoepnaam + QStringLiteral(" is dan ")
        + QString::number(WholeYearsBetween(anEinddatum, aGeboortedatum)) + QStringLiteral(" jaar");
}

AlimentatieKinderenRijenT::AlimentatieKinderenRijenT(const AlimentatieKinderenSoortT &aSoort,
                                                     ViewPlaneT &aPlane,
                                                     const PageFormControlsT &aControls)
    : fSoort(aSoort)
{
    fGroep = aPlane.AddContainer(aControls.group(QString::fromLatin1(aSoort.groep)));
    for (int n = 1; n <= kRijen; ++n) {
        RijT &rij = fRijen[size_t(n - 1)];
        rij.naam = aPlane.AddCaption(aControls.find(kNaam, n));
        rij.geboorte = aPlane.AddCaption(aControls.find(kGeboorte, n));
        rij.bedrag = aPlane.AddFloat(aControls.find(kBedragVeld, n));
        rij.eigenaar = aPlane.AddControl(EnumerationControlAdapterDecoratorT::make<EigenaarControlAdapterT>(
            aControls.find(kEigenaar, n), nullptr, nullptr));
        rij.einddatum = aPlane.AddDate(aControls.find(kEinddatum, n));
        rij.eindLeeftijd = aPlane.AddCaption(aControls.find(kEindLeeftijd, n));
        rij.knop = aPlane.AddAction(
            aControls.group(QString::fromLatin1(aSoort.groep))
                ->findChild<QPushButton *>(PageFormControlsT::rowName(kKnop, n)));
        rij.knop->OnClick = [this, n](ControlAdapterT *) { ZetEinddatum(n); };
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 rij.naam, rij.geboorte, rij.bedrag, rij.eigenaar, rij.einddatum, rij.eindLeeftijd,
                 rij.knop})
            a->Tag = n;
    }
}

bool AlimentatieKinderenRijenT::Zichtbaar() const
{
    return fGroep->GetVisible();
}

int AlimentatieKinderenRijenT::AantalKinderen() const
{
    return fKinderen ? std::min(fKinderen->getCount(), kRijen) : 0;
}

KindDataT *AlimentatieKinderenRijenT::kind(int n) const
{
    return n >= 1 && n <= AantalKinderen() ? &fKinderen->getKind(n - 1) : nullptr;
}

DataFloatFieldT &AlimentatieKinderenRijenT::bedragVeld(KindDataT &aKind) const
{
    return fSoort.ontvangen ? aKind.AlimentatieInkomstenBedrag : aKind.AlimentatieBedrag;
}

DataDateFieldT &AlimentatieKinderenRijenT::einddatumVeld(KindDataT &aKind) const
{
    return fSoort.ontvangen ? aKind.AlimentatieInkomstenEinddatum : aKind.AlimentatieEinddatum;
}

DataEnumerationFieldT &AlimentatieKinderenRijenT::eigenaarVeld(KindDataT &aKind) const
{
    return fSoort.ontvangen ? aKind.AlimentatieInkomstenOntvanger : aKind.AlimentatieBetaler;
}

void AlimentatieKinderenRijenT::Laad()
{
    for (int n = 1; n <= AantalKinderen(); ++n) {
        KindDataT &k = *kind(n);
        const RijT &rij = Rij(n);
        TransferAdapterValue(*rij.bedrag, bedragVeld(k), TransferDirectionT::FieldToControl);
        TransferAdapterValue(*rij.eigenaar, eigenaarVeld(k), TransferDirectionT::FieldToControl);
        TransferAdapterValue(*rij.einddatum, einddatumVeld(k), TransferDirectionT::FieldToControl);
    }
}

void AlimentatieKinderenRijenT::Bewaar()
{
    for (int n = 1; n <= AantalKinderen(); ++n) {
        KindDataT &k = *kind(n);
        const RijT &rij = Rij(n);
        TransferAdapterValue(*rij.bedrag, bedragVeld(k), TransferDirectionT::ControlToField);
        TransferAdapterValue(*rij.eigenaar, eigenaarVeld(k), TransferDirectionT::ControlToField);
        TransferAdapterValue(*rij.einddatum, einddatumVeld(k), TransferDirectionT::ControlToField);
    }
}

void AlimentatieKinderenRijenT::Activeer(bool aClient, bool aPartner, bool anEenPersoon,
                                         const std::function<void(const QString &)> &aWaarschuw)
{
    for (const RijT &rij : fRijen)
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 rij.naam, rij.geboorte, rij.bedrag, rij.eigenaar, rij.einddatum, rij.eindLeeftijd,
                 rij.knop})
            a->SetVisible(false);
    ValueSetT eigenaren{1};
    if (aClient && aPartner && !anEenPersoon)
        eigenaren = ValueSetT{0, 1};
    else if (aClient)
        eigenaren = ValueSetT{0};
    for (int n = 1; n <= AantalKinderen(); ++n) {
        const KindDataT &k = *kind(n);
        const RijT &rij = Rij(n);
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 rij.naam, rij.geboorte, rij.bedrag, rij.eigenaar, rij.einddatum, rij.eindLeeftijd,
                 rij.knop})
            a->SetVisible(true);
        rij.bedrag->Highlight();
        rij.naam->SetCaption(k.Roepnaam.getValue());
        rij.geboorte->SetCaption(QStringLiteral("(")
                                 + FormatDateTimeText(QStringLiteral("dd-mm-yyyy"),
                                                      k.GeboorteDatum.getValue())
                                 + QStringLiteral(")"));
        rij.eindLeeftijd->SetCaption(QString());
        bedragGewijzigd(n);
        toonEindLeeftijd(n);
        if (k.GeboorteDatum.isNull() || k.GeboorteDatum.getValue() < kGeldigeGeboortedatum)
            aWaarschuw(QStringLiteral("Waarschuwing: de geboortedatum van ") + k.Roepnaam.getValue()
                       + QStringLiteral(" is niet goed gezet. Dit kan problemen geven in het vervolg "
                                        "van dit programma. Ga terug naar het invoerscherm van de "
                                        "kinder-NAW en vul alles correct in."));
        rij.eigenaar->SetAllowedValues(eigenaren);
        // Only one person may be chosen: that person is.
        if (eigenaren.count() == 1)
            rij.eigenaar->SetValue(aClient ? 0 : 1);
    }
}

int AlimentatieKinderenRijenT::rijVan(const ControlAdapterT *anAdapter) const
{
    if (!anAdapter || anAdapter->Tag < 1 || anAdapter->Tag > kRijen)
        return 0;
    const RijT &rij = Rij(anAdapter->Tag);
    for (const ControlAdapterT *a : std::initializer_list<const ControlAdapterT *>{
             rij.bedrag, rij.eigenaar, rij.einddatum})
        if (a == anAdapter)
            return anAdapter->Tag;
    return 0;
}

void AlimentatieKinderenRijenT::toonEindLeeftijd(int n)
{
    const KindDataT *k = kind(n);
    const RijT &rij = Rij(n);
    if (!k || rij.bedrag->IsEmpty() || rij.bedrag->GetValue() <= 0)
        return;
    const double einde = rij.einddatum->IsEmpty() ? 0 : rij.einddatum->GetValue();
    rij.eindLeeftijd->SetCaption(
        EindLeeftijd(k->Roepnaam.getValue(), k->GeboorteDatum.getValue(), einde, Today()));
}

void AlimentatieKinderenRijenT::bedragGewijzigd(int n)
{
    const RijT &rij = Rij(n);
    const bool bedrag = !rij.bedrag->IsEmpty() && rij.bedrag->GetValue() > 0;
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{rij.eigenaar, rij.einddatum}) {
        if (bedrag)
            a->Highlight();
        else
            a->Unhighlight();
    }
}

bool AlimentatieKinderenRijenT::Changed(ControlAdapterT *anAdapter)
{
    const int n = rijVan(anAdapter);
    if (n == 0)
        return false;
    if (anAdapter == Rij(n).bedrag)
        bedragGewijzigd(n);
    if (anAdapter == Rij(n).bedrag || anAdapter == Rij(n).einddatum)
        toonEindLeeftijd(n);
    return true;
}

bool AlimentatieKinderenRijenT::ControlExit(ControlAdapterT *anAdapter)
{
    const int n = rijVan(anAdapter);
    if (n == 0)
        return false;
    const RijT &rij = Rij(n);
    if (anAdapter == rij.bedrag && !rij.bedrag->IsEmpty() && rij.bedrag->GetValue() == 0) {
        rij.eigenaar->Clear();
        rij.einddatum->Clear();
        rij.eindLeeftijd->SetCaption(QString());
    }
    return true;
}

void AlimentatieKinderenRijenT::ZetEinddatum(int n)
{
    const KindDataT *k = kind(n);
    if (!k)
        return;
    Rij(n).einddatum->SetValue(EindDatum(k->GeboorteDatum.getValue(), fSoort.maanden));
    toonEindLeeftijd(n);
}

bool AlimentatieKinderenRijenT::Valideer(
    const std::function<void(const QString &, SimpleDataControlAdapterT *)> &aToon) const
{
    if (!Zichtbaar())
        return true;
    const TDateTime vandaag = Today();
    for (int n = 1; n <= AantalKinderen(); ++n) {
        const RijT &rij = Rij(n);
        const QString naam = rij.naam->GetCaption();
        if (rij.bedrag->IsEmpty()) {
            aToon(QStringLiteral("Bedrag van alimenatie van ") + naam
                      + QStringLiteral(" moet zijn ingevuld."),
                  rij.bedrag);
            return false;
        }
        if (rij.bedrag->GetValue() <= 0)
            continue;
        if (rij.eigenaar->IsEmpty()) {
            aToon(QString::fromUtf8(fSoort.eigenaarFout) + naam + QStringLiteral(" moet zijn ingevuld.")
                      + kOfLeeg,
                  rij.eigenaar);
            return false;
        }
        if (rij.einddatum->IsEmpty() || rij.einddatum->GetValue() <= vandaag) {
            aToon(QStringLiteral("De einddatum van de alimentatie van ") + naam
                      + QStringLiteral(" moet in de toekomst liggen.") + kOfLeeg,
                  rij.einddatum);
            return false;
        }
    }
    return true;
}
