#include "tools/calculators/Middelrente.h"

#include "tools/calculators/MarkeerEuroControls.h"
#include "ui/controls/DravelinControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

MiddelrenteCalculationT::MiddelrenteCalculationT(int aNieuweRVP, double aBedragLopendeHypotheek,
                                                 double aBedragVerhoging, double aContractrente, double aNieuweRente,
                                                 int aResterendeRVP)
    : Contractrente(aContractrente), NieuweRente(aNieuweRente)
{
    setNieuweRVP(aNieuweRVP);
    setBedragLopendeHypotheek(aBedragLopendeHypotheek);
    setBedragVerhoging(aBedragVerhoging);
    setResterendeRVP(aResterendeRVP);
}

void MiddelrenteCalculationT::setBedragLopendeHypotheek(double aBedrag)
{
    BedragLopendeHypotheek = std::max(0.0, aBedrag);
}

void MiddelrenteCalculationT::setBedragVerhoging(double aBedrag)
{
    BedragVerhoging = std::max(1.0, aBedrag);
}

void MiddelrenteCalculationT::setNieuweRVP(int aMaanden)
{
    NieuweRVP = std::max(1, aMaanden);
}

void MiddelrenteCalculationT::setResterendeRVP(int aMaanden)
{
    ResterendeRVP = std::max(0, aMaanden);
}

double MiddelrenteCalculationT::getOpslag() const
{
    const double L = BedragLopendeHypotheek;
    return (Contractrente - NieuweRente) * (ResterendeRVP * L) / ((L + BedragVerhoging) * NieuweRVP);
}

double MiddelrenteCalculationT::getMiddelrente() const
{
    return NieuweRente + getOpslag();
}

namespace {

TNumericEdit *middelrenteGetal(QWidget *aOuder, const char *aNaam, int aDecimalen, bool anAlleenLezen = false)
{
    auto *edit = new TNumericEdit(aOuder);
    edit->setObjectName(QLatin1String(aNaam));
    edit->setDecimals(aDecimalen);
    edit->setReadOnly(anAlleenLezen);
    return edit;
}

EuroControlT *middelrenteBedrag(QWidget *aOuder, const char *aNaam)
{
    auto *edit = new EuroControlT(aOuder);
    edit->setObjectName(QLatin1String(aNaam));
    return edit;
}

} // namespace

TfrmMiddelrente::TfrmMiddelrente(QWidget *aParent)
    : KostenToolVensterT(QStringLiteral("frmMiddelrente"), QStringLiteral("Middelrente"), QStringLiteral("S.3"),
                         aParent)
{
    auto *invoer = new QGroupBox(QStringLiteral("Invoer"), this);
    auto *grid = new QGridLayout(invoer);
    edtBedragLopendeHypotheek = middelrenteBedrag(this, "edtBedragLopendeHypotheek");
    rij(grid, 0, QStringLiteral("Restschuld lopende hypotheek:"), edtBedragLopendeHypotheek);
    edtResterendeRVP = middelrenteGetal(this, "edtResterendeRVP", 0);
    rij(grid, 1, QStringLiteral("Resterende RVP:"), edtResterendeRVP, QStringLiteral("maanden"));
    edtContractrente = middelrenteGetal(this, "edtContractrente", 2);
    rij(grid, 2, QStringLiteral("Contractrente:"), edtContractrente, QStringLiteral("%"));
    edtBedragVerhoging = middelrenteBedrag(this, "edtBedragVerhoging");
    rij(grid, 3, QStringLiteral("Bedrag verhoging:"), edtBedragVerhoging);
    edtNieuweRVP = middelrenteGetal(this, "edtNieuweRVP", 0);
    rij(grid, 4, QStringLiteral("Nieuwe RVP:"), edtNieuweRVP, QStringLiteral("maanden"));
    edtNieuweRente = middelrenteGetal(this, "edtNieuweRente", 2);
    rij(grid, 5, QStringLiteral("Nieuwe- of dagrente:"), edtNieuweRente, QStringLiteral("%"));
    inhoud()->addWidget(invoer);
    auto *resultaat = new QGroupBox(QStringLiteral("Resultaat"), this);
    auto *resultaatGrid = new QGridLayout(resultaat);
    edtMiddelrente = middelrenteGetal(this, "edtMiddelrente", 2, true);
    rij(resultaatGrid, 0, QStringLiteral("Middelrente:"), edtMiddelrente, QStringLiteral("%"));
    inhoud()->addWidget(resultaat);

    for (TQDWCustomNumEdit *edit :
         {static_cast<TQDWCustomNumEdit *>(edtBedragLopendeHypotheek), static_cast<TQDWCustomNumEdit *>(edtResterendeRVP),
          static_cast<TQDWCustomNumEdit *>(edtContractrente), static_cast<TQDWCustomNumEdit *>(edtBedragVerhoging),
          static_cast<TQDWCustomNumEdit *>(edtNieuweRVP), static_cast<TQDWCustomNumEdit *>(edtNieuweRente)})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Change(edit); });
}

void TfrmMiddelrente::Activeer()
{
    MarkeerEuroControls(*this);
    Change(nullptr);
    edtBedragLopendeHypotheek->setFocus();
}

void TfrmMiddelrente::Change(QObject *aSender)
{
    MiddelrenteCalculationT &b = fBerekening;
    if (aSender == edtBedragLopendeHypotheek)
        b.setBedragLopendeHypotheek(edtBedragLopendeHypotheek->Value());
    else if (aSender == edtResterendeRVP)
        b.setResterendeRVP(int(std::trunc(edtResterendeRVP->Value())));
    else if (aSender == edtContractrente)
        b.Contractrente = edtContractrente->Value() / 100;
    else if (aSender == edtBedragVerhoging)
        b.setBedragVerhoging(edtBedragVerhoging->Value());
    else if (aSender == edtNieuweRente)
        b.NieuweRente = edtNieuweRente->Value() / 100;
    else if (aSender == edtNieuweRVP)
        b.setNieuweRVP(int(std::trunc(edtNieuweRVP->Value())));

    edtBedragLopendeHypotheek->SetFloatValue(b.BedragLopendeHypotheek);
    edtResterendeRVP->setValue(b.ResterendeRVP);
    edtContractrente->setValue(b.Contractrente * 100);
    edtBedragVerhoging->SetFloatValue(b.BedragVerhoging);
    edtNieuweRVP->setValue(b.NieuweRVP);
    edtNieuweRente->setValue(b.NieuweRente * 100);
    edtMiddelrente->setValue(b.getMiddelrente() * 100);
}
