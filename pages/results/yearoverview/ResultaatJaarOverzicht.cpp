#include "pages/results/yearoverview/ResultaatJaarOverzicht.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Utility.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/results/yearoverview/JaarAfdruk.h"
#include "pages/results/yearoverview/ResultaatJaarForms.h"
#include "reports/charts/JaarGrafiekPlotters.h"
#include "reports/charts/ReportChartStyler.h"
#include "reports/charts/TaartGrafiekPlotter.h"
#include "reports/documents/BelastingOverzichtComposer.h"
#include "reports/documents/OverzichtComposer.h"
#include "ui/controls/FormHint.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/StringGridControlAdapter.h"

#include <QChartView>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>

namespace {

constexpr int kJaarSchuif = 35;      // the slider runs from this year to 35 years on
constexpr int kMarkeKolom = 10;      // column 0, the expand marker
constexpr int kLabelKolom = 200;     // column 1, the labels
constexpr int kOverzichtKolom = 75;  // a year column of the overview
constexpr int kVergelijkKolom = 200; // a run column of the comparison
constexpr int kRandBreedte = 226;
constexpr int kMaxLabelOverzicht = 300;
// The display currency of the program's amounts.
constexpr bool kJaarEuro = true;

JaarAfdrukKopT jaarAfdrukKop(const TResultaatJaarFormBase &aForm, const NewDossierDataT *aDossier)
{
    JaarAfdrukKopT kop;
    kop.titel = aForm.windowTitle();
    kop.tabblad = aForm.pgctrl->tabText(aForm.pgctrl->currentIndex());
    kop.jaar = aForm.jaarEdit->text();
    if (aDossier) {
        const AnalyseAlgemeenFieldT &algemeen = aDossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens;
        const PersoonsGegevensFieldT &client = algemeen.getClientGegevens();
        kop.client = client.Achternaam.getValue() + QStringLiteral(", ") + client.Voornaam.getValue();
        kop.analyse = algemeen.getAnalyseAlgemeen().Omschrijving.getValue();
        kop.wijzigingsdatum = DateToText(aDossier->WijzigingsDatum.getValue());
    }
    return kop;
}

} // namespace

// --- both windows --------------------------------------------------------------------

ResultaatJaarControllerBaseT::ResultaatJaarControllerBaseT(std::unique_ptr<TResultaatJaarFormBase> aForm,
                                                           const NewDossierDataT *aDossier)
    : fForm(std::move(aForm)), fDossier(aDossier),
      fInkomstenUitgaven(std::make_unique<StringGridControlAdapterT>(fForm->grdInkomstenUitgavenOverzicht)),
      fVermogen(std::make_unique<StringGridControlAdapterT>(fForm->grdVermogenOverzicht)),
      fBelasting(std::make_unique<StringGridControlAdapterT>(fForm->grdBelastingOverzicht))
{
    TResultaatJaarFormBase &f = *fForm;
    const QString logo = TUtility::PreferPng(
        EnvironmentInstellingenObjectT::getInstance().getLayoutSpecialFolder() + QStringLiteral("logo.bmp"));
    if (QFileInfo::exists(logo))
        f.logo->setPixmap(QPixmap(logo));
    f.cxTrackBar1->setRange(CurrentYear(), CurrentYear() + kJaarSchuif);
    QObject::connect(f.cxTrackBar1, &QSlider::valueChanged, &f, [this](int aPositie) {
        if (fToontJaar)
            return;
        fForm->jaarEdit->setText(QString::number(aPositie));
        KiesJaar(aPositie - fForm->cxTrackBar1->minimum());
    });
    QObject::connect(f.pgctrl, &QTabWidget::currentChanged, &f, [this](int) { Refresh(); });
    QObject::connect(f.ButtonPrint, &QPushButton::clicked, &f, [this] { AfdrukkenMetDialoog(); });
    f.OnResize = [this] { ZetKolomBreedtes(); };
    f.pgctrl->setCurrentIndex(0);
}

ResultaatJaarControllerBaseT::~ResultaatJaarControllerBaseT()
{
    // The grids' data go before the form and its grids.
    fInkomstenUitgaven.reset();
    fVermogen.reset();
    fBelasting.reset();
    fForm->OnResize = nullptr;
}

void ResultaatJaarControllerBaseT::KiesJaar(int i)
{
    fJaarIndex = std::clamp(i, 0, std::max(0, AantalJaren() - 1));
    fForm->setWindowTitle(Caption(fJaarIndex));
    Refresh();
}

QString ResultaatJaarControllerBaseT::Caption(int i) const
{
    QString tekst = HYPApplicationT::getTitle() + QStringLiteral(" - Jaaroverzicht (leeftijd cliënt: ") +
                    QString::number(ClientLeeftijd + i);
    if (HeeftPartner)
        tekst += QStringLiteral("; leeftijd partner: ") + QString::number(PartnerLeeftijd + i);
    return tekst + QStringLiteral(")");
}

void ResultaatJaarControllerBaseT::ToonJaar(int aJaar)
{
    fToontJaar = true;
    fForm->cxTrackBar1->setValue(aJaar);
    fForm->jaarEdit->setText(QString::number(aJaar));
    fToontJaar = false;
}

QTableWidget *ResultaatJaarControllerBaseT::ActiefGrid() const
{
    QWidget *tab = fForm->pgctrl->currentWidget();
    if (tab == fForm->tbshtVermogen)
        return fForm->grdVermogenOverzicht;
    if (tab == fForm->tbshtInkomstenUitgaven)
        return fForm->grdInkomstenUitgavenOverzicht;
    if (tab == fForm->tbshtBelasting)
        return fForm->grdBelastingOverzicht;
    return nullptr;
}

int ResultaatJaarControllerBaseT::GridBreedte() const
{
    if (QTableWidget *grid = ActiefGrid())
        return grid->width();
    return fForm->pgctrl->currentWidget() ? fForm->pgctrl->currentWidget()->width() : 0;
}

void ResultaatJaarControllerBaseT::ZetBreedtes(int aLabelBreedte, int aWaardeKolommen, int aWaardeBreedte)
{
    for (QTableWidget *grid :
         {fForm->grdVermogenOverzicht, fForm->grdInkomstenUitgavenOverzicht, fForm->grdBelastingOverzicht}) {
        if (grid->columnCount() < aWaardeKolommen + 2)
            grid->setColumnCount(aWaardeKolommen + 2);
        // The bold " +" that invites the double click shows whole: in 10
        // pixels only a dot of it was left.
        int marke = kMarkeKolom;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (const QTableWidgetItem *item = grid->item(r, 0); item && !item->text().isEmpty())
                marke = std::max(marke, QFontMetrics(item->font()).horizontalAdvance(item->text()) + 10);
        grid->setColumnWidth(0, marke);
        // A label is never cut ("Niet-Persoonlijke Inkomensbestanddele"):
        // the column takes the widest label's room, the years scroll.
        int label = aLabelBreedte;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (const QTableWidgetItem *item = grid->item(r, 1))
                label = std::max(label, QFontMetrics(item->font()).horizontalAdvance(item->text()) + 12);
        grid->setColumnWidth(1, label);
        for (int k = 2; k < aWaardeKolommen + 2; ++k)
            grid->setColumnWidth(k, aWaardeBreedte);
    }
}

void ResultaatJaarControllerBaseT::LeegGrids()
{
    for (QTableWidget *grid :
         {fForm->grdVermogenOverzicht, fForm->grdInkomstenUitgavenOverzicht, fForm->grdBelastingOverzicht}) {
        grid->clearContents();
        grid->setRowCount(0);
    }
}

bool ResultaatJaarControllerBaseT::ShowModal()
{
    return GetFormRunner().run(*fForm) == QDialog::Accepted;
}

int ResultaatJaarControllerBaseT::Afdrukken(QPrinter &aPrinter)
{
    const QPageLayout::Orientation vorige = aPrinter.pageLayout().orientation();
    aPrinter.setPageOrientation(QPageLayout::Landscape);
    JaarAfdrukT afdruk(AfdrukKop());
    if (QWidget *grafiek = AfdrukGrafiek())
        afdruk.zetGrafiek(*grafiek);
    else if (QTableWidget *grid = ActiefGrid())
        afdruk.zetTabel(*grid, AfdrukKolommen());
    const int paginas = afdruk.druk(aPrinter);
    aPrinter.setPageOrientation(vorige);
    return paginas;
}

JaarAfdrukKopT ResultaatJaarControllerBaseT::AfdrukKop() const
{
    return jaarAfdrukKop(*fForm, fDossier);
}

void ResultaatJaarControllerBaseT::AfdrukkenMetDialoog()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialoog(&printer, fForm.get());
    if (GetFormRunner().run(dialoog) == QDialog::Accepted)
        Afdrukken(printer);
}

// --- the year overview ---------------------------------------------------------------

ResultaatJaaroverzichtControllerT::ResultaatJaaroverzichtControllerT(const NewDossierDataT *aDossier)
    : ResultaatJaarControllerBaseT(std::make_unique<TResultaatJaarOverzichtForm>(), aDossier)
{
    ZetBreedtes(kLabelKolom, Kolommen - 2, kOverzichtKolom);
}

ResultaatJaaroverzichtControllerT::~ResultaatJaaroverzichtControllerT() = default;

TResultaatJaarOverzichtForm &ResultaatJaaroverzichtControllerT::Form() const
{
    return static_cast<TResultaatJaarOverzichtForm &>(FormBase());
}

std::pair<double, double> ResultaatJaaroverzichtControllerT::VermogenGrenzen(const CalculationResultsT &aRun)
{
    if (aRun.getYearCount() == 0)
        return {0.0, 0.0};
    double hoogste = std::numeric_limits<double>::lowest();
    double laagste = std::numeric_limits<double>::max();
    for (int i = 0; i < aRun.getYearCount(); ++i) {
        const CalculationYearResultsT &jaar = aRun.getYears(i);
        const double bezit = jaar.getAmount(0, ResultaatPersoonT::Beide);
        hoogste = std::max(hoogste, bezit);
        laagste = std::min(laagste, bezit - jaar.getAmount(1, ResultaatPersoonT::Beide));
    }
    double maximum = BedragInValuta(kJaarEuro, hoogste) * 1.5;
    const double minimum = BedragInValuta(kJaarEuro, laagste) * 1.5;
    if (minimum < 0)
        maximum += -minimum;
    return {maximum, minimum};
}

void ResultaatJaaroverzichtControllerT::Bereid(const CalculationResultsT &aRun, int aClientLeeftijd, int aJaarIndex,
                                               int aTab, bool aHeeftPartner, int aPartnerLeeftijd)
{
    fRun = &aRun;
    ClientLeeftijd = aClientLeeftijd;
    PartnerLeeftijd = aPartnerLeeftijd;
    HeeftPartner = aHeeftPartner;
    std::tie(VermogenMax, VermogenMin) = VermogenGrenzen(aRun);
    LeegGrids();
    TResultaatJaarOverzichtForm &f = Form();
    for (QTableWidget *grid : {f.grdVermogenOverzicht, f.grdInkomstenUitgavenOverzicht, f.grdBelastingOverzicht})
        grid->setColumnCount(Kolommen);
    {
        // The tab is chosen before the year: one refresh, of the right tab.
        const QSignalBlocker stil(f.pgctrl);
        if (aTab == 0)
            f.pgctrl->setCurrentWidget(f.tbshtVermogen);
        else if (aTab == 1)
            f.pgctrl->setCurrentWidget(f.tbshtInkomstenUitgaven);
    }
    KiesJaar(aJaarIndex);
}

void ResultaatJaaroverzichtControllerT::Toon(const CalculationResultsT &aRun, int aClientLeeftijd, int aJaarIndex,
                                             int aTab, bool aHeeftPartner, int aPartnerLeeftijd)
{
    Bereid(aRun, aClientLeeftijd, aJaarIndex, aTab, aHeeftPartner, aPartnerLeeftijd);
    ShowModal();
}

int ResultaatJaaroverzichtControllerT::AantalJaren() const
{
    return fRun ? fRun->getYearCount() : 0;
}

void ResultaatJaaroverzichtControllerT::Refresh()
{
    if (!fRun || fRun->getYearCount() == 0)
        return;
    const int i = fJaarIndex;
    ToonJaar(fRun->startYear() == CurrentYear() ? fRun->startYear() + i : fRun->startYear() + i - 1);
    TResultaatJaarOverzichtForm &f = Form();
    QWidget *tab = f.pgctrl->currentWidget();
    if (tab == f.tbshtVermogen) {
        VermogenOverzichtComposerT(&getVermogenGrid(), fRun).compose(i);
    } else if (tab == f.tbshtInkomstenUitgaven) {
        InkomstenUitgavenOverzichtComposerT(&getInkomstenUitgavenGrid(), fRun).compose(i);
    } else if (tab == f.tbshtBelasting) {
        BelastingOverzichtComposerT(&getBelastingGrid(), HeeftPartner, fRun).compose(i);
        f.lblBox3Verdeling->setVisible(HeeftPartner);
    } else if (tab == f.tbshtVermogenGrafiek) {
        if (!fVermogenPlotter)
            fVermogenPlotter = std::make_unique<EigenVermogenGrafiekPlotterT>(*f.chrtVermogen);
        fVermogenPlotter->plot(fRun->getYears(i), kJaarEuro, VermogenMax, VermogenMin);
        f.toonGrafiek(f.chrtVermogen, GrafiekZichtbaar(*f.chrtVermogen));
    } else {
        // The pies: income (2), expenses (3), assets (0), debts (1).
        const struct
        {
            QWidget *tab;
            QChartView *grafiek;
            int categorie;
        } taarten[] = {{f.tbshtInkomstengrafiek, f.chrtInkomsten, 2},
                       {f.tbshtUitgavenGrafiek, f.chrtUitgaven, 3},
                       {f.tbshtBezitgrafiek, f.chrtBezit, 0},
                       {f.tbshtSchuldGrafiek, f.chrtSchuld, 1}};
        for (size_t k = 0; k < std::size(taarten); ++k) {
            if (taarten[k].tab != tab)
                continue;
            if (!fTaarten[k])
                fTaarten[k] = std::make_unique<KlasseTaartGrafiekPlotterT>(*taarten[k].grafiek, taarten[k].categorie);
            fTaarten[k]->plot(fRun->getYears(i));
            f.toonGrafiek(taarten[k].grafiek, GrafiekZichtbaar(*taarten[k].grafiek));
        }
    }
    // The window keeps its ten columns: eight of the composed years show.
    if (QTableWidget *grid = ActiefGrid())
        grid->setColumnCount(Kolommen);
    ZetKolomBreedtes();
}

void ResultaatJaaroverzichtControllerT::ZetKolomBreedtes()
{
    const int waarden = Kolommen - 2;
    const int breedte = GridBreedte();
    int label = kLabelKolom;
    if (waarden * kOverzichtKolom + kRandBreedte < breedte)
        label = breedte - waarden * kOverzichtKolom - 26;
    ZetBreedtes(std::min(label, kMaxLabelOverzicht), waarden, kOverzichtKolom);
}

int ResultaatJaaroverzichtControllerT::AfdrukKolommen() const
{
    return Kolommen - 2;
}

QWidget *ResultaatJaaroverzichtControllerT::AfdrukGrafiek() const
{
    return Form().grafiekOp(Form().pgctrl->currentWidget());
}

// --- the year comparison -------------------------------------------------------------

ResultaatJaarvergelijkControllerT::ResultaatJaarvergelijkControllerT(const NewDossierDataT *aDossier)
    : ResultaatJaarControllerBaseT(std::make_unique<TResultaatJaarVergelijkenForm>(), aDossier)
{
}

ResultaatJaarvergelijkControllerT::~ResultaatJaarvergelijkControllerT() = default;

TResultaatJaarVergelijkenForm &ResultaatJaarvergelijkControllerT::Form() const
{
    return static_cast<TResultaatJaarVergelijkenForm &>(FormBase());
}

void ResultaatJaarvergelijkControllerT::Bereid(VergelijkRunsT someRuns, int aClientLeeftijd, int aLeeftijd, int aTab,
                                               bool aHeeftPartner, int aPartnerLeeftijd)
{
    fRuns = std::move(someRuns);
    ClientLeeftijd = aClientLeeftijd;
    PartnerLeeftijd = aPartnerLeeftijd;
    HeeftPartner = aHeeftPartner;
    LeegGrids();
    TResultaatJaarVergelijkenForm &f = Form();
    for (QTableWidget *grid : {f.grdVermogenOverzicht, f.grdInkomstenUitgavenOverzicht, f.grdBelastingOverzicht})
        grid->setColumnCount(int(fRuns.size()) + 2);
    {
        const QSignalBlocker stil(f.pgctrl);
        f.pgctrl->setCurrentWidget(aTab == 3 ? f.tbshtInkomstenUitgaven : f.tbshtVermogen);
    }
    KiesJaar(aLeeftijd - aClientLeeftijd);
}

void ResultaatJaarvergelijkControllerT::Toon(VergelijkRunsT someRuns, int aClientLeeftijd, int aLeeftijd, int aTab,
                                             bool aHeeftPartner, int aPartnerLeeftijd)
{
    Bereid(std::move(someRuns), aClientLeeftijd, aLeeftijd, aTab, aHeeftPartner, aPartnerLeeftijd);
    ShowModal();
}

int ResultaatJaarvergelijkControllerT::AantalJaren() const
{
    return fRuns.empty() ? 0 : fRuns.front()->getResultaten().getYearCount();
}

void ResultaatJaarvergelijkControllerT::vul(QWidget *aTab)
{
    TResultaatJaarVergelijkenForm &f = Form();
    if (aTab == f.tbshtVermogen)
        VermogenVergelijkComposerT(&getVermogenGrid(), fRuns).Vergelijk(fJaarIndex);
    else if (aTab == f.tbshtInkomstenUitgaven)
        InkomstenUitgavenVergelijkComposerT(&getInkomstenUitgavenGrid(), fRuns).Vergelijk(fJaarIndex);
    else if (aTab == f.tbshtBelasting)
        BelastingVergelijkComposerT(&getBelastingGrid(), HeeftPartner, fRuns).Vergelijk(fJaarIndex);
}

void ResultaatJaarvergelijkControllerT::Refresh()
{
    if (fRuns.empty())
        return;
    ToonJaar(fRuns.front()->getResultaten().startYear() + fJaarIndex);
    vul(Form().pgctrl->currentWidget());
    ZetKolomBreedtes();
}

void ResultaatJaarvergelijkControllerT::VulAlleGrids()
{
    TResultaatJaarVergelijkenForm &f = Form();
    for (QWidget *tab : {f.tbshtVermogen, f.tbshtInkomstenUitgaven, f.tbshtBelasting})
        vul(tab);
}

void ResultaatJaarvergelijkControllerT::ZetKolomBreedtes()
{
    const int runs = int(fRuns.size());
    const int breedte = GridBreedte();
    int label = kLabelKolom;
    if (runs * kVergelijkKolom + kRandBreedte < breedte)
        label = breedte - runs * kVergelijkKolom - 26;
    ZetBreedtes(label, runs, kVergelijkKolom);
}
