#pragma once

// The two year windows of the scenario results: the year overview "JR.1"
// (one run: its capital, income/expenses and tax tables and five charts) and
// the year comparison (the three tables with one column per run). Both have
// the table tabs, the year slider from this year to 35 years on with the
// read-only year beside it, "Afdrukken", "Sluiten" and the office logo.
// The controllers (ResultaatJaarOverzicht.h) bring them to life.

#include "ui/controls/BaseForm.h"

#include <QString>

#include <functional>

class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;
class QWidget;

class TResultaatJaarFormBase : public TbaseForm
{
    Q_OBJECT
public:
    static constexpr int kRijHoogte = 13;
    static constexpr int kGridFont = 8;
    static const QString kGeenGrafiek;

    explicit TResultaatJaarFormBase(const QString &aCaption, QWidget *aParent = nullptr);

    QTabWidget *pgctrl = nullptr;
    QWidget *tbshtVermogen = nullptr;
    QWidget *tbshtInkomstenUitgaven = nullptr;
    QWidget *tbshtBelasting = nullptr;
    QTableWidget *grdVermogenOverzicht = nullptr;
    QTableWidget *grdInkomstenUitgavenOverzicht = nullptr;
    QTableWidget *grdBelastingOverzicht = nullptr;
    // Under the tax overview of fiscal partners: why their box-III exemption
    // and debt threshold may differ from one year to the next.
    QLabel *lblBox3Verdeling = nullptr;
    static const QString kBox3Verdeling;
    QSlider *cxTrackBar1 = nullptr;
    QLineEdit *jaarEdit = nullptr;
    QPushButton *ButtonPrint = nullptr;
    QPushButton *ButtonClose = nullptr;
    QLabel *logo = nullptr;

    // Called after every resize of the window.
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent *anEvent) override;
    // A tab with a grid of 1 fixed row, row height 13 and font size 8.
    QWidget *voegGridTabToe(const char *aTabNaam, const QString &aCaption, const char *aGridNaam, QTableWidget *&aGrid);
};

// "Jaaroverzicht": stays on top, may be maximised, at least 400 x 200.
class TResultaatJaarOverzichtForm : public TResultaatJaarFormBase
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 6060;
    explicit TResultaatJaarOverzichtForm(QWidget *aParent = nullptr);

    QWidget *tbshtInkomstengrafiek = nullptr;
    QWidget *tbshtUitgavenGrafiek = nullptr;
    QWidget *tbshtBezitgrafiek = nullptr;
    QWidget *tbshtSchuldGrafiek = nullptr;
    QWidget *tbshtVermogenGrafiek = nullptr;
    QChartView *chrtInkomsten = nullptr;
    QChartView *chrtUitgaven = nullptr;
    QChartView *chrtBezit = nullptr;
    QChartView *chrtSchuld = nullptr;
    QChartView *chrtVermogen = nullptr;

    // The chart on a chart tab; none on a table tab.
    QChartView *grafiekOp(QWidget *aTab) const;
    // Shows the chart or, when it has nothing to show, the label
    // "Er zijn geen gegevens beschikbaar om de grafiek te tonen.".
    void toonGrafiek(QChartView *aGrafiek, bool aHeeftGegevens);
};

// "Resultaat jaarvergelijkingen".
class TResultaatJaarVergelijkenForm : public TResultaatJaarFormBase
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 6095;
    explicit TResultaatJaarVergelijkenForm(QWidget *aParent = nullptr);
};
