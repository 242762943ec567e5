#include "pages/construction/KoppelingLeningdelenPage.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/construction/LeningdeelProducten.h"
#include "products/records/BlackboxRecords.h"
#include "ui/adapters/ControlAdapters.h"

#include <QLabel>

namespace {

constexpr int kKlNieuweDelen = 5;
constexpr int kKlBestaandeDelen = 4;

const char *const kKlNoten[] = {
    "LET OP dit programma valideert niet ten aanzien van omzetten van bestaande leningdelen",
    "* Dit programma bevat geen informatie of een bestaande hypotheek omgezet kan/mag worden. ",
    "* Dit programma bevat geen informatie over eventuele rente-opslagen bij omzetting van een hypotheek.",
    "* Dit programma bevat geen informatie over eventuele extra acceptatieregels die gelden bij het omzetten van "
    "een hypotheek.",
};

QString klRijNaam(const char *aPatroon, int aRij)
{
    return QLatin1String(aPatroon) + QString::number(aRij);
}

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmKoppelingLeningdelen::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT g;
        g.name = QStringLiteral("GroupBox1");
        g.caption = QStringLiteral("Koppelen van nieuwe leningdelen aan bestaande leningdelen");
        for (int rij = 1; rij <= kRijen; ++rij)
            g.rows << PageRowSpecT{QStringLiteral("Leningdeel %1").arg(rij),
                                   {PageControlKindT::List, klRijNaam("cmbbxleningdeel", rij), 420},
                                   {},
                                   {},
                                   {}};
        PageGroupSpecT noten;
        noten.name = QStringLiteral("pnlNoten");
        for (int i = 1; i <= 4; ++i)
            noten.rows << PageRowSpecT{QString(), {PageControlKindT::Value, klRijNaam("Label", i)}, {}, {}, {}};
        return PageFormSpecT{g, noten};
    }();
    return spec;
}

TfrmKoppelingLeningdelen::TfrmKoppelingLeningdelen(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmKoppelingLeningdelen"));
    setWindowTitle(QStringLiteral("Koppeling leningdelen"));
    for (int rij = 1; rij <= kRijen; ++rij)
        if (QLabel *label = fControls.label(klRijNaam("cmbbxleningdeel", rij)))
            label->setObjectName(klRijNaam("lblleningdeel", rij));
    for (int i = 1; i <= 4; ++i) {
        auto *label = fControls.get<QLabel>(klRijNaam("Label", i));
        label->setText(QString::fromUtf8(kKlNoten[i - 1]));
        label->setWordWrap(true);
        // One line each on a window of common width.
        label->setMinimumWidth(760);
    }
}

// --- view ---------------------------------------------------------------------------

KoppelingLeningdelenViewPlaneT::KoppelingLeningdelenViewPlaneT()
    : ViewPlaneT(new TfrmKoppelingLeningdelen, true, QStringLiteral("kl.0"))
{
    fForm = static_cast<TfrmKoppelingLeningdelen *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    for (int rij = 1; rij <= TfrmKoppelingLeningdelen::kRijen; ++rij) {
        const QString naam = klRijNaam("cmbbxleningdeel", rij);
        lblleningdeel[size_t(rij - 1)] = AddCaption(c.label(naam));
        cmbbxleningdeel[size_t(rij - 1)] = AddString(c.find(naam));
    }
}

// --- page ---------------------------------------------------------------------------

const QString KoppelingLeningdelenPageControllerT::kTitel =
    QStringLiteral("Nieuwe leningdelen vs bestaande leningdelen");
const QString KoppelingLeningdelenPageControllerT::kOmschrijving =
    QStringLiteral("Geef aan welke bestaande leningdelen omgezet worden naar de nieuwe leningdelen");
const QString KoppelingLeningdelenPageControllerT::kNietOmgezet =
    QStringLiteral("Leningdeel niet omgezet; ongewijzigd voortzetten");
const QString KoppelingLeningdelenPageControllerT::kGeenSelectie =
    QStringLiteral("Niet bij alle leningdelen is een selectie gemaakt. Corrigeer dit.");

QString KoppelingLeningdelenPageControllerT::NietGekozenMelding(int aDeel)
{
    return QStringLiteral("U heeft aangegeven bestaand leningdeel %1 te willen omzetten. Geef aan naar welk nieuwe "
                          "leningdeel deze is omgezet.")
        .arg(aDeel);
}

KoppelingLeningdelenPageControllerT::KoppelingLeningdelenPageControllerT(KoppelingLeningdelenServicesT aServices)
    : fServices(std::move(aServices))
{
    if (!fServices.leningNaam)
        fServices.leningNaam = [](const QString &aProduct) {
            const auto lening = LeningdeelProductenT::programma().lening(aProduct);
            return lening ? lening->naam : QString();
        };
}

KoppelingLeningdelenPageControllerT::~KoppelingLeningdelenPageControllerT() = default;

std::unique_ptr<WizardPageViewT> KoppelingLeningdelenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<KoppelingLeningdelenViewPlaneT>());
}

void KoppelingLeningdelenPageControllerT::LoadData(HypotheekBerekeningItemDataT *aBerekening,
                                                   HuidigeSituatieFieldT *aHuidigeSituatie)
{
    GetView();
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    SetModified(false);
}

void KoppelingLeningdelenPageControllerT::StoreData()
{
    TransferOmzettingen(0);
    SetModified(false);
}

HSKoopFieldT *KoppelingLeningdelenPageControllerT::woning() const
{
    return fHuidigeSituatie ? &fHuidigeSituatie->getHuidigeSituatie().getHuidigeWoonsituatie().Koop : nullptr;
}

QString KoppelingLeningdelenPageControllerT::bestaandOmschrijving(int aDeel) const
{
    const HSKoopFieldT *w = woning();
    return w->Geldverstrekker.getValue() + QStringLiteral(" - ") + w->deel(aDeel).SoortHypotheek->getDisplayName();
}

void KoppelingLeningdelenPageControllerT::zetItems(int aRij, const QStringList &aTeksten, const QList<int> &aWaarden)
{
    StringControlAdapterT &combo = *Plane().cmbbxleningdeel[size_t(aRij - 1)];
    combo.ClearItems();
    for (const QString &tekst : aTeksten)
        combo.AddItem(tekst);
    combo.ItemsChanged();
    // Nothing is chosen until the adviser or the stored choice chooses.
    combo.SetItemIndex(-1);
    fWaarden[size_t(aRij - 1)] = aWaarden;
}

void KoppelingLeningdelenPageControllerT::ShowNextNietOmgezet(int aRij)
{
    for (int k = 1; k <= kKlBestaandeDelen; ++k) {
        if (fGebruikt[size_t(k - 1)])
            continue;
        fGebruikt[size_t(k - 1)] = true;
        KoppelingLeningdelenViewPlaneT &p = Plane();
        CaptionControlAdapterT &label = *p.lblleningdeel[size_t(aRij - 1)];
        label.SetEnabled(false);
        label.SetCaption(bestaandOmschrijving(k));
        StringControlAdapterT &combo = *p.cmbbxleningdeel[size_t(aRij - 1)];
        zetItems(aRij, {kNietOmgezet}, {0});
        combo.SetVisible(true);
        combo.SetEnabled(false);
        combo.SetItemIndex(0);
        return;
    }
}

void KoppelingLeningdelenPageControllerT::FillOmzettingChoices(int aRij)
{
    const HSKoopFieldT *w = woning();
    QStringList teksten;
    QList<int> waarden;
    for (int k = 1; w && k <= kKlBestaandeDelen; ++k) {
        if (!w->omzetten(k).getValue() || w->deel(k).IngangsDatum->getValue() == 0)
            continue;
        teksten << QStringLiteral("Omzetting van bestaand leningdeel %1 (%2)").arg(k).arg(bestaandOmschrijving(k));
        waarden << k;
    }
    zetItems(aRij, teksten, waarden);
    StringControlAdapterT &combo = *Plane().cmbbxleningdeel[size_t(aRij - 1)];
    combo.SetVisible(true);
    combo.SetEnabled(true);
    combo.Highlight();
}

void KoppelingLeningdelenPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    KoppelingLeningdelenViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(kOmschrijving);
    const HSKoopFieldT *w = woning();
    for (int k = 1; k <= kKlBestaandeDelen; ++k)
        fGebruikt[size_t(k - 1)] = !w || w->omzetten(k).getValue() || w->deel(k).IngangsDatum->getValue() == 0;
    for (int rij = 1; rij <= TfrmKoppelingLeningdelen::kRijen; ++rij) {
        p.lblleningdeel[size_t(rij - 1)]->SetCaption(QString());
        p.lblleningdeel[size_t(rij - 1)]->SetEnabled(true);
        p.cmbbxleningdeel[size_t(rij - 1)]->Unhighlight();
        zetItems(rij, {}, {});
        p.cmbbxleningdeel[size_t(rij - 1)]->SetVisible(false);
    }
    LeningdeelArrayFieldT *delen = fBerekening ? &fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen
                                               : nullptr;
    for (int n = 1; n <= kKlNieuweDelen; ++n) {
        const LeningdeelDataT *deel = delen && n <= delen->getCount() ? &delen->getItems(n - 1) : nullptr;
        if (!deel || deel->isLeeg()) {
            ShowNextNietOmgezet(n);
            continue;
        }
        p.lblleningdeel[size_t(n - 1)]->SetCaption(fServices.leningNaam(deel->Arrangement.getValue()));
        FillOmzettingChoices(n);
    }
    for (int rij = kKlNieuweDelen + 1; rij <= TfrmKoppelingLeningdelen::kRijen; ++rij)
        ShowNextNietOmgezet(rij);
    TransferOmzettingen(1);
    SetModified(false);
}

void KoppelingLeningdelenPageControllerT::TransferOmzettingen(int aRichting)
{
    if (!fBerekening || !HasView())
        return;
    KoppelingLeningdelenViewPlaneT &p = Plane();
    LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int n = 1; n <= kKlNieuweDelen && n <= delen.getCount(); ++n) {
        DataIntegerFieldT &veld = delen.getItems(n - 1).BestaandLeningdeelNrOmzetting;
        StringControlAdapterT &combo = *p.cmbbxleningdeel[size_t(n - 1)];
        if (aRichting == 0) {
            const int waarde = GekozenWaarde(n);
            if (waarde < 0)
                veld.setNull();
            else
                veld.setValue(waarde);
        } else if (!veld.isNull()) {
            combo.SetItemIndex(fWaarden[size_t(n - 1)].indexOf(veld.getValue()));
        }
    }
}

int KoppelingLeningdelenPageControllerT::GekozenWaarde(int aRij) const
{
    auto &self = const_cast<KoppelingLeningdelenPageControllerT &>(*this);
    const int at = self.Plane().cmbbxleningdeel[size_t(aRij - 1)]->GetItemIndex();
    const QList<int> &waarden = fWaarden[size_t(aRij - 1)];
    return at >= 0 && at < waarden.size() ? waarden.at(at) : -1;
}

bool KoppelingLeningdelenPageControllerT::IsOmzettingGekozen(int aDeel) const
{
    auto &self = const_cast<KoppelingLeningdelenPageControllerT &>(*this);
    for (int n = 1; n <= kKlNieuweDelen; ++n)
        if (self.Plane().cmbbxleningdeel[size_t(n - 1)]->GetVisible() && GekozenWaarde(n) == aDeel)
            return true;
    return false;
}

bool KoppelingLeningdelenPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    KoppelingLeningdelenViewPlaneT &p = Plane();
    for (int n = 1; n <= kKlNieuweDelen; ++n)
        if (p.cmbbxleningdeel[size_t(n - 1)]->GetVisible() && GekozenWaarde(n) < 0) {
            ShowErrorText(kGeenSelectie);
            return false;
        }
    const HSKoopFieldT *w = woning();
    for (int k = 1; w && k <= kKlBestaandeDelen; ++k)
        if (w->omzetten(k).getValue() && !IsOmzettingGekozen(k)) {
            ShowErrorText(NietGekozenMelding(k));
            return false;
        }
    return true;
}

// --- in the construction ----------------------------------------------------------

void KoppelingLeningdelenKindT::BindConstructie(const ConstructieKindDataT &aData)
{
    LoadData(aData.berekening, aData.huidigeSituatie);
}

void KoppelingLeningdelenKindT::VerlaatConstructie(const ConstructieKindDataT &)
{
    StoreData();
}
