#include "pages/expenses/UitgavenPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/norms/BlackboxNIBUD.h"
#include "core/base/Exceptions.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/expenses/UitgavenPosten.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pictures of the household, by their position in ilFamily32.
enum AfbeeldingT { kMan = 0, kVrouw = 1, kJongen = 2, kMeisje = 3 };
constexpr int kMaatwerk = 2;
constexpr int kRegulier = 1;

const QString kGroepPrefix = QStringLiteral("grp");

PageFormSpecT uitgavenFormulier()
{
    PageGroupSpecT keuze;
    keuze.name = QStringLiteral("grpBudgettering");
    keuze.rows << PageRowSpecT{
        QStringLiteral("Aanvulling overige uitgaven op het Netto Besteedbaar Inkomen op basis van:"),
        {PageControlKindT::List, TfrmUitgaven::kKeuze, 180}};
    PageFormSpecT spec{keuze};
    for (const QString &naam : UitgavenGroepen()) {
        PageGroupSpecT groep;
        groep.name = kGroepPrefix + QString(naam).remove(QLatin1Char(' '));
        groep.caption = naam;
        for (const UitgavenPostT &p : UitgavenPosten()) {
            if (p.groep != naam)
                continue;
            PageControlSpecT bedrag = AmountFromZero(TfrmUitgaven::BedragNaam(p.veld));
            bedrag.decimals = 2;
            bedrag.digits = 10;
            groep.rows << PageRowSpecT{p.label, bedrag, {}, QStringLiteral("per jaar")};
        }
        spec << groep;
    }
    return spec;
}

QLabel *waardeLabel(const QString &aNaam, QWidget *aParent)
{
    auto *label = new QLabel(QStringLiteral("€ 0"), aParent);
    label->setObjectName(aNaam);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(90);
    return label;
}

double uitgaveWaarde(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
}

DataFloatFieldT &veldVan(AnalyseUitgavenDataT &aUitgaven, const QString &aNaam)
{
    auto *veld = dynamic_cast<DataFloatFieldT *>(aUitgaven.getFieldForPath(aNaam));
    if (!veld)
        throw ETarvoError(QStringLiteral("De uitgaven hebben geen bedrag \"%1\".").arg(aNaam));
    return *veld;
}

} // namespace

// --- form ---------------------------------------------------------------------------

const QString TfrmUitgaven::kKeuze = QStringLiteral("cmbNIBUDkeuze");

TfrmUitgaven::TfrmUitgaven(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, uitgavenFormulier()))
{
    setObjectName(QStringLiteral("frmUitgaven"));
    // The household line under the choice.
    QGroupBox *keuze = fControls.group(QStringLiteral("grpBudgettering"));
    auto *grid = qobject_cast<QGridLayout *>(keuze->layout());
    auto *gezin = new QWidget(keuze);
    gezin->setObjectName(QStringLiteral("pnlGezin"));
    auto *rij = new QHBoxLayout(gezin);
    rij->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < imgGezin.size(); ++i) {
        auto *plaatje = new QLabel(gezin);
        plaatje->setObjectName(i < kVolwassenen ? QStringLiteral("imgVolwassene%1").arg(i + 1)
                                                : QStringLiteral("imgKind%1").arg(i - kVolwassenen + 1));
        plaatje->setFixedSize(32, 32);
        rij->addWidget(plaatje);
        imgGezin[i] = plaatje;
    }
    rij->addStretch(1);
    auto *gezinLabel = new QLabel(QStringLiteral("Gezinssamenstelling:"), keuze);
    gezinLabel->setObjectName(QStringLiteral("lblGezin"));
    if (grid) {
        const int r = grid->rowCount();
        grid->addWidget(gezinLabel, r, 0);
        grid->addWidget(gezin, r, 1, 1, -1);
    }

    // The totals and the button below the items.
    auto *totalen = new QGroupBox(referentiePanel());
    totalen->setObjectName(QStringLiteral("grpTotalen"));
    auto *tabel = new QGridLayout(totalen);
    tabel->addWidget(new QLabel(QStringLiteral("per jaar"), totalen), 0, 1, Qt::AlignRight);
    tabel->addWidget(new QLabel(QStringLiteral("per maand"), totalen), 0, 2, Qt::AlignRight);
    static const std::array<QString, kTotaalRijen> rijen{
        QStringLiteral("Vaste lasten"), QStringLiteral("Reserveringsuitgaven"),
        QStringLiteral("Huishoudelijke uitgaven"), QStringLiteral("TOTAAL")};
    for (int r = 0; r < kTotaalRijen; ++r) {
        tabel->addWidget(new QLabel(rijen[size_t(r)], totalen), r + 1, 0);
        lblPerJaar[size_t(r)] = waardeLabel(QStringLiteral("lblPerJaar%1").arg(r + 1), totalen);
        lblPerMaand[size_t(r)] = waardeLabel(QStringLiteral("lblPerMaand%1").arg(r + 1), totalen);
        tabel->addWidget(lblPerJaar[size_t(r)], r + 1, 1);
        tabel->addWidget(lblPerMaand[size_t(r)], r + 1, 2);
    }
    tabel->setColumnStretch(0, 1);
    btnOpslaan = new QPushButton(QStringLiteral("Opslaan uitgaventabel"), referentiePanel());
    btnOpslaan->setObjectName(QStringLiteral("btnOpslaan"));
    if (auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout())) {
        // Before the stretch the builder ends with.
        stapel->insertWidget(stapel->count() - 1, totalen);
        stapel->insertWidget(stapel->count() - 1, btnOpslaan, 0, Qt::AlignLeft);
    }
}

// --- view ---------------------------------------------------------------------------

UitgavenViewPlaneT::UitgavenViewPlaneT()
    : ViewPlaneT(new TfrmUitgaven, true, QStringLiteral("U.1"))
{
    fForm = static_cast<TfrmUitgaven *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto keuze = EnumerationControlAdapterDecoratorT::make<NIBUDkeuzeControlAdapterT>(
        c.get<QComboBox>(TfrmUitgaven::kKeuze), c.label(TfrmUitgaven::kKeuze), nullptr);
    keuze->Name = TfrmUitgaven::kKeuze;
    fKeuze = AddControl(std::move(keuze));
    for (const UitgavenPostT &p : UitgavenPosten()) {
        const QString naam = TfrmUitgaven::BedragNaam(p.veld);
        FloatControlAdapterT *bedrag = AddFloat(c.find(naam), c.label(naam));
        bedrag->Name = p.veld;
        fBedragen.push_back(bedrag);
    }
    fOpslaan = AddAction(fForm->btnOpslaan);
}

FloatControlAdapterT &UitgavenViewPlaneT::Bedrag(const QString &aVeld) const
{
    for (FloatControlAdapterT *bedrag : fBedragen)
        if (bedrag->Name == aVeld)
            return *bedrag;
    throw ETarvoError(QStringLiteral("De pagina heeft geen bedrag \"%1\".").arg(aVeld));
}

// --- page ---------------------------------------------------------------------------

const QString UitgavenGegevensPageControllerT::kTitel = QStringLiteral("Overige uitgaven");
const QString UitgavenGegevensPageControllerT::kOmschrijving = QStringLiteral(
    "Hier kunt u aanvullende overige uitgaven op het Netto Besteedbaar Inkomen opgeven.");
const QString UitgavenGegevensPageControllerT::kMaatwerkBewaren =
    QStringLiteral("Wilt u de ingevulde maatwerk bedragen bewaren?");
const QString UitgavenGegevensPageControllerT::kBedragenBewaren =
    QStringLiteral("Wilt u de ingevulde bedragen bewaren?");
const QString UitgavenGegevensPageControllerT::kKiesBudgettering =
    QStringLiteral("Selecteer een keuze van budgettering");

UitgavenGegevensPageControllerT::UitgavenGegevensPageControllerT(ProductDb *aNormenDb)
    : PlanePageControllerT(kTitel, kOmschrijving), fNormen(std::make_unique<BlackboxNIBUDT>(aNormenDb))
{
}

UitgavenGegevensPageControllerT::~UitgavenGegevensPageControllerT() = default;

std::unique_ptr<WizardPageViewT> UitgavenGegevensPageControllerT::CreateView()
{
    auto plane = std::make_unique<UitgavenViewPlaneT>();
    plane->Keuze().Highlight();
    plane->Opslaan().OnClick = [this](ControlAdapterT *) { opslaanGekozen(); };
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void UitgavenGegevensPageControllerT::LoadData(AnalyseUitgavenDataT &aUitgaven)
{
    GetView();
    fUitgaven = &aUitgaven;
    transfer(true);
}

void UitgavenGegevensPageControllerT::StoreData()
{
    transfer(false);
    SetModified(false);
}

void UitgavenGegevensPageControllerT::transfer(bool aLaden)
{
    if (!fUitgaven)
        return;
    UitgavenViewPlaneT &plane = Plane();
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const QList<UitgavenPostT> &posten = UitgavenPosten();
    for (int i = 0; i < posten.size(); ++i)
        TransferAdapterValue(plane.Bedrag(i), veldVan(*fUitgaven, posten.at(i).veld), richting);
    TransferAdapterValue(plane.Keuze(), fUitgaven->NIBUDkeuze, richting);
}

void UitgavenGegevensPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    UitgavenViewPlaneT &plane = Plane();
    if (plane.Keuze().IsEmpty())
        plane.Keuze().SetValue(0);
    toonGezin();
    // The stored choice fills the items without asking anything.
    fLaden = true;
    keuzeGewijzigd();
    fLaden = false;
    SetModified(false);
}

void UitgavenGegevensPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (anAdapter == &Plane().Keuze())
        keuzeGewijzigd();
    else
        herbereken();
}

int UitgavenGegevensPageControllerT::aantalKinderen() const
{
    if (!fSituatie)
        return 0;
    const AnalyseAlgemeenDataT &algemeen = fSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    const DataIntegerFieldT &aantal = algemeen.ClientGegevens.HOKinderAantal;
    return std::max(0, std::min(aantal.isNull() ? 0 : aantal.getValue(), algemeen.KinderenGegevens.getCount()));
}

void UitgavenGegevensPageControllerT::keuzeGewijzigd()
{
    NIBUDkeuzeControlAdapterT &keuzeBox = Plane().Keuze();
    const int keuze = keuzeBox.IsEmpty() ? 0 : keuzeBox.getValue();
    if (fLaatsteKeuze == kMaatwerk && !fLaden &&
        MessageDlgEx(kMaatwerkBewaren, TMsgDlgType::mtCustom, mbYes | mbNo) == IDYES)
        StoreData();
    fNormen->Laad(keuze, fSituatie && fSituatie->heeftPartner(), aantalKinderen(), 0);
    vulPosten(keuze);
    schakel(keuze);
    herbereken();
    fLaatsteKeuze = keuze;
}

void UitgavenGegevensPageControllerT::vulPosten(int aKeuze)
{
    UitgavenViewPlaneT &plane = Plane();
    const QList<UitgavenPostT> &posten = UitgavenPosten();
    for (int i = 0; i < posten.size(); ++i) {
        const UitgavenPostT &p = posten.at(i);
        FloatControlAdapterT &bedrag = plane.Bedrag(i);
        if (aKeuze == kMaatwerk) {
            if (fUitgaven)
                TransferAdapterValue(bedrag, veldVan(*fUitgaven, p.veld), TransferDirectionT::FieldToControl);
        } else if (p.soort == UitgavenSoortT::Norm) {
            bedrag.SetValue(fNormen->Jaarbedrag(p.veld));
        } else if (aKeuze == kRegulier) {
            if (p.soort == UitgavenSoortT::Verplichtingen)
                bedrag.SetValue(fSituatie ? HuishoudVerplichtingenPerJaar(*fSituatie) : 0.0);
        } else {
            bedrag.SetValue(0);
        }
    }
}

void UitgavenGegevensPageControllerT::schakel(int aKeuze)
{
    UitgavenViewPlaneT &plane = Plane();
    const QList<UitgavenPostT> &posten = UitgavenPosten();
    for (int i = 0; i < posten.size(); ++i) {
        const bool vrij = posten.at(i).soort == UitgavenSoortT::Vrij;
        plane.Bedrag(i).SetEnabled(aKeuze == kMaatwerk || (aKeuze == kRegulier && vrij));
    }
}

void UitgavenGegevensPageControllerT::herbereken()
{
    UitgavenViewPlaneT &plane = Plane();
    std::array<double, kSubtotalen> sommen{};
    const QList<UitgavenPostT> &posten = UitgavenPosten();
    for (int i = 0; i < posten.size(); ++i)
        sommen[size_t(posten.at(i).subtotaal)] += uitgaveWaarde(plane.Bedrag(i));
    const UitgavenTotalenT totalen = BerekenUitgavenTotalen(sommen);
    TfrmUitgaven &form = plane.Form();
    for (size_t r = 0; r < kSubtotalen; ++r) {
        form.lblPerJaar[r]->setText(FormatBedragKaal(true, true, totalen.perJaar[r]));
        form.lblPerMaand[r]->setText(FormatBedragKaal(true, true, totalen.perMaand[r]));
    }
    form.lblPerJaar[kSubtotalen]->setText(FormatBedragKaal(true, true, totalen.totaalPerJaar));
    form.lblPerMaand[kSubtotalen]->setText(FormatBedragKaal(true, true, totalen.totaalPerMaand));
}

void UitgavenGegevensPageControllerT::toonGezin()
{
    TfrmUitgaven &form = Plane().Form();
    const TImageListT &plaatjes = dmGlyphsEnIconen().imageList(QStringLiteral("ilFamily32"));
    auto toon = [&plaatjes](QLabel *aLabel, bool aZichtbaar, int anAfbeelding) {
        aLabel->setVisible(aZichtbaar);
        aLabel->setProperty("afbeelding", aZichtbaar ? anAfbeelding : -1);
        aLabel->setPixmap(aZichtbaar ? plaatjes.pixmap(anAfbeelding) : QPixmap());
    };
    if (!fSituatie) {
        for (QLabel *plaatje : form.imgGezin)
            toon(plaatje, false, 0);
        return;
    }
    const AnalyseAlgemeenDataT &algemeen = fSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    auto volwassene = [](const PersoonsGegevensFieldT &aPersoon) {
        return !aPersoon.Geslacht.isNull() && int(aPersoon.Geslacht.getValue()) == 0 ? kMan : kVrouw;
    };
    toon(form.imgGezin[0], true, volwassene(algemeen.ClientGegevens));
    toon(form.imgGezin[1], fSituatie->heeftPartner(), volwassene(algemeen.PartnerGegevens));
    const DataIntegerFieldT &aantal = algemeen.ClientGegevens.HOKinderAantal;
    const int kinderen = aantal.isNull() ? 0 : aantal.getValue();
    for (int n = 1; n <= TfrmUitgaven::kKinderen; ++n) {
        // A child the list lacks shows as a boy: the household still counts it.
        const bool meisje = n <= algemeen.KinderenGegevens.getCount() &&
                            !algemeen.KinderenGegevens.getKind(n - 1).Geslacht.isNull() &&
                            int(algemeen.KinderenGegevens.getKind(n - 1).Geslacht.getValue()) != 0;
        toon(form.imgGezin[size_t(TfrmUitgaven::kVolwassenen + n - 1)], n <= kinderen,
             meisje ? kMeisje : kJongen);
    }
}

bool UitgavenGegevensPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    if (Plane().Keuze().IsEmpty()) {
        ShowError(kKiesBudgettering, &Plane().Keuze());
        return false;
    }
    return true;
}

void UitgavenGegevensPageControllerT::opslaanGekozen()
{
    if (MessageDlgEx(kBedragenBewaren, TMsgDlgType::mtConfirmation, mbYes | mbNo) == IDYES)
        StoreData();
}
