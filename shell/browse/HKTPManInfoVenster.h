#pragma once

// The windows of the management information: the group choice of the head
// office (TgroepSelectieDlg) and the overview TfrmHKTPManInfo, a page per
// intermediary (or only the total) with its 17 lines and two charts, and
// its printout (PrintManInfo).

#include "shell/browse/HKTPManInfo.h"

#include <QDialog>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTabWidget;
class SaldoGrafiekPlotterT;
class TaartGrafiekPlotterT;

class TgroepSelectieDlg : public QDialog
{
    Q_OBJECT
public:
    TgroepSelectieDlg(const QStringList &aGroepen, QWidget *aParent = nullptr);
    QComboBox *cbGroep() const { return fGroep; }
    QPushButton *btnOK() const { return fOK; }

    // The chosen group's position; none when cancelled or nothing chosen.
    static std::optional<int> Vraag(const QStringList &aGroepen, const std::function<int(QDialog &)> &aToon);

private:
    QComboBox *fGroep;
    QPushButton *fOK;
};

// One page: the lines from top 5 (AddManInfoRegel) and the two charts below.
class HKTPManInfoPaginaT : public QWidget
{
    Q_OBJECT
public:
    HKTPManInfoPaginaT(const HKTPmanagementInfo &anInfo, bool anEuro, QWidget *aParent = nullptr);
    ~HKTPManInfoPaginaT() override;

    // A caption label at left 10 and, with a value, a value label at left
    // 350; a heading (no value) is bold and has 12 pixels more above it.
    void AddManInfoRegel(int &aTop, const QString &aCaption, const std::optional<QString> &aWaarde);

    struct RegelT
    {
        QLabel *caption = nullptr;
        QLabel *waarde = nullptr;
    };
    const QList<RegelT> &Regels() const { return fRegels; }
    QChartView *Taart() const { return fTaart; }
    QChartView *Saldo() const { return fSaldo; }

private:
    QList<RegelT> fRegels;
    QChartView *fTaart = nullptr;
    QChartView *fSaldo = nullptr;
    std::unique_ptr<TaartGrafiekPlotterT> fTaartPlotter;
    std::unique_ptr<SaldoGrafiekPlotterT> fSaldoPlotter;
    std::unique_ptr<HKTPmanagementInfoValueListT> fOffertes;
    std::unique_ptr<HKTPmanagementInfoValueListT> fAanvragen;
};

class TfrmHKTPManInfo : public QDialog
{
    Q_OBJECT
public:
    // Head-office mode: a tab per entry ("Totaal" first); else only the
    // total, without tabs.
    TfrmHKTPManInfo(const QList<HKTPmanagementInfo> &anInfo, bool aHoofdkantoor, KantoorDataT *aKantoor,
                    bool anEuro, QWidget *aParent = nullptr);

    QTabWidget *pcPaginas() const { return fPaginas; }
    QPushButton *btnOK() const { return fOK; }
    QPushButton *btnAfdrukken() const { return fAfdrukken; }
    HKTPManInfoPaginaT *ZichtbarePagina() const;
    bool Hoofdkantoor() const { return fHoofdkantoor; }

    // Prints the shown page on aPrinter (none: the current printer).
    void PrintManInfo(QPrinter *aPrinter = nullptr);

private:
    QTabWidget *fPaginas = nullptr;
    HKTPManInfoPaginaT *fEnige = nullptr;
    QPushButton *fOK;
    QPushButton *fAfdrukken;
    bool fHoofdkantoor;
};
