#include "tools/calculators/SpecEigenInbreng.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelVermogen.h"
#include "tools/calculators/MarkeerEuroControls.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLineEdit *alleenLezen(QWidget *aOuder, const QString &aNaam)
{
    auto *edit = new QLineEdit(aOuder);
    edit->setObjectName(aNaam);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// Wide enough for a balance of millions with its cents, so that a balance
// reads whole however long the account's name beside it is (the name
// wraps, the amount is never cut to "2.500" of "€ 32.500").
void bedragBreed(QLineEdit *anEdit)
{
    constexpr int kMarge = 16;
    anEdit->setMinimumWidth(anEdit->fontMetrics().horizontalAdvance(QStringLiteral("€ 9.999.999,99")) + kMarge);
}

} // namespace

QString SpecBedragTekst(double aBedrag)
{
    // As the adviser's own amount beside it reads ("€ 10.000"); cents kept,
    // so that an amount is checked against the balance to the cent.
    return FormatBedragAlsNodigCenten(aBedrag, true);
}

double SpecBedragWaarde(const QString &aTekst)
{
    return BedragUitTekst(aTekst);
}

TfrmSpecEigenInbreng::TfrmSpecEigenInbreng(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmSpecEigenInbreng"));
    setWindowTitle(QStringLiteral("Specificatie Eigen Inbreng"));
    auto *hoofd = new QVBoxLayout(this);

    auto *lijst = new QWidget;
    fRegelLayout = new QVBoxLayout(lijst);
    fRegelLayout->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrRegels"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(lijst);
    scroll->setMinimumSize(520, 200);
    hoofd->addWidget(scroll);

    auto *totalen = new QGridLayout;
    edtGebruiktOverig = alleenLezen(this, QStringLiteral("edtGebruiktOverig"));
    edtInbrengTotaal = alleenLezen(this, QStringLiteral("edtInbrengTotaal"));
    edtGebruikHier = new EuroControlT(this);
    edtGebruikHier->setObjectName(QStringLiteral("edtGebruikHier"));
    edtInbreng0 = alleenLezen(this, QStringLiteral("edtInbreng0"));
    const std::pair<const char *, QWidget *> rijen[] = {
        {"Reeds gebruikt voor andere doeleinden", edtGebruiktOverig},
        {"Totaal beschikbaar uit reserves", edtInbrengTotaal},
        {"Ik gebruik voor deze post", edtGebruikHier},
        {"Rekening Courant", edtInbreng0},
    };
    int r = 0;
    for (const auto &[tekst, control] : rijen) {
        totalen->addWidget(new QLabel(QString::fromUtf8(tekst)), r, 0);
        totalen->addWidget(control, r++, 1);
    }
    hoofd->addLayout(totalen);
    lblError = new QLabel(this);
    lblError->setObjectName(QStringLiteral("lblError"));
    lblError->setStyleSheet(QStringLiteral("color: red"));
    lblError->setWordWrap(true);
    hoofd->addWidget(lblError);
    lblRekeningCourant = new QLabel(this);
    lblRekeningCourant->setObjectName(QStringLiteral("lblRekeningCourant"));
    lblRekeningCourant->setWordWrap(true);
    hoofd->addWidget(lblRekeningCourant);

    auto *knoppen = new QHBoxLayout;
    auto *code = new QLabel(QStringLiteral("S.10"), this);
    code->setObjectName(QStringLiteral("lblPaginaNummer"));
    knoppen->addWidget(code);
    knoppen->addStretch();
    btnRefresh = new QPushButton(QStringLiteral("Vernieuwen"), this);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QStringLiteral("Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *knop : {btnRefresh, btnOk, btnCancel})
        knoppen->addWidget(knop);
    hoofd->addLayout(knoppen);
    connect(btnRefresh, &QPushButton::clicked, this, &TfrmSpecEigenInbreng::WerkTotalenBij);
    connect(btnOk, &QPushButton::clicked, this, &TfrmSpecEigenInbreng::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtGebruikHier, &QLineEdit::textEdited, this, [this] {
        fGebruikHierGetypt = true;
        WerkTotalenBij();
    });
}

TfrmSpecEigenInbreng::RegelT &TfrmSpecEigenInbreng::VoegRegelToe(const QString &aOmschrijving, double aSaldo,
                                                                 double aInbreng, AnalyseHuidigVermogenDataT *anItem)
{
    const int n = int(fRegels.size()) + 1;
    auto *rij = new QWidget;
    auto *layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    RegelT regel;
    regel.item = anItem;
    regel.lblTegoed = new QLabel(QStringLiteral("Uit het tegoed \"") + aOmschrijving + QStringLiteral("\" "), rij);
    regel.lblTegoed->setObjectName(QStringLiteral("lblTegoed%1").arg(n));
    regel.lblTegoed->setWordWrap(true);
    regel.edtTegoed = alleenLezen(rij, QStringLiteral("edtTegoed%1").arg(n));
    bedragBreed(regel.edtTegoed);
    regel.edtTegoed->setText(SpecBedragTekst(aSaldo));
    regel.lblInbreng = new QLabel(QStringLiteral("gebruik ik"), rij);
    regel.lblInbreng->setObjectName(QStringLiteral("lblInbreng%1").arg(n));
    regel.edtInbreng = new EuroControlT(rij);
    regel.edtInbreng->setObjectName(QStringLiteral("edtInbreng%1").arg(n));
    regel.edtInbreng->SetFloatValue(aInbreng);
    layout->addWidget(regel.lblTegoed, 1);
    layout->addWidget(regel.edtTegoed);
    layout->addWidget(regel.lblInbreng);
    layout->addWidget(regel.edtInbreng);
    fRegelLayout->insertWidget(fRegelLayout->count() - 1, rij);
    connect(regel.edtInbreng, &QLineEdit::textEdited, this, &TfrmSpecEigenInbreng::WerkTotalenBij);
    fRegels.push_back(regel);
    return fRegels.back();
}

double TfrmSpecEigenInbreng::TotaalInbreng() const
{
    double totaal = 0;
    for (const RegelT &r : fRegels)
        totaal += r.edtInbreng->Value();
    return totaal;
}

bool TfrmSpecEigenInbreng::ControleerRegel(int anIndex, bool aFocus)
{
    const RegelT &r = fRegels.at(std::size_t(anIndex));
    const double bedrag = r.edtInbreng->Value();
    if (bedrag >= 0 && SpecBedragWaarde(r.edtTegoed->text()) >= bedrag)
        return true;
    lblError->setText(QStringLiteral("het in te brengen bedrag ") + r.lblTegoed->text() +
                      QStringLiteral(" moet tussen ") + SpecBedragTekst(0) + QStringLiteral(" en ") + r.edtTegoed->text() + QStringLiteral(" liggen"));
    if (aFocus)
        r.edtInbreng->setFocus();
    return false;
}

const QString TfrmSpecEigenInbreng::kGeenTegoeden = QStringLiteral(
    "Er zijn geen tegoeden beschikbaar. Spaargeld en andere tegoeden voert u in op het tabblad \"Vermogen\" van de huidige situatie.");

bool TfrmSpecEigenInbreng::ControleerInbreng(bool aFocus)
{
    if (!HeeftTegoeden()) {
        // Said with where the savings are entered: the adviser who finds
        // none here looks for them on this road otherwise.
        lblError->setText(kGeenTegoeden);
        return true;
    }
    lblError->clear();
    for (int k = 0; k < int(fRegels.size()); ++k)
        if (!ControleerRegel(k, aFocus))
            return false;
    return true;
}

double TfrmSpecEigenInbreng::TotaalTegoeden() const
{
    double totaal = 0;
    for (const RegelT &r : fRegels)
        totaal += SpecBedragWaarde(r.edtTegoed->text());
    return totaal;
}

void TfrmSpecEigenInbreng::WerkTotalenBij()
{
    if (!ControleerInbreng(false))
        return;
    const double overig = SpecBedragWaarde(edtGebruiktOverig->text());
    const double beschikbaar = TotaalInbreng() - overig;
    const double uitReserves = std::max(0.0, beschikbaar);
    if (!fGebruikHierGetypt) {
        const double hier = edtGebruikHier->Value();
        if (fVorigBeschikbaar && uitReserves != *fVorigBeschikbaar)
            edtGebruikHier->SetFloatValue(hier == *fVorigBeschikbaar ? uitReserves : std::max(hier, uitReserves));
        else if (!fVorigBeschikbaar && hier == 0 && uitReserves > 0)
            // Parts chosen before and no own money yet for this post: the
            // chosen parts are this post's, as they were meant.
            edtGebruikHier->SetFloatValue(uitReserves);
    }
    fVorigBeschikbaar = uitReserves;
    // What the balances can give this post, whether or not a part of them
    // is chosen yet: the adviser sees at once what there is to choose from.
    const double uitTegoeden = std::max(0.0, TotaalTegoeden() - overig);
    edtInbrengTotaal->setText(SpecBedragTekst(uitTegoeden));
    const double rest = beschikbaar - edtGebruikHier->Value();
    edtInbreng0->setText(SpecBedragTekst(std::max(-rest, 0.0)));
    // Own money beyond the reserves is allowed; the adviser reads where it
    // then comes from, and how to take it from a balance that could give it.
    lblRekeningCourant->setText(rest >= 0 ? QString()
                                          : RekeningCourantTekst(-rest, uitTegoeden > std::max(0.0, beschikbaar)));
}

QString RekeningCourantTekst(double aBedrag, bool aTegoedenVrij)
{
    QString tekst = FormatBedragKaal(aBedrag, true) +
                    QStringLiteral(" van deze inbreng komt niet uit de tegoeden in de inventarisatie: dat deel moet van de "
                                   "rekening-courant komen.");
    if (aTegoedenVrij)
        tekst += QStringLiteral(" Komt het uit een tegoed hierboven, vul dan bij dat tegoed achter \"gebruik ik\" in "
                                "hoeveel u ervan gebruikt.");
    return tekst;
}

void TfrmSpecEigenInbreng::accept()
{
    if (!ControleerInbreng())
        return;
    QDialog::accept();
}

void TfrmSpecEigenInbreng::showEvent(QShowEvent *anEvent)
{
    QDialog::showEvent(anEvent);
    if (!anEvent->spontaneous()) {
        MarkeerEuroControls(*this);
        WerkTotalenBij();
    }
}

double ToonSpecificatieEigenInbreng(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                                    const HypotheekBerekeningItemDataT &aBerekening, double aHuidig)
{
    TfrmSpecEigenInbreng dialoog;
    const std::pair<AnalyseHuidigVermogenArrayFieldT *, int> lijsten[] = {
        {&aVoorzieningen.BestaandeSpaartegoeden, aVoorzieningen.AantalBestaandeSpaartegoeden.getValue()},
        {&aVoorzieningen.BestaandeAandelentegoeden, aVoorzieningen.AantalBestaandeAandelentegoeden.getValue()},
    };
    for (const auto &[lijst, aantal] : lijsten)
        for (int k = 0; k < std::min(aantal, lijst->getCount()); ++k) {
            AnalyseHuidigVermogenDataT &item = lijst->getItems(k);
            if (item.HuidigeWaarde.getValue() > 0)
                dialoog.VoegRegelToe(item.Omschrijving.getValue(), item.HuidigeWaarde.getValue(),
                                     item.DeelVerlagenHypo.getValue(), &item);
        }
    dialoog.edtGebruiktOverig->setText(SpecBedragTekst(GebruiktEigenGeld(aBerekening) - aHuidig));
    dialoog.edtGebruikHier->SetFloatValue(aHuidig);
    dialoog.WerkTotalenBij();
    if (GetFormRunner().run(dialoog) != QDialog::Accepted)
        return aHuidig;
    for (const TfrmSpecEigenInbreng::RegelT &r : dialoog.KoppelInbrengRegels())
        if (r.item && !r.edtInbreng->IsEmpty() && r.edtInbreng->Value() >= 0)
            r.item->DeelVerlagenHypo.setValue(r.edtInbreng->Value());
    return dialoog.edtGebruikHier->Value();
}
