#include "tools/calculators/NieuwbouwEW.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "pages/mortgage/financing/newbuild/NieuwbouwExecutiewaarden.h"
#include "tools/calculators/MarkeerEuroControls.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QColor settingsKleur(quint32 aBgr)
{
    // The settings keep colours as 0xBBGGRR.
    return QColor(int(aBgr & 0xFF), int((aBgr >> 8) & 0xFF), int((aBgr >> 16) & 0xFF));
}

void kleur(QWidget *aControl, const QColor &aKleur)
{
    QPalette p = aControl->palette();
    p.setColor(QPalette::Base, aKleur);
    aControl->setPalette(p);
}

} // namespace

TfrmNieuwbouwEW::TfrmNieuwbouwEW(QWidget *aParent, ToonTabelT aToonTabel)
    : KostenToolVensterT(QStringLiteral("frmNieuwbouwEW"), QStringLiteral("Executiewaarde bij Nieuwbouw"),
                         QStringLiteral("S.7"), aParent),
      fToonTabel(std::move(aToonTabel))
{
    if (!fToonTabel)
        fToonTabel = [this](const NieuwbouwBedragenT &aBedragen) { ToonNieuwbouwExecutiewaarden(aBedragen, this); };

    lblOpmerking = new QLabel(QStringLiteral("De term \"executiewaarde\"  is een verouderd begrip. Deze berekening "
                                             "heeft daarom eigenlijk zijn nut verloren."),
                              this);
    lblOpmerking->setObjectName(QStringLiteral("lblOpmerking"));
    lblOpmerking->setWordWrap(true);
    inhoud()->addWidget(lblOpmerking);

    auto *grid = new QGridLayout;
    struct VeldT
    {
        EuroControlT **edit;
        const char *naam;
        const char *caption;
    };
    const VeldT velden[] = {
        {&edtAanneemsom, "edtAanneemsom", "Koop-aanneemsom:"},
        {&edtMeerwerk, "edtMeerwerk", "Meerwerk:"},
        {&edtRenteverlies, "edtRenteverlies", "Renteverlies tijdens de bouw:"},
        {&edtOverigeAankoopkosten, "edtOverigeAankoopkosten", "Aankoopkosten:"},
        {&edtNotariskostenHypotheek, "edtNotariskostenHypotheek", "Notariskosten hypotheek:"},
        {&edtAfsluitprovisie, "edtAfsluitprovisie", "Adviesvergoeding"},
        {&edtFinanKosten, "edtFinanKosten", "Andere financieringskosten:"},
        {&edtMeerMinder, "edtMeerMinder", "In te brengen/ Extra te lenen:"},
        {&edtBehoefte, "edtBehoefte", "Totale financieringsbehoefte"},
    };
    int r = 0;
    for (const VeldT &v : velden) {
        *v.edit = new EuroControlT(this);
        (*v.edit)->setObjectName(QLatin1String(v.naam));
        rij(grid, r++, QString::fromUtf8(v.caption), *v.edit);
        connect(*v.edit, &QLineEdit::editingFinished, this, [this] { Herbereken(); });
    }
    rbKosten = new QRadioButton(QStringLiteral("Automatisch"), this);
    rbKosten->setObjectName(QStringLiteral("rbKosten"));
    rbTotaal = new QRadioButton(QStringLiteral("Automatisch"), this);
    rbTotaal->setObjectName(QStringLiteral("rbTotaal"));
    auto *keuze = new QButtonGroup(this);
    keuze->addButton(rbKosten);
    keuze->addButton(rbTotaal);
    grid->addWidget(rbKosten, 7, 2);
    grid->addWidget(rbTotaal, 8, 2);
    inhoud()->addLayout(grid);
    btnRun = new QPushButton(QStringLiteral("Berekenen"), this);
    btnRun->setObjectName(QStringLiteral("btnRun"));
    inhoud()->addWidget(btnRun, 0, Qt::AlignRight);

    edtMeerwerk->SetFloatValue(0);
    edtRenteverlies->SetFloatValue(0);
    edtAfsluitprovisie->setText(QStringLiteral("0"));
    edtAfsluitprovisie->postEditValue();
    rbTotaal->setChecked(true);
    const QColor verplicht = settingsKleur(EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur());
    for (EuroControlT *edit : {edtAanneemsom, edtMeerwerk, edtRenteverlies})
        kleur(edit, verplicht);
    connect(rbKosten, &QRadioButton::clicked, this, &TfrmNieuwbouwEW::rbKostenClick);
    connect(rbTotaal, &QRadioButton::clicked, this, &TfrmNieuwbouwEW::rbKostenClick);
    connect(btnRun, &QPushButton::clicked, this, &TfrmNieuwbouwEW::btnRunClick);
    rbKostenClick();
}

void TfrmNieuwbouwEW::Activeer()
{
    MarkeerEuroControls(*this);
    edtAanneemsom->setFocus();
}

void TfrmNieuwbouwEW::rbKostenClick()
{
    const QColor knop = palette().color(QPalette::Button);
    const bool kosten = rbKosten->isChecked();
    edtMeerMinder->setReadOnly(kosten);
    kleur(edtMeerMinder, kosten ? knop : palette().color(QPalette::Base));
    edtBehoefte->setReadOnly(!kosten);
    kleur(edtBehoefte,
          kosten ? settingsKleur(EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur()) : knop);
    Herbereken();
}

void TfrmNieuwbouwEW::Herbereken()
{
    const bool kosten = rbKosten->isChecked();
    if (edtAanneemsom->IsEmpty() || edtRenteverlies->IsEmpty() || edtMeerwerk->IsEmpty() ||
        (kosten && edtBehoefte->IsEmpty()))
        return;
    const double totaal = edtAanneemsom->Value() + edtMeerwerk->Value() + edtRenteverlies->Value() +
                          edtNotariskostenHypotheek->Value() + edtOverigeAankoopkosten->Value() +
                          edtFinanKosten->Value();
    if (kosten)
        edtMeerMinder->SetFloatValue(edtBehoefte->Value() - (totaal + edtAfsluitprovisie->Value()));
    else
        edtBehoefte->SetFloatValue(edtMeerMinder->Value() + totaal + edtAfsluitprovisie->Value());
}

QString TfrmNieuwbouwEW::Controleer() const
{
    if (edtFinanKosten->Value() < 0)
        return QStringLiteral("De overige financieringskosten kunnen niet negatief zijn.");
    if (!(edtBehoefte->Value() > 0))
        return QStringLiteral("De totale financieringsbehoefde moet groter zijn dan nul.");
    if (!(edtAanneemsom->Value() > 0))
        return QStringLiteral("De koop-aanneemsom moet groter zijn dan nul.");
    for (const EuroControlT *edit :
         {edtMeerwerk, edtRenteverlies, edtNotariskostenHypotheek, edtOverigeAankoopkosten, edtAfsluitprovisie})
        if (edit->Value() < 0)
            return QStringLiteral("Alleen het veld \"In te brengen/ Extra te lenen\" mag eventueel negatief zijn, "
                                  "alle andere velden moeten positief of nul of leeg zijn.");
    return {};
}

void TfrmNieuwbouwEW::btnRunClick()
{
    Herbereken();
    const QString melding = Controleer();
    if (!melding.isEmpty()) {
        ShowMessageEx(melding);
        return;
    }
    NieuwbouwBedragenT b;
    b.koopsom = edtAanneemsom->Value();
    b.meerwerk = edtMeerwerk->Value();
    b.volumeMeerwerk = 0;
    b.renteverlies = edtRenteverlies->Value();
    b.financieringskosten = edtNotariskostenHypotheek->Value() + edtOverigeAankoopkosten->Value() +
                            edtFinanKosten->Value() + edtAfsluitprovisie->Value();
    b.behoefte = edtBehoefte->Value();
    fToonTabel(b);
}
