#pragma once

// The panels of the tab "Productgerelateerde kenmerken" of page M.1, built
// from the option tables (MaximaalKenmerken.h): one group box per panel, one
// line per option (the check box, or a caption with its choice or amount,
// and the label of its rate effect), the total under it. The product model
// of "ZLBV" adds its five labels, the Argenta panel its explanation, the
// table of savings discounts and the information link. Every panel starts
// hidden; options the adviser does not set are hidden for good.

#include <QString>

#include <map>
#include <vector>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QWidget;
struct QMetaObject;

class MaximaalKenmerkWidgetsT
{
public:
    // The widget of that name (panel, option, label); none when absent.
    QWidget *find(const QString &aNaam) const;
    // As find; a missing or differently typed widget is a programming error.
    template <class W> W *get(const QString &aNaam) const
    {
        return static_cast<W *>(require(aNaam, W::staticMetaObject));
    }
    // The caption label of a choice, an amount or a model label.
    QLabel *caption(const QString &aNaam) const;
    const std::vector<QGroupBox *> &panelen() const { return fPanelen; }

private:
    friend MaximaalKenmerkWidgetsT BouwKenmerkPanelen(QWidget *aOuder, QBoxLayout *aPlaats);
    QWidget *require(const QString &aNaam, const QMetaObject &aSoort) const;

    std::map<QString, QWidget *> fWidgets;
    std::map<QString, QLabel *> fCaptions;
    std::vector<QGroupBox *> fPanelen;
};

// Builds every panel as a child of aOuder, stacked in aPlaats.
MaximaalKenmerkWidgetsT BouwKenmerkPanelen(QWidget *aOuder, QBoxLayout *aPlaats);
