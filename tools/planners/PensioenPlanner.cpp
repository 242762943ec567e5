#include "tools/planners/PensioenPlanner.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "tools/planners/PensioenCalculator.h"
#include "ui/controls/DateEdit.h"

#include <QChartView>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace {

const QString kPensioenStreep = QStringLiteral("-");

// The 60th birthday of the youngest.
constexpr int kPeilMaanden = 720;

QLabel *pensioenLabel(QGridLayout *aGroep)
{
    return qobject_cast<QLabel *>(aGroep->itemAtPosition(aGroep->rowCount() - 1, 0)->widget());
}

// The series of the chart; each goes in front of the ones before.
struct PensioenSerieT
{
    const char *naam;
    const char *kleur; // red, green, blue as six hex digits
    bool partner;
    double PensioenCalculatorT::RijT::*kolom;
    bool lijfrente; // only while months to the pension remain
};
const PensioenSerieT kPensioenSeries[] = {
    {"Bruto inkomen Cliënt", "0000FF", false, &PensioenCalculatorT::RijT::inkomen, false},
    {"Bruto Pensioen Cliënt", "800080", false, &PensioenCalculatorT::RijT::pensioen, false},
    {"Lijfrente Cliënt", "00FFFF", false, &PensioenCalculatorT::RijT::aanvulling, true},
    {"Bruto inkomen Partner", "008000", true, &PensioenCalculatorT::RijT::inkomen, false},
    {"Bruto Pensioen Partner", "808000", true, &PensioenCalculatorT::RijT::pensioen, false},
    {"Lijfrente Partner", "00FF00", true, &PensioenCalculatorT::RijT::aanvulling, true},
};

QString pensioenBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

} // namespace

// ---- the window ------------------------------------------------------------------------------

TfrmPensioenCalculator::TfrmPensioenCalculator(QWidget *aParent)
    : PlannerVensterT(QStringLiteral("Lang leven"), QStringLiteral("TfrmPensioenCalculator"), aParent)
{
    bouwPersoon(client, QStringLiteral("Cliënt"), QStringLiteral("Aanvulling inkomen cliënt"), QString());
    chkbxPartner = vinkje(QStringLiteral("chkbxPartner"), QStringLiteral("Inkomen partner meenemen"));
    chkbxPartner->setChecked(true);
    auto *clientGrid = static_cast<QGridLayout *>(client.grpbxInput->layout());
    clientGrid->addWidget(chkbxPartner, clientGrid->rowCount(), 0, 1, 3);
    bouwPersoon(partner, QStringLiteral("Partner"), QStringLiteral("Aanvulling inkomen partner"), QStringLiteral("P"));
    partner.grpbxInput->setObjectName(QStringLiteral("grpbxInputP"));
    partner.grpbxOutput->setObjectName(QStringLiteral("grpbxOutputP"));
    sluitInvoer();

    const struct
    {
        PersoonT &persoon;
        QDate geboren;
        double inkomen, pensioen, gewenst;
    } ontwerp[] = {{client, QDate(1970, 1, 1), 3500, 2500, 3000}, {partner, QDate(1975, 1, 1), 3000, 1500, 2000}};
    for (const auto &o : ontwerp) {
        o.persoon.edtGebDD->setDatum(DateFromQDate(o.geboren));
        o.persoon.edtBrutoInkomen->setValue(o.inkomen);
        o.persoon.edtBrutoPensioen->setValue(o.pensioen);
        o.persoon.edtBrutoGewenstPensioen->setValue(o.gewenst);
        o.persoon.edtDuurBrutoGewenstPensioen->setValue(20);
    }
}

void TfrmPensioenCalculator::bouwPersoon(PersoonT &aPersoon, const QString &anInvoerTitel,
                                         const QString &aUitvoerTitel, const QString &anAchtervoegsel)
{
    const auto naam = [&](const char *aNaam) { return QString::fromLatin1(aNaam) + anAchtervoegsel; };
    QGridLayout *in = groep(anInvoerTitel);
    aPersoon.grpbxInput = qobject_cast<QGroupBox *>(in->parentWidget());
    aPersoon.edtGebDD = geboortedatum(in, naam("edtGebDD"), naam("lblGeboortedatumFout"), aPersoon.lblGeboortedatumFout);
    aPersoon.edtBrutoInkomen = bedrag(naam("edtBrutoInkomen"));
    rij(in, QStringLiteral("Bruto maandinkomen voor pensioenleeftijd"), aPersoon.edtBrutoInkomen);
    aPersoon.edtBrutoPensioen = bedrag(naam("edtBrutoPensioen"));
    rij(in, QStringLiteral("Bruto maandinkomen na pensioenleeftijd"), aPersoon.edtBrutoPensioen);
    aPersoon.edtBrutoGewenstPensioen = bedrag(naam("edtBrutoGewenstPensioen"));
    rij(in, QStringLiteral("Gewenst bruto maandinkomen na pensioenleeftijd"), aPersoon.edtBrutoGewenstPensioen);
    aPersoon.edtDuurBrutoGewenstPensioen = getal(naam("edtDuurBrutoGewenstPensioen"), 0, 99);
    rij(in, QStringLiteral("Duur gewenst bruto maandinkomen na pensioenleeftijd"),
        aPersoon.edtDuurBrutoGewenstPensioen, new QLabel(QStringLiteral("Jaar"), this));

    QGridLayout *uit = groep(aUitvoerTitel);
    aPersoon.grpbxOutput = qobject_cast<QGroupBox *>(uit->parentWidget());
    const auto tekst = [&](QLabel *&aLabel, const char *aNaam, const QString &aTitel) {
        aLabel = new QLabel(QStringLiteral("0"), this);
        aLabel->setObjectName(naam(aNaam));
        rij(uit, aTitel, aLabel);
    };
    tekst(aPersoon.lblGemAanvullling, "lblGemAanvullling", QStringLiteral("Aanvulling per maand:"));
    tekst(aPersoon.lblDuurAanvulling, "lblDuurAanvulling", QStringLiteral("Aanvullingsduur:"));
    tekst(aPersoon.lblDuurIngangsdatum, "lblDuurIngangsdatum", QStringLiteral("Duur tot ingangsdatum:"));
    tekst(aPersoon.lblPremie, "lblPremie", QStringLiteral("Premie tot ingangsdatum:"));
    tekst(aPersoon.lblKoopsom, "lblKoopsom", QStringLiteral("Koopsom lijfrente:"));
    // The purchase sum is computed but not shown.
    aPersoon.lblKoopsom->setVisible(false);
    pensioenLabel(uit)->setVisible(false);
}

// ---- the controller --------------------------------------------------------------------------

PensioenPlannerControllerT::PensioenPlannerControllerT(OpenerT anOpener)
    : PlannerControllerT(std::move(anOpener)), fForm(std::make_unique<TfrmPensioenCalculator>())
{
    TfrmPensioenCalculator &f = *fForm;
    const auto herbereken = [this] { recalculate(); };
    for (TfrmPensioenCalculator::PersoonT *p : {&f.client, &f.partner}) {
        // Recalculated once the typed text is a whole date, not at "1-"; an
        // emptied box too, so that its note asks for the date instead of
        // keeping what the previous date was refused for.
        QObject::connect(p->edtGebDD, &TDateEdit::OnChange, &f, [this, p] {
            if (p->edtGebDD->Datum() != 0 || p->edtGebDD->Tekst().trimmed().isEmpty())
                recalculate();
        });
        for (QDoubleSpinBox *bedrag : {p->edtBrutoInkomen, p->edtBrutoPensioen, p->edtBrutoGewenstPensioen})
            QObject::connect(bedrag, &QDoubleSpinBox::valueChanged, &f, herbereken);
        QObject::connect(p->edtDuurBrutoGewenstPensioen, &QSpinBox::valueChanged, &f, herbereken);
    }
    QObject::connect(f.chkbxPartner, &QCheckBox::clicked, &f, [this] { partnerClick(); });
    QObject::connect(f.btnAfdrukken, &QPushButton::clicked, &f, [this] { writeHtmlPage(); });
    recalculate();
}

PensioenPlannerControllerT::~PensioenPlannerControllerT() = default;

QDialog &PensioenPlannerControllerT::form()
{
    return *fForm;
}

QChartView &PensioenPlannerControllerT::grafiekVak()
{
    return *fForm->grafiek;
}

void PensioenPlannerControllerT::partnerClick()
{
    const bool partner = fForm->chkbxPartner->isChecked();
    fForm->partner.grpbxInput->setVisible(partner);
    fForm->partner.grpbxOutput->setVisible(partner);
    recalculate();
}

int PensioenPlannerControllerT::begrensDuur(QSpinBox &anEdit)
{
    if (anEdit.value() > kMaxDuur) {
        // Set quietly: the recalculation under way uses it.
        const QSignalBlocker stil(anEdit);
        anEdit.setValue(kMaxDuur);
    }
    return anEdit.value();
}

void PensioenPlannerControllerT::vulIn(const PlannerHuishoudenT &aHuishouden)
{
    TfrmPensioenCalculator &f = *fForm;
    // The state pension is due whatever else the person has: the income after
    // the pension age starts from it (a couple's or a single's, with its
    // holiday allowance, as the documents count it); other pensions the
    // adviser adds.
    const double aow = std::round(AOWCalculationObjectT::getAOWPerMaand(0, aHuishouden.partner.has_value()));
    const auto zet = [aow](TfrmPensioenCalculator::PersoonT &aPersoon, const PlannerPersoonT &aGegevens) {
        const QSignalBlocker stil(aPersoon.edtGebDD);
        const QSignalBlocker a(aPersoon.edtBrutoInkomen), b(aPersoon.edtBrutoPensioen),
            c(aPersoon.edtBrutoGewenstPensioen);
        if (aGegevens.geboortedatum != 0)
            aPersoon.edtGebDD->setDatum(aGegevens.geboortedatum);
        aPersoon.edtBrutoPensioen->setValue(aow);
        if (aGegevens.brutoMaandinkomen > 0) {
            aPersoon.edtBrutoInkomen->setValue(std::round(aGegevens.brutoMaandinkomen));
            aPersoon.edtBrutoGewenstPensioen->setValue(std::round(0.7 * aGegevens.brutoMaandinkomen));
        }
    };
    zet(f.client, aHuishouden.client);
    if (aHuishouden.partner)
        zet(f.partner, *aHuishouden.partner);
    f.chkbxPartner->setChecked(aHuishouden.partner.has_value());
    partnerClick();
}

TDateTime PensioenPlannerControllerT::geboortedatum(const TfrmPensioenCalculator::PersoonT &aPersoon)
{
    return aPersoon.edtGebDD->Datum();
}

bool PensioenPlannerControllerT::geldigeGeboortedatum(const TfrmPensioenCalculator::PersoonT &aPersoon)
{
    return GeldigeGeboortedatum(*aPersoon.edtGebDD, *aPersoon.lblGeboortedatumFout);
}

bool PensioenPlannerControllerT::wenstMinderDanPensioen(const TfrmPensioenCalculator::PersoonT &aPersoon)
{
    return aPersoon.edtBrutoGewenstPensioen->value() < aPersoon.edtBrutoPensioen->value();
}

void PensioenPlannerControllerT::streepjes(const TfrmPensioenCalculator::PersoonT &aPersoon)
{
    for (QLabel *l : {aPersoon.lblPremie, aPersoon.lblKoopsom, aPersoon.lblDuurIngangsdatum, aPersoon.lblGemAanvullling,
                      aPersoon.lblDuurAanvulling})
        l->setText(kPensioenStreep);
}

std::unique_ptr<PensioenCalculatorT> PensioenPlannerControllerT::reken(const TfrmPensioenCalculator::PersoonT &aPersoon)
{
    const int duur = aPersoon.edtDuurBrutoGewenstPensioen->value();
    auto calc = std::make_unique<PensioenCalculatorT>(
        geboortedatum(aPersoon), aPersoon.edtBrutoInkomen->value(), aPersoon.edtBrutoPensioen->value(),
        aPersoon.edtBrutoGewenstPensioen->value(), duur, fPeildatum);
    calc->bereken();
    if (calc->MaandenTotPensioen > 0) {
        aPersoon.lblPremie->setText(pensioenBedrag(calc->Premie));
        aPersoon.lblKoopsom->setText(pensioenBedrag(calc->Koopsom));
        aPersoon.lblDuurIngangsdatum->setText(QString::number(calc->MaandenTotPensioen) + QStringLiteral(" maanden"));
        aPersoon.lblGemAanvullling->setText(pensioenBedrag(calc->Aanvulling));
        aPersoon.lblDuurAanvulling->setText(QString::number(duur) + QStringLiteral(" jaar"));
    } else {
        streepjes(aPersoon);
    }
    return calc;
}

PlannerGrafiekT PensioenPlannerControllerT::bouwGrafiek()
{
    TfrmPensioenCalculator &f = *fForm;
    const bool metPartner = f.chkbxPartner->isChecked();
    begrensDuur(*f.client.edtDuurBrutoGewenstPensioen);
    begrensDuur(*f.partner.edtDuurBrutoGewenstPensioen);
    // A birth date after today (807 months to the pension) or none at all
    // gives no figures: that person's texts read "-" and the chart keeps
    // what it showed.
    const bool clientGeldig = geldigeGeboortedatum(f.client);
    const bool partnerGeldig = geldigeGeboortedatum(f.partner) || !metPartner;
    if (!clientGeldig)
        streepjes(f.client);
    if (!partnerGeldig)
        streepjes(f.partner);
    if (!clientGeldig || !partnerGeldig)
        return LaatsteGrafiek();
    const TDateTime jongste =
        metPartner ? std::max(geboortedatum(f.client), geboortedatum(f.partner)) : geboortedatum(f.client);
    fPeildatum = AddMonths(kPeilMaanden, jongste);

    // A desired income below the pension has no supplement: that person's
    // texts read "-" and the chart keeps what it showed. The partner is
    // looked at only when ticked, and after the client.
    if (wenstMinderDanPensioen(f.client)) {
        streepjes(f.client);
        return LaatsteGrafiek();
    }
    const std::unique_ptr<PensioenCalculatorT> client = reken(f.client);
    std::unique_ptr<PensioenCalculatorT> partner;
    if (metPartner) {
        if (wenstMinderDanPensioen(f.partner)) {
            streepjes(f.partner);
            return LaatsteGrafiek();
        }
        partner = reken(f.partner);
    }

    PlannerGrafiekT g;
    g.titel = QStringLiteral("Lang leven - grafische weergave");
    g.categorieAsTitel = QStringLiteral("Jaar");
    QStringList jaren;
    for (int r = 0; r < kJaren; ++r)
        jaren << QString::number(CurrentYear() + client->EersteJaarOffset + r);
    for (const PensioenSerieT &s : kPensioenSeries) {
        const PensioenCalculatorT *calc = s.partner ? partner.get() : client.get();
        if (calc == nullptr || (s.lijfrente && calc->MaandenTotPensioen <= 0))
            continue;
        std::vector<double> waarden;
        for (int r = 0; r < kJaren; ++r)
            waarden.push_back(calc->rijen()[std::size_t(r)].*(s.kolom));
        PlannerSerieT serie;
        serie.naam = QString::fromUtf8(s.naam);
        serie.kleur = QColor(QStringLiteral("#") + QLatin1String(s.kleur));
        serie.positie = 0;
        serie.waarden = PlannerDataTekst(waarden, true);
        if (g.series.empty()) {
            serie.eigenSoort = true;
            serie.categorieen = PlannerCategorieTekst(jaren, true);
        }
        g.series.insert(g.series.begin(), serie);
    }
    return g;
}

QString PensioenPlannerControllerT::paginaTitel() const
{
    return QStringLiteral("Pensioenberekening");
}

QString PensioenPlannerControllerT::afbeeldingsRij() const
{
    return QStringLiteral("<tr><td colspan=\"4\"><img border=\"0\" src=\"");
}

QStringList PensioenPlannerControllerT::paginaSlot() const
{
    return {QStringLiteral("</tbody>"), QStringLiteral("</table>")};
}

QStringList PensioenPlannerControllerT::paginaTabel()
{
    const TfrmPensioenCalculator &f = *fForm;
    QStringList r{QStringLiteral("<table border=\"0\" width=\"700\" cellpadding=\"2\" cellspacing=\"0\">"),
                  QStringLiteral("<tbody>")};
    // A cell: its content, narrow (w) or not.
    using CelT = std::pair<QString, bool>;
    const auto rij = [&r](std::initializer_list<CelT> someCellen) {
        r << QStringLiteral("  <tr>");
        for (const CelT &cel : someCellen)
            r << QStringLiteral("    ") +
                     (cel.second ? QStringLiteral("<td style=\"VERTICAL-ALIGN: top; width:60px;\">")
                                 : QStringLiteral("<td style=\"VERTICAL-ALIGN: top\">")) +
                     cel.first + QStringLiteral("</td>");
        r << QStringLiteral(" </tr>");
    };
    const struct
    {
        const TfrmPensioenCalculator::PersoonT &p;
        const char *gegevens;
        const char *aanvulling;
    } personen[] = {{f.client, "Uw gegevens", "Aanvulling inkomen cliënt"},
                    {f.partner, "Partner gegevens", "Aanvulling inkomen partner"}};
    // Both blocks, also when the partner is not counted.
    for (const auto &b : personen) {
        const TfrmPensioenCalculator::PersoonT &p = b.p;
        rij({{QStringLiteral("<strong>") + QString::fromUtf8(b.gegevens) + QStringLiteral("</strong>"), false},
             {QStringLiteral("<strong></strong>"), false},
             {QStringLiteral("<strong>") + QString::fromUtf8(b.aanvulling) + QStringLiteral("</strong>"), false},
             {QString(), false}});
        rij({{QStringLiteral("Geboortedatum"), false},
             {QDateFromDate(geboortedatum(p)).toString(QStringLiteral("dd-MM-yy")), false},
             {QStringLiteral("Aanvulling"), false},
             {p.lblGemAanvullling->text(), false}});
        rij({{QStringLiteral("Bruto maandinkomen voor pensioenleeftijd"), false},
             {pensioenBedrag(p.edtBrutoInkomen->value()), false},
             {QStringLiteral("Aanvullingsduur"), false},
             {p.lblDuurAanvulling->text(), false}});
        rij({{QStringLiteral("Bruto maandinkomen na pensioenleeftijd"), false},
             {pensioenBedrag(p.edtBrutoPensioen->value()), true},
             {QStringLiteral("Duur tot ingangsdatum"), false},
             {p.lblDuurIngangsdatum->text(), true}});
        rij({{QStringLiteral("Gewenst bruto maandinkomen na pensioenleeftijd"), false},
             {pensioenBedrag(p.edtBrutoGewenstPensioen->value()), true}});
        rij({{QStringLiteral("Duur gewenst bruto maandinkomen na pensioenleeftijd"), false},
             {QString::number(p.edtDuurBrutoGewenstPensioen->value()) + QStringLiteral(" jaar"), true},
             {QStringLiteral("Premie tot ingangsdatum"), false},
             {p.lblPremie->text(), true}});
    }
    for (int i = 0; i < 2; ++i)
        rij({{QString(), false}, {QString(), true}, {QString(), false}, {QString(), true}});
    return r;
}
