#include "pages/income/OverigInkomenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

using InkomenSoortControlAdapterT = EnumerationControlAdapterOfT<InkomenSoortEnumerationT>;

const char *persoonNaam(bool isClient)
{
    return isClient ? "Client" : "Partner";
}

QString patroon(const char *aVoor, bool isClient, const char *aNa)
{
    return QLatin1String(aVoor) + QLatin1String(persoonNaam(isClient))
        + QStringLiteral("OverigInkomen%1") + QLatin1String(aNa);
}

// The kinds of other income the page offers: "Buitenlands inkomen", "Huur
// inkomsten" and "Inkomen uit vermogen".
const ValueSetT &aangebodenOverigeSoorten()
{
    static const ValueSetT soorten{10, 15, 17};
    return soorten;
}

const QString kPersoonKop[2] = {QStringLiteral("Cliënt"), QStringLiteral("Partner")};

PageGroupSpecT persoonGroep(bool isClient)
{
    PageGroupSpecT groep;
    groep.name = isClient ? QStringLiteral("grpClient") : QStringLiteral("grpPartner");
    groep.caption = kPersoonKop[isClient ? 0 : 1];
    groep.layout = PageGroupSpecT::LayoutT::Numbered;
    groep.count = TfrmOverigInkomen::kBlokken;
    PageControlSpecT bedrag{PageControlKindT::Amount, patroon("edt", isClient, "Bedrag")};
    groep.columns = {
        {QString(), {PageControlKindT::Value, patroon("lbl", isClient, "Kop"), 130}, {}},
        {QStringLiteral("Omschrijving:"),
         {PageControlKindT::List, patroon("cmbx", isClient, "Omschrijving"), 170},
         {}},
        {QStringLiteral("Bedrag: per jaar"), bedrag, {}},
        {QStringLiteral("Restduur (in maanden)\n(maximaal tot pensioendatum)"),
         {PageControlKindT::Number, patroon("edt", isClient, "Duur")},
         {}},
        {QStringLiteral("Einddatum"),
         {PageControlKindT::Date, patroon("clndr", isClient, "Einddatum")},
         {}},
        {QString(), {PageControlKindT::Value, patroon("lbl", isClient, "Leeftijd"), 100}, {}},
    };
    return groep;
}

OverigInkomenFieldT &blokVeld(BijAfVerItemDataT &anItem, int aBlok)
{
    switch (aBlok) {
    case 0:
        return anItem.OverigInkomen1;
    case 1:
        return anItem.OverigInkomen2;
    default:
        return anItem.OverigInkomen3;
    }
}

QString veldNaam(int aPersoon, int aBlok, const char *aVeld)
{
    return kPersoonKop[aPersoon] + QStringLiteral(" - Overig inkomen ") + QString::number(aBlok + 1)
        + QStringLiteral(" - ") + QLatin1String(aVeld);
}

} // namespace

// --- form ---------------------------------------------------------------------------

const QString OverigInkomenPageControllerT::kWaarschuwing100 =
    QStringLiteral("Deze inkomens worden standaard voor 100% meegenomen in de maximaaltoets !");
const QString OverigInkomenPageControllerT::kWaarschuwingGeldverstrekkers = QStringLiteral(
    "De meeste geldverstrekkers nemen (veel) minder dan 100% mee, dus let erop dat de "
    "maximaaltoets mogelijk een te rooskleurig beeld geeft.");

QString TfrmOverigInkomen::Naam(const char *aVoor, bool isClient, int aBlok, const char *aNa)
{
    return PageFormControlsT::rowName(patroon(aVoor, isClient, aNa), aBlok);
}

const PageFormSpecT &TfrmOverigInkomen::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT waarschuwing;
        waarschuwing.name = QStringLiteral("grpWaarschuwing");
        waarschuwing.rows = {{OverigInkomenPageControllerT::kWaarschuwing100, {}, {}, {}, {}},
                             {OverigInkomenPageControllerT::kWaarschuwingGeldverstrekkers, {}, {}, {}, {}}};
        return PageFormSpecT{persoonGroep(true), persoonGroep(false), waarschuwing};
    }();
    return spec;
}

TfrmOverigInkomen::TfrmOverigInkomen(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmOverigInkomen"));
    for (bool client : {true, false})
        for (int n = 1; n <= kBlokken; ++n)
            fControls.get<QLabel>(Naam("lbl", client, n, "Kop"))
                ->setText(QStringLiteral("Overig inkomen %1:").arg(n));
}

// --- view ---------------------------------------------------------------------------

OverigInkomenViewPlaneT::OverigInkomenViewPlaneT()
    : ViewPlaneT(new TfrmOverigInkomen, true, QStringLiteral("I.3"))
{
    fForm = static_cast<TfrmOverigInkomen *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    for (int p = 0; p < 2; ++p) {
        const bool client = p == 0;
        fGroepen[size_t(p)] = AddContainer(c.group(client ? QStringLiteral("grpClient")
                                                          : QStringLiteral("grpPartner")));
        for (int b = 0; b < TfrmOverigInkomen::kBlokken; ++b) {
            const int n = b + 1;
            auto *soort = c.get<QComboBox>(TfrmOverigInkomen::Naam("cmbx", client, n, "Omschrijving"));
            auto keuze = EnumerationControlAdapterDecoratorT::make<InkomenSoortControlAdapterT>(
                soort, nullptr, nullptr);
            keuze->setAllowedValues(aangebodenOverigeSoorten());
            BlokT &blok = fBlokken[size_t(p)][size_t(b)];
            blok.soort = AddControl(std::move(keuze));
            blok.bedrag = AddFloat(c.find(TfrmOverigInkomen::Naam("edt", client, n, "Bedrag")));
            blok.duur = AddInteger(c.find(TfrmOverigInkomen::Naam("edt", client, n, "Duur")));
            blok.einddatum =
                AddDate(c.find(TfrmOverigInkomen::Naam("clndr", client, n, "Einddatum")));
            blok.leeftijd =
                AddCaption(c.find(TfrmOverigInkomen::Naam("lbl", client, n, "Leeftijd")));
        }
    }
}

// --- page ---------------------------------------------------------------------------

const QString OverigInkomenPageControllerT::kTitel = QStringLiteral("Overig inkomen");
const QString OverigInkomenPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u het overig inkomen invullen.");

OverigInkomenPageControllerT::OverigInkomenPageControllerT()
    : PlanePageControllerT(kTitel, kOmschrijving)
{
}

std::unique_ptr<WizardPageViewT> OverigInkomenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<OverigInkomenViewPlaneT>());
}

void OverigInkomenPageControllerT::LaadInkomen(const InkomenKindDataT &aData)
{
    fPersoonIsClient = aData.isClient;
    LoadData(*aData.inkomenGegevens, *aData.algemeneGegevens, aData.dossierWizard);
}

void OverigInkomenPageControllerT::BewaarInkomen(const InkomenKindDataT &aData)
{
    StoreData(*aData.bijAfVerClient, aData.bijAfVerPartner);
}

void OverigInkomenPageControllerT::transfer(BijAfVerItemDataT &anItem, int aPersoon,
                                            TransferDirectionT aRichting)
{
    for (int b = 0; b < TfrmOverigInkomen::kBlokken; ++b) {
        const OverigInkomenViewPlaneT::BlokT &blok = Plane().Blok(aPersoon, b);
        OverigInkomenFieldT &veld = blokVeld(anItem, b);
        TransferAdapterValue(*blok.soort, veld.Soort, aRichting);
        TransferAdapterValue(*blok.bedrag, veld.Bedrag, aRichting);
        TransferAdapterValue(*blok.duur, veld.Duur, aRichting);
        TransferAdapterValue(*blok.einddatum, veld.Einddatum, aRichting);
    }
}

void OverigInkomenPageControllerT::LoadData(AnalyseInkomenFieldT &anInkomen,
                                            AnalyseAlgemeenFieldT &anAlgemeen, bool anEenPersoon)
{
    fAlgemeen = &anAlgemeen;
    fEenPersoon = anEenPersoon;
    AnalyseInkomenDataT &inkomen = anInkomen.getAnalyseInkomen();
    GetView();
    transfer(inkomen.BijAfVersClient.getBijAfVerItem(), 0, TransferDirectionT::FieldToControl);
    fOverig[0] = inkomen.SpecInkomenClient.InkomenOverig.getValue();
    fOverig[1] = false;
    if (anAlgemeen.heeftPartner()) {
        if (!fEenPersoon)
            transfer(inkomen.BijAfVersPartner.getBijAfVerItem(), 1,
                     TransferDirectionT::FieldToControl);
        fOverig[1] = inkomen.SpecInkomenPartner.InkomenOverig.getValue();
    }
}

void OverigInkomenPageControllerT::StoreData(BijAfVerItemDataT &aClient, BijAfVerItemDataT *aPartner)
{
    transfer(aClient, 0, TransferDirectionT::ControlToField);
    if (fOverig[1] && aPartner && !fEenPersoon)
        transfer(*aPartner, 1, TransferDirectionT::ControlToField);
    SetModified(false);
}

const PersoonsGegevensFieldT *OverigInkomenPageControllerT::persoon(int aPersoon) const
{
    if (!fAlgemeen)
        return nullptr;
    return aPersoon == 0 ? &fAlgemeen->getClientGegevens() : &fAlgemeen->getPartnerGegevens();
}

void OverigInkomenPageControllerT::toonLeeftijd(int aPersoon, int aBlok, TDateTime aDatum)
{
    CaptionControlAdapterT &label = *Plane().Blok(aPersoon, aBlok).leeftijd;
    const PersoonsGegevensFieldT *gegevens = persoon(aPersoon);
    // Without a birth date there is no age to show.
    if (!gegevens || gegevens->GeboorteDatum.isNull()) {
        label.SetCaption(QString());
        return;
    }
    label.SetCaption(QStringLiteral("Leeftijd: ")
                     + QString::number(WholeYearsBetween(aDatum, gegevens->GeboorteDatum.getValue())));
}

void OverigInkomenPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    OverigInkomenViewPlaneT &plane = Plane();
    for (int p = 0; p < 2; ++p)
        for (int b = 0; b < TfrmOverigInkomen::kBlokken; ++b) {
            const OverigInkomenViewPlaneT::BlokT &blok = plane.Blok(p, b);
            for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
                     blok.soort, blok.bedrag, blok.duur, blok.einddatum})
                adapter->SetEnabled(fOverig[size_t(p)]);
        }
    for (int p = 0; p < 2; ++p)
        if (fOverig[size_t(p)]) {
            plane.Blok(p, 0).soort->SetRequired(true);
            plane.Blok(p, 0).bedrag->SetRequired(true);
        }
    if (plane.Blok(0, 0).soort->GetEnabled())
        plane.Blok(0, 0).soort->SetFocus();
    for (int p = 0; p < 2; ++p)
        for (int b = 0; b < TfrmOverigInkomen::kBlokken; ++b)
            plane.Blok(p, b).soort->SetAllowedValues(aangebodenOverigeSoorten());
    for (int p = 0; p < 2; ++p)
        for (int b = 0; b < TfrmOverigInkomen::kBlokken; ++b) {
            const OverigInkomenViewPlaneT::BlokT &blok = plane.Blok(p, b);
            if (blok.duur->IsEmpty() || blok.duur->GetValue() < 1)
                blok.leeftijd->SetCaption(QString());
            else
                toonLeeftijd(p, b, AddMonths(blok.duur->GetValue(), Today()));
        }
    plane.Groep(1).SetVisible(!fEenPersoon);
    if (fEenPersoon) {
        // The person's name, else the role: the partner's page of the
        // dossier wizard holds the partner in the first group.
        const QString naam = persoon(0) ? persoon(0)->getVolledigeNaam().trimmed() : QString();
        plane.Groep(0).SetCaption(QStringLiteral(" ")
                                  + (!naam.isEmpty() ? naam : kPersoonKop[fPersoonIsClient ? 0 : 1])
                                  + QStringLiteral(" "));
    }
    SetModified(false);
}

std::pair<int, int> OverigInkomenPageControllerT::blokVan(const ControlAdapterT *anAdapter,
                                                          bool aDuur) const
{
    for (int p = 0; p < 2; ++p)
        for (int b = 0; b < TfrmOverigInkomen::kBlokken; ++b) {
            const OverigInkomenViewPlaneT::BlokT &blok =
                const_cast<OverigInkomenPageControllerT *>(this)->Plane().Blok(p, b);
            if ((aDuur ? static_cast<const ControlAdapterT *>(blok.duur)
                       : static_cast<const ControlAdapterT *>(blok.einddatum))
                == anAdapter)
                return {p, b};
        }
    return {-1, -1};
}

void OverigInkomenPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    const auto [p, b] = blokVan(anAdapter, true);
    if (p < 0)
        return;
    const OverigInkomenViewPlaneT::BlokT &blok = Plane().Blok(p, b);
    if (!blok.duur->IsEmpty() && blok.duur->GetValue() != 0) {
        const TDateTime einde = AddMonths(blok.duur->GetValue(), Today());
        blok.einddatum->SetValue(einde);
        toonLeeftijd(p, b, einde);
    } else {
        blok.einddatum->Clear();
        blok.leeftijd->SetCaption(QString());
    }
}

void OverigInkomenPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    const auto [p, b] = blokVan(anAdapter, false);
    if (p < 0)
        return;
    const OverigInkomenViewPlaneT::BlokT &blok = Plane().Blok(p, b);
    if (blok.einddatum->IsEmpty()) {
        blok.leeftijd->SetCaption(QString());
        blok.duur->Clear();
        return;
    }
    const TDateTime einde = blok.einddatum->GetValue();
    toonLeeftijd(p, b, einde);
    blok.duur->SetValue(MonthsBetween(einde, Today()));
}

bool OverigInkomenPageControllerT::valideerPersoon(int aPersoon)
{
    using namespace WizardRules;
    OverigInkomenViewPlaneT &plane = Plane();
    for (int b = 0; b < TfrmOverigInkomen::kBlokken; ++b) {
        const OverigInkomenViewPlaneT::BlokT &blok = plane.Blok(aPersoon, b);
        if (b == 0) {
            // The partner's first kind is not asked for.
            if (aPersoon == 0
                && !CheckChoice(*blok.soort, veldNaam(aPersoon, b, "Omschrijving"), kVeldIngevuld))
                return false;
        } else if (blok.soort->IsEmpty()) {
            continue;
        }
        if (!CheckFloat(*blok.bedrag, veldNaam(aPersoon, b, "Bedrag"), 0, kGroterDanNul)
            || !CheckInteger(*blok.duur, veldNaam(aPersoon, b, "Duur"), 0, kLeegOfGroterDanNul))
            return false;
    }
    return true;
}

bool OverigInkomenPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    for (int p = 0; p < 2; ++p)
        if (fOverig[size_t(p)] && !valideerPersoon(p))
            return false;
    // End dates in the past only inform; the page may still be left.
    const TDateTime nu = Now();
    for (int p = 0; p < 2; ++p)
        for (int b = 0; b < TfrmOverigInkomen::kBlokken; ++b) {
            const DateTimeControlAdapterT &einde = *Plane().Blok(p, b).einddatum;
            if (!einde.IsEmpty() && einde.GetValue() <= nu)
                ShowErrorText(QStringLiteral("%1: Eindatum overiginkomen %2 moet in de toekomst liggen")
                                  .arg(kPersoonKop[p])
                                  .arg(b + 1));
        }
    if (fOverig[1]) {
        Plane().Blok(1, 0).soort->SetRequired(true);
        Plane().Blok(1, 0).bedrag->SetRequired(true);
    }
    return true;
}
