#include "tools/planners/WIAPlanner.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/WIAHiaatCalculator.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "ui/controls/DateEdit.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

const QString kWiaCel = QStringLiteral("    <td style=\"VERTICAL-ALIGN: top\">");
const QString kWiaCel60 = QStringLiteral("    <td style=\"VERTICAL-ALIGN: top; width:60px;\">");

QString wiaCel(const QString &aInhoud, const QString &aSoort = kWiaCel)
{
    return aSoort + aInhoud + QStringLiteral("</td>");
}

QSlider *schuif(QWidget *aParent, const QString &aNaam, int aVan, int aTot)
{
    auto *s = new QSlider(Qt::Horizontal, aParent);
    s->setObjectName(aNaam);
    s->setRange(aVan, aTot);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(5);
    return s;
}

const QString kGeenWIA = QStringLiteral(
    "Onder 35% arbeidsongeschiktheid is er geen recht op een WIA-uitkering: na de twee jaar loondoorbetaling "
    "is er alleen inkomen uit het werk dat u nog doet.");

int maxJarenGewerkt()
{
    return std::max(0, CurrentYear() - kJarenGewerktPeiljaar);
}

// One series of the chart: its name, colour and the value of a month.
struct WIASerieT
{
    const char *naam;
    const char *kleur;
    double (*waarde)(const WIAHiaatCalculatorT &, int);
};

using K = WIAHiaatCalculatorT;

const WIASerieT kSeries[] = {
    {"Benutte restcapaciteit", "#00FF00", [](const K &c, int m) { return c.getBedrag(m, K::BenutteRestcapaciteit); }},
    // The continued salary shown whole: with the residual earnings the
    // employer no longer pays.
    {"Loon doorbetaling", "#2D6203",
     [](const K &c, int m) {
         return c.getBedrag(m, K::LoondoorbetalingJaar1) + c.getBedrag(m, K::LoondoorbetalingJaar2) +
                (m <= 23 ? c.getBedrag(24, K::BenutteRestcapaciteit) : 0.0);
     }},
    {"Loon gerelateerd eerste 2 maanden", "#FF7777", [](const K &c, int m) { return c.getBedrag(m, K::LoongerelateerdEerste2); }},
    {"Loon gerelateerd na eerste 2 maanden", "#FF0000", [](const K &c, int m) { return c.getBedrag(m, K::LoongerelateerdNa2); }},
    {"Loon aanvulling", "#447BD4", [](const K &c, int m) { return c.getBedrag(m, K::Loonaanvulling); }},
    {"Loon vervolg", "#770060", [](const K &c, int m) { return c.getBedrag(m, K::Vervolguitkering); }},
    {"IVA", "#FFF440", [](const K &c, int m) { return c.getBedrag(m, K::IVA); }},
};

} // namespace

TfrmWIACalculator::TfrmWIACalculator(QWidget *aParent)
    : PlannerVensterT(QStringLiteral("WIA-berekening"), QStringLiteral("TfrmWIACalculator"), aParent)
{
    QGridLayout *uw = groep(QStringLiteral("Uw gegevens"));
    edtGebDD = geboortedatum(uw, QStringLiteral("edtGebDD"), QStringLiteral("lblGeboortedatumFout"), lblGeboortedatumFout);
    edtBrutoInkomen = bedrag(QStringLiteral("edtBrutoInkomen"));
    rij(uw, QStringLiteral("Bruto maandinkomen"), edtBrutoInkomen);
    chk13Maand = vinkje(QStringLiteral("chk13Maand"));
    rij(uw, QStringLiteral("13de maand?"), chk13Maand);
    edtJarenGewerkt = getal(QStringLiteral("edtJarenGewerkt"), 0, maxJarenGewerkt());
    rij(uw, QStringLiteral("Jaren gewerkt sinds 1998"), edtJarenGewerkt);
    cmbInkomenBijAO = new QComboBox(this);
    cmbInkomenBijAO->setObjectName(QStringLiteral("cmbInkomenBijAO"));
    cmbInkomenBijAO->addItems({QStringLiteral("100% en 70%"), QStringLiteral("70% en 70%"), QStringLiteral("85% en 85%")});
    rij(uw, QStringLiteral("Inkomen bij AO"), cmbInkomenBijAO);
    // Any degree can be chosen: below the threshold the chart shows why
    // nothing follows the continued salary.
    tbAO = schuif(this, QStringLiteral("tbAO"), 0, 100);
    lblAO = new QLabel(this);
    lblAO->setObjectName(QStringLiteral("lblAO"));
    rij(uw, QStringLiteral("Arbeidsongeschiktheid (%)"), tbAO, lblAO);
    lblGeenWIA = new QLabel(kGeenWIA, this);
    lblGeenWIA->setObjectName(QStringLiteral("lblGeenWIA"));
    lblGeenWIA->setWordWrap(true);
    QSizePolicy beleid = lblGeenWIA->sizePolicy();
    beleid.setRetainSizeWhenHidden(true);
    lblGeenWIA->setSizePolicy(beleid);
    lblGeenWIA->setVisible(false);
    uw->addWidget(lblGeenWIA, uw->rowCount(), 0, 1, uw->columnCount());
    tbRestCapaciteit = schuif(this, QStringLiteral("tbRestCapaciteit"), 0, 100);
    lblRestCapaciteit = new QLabel(this);
    lblRestCapaciteit->setObjectName(QStringLiteral("lblRestCapaciteit"));
    rij(uw, QStringLiteral("Benutte restcapaciteit (%)"), tbRestCapaciteit, lblRestCapaciteit);
    // The sliders say their value beside them, from the start on.
    for (const auto &[schuifje, tekst] : {std::pair{tbAO, lblAO}, std::pair{tbRestCapaciteit, lblRestCapaciteit}}) {
        QLabel *label = tekst;
        const auto toon = [label](int v) { label->setText(QString::number(v) + QLatin1Char('%')); };
        connect(schuifje, &QSlider::valueChanged, label, toon);
        toon(schuifje->value());
    }
    connect(tbAO, &QSlider::valueChanged, lblGeenWIA,
            [this](int v) { lblGeenWIA->setVisible(v < WIAHiaatPlannerControllerT::kWIADrempel); });
    jarenVolgenGeboortedatum(*edtGebDD, *edtJarenGewerkt);
    chkBxNietDuurzaam = vinkje(QStringLiteral("chkBxNietDuurzaam"), QStringLiteral("Niet duurzaam"));
    rij(uw, QString(), chkBxNietDuurzaam);
    QGridLayout *instellingen = groep(QStringLiteral("Grafiek instellingen"));
    chk3D = vinkje(QStringLiteral("chk3D"));
    rij(instellingen, QStringLiteral("3D weergave?"), chk3D);
    sluitInvoer();
}

WIAHiaatPlannerControllerT::WIAHiaatPlannerControllerT(OpenerT anOpener)
    : PlannerControllerT(std::move(anOpener)), fForm(std::make_unique<TfrmWIACalculator>())
{
    QObject::connect(fForm->btnAfdrukken, &QPushButton::clicked, fForm.get(), [this] { writeHtmlPage(); });
    // The 3D choice redraws always; the inputs only while shown.
    QObject::connect(fForm->chk3D, &QCheckBox::clicked, fForm.get(), [this] { recalculate(); });
}

WIAHiaatPlannerControllerT::~WIAHiaatPlannerControllerT() = default;

QDialog &WIAHiaatPlannerControllerT::form()
{
    return *fForm;
}

QChartView &WIAHiaatPlannerControllerT::grafiekVak()
{
    return *fForm->grafiek;
}

void WIAHiaatPlannerControllerT::verbindInvoer(bool anAan)
{
    for (const QMetaObject::Connection &c : fVerbindingen)
        QObject::disconnect(c);
    fVerbindingen.clear();
    if (!anAan)
        return;
    TfrmWIACalculator &f = *fForm;
    const auto herbereken = [this] { recalculate(); };
    fVerbindingen = {
        QObject::connect(f.tbAO, &QSlider::valueChanged, &f, herbereken),
        QObject::connect(f.tbRestCapaciteit, &QSlider::valueChanged, &f, herbereken),
        QObject::connect(f.edtBrutoInkomen, &QDoubleSpinBox::valueChanged, &f, herbereken),
        QObject::connect(f.edtJarenGewerkt, &QSpinBox::valueChanged, &f, herbereken),
        QObject::connect(f.edtGebDD, &TDateEdit::OnChange, &f, herbereken),
        QObject::connect(f.cmbInkomenBijAO, &QComboBox::currentIndexChanged, &f, herbereken),
        QObject::connect(f.chk13Maand, &QCheckBox::toggled, &f, herbereken),
        QObject::connect(f.chkBxNietDuurzaam, &QCheckBox::toggled, &f, herbereken),
    };
}

void WIAHiaatPlannerControllerT::resetInputs()
{
    TfrmWIACalculator &f = *fForm;
    f.edtJarenGewerkt->setMaximum(maxJarenGewerkt());
    f.edtGebDD->setDatum(AddMonths(-216, Today()));
    f.edtBrutoInkomen->setValue(2500);
    f.chk13Maand->setChecked(false);
    // A person of 18 cannot have worked since 1998: the years are what the
    // birth date allows.
    f.edtJarenGewerkt->setValue(MogelijkeJarenGewerktSinds1998(f.edtGebDD->Datum()));
    f.cmbInkomenBijAO->setCurrentIndex(0);
    f.tbAO->setValue(35);
    f.tbRestCapaciteit->setValue(0);
    f.chkBxNietDuurzaam->setChecked(false);
    f.chk3D->setChecked(false);
    recalculate();
}

void WIAHiaatPlannerControllerT::vulIn(const PlannerHuishoudenT &aHuishouden)
{
    TfrmWIACalculator &f = *fForm;
    if (aHuishouden.client.geboortedatum != 0)
        f.edtGebDD->setDatum(aHuishouden.client.geboortedatum);
    // After the date: a changed date sets the years it allows.
    if (aHuishouden.client.geboortedatum != 0 || aHuishouden.clientJarenGewerktSinds1998)
        f.edtJarenGewerkt->setValue(JarenGewerktSinds1998Van(aHuishouden));
    if (aHuishouden.client.brutoMaandinkomen > 0)
        f.edtBrutoInkomen->setValue(std::round(aHuishouden.client.brutoMaandinkomen));
}

std::pair<int, int> WIAHiaatPlannerControllerT::loonPercentages(int anItem)
{
    switch (anItem) {
    case 1:
        return {70, 70};
    case 2:
        return {85, 85};
    default:
        return {100, 70};
    }
}

double WIAHiaatPlannerControllerT::inkomenUitArbeid(double aMaandloon, int anAOPercentage, int aBenutPercentage)
{
    // What the remaining capacity earns, as the calculation counts it.
    return std::trunc(aMaandloon * (100 - anAOPercentage) * aBenutPercentage / 10000.0);
}

PlannerGrafiekT WIAHiaatPlannerControllerT::bouwGrafiek()
{
    const TfrmWIACalculator &f = *fForm;
    if (!GeldigeGeboortedatum(*f.edtGebDD, *f.lblGeboortedatumFout))
        return {}; // an empty chart until the birth date can be counted with
    const auto [jaar1, jaar2] = loonPercentages(f.cmbInkomenBijAO->currentIndex());
    const TDateTime geboren = f.edtGebDD->Datum();
    WIAHiaatCalculatorT calc(f.chk13Maand->isChecked(), geboren, f.edtBrutoInkomen->value(), f.edtJarenGewerkt->value(),
                             jaar1, jaar2, f.tbAO->value(), f.chkBxNietDuurzaam->isChecked(),
                             f.tbRestCapaciteit->value(), 0.0);
    calc.Bereken();

    PlannerGrafiekT g;
    g.titel = QStringLiteral("WIA - grafische weergave");
    g.categorieAsTitel = QStringLiteral("Maand");
    g.drieD = f.chk3D->isChecked();
    // Month m starts m months from today; from the AOW date on the state
    // pension takes over and the planner shows nothing.
    const TDateTime vandaag = Today();
    const TDateTime aow = InstellingenObjectT::getInstance().getAOWDatum(geboren);
    // The series after the continued salary are the WIA's benefits.
    const bool geenWIA = f.tbAO->value() < kWIADrempel;
    int positie = 0;
    for (const WIASerieT &s : kSeries) {
        std::vector<double> waarden(kMaanden, 0.0);
        const bool uitkering = positie >= 2;
        for (int m = 0; m < kMaanden; ++m)
            if (AddMonths(m, vandaag) < aow && !(geenWIA && uitkering))
                waarden[std::size_t(m)] = s.waarde(calc, m);
        PlannerSerieT serie;
        serie.naam = QString::fromUtf8(s.naam);
        serie.kleur = QColor(QLatin1String(s.kleur));
        serie.positie = positie;
        serie.waarden = PlannerDataTekst(waarden, true);
        serie.eigenSoort = positie == 0;
        g.series.push_back(serie);
        ++positie;
    }
    return g;
}

QString WIAHiaatPlannerControllerT::paginaTitel() const
{
    return QStringLiteral("WIA-hiaatberekening");
}

QString WIAHiaatPlannerControllerT::afbeeldingsRij() const
{
    return QStringLiteral("<tr><td colspan=\"4\"><img border=\"0\" src=\"");
}

QStringList WIAHiaatPlannerControllerT::paginaSlot() const
{
    return {QStringLiteral("</tbody>"), QStringLiteral("</table>")};
}

QStringList WIAHiaatPlannerControllerT::paginaTabel()
{
    const TfrmWIACalculator &f = *fForm;
    const auto [jaar1, jaar2] = loonPercentages(f.cmbInkomenBijAO->currentIndex());
    const double loon = f.edtBrutoInkomen->value();
    const QString leeg = wiaCel(QString());
    const QString procent = QStringLiteral("%");
    const QList<QStringList> rijen{
        {wiaCel(QStringLiteral("<strong>Uw gegevens</strong>")), wiaCel(QStringLiteral("<strong></strong>")), leeg, leeg},
        {wiaCel(QStringLiteral("Geboortedatum")), wiaCel(QDateFromDate(f.edtGebDD->Datum()).toString(QStringLiteral("dd-MM-yy"))),
         wiaCel(QStringLiteral("Arbeidsongeschiktheid (%)")), wiaCel(QString::number(f.tbAO->value()) + procent)},
        {wiaCel(QStringLiteral("Jaren gewerkt sinds 1998")), wiaCel(QString::number(f.edtJarenGewerkt->value())),
         wiaCel(QStringLiteral("Benutte restcapaciteit")), wiaCel(QString::number(f.tbRestCapaciteit->value()) + procent)},
        {wiaCel(QStringLiteral("Bruto maandinkomen")), wiaCel(FormatBedragKaal(loon, true), kWiaCel60),
         wiaCel(QStringLiteral("Inkomen uit arbeid")),
         wiaCel(FormatBedragKaal(inkomenUitArbeid(loon, f.tbAO->value(), f.tbRestCapaciteit->value()), true), kWiaCel60)},
        {wiaCel(QStringLiteral("13e maand")), wiaCel(f.chk13Maand->isChecked() ? QStringLiteral("Ja") : QStringLiteral("Nee")),
         leeg, leeg},
        {wiaCel(QStringLiteral("Inkomen bij AO")),
         wiaCel(QString::number(jaar1) + QStringLiteral("% en") + QString::number(jaar2) + procent), leeg, leeg},
    };
    QStringList regels{QStringLiteral("<table border=\"0\" width=\"700\" cellpadding=\"2\" cellspacing=\"0\">"),
                       QStringLiteral("<tbody>")};
    for (const QStringList &r : rijen) {
        regels << QStringLiteral("  <tr>");
        regels << r;
        regels << QStringLiteral(" </tr>");
    }
    return regels;
}
