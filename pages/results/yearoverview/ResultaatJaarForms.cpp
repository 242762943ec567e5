#include "pages/results/yearoverview/ResultaatJaarForms.h"

#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

const QString TResultaatJaarFormBase::kGeenGrafiek =
    QStringLiteral("Er zijn geen gegevens beschikbaar om de grafiek te tonen.");
const QString TResultaatJaarFormBase::kBox3Verdeling = QStringLiteral(
    "Fiscale partners delen de algemene vrijstelling en de drempel schuld van box III naar ieders aandeel in de "
    "gezamenlijke grondslag. Dat aandeel is per jaar de voordeligste verdeling tussen de partners (het percentage "
    "achter de niet-persoonlijke inkomensbestanddelen); in een jaar met een andere verdeling zijn deze bedragen "
    "daarom anders dan in de andere jaren.");

TResultaatJaarFormBase::TResultaatJaarFormBase(const QString &aCaption, QWidget *aParent) : TbaseForm(aParent)
{
    setWindowTitle(aCaption);
    setTitle(aCaption);
    setDescription(QString());
    resize(900, 560);

    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        stapel = new QVBoxLayout(referentiePanel());
    pgctrl = new QTabWidget(referentiePanel());
    pgctrl->setObjectName(QStringLiteral("pgctrl"));
    stapel->addWidget(pgctrl, 1);
    tbshtVermogen = voegGridTabToe("tbshtVermogen", QStringLiteral("Vermogensoverzicht"), "grdVermogenOverzicht",
                                   grdVermogenOverzicht);
    tbshtInkomstenUitgaven = voegGridTabToe("tbshtInkomstenUitgaven", QStringLiteral("Inkomsten/uitgavenoverzicht"),
                                            "grdInkomstenUitgavenOverzicht", grdInkomstenUitgavenOverzicht);
    tbshtBelasting = voegGridTabToe("tbshtBelasting", QStringLiteral("Belastingoverzicht"), "grdBelastingOverzicht",
                                    grdBelastingOverzicht);
    lblBox3Verdeling = new QLabel(kBox3Verdeling, tbshtBelasting);
    lblBox3Verdeling->setObjectName(QStringLiteral("lblBox3Verdeling"));
    lblBox3Verdeling->setWordWrap(true);
    lblBox3Verdeling->setVisible(false);
    tbshtBelasting->layout()->addWidget(lblBox3Verdeling);

    auto *onder = new QHBoxLayout;
    auto *jaarLabel = new QLabel(QStringLiteral("Jaar:"), referentiePanel());
    jaarLabel->setObjectName(QStringLiteral("lblJaar"));
    jaarEdit = new QLineEdit(referentiePanel());
    jaarEdit->setObjectName(QStringLiteral("jaarEdit"));
    jaarEdit->setReadOnly(true);
    jaarEdit->setMaximumWidth(60);
    cxTrackBar1 = new QSlider(Qt::Horizontal, referentiePanel());
    cxTrackBar1->setObjectName(QStringLiteral("cxTrackBar1"));
    cxTrackBar1->setTickPosition(QSlider::TicksBelow);
    logo = new QLabel(referentiePanel());
    logo->setObjectName(QStringLiteral("logo"));
    ButtonPrint = new QPushButton(QStringLiteral("Afdrukken"), referentiePanel());
    ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
    ButtonPrint->setAutoDefault(false);
    ButtonClose = new QPushButton(QStringLiteral("Sluiten"), referentiePanel());
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setDefault(true);
    onder->addWidget(jaarLabel);
    onder->addWidget(jaarEdit);
    onder->addWidget(cxTrackBar1, 1);
    onder->addWidget(logo);
    onder->addWidget(ButtonPrint);
    onder->addWidget(ButtonClose);
    stapel->addLayout(onder);
    // "Sluiten" is the cancel button too: Escape closes through reject().
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget *TResultaatJaarFormBase::voegGridTabToe(const char *aTabNaam, const QString &aCaption, const char *aGridNaam,
                                                QTableWidget *&aGrid)
{
    auto *tab = new QWidget(pgctrl);
    tab->setObjectName(QString::fromLatin1(aTabNaam));
    auto *laag = new QVBoxLayout(tab);
    laag->setContentsMargins(0, 0, 0, 0);
    aGrid = new QTableWidget(tab);
    aGrid->setObjectName(QString::fromLatin1(aGridNaam));
    QFont font = aGrid->font();
    font.setPointSize(kGridFont);
    aGrid->setFont(font);
    aGrid->verticalHeader()->setMinimumSectionSize(kRijHoogte);
    aGrid->verticalHeader()->setDefaultSectionSize(kRijHoogte);
    aGrid->horizontalHeader()->setMinimumSectionSize(1);
    aGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    laag->addWidget(aGrid);
    pgctrl->addTab(tab, aCaption);
    return tab;
}

void TResultaatJaarFormBase::resizeEvent(QResizeEvent *anEvent)
{
    TbaseForm::resizeEvent(anEvent);
    if (OnResize)
        OnResize();
}

namespace {

struct JaarGrafiekTabT
{
    QWidget *TResultaatJaarOverzichtForm::*tab;
    QChartView *TResultaatJaarOverzichtForm::*grafiek;
    const char *tabNaam;
    const char *caption;
    const char *grafiekNaam;
};

constexpr std::array<JaarGrafiekTabT, 5> kJaarGrafiekTabs{{
    {&TResultaatJaarOverzichtForm::tbshtInkomstengrafiek, &TResultaatJaarOverzichtForm::chrtInkomsten,
     "tbshtInkomstengrafiek", "Inkomsten", "chrtInkomsten"},
    {&TResultaatJaarOverzichtForm::tbshtUitgavenGrafiek, &TResultaatJaarOverzichtForm::chrtUitgaven,
     "tbshtUitgavenGrafiek", "Uitgaven", "chrtUitgaven"},
    {&TResultaatJaarOverzichtForm::tbshtBezitgrafiek, &TResultaatJaarOverzichtForm::chrtBezit, "tbshtBezitgrafiek",
     "Bezit", "chrtBezit"},
    {&TResultaatJaarOverzichtForm::tbshtSchuldGrafiek, &TResultaatJaarOverzichtForm::chrtSchuld,
     "tbshtSchuldGrafiek", "Schuld", "chrtSchuld"},
    {&TResultaatJaarOverzichtForm::tbshtVermogenGrafiek, &TResultaatJaarOverzichtForm::chrtVermogen,
     "tbshtVermogenGrafiek", "Vermogen", "chrtVermogen"},
}};

} // namespace

TResultaatJaarOverzichtForm::TResultaatJaarOverzichtForm(QWidget *aParent)
    : TResultaatJaarFormBase(QStringLiteral("Jaaroverzicht"), aParent)
{
    setObjectName(QStringLiteral("ResultaatJaarOverzichtForm"));
    setPageCode(QStringLiteral("JR.1"));
    setProperty("helpContext", kHelpContext);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(400, 200);
    for (const JaarGrafiekTabT &rij : kJaarGrafiekTabs) {
        auto *tab = new QWidget(pgctrl);
        tab->setObjectName(QString::fromLatin1(rij.tabNaam));
        auto *wissel = new QStackedLayout(tab);
        auto *grafiek = new QChartView(tab);
        grafiek->setObjectName(QString::fromLatin1(rij.grafiekNaam));
        grafiek->setRenderHint(QPainter::Antialiasing);
        auto *leeg = new QLabel(kGeenGrafiek, tab);
        leeg->setObjectName(QString::fromLatin1(rij.grafiekNaam) + QStringLiteral("Leeg"));
        leeg->setAlignment(Qt::AlignCenter);
        wissel->addWidget(grafiek);
        wissel->addWidget(leeg);
        pgctrl->addTab(tab, QString::fromLatin1(rij.caption));
        this->*rij.tab = tab;
        this->*rij.grafiek = grafiek;
    }
}

QChartView *TResultaatJaarOverzichtForm::grafiekOp(QWidget *aTab) const
{
    for (const JaarGrafiekTabT &rij : kJaarGrafiekTabs)
        if (this->*rij.tab == aTab)
            return this->*rij.grafiek;
    return nullptr;
}

void TResultaatJaarOverzichtForm::toonGrafiek(QChartView *aGrafiek, bool aHeeftGegevens)
{
    if (auto *wissel = qobject_cast<QStackedLayout *>(aGrafiek->parentWidget()->layout()))
        wissel->setCurrentIndex(aHeeftGegevens ? 0 : 1);
}

TResultaatJaarVergelijkenForm::TResultaatJaarVergelijkenForm(QWidget *aParent)
    : TResultaatJaarFormBase(QStringLiteral("Resultaat jaarvergelijkingen"), aParent)
{
    setObjectName(QStringLiteral("ResultaatJaarVergelijkenForm"));
    setProperty("helpContext", kHelpContext);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
}
