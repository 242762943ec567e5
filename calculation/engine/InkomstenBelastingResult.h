#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The income-tax result of one calculation year: what the income-tax
// post-processor of a run fills in, and what result pages and report tables
// read. Plain records; every amount is in euros for the whole year.

// A named correction of the box-1 income, in whole euros.
struct Box1CorrectieT
{
    QString naam;
    int bedrag = 0;

    bool operator==(const Box1CorrectieT &) const = default;
};

// One person's income tax of one year.
struct InkomstenBelastingPersoonlijkResultT
{
    // Box 1.
    double belastbaarInkomen = 0.0; // taxable income
    double belastingvrijeSom = 0.0; // tax-free amount
    double belastbareSom = 0.0;     // taxable amount
    double inkomenTarief45 = 0.0;   // income at the special 45 % rate
    double inkomenTarief20 = 0.0;   // income at the special 20 % rate
    double belastingBox1 = 0.0;     // box-1 tax levied
    QList<Box1CorrectieT> box1Correcties;

    // Tax credits.
    double algemeneHeffingskorting = 0.0;
    double arbeidskorting = 0.0;
    double werkbonus = 0.0;
    double inkomensafhankelijkeCombinatiekorting = 0.0;
    double kindgebondenBudget = 0.0;
    double ouderenkorting = 0.0;
    double aanvullendeOuderenkorting = 0.0;
    double alleenstaandeOuderenkorting1 = 0.0; // the single elderly credit, first part
    double alleenstaandeOuderenkorting2 = 0.0; // and second part
    double kortingMaatschappelijkeBeleggingen = 0.0;
    double kortingDurfkapitaal = 0.0;

    // Box 2.
    double inkomenBox2 = 0.0;
    double belastingBox2 = 0.0;

    // Box 3.
    double belastVermogen = 0.0; // taxed assets
    double belastingBox3 = 0.0;
    double heffingvrijVermogen = 0.0;             // the general exemption
    double vrijstellingKapitaalverzekering = 0.0; // capital insurance from before 14-09-1999
    double vrijstellingMaatschappelijkeBeleggingen = 0.0;
    double vrijstellingDurfkapitaal = 0.0;
    double vrijstellingOndernemingssparen = 0.0; // business savings
    double vrijstellingKinderen = 0.0;
    double ouderentoeslag = 0.0;  // the elderly supplement
    double schuldendrempel = 0.0; // the box-3 debt threshold

    // Inheritance tax, with the lines that explain it.
    double erfbelasting = 0.0;
    QStringList erfbelastingToelichting;

    // The total income tax of the year as the tax calculator settles it
    // (the levies of the three boxes less the credits it could use).
    double totaal = 0.0;

    // The sum of the credits above, both parts of the single elderly credit
    // included.
    double getHeffingskortingen() const;
    // The parts of the total levied outside box 1 (box 2 and box 3), so that
    // total − components is the box-1 tax after the credits; the result
    // engine divides that by the gross income to get a person's tax rate.
    double getSomComponenten() const;
    // The three levies less the credits, as the report tables show it.
    double getNettoBelasting() const;

    bool operator==(const InkomstenBelastingPersoonlijkResultT &) const = default;
};

// The household's income tax of one year.
struct InkomstenBelastingenResultT
{
    InkomstenBelastingPersoonlijkResultT client;
    InkomstenBelastingPersoonlijkResultT partner;
    // The client's share, in whole percent, of the joint (non-personal)
    // income components and deductions; the partner carries the rest. All
    // of it is the client's until the tax calculator divides it.
    int fiscaleVerdeling = 100;
    // Of a couple one of whom died in an earlier year: who died (0 the
    // client, 1 the partner). The survivor has inherited that person's share
    // of what they owned together, box 3 included; -1 while both are taxed.
    int overledene = -1;

    bool operator==(const InkomstenBelastingenResultT &) const = default;
};
