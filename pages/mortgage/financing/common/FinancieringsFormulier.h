#pragma once

// The building blocks the forms of the situation pages share: amount
// fields in euros, rows, check boxes, results, groups and buttons placed in
// a group's grid.

#include "pages/support/PageFormBuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace financieringsformulier {

inline PageControlSpecT bedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    spec.currency = true;
    return spec;
}

inline PageRowSpecT rij(const QString &aCaption, PageControlSpecT aControl,
                        const QString &anInfo = {}, const QString &anEenheid = {})
{
    return {aCaption, std::move(aControl), {}, anEenheid, anInfo};
}

inline PageRowSpecT vinkje(const QString &aNaam, const QString &aTekst, const QString &anInfo = {})
{
    PageControlSpecT spec{PageControlKindT::Check, aNaam};
    spec.text = aTekst;
    return {QString(), spec, {}, {}, anInfo};
}

inline PageRowSpecT uitkomst(const QString &aCaption, const QString &aNaam,
                             const QString &anInfo = {})
{
    return {aCaption, {PageControlKindT::Value, aNaam, 140}, {}, {}, anInfo};
}

inline PageGroupSpecT groep(const QString &aNaam, const QString &aCaption,
                            QList<PageRowSpecT> aRijen)
{
    PageGroupSpecT g;
    g.name = aNaam;
    g.caption = aCaption;
    g.rows = std::move(aRijen);
    return g;
}

// The financing costs' group: its amounts in one format, to the cent, as the
// fees in it are computed (the NHG fee, the advice fee); a block that mixed
// "€ 1.754,39" with "€ 764" would read as two kinds of figures.
inline constexpr int kKostenDecimalen = 2;
inline PageGroupSpecT kostenGroep(const QString &aNaam, const QString &aCaption, QList<PageRowSpecT> aRijen)
{
    for (PageRowSpecT &r : aRijen)
        if (r.control.kind == PageControlKindT::Amount && r.control.currency)
            r.control.decimals = kKostenDecimalen;
    return groep(aNaam, aCaption, std::move(aRijen));
}

// The sections the situation pages share.

// The one-off deposits under NHG.
inline PageGroupSpecT stortingGroep()
{
    return groep(QStringLiteral("grpbxNHGEenmaligePremieStorting"),
                 QStringLiteral(" Eenmalige (premie)storting levensverzekering / beleggingsrekening "),
                 {rij(QStringLiteral("Meegefinancieerde storting"), bedrag(QStringLiteral("edtNHGStortingMeeFin"))),
                  rij(QStringLiteral("Storting uit eigen geld"), bedrag(QStringLiteral("edtNHGStortingEigenGeld")))});
}

// Under the NHG fee: why the loan cannot get NHG, in words (empty while it can).
inline PageRowSpecT nhgMelding()
{
    return {QString(), {PageControlKindT::Value, QStringLiteral("lblNHGMelding"), 420}, {}, {}, {}};
}

// The financing costs from the valuation to the registration: the
// valuation with its tool, NHG with its help and fee, the other costs, the
// home AOV lump sum and the registration.
inline QList<PageRowSpecT> taxatieTotInschrijving()
{
    return {rij(QStringLiteral("Taxatiekosten:"), bedrag(QStringLiteral("edtTaxatiekosten")),
                QStringLiteral("btnTaxatiekosten")),
            vinkje(QStringLiteral("chckbxNHG"), QStringLiteral("NHG:"), QStringLiteral("btnNHGhelp")),
            rij(QStringLiteral("Borgtochtprovisie NHG:"), bedrag(QStringLiteral("edtBorgtochtprovisieNHG"), 2)),
            nhgMelding(),
            rij(QStringLiteral("Overige financieringskosten:"),
                bedrag(QStringLiteral("edtOverigeFinancieringskosten"))),
            rij(QStringLiteral("Koopsom woon AOV:"), bedrag(QStringLiteral("edtKoopsomWoonAOV"))),
            rij(QStringLiteral("Hypothecaire inschrijving:"), bedrag(QStringLiteral("edtHypothecaireinschrijving")))};
}

// The row below the last of a group's grid.
inline int volgendeRij(QGroupBox *aGroep)
{
    auto *grid = qobject_cast<QGridLayout *>(aGroep->layout());
    return grid ? grid->rowCount() : 0;
}

// A button in the group's grid at the row and column given.
inline QPushButton *knop(QGroupBox *aGroep, const QString &aNaam, const QString &aTekst, int aRij,
                         int aKolom)
{
    auto *knop = new QPushButton(aTekst, aGroep);
    knop->setObjectName(aNaam);
    if (auto *grid = qobject_cast<QGridLayout *>(aGroep->layout()))
        grid->addWidget(knop, aRij, aKolom, Qt::AlignLeft);
    return knop;
}

} // namespace financieringsformulier
