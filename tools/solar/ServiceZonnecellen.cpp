#include "tools/solar/ServiceZonnecellen.h"

#include "calculation/engine/BelastingRegels.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Windows1252.h"
#include "core/catalogue/PropertyEnums.h"
#include "core/platform/PrivateTempFiles.h"
#include "core/platform/Utility.h"
#include "reports/charts/ReportChartStyler.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/WebpaginaOpenen.h"

#include <QLocale>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>

// --- addresses -----------------------------------------------------------------------------------

namespace {

QUrl webadres(const QSettings &anIni, const char *aSleutel)
{
    const QUrl url(anIni.value(QLatin1String(aSleutel)).toString().trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (schema == QLatin1String("https") || schema == QLatin1String("http"))
               ? url
               : QUrl();
}

} // namespace

ZonnecellenAdressenT ZonnecellenAdressenT::uitInstellingen(const QString &anIniBestand)
{
    ZonnecellenAdressenT a;
    if (!QFileInfo::exists(anIniBestand))
        return a;
    QSettings ini(anIniBestand, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Zonnepanelen"));
    a.leverancier = webadres(ini, "Leverancier");
    a.teruggaveBTW = webadres(ini, "TeruggaveBTW");
    a.aantalPanelen = webadres(ini, "AantalPanelen");
    a.duurzaamRente = webadres(ini, "RenteDuurzaamheidslening");
    return a;
}

// --- results window ---------------------------------------------------------------------------------

TfrmZonnecellenresultaten::TfrmZonnecellenresultaten(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmZonnecellenresultaten"));
    setWindowTitle(QStringLiteral("Besparingsoverzicht zonnecellen"));
    resize(1150, 750);
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    browser = new QTextBrowser(PageControl);
    browser->setObjectName(QStringLiteral("browser"));
    PageControl->addTab(browser, QStringLiteral("Tabel"));
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Besparing met zonnepanelen"));
    ZetNederlandseGetallen(*chart); // "12.500", not "12500"
    QLinearGradient achtergrond(0, 0, 0, 1);
    achtergrond.setCoordinateMode(QGradient::ObjectBoundingMode);
    achtergrond.setColorAt(0, QColor(0xE3, 0xF0, 0xFE));
    achtergrond.setColorAt(1, Qt::white);
    chart->setBackgroundBrush(achtergrond);
    chart->setPlotAreaBackgroundBrush(QColor(0xE3, 0xF0, 0xFE));
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setVisible(true);
    grafiek = new QChartView(chart, PageControl);
    grafiek->setObjectName(QStringLiteral("grafiek"));
    grafiek->setRenderHint(QPainter::Antialiasing);
    PageControl->addTab(grafiek, QStringLiteral("Grafiek"));
    layout->addWidget(PageControl, 1);
    btnClose = new QPushButton(QStringLiteral("Sluiten"), this);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(btnClose);
    layout->addLayout(knoppen);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmZonnecellenresultaten::toonPagina(const QString &aBestand)
{
    QFile f(aBestand);
    if (f.open(QIODevice::ReadOnly))
        browser->setHtml(Windows1252T::decode(f.readAll()));
}

void TfrmZonnecellenresultaten::toonReeksen(const std::vector<ZonnecellenGrafiekReeksT> &aReeksen)
{
    verwijderReeksen();
    QChart *chart = grafiek->chart();
    auto *x = new QValueAxis;
    // A mark every five years from 0 to 30. A Dutch chart writes its marks
    // by the locale, which knows "%.0f" but draws "%d" as nothing.
    x->setRange(0, 30);
    x->setTickCount(7);
    x->setTitleText(QStringLiteral("Jaren"));
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto *y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    double laagste = 0, hoogste = 0;
    for (const ZonnecellenGrafiekReeksT &r : aReeksen) {
        auto *lijn = new QLineSeries;
        lijn->setName(r.titel);
        QPen pen(QColor(r.kleur));
        pen.setWidth(2);
        lijn->setPen(pen);
        for (std::size_t i = 0; i < r.waarden.size(); ++i) {
            lijn->append(double(i + 1), r.waarden[i]);
            laagste = std::min(laagste, r.waarden[i]);
            hoogste = std::max(hoogste, r.waarden[i]);
        }
        chart->addSeries(lijn);
        lijn->attachAxis(x);
        lijn->attachAxis(y);
    }
    y->setRange(laagste, hoogste > laagste ? hoogste : laagste + 1);
    y->applyNiceNumbers();
}

void TfrmZonnecellenresultaten::verwijderReeksen()
{
    QChart *chart = grafiek->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *as : chart->axes())
        chart->removeAxis(as), delete as;
}

void TfrmZonnecellenresultaten::done(int aResultaat)
{
    verwijderReeksen();
    QDialog::done(aResultaat);
}

// --- calculator window ----------------------------------------------------------------------------

namespace {

TNumericEdit *getal(QWidget *aOuder, const char *aNaam, int aDecimalen, double aWaarde)
{
    auto *edit = new TNumericEdit(aOuder);
    edit->setObjectName(QLatin1String(aNaam));
    edit->setDecimals(aDecimalen);
    edit->setValue(aWaarde);
    return edit;
}

EuroControlT *euro(QWidget *aOuder, const char *aNaam)
{
    auto *edit = new EuroControlT(aOuder);
    edit->setObjectName(QLatin1String(aNaam));
    return edit;
}

void regel(QGridLayout *aGrid, int aRij, const QString &aTekst, QWidget *aControl, const QString &anEenheid = {})
{
    aGrid->addWidget(new QLabel(aTekst, aControl->parentWidget()), aRij, 0);
    aGrid->addWidget(aControl, aRij, 1);
    if (!anEenheid.isEmpty())
        aGrid->addWidget(new QLabel(anEenheid, aControl->parentWidget()), aRij, 2);
}

int heel(TNumericEdit *anEdit)
{
    return int(std::trunc(anEdit->Value()));
}

constexpr int kPlatDak = 1;
constexpr double kPlatdakPerPaneel = 20;

} // namespace

TFrmServiceZonnecellen::TFrmServiceZonnecellen(ZonnecellenAdressenT someAdressen, QWidget *aParent)
    : QDialog(aParent), fAdressen(std::move(someAdressen))
{
    setObjectName(QStringLiteral("FrmServiceZonnecellen"));
    setWindowTitle(QStringLiteral("Berekenen besparing met zonnecellen"));
    auto *hoofd = new QVBoxLayout(this);
    auto *kolommen = new QHBoxLayout;
    hoofd->addLayout(kolommen);

    auto *panelen = new QGroupBox(QStringLiteral("Zonnepanelen"), this);
    auto *g = new QGridLayout(panelen);
    edtAantalPanelen = getal(panelen, "edtAantalPanelen", 0, 12);
    regel(g, 0, QStringLiteral("Aantal panelen (minimaal 6)"), edtAantalPanelen);
    edtPrijsElec = getal(panelen, "edtPrijsElec", 2, 22);
    regel(g, 1, QStringLiteral("Prijs elektriciteit"), edtPrijsElec, QStringLiteral("cent per kWh"));
    edtStijgingElec = getal(panelen, "edtStijgingElec", 2, 0);
    regel(g, 2, QStringLiteral("Jaarlijkse stijging"), edtStijgingElec, QStringLiteral("% per jaar"));
    edtSpaarrente = getal(panelen, "edtSpaarrente", 2, 0);
    regel(g, 3, QStringLiteral("Spaarrente op eigen vermogen"), edtSpaarrente, QStringLiteral("% per jaar"));
    cmbbxBelastingschijf = new QComboBox(panelen);
    cmbbxBelastingschijf->setObjectName(QStringLiteral("cmbbxBelastingschijf"));
    // The rates at which the tax rules let loan interest save tax: a personal
    // credit never saves any, the other loans at most the highest deductible
    // rate, which is the opening choice.
    const BelastingCijfersT &belasting = InstellingenObjectT::getInstance().getBelastingCijfers();
    for (double tarief : BelastingRegels::aftrekTarieven(belasting)) {
        // Dutch whatever the system's language: "37,56 %".
        cmbbxBelastingschijf->addItem(QLocale(QLocale::Dutch).toString(tarief) + QStringLiteral(" %"), tarief);
        if (std::abs(tarief - belasting.maxAftrekPercentage) < 1e-9)
            cmbbxBelastingschijf->setCurrentIndex(cmbbxBelastingschijf->count() - 1);
    }
    regel(g, 4, QStringLiteral("Percentage inkomstenbelasting"), cmbbxBelastingschijf);
    cmbxLiggingDak = new QComboBox(panelen);
    cmbxLiggingDak->setObjectName(QStringLiteral("cmbxLiggingDak"));
    const auto &ligging = LiggingDakEnumerationT::getInstance();
    for (int i = 0; i < ligging.count(); ++i)
        cmbxLiggingDak->addItem(ligging.displayNameForIndex(i), ligging.valueForIndex(i));
    regel(g, 5, QStringLiteral("Ligging van dak"), cmbxLiggingDak);
    lblNoorden = new QLabel(QStringLiteral("(Plaatsing op het noorden, NO en NW wordt niet geadviseerd)"), panelen);
    lblNoorden->setObjectName(QStringLiteral("lblNoorden"));
    lblNoorden->setStyleSheet(QStringLiteral("color: red"));
    g->addWidget(lblNoorden, 6, 0, 1, 3);
    edtExtraKosten = euro(panelen, "edtExtraKosten");
    regel(g, 7, QStringLiteral("Extra kosten ivm gewenste opties"), edtExtraKosten, QStringLiteral("excl. BTW"));
    Button5 = new QPushButton(QStringLiteral("Beschikbare opties"), panelen);
    g->addWidget(Button5, 8, 1);
    edtPlatdakkosten = euro(panelen, "edtPlatdakkosten");
    edtPlatdakkosten->setReadOnly(true);
    regel(g, 9, QStringLiteral("Extra materiaalkosten plat dak"), edtPlatdakkosten, QStringLiteral("excl. BTW"));
    edtKosten = euro(panelen, "edtKosten");
    edtKosten->setReadOnly(true);
    regel(g, 10, QStringLiteral("Totale aanschafprijs"), edtKosten);
    lblBTW = new QLabel(panelen);
    lblBTW->setObjectName(QStringLiteral("lblBTW"));
    lblBTW->setWordWrap(true);
    regel(g, 11, QStringLiteral("Teruggave BTW"), lblBTW);
    Label2 = new QLabel(QStringLiteral("Er wordt uitgegaan van een zonnepaneel type WP260 met een maximale opbrengst "
                                       "van 234 kWh per jaar."),
                        panelen);
    Label2->setWordWrap(true);
    g->addWidget(Label2, 12, 0, 1, 3);
    kolommen->addWidget(panelen);

    auto *financiering = new QGroupBox(QStringLiteral("Financiering"), this);
    auto *f = new QGridLayout(financiering);
    f->addWidget(new QLabel(QStringLiteral("<b>Duurzaamheidslening</b>"), financiering), 0, 0, 1, 3);
    edtLeningrente = getal(financiering, "edtLeningrente", 2, 1.5);
    regel(f, 1, QStringLiteral("Rente"), edtLeningrente, QStringLiteral("%"));
    edtLooptijd = getal(financiering, "edtLooptijd", 0, 120);
    regel(f, 2, QStringLiteral("Looptijd"), edtLooptijd, QStringLiteral("maanden"));
    f->addWidget(new QLabel(QStringLiteral("Financieringskosten"), financiering), 3, 0);
    f->addWidget(new QLabel(QStringLiteral("2 %"), financiering), 3, 1);
    f->addWidget(new QLabel(QStringLiteral("<b>Hypothecaire lening</b>"), financiering), 4, 0, 1, 3);
    edtHypRente = getal(financiering, "edtHypRente", 2, 4);
    regel(f, 5, QStringLiteral("Rente"), edtHypRente, QStringLiteral("%"));
    edtHypLooptijd = getal(financiering, "edtHypLooptijd", 0, 360);
    regel(f, 6, QStringLiteral("Looptijd"), edtHypLooptijd, QStringLiteral("maanden"));
    edtHypKosten = euro(financiering, "edtHypKosten");
    edtHypKosten->SetFloatValue(750);
    regel(f, 7, QStringLiteral("Financieringskosten"), edtHypKosten);
    f->addWidget(new QLabel(QStringLiteral("<b>Persoonlijk krediet</b>"), financiering), 8, 0, 1, 3);
    edtKredietRente = getal(financiering, "edtKredietRente", 2, 6.5);
    regel(f, 9, QStringLiteral("Rente"), edtKredietRente, QStringLiteral("%"));
    edtKredietLooptijd = getal(financiering, "edtKredietLooptijd", 0, 120);
    regel(f, 10, QStringLiteral("Looptijd"), edtKredietLooptijd, QStringLiteral("maanden"));
    edtKredietkosten = euro(financiering, "edtKredietkosten");
    edtKredietkosten->SetFloatValue(0);
    regel(f, 11, QStringLiteral("Financieringskosten"), edtKredietkosten);
    kolommen->addWidget(financiering);

    // The outside pages: a button only where an address is set.
    auto *knoppen = new QHBoxLayout;
    const auto webknop = [this, knoppen](const QString &aTekst, const QUrl &anAdres) {
        auto *knop = new QPushButton(aTekst, this);
        knop->setVisible(!anAdres.isEmpty());
        connect(knop, &QPushButton::clicked, this, [this, anAdres] { OpenWebpagina(anAdres, this); });
        knoppen->addWidget(knop);
        return knop;
    };
    Button1 = webknop(QStringLiteral("Info over teruggave BTW"), fAdressen.teruggaveBTW);
    Button2 = webknop(QStringLiteral("Berekening aantal panelen"), fAdressen.aantalPanelen);
    Button4 = webknop(QStringLiteral("Rente duurzaamheidslening"), fAdressen.duurzaamRente);
    btnLeverancier = webknop(fAdressen.leverancier.host(), fAdressen.leverancier);
    knoppen->addStretch();
    btnBereken = new QPushButton(QStringLiteral("Bereken uw besparing"), this);
    btnBereken->setObjectName(QStringLiteral("btnBereken"));
    btnSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    knoppen->addWidget(btnBereken);
    knoppen->addWidget(btnSluiten);
    hoofd->addLayout(knoppen);

    connect(cmbxLiggingDak, &QComboBox::activated, this, [this] { cmbxLiggingDakChange(); });
    connect(edtAantalPanelen, &QLineEdit::editingFinished, this, [this] { edtAantalPanelenExit(); });
    connect(edtExtraKosten, &QLineEdit::editingFinished, this, [this] { edtAantalPanelenExit(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(btnBereken, &QPushButton::clicked, this, [this] { btnBerekenClick(); });
    connect(btnSluiten, &QPushButton::clicked, this, &QDialog::reject);

    edtAantalPanelenExit();
    cmbxLiggingDakChange();
}

int TFrmServiceZonnecellen::panelen() const
{
    return heel(edtAantalPanelen);
}

void TFrmServiceZonnecellen::cmbxLiggingDakChange()
{
    const int item = cmbxLiggingDak->currentIndex();
    const bool noord = item == 5 || item == 6 || item == 7;
    btnBereken->setEnabled(!noord);
    edtPlatdakkosten->SetFloatValue(0);
    lblNoorden->setVisible(noord);
    if (!noord && item == kPlatDak)
        edtPlatdakkosten->SetFloatValue(kPlatdakPerPaneel * panelen());
    edtAantalPanelenExit();
}

void TFrmServiceZonnecellen::edtAantalPanelenExit()
{
    const int item = cmbxLiggingDak->currentIndex();
    if (item == kPlatDak)
        edtPlatdakkosten->SetFloatValue(kPlatdakPerPaneel * panelen());
    edtKosten->SetFloatValue(
        TZonnePaneel::getAanschafprijs(panelen(), item == kPlatDak, edtExtraKosten->Value()));
    lblBTW->setText(QString::fromUtf8(kGeenBTWTeruggave));
}

void TFrmServiceZonnecellen::Button5Click()
{
    ShowMessageEx(QStringLiteral("U heeft de keuze uit twee extra opties:\r\rUitbreiding garantie omvormer naar 10 "
                                 "jaar (€ 299,-)\rUitbreiding met Wifi-module (€ 199,-)"));
}

double TFrmServiceZonnecellen::BelastingPercentage() const
{
    if (cmbbxBelastingschijf->currentIndex() < 0)
        return InstellingenObjectT::getInstance().getWaarde(QString::fromLatin1(Cijfer::MaxAftrekPercentageEigenWoning)) /
               100;
    return cmbbxBelastingschijf->currentData().toDouble() / 100;
}

ZonnecellenInvoerT TFrmServiceZonnecellen::Invoer() const
{
    ZonnecellenInvoerT in;
    in.aantalPanelen = panelen();
    in.extraKosten = edtExtraKosten->Value();
    in.liggingDak = cmbxLiggingDak->currentIndex();
    in.liggingNaam = cmbxLiggingDak->currentText();
    in.aanschafprijs = TZonnePaneel::getAanschafprijs(in.aantalPanelen, in.liggingDak == kPlatDak, in.extraKosten);
    in.prijsElectriciteit = edtPrijsElec->Value() / 100;
    in.stijging = edtStijgingElec->Value() / 100;
    in.spaarrente = edtSpaarrente->Value() / 100;
    in.belasting = BelastingPercentage();
    in.duurzaam = {edtLeningrente->Value() / 100, heel(edtLooptijd), 0};
    in.hypotheek = {edtHypRente->Value() / 100, heel(edtHypLooptijd), edtHypKosten->Value()};
    in.krediet = {edtKredietRente->Value() / 100, heel(edtKredietLooptijd), edtKredietkosten->Value()};
    return in;
}

bool TFrmServiceZonnecellen::btnBerekenClick()
{
    const ZonnecellenInvoerT in = Invoer();
    if (!(in.aanschafprijs > 0)) {
        ShowMessageEx(QStringLiteral("Aantal > 5"));
        return false;
    }
    const ZonnePaneelReeksenT reeksen = TZonnePaneel(in.voorBerekening()).Bereken();
    fLaatstePagina = SchrijfZonnecellenOverzicht(in, reeksen);
    fLaatsteReeksen = GrafiekReeksen(reeksen);

    // The page holds the client's figures: a private file, removed when the
    // window is closed and, were the program to stop first, at its next start.
    const PrivateTempFileT tijdelijk(QStringLiteral(".html"));
    const QString bestand = tijdelijk.path();
    {
        QFile f(bestand);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (const QString &r : fLaatstePagina)
                if (f.write(Windows1252T::encode(r) + "\r\n") < 0)
                    break; // an incomplete page still shows what was written
    }
    {
        TfrmZonnecellenresultaten resultaten(this);
        resultaten.toonPagina(bestand);
        resultaten.toonReeksen(fLaatsteReeksen);
        resultaten.PageControl->setCurrentIndex(0);
        GetFormRunner().run(resultaten);
    }
    QFile::remove(bestand);
    return true;
}
