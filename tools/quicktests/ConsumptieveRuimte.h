#pragma once

// The consumptive-mortgage quick test without its window: how much a
// household can borrow in box 3 on its income, after an existing box-1
// mortgage and its credits.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct ConsumptieveWaardenT
{
    std::optional<double> inkomenClient; // yearly
    std::optional<double> inkomenPartner;
    std::optional<double> alimentatieClient; // paid per month
    std::optional<double> alimentatiePartner;
    std::optional<double> doorlopend; // household's revolving-credit limits
    std::optional<double> aflopend;   // household's instalment credits at the start
    bool aowClient = false;
    bool aowPartner = false;
    bool heeftPartner = false;
    QString looptijd = QStringLiteral("30"); // years, as typed
    QString rente;                           // the test rate as typed
    std::optional<double> box1;              // an existing box-1 mortgage
    QString renteBox1;                       // its test rate as typed

    bool operator==(const ConsumptieveWaardenT &) const = default;
};

// The general housing-cost ratio (BlackboxMaximaalT::getWoonquote) for the
// state-pension flag, the flag cleared for a partner without income, the
// partner flag, the test income and the test rate.
using WoonquoteBronT =
    std::function<double(bool aNaAOW, bool aMetVerhoging, bool aMetPartner, double aToetsinkomen, double aToetsrente)>;

struct ConsumptieveOmgevingT
{
    std::function<double()> kapitaalrente;
    WoonquoteBronT woonquote;
    std::function<double(int anId, double aDefault)> waarde; // numbered values
};

struct ConsumptieveUitkomstT
{
    double toetsinkomen = 0;
    bool aow = false;         // the state-pension flag that picked the table
    double toetsrente = 0;    // percent
    double woonquote = 0;     // housing-cost percentage
    double box1Rente = 0;     // percent; 0 without a box-1 mortgage
    double jaarruimte = 0;    // yearly room after the box-1 payment and the credits
    double resultaat = 0;     // the box-3 loan in whole euros, never below 0
};

// Steps 1 to 7 of "Berekenen". A rate that cannot be read, is empty or lies
// below 1 counts as the capital rate.
ConsumptieveUitkomstT BerekenConsumptieveRuimte(const ConsumptieveWaardenT &aWaarden,
                                                const ConsumptieveOmgevingT &anOmgeving = {});

// The validation "Berekenen" runs first: the messages in the order shown;
// with looptijdNaar30 the dialog puts "30" into the term.
struct ConsumptieveControleT
{
    bool ok = true;
    QStringList meldingen;
    bool looptijdNaar30 = false;
};
ConsumptieveControleT ControleerConsumptief(const ConsumptieveWaardenT &aWaarden);
