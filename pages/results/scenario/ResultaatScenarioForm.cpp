#include "pages/results/scenario/ResultaatScenarioForm.h"

#include "model/PFAChecklisten.h"
#include "pages/results/incomeplanning/SpaarOntspaarPage.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/QuantumGridComponents.h"
#include "ui/controls/ScreenScaling.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// One control of a profile tab: a question (radio group), its "Waaruit
// blijkt dat?" note, a free text, or the seven check boxes of ol.3.
enum class RsfVraagSoortT { Keuze, Toelichting, Tekst, Vinkjes };

struct RsfProfielControlT
{
    const char *naam;
    RsfVraagSoortT soort;
    const char *label;
};

constexpr RsfProfielControlT kRsfProfielOL[] = {
    {"rgpOLQ1", RsfVraagSoortT::Keuze, "ol.1"},
    {"edtOLWaaruitBlijkDat1", RsfVraagSoortT::Toelichting, ""},
    {"rgpOLQ2", RsfVraagSoortT::Keuze, "ol.2"},
    {"edtOLWaaruitBlijkDat2", RsfVraagSoortT::Toelichting, ""},
    {"chkAntwoord61_", RsfVraagSoortT::Vinkjes, "ol.3"},
    {"edtOLWaaruitBlijkDat3", RsfVraagSoortT::Tekst, "ol.3 anders:"},
    {"rgpOLQ4", RsfVraagSoortT::Keuze, "ol.4"},
    {"rgpOLQ5", RsfVraagSoortT::Keuze, "ol.5"},
    {"edtOLWaaruitBlijkDat6", RsfVraagSoortT::Tekst, "ol.6"},
};
constexpr RsfProfielControlT kRsfProfielWW[] = {
    {"rgpWWQ1", RsfVraagSoortT::Keuze, "ww.1"},
    {"edtWWWaaruitBlijkDat1", RsfVraagSoortT::Toelichting, ""},
    {"rgpWWQ2", RsfVraagSoortT::Keuze, "ww.2"},
    {"edtWWWaaruitBlijkDat2", RsfVraagSoortT::Toelichting, ""},
    {"rgpWWQ3", RsfVraagSoortT::Keuze, "ww.3"},
    {"rgpWWQ4", RsfVraagSoortT::Keuze, "ww.4"},
    {"rgpWWQ5", RsfVraagSoortT::Keuze, "ww.5"},
    {"rgpWWQ6", RsfVraagSoortT::Keuze, "ww.6"},
    {"edtWWWaaruitBlijkDat7", RsfVraagSoortT::Tekst, "ww.7"},
};
constexpr RsfProfielControlT kRsfProfielAO[] = {
    {"rgpAOQ1", RsfVraagSoortT::Keuze, "ao.1"},
    {"edtAOWaaruitBlijkDat1", RsfVraagSoortT::Toelichting, ""},
    {"rgpAOQ2", RsfVraagSoortT::Keuze, "ao.2"},
    {"edtAOWaaruitBlijkDat2", RsfVraagSoortT::Toelichting, ""},
    {"rgpAOQ3", RsfVraagSoortT::Keuze, "ao.3"},
    {"rgpAOQ4", RsfVraagSoortT::Keuze, "ao.4"},
    {"rgpAOQ5", RsfVraagSoortT::Keuze, "ao.5"},
    {"rgpAOQ6", RsfVraagSoortT::Keuze, "ao.6"},
    {"rgpAOQ7", RsfVraagSoortT::Keuze, "ao.7"},
    {"edtAOWaaruitBlijkDat8", RsfVraagSoortT::Tekst, "ao.8"},
};
constexpr RsfProfielControlT kRsfProfielLL[] = {
    {"rgpLLQ1", RsfVraagSoortT::Keuze, "ll.1"},
    {"edtLLWaaruitBlijkDat1", RsfVraagSoortT::Toelichting, ""},
    {"rgpLLQ9", RsfVraagSoortT::Keuze, "ll.2"},
    {"edtLLWaaruitBlijkDat9", RsfVraagSoortT::Tekst, "ll.2 jaar:"},
    {"rgpLLQ2", RsfVraagSoortT::Keuze, "ll.3"},
    {"edtLLWaaruitBlijkDat2", RsfVraagSoortT::Toelichting, ""},
    {"rgpLLQ3", RsfVraagSoortT::Keuze, "ll.4"},
    {"edtLLWaaruitBlijkDat3", RsfVraagSoortT::Tekst, "ll.4 anders:"},
    {"rgpLLQ4", RsfVraagSoortT::Keuze, "ll.5"},
    {"rgpLLQ5", RsfVraagSoortT::Keuze, "ll.6"},
    {"rgpLLQ6", RsfVraagSoortT::Keuze, "ll.7"},
    {"rgpLLQ7", RsfVraagSoortT::Keuze, "ll.8"},
    {"edtLLWaaruitBlijkDat8", RsfVraagSoortT::Tekst, "ll.9"},
};

struct RsfProfielTabT
{
    const char *tab;
    const char *caption;
    const char *box;
    const RsfProfielControlT *begin;
    const RsfProfielControlT *end;
};

const RsfProfielTabT kRsfProfielTabs[] = {
    {"tbsKlantprofielOL", "Klantprofiel Overlijden  ", "sbOL", std::begin(kRsfProfielOL), std::end(kRsfProfielOL)},
    {"tbsKlantprofielWW", "Klantprofiel Werkloosheid  ", "sbWW", std::begin(kRsfProfielWW), std::end(kRsfProfielWW)},
    {"tbsKlantprofielAO", "Klantprofiel Arbeidsongeschiktheid", "sbAO", std::begin(kRsfProfielAO),
     std::end(kRsfProfielAO)},
    {"tbsKlantprofielLL", "Klantprofiel Pensioen", "sbLangLeven", std::begin(kRsfProfielLL), std::end(kRsfProfielLL)},
};

// The tabs after the profile: a memo in a group, or a checklist.
struct RsfBijTabT
{
    const char *tab;
    const char *caption;
    const char *groep;   // a memo's group; empty for a checklist
    const char *memo;    // or the checklist's theme
    int vragen;          // the checklist's questions; 0 for a memo
};

const RsfBijTabT kRsfBijTabs[] = {
    {"tbsMotivatieAO", "Motivering Arbeidsongeschiktheid", "grpAflossingsvrij", "memoOnderbouwingAflossingsvrijdeel", 0},
    {"tbsChecklistAO", "Checklist Arbeidsongeschiktheid", "", "Arbeidsongeschiktheidsverzekering",
     TfrmResultaatScenarioBase::kChecklistAOVragen},
    {"tbsAfstandsverklaring", "Afstandsverklaring", "grpbxMotivatieAfstandAOV", "memoMotivatieAfstandAOV", 0},
    {"tbsMotivatieWW", "Motivering Werkloosheid", "grpCHF", "memoOnderbouwingCHFnorm", 0},
    {"tbsMotivatieOL", "Motivering Overlijden", "grpRentevastperiode", "memoOnderbouwingRentevastperiode", 0},
    {"tbsChecklistOL", "Checklist Overlijden", "", "Overlijdensrisicoverzekering",
     TfrmResultaatScenarioBase::kChecklistORVVragen},
    {"tbsChecklistWW", "Checklist Werkloosheid", "", "Werkeloosheidsverzekering",
     TfrmResultaatScenarioBase::kChecklistWWVragen},
    {"tbsBreakEvenPoint", "Motivatie terugverdienpunt", "grpBreakEven", "memoOnderbouwingBreakEven", 0},
    {"tbsLangLeven", "Motivatie Lang Leven", "grpLangLeven", "memoOnderbouwingLangLeven", 0},
};

// The buttons of rechtInput: caption, image list and hint.
enum class RsfGlyphLijstT { Sign, Button, Browse, DossierToolbar };
struct RsfKnopT
{
    QPushButton *TfrmResultaatScenarioBase::*lid;
    const char *naam;
    const char *caption;
    RsfGlyphLijstT lijst;
    int glyph;
    const char *hint;
};

const RsfKnopT kRsfKnoppen[] = {
    {&TfrmResultaatScenarioBase::btnSamenvatting, "btnSamenvatting", "Tabel", RsfGlyphLijstT::Sign, 7,
     "Toon tabel overzicht"},
    {&TfrmResultaatScenarioBase::btnGrafisch, "btnGrafisch", "Grafiek", RsfGlyphLijstT::Sign, 9,
     "Toon grafisch overzicht"},
    {&TfrmResultaatScenarioBase::btnGetallen, "btnGetallen", "Jaren", RsfGlyphLijstT::Sign, 0,
     "Toon getallen jaren overzicht"},
    {&TfrmResultaatScenarioBase::btnVergelijk, "btnVergelijk", "Vergelijk", RsfGlyphLijstT::DossierToolbar, 10,
     "Toon getallen vergelijkings overzicht"},
    {&TfrmResultaatScenarioBase::btnHelp, "btnHelp", "Kolommen", RsfGlyphLijstT::Button, 29,
     "Toon informatie over de kolommen"},
    {&TfrmResultaatScenarioBase::btnUpdate, "btnUpdate", "Verversen", RsfGlyphLijstT::Button, 9,
     "Verversen van het resultaat door herberekenen"},
    {&TfrmResultaatScenarioBase::btnReset, "btnReset", "Herstellen", RsfGlyphLijstT::Button, 10,
     "Kolommen terug naar de oorspronkelijke indeling."},
    {&TfrmResultaatScenarioBase::btnPrint, "btnPrint", "Afdrukken", RsfGlyphLijstT::Browse, 45, "Tabel afdrukken"},
};

const TImageListT &rsfGlyphs(RsfGlyphLijstT aLijst)
{
    const TdmGlyphsEnIconen &g = dmGlyphsEnIconen();
    switch (aLijst) {
    case RsfGlyphLijstT::Sign:
        return g.GetSignImages();
    case RsfGlyphLijstT::Button:
        return g.GetButtonIcons();
    case RsfGlyphLijstT::Browse:
        return g.GetBrowseImages();
    case RsfGlyphLijstT::DossierToolbar:
        break;
    }
    return g.GetDossierToolbarImages();
}

QString rsfNaam(const char *aNaam) { return QString::fromLatin1(aNaam); }

// The numbers from aVan to aTot by aStap, as a list's items.
QStringList rsfGetallen(int aVan, int aTot, int aStap)
{
    QStringList items;
    for (int getal = aVan; getal <= aTot; getal += aStap)
        items.append(QString::number(getal));
    return items;
}

// The fixed items of the lists of the scenario's starting points.
struct RsfLijstT
{
    const char *naam;
    QStringList items;
};

const QStringList kRsfAOPercentages = {"35", "40", "50", "60", "70", "80", "90", "100"};

const RsfLijstT kRsfLijsten[] = {
    {"cmbResterendeUitgave", rsfGetallen(0, 100, 10)},
    {"cmbxAO", kRsfAOPercentages},
    {"cmbxWGAAO1", kRsfAOPercentages},
    {"cmbxWGAAO2", kRsfAOPercentages},
    {"cmbxWGAAO3", kRsfAOPercentages},
    {"cmbxBRVC", rsfGetallen(0, 100, 10)},
    {"cmbxWGARV1", rsfGetallen(0, 100, 10)},
    {"cmbxWGARV2", rsfGetallen(0, 100, 10)},
    {"cmbxWGARV3", rsfGetallen(0, 100, 10)},
    {"cmbxWGAduur1", rsfGetallen(1, 40, 1)},
    {"cmbxWGAduur2", rsfGetallen(1, 40, 1)},
    {"cmbxWGAduur3", rsfGetallen(1, 40, 1)},
    {"cmbxWGAduur4", rsfGetallen(1, 40, 1)},
};

} // namespace

// --- building ---------------------------------------------------------------------

namespace {

// Makes the form's controls and keeps them by name.
class RsfMakerT
{
public:
    explicit RsfMakerT(ResultaatScenarioControlsT &aControls) : fControls(aControls) {}

    template <class W> W *maak(const QString &aNaam, QWidget *aOuder)
    {
        auto *w = new W(aOuder);
        w->setObjectName(aNaam);
        return fControls.add(w);
    }
    QWidget *control(PageControlKindT aSoort, const QString &aNaam, QWidget *aOuder, int aBreedte = 0)
    {
        PageControlSpecT spec{aSoort, aNaam};
        spec.width = aBreedte;
        if (aSoort == PageControlKindT::Amount) {
            spec.currency = true;
            spec.digits = 8;
            spec.startsAtZero = true;
        }
        QWidget *w = PageFormBuilderT::MakeControl(spec, aOuder);
        w->setObjectName(aNaam);
        return fControls.add(w);
    }
    QLabel *label(const QString &aTekst, const QString &aNaam, QWidget *aOuder)
    {
        auto *l = maak<QLabel>(aNaam, aOuder);
        l->setText(aTekst);
        return l;
    }
    QCheckBox *vinkje(const QString &aTekst, const QString &aNaam, QWidget *aOuder)
    {
        auto *c = maak<QCheckBox>(aNaam, aOuder);
        c->setText(aTekst);
        return c;
    }
    QGroupBox *groep(const QString &aTitel, const QString &aNaam, QWidget *aOuder)
    {
        auto *g = maak<QGroupBox>(aNaam, aOuder);
        g->setTitle(aTitel);
        return g;
    }
    // A caption and its control on one row of a grid.
    QWidget *rij(QGridLayout &aRooster, int aRij, const QString &aCaption, const QString &aLabelNaam,
                 PageControlKindT aSoort, const QString &aNaam, int aBreedte = 0)
    {
        QWidget *ouder = aRooster.parentWidget();
        aRooster.addWidget(label(aCaption, aLabelNaam, ouder), aRij, 0);
        QWidget *w = control(aSoort, aNaam, ouder, aBreedte);
        aRooster.addWidget(w, aRij, 1);
        return w;
    }

private:
    ResultaatScenarioControlsT &fControls;
};

} // namespace

TfrmResultaatScenarioBase::TfrmResultaatScenarioBase(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmResultaatScenarioBase"));
    setWindowTitle(QStringLiteral("Resultaat scenario"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        stapel = new QVBoxLayout(referentiePanel());

    RsfMakerT m(fControls);
    pgCtrl = m.maak<QTabWidget>(QStringLiteral("pgCtrl"), referentiePanel());
    stapel->addWidget(pgCtrl, 1);
    pgCtrl->addTab(bouwTabelTab(), kTabelTab);
    for (int thema = 0; thema < int(std::size(kRsfProfielTabs)); ++thema) {
        const RsfProfielTabT &t = kRsfProfielTabs[thema];
        auto *tab = m.maak<QWidget>(rsfNaam(t.tab), pgCtrl);
        auto *tabStapel = new QVBoxLayout(tab);
        tabStapel->addWidget(profielBox(thema));
        pgCtrl->addTab(tab, rsfNaam(t.caption));
    }
    sbOL = fControls.get<QScrollArea>(QStringLiteral("sbOL"));
    sbWW = fControls.get<QScrollArea>(QStringLiteral("sbWW"));
    sbAO = fControls.get<QScrollArea>(QStringLiteral("sbAO"));
    sbLangLeven = fControls.get<QScrollArea>(QStringLiteral("sbLangLeven"));
    bouwBijTabs();
    zetHints();
    for (const RsfLijstT &lijst : kRsfLijsten) {
        auto *box = fControls.get<QComboBox>(rsfNaam(lijst.naam));
        box->addItems(lijst.items);
        box->setCurrentIndex(-1);
    }

    // FormCreate: the table first.
    pgCtrl->setCurrentIndex(tabTabel);
}

QString TfrmResultaatScenarioBase::ChecklistNaam(const QString &aThema, int aVraag)
{
    return QStringLiteral("cmbVraag%1PFAChecklist%2").arg(aVraag).arg(aThema);
}

QStringList TfrmResultaatScenarioBase::ChecklistVragen(const QString &aThema)
{
    QStringList vragen;
    for (const PFAChecklistT &lijst : PFAChecklistTabel())
        if (lijst.naam == aThema)
            for (const PFAChecklistGroepT &groep : lijst.groepen)
                vragen << groep.vragen;
    return vragen;
}

QWidget *TfrmResultaatScenarioBase::bouwTabelTab()
{
    RsfMakerT m(fControls);
    auto *tab = m.maak<QWidget>(QStringLiteral("tbsTabel"), pgCtrl);
    auto *stapel = new QVBoxLayout(tab);

    auto *boven = new QHBoxLayout;
    boven->addWidget(bouwLinks(tab));
    boven->addWidget(bouwUitgangspuntenTabs(tab), 1);
    boven->addWidget(bouwRechts(tab));
    stapel->addLayout(boven);

    pnlTweedeTitel = m.maak<QFrame>(QStringLiteral("pnlTweedeTitel"), tab);
    auto *titel = new QHBoxLayout(pnlTweedeTitel);
    titel->setContentsMargins(4, 2, 4, 2);
    lblTweedeTitel = m.label(QString(), QStringLiteral("lblTweedeTitel"), pnlTweedeTitel);
    QFont vet = lblTweedeTitel->font();
    vet.setBold(true);
    lblTweedeTitel->setFont(vet);
    titel->addWidget(lblTweedeTitel);
    stapel->addWidget(pnlTweedeTitel);

    // The table and its chart under each other; the page shows either or both.
    lcLayoutControl = m.maak<QuantumLayoutT>(QStringLiteral("lcLayoutControl"), tab);
    auto *gridStapel = new QVBoxLayout(lcLayoutControl);
    gridStapel->setContentsMargins(0, 0, 0, 0);
    cxScenarioGrid = m.maak<QuantumGridT>(QStringLiteral("cxScenarioGrid"), lcLayoutControl);
    cxScenarioGrid->setAcceptDrops(true);
    cxScenarioGrid->installEventFilter(this);
    gridStapel->addWidget(cxScenarioGrid);
    lcLayoutControl->setMinimumHeight(ScaleToDPI(220));
    stapel->addWidget(lcLayoutControl, 2);
    cxGridStyleRep = new QuantumStyleRepositoryT(this);
    cxGridStyleRep->setObjectName(QStringLiteral("cxGridStyleRep"));
    dxComponentPrinter1 = new QuantumPrinterT(this);
    dxComponentPrinter1->setObjectName(QStringLiteral("dxComponentPrinter1"));

    ChartSpace = m.maak<QChartView>(QStringLiteral("ChartSpace"), tab);
    ChartSpace->setRenderHint(QPainter::Antialiasing);
    ChartSpace->setMinimumHeight(ScaleToDPI(260));
    stapel->addWidget(ChartSpace, 2);

    auto *voet = new QHBoxLayout;
    voet->addWidget(m.label(QStringLiteral("Alle periodieke bedragen zijn maandbedragen"),
                            QStringLiteral("lblMaandbedragen"), tab));
    voet->addStretch(1);
    voet->addWidget(m.vinkje(QStringLiteral("Tekorten oplossen door verzekeren"), QStringLiteral("chkbxGaten"), tab));
    voet->addWidget(m.vinkje(QStringLiteral("Tekorten oplossen door (ont)sparen"),
                             QStringLiteral("chkbxSparenOntsparen"), tab));
    stapel->addLayout(voet);
    return tab;
}

QWidget *TfrmResultaatScenarioBase::bouwLinks(QWidget *aOuder)
{
    RsfMakerT m(fControls);
    LinksInput = m.groep(QStringLiteral("Scenario betrekking op:"), QStringLiteral("LinksInput"), aOuder);
    auto *rooster = new QGridLayout(LinksInput);
    m.rij(*rooster, 0, QStringLiteral("Persoon"), QStringLiteral("lblPersoon"), PageControlKindT::List,
          QStringLiteral("cmbxPersoon"), 120);
    m.rij(*rooster, 1, QStringLiteral("Jaar"), QStringLiteral("lblScenarioJaar"), PageControlKindT::List,
          QStringLiteral("cbScenarioJaar"), 120);
    // Wide enough for its longest choice, "Eerder stoppen met werken".
    m.rij(*rooster, 2, QStringLiteral("Scenario"), QStringLiteral("Label2"), PageControlKindT::List,
          QStringLiteral("cmbScenarioKeuze"), 220);
    cmbxLooptijd = static_cast<QComboBox *>(m.rij(*rooster, 3, QStringLiteral("Duur"), QStringLiteral("lblLooptijd"),
                                                  PageControlKindT::List, QStringLiteral("cmbxLooptijd"), 120));
    for (int jaren = 5; jaren <= 60; jaren += 5)
        cmbxLooptijd->addItem(QString::number(jaren));
    cmbxLooptijd->setCurrentText(QStringLiteral("30"));
    m.rij(*rooster, 4, QStringLiteral("Indexatie"), QStringLiteral("lblInflatie"), PageControlKindT::List,
          QStringLiteral("cmbxInflatie"), 120);
    rooster->setRowStretch(5, 1);
    return LinksInput;
}

QWidget *TfrmResultaatScenarioBase::bouwRechts(QWidget *aOuder)
{
    RsfMakerT m(fControls);
    rechtInput = m.groep(QString(), QStringLiteral("rechtInput"), aOuder);
    auto *stapel = new QVBoxLayout(rechtInput);
    cmbxNettoBruto = static_cast<QComboBox *>(m.control(PageControlKindT::List, QStringLiteral("cmbxNettoBruto"),
                                                        rechtInput, 130));
    cmbxNettoBruto->addItems({QStringLiteral("Netto bedragen"), QStringLiteral("Bruto bedragen")});
    stapel->addWidget(cmbxNettoBruto);
    auto *knoppen = new QGridLayout;
    int i = 0;
    for (const RsfKnopT &k : kRsfKnoppen) {
        auto *knop = m.maak<QPushButton>(rsfNaam(k.naam), rechtInput);
        knop->setText(rsfNaam(k.caption));
        const TImageListT &lijst = rsfGlyphs(k.lijst);
        knop->setIcon(lijst.icon(k.glyph));
        this->*(k.lid) = knop;
        knoppen->addWidget(knop, i / 2, i % 2);
        ++i;
    }
    stapel->addLayout(knoppen);
    stapel->addStretch(1);
    return rechtInput;
}

QWidget *TfrmResultaatScenarioBase::bouwUitgangspuntenTabs(QWidget *aOuder)
{
    RsfMakerT m(fControls);
    pgScenControl = m.maak<QTabWidget>(QStringLiteral("pgScenControl"), aOuder);
    pgScenControl->addTab(bouwUitgangspunten(pgScenControl), QStringLiteral("Uitgangspunten scenario"));
    pgScenControl->addTab(bouwBreakEven(pgScenControl), QStringLiteral("Terugverdienpunt"));
    pgScenControl->addTab(bouwPerioden(pgScenControl), QStringLiteral("Gewenst N.B.I."));
    pgScenControl->addTab(bouwScenariosAO(pgScenControl), QStringLiteral("Scenarios AO"));
    return pgScenControl;
}

QWidget *TfrmResultaatScenarioBase::bouwUitgangspunten(QWidget *aOuder)
{
    RsfMakerT m(fControls);
    auto *tab = m.maak<QWidget>(QStringLiteral("tbsAlgemeen"), aOuder);
    auto *tabStapel = new QVBoxLayout(tab);
    MiddenInput = m.groep(QString(), QStringLiteral("MiddenInput"), tab);
    tabStapel->addWidget(MiddenInput);
    auto *naast = new QHBoxLayout(MiddenInput);

    auto *links = new QGridLayout;
    auto *linksVak = new QWidget(MiddenInput);
    linksVak->setLayout(links);
    m.rij(*links, 0, QStringLiteral("Gewenst NBI"), QStringLiteral("lblGewenstinkomen"), PageControlKindT::Amount,
          QStringLiteral("edtGewenstInkomen"));
    m.rij(*links, 1, QStringLiteral("In grafiek"), QStringLiteral("lblGraphSelectie"), PageControlKindT::List,
          QStringLiteral("cmbxGraphSelectie"), 160);
    m.rij(*links, 2, QStringLiteral("Verzekering"), QStringLiteral("lblORV"), PageControlKindT::List,
          QStringLiteral("cmbxORV"), 160);
    naast->addWidget(linksVak);

    // The disability settings under the general ones.
    auto *pnlAO = m.maak<QFrame>(QStringLiteral("pnlAO"), linksVak);
    auto *ao = new QGridLayout(pnlAO);
    ao->setContentsMargins(0, 0, 0, 0);
    m.rij(*ao, 0, QStringLiteral("1e/2e jaar AO-salaris"), QStringLiteral("lblAOEersteTweedeJaar"),
          PageControlKindT::List, QStringLiteral("cbAOEersteTweedeJaar"), 120);
    ao->addWidget(m.vinkje(QStringLiteral("Niet Duurzaam"), QStringLiteral("chkBtnNietDuurzaam"), pnlAO), 1, 1);
    links->addWidget(pnlAO, 3, 0, 1, 2);
    links->setRowStretch(4, 1);

    auto *tussen = m.maak<QFrame>(QStringLiteral("scenUitgangTussenPanel"), MiddenInput);
    auto *t = new QGridLayout(tussen);
    m.rij(*t, 0, QStringLiteral("Resterende uitgave (%)"), QStringLiteral("lblResterendeUitgave"),
          PageControlKindT::List, QStringLiteral("cmbResterendeUitgave"), 80);
    m.rij(*t, 1, QStringLiteral("Mutatie bruto loon per maand"), QStringLiteral("lblMutatieLoon"),
          PageControlKindT::Amount, QStringLiteral("edtMutatieLoon"));
    m.rij(*t, 2, QStringLiteral("Percentage minder werken"), QStringLiteral("lblPercentageMinderwerken"),
          PageControlKindT::Number, QStringLiteral("edtPercentageMinderwerken"));
    t->setRowStretch(3, 1);
    naast->addWidget(tussen);
    naast->addStretch(1);
    return tab;
}

QWidget *TfrmResultaatScenarioBase::bouwBreakEven(QWidget *aOuder)
{
    RsfMakerT m(fControls);
    auto *tab = m.maak<QWidget>(QStringLiteral("TabBep"), aOuder);
    auto *tabStapel = new QVBoxLayout(tab);
    auto *bep = m.groep(QStringLiteral("Informatie over het terugverdienpunt"), QStringLiteral("pnlBep"), tab);
    tabStapel->addWidget(bep);
    auto *rooster = new QGridLayout(bep);
    const struct {
        const char *caption;
        const char *naam;
    } regels[] = {{"Voordeel per maand:", "lblBesparingPerMaand"},
                  {"Voordeel binnen kortste RVP:", "lblBesparingTotaal"},
                  {"Terugverdientijd in maanden:", "lblTerugVerdientijdInMaanden"}};
    int rij = 0;
    // The values take the width their texts need ("Geen voordeel bij
    // oversluiten", the amount with the shortest period).
    for (const auto &r : regels)
        m.rij(*rooster, rij++, rsfNaam(r.caption), rsfNaam(r.naam) + QStringLiteral("Tekst"), PageControlKindT::Value,
              rsfNaam(r.naam));
    auto *uitleg = m.label(QString(), QStringLiteral("lblBepUitleg"), bep);
    uitleg->setWordWrap(true);
    rooster->addWidget(uitleg, rij++, 0, 1, 3);
    rooster->setColumnStretch(2, 1);
    rooster->setRowStretch(rij, 1);
    return tab;
}

QWidget *TfrmResultaatScenarioBase::bouwPerioden(QWidget *aOuder)
{
    RsfMakerT m(fControls);
    auto *tab = m.maak<QWidget>(QStringLiteral("tbshtNBI"), aOuder);
    auto *rooster = new QGridLayout(tab);
    const struct {
        const char *caption;
        const char *naam;
        PageControlKindT soort;
        int breedte;
    } regels[] = {{"Omschrijving:", "edtSOoms", PageControlKindT::Text, 150},
                  {"Start periode in jaar:", "cbSOstartjaar", PageControlKindT::List, 80},
                  {"Einde periode in jaar:", "cbSOeindjaar", PageControlKindT::List, 80},
                  {"Min. gewenst NBI (mnd):", "edtSOnbiMin", PageControlKindT::Amount, 0}};
    for (int p = 1; p <= 3; ++p)
        rooster->addWidget(m.vinkje(QStringLiteral("Periode %1").arg(p),
                                    TfrmSpaarOntspaarBronnen::PeriodeNaam(QStringLiteral("cmbxPeriode"), p), tab),
                           0, p);
    int rij = 1;
    for (const auto &r : regels) {
        rooster->addWidget(m.label(rsfNaam(r.caption), QStringLiteral("lbl") + rsfNaam(r.naam), tab), rij, 0);
        for (int p = 1; p <= 3; ++p)
            rooster->addWidget(
                m.control(r.soort, TfrmSpaarOntspaarBronnen::PeriodeNaam(rsfNaam(r.naam), p), tab, r.breedte), rij, p);
        ++rij;
    }
    rooster->setRowStretch(rij, 1);
    rooster->setColumnStretch(4, 1);
    return tab;
}

QWidget *TfrmResultaatScenarioBase::bouwScenariosAO(QWidget *aOuder)
{
    RsfMakerT m(fControls);
    auto *tab = m.maak<QWidget>(QStringLiteral("tbshtWGAHiaat"), aOuder);
    auto *tabStapel = new QVBoxLayout(tab);
    auto *aogrb = m.groep(QString(), QStringLiteral("aogrb"), tab);
    tabStapel->addWidget(aogrb);
    auto *rooster = new QGridLayout(aogrb);
    const char *koppen[] = {"RVC (%)", "AO (%)", "Bedrag/mnd", "Duur in jaren", "Aktief in tabel", "Verzekering"};
    for (int k = 0; k < int(std::size(koppen)); ++k)
        rooster->addWidget(m.label(rsfNaam(koppen[k]), QStringLiteral("lblAOKop%1").arg(k + 1), aogrb), 0, k);
    for (int r = 1; r <= 4; ++r) {
        // Row 4 has names of its own.
        const QString rv = r < 4 ? QStringLiteral("cmbxWGARV%1").arg(r) : QStringLiteral("cmbxBRVC");
        const QString percentage = r < 4 ? QStringLiteral("cmbxWGAAO%1").arg(r) : QStringLiteral("cmbxAO");
        rooster->addWidget(m.control(PageControlKindT::List, rv, aogrb, 70), r, 0);
        rooster->addWidget(m.control(PageControlKindT::List, percentage, aogrb, 70), r, 1);
        rooster->addWidget(m.control(PageControlKindT::Amount, QStringLiteral("edtWGAbedrag%1").arg(r), aogrb), r, 2);
        rooster->addWidget(m.control(PageControlKindT::List, QStringLiteral("cmbxWGAduur%1").arg(r), aogrb, 70), r, 3);
        auto *toon = m.vinkje(QString(), QStringLiteral("cbToonAO%1").arg(r), aogrb);
        rooster->addWidget(toon, r, 4, Qt::AlignHCenter);
    }
    rooster->addWidget(m.control(PageControlKindT::List, QStringLiteral("cmbxVerzekering"), aogrb, 160), 4, 5);
    return tab;
}

QScrollArea *TfrmResultaatScenarioBase::profielBox(int aThema)
{
    RsfMakerT m(fControls);
    const RsfProfielTabT &t = kRsfProfielTabs[aThema];
    auto *box = m.maak<QScrollArea>(rsfNaam(t.box), pgCtrl);
    box->setWidgetResizable(true);
    auto *inhoud = new QWidget(box);
    inhoud->setObjectName(rsfNaam(t.box) + QStringLiteral("Inhoud"));
    auto *stapel = new QVBoxLayout(inhoud);
    for (const RsfProfielControlT *c = t.begin; c != t.end; ++c) {
        const QString naam = rsfNaam(c->naam);
        switch (c->soort) {
        case RsfVraagSoortT::Keuze: {
            // The answers are the question's enumeration's, set by its adapter.
            auto *groep = m.maak<TRadioGroup>(naam, inhoud);
            groep->setTitle(rsfNaam(c->label));
            stapel->addWidget(groep);
            break;
        }
        case RsfVraagSoortT::Toelichting:
        case RsfVraagSoortT::Tekst:
            stapel->addWidget(m.label(c->soort == RsfVraagSoortT::Toelichting ? QStringLiteral("Waaruit blijkt dat?")
                                                                               : rsfNaam(c->label),
                                      QStringLiteral("lbl") + naam, inhoud));
            stapel->addWidget(m.control(PageControlKindT::Memo, naam, inhoud));
            break;
        case RsfVraagSoortT::Vinkjes: {
            auto *groep = m.groep(rsfNaam(c->label), QStringLiteral("grpAntwoord61"), inhoud);
            auto *vinkjes = new QVBoxLayout(groep);
            for (int i = 1; i <= 7; ++i)
                vinkjes->addWidget(m.vinkje(QString::number(i), naam + QString::number(i), groep));
            stapel->addWidget(groep);
            break;
        }
        }
    }
    stapel->addStretch(1);
    box->setWidget(inhoud);
    box->viewport()->installEventFilter(this);
    return box;
}

void TfrmResultaatScenarioBase::bouwBijTabs()
{
    RsfMakerT m(fControls);
    for (const RsfBijTabT &b : kRsfBijTabs) {
        auto *tab = m.maak<QWidget>(rsfNaam(b.tab), pgCtrl);
        auto *stapel = new QVBoxLayout(tab);
        if (b.vragen == 0) {
            auto *groep = m.groep(rsfNaam(b.caption), rsfNaam(b.groep), tab);
            auto *groepStapel = new QVBoxLayout(groep);
            auto *memo = m.maak<QPlainTextEdit>(rsfNaam(b.memo), groep);
            groepStapel->addWidget(memo);
            stapel->addWidget(groep, 1);
        } else {
            // The list's own questions, as the report-advice checklist asks
            // them and the document prints them: the answers are the same
            // fields.
            const QStringList vragen = ChecklistVragen(rsfNaam(b.memo));
            auto *scroll = new QScrollArea(tab);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            auto *inhoud = new QWidget(scroll);
            auto *rooster = new QGridLayout(inhoud);
            for (int v = 1; v <= b.vragen; ++v) {
                const QString naam = ChecklistNaam(rsfNaam(b.memo), v);
                QWidget *keuze = m.rij(*rooster, v - 1, vragen.value(v - 1), QStringLiteral("lbl") + naam,
                                       PageControlKindT::List, naam, 140);
                rooster->setAlignment(keuze, Qt::AlignTop);
                if (auto *label = qobject_cast<QLabel *>(fControls.find(QStringLiteral("lbl") + naam)))
                    label->setWordWrap(true);
            }
            rooster->setColumnStretch(0, 1);
            rooster->setRowStretch(b.vragen, 1);
            scroll->setWidget(inhoud);
            stapel->addWidget(scroll, 1);
        }
        pgCtrl->addTab(tab, rsfNaam(b.caption));
    }
}

void TfrmResultaatScenarioBase::zetHints()
{
    for (const RsfKnopT &k : kRsfKnoppen)
        (this->*(k.lid))->setToolTip(rsfNaam(k.hint));
    cmbxNettoBruto->setToolTip(QStringLiteral("Netto of bruto weergave"));
}

// --- behaviour --------------------------------------------------------------------

bool TfrmResultaatScenarioBase::sbOLMouseWheel(int aDelta, bool isShift)
{
    QScrollArea *box = nullptr;
    switch (pgCtrl->currentIndex()) {
    case tabKlantprofielOL:
        box = sbOL;
        break;
    case tabKlantprofielWW:
        box = sbWW;
        break;
    case tabKlantprofielAO:
        box = sbAO;
        break;
    case tabKlantprofielLL:
        box = sbLangLeven;
        break;
    default:
        return false;
    }
    QScrollBar *balk = isShift ? box->horizontalScrollBar() : box->verticalScrollBar();
    const auto stap = aDelta < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
    for (int regel = 0; regel < QApplication::wheelScrollLines(); ++regel)
        balk->triggerAction(stap);
    return true;
}

void TfrmResultaatScenarioBase::cxScenarioGridDragOver()
{
    btnUpdate->show();
}

bool TfrmResultaatScenarioBase::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (aWatched == cxScenarioGrid) {
        switch (anEvent->type()) {
        case QEvent::DragEnter:
            static_cast<QDragEnterEvent *>(anEvent)->acceptProposedAction();
            cxScenarioGridDragOver();
            return true;
        case QEvent::DragMove:
        case QEvent::Drop:
            cxScenarioGridDragOver();
            return true;
        default:
            break;
        }
    } else if (anEvent->type() == QEvent::Wheel) {
        const auto *wiel = static_cast<QWheelEvent *>(anEvent);
        for (QScrollArea *box : {sbOL, sbWW, sbAO, sbLangLeven})
            if (box && aWatched == box->viewport())
                return sbOLMouseWheel(wiel->angleDelta().y() != 0 ? wiel->angleDelta().y() : wiel->angleDelta().x(),
                                      wiel->modifiers().testFlag(Qt::ShiftModifier));
    }
    return TbaseForm::eventFilter(aWatched, anEvent);
}
