#include "shell/office/HypInstellingenForm.h"

#include "calculation/engine/HypInstellingen.h"
#include "ui/controls/FormRunner.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

enum class GrondslagSoortT { Procent, Procent3, Euro };

// One edit: a plain figure or one value or limit of a tiered figure.
struct GrondslagT
{
    const char *tab;
    const char *label;
    const char *edit;
    GrondslagSoortT soort;
    double HypInstellingenT::*veld = nullptr;
    TSteps HypInstellingenT::*staffel = nullptr;
    int schaal = 0;
    bool grens = false;
    bool minstensEen = false; // below 1 % is stored as 1 %
    bool alleenLezen = false;
};

using G = GrondslagSoortT;
using H = HypInstellingenT;

const GrondslagT kGrondslagen[] = {
    {"Algemeen", "Afsluitprovisie:", "edtAfsluitprovisie", G::Procent, &H::Afsluitprovisie},
    {"Algemeen", "Borgtochtprovisie NHG: ", "edtBorgtochtprovisieNHG", G::Procent, &H::BorgtochtprovisieNHG, nullptr, 0,
     false, false, true},
    {"Algemeen", "BTW:", "edtBTW", G::Procent, &H::BTW},
    {"Algemeen", "Overdrachtsbelasting: ", "edtOverdrachtsbelasting", G::Procent, &H::Overdrachtsbelasting, nullptr, 0,
     false, false, true},
    {"Algemeen", "Standaard percentage executiewaarde tov marktwaarde", "edtEWpercentage", G::Procent,
     &H::executiewaardePercentage, nullptr, 0, false, true},
    {"Algemeen", "Indexatie percentage:", "edtinflatie", G::Procent, &H::InflatieCorrectie},
    {"Algemeen", "Standaard percentage WOZ tov marktwaarde", "edtWOZpercentage", G::Procent, &H::WOZPercentage, nullptr,
     0, false, true},
    {"Courtage", "Schaal 1:", "edtCourtageValue1", G::Procent, nullptr, &H::Courtage, 0},
    {"Courtage", "tot koopsom", "edtCourtageLimit1", G::Euro, nullptr, &H::Courtage, 0, true},
    {"Courtage", "Schaal 2:", "edtCourtageValue2", G::Procent, nullptr, &H::Courtage, 1},
    {"Courtage", "tot koopsom", "edtCourtageLimit2", G::Euro, nullptr, &H::Courtage, 1, true},
    {"Courtage", "Schaal 3:", "edtCourtageValue3", G::Procent, nullptr, &H::Courtage, 2},
    {"Taxatiekosten", "Schaal 1:", "edtTaxatiekostenValue1", G::Procent3, nullptr, &H::Taxatiekosten, 0},
    {"Taxatiekosten", "tot marktwaarde", "edtTaxatiekostenLimit1", G::Euro, nullptr, &H::Taxatiekosten, 0, true},
    {"Taxatiekosten", "Schaal 2:", "edtTaxatiekostenValue2", G::Procent3, nullptr, &H::Taxatiekosten, 1},
    {"Taxatiekosten", "tot marktwaarde", "edtTaxatiekostenLimit2", G::Euro, nullptr, &H::Taxatiekosten, 1, true},
    {"Taxatiekosten", "Schaal 3:", "edtTaxatiekostenValue3", G::Procent3, nullptr, &H::Taxatiekosten, 2},
    {"Taxatiekosten", "Minimumbedrag:", "edtTaxatiekostenMin", G::Euro, &H::TaxatiekostenMin},
    {"Taxatiekosten", "Vast bedrag:", "edtTaxatieVastBedrag", G::Euro, &H::TaxatieVastBedrag},
    {"Notariskosten", "Inschrijving register:", "edtNotariskostenInschrijvingRegister", G::Euro,
     &H::NotariskostenInschrijvingRegister},
    {"Notariskosten", "Kadastraal recht hypotheekakte:", "edtNotariskostenHypotheekKadastraalRechtValue1", G::Euro,
     nullptr, &H::NotariskostenHypotheekKadastraalRecht, 0},
    {"Notariskosten", "tot hypotheekbedrag", "edtNotariskostenHypotheekKadastraalRechtLimit1", G::Euro, nullptr,
     &H::NotariskostenHypotheekKadastraalRecht, 0, true},
    {"Notariskosten", "daarboven:", "edtNotariskostenHypotheekKadastraalRechtValue2", G::Euro, nullptr,
     &H::NotariskostenHypotheekKadastraalRecht, 1},
    {"Notariskosten", "transportakte:", "edtNotariskostenTransportKadastraalRecht", G::Euro,
     &H::NotariskostenTransportKadastraalRecht},
    {"Notariskosten", "bij gedeeld perceel", "edtNotariskostenTransportKadastraalRechtGedeeldPerceel", G::Euro,
     &H::NotariskostenTransportKadastraalRechtGedeeldPerceel},
    {"Notariskosten", "Kadastrale kosten:", "edtNotariskostenKadastraleKosten", G::Euro,
     &H::NotariskostenKadastraleKosten},
    {"Lijfrente", "Marktrente aan te kopen lijfrente", "edtLijfRekenRente", G::Procent, &H::LijfRekenRente},
};

const char *const kTabs[] = {"Algemeen", "Courtage", "Taxatiekosten", "Notariskosten", "Lijfrente"};

bool isProcent(const GrondslagT &aRij)
{
    return aRij.soort != G::Euro;
}

int decimalen(const GrondslagT &aRij)
{
    return aRij.soort == G::Procent3 ? 3 : aRij.soort == G::Procent ? 2 : 0;
}

// The figure as the settings hold it (a fraction for percentages).
double opgeslagen(const HypInstellingenT &anInst, const GrondslagT &aRij)
{
    if (aRij.veld)
        return anInst.*aRij.veld;
    const TSteps &staffel = anInst.*aRij.staffel;
    return aRij.grens ? staffel.GetLimit(aRij.schaal) : staffel.GetValue(aRij.schaal);
}

QString toonTekst(const HypInstellingenT &anInst, const GrondslagT &aRij)
{
    const double waarde = opgeslagen(anInst, aRij) * (isProcent(aRij) ? 100.0 : 1.0);
    // Decimal comma, no thousands separators: what the adviser types back.
    return QString::number(waarde, 'f', decimalen(aRij)).replace(QLatin1Char('.'), QLatin1Char(','));
}

// What the adviser typed; a decimal comma or point, blanks and thousands
// dots of a whole euro amount are accepted.
double leesGetal(const QString &aTekst, bool anEuro)
{
    QString tekst = aTekst.trimmed();
    tekst.remove(QLatin1Char(' '));
    if (anEuro && !tekst.contains(QLatin1Char(',')))
        tekst.remove(QLatin1Char('.'));
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    return tekst.toDouble();
}

} // namespace

TfrmHypInstellingen::TfrmHypInstellingen(QWidget *aParent, HypInstellingenT *anInstellingen)
    : TUnsizableForm(aParent), fInstellingen(anInstellingen)
{
    setObjectName(QStringLiteral("TfrmHypInstellingen"));
    setWindowTitle(QStringLiteral("Grondslagen"));
    auto *hoofd = new QVBoxLayout(this);
    pageControl = new QTabWidget(this);
    pageControl->setObjectName(QStringLiteral("pageControl"));
    hoofd->addWidget(pageControl, 1);
    for (const char *tab : kTabs) {
        auto *pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("tbsh") + QLatin1String(tab));
        auto *layout = new QFormLayout(pagina);
        for (const GrondslagT &rij : kGrondslagen) {
            if (qstrcmp(rij.tab, tab) != 0)
                continue;
            auto *e = new QLineEdit(pagina);
            e->setObjectName(QLatin1String(rij.edit));
            e->setAlignment(Qt::AlignRight);
            e->setMaxLength(isProcent(rij) ? 10 : 8);
            e->setReadOnly(rij.alleenLezen);
            if (rij.alleenLezen) {
                QPalette palet = e->palette();
                palet.setColor(QPalette::Base, palet.color(QPalette::Button));
                e->setPalette(palet);
            }
            layout->addRow(QString::fromUtf8(rij.label) + (isProcent(rij) ? QStringLiteral(" (%)") : QStringLiteral(" (€)")),
                           e);
        }
        if (qstrcmp(tab, "Taxatiekosten") == 0) {
            cbTaxatieKeuzePercentage = new QCheckBox(QStringLiteral("Maak gebruik van percentage"), pagina);
            cbTaxatieKeuzePercentage->setObjectName(QStringLiteral("cbTaxatieKeuzePercentage"));
            cbTaxatieKeuzeBedrag = new QCheckBox(QStringLiteral("Maak gebruik van vast bedrag"), pagina);
            cbTaxatieKeuzeBedrag->setObjectName(QStringLiteral("cbTaxatieKeuzeBedrag"));
            layout->addRow(cbTaxatieKeuzePercentage);
            layout->addRow(cbTaxatieKeuzeBedrag);
        }
        pageControl->addTab(pagina, QLatin1String(tab));
    }
    auto *knoppen = new QHBoxLayout;
    ButtonRestore = new QPushButton(QStringLiteral("Herstellen"), this);
    ButtonRestore->setObjectName(QStringLiteral("ButtonRestore"));
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(QStringLiteral("Annuleren"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    for (QPushButton *b : {ButtonRestore, ButtonOK, ButtonCancel})
        b->setAutoDefault(false);
    knoppen->addWidget(ButtonRestore);
    knoppen->addStretch(1);
    knoppen->addWidget(ButtonOK);
    knoppen->addWidget(ButtonCancel);
    hoofd->addLayout(knoppen);

    connect(ButtonOK, &QPushButton::clicked, this, &TfrmHypInstellingen::okClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonRestore, &QPushButton::clicked, this, &TfrmHypInstellingen::herstellenClick);
    // Checking one choice unchecks the other; unchecking changes nothing else.
    connect(cbTaxatieKeuzePercentage, &QCheckBox::clicked, this, [this](bool anAan) {
        if (anAan)
            cbTaxatieKeuzeBedrag->setChecked(false);
    });
    connect(cbTaxatieKeuzeBedrag, &QCheckBox::clicked, this, [this](bool anAan) {
        if (anAan)
            cbTaxatieKeuzePercentage->setChecked(false);
    });
    laad();
}

void TfrmHypInstellingen::Toon(QWidget *aParent)
{
    TfrmHypInstellingen form(aParent);
    GetFormRunner().run(form);
}

HypInstellingenT &TfrmHypInstellingen::instellingen() const
{
    return fInstellingen ? *fInstellingen : HypInstellingenT::getInstance();
}

QLineEdit *TfrmHypInstellingen::edit(const QString &aNaam) const
{
    return findChild<QLineEdit *>(aNaam);
}

void TfrmHypInstellingen::laad()
{
    const HypInstellingenT &inst = instellingen();
    for (const GrondslagT &rij : kGrondslagen)
        edit(QLatin1String(rij.edit))->setText(toonTekst(inst, rij));
    const bool percentage = inst.GebruikPercentage == 1;
    cbTaxatieKeuzePercentage->setChecked(percentage);
    cbTaxatieKeuzeBedrag->setChecked(!percentage);
    pageControl->setCurrentIndex(0);
}

bool TfrmHypInstellingen::isGewijzigd() const
{
    const HypInstellingenT &inst = instellingen();
    for (const GrondslagT &rij : kGrondslagen) {
        const double getoond = leesGetal(edit(QLatin1String(rij.edit))->text(), !isProcent(rij));
        const double vergelijk = std::round(opgeslagen(inst, rij) * (isProcent(rij) ? 100.0 : 1.0)
                                            * std::pow(10.0, decimalen(rij)));
        if (std::round(getoond * std::pow(10.0, decimalen(rij))) != vergelijk)
            return true;
    }
    return cbTaxatieKeuzePercentage->isChecked() != (inst.GebruikPercentage == 1);
}

void TfrmHypInstellingen::bewaar()
{
    HypInstellingenT &inst = instellingen();
    for (const GrondslagT &rij : kGrondslagen) {
        double waarde = leesGetal(edit(QLatin1String(rij.edit))->text(), !isProcent(rij));
        if (rij.minstensEen && waarde < 1.0)
            waarde = 1.0;
        if (isProcent(rij))
            waarde /= 100.0;
        if (rij.veld) {
            inst.*rij.veld = waarde;
        } else if (rij.grens) {
            (inst.*rij.staffel).SetLimit(rij.schaal, waarde);
        } else {
            (inst.*rij.staffel).SetValue(rij.schaal, waarde);
        }
    }
    const bool percentage = cbTaxatieKeuzePercentage->isChecked();
    inst.GebruikPercentage = percentage ? 1 : 0;
    inst.GebruikVastBedrag = percentage ? 0 : 1;
    inst.bewaarGebruikersInstellingen();
}

void TfrmHypInstellingen::okClick()
{
    if (isGewijzigd())
        bewaar();
    accept();
}

void TfrmHypInstellingen::herstellenClick()
{
    instellingen().herstelStandaard();
    laad();
    pageControl->setFocus();
}

void TfrmHypInstellingen::changeEvent(QEvent *anEvent)
{
    TUnsizableForm::changeEvent(anEvent);
    // Back from another window: what was not confirmed is shown as stored.
    if (anEvent->type() == QEvent::ActivationChange && isActiveWindow())
        laad();
}

void TfrmHypInstellingen::showEvent(QShowEvent *anEvent)
{
    TUnsizableForm::showEvent(anEvent);
    laad();
}
