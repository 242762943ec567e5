#include "tools/calculators/CourtageTaxatiekosten.h"

#include "tools/calculators/MarkeerEuroControls.h"
#include "ui/controls/DravelinControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

const char *const kKolommen[] = {"NVM", "LMV", "VBO", "Zelf"};

EuroControlT *maakEdit(QWidget *aOuder, const QString &aNaam, bool aAlleenLezen)
{
    auto *edit = new EuroControlT(aOuder);
    edit->setObjectName(aNaam);
    edit->setReadOnly(aAlleenLezen);
    edit->setShowCalculator(!aAlleenLezen);
    return edit;
}

} // namespace

TfrmCourtageTaxatiekosten::TfrmCourtageTaxatiekosten(QWidget *aParent)
    : KostenToolVensterT(QStringLiteral("frmCourtageTaxatiekosten"), QStringLiteral("Courtage en Taxatiekosten"),
                         QStringLiteral("S.4"), aParent)
{
    auto *invoer = new QGridLayout;
    edtKoopAanneemsom = maakEdit(this, QStringLiteral("edtKoopAanneemsom"), false);
    edtVVW = maakEdit(this, QStringLiteral("edtVVW"), false);
    rij(invoer, 0, QStringLiteral("Koop/aanneemsom:"), edtKoopAanneemsom);
    rij(invoer, 1, QStringLiteral("Vrije-verkoopwaarde:"), edtVVW);
    inhoud()->addLayout(invoer);

    auto groep = [this](const QString &aTitel, const QString &aVoorvoegsel, std::array<EuroControlT *, 4> &aEdits) {
        auto *box = new QGroupBox(aTitel, this);
        auto *grid = new QGridLayout(box);
        for (int k = 0; k < 4; ++k) {
            aEdits[k] = maakEdit(box, aVoorvoegsel + QLatin1String(kKolommen[k]), true);
            rij(grid, k, QLatin1String(kKolommen[k]) + QLatin1Char(':'), aEdits[k]);
        }
        inhoud()->addWidget(box);
    };
    groep(QStringLiteral("Resultaat - courtage"), QStringLiteral("edtCourtage"), edtCourtage);
    groep(QStringLiteral("Resultaat - taxatiekosten"), QStringLiteral("edtTaxatiekosten"), edtTaxatiekosten);

    for (EuroControlT *edit : {edtKoopAanneemsom, edtVVW})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Change(edit); });
    Change(nullptr);
}

void TfrmCourtageTaxatiekosten::Activeer()
{
    MarkeerEuroControls(*this);
    Change(nullptr);
    edtKoopAanneemsom->setFocus();
}

void TfrmCourtageTaxatiekosten::Change(QObject *aSender)
{
    if (aSender == edtKoopAanneemsom)
        fCourtage.setBedrag(edtKoopAanneemsom->Value());
    else if (aSender == edtVVW)
        fTaxatiekosten.setBedrag(edtVVW->Value());
    for (int k = 0; k < 4; ++k) {
        edtCourtage[k]->SetFloatValue(fCourtage.getUitkomst(k));
        edtTaxatiekosten[k]->SetFloatValue(fTaxatiekosten.getUitkomst(k));
    }
    edtKoopAanneemsom->SetFloatValue(fCourtage.getBedrag());
    edtVVW->SetFloatValue(fTaxatiekosten.getBedrag());
}
