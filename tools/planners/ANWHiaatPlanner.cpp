#include "tools/planners/ANWHiaatPlanner.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "tools/planners/ANWHiaatCalculator.h"
#include "ui/controls/DateEdit.h"

#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

QWidget *paar(QWidget *aParent, QRadioButton *aEen, QRadioButton *aTwee)
{
    auto *vak = new QWidget(aParent);
    auto *lay = new QHBoxLayout(vak);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(aEen);
    lay->addWidget(aTwee);
    auto *groep = new QButtonGroup(vak);
    groep->addButton(aEen);
    groep->addButton(aTwee);
    return vak;
}

// Cells of the page's table.
const QString kCel = QStringLiteral("         <td style=\"VERTICAL-ALIGN: top\">");
const QString kDatumCel = QStringLiteral("         <td style=\"VERTICAL-ALIGN: top;width:80px;\">");
const QString kCel60 = QStringLiteral("         <td style=\"VERTICAL-ALIGN: top; width:60px;\">");

QString cel(const QString &aInhoud, const QString &aSoort = kCel)
{
    return aSoort + aInhoud + QStringLiteral("</td>");
}

QString jaNee(bool aJa)
{
    return aJa ? QStringLiteral("Ja") : QStringLiteral("Nee");
}

QString geslacht(const QRadioButton *aMan)
{
    return aMan->isChecked() ? QStringLiteral("man") : QStringLiteral("vrouw");
}

QString euro(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

const QString kGeenPartnerRegel =
    QStringLiteral("Geen partner: bij overlijden laat u geen partner na, dus er is geen Anw-hiaat.");
const QString kGeenPartner =
    kGeenPartnerRegel + QStringLiteral(" Vink \u201CPartner?\u201D aan om het hiaat voor een partner te berekenen.");

} // namespace

TfrmANWHiaatCalculator::TfrmANWHiaatCalculator(QWidget *aParent)
    : PlannerVensterT(QStringLiteral("ANW-hiaatberekening"), QStringLiteral("TfrmANWHiaatCalculator"), aParent)
{
    QGridLayout *uw = groep(QStringLiteral("Uw gegevens"));
    edtClientDate = geboortedatum(uw, QStringLiteral("edtClientDate"), QStringLiteral("lblClientDatumFout"),
                                  lblClientDatumFout);
    chkClientMan = keuze(QStringLiteral("chkClientMan"), QStringLiteral("Man"));
    chkClientVrouw = keuze(QStringLiteral("chkClientVrouw"), QStringLiteral("Vrouw"));
    rij(uw, QStringLiteral("Geslacht"), paar(this, chkClientMan, chkClientVrouw));
    edtClientInkomen = bedrag(QStringLiteral("edtClientInkomen"));
    rij(uw, QStringLiteral("Bruto maandinkomen"), edtClientInkomen);
    chk13MaandC = vinkje(QStringLiteral("chk13MaandC"));
    rij(uw, QStringLiteral("13de maand?"), chk13MaandC);
    chkPartner = vinkje(QStringLiteral("chkPartner"));
    rij(uw, QStringLiteral("Partner?"), chkPartner);
    lblGeenPartner = new QLabel(kGeenPartner, this);
    lblGeenPartner->setObjectName(QStringLiteral("lblGeenPartner"));
    lblGeenPartner->setWordWrap(true);
    lblGeenPartner->setVisible(false);
    uw->addWidget(lblGeenPartner, uw->rowCount(), 0, 1, uw->columnCount());

    QGridLayout *partner = groep(QStringLiteral("Gegevens partner"));
    grpPartner = partner->parentWidget();
    edtPartnerDate = geboortedatum(partner, QStringLiteral("edtPartnerDate"), QStringLiteral("lblPartnerDatumFout"),
                                   lblPartnerDatumFout);
    chkPartnerMan = keuze(QStringLiteral("chkPartnerMan"), QStringLiteral("Man"));
    chkPartnerVrouw = keuze(QStringLiteral("chkPartnerVrouw"), QStringLiteral("Vrouw"));
    rij(partner, QStringLiteral("Geslacht"), paar(this, chkPartnerMan, chkPartnerVrouw));
    edtPartnerInkomen = bedrag(QStringLiteral("edtPartnerInkomen"));
    rij(partner, QStringLiteral("Bruto maandinkomen"), edtPartnerInkomen);
    chk13MaandP = vinkje(QStringLiteral("chk13MaandP"));
    rij(partner, QStringLiteral("13de maand?"), chk13MaandP);
    chk45AO = vinkje(QStringLiteral("chk45AO"), QStringLiteral("45% (of meer) arbeidsongeschikt"));
    rij(partner, QString(), chk45AO);

    QGridLayout *overig = groep(QStringLiteral("Overige gegevens"));
    // Wider than the clamp, which writes a larger number back as 25.
    edtKinderen = getal(QStringLiteral("edtKinderen"), 0, 99);
    rij(overig, QStringLiteral("Aantal kinderen onder de 18"), edtKinderen);
    edtWezenPensioen = bedrag(QStringLiteral("edtWezenPensioen"));
    rij(overig, QStringLiteral("Wezenpensioen"), edtWezenPensioen);
    edtPartnerPensioen = bedrag(QStringLiteral("edtPartnerPensioen"));
    rij(overig, QStringLiteral("Partnerpensioen"), edtPartnerPensioen);

    QGridLayout *instellingen = groep(QStringLiteral("Grafiek instellingen"));
    chk3D = vinkje(QStringLiteral("chk3D"));
    rij(instellingen, QStringLiteral("3D weergave?"), chk3D);
    sluitInvoer();
}

ANWHiaatPlannerControllerT::ANWHiaatPlannerControllerT(OpenerT anOpener)
    : PlannerControllerT(std::move(anOpener)), fForm(std::make_unique<TfrmANWHiaatCalculator>())
{
    TfrmANWHiaatCalculator &f = *fForm;
    auto herbereken = [this] { recalculate(); };
    for (QRadioButton *knop : {f.chkClientMan, f.chkClientVrouw, f.chkPartnerMan, f.chkPartnerVrouw})
        QObject::connect(knop, &QRadioButton::clicked, &f, herbereken);
    QObject::connect(f.chkPartner, &QCheckBox::toggled, &f, [this] { partnerChanged(); });
    for (QCheckBox *box : {f.chk3D, f.chk13MaandC, f.chk13MaandP, f.chk45AO})
        QObject::connect(box, &QCheckBox::toggled, &f, herbereken);
    for (TDateEdit *edit : {f.edtClientDate, f.edtPartnerDate})
        QObject::connect(edit, &TDateEdit::OnChange, &f, herbereken);
    for (QDoubleSpinBox *edit : {f.edtClientInkomen, f.edtPartnerInkomen, f.edtWezenPensioen, f.edtPartnerPensioen})
        QObject::connect(edit, &QDoubleSpinBox::valueChanged, &f, herbereken);
    QObject::connect(f.edtKinderen, &QSpinBox::valueChanged, &f, [this] { kinderenChanged(); });
    QObject::connect(f.btnAfdrukken, &QPushButton::clicked, &f, [this] { writeHtmlPage(); });
}

ANWHiaatPlannerControllerT::~ANWHiaatPlannerControllerT() = default;

QDialog &ANWHiaatPlannerControllerT::form()
{
    return *fForm;
}

QChartView &ANWHiaatPlannerControllerT::grafiekVak()
{
    return *fForm->grafiek;
}

void ANWHiaatPlannerControllerT::kinderenChanged()
{
    QSpinBox *edit = fForm->edtKinderen;
    const int geklemd = std::clamp(edit->value(), 0, kMaxKinderen);
    if (geklemd != edit->value()) {
        edit->setValue(geklemd); // comes back here with the clamped value
        return;
    }
    recalculate();
}

bool ANWHiaatPlannerControllerT::heeftPartner() const
{
    return fForm->chkPartner->isChecked();
}

void ANWHiaatPlannerControllerT::partnerChanged()
{
    TfrmANWHiaatCalculator &f = *fForm;
    f.grpPartner->setVisible(heeftPartner());
    f.lblGeenPartner->setVisible(!heeftPartner());
    recalculate();
}

void ANWHiaatPlannerControllerT::resetInputs()
{
    TfrmANWHiaatCalculator &f = *fForm;
    const TDateTime achttienJaar = AddMonths(-216, Today());
    f.edtClientDate->setDatum(achttienJaar);
    f.chkClientMan->setChecked(true);
    f.edtClientInkomen->setValue(2500);
    f.chk13MaandC->setChecked(false);
    f.chkPartner->setChecked(true);
    f.edtPartnerDate->setDatum(achttienJaar);
    f.chkPartnerVrouw->setChecked(true);
    f.edtPartnerInkomen->setValue(0);
    f.chk13MaandP->setChecked(false);
    f.chk45AO->setChecked(false);
    f.edtKinderen->setValue(0);
    f.edtWezenPensioen->setValue(0);
    f.edtPartnerPensioen->setValue(0);
    f.chk3D->setChecked(false);
    recalculate();
}

void ANWHiaatPlannerControllerT::vulIn(const PlannerHuishoudenT &aHuishouden)
{
    TfrmANWHiaatCalculator &f = *fForm;
    const auto zet = [](const PlannerPersoonT &aPersoon, TDateEdit *aDatum, QRadioButton *aMan, QRadioButton *aVrouw,
                        QDoubleSpinBox *anInkomen) {
        if (aPersoon.geboortedatum != 0)
            aDatum->setDatum(aPersoon.geboortedatum);
        if (aPersoon.man)
            (*aPersoon.man ? aMan : aVrouw)->setChecked(true);
        if (aPersoon.brutoMaandinkomen > 0)
            anInkomen->setValue(std::round(aPersoon.brutoMaandinkomen));
    };
    zet(aHuishouden.client, f.edtClientDate, f.chkClientMan, f.chkClientVrouw, f.edtClientInkomen);
    if (aHuishouden.partner)
        zet(*aHuishouden.partner, f.edtPartnerDate, f.chkPartnerMan, f.chkPartnerVrouw, f.edtPartnerInkomen);
    f.chkPartner->setChecked(aHuishouden.partner.has_value());
    f.edtKinderen->setValue(std::min(aHuishouden.kinderenOnder18, kMaxKinderen));
}

PlannerGrafiekT ANWHiaatPlannerControllerT::bouwGrafiek()
{
    const TfrmANWHiaatCalculator &f = *fForm;
    PlannerGrafiekT g;
    g.titel = QStringLiteral("ANW-hiaat - grafische weergave");
    g.drieD = f.chk3D->isChecked();
    const TDateTime clientDatum = f.edtClientDate->Datum();
    const TDateTime partnerDatum = f.edtPartnerDate->Datum();
    // Both notes say what is wrong, also when both dates are.
    const bool clientGeldig = GeldigeGeboortedatum(*f.edtClientDate, *f.lblClientDatumFout);
    if (!heeftPartner())
        return g; // no survivor, no gap: the line under the client says so
    const bool partnerGeldig = GeldigeGeboortedatum(*f.edtPartnerDate, *f.lblPartnerDatumFout);
    if (f.edtClientInkomen->value() + f.edtPartnerInkomen->value() < 0 || !clientGeldig || !partnerGeldig)
        return g; // an empty chart

    const auto geslachtVan = [](const QRadioButton *aMan) { return aMan->isChecked() ? GeslachtT::Man : GeslachtT::Vrouw; };
    ANWhiaatCalculatorT calc(geslachtVan(f.chkClientMan), clientDatum, f.edtClientInkomen->value(),
                             f.chk13MaandC->isChecked(), partnerDatum, geslachtVan(f.chkPartnerMan),
                             f.edtPartnerInkomen->value(), f.chk13MaandP->isChecked(), f.chk45AO->isChecked(),
                             f.edtKinderen->value());
    calc.Bereken();

    const double client = calc.getClientInkomen();
    const double partner = calc.getPartnerInkomen();
    const double uitkering = calc.getPartnerUitkering();
    const double wezen = calc.getWezenUitkering();
    const double partnerPensioen = f.edtPartnerPensioen->value();
    const double wezenPensioen = f.edtWezenPensioen->value() * f.edtKinderen->value();
    const double tekort = (client + partner) - (partner + uitkering + wezen + wezenPensioen + partnerPensioen);
    const bool overschot = tekort < 0;

    struct RijT { QString naam; const char *kleur; double inNaam; double nu; double na; };
    const RijT rijen[] = {
        {QStringLiteral("Uw inkomen "), "#0e6ca5", client, client, 0},
        {QStringLiteral("Uw partners inkomen "), "#3e6f22", partner, partner, partner},
        {QStringLiteral("Anw-partner uitkering "), "#6699FF", uitkering, 0, uitkering},
        {QStringLiteral("Anw-wezen uitkering "), "#339966", wezen, 0, wezen},
        {QStringLiteral("Partnerpensioen "), "#333333", partnerPensioen, 0, partnerPensioen},
        {QStringLiteral("Wezenpensioen "), "#197fba", wezenPensioen, 0, wezenPensioen},
        {overschot ? QStringLiteral("Inkomensoverschot ") : QStringLiteral("Inkomenstekort "),
         overschot ? "#30BA02" : "#FF0000", std::abs(tekort), 0, std::abs(tekort)},
    };
    int positie = 0;
    for (const RijT &r : rijen) {
        PlannerSerieT serie;
        serie.naam = r.naam + euro(r.inNaam) + QStringLiteral(",-");
        serie.kleur = QColor(QLatin1String(r.kleur));
        serie.positie = positie;
        serie.waarden = PlannerDataTekst({r.nu, r.na}, false);
        if (positie == 0) {
            serie.categorieen = PlannerCategorieTekst(
                {QStringLiteral("Huidig inkomen"), QStringLiteral("Inkomen na overlijden")}, false);
            serie.eigenSoort = true;
        }
        g.series.push_back(serie);
        ++positie;
    }
    return g;
}

QString ANWHiaatPlannerControllerT::paginaTitel() const
{
    return QStringLiteral("ANW-hiaatberekening");
}

QString ANWHiaatPlannerControllerT::afbeeldingsRij() const
{
    return QStringLiteral("<tr><td colspan=\"6\"><img border=\"0\" src=\"");
}

QStringList ANWHiaatPlannerControllerT::paginaTabel()
{
    const TfrmANWHiaatCalculator &f = *fForm;
    const QString datumC = QDateFromDate(f.edtClientDate->Datum()).toString(QStringLiteral("dd-MM-yy"));
    const QString datumP = QDateFromDate(f.edtPartnerDate->Datum()).toString(QStringLiteral("dd-MM-yy"));
    const QString leeg = cel(QString());
    const QList<QStringList> rijen{
        {cel(QStringLiteral("<strong>Uw gegevens</strong>")), leeg, cel(QStringLiteral("<strong>Gegevens partner</strong>")),
         leeg, cel(QStringLiteral("<strong>Overige gegevens</strong>")), leeg},
        {cel(QStringLiteral("Geboortedatum")), cel(datumC, kDatumCel), cel(QStringLiteral("Geboortedatum")),
         cel(datumP, kDatumCel), cel(QStringLiteral("Aantal kinderen onder de 18")),
         cel(QString::number(f.edtKinderen->value()))},
        {cel(QStringLiteral("Geslacht")), cel(geslacht(f.chkClientMan)), cel(QStringLiteral("Geslacht")),
         cel(geslacht(f.chkPartnerMan)), cel(QStringLiteral("Wezenpensioen")),
         cel(euro(f.edtWezenPensioen->value()), kCel60)},
        {cel(QStringLiteral("Bruto maandinkomen")), cel(euro(f.edtClientInkomen->value())),
         cel(QStringLiteral("Bruto maandinkomen"), kCel60), cel(euro(f.edtPartnerInkomen->value()), kCel60),
         cel(QStringLiteral("Partnerpensioen")), cel(euro(f.edtPartnerPensioen->value()), kCel60)},
        {cel(QStringLiteral("13e maand?")), cel(jaNee(f.chk13MaandC->isChecked())), cel(QStringLiteral("13e maand?")),
         cel(jaNee(f.chk13MaandP->isChecked())), leeg, leeg},
        {leeg, leeg, cel(QStringLiteral("45% (of meer) arbeidsongeschikt")), cel(jaNee(f.chk45AO->isChecked())), leeg,
         leeg},
        QStringList(6, leeg),
        QStringList(6, leeg),
        QStringList(6, leeg),
    };
    QList<QStringList> tabel = rijen;
    if (!heeftPartner()) {
        // No partner's column: the line that says why takes its place.
        for (QStringList &r : tabel)
            r.remove(2, 2);
        tabel.insert(tabel.size() - 2, {QStringLiteral("         <td colspan=\"4\" style=\"VERTICAL-ALIGN: top\">")
                                            + kGeenPartnerRegel + QStringLiteral("</td>")});
    }
    QStringList regels{QStringLiteral("   <table border=\"0\" width=\"700\" cellpadding=\"2\" cellspacing=\"0\">"),
                       QStringLiteral("     <tbody>")};
    for (const QStringList &r : tabel) {
        regels << QStringLiteral("       <tr>");
        regels << r;
        regels << QStringLiteral("      </tr>");
    }
    return regels;
}

QStringList ANWHiaatPlannerControllerT::paginaSlot() const
{
    return {QStringLiteral("    </tbody>"), QStringLiteral("  </table>")};
}
