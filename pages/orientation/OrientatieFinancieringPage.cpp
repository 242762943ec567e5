#include "pages/orientation/OrientatieFinancieringPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "insurers/generic/BankSpaarBase.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOrientatie.h"
#include "pages/orientation/OrientatieGrafiek.h"
#include "pages/orientation/OrientatieResultset.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ValWaarden.h"
#include "reports/charts/ReportChartStyler.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kMargeBovenMarktwaarde = 387;
using ModuleInvoerT = VerzekeringBlackboxT::InvoerT;
constexpr int kScenarioTab = 0, kEersteTab = 1, kTweedeTab = 2, kMaximaalTab = 3;

PageRowSpecT or2Rij(const QString &aCaption, PageControlSpecT aControl)
{
    return {aCaption, std::move(aControl), {}, {}, {}};
}

const PageFormSpecT &or2Spec()
{
    static const PageFormSpecT spec = [] {
        using K = PageControlKindT;
        PageGroupSpecT behoefte;
        behoefte.name = QStringLiteral("grpbxFinanciering");
        behoefte.caption = QStringLiteral(" Financieringsbehoefte ");
        behoefte.rows = {
            or2Rij(QStringLiteral("Marktwaarde"), AmountFromZero(QStringLiteral("edtMarktwaarde"))),
            or2Rij(QStringLiteral("Koopsom"), AmountFromZero(QStringLiteral("edtKoopsom"))),
            or2Rij(QStringLiteral("Financieringskosten"),
                   AmountFromZero(QStringLiteral("edtFinKosten"))),
            or2Rij(QStringLiteral("Verbouwing"), AmountFromZero(QStringLiteral("edtVerbouwing"))),
            or2Rij(QStringLiteral("Extra te lenen"),
                   AmountFromZero(QStringLiteral("edtExtraLeenbedrag"))),
            or2Rij(QStringLiteral("Inbreng eigen geld"),
                   AmountFromZero(QStringLiteral("edtEigenGeld"))),
            or2Rij(QStringLiteral("Kosten"), {K::Value, QStringLiteral("lblKostenTotaal")}),
            or2Rij(QStringLiteral("Benodigde hypotheek"),
                   {K::Value, QStringLiteral("lblBenodigdeHypotheekTotaal")}),
            or2Rij(QStringLiteral("Waarvan box3"), {K::Value, QStringLiteral("lblBox3deel")}),
            or2Rij(QStringLiteral("Verantw. hypotheek obv inkomen"),
                   {K::Value, QStringLiteral("lblVerantwHypBedrag")}),
            or2Rij(QStringLiteral("Verantwoorde bruto maandlast"),
                   {K::Value, QStringLiteral("lblVerantwMaandBedrag")}),
            or2Rij(QStringLiteral("Verantw. hypotheek obv onderpand"),
                   {K::Value, QStringLiteral("lblVerantwoordeHypMarktwaarde")})};
        return PageFormSpecT{behoefte};
    }();
    return spec;
}

QString or2Bedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

double or2Waarde(const FloatControlAdapterT *anAdapter)
{
    return anAdapter->IsEmpty() ? 0.0 : anAdapter->GetValue();
}

// The warning picture: 50 pixels to the right, then 25 steps of 2 left
// (10 ms), 5 of 1 right (8 ms) and 5 of 1 left (5 ms); it ends where it
// started. Runs on the event loop, never blocking the page.
void or2Schud(QWidget *aPlaatje)
{
    const QPoint start = aPlaatje->pos();
    auto *animatie = new QPropertyAnimation(aPlaatje, "pos", aPlaatje);
    constexpr int duur = 25 * 10 + 5 * 8 + 5 * 5;
    animatie->setDuration(duur);
    animatie->setStartValue(start + QPoint(50, 0));
    int tijd = 0;
    int x = 50;
    auto stap = [&](int aDx, int aMs) {
        tijd += aMs;
        x += aDx;
        animatie->setKeyValueAt(double(tijd) / duur, start + QPoint(x, 0));
    };
    for (int i = 0; i < 25; ++i)
        stap(-2, 10);
    for (int i = 0; i < 5; ++i)
        stap(1, 8);
    for (int i = 0; i < 5; ++i)
        stap(-1, 5);
    animatie->setEndValue(start);
    aPlaatje->show();
    animatie->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// --- form ---------------------------------------------------------------------------

QString TfrmOrientatieFinanciering::CelNaam(int aKolom, int aVoorbeeld)
{
    const bool klein =
        aKolom == 1 ? aVoorbeeld < 4 : (aKolom == 9 || (aKolom == 5 && aVoorbeeld == 4));
    return (klein ? QStringLiteral("cell%1%2") : QStringLiteral("Cell%1%2"))
        .arg(aKolom)
        .arg(aVoorbeeld);
}

QWidget *TfrmOrientatieFinanciering::eigen(QWidget *aWidget, const QString &aNaam)
{
    aWidget->setObjectName(aNaam);
    fEigen[aNaam] = aWidget;
    return aWidget;
}

QWidget *TfrmOrientatieFinanciering::Widget(const QString &aNaam) const
{
    const auto it = fEigen.find(aNaam);
    return it == fEigen.end() ? nullptr : it->second;
}

TfrmOrientatieFinanciering::TfrmOrientatieFinanciering(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, or2Spec()))
{
    setObjectName(QStringLiteral("frmOrientatieFinanciering"));
    setWindowTitle(QStringLiteral("OR.2 Oriëntatie financiering"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());

    // The two warnings beside the amounts.
    auto *waarschuwing = new QGroupBox(referentiePanel());
    waarschuwing->setObjectName(QStringLiteral("grpbxWaarschuwing"));
    auto *wGrid = new QGridLayout(waarschuwing);
    const char *const tekens[] = {"lblUitroepteken", "lblUitroeptekenMarktwaarde"};
    const char *const plaatjes[] = {"Image1", "Image2"};
    const char *const uitleg[] = {
        "De benodigde hypotheek is hoger dan de verantwoorde hypotheek obv inkomen",
        "De benodigde hypotheek is hoger dan de verantwoorde hypotheek obv onderpand"};
    for (int i = 0; i < 2; ++i) {
        auto *teken = new QLabel(QStringLiteral("!"), waarschuwing);
        teken->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        teken->setToolTip(QString::fromUtf8(uitleg[i]));
        wGrid->addWidget(eigen(teken, QLatin1String(tekens[i])), i, 0);
        auto *plaatje = new QLabel(QStringLiteral("⚠"), waarschuwing);
        plaatje->setStyleSheet(QStringLiteral("color: red; font-size: 18px;"));
        wGrid->addWidget(eigen(plaatje, QLatin1String(plaatjes[i])), i, 1);
        teken->hide();
        plaatje->hide();
    }
    stapel->insertWidget(stapel->count() - 1, waarschuwing);

    // The cost overview.
    auto *overzicht = new QGroupBox(referentiePanel());
    eigen(overzicht, QStringLiteral("grpbxLastenOverzicht"));
    auto *grid = new QGridLayout(overzicht);
    grid->addWidget(new QLabel(QStringLiteral("Voorbeeld hypotheek"), overzicht), 0, 0, 2, 1);
    const char *const koppen[9][2] = {
        {"bruto", "rente"},   {"netto", "rente"},     {"aflossing", ""},
        {"verplichting", ""}, {"inleg", "bankspaar"}, {"orv", "premie"},
        {"bruto", "last"},    {"netto", "last"},      {"hyp. na", ""}};
    for (int k = 0; k < 9; ++k) {
        grid->addWidget(new QLabel(QString::fromUtf8(koppen[k][0]), overzicht), 0, 1 + k);
        if (k == 8)
            grid->addWidget(eigen(new QLabel(overzicht), QStringLiteral("lblLooptijd")), 1, 1 + k);
        else if (*koppen[k][1])
            grid->addWidget(new QLabel(QString::fromUtf8(koppen[k][1]), overzicht), 1, 1 + k);
    }
    for (int v = 1; v <= 4; ++v) {
        grid->addWidget(eigen(new QLabel(overzicht), QStringLiteral("lblVoorbeeld%1").arg(v)),
                        1 + v, 0);
        for (int k = 1; k <= 9; ++k) {
            auto *cel = new QLabel(overzicht);
            cel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(eigen(cel, CelNaam(k, v)), 1 + v, k);
        }
    }
    for (const char *naam : {"Button3", "Button1"}) {
        PageControlSpecT info{PageControlKindT::InfoButton, QLatin1String(naam)};
        grid->addWidget(eigen(PageFormBuilderT::MakeControl(info, overzicht), QLatin1String(naam)),
                        0, QLatin1String(naam) == QLatin1String("Button3") ? 11 : 12);
    }
    stapel->insertWidget(stapel->count() - 1, overzicht);

    // The scenario charts, the legend and the free text.
    fTabs = new QTabWidget(referentiePanel());
    fTabs->setObjectName(QStringLiteral("cxPageControl1"));
    const char *const tabs[] = {"Scenario's", "Eerste aanvrager", "Tweede aanvrager",
                                "Maximale hypotheek", "Toelichting (vrije tekst)"};
    QWidget *bladen[5];
    for (int t = 0; t < 5; ++t) {
        bladen[t] = new QWidget(fTabs);
        new QVBoxLayout(bladen[t]);
        fTabs->addTab(bladen[t], QString::fromUtf8(tabs[t]));
    }
    const char *const titels[] = {
        "Gezamenlijk inkomen en verantwoorde maandlast indien scenario's gelden voor eerste "
        "aanvrager ",
        "Gezamenlijk inkomen en verantwoorde maandlast indien scenario's gelden voor tweede "
        "aanvrager",
        "Gezamenlijke maximale hypotheek indien scenario's gelden voor eerste aanvrager",
        "Gezamenlijke maximale hypotheek indien scenario's gelden voor tweede aanvrager"};
    for (int c = 0; c < 4; ++c) {
        auto *chart = new QChart;
        chart->setTitle(QString::fromUtf8(titels[c]));
        ZetNederlandseGetallen(*chart); // "250.000", not "250000"
        auto *view = new QChartView(chart);
        view->setObjectName(QStringLiteral("Chart%1").arg(c + 1));
        view->setMinimumHeight(220);
        fCharts[c] = view;
        bladen[c < 2 ? kScenarioTab : kMaximaalTab]->layout()->addWidget(view);
    }
    fLegenda = new QTabWidget(bladen[kScenarioTab]);
    fLegenda->setObjectName(QStringLiteral("PClegenda"));
    for (int p = 0; p < 2; ++p) {
        auto *blad = new QWidget(fLegenda);
        auto *lGrid = new QGridLayout(blad);
        for (int s = 0; s < 6; ++s) {
            lGrid->addWidget(new QLabel(orientatie::kScenarioLabels[s], blad), s, 0);
            lGrid->addWidget(
                eigen(new QLabel(blad), QStringLiteral("legenda%1%2").arg(p + 1).arg(s + 1)), s, 1);
            lGrid->addWidget(eigen(new QLabel(blad),
                                   QStringLiteral("legenda%1%2%3").arg(p + 1).arg(2).arg(s + 1)),
                             s, 2);
        }
        fLegenda->addTab(blad,
                         p == 0 ? QStringLiteral("1ste aanvrg") : QStringLiteral("2de aanvrg"));
    }
    bladen[kScenarioTab]->layout()->addWidget(fLegenda);
    auto *vrij = new QLabel(
        QStringLiteral("In onderstaand tekstvak, kunt u een toelichting geven op deze oriëntatie. "
                       "(max 1200 karakters)"),
        bladen[4]);
    vrij->setWordWrap(true);
    bladen[4]->layout()->addWidget(vrij);
    PageControlSpecT memo{PageControlKindT::Memo, QStringLiteral("edtToelichting")};
    bladen[4]->layout()->addWidget(
        eigen(PageFormBuilderT::MakeControl(memo, bladen[4]), QStringLiteral("edtToelichting")));
    stapel->insertWidget(stapel->count() - 1, fTabs);
}

// --- view ---------------------------------------------------------------------------

OrientatieFinancieringViewPlaneT::OrientatieFinancieringViewPlaneT()
    : ViewPlaneT(new TfrmOrientatieFinanciering, true, QStringLiteral("OR.2"))
{
    fForm = static_cast<TfrmOrientatieFinanciering *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto bedrag = [&](const char *aNaam) {
        return AddFloat(c.find(QLatin1String(aNaam)), c.label(QLatin1String(aNaam)));
    };
    auto tekst = [&](const char *aNaam) { return AddCaption(c.find(QLatin1String(aNaam))); };
    auto eigen = [this](const QString &aNaam) { return fForm->Widget(aNaam); };
    edtMarktwaarde = bedrag("edtMarktwaarde");
    edtKoopsom = bedrag("edtKoopsom");
    edtFinKosten = bedrag("edtFinKosten");
    edtVerbouwing = bedrag("edtVerbouwing");
    edtExtraLeenbedrag = bedrag("edtExtraLeenbedrag");
    edtEigenGeld = bedrag("edtEigenGeld");
    edtToelichting = AddString(eigen(QStringLiteral("edtToelichting")));
    lblKostenTotaal = tekst("lblKostenTotaal");
    lblBenodigdeHypotheekTotaal = tekst("lblBenodigdeHypotheekTotaal");
    lblBox3deel = tekst("lblBox3deel");
    lblVerantwHypBedrag = tekst("lblVerantwHypBedrag");
    lblVerantwMaandBedrag = tekst("lblVerantwMaandBedrag");
    lblVerantwoordeHypMarktwaarde = tekst("lblVerantwoordeHypMarktwaarde");
    lblLooptijd = AddCaption(eigen(QStringLiteral("lblLooptijd")));
    lblUitroepteken = AddCaption(eigen(QStringLiteral("lblUitroepteken")));
    lblUitroeptekenMarktwaarde = AddCaption(eigen(QStringLiteral("lblUitroeptekenMarktwaarde")));
    for (int v = 0; v < 4; ++v) {
        lblVoorbeeld[v] = AddCaption(eigen(QStringLiteral("lblVoorbeeld%1").arg(v + 1)));
        for (int k = 0; k < 9; ++k)
            cel[k][v] = AddCaption(eigen(TfrmOrientatieFinanciering::CelNaam(k + 1, v + 1)));
    }
    for (int p = 0; p < 2; ++p)
        for (int s = 0; s < 6; ++s) {
            legendaInkomen[p][s] =
                AddCaption(eigen(QStringLiteral("legenda%1%2").arg(p + 1).arg(s + 1)));
            legendaLast[p][s] =
                AddCaption(eigen(QStringLiteral("legenda%1%2%3").arg(p + 1).arg(2).arg(s + 1)));
        }
    Button1 = AddControl(ActionControlAdapterT::make(eigen(QStringLiteral("Button1"))));
    Button3 = AddControl(ActionControlAdapterT::make(eigen(QStringLiteral("Button3"))));
    QObject::connect(fForm->Tabbladen(), &QTabWidget::currentChanged, fForm,
                     [this](int anIndex) { WisselTabblad(anIndex); });
}

void OrientatieFinancieringViewPlaneT::ToonPartner(bool aTonen)
{
    fPartnerGetoond = aTonen;
    fForm->Legenda()->setTabVisible(1, aTonen);
    fForm->Chart(2)->setVisible(aTonen);
    fForm->Chart(4)->setVisible(aTonen);
    fForm->Tabbladen()->setTabVisible(kEersteTab, aTonen);
    fForm->Tabbladen()->setTabVisible(kTweedeTab, aTonen);
}

void OrientatieFinancieringViewPlaneT::WisGrafieken()
{
    for (int c = 1; c <= 4; ++c)
        fForm->Chart(c)->chart()->removeAllSeries();
}

void OrientatieFinancieringViewPlaneT::WisselTabblad(int anIndex)
{
    QTabWidget *tabs = fForm->Tabbladen();
    QChartView *chart1 = fForm->Chart(1);
    QChartView *chart2 = fForm->Chart(2);
    auto naarTab = [tabs](QChartView *aChart, int aTab, int aPositie) {
        auto *layout = static_cast<QVBoxLayout *>(tabs->widget(aTab)->layout());
        layout->insertWidget(aPositie, aChart);
    };
    switch (anIndex) {
    case kEersteTab:
    case kTweedeTab: {
        QChartView *chart = anIndex == kEersteTab ? chart1 : chart2;
        naarTab(chart, anIndex, 0);
        fForm->Legenda()->setCurrentIndex(anIndex == kEersteTab ? 0 : 1);
        orientatie::ZetMarks(*chart->chart(), true);
        orientatie::ZetMaximum(*chart->chart(), 1.15 * orientatie::HoogsteWaarde(*chart->chart()));
        break;
    }
    case kMaximaalTab:
        orientatie::ZetMarks(*fForm->Chart(3)->chart(), true);
        if (fPartnerGetoond)
            orientatie::ZetMarks(*fForm->Chart(4)->chart(), true);
        break;
    case kScenarioTab: {
        naarTab(chart1, kScenarioTab, 0);
        naarTab(chart2, kScenarioTab, 1);
        chart2->setMaximumHeight(std::max(120, tabs->height() / 2));
        orientatie::ZetMarks(*chart2->chart(), false);
        orientatie::ZetMarks(*chart1->chart(), !fPartnerGetoond);
        orientatie::ZetMaximum(*chart1->chart(), (fPartnerGetoond ? 1.05 : 1.45) *
                                                     orientatie::HoogsteWaarde(*chart1->chart()));
        break;
    }
    default:
        break;
    }
}

// --- page ---------------------------------------------------------------------------

const QString OrientatieFinancieringGegevensPageControllerT::kTitel =
    QStringLiteral("Oriëntatiefase financieringsbehoefte en berekening lasten ");

const QString OrientatieFinancieringGegevensPageControllerT::kHulpAnnuiteit =
    QStringLiteral("In geval van annuitaire en/of lineaire leningdelen wordt de gemiddelde "
                   "aflossing en rente gedurende het EERSTE "
                   "jaar getoond.\r\rBij annuitaire leningdelen blijft de bruto maandlast "
                   "gedurende de gehele looptijd gelijk, maar "
                   "daalt de netto maandlast.\rBij lineaire leningdelen daalt zowel de bruto- als "
                   "de netto maandlast gedurende de "
                   "looptijd. Over de gehele looptijd is lineair altijd het goedkoopst.");

const QString OrientatieFinancieringGegevensPageControllerT::kHulpOrv = QStringLiteral(
    "De indicatieve premie voor de overlijdensrisicoverzekering wordt bepaald met een groot aantal "
    "aannames, "
    "waaronder:\r- geen van de verzekerden rookt\r- de aangegeven benodigde hypotheek wordt, "
    "gedurende de gehele "
    "looptijd, volledig verzekerd\r- de verzekering loopt net zolang als de hypotheek of totdat de "
    "oudste aanvrager "
    "75 jaar wordt\r- de premie is berekend zonder provisie/adviesvergoeding\r\rAls de premie "
    "aangegeven staat als "
    "<fout> dan is waarschijnlijk de leeftijd te hoog of de dekking te hoog/te laag.");

OrientatieFinancieringGegevensPageControllerT::OrientatieFinancieringGegevensPageControllerT(
    DienstenT aDiensten)
    : PlanePageControllerT(kTitel, QString()), fDiensten(std::move(aDiensten))
{
    if (!fDiensten.verantwoord)
        fDiensten.verantwoord = [](const VerantwoordInvoerT &v) {
            return BerekenVerantwoordeHypotheek(v);
        };
    if (!fDiensten.valWaarde)
        fDiensten.valWaarde = [](int anId, double aStandaard) {
            return ValWaardenT::Instance().GetWaarde(anId, aStandaard);
        };
    if (!fDiensten.orvTabel)
        fDiensten.orvTabel = [] {
            return orientatie::OrvPremieTabelT::lees(orientatie::OrvPremieBestand());
        };
    if (!fDiensten.orvModules)
        fDiensten.orvModules = [](const QString &aCode) {
            return TMijDB::Instance().Controller().CreateVerzekeringBlackbox(aCode);
        };
    if (!fDiensten.bankspaarInleg)
        fDiensten.bankspaarInleg = [](double aDoel, int aJaren, double aRente) {
            std::unique_ptr<BankSpaarBaseBBT> module =
                BankSpaarBaseBBT::voorRekenhulp(ProductDb::instance());
            module->set(&ModuleInvoerT::invoerAanvangstDatum, NextMonthStart(Today()));
            module->set(&ModuleInvoerT::invoerMaandenLooptijd, aJaren * 12);
            module->set(&ModuleInvoerT::invoerMaandenLooptijdPremieBetalen, aJaren * 12);
            module->set(&ModuleInvoerT::invoerPremieTermijn, 1);
            module->set(&ModuleInvoerT::invoerHypotheekRente, aRente);
            module->set(&ModuleInvoerT::invoerKapitaal, aDoel);
            return module->bereken(7) == 0 ? module->GetUitvoerPremie() : 0.0;
        };
    if (!fDiensten.cijfer)
        fDiensten.cijfer = [](const QString &aSleutel) {
            return InstellingenObjectT::getInstance().getWaarde(aSleutel, 0.0);
        };
}

std::unique_ptr<WizardPageViewT> OrientatieFinancieringGegevensPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<OrientatieFinancieringViewPlaneT>());
}

OrientatieFaseDataT *OrientatieFinancieringGegevensPageControllerT::fase() const
{
    return fDossier ? &fDossier->OrientatieFase.getOrientatieFase() : nullptr;
}

bool OrientatieFinancieringGegevensPageControllerT::heeftPartner() const
{
    return fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
}

void OrientatieFinancieringGegevensPageControllerT::SetData(NewDossierDataT *aDossier,
                                                            HuidigeSituatieDataT *aHuidigeSituatie,
                                                            OrientatieResultset *aResultaat)
{
    fDossier = aDossier;
    fHuidigeSituatie = aHuidigeSituatie;
    fResultaat = aResultaat;
    GetView();
    OrientatieFinancieringViewPlaneT &p = Plane();
    p.Button1->OnClick = [this](ControlAdapterT *) {
        ShowErrorText(QString(kHulpOrv).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    };
    p.Button3->OnClick = [this](ControlAdapterT *) {
        ShowErrorText(QString(kHulpAnnuiteit).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    };
    TransferData(true);
    fAOW[0] = fAOW[1] = false;
    OrientatieFaseDataT *o = fase();
    fOvergangsregeling = o && o->Overgangsregeling.getValue();
    const QStringList namen = orientatie::VoorbeeldNamen(fOvergangsregeling);
    for (int v = 0; v < 4; ++v)
        p.lblVoorbeeld[v]->SetCaption(namen[v]);
    if (auto *groep =
            qobject_cast<QGroupBox *>(p.Form().Widget(QStringLiteral("grpbxLastenOverzicht"))))
        groep->setTitle(
            fOvergangsregeling
                ? QStringLiteral(
                      "Indicatief lasten overzicht per maand ( indien recht op volledige "
                      "overgangsregeling)")
                : QStringLiteral("Indicatief lasten overzicht per maand ( de aflossing en rente "
                                 "gedurende het eerste jaar)"));
}

void OrientatieFinancieringGegevensPageControllerT::StoreData()
{
    TransferData(false);
    SetModified(false);
}

void OrientatieFinancieringGegevensPageControllerT::TransferData(bool aLaden)
{
    OrientatieFaseDataT *o = fase();
    if (!o)
        return;
    OrientatieFinancieringViewPlaneT &p = Plane();
    const auto richting =
        aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> paren[] = {
        {p.edtMarktwaarde, &o->Marktwaarde},         {p.edtKoopsom, &o->Koopsom},
        {p.edtFinKosten, &o->KostenKoper},           {p.edtVerbouwing, &o->VerbouwingMeerwerk},
        {p.edtExtraLeenbedrag, &o->ExtraLeenbedrag}, {p.edtEigenGeld, &o->EigenGeld},
        {p.edtToelichting, &o->Toelichting}};
    for (const auto &[adapter, veld] : paren)
        TransferAdapterValue(*adapter, *veld, richting);
    if (aLaden)
        p.edtFinKosten->SetDeviatesFromDefault(o->FinKostenDefault.getValue());
    else
        o->FinKostenDefault.setValue(p.edtFinKosten->DeviatesFromDefault());
}

bool OrientatieFinancieringGegevensPageControllerT::CanLeave()
{
    Plane().WisGrafieken();
    return PlanePageControllerT::CanLeave();
}

void OrientatieFinancieringGegevensPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    OrientatieFinancieringViewPlaneT &p = Plane();
    OrientatieFaseDataT *o = fase();
    if (!o || !fHuidigeSituatie)
        return;
    fWaarschuwInkomen.wapen();
    fWaarschuwMarktwaarde.wapen();
    fGespeeld[0] = fGespeeld[1] = 0;
    p.lblUitroepteken->SetVisible(false);
    p.lblUitroeptekenMarktwaarde->SetVisible(false);
    fKosten = fBenodigd = 0;
    fOrvPremie = -1;

    fJaarinkomen[0] = OrientatieFaseDataT::getJaarInkomen(o->Client13deMaand.getValue(),
                                                          o->ClientVakantiegeld.getValue(),
                                                          o->BrutoInkomenClient.getValue());
    fJaarinkomen[1] = 0;
    const bool partner = heeftPartner();
    if (partner) {
        fVerantwoordeHypotheek = std::trunc(o->GezamelijkeHypotheek.getValue());
        fVerantwoordeMaandlast = std::trunc(o->GezamelijkeMaand.getValue());
        fJaarinkomen[1] = OrientatieFaseDataT::getJaarInkomen(o->Partner13deMaand.getValue(),
                                                              o->PartnerVakantiegeld.getValue(),
                                                              o->BrutoInkomenPartner.getValue());
    } else {
        fVerantwoordeHypotheek = std::trunc(o->VerantwoordeHypotheekLastClient.getValue());
        fVerantwoordeMaandlast = std::trunc(o->VerantwoordeMaandLastClient.getValue());
    }
    p.ToonPartner(partner);
    fBox3deel = o->Box3deel.getValue();
    p.lblLooptijd->SetCaption(QString::number(o->Looptijd.getValue()) + QStringLiteral(" jr"));
    p.lblBox3deel->SetCaption(or2Bedrag(fBox3deel));
    const PageFormControlsT &c = p.Form().Controls();
    const int aanleiding = o->Aanleiding.getValue();
    c.label(QStringLiteral("edtKoopsom"))
        ->setText(aanleiding == 1   ? QStringLiteral("Koopsom")
                  : aanleiding == 2 ? QStringLiteral("Koop-aanneemsom")
                                    : QStringLiteral("Huidige hypotheek"));
    c.label(QStringLiteral("edtVerbouwing"))
        ->setText(aanleiding == 2 ? QStringLiteral("Meerwerk") : QStringLiteral("Verbouwing"));

    const AnalyseAlgemeenDataT &algemeen = fHuidigeSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    const PersoonsGegevensFieldT *personen[] = {&algemeen.ClientGegevens,
                                                &algemeen.PartnerGegevens};
    for (int i = 0; i < (partner ? 2 : 1); ++i) {
        const TDateTime geboren = personen[i]->GeboorteDatum.getValue();
        fLeeftijd[i] = WholeYearsBetween(Today(), geboren);
        fAOW[i] =
            AOWCalculationObjectT::isAOWGerechtigd(Peildatum(Today()), Geboortedatum(geboren));
    }
    ControlExit(p.edtKoopsom);
}

void OrientatieFinancieringGegevensPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    OrientatieFinancieringViewPlaneT &p = Plane();
    OrientatieFaseDataT *o = fase();
    if (!o)
        return;
    if (anAdapter == p.edtKoopsom) {
        if (p.edtFinKosten->IsEmpty())
            p.edtFinKosten->SetDeviatesFromDefault(false);
        p.edtFinKosten->SetDefaultValue(orientatie::FinancieringskostenStandaard(
            o->Aanleiding.getValue(), or2Waarde(p.edtKoopsom)));
    }
    for (FloatControlAdapterT *bedrag : {p.edtMarktwaarde, p.edtKoopsom, p.edtFinKosten,
                                         p.edtVerbouwing, p.edtExtraLeenbedrag, p.edtEigenGeld})
        if (anAdapter == bedrag) {
            berekenKosten();
            berekenBenodigd();
            controleerMarktwaarde();
            berekenLastenEnScenarios();
            break;
        }
}

void OrientatieFinancieringGegevensPageControllerT::speel(int aWelke)
{
    ++fGespeeld[aWelke];
    if (QWidget *plaatje = Plane().Form().Widget(aWelke == 0 ? QStringLiteral("Image1")
                                                             : QStringLiteral("Image2")))
        or2Schud(plaatje);
}

void OrientatieFinancieringGegevensPageControllerT::berekenKosten()
{
    OrientatieFinancieringViewPlaneT &p = Plane();
    fKosten = or2Waarde(p.edtKoopsom) + or2Waarde(p.edtFinKosten) + or2Waarde(p.edtVerbouwing) +
              or2Waarde(p.edtExtraLeenbedrag);
    p.lblKostenTotaal->SetCaption(or2Bedrag(fKosten));
}

void OrientatieFinancieringGegevensPageControllerT::berekenBenodigd()
{
    OrientatieFinancieringViewPlaneT &p = Plane();
    fBenodigd = fKosten - or2Waarde(p.edtEigenGeld);
    p.lblBenodigdeHypotheekTotaal->SetCaption(or2Bedrag(fBenodigd));
    p.lblVerantwHypBedrag->SetCaption(or2Bedrag(fVerantwoordeHypotheek));
    p.lblVerantwMaandBedrag->SetCaption(or2Bedrag(fVerantwoordeMaandlast));
    if (fWaarschuwInkomen.zet(fBenodigd > fVerantwoordeHypotheek))
        speel(0);
    p.lblUitroepteken->SetVisible(fWaarschuwInkomen.zichtbaar());
    if (QWidget *plaatje = p.Form().Widget(QStringLiteral("Image1")))
        plaatje->setVisible(fWaarschuwInkomen.zichtbaar());
}

void OrientatieFinancieringGegevensPageControllerT::controleerMarktwaarde()
{
    OrientatieFinancieringViewPlaneT &p = Plane();
    // Without the product database's figure: none, as under the rules of
    // 2026 (at most 100 % of the market value).
    const double grens = orientatie::MarktwaardeGrens(
        or2Waarde(p.edtMarktwaarde), fDiensten.valWaarde(kMargeBovenMarktwaarde, 0.0));
    p.lblVerantwoordeHypMarktwaarde->SetCaption(or2Bedrag(grens));
    if (fBenodigd > 0) {
        if (fWaarschuwMarktwaarde.zet(grens < fBenodigd))
            speel(1);
        p.lblUitroeptekenMarktwaarde->SetVisible(fWaarschuwMarktwaarde.zichtbaar());
        if (QWidget *plaatje = p.Form().Widget(QStringLiteral("Image2")))
            plaatje->setVisible(fWaarschuwMarktwaarde.zichtbaar());
    }
}

void OrientatieFinancieringGegevensPageControllerT::berekenLastenEnScenarios()
{
    OrientatieFinancieringViewPlaneT &p = Plane();
    OrientatieFaseDataT *o = fase();
    const AnalyseAlgemeenDataT &algemeen = fHuidigeSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    const bool partner = heeftPartner();

    orientatie::OrvInvoerT orv;
    orv.client = {algemeen.ClientGegevens.Geslacht.getValue(),
                  algemeen.ClientGegevens.GeboorteDatum.getValue(), fLeeftijd[0]};
    orv.heeftPartner = partner;
    if (partner)
        orv.partner = {algemeen.PartnerGegevens.Geslacht.getValue(),
                       algemeen.PartnerGegevens.GeboorteDatum.getValue(), fLeeftijd[1]};
    orv.bedrag = fBenodigd;
    orv.looptijd = o->Looptijd.getValue();
    orv.vandaag = Today();
    fOrvPremie = orientatie::BerekenORVPremie(orv, fDiensten.orvTabel(), fDiensten.orvModules);

    orientatie::LastenInvoerT in;
    in.aowClient = fAOW[0];
    in.aowPartner = partner && fAOW[1];
    in.marktwaarde = or2Waarde(p.edtMarktwaarde);
    in.toetsrente = o->Toetsrente.getValue();
    in.looptijd = o->Looptijd.getValue();
    in.box3deel = fBox3deel;
    in.jaarinkomenClient = fJaarinkomen[0];
    in.jaarinkomenPartner = partner ? fJaarinkomen[1] : 0.0;
    in.verplichtingen =
        o->VerplichtingenClient.getValue() + (partner ? o->Verplichtingenpartner.getValue() : 0.0);
    in.orvPremie = fOrvPremie;
    in.overgangsregeling = fOvergangsregeling;
    in.benodigd = fBenodigd;
    const int looptijd = in.looptijd;
    const double rente = in.toetsrente;
    const orientatie::VoorbeeldenT v =
        orientatie::BerekenVoorbeelden(in, [this, looptijd, rente](double aDoel) {
            return fDiensten.bankspaarInleg(aDoel, looptijd, rente);
        });
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < orientatie::kKolommen; ++k) {
            const double waarde = v.cellen[size_t(r)][size_t(k)];
            QString tekst = FormatBedragKaal(waarde, false);
            if (k == orientatie::kOrvPremie && fOrvPremie <= 0)
                tekst = QStringLiteral("<fout>");
            p.cel[k][r]->SetCaption(tekst);
            if (fResultaat)
                fResultaat->voorbeelden[r][k] = waarde;
        }
    for (int r = 0; r < 4; ++r)
        p.cel[orientatie::kBrutoLast][r]->SetColor(v.cellen[size_t(r)][orientatie::kBrutoLast] >
                                                           fVerantwoordeMaandlast
                                                       ? QColor(Qt::red)
                                                       : QColor(Qt::black));
    toonScenarios(false);
    if (partner)
        toonScenarios(true);
}

void OrientatieFinancieringGegevensPageControllerT::toonScenarios(bool aPartner)
{
    OrientatieFinancieringViewPlaneT &p = Plane();
    OrientatieFaseDataT *o = fase();
    const bool partner = heeftPartner();
    orientatie::ScenarioInvoerT in;
    in.inkomenP = fJaarinkomen[aPartner];
    in.aowP = fAOW[aPartner];
    in.inkomenAnder = fJaarinkomen[!aPartner];
    in.aowAnder = partner && fAOW[!aPartner];
    in.heeftPartner = partner;
    in.maxDagloon = fDiensten.cijfer(QLatin1String(Cijfer::MAXDAGLOON));
    in.minimumloon = fDiensten.cijfer(QLatin1String(Cijfer::BrutoMinimumloon));
    in.looptijd = o->Looptijd.getValue();
    in.box3deel = fBox3deel;
    in.toetsrente = o->Toetsrente.getValue();
    in.kredietlimieten =
        o->SomDKlimietClient.getValue() + (partner ? o->SomDKlimietPartner.getValue() : 0.0);
    in.verantwoordeMaandlast = fVerantwoordeMaandlast;
    in.verantwoordeHypotheek = fVerantwoordeHypotheek;
    const auto rijen = orientatie::BerekenScenarios(in, fDiensten.verantwoord);
    std::array<double, 6> inkomens{}, lasten{}, hypotheken{};
    for (size_t s = 0; s < 6; ++s) {
        inkomens[s] = rijen[s][0];
        lasten[s] = rijen[s][1];
        hypotheken[s] = rijen[s][2];
        p.legendaInkomen[aPartner][s]->SetCaption(or2Bedrag(inkomens[s]));
        p.legendaLast[aPartner][s]->SetCaption(or2Bedrag(lasten[s]));
        if (fResultaat) {
            double(*doel)[3] =
                aPartner ? fResultaat->scenariosPartner : fResultaat->scenariosClient;
            for (size_t k = 0; k < 3; ++k)
                doel[s][k] = rijen[s][k];
        }
    }
    // The income charts: marks only on the first applicant's chart without
    // partner; the maximum-mortgage charts with marks and no burdens.
    orientatie::TekenScenarioGrafiek(*p.Form().Chart(aPartner ? 2 : 1)->chart(),
                                     !aPartner && !partner, false, lasten, inkomens,
                                     fVerantwoordeMaandlast);
    orientatie::TekenScenarioGrafiek(*p.Form().Chart(aPartner ? 4 : 3)->chart(), true, false, {},
                                     hypotheken, 0);
}
