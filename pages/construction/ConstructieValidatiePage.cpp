#include "pages/construction/ConstructieValidatiePage.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "analysis/maximum/ValidatieInvoerVuller.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVermogen.h"
#include "pages/construction/LeningdeelProducten.h"
#include "pages/construction/ValidatieWatNu.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace constructievalidatie {

// The box-3 exemption of capital insurances taken out before 14 September
// 1999, per person; kept as a figure of the yearly settings.
constexpr const char *kSleutelVrijstellingBox3 = "_VrijstellingKVBox3Voor1999";
constexpr double kVrijstellingBox3 = 123428;
constexpr double kVrijstellingBox1 = 175000;
constexpr int kFiscaalBox1 = 2;

const QString kProfielBegin = QStringLiteral(
    "De constructie is mogelijk tegenstrijdig met de gegeven antwoorden op een of meerdere vragen uit het klantprofiel.");

TDateTime datum(int aJaar, int aMaand, int aDag)
{
    return DateFromQDate(QDate(aJaar, aMaand, aDag));
}

// The program's lender: that of the first filled loan part's product, else
// the product the pages selected last.
int programmaMaatschappij(HypotheekBerekeningItemDataT &aBerekening)
{
    const LeningdeelArrayFieldT &delen = aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const QString code = delen.getItems(i).Arrangement.getValue();
        if (code.isEmpty())
            continue;
        if (const auto lening = LeningdeelProductenT::programma().lening(code))
            return lening->MaatschappijID;
        break;
    }
    return GeselecteerdeLeningMaatschappij();
}

BlackboxHypotheekValidatieT *programmaValidatie(int aMaatschappij)
{
    try {
        const BlackboxMaatschappijP lener = MaximaalProductDbT::standaard().maatschappij(aMaatschappij);
        return lener ? BlackboxHypotheekValidatieT::getValidatieVan(*lener) : nullptr;
    } catch (const std::exception &anError) {
        TDebug::Log(QString::fromUtf8(anError.what()), QStringLiteral("ConstructieValidatie"));
        return nullptr;
    }
}

std::unique_ptr<MaximaalCalculationResultT> programmaMaximum(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                             HypotheekBerekeningItemDataT &aBerekening, int aVariant,
                                                             int aMaatschappij, const QString &anArrangement)
{
    // The construction's own premiums; variant 1 tests the client alone.
    auto berekening = MaximaleHypotheekCalculationT::Create(aHuidigeSituatie, aBerekening, false, aVariant == 1, true);
    return berekening->BerekenVoorMaatschappij(aMaatschappij, anArrangement);
}

// What the adviser can do about a refusal on the maximum: the reasons on the
// income and those on the home's value each have their own way out.
// A refusal on the home's value ("Marktwaarde te laag", "%EW te hoog", …).
bool isWaardeReden(const QString &aReden)
{
    static const QStringList kWaarde = {QStringLiteral("%EW te hoog"), QStringLiteral("%MW te hoog"),
                                        QStringLiteral("Bovengrens %EW overschreden"),
                                        QStringLiteral("EW te laag"), QStringLiteral("Marktwaarde te laag")};
    return kWaarde.contains(aReden) || aReden.startsWith(QStringLiteral("Max. verstrekking"));
}

// The line with the reason and the limit it is about: a refusal on the value
// names what the lender lends on the value (the test's maximum), and the
// maximum on income beside it, so that neither hides the other; any other
// refusal names the maximum that binds.
QString afwijzingsReden(const MaximaalCalculationResultT &aMaximum)
{
    const QString reden = QStringLiteral("Reden van afwijzing: ") + aMaximum.StatusTekst + QStringLiteral(". ");
    if (!isWaardeReden(aMaximum.StatusTekst))
        return reden + QStringLiteral("Het maximaal te lenen bedrag is: ") +
               FormatBedragKaal(aMaximum.BindendMaximum(), true);
    QString tekst = reden + QStringLiteral("Op de waarde van de woning is maximaal ") +
                    FormatBedragKaal(aMaximum.MaxHypotheek, true) + QStringLiteral(" te lenen");
    if (aMaximum.MaxHypotheekInkomen > 0)
        tekst += QStringLiteral("; op het inkomen maximaal ") + FormatBedragKaal(aMaximum.MaxHypotheekInkomen, true);
    return tekst + QLatin1Char('.');
}

QString watNuBijAfwijzing(const QString &aReden)
{
    static const QStringList kInkomen = {QStringLiteral("Woonlast te hoog"), QStringLiteral("Inkomen te laag")};
    // On a line of its own, apart from what mends the finding.
    const QString afwijken = QLatin1Char('|') + kValidatieBewustAfwijken;
    if (kInkomen.contains(aReden))
        return QStringLiteral("Verlaag de hypotheek tot dit bedrag, bijvoorbeeld met meer eigen middelen bij de "
                              "financiering, of vul het inkomen bij de cliënt aan als het niet volledig is.") +
               afwijken;
    if (isWaardeReden(aReden))
        return QStringLiteral("De geldverstrekker leent niet zoveel ten opzichte van de waarde van de woning: verlaag "
                              "de hypotheek tot het bedrag op de waarde met meer eigen middelen op het scherm van de "
                              "financiering (tabblad \"Hypotheek\"), of controleer \"Marktwaarde:\" bij het "
                              "onderpand (tabblad \"Hypotheek\" of \"Onderpand\").") +
               afwijken;
    return QStringLiteral("Pas de hypotheekconstructie aan tot de hypotheek binnen dit bedrag blijft.") + afwijken;
}

// The findings are long sentences with amounts: each row wraps at the
// list's width and is as high as its lines, so that nothing ends in "…" on
// a laptop's width. A tree view asks its delegate for a row's height
// without any width (it would not wrap); this one gives it the column's.
class RegelTekenaarT : public QStyledItemDelegate
{
public:
    explicit RegelTekenaarT(QTreeWidget *aLijst) : QStyledItemDelegate(aLijst), fLijst(aLijst) {}

    QSize sizeHint(const QStyleOptionViewItem &anOptie, const QModelIndex &anIndex) const override
    {
        QStyleOptionViewItem optie(anOptie);
        // The style wraps only within a valid rectangle; its height is not used.
        optie.rect = QRect(0, 0, std::max(1, fLijst->columnWidth(anIndex.column())), 1);
        optie.features |= QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(optie, anIndex);
    }

private:
    QTreeWidget *fLijst;
};

} // namespace constructievalidatie

// --- form ---------------------------------------------------------------------------

TfrmConstructieValidatie::TfrmConstructieValidatie(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmConstructieValidatie"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        stapel = new QVBoxLayout(referentiePanel());
    ListView1 = new QTreeWidget(referentiePanel());
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(1);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setWordWrap(true);
    ListView1->setTextElideMode(Qt::ElideNone);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->header()->setStretchLastSection(true);
    ListView1->setItemDelegate(new constructievalidatie::RegelTekenaarT(ListView1));
    // A wider or narrower list wraps its rows anew.
    connect(ListView1->header(), &QHeaderView::sectionResized, ListView1,
            [lijst = ListView1] { lijst->doItemsLayout(); }, Qt::QueuedConnection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setMinimumHeight(280);
    const TImageListT &beelden = TdmGlyphsEnIconen::getInstance().GetGridIcons();
    ListView1->setIconSize(QSize(beelden.imageSize(), beelden.imageSize()));
    stapel->addWidget(ListView1, 1);
    chkNegeerValidatie = new QCheckBox(QStringLiteral("Negeer deze validaties"), referentiePanel());
    chkNegeerValidatie->setObjectName(QStringLiteral("chkNegeerValidatie"));
    stapel->addWidget(chkNegeerValidatie);
}

ConstructieValidatieViewPlaneT::ConstructieValidatieViewPlaneT()
    : ViewPlaneT(new TfrmConstructieValidatie, true, QStringLiteral("CV.1"))
{
    fForm = static_cast<TfrmConstructieValidatie *>(ViewPlaneT::Form());
    chkNegeerValidatie = AddBoolean(fForm->chkNegeerValidatie);
}

// --- page ---------------------------------------------------------------------------

const QString ConstructieValidatiePageControllerT::kTitel = QStringLiteral("Validatie");
const QString ConstructieValidatiePageControllerT::kOmschrijving =
    QStringLiteral("De constructie voldoet niet aan deze validatie(-s)");
const QString ConstructieValidatiePageControllerT::kNietUitgevoerd =
    QStringLiteral("Validatie kon niet worden uitgevoerd.");

ConstructieValidatiePageControllerT::ConstructieValidatiePageControllerT(ConstructieValidatieServicesT aServices)
    : fServices(std::move(aServices))
{
    if (!fServices.maatschappij)
        fServices.maatschappij = &constructievalidatie::programmaMaatschappij;
    if (!fServices.validatie)
        fServices.validatie = &constructievalidatie::programmaValidatie;
    if (!fServices.vulInvoer)
        fServices.vulInvoer = [](HypotheekBerekeningItemDataT &aItem, const HuidigeSituatieFieldT &aHuidig,
                                 BlackboxHypotheekValidatieT &aValidatie, int aMaatschappij) {
            VulValidatieInvoer(&aItem, &aHuidig, &aValidatie, aItem.ArrangementId.getValue(), false, aMaatschappij);
        };
    if (!fServices.valideer)
        fServices.valideer = [](BlackboxHypotheekValidatieT &aValidatie) { return aValidatie.ValideerHypotheek(); };
    if (!fServices.maximum)
        fServices.maximum = &constructievalidatie::programmaMaximum;
    if (!fServices.rvpMaanden)
        fServices.rvpMaanden = [](const QString &aProduct, const QString &aNaam) {
            return LeningdeelProductenT::programma().rvpLooptijd(aProduct, aNaam, 60);
        };
    // The dossier model keeps no questionnaire answers yet.
    if (!fServices.klantProfiel)
        fServices.klantProfiel = [](const HuidigeSituatieFieldT &) { return std::optional<KlantProfielAntwoordenT>(); };
}

ConstructieValidatiePageControllerT::~ConstructieValidatiePageControllerT() = default;

std::unique_ptr<WizardPageViewT> ConstructieValidatiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ConstructieValidatieViewPlaneT>());
}

void ConstructieValidatiePageControllerT::bindValidatie(HypotheekBerekeningItemDataT *aItem,
                                                         HuidigeSituatieFieldT *aHuidigeSituatie)
{
    ConstructieValidatieViewPlaneT &p = Plane();
    p.chkNegeerValidatie->SetEnabled(true);
    // The findings start in force; only the very findings the adviser
    // ignored before (the process checked the construction just now) keep
    // her tick, so a reopened calculation does not ask the same again.
    const bool zelfdeBevindingen = aItem && aItem == fBerekening && !fRegels.isEmpty() &&
                                   aItem->getScenariosVervolg().GenegeerdeValidaties.getValue() == genegeerd();
    p.chkNegeerValidatie->SetValue(zelfdeBevindingen);
    fBerekening = aItem;
    fHuidigeSituatie = aHuidigeSituatie;
}

QString ConstructieValidatiePageControllerT::genegeerd() const
{
    return fRegels.join(QLatin1Char('\n'));
}

bool ConstructieValidatiePageControllerT::isConstructieGeldig(HypotheekBerekeningItemDataT *aItem,
                                                               HuidigeSituatieFieldT *aHuidigeSituatie)
{
    GetView();
    fBerekening = aItem;
    fHuidigeSituatie = aHuidigeSituatie;
    ValideerConstructie();
    return fNivo <= 0 && !fNietGecontroleerd;
}

void ConstructieValidatiePageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    ConstructieValidatieViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(kOmschrijving);
}

bool ConstructieValidatiePageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    ValideerConstructie();
    // What could not be checked is said, not held against the construction.
    if (fNivo <= 0 || fNietGecontroleerd)
        return true;
    ConstructieValidatieViewPlaneT &p = Plane();
    if (fBerekening)
        fBerekening->getScenariosVervolg().GenegeerdeValidaties.setValue(
            p.chkNegeerValidatie->GetValue() ? genegeerd() : QString());
    if (p.chkNegeerValidatie->GetValue())
        return true;
    ShowErrorText(QStringLiteral("Klik op '") + p.getForm().chkNegeerValidatie->text()
                  + QStringLiteral("' om verder te gaan"));
    return false;
}

bool ConstructieValidatiePageControllerT::toetsMaximum(int aVariant)
{
    fMaximum.reset();
    if (!fBerekening || !fHuidigeSituatie)
        return true;
    try {
        fMaximum = fServices.maximum(*fHuidigeSituatie, *fBerekening, aVariant, fMaatschappij,
                                     fBerekening->ArrangementId.getValue());
    } catch (const std::exception &anError) {
        TDebug::Log(QStringLiteral("Maximaaltoets niet uitgevoerd: ") + QString::fromUtf8(anError.what()),
                    QStringLiteral("ConstructieValidatie"));
    }
    // A lender that takes no part in the maximum test (no result) gives
    // nothing to reject on; its own rules still judge.
    if (!fMaximum)
        return true;
    const int status = fMaximum->Status;
    const int toets = fMaximum->ToetsStatus;
    return status == 0 || status == 20 || (status == 23 && (toets == 0 || toets == 20));
}

void ConstructieValidatiePageControllerT::ValideerConstructie()
{
    fRegels.clear();
    fErgsteTekst.clear();
    fNivo = 0;
    fNietGecontroleerd = false;
    fValidatie = nullptr;
    if (!fBerekening || !fHuidigeSituatie)
        return;
    HypotheekBerekeningItemDataT &b = *fBerekening;
    // 1.
    fMaatschappij = fServices.maatschappij(b);
    if (fMaatschappij != 0)
        fValidatie = fServices.validatie(fMaatschappij);
    if (!fValidatie) {
        // 4., without an engine: said as a warning (the construction was
        // not judged at all).
        fRegels << kNietUitgevoerd;
        fNietGecontroleerd = true;
        fNivo = 1;
        vulLijst();
        return;
    }
    // A dossier the checks cannot read is said as not checked, with the
    // reason under it.
    try {
        beoordeel();
    } catch (const std::exception &anError) {
        fRegels = QStringList{kNietUitgevoerd + QLatin1Char('|') + QString::fromUtf8(anError.what())};
        fNietGecontroleerd = true;
        fNivo = 1;
        vulLijst();
        return;
    }
    // 5.
    if (const QStringList vrijstelling = ToetsVrijstellingKapitaalverzekeringen(); !vrijstelling.isEmpty()) {
        fRegels << vrijstelling;
        fNivo = 2;
        fNietGecontroleerd = false;
    }
    // 6.
    const KlantProfielDataT &profiel =
        fHuidigeSituatie->getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfiel.getKlantProfiel();
    if (profiel.KlantProfielOnNew.getValue()) {
        if (const std::optional<KlantProfielAntwoordenT> antwoorden = fServices.klantProfiel(*fHuidigeSituatie)) {
            if (const QStringList conflicten = KlantProfielConflicten(*antwoorden); !conflicten.isEmpty()) {
                fRegels << conflicten;
                fNivo = 2;
                fNietGecontroleerd = false;
            }
        }
    }
    // 7.
    vulLijst();
}

void ConstructieValidatiePageControllerT::beoordeel()
{
    HypotheekBerekeningItemDataT &b = *fBerekening;
    BlackboxHypotheekValidatieT &v = *fValidatie;
    // 2.
    fServices.vulInvoer(b, *fHuidigeSituatie, v, fMaatschappij);
    // 3.
    if (fHuidigeSituatie->heeftPartner())
        v.TweedeMaximumtoetsVoldoet = toetsMaximum(1);
    fMaximumVoldoet = toetsMaximum(0);
    if (fMaximum) {
        v.MaximaleJaarlasten = fMaximum->MaximaleWoonlast;
        v.MaximaleHypotheek = fMaximum->MaxHypotheek;
    }
    // 4.
    const int resultaat = fServices.valideer(v);
    fErgsteTekst = v.ErgsteTekst;
    fNivo = v.ErgsteNivo;
    const bool geenRegels = resultaat == 1 && v.ErgsteTekst == BlackboxHypotheekValidatieT::kGeenValidatiegegevens;
    if (!fMaximumVoldoet || resultaat != 0) {
        fKapitaalEisVoldaan = v.KapitaalEisVoldaan;
        if (fMaximumVoldoet) {
            // Each finding with the amounts it compares, and what mends it
            // under it.
            for (qsizetype i = 0; i < v.Meldingen.size(); ++i) {
                const QString cijfers = v.MeldingCijfers.value(i);
                fRegels << v.Meldingen.at(i) + (cijfers.isEmpty() ? QString() : QLatin1Char(' ') + cijfers) +
                               QLatin1Char('|') +
                               ValidatieWatNu(i < v.MeldingCodes.size() ? v.MeldingCodes.at(i) : 0);
            }
            if (geenRegels) {
                fRegels << v.ErgsteTekst;
                fNietGecontroleerd = true;
                fNivo = 1;
            }
        } else {
            fRegels << QStringLiteral("De gekozen hypotheekconstructie wordt afgewezen op de maximaalberekening.|")
                           + constructievalidatie::afwijzingsReden(*fMaximum) + QLatin1Char('|')
                           + constructievalidatie::watNuBijAfwijzing(fMaximum->StatusTekst);
            fNivo = 2;
        }
    }
    if (v.Verbouwing125)
        schrijfVerbouwdepot(ValidatieInvoerT::isOpgegeven(v.Verbouwing) ? v.Verbouwing : 0.0);
    if (fMaximumVoldoet && resultaat == 0) {
        fKapitaalEisVoldaan = v.KapitaalEisVoldaan;
        fNivo = -1;
    }
}

void ConstructieValidatiePageControllerT::schrijfVerbouwdepot(double aBedrag)
{
    HuidigeSituatieDataT &hs = fHuidigeSituatie->getHuidigeSituatie();
    if (fBerekening->SoortScenario.getValue() == 1) {
        hs.OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem().HOVerbouwDepotBedrag.setValue(
            aBedrag);
        return;
    }
    // The current home is handed out read-only; it is the dossier's own.
    const_cast<HSKoopFieldT &>(hs.getHuidigeWoonsituatie().Koop).HOVerbouwDepotBedrag.setValue(aBedrag);
}

QStringList ConstructieValidatiePageControllerT::ToetsVrijstellingKapitaalverzekeringen() const
{
    using namespace constructievalidatie;
    QStringList regels;
    if (!fBerekening || !fHuidigeSituatie)
        return regels;
    const TDateTime grens1999 = datum(1999, 9, 14);
    const TDateTime grens1992 = datum(1992, 1, 1);
    double box1 = 0;
    double box3 = 0;
    auto telOp = [&](const GemengdeVerzekeringDataT &aPolis) {
        const TDateTime d = aPolis.BestaandePolisDatum.getValue();
        const bool fiscaalBox1 = aPolis.FiscaleBehandeling.getValue() == kFiscaalBox1;
        if (!fiscaalBox1 && d < grens1999)
            box3 += aPolis.KapitaalBijLeven.getValue();
        else if (fiscaalBox1 && d >= grens1992)
            box1 += aPolis.KapitaalBijLeven.getValue();
    };
    // 1.
    bool leven = false;
    bool spaar = false;
    const LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const LeningdeelDataT &deel = delen.getItems(i);
        if (deel.isLeeg() || deel.GemengdeVerzekeringen.getCount() == 0)
            continue;
        const GemengdeVerzekeringDataT &polis = deel.GemengdeVerzekeringen.getItems(0);
        if (polis.Product.getValue().isEmpty())
            continue;
        if (polis.InbrengInNieuweContructie.getValue()) {
            (deel.Soort.getValue() != 3 ? leven : spaar) = true;
            telOp(polis);
        } else if (polis.FiscaleBehandeling.getValue() == kFiscaalBox1) {
            box1 += polis.KapitaalBijLeven.getValue();
        }
    }
    // 2.
    auto &voorzieningen = fHuidigeSituatie->getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    auto bestaand = [&](GemengdeVerzekeringArrayFieldT &aPolissen, int anAantal) {
        for (int i = 0; i < std::min(anAantal, aPolissen.getCount()); ++i)
            if (aPolissen.getItems(i).BestaandePolisDatum.getValue() < grens1999)
                telOp(aPolissen.getItems(i));
    };
    if (!leven)
        bestaand(voorzieningen.BestaandeLevenPolissen, voorzieningen.AantalBestaandeLevenPolissen.getValue());
    if (!spaar)
        bestaand(voorzieningen.BestaandeSpaarPolissen, voorzieningen.AantalBestaandeSpaarPolissen.getValue());
    // 3.
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    const double personen = fHuidigeSituatie->heeftPartner() ? 2 : 1;
    const double grensBox3 = personen * cijfers.getWaarde(QLatin1String(kSleutelVrijstellingBox3), kVrijstellingBox3);
    const double grensBox1 =
        personen * cijfers.getWaarde(QLatin1String(Cijfer::VrijstellingKVEigenWoning), kVrijstellingBox1);
    // 4.
    const QString einde = QStringLiteral("omdat het maximaal vrijgestelde bedrag is overschreden");
    if (box3 > grensBox3)
        regels << QStringLiteral("Een deel van de opgebouwde waarde in de kapitaalverzekering(en) in box 3 die voor 14 "
                                 "september 1999 zijn afgesloten is niet vrijgesteld ")
                      + einde;
    if (box1 > grensBox1)
        regels << QStringLiteral("Een deel van de opgebouwde waarde in de kapitaalverzekering(en) in box 1 is niet "
                                 "vrijgesteld ")
                      + einde;
    return regels;
}

QStringList ConstructieValidatiePageControllerT::KlantProfielConflicten(const KlantProfielAntwoordenT &a) const
{
    using constructievalidatie::kProfielBegin;
    QStringList regels;
    if (!fBerekening)
        return regels;
    const LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const LeningdeelDataT &deel = delen.getItems(i);
        if (deel.isLeeg())
            continue;
        const QString nummer = QString::number(i + 1);
        const int vorm = deel.Soort.getValue();
        if (vorm == 0 || vorm == 5) {
            const QString soort = vorm == 0 ? QStringLiteral(") - aflossingsvrij komt niet overeen met het antwoord")
                                            : QStringLiteral(") - krediethypotheek komt niet overeen met het antwoord");
            if (a.vraag4 == 9)
                regels << kProfielBegin + QStringLiteral("|Reden: Leningdeel(") + nummer + soort
                              + QStringLiteral(" op de vraag uit het klantprofiel: Bent u bereid dit risico "
                                               "(restschuld) te lopen? antwoord: ")
                              + a.naam4;
            if (a.vraag8 == 24)
                regels << kProfielBegin + QStringLiteral("|Reden: Leningdeel(") + nummer + soort
                              + QStringLiteral("|op de vraag uit het klantprofiel: Hoeveel van de hypotheekschuld "
                                               "wilt u op het eind van de looptijd hebben afgelost? antwoord: ")
                              + a.naam8;
        }
        if (a.vraag9 == 30) {
            const int looptijd = deel.Looptijd.getValue() * 12 + deel.LooptijdInMnd.getValue();
            const int rvp = fServices.rvpMaanden(deel.Arrangement.getValue(), deel.RentevastPeriode.getValue());
            if (rvp != looptijd)
                regels << kProfielBegin + QStringLiteral("|Reden: Looptijd hypotheek (")
                              + QString::number(looptijd) + QStringLiteral(" maanden) en de rvp van Leningdeel(")
                              + nummer + QStringLiteral(" - ") + QString::number(rvp)
                              + QStringLiteral(" maanden)| is tegenstrijdig met het antwoord op de vraag uit het "
                                               "klantprofiel: Bent u bereid een renterisico te lopen met als gevolg "
                                               "eventuele wijzigingen in de maandlast? antwoord: nee.");
        }
    }
    return regels;
}

void ConstructieValidatiePageControllerT::vulLijst()
{
    QTreeWidget &lijst = *Plane().getForm().ListView1;
    lijst.clear();
    const QIcon beeld = TdmGlyphsEnIconen::getInstance().GetGridIcons().icon(1);
    for (const QString &regel : std::as_const(fRegels)) {
        // The caption carries the image; every further "|" starts a line of its own.
        const QStringList regels = regel.split(QLatin1Char('|'));
        auto *kop = new QTreeWidgetItem(&lijst, QStringList{regels.first().trimmed()});
        kop->setIcon(0, beeld);
        kop->setToolTip(0, kop->text(0));
        for (qsizetype i = 1; i < regels.size(); ++i) {
            auto *regelItem = new QTreeWidgetItem(&lijst, QStringList{regels[i].trimmed()});
            regelItem->setToolTip(0, regelItem->text(0));
        }
        new QTreeWidgetItem(&lijst, QStringList{QString()});
    }
}

QStringList ConstructieValidatiePageControllerT::LijstTeksten() const
{
    QStringList teksten;
    const QTreeWidget &lijst = *const_cast<ConstructieValidatiePageControllerT *>(this)->Plane().getForm().ListView1;
    for (int i = 0; i < lijst.topLevelItemCount(); ++i)
        teksten << lijst.topLevelItem(i)->text(0);
    return teksten;
}
