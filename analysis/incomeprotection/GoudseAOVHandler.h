#pragma once

// De Goudse's housing income-protection insurance ("Goudse Hypotheek AOV",
// product 1): disability only, priced by occupation class, age, end age
// (Looptijd holds the end age), the benefit threshold and options from its
// own tables; the single premium is the yearly premium over the years to
// the end age, discounted with a survival table and an interest rate.
//
// The tables are shipped files made by scripts/tarieftabellen.cpp:
// "goudse-aov.tarief" (the tariff by entry age 20..63 and end age, the
// survival table) and "goudse-beroepen.tabel" (the occupations with their
// end-age group and class). The insurer's own tables in the same form
// replace them without a change of the program.

#include "analysis/incomeprotection/AOVHandler.h"
#include "insurers/TariefTabel.h"

#include <QString>

#include <optional>
#include <vector>

class GoudseAOVTabellenT
{
public:
    struct BeroepT
    {
        QString naam;
        QString groep;  // end-age group, a digit 0..9
        QString klasse; // occupation class, a digit 0..5; may be empty
    };

    // The shipped tables, read on first use.
    static const GoudseAOVTabellenT &programma();
    // From the texts of the two files.
    static GoudseAOVTabellenT lees(const QString &aTarief, const QString &aBeroepen);

    const std::vector<BeroepT> &beroepen() const { return fBeroepen; }
    // The row of the first occupation of that exact name; -1 when none.
    int beroepIndex(const QString &aNaam) const;
    // The highest end age an occupation may insure (99 for an occupation
    // the table lacks or a group outside 0..9).
    int hoogsteEindleeftijd(const QString &aBeroep) const;
    // The yearly premium per 1,000 of yearly amount at an entry age and an
    // end-age column 0..6; none outside the table.
    std::optional<double> tarief(int aLeeftijd, int aKolom) const;
    // l(x); none outside the table.
    std::optional<double> levenden(int aLeeftijd) const;
    // What was wrong with the files; empty when read whole.
    const QString &fouten() const { return fFouten; }

    // The end ages of the tariff's columns.
    static const std::vector<int> &eindleeftijden();

private:
    std::vector<BeroepT> fBeroepen;
    TariefTabelT fTarief;
    TariefTabelT fLevenden;
    QString fFouten;
};

class GoudseAOVHandlerT : public AOVHandlerT
{
public:
    // aTabellen outlives the handler.
    explicit GoudseAOVHandlerT(const GoudseAOVTabellenT &aTabellen = GoudseAOVTabellenT::programma());

    // 3 -> 1, 5 -> 2, any other -> 0.
    int GetKeuzePositie(int aJaren) const override;
    // The occupation's row; an empty text looks up BeroepUitInkomen.
    int GetBeroepIndex(const QString &aBeroep) const override;

    // The yearly premium, or the premium per payment term when
    // PeriodiekeBetaling; with aAfronden rounded to one decimal (halves to
    // even) and raised for a contract of 1 or 3 years. On a refusal the
    // premium is 0 and aFout says why.
    void BerekenPremieGoudse(double &aPremie, bool aAfronden, QString &aFout) const;
    // The single premium of the disability cover (whole euros); the other
    // two are 0.
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;

private:
    // The class of the chosen occupation; none (with the reason) when the
    // table lacks it or holds no number.
    std::optional<int> beroepsklasse(QString &aFout) const;

    const GoudseAOVTabellenT &fTabellen;
};
