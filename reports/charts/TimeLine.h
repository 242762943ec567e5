#pragma once

// The time-line control the report's life time line is drawn on, and the
// plain form that carries it. The control holds what the picture is drawn
// with: the range of dates (limits and the visible part), the divisions and
// their label format, the fonts, the fills of the background, the bar, the
// sections and the indicators, and the sections and indicators themselves.
// It draws offscreen, onto an image of its own size.
//
// The form's design settings are the defaults of a new control; the
// report's drawer (TimeLineFRT) changes some of them before it draws.

#include "core/base/Types.h"
#include "ui/controls/FormQDWCustom.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QImage;
class QPainter;
class QPushButton;
class QRect;

// A fill: a vertical gradient from kleur to kleurTot (an invalid kleur: no
// fill), with a mirror gradient for its lower half when spiegel is valid,
// and a border.
struct TimeLineFillT
{
    QColor kleur;
    QColor kleurTot;
    QColor spiegel;
    QColor spiegelTot;
    QColor rand;
    int randBreedte = 1;
    int opaciteit = 255;
    int opaciteitTot = 255;
};

// A period drawn on the bar.
struct TimeLineSectionT
{
    TDateTime van = 0.0;
    TDateTime tot = 0.0;
    QString caption;
};

// One mark on the bar.
struct TimeLineIndicatorT
{
    QString annotatie;
    int soort = 0;
    TDateTime positie = 0.0;
    QColor kleur;
    // Triangle up with its annotation above the bar; else down and below.
    bool boven = true;
};

class TimeLineT
{
public:
    static constexpr int kRand = 20;     // room left and right of the bar
    static constexpr int kDriehoek = 10; // height of a mark's triangle

    TimeLineT();

    int breedte = 695;
    int hoogte = 406;
    // The middle of the bar, from the top.
    int VerticalMargin = 406 / 2;
    int balkHoogte = 15;

    // The limits and the visible part of the range.
    TDateTime MinimumRange;
    TDateTime MaximumRange;
    TDateTime RangeFrom;
    TDateTime RangeTo;
    bool zoomen = false;
    bool scrollen = false;
    bool deelsZoomen = false;
    bool autoScrollen = false;
    int Divisions = 10;
    int SubDivisions = 0;
    QString DivisionFormat = QStringLiteral("yyyy");
    QString SubDivisionFormat = QStringLiteral("hh:nn:ss");
    QFont divisieFont;
    QFont subDivisieFont;
    QFont annotatieFont;
    QFont sectieFont;
    TimeLineFillT achtergrond;
    TimeLineFillT balk;
    TimeLineFillT sectie;
    TimeLineFillT indicator;
    QColor annotatieKleur;
    TimeLineFillT hint;

    std::vector<TimeLineSectionT> sections;
    std::vector<TimeLineIndicatorT> indicators;

    // Where a date is drawn across.
    int XVan(TDateTime aDatum) const;
    int BalkBoven() const { return VerticalMargin - balkHoogte / 2; }
    // The label of a division at a date, in DivisionFormat.
    QString DivisieTekst(TDateTime aDatum) const;
    // Draws the control at its own size on a transparent image.
    QImage Render() const;

private:
    void tekenFill(QPainter &aPainter, const QRect &aVlak, const TimeLineFillT &aFill) const;
    void tekenDivisies(QPainter &aPainter, const QRect &aBalk) const;
    void tekenIndicatoren(QPainter &aPainter, const QRect &aBalk) const;
};

// The form of the time line (caption "frmTimeLine", 695 x 406): the control
// TimeLine and a button without a task. It is never shown; the report makes
// it to draw on its control.
class TfrmTimeLine : public TfrmQDWCustom
{
    Q_OBJECT
public:
    explicit TfrmTimeLine(QWidget *aParent = nullptr);

    TimeLineT TimeLine;
    QPushButton *Button1 = nullptr;
};
