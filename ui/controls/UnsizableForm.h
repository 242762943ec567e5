#pragma once

#include <QDialog>
#include <QObject>

// Base of the fixed-size dialogs (login, settings, quick calculators, about
// box): the user can neither resize nor maximise them. They are scaled to the
// screen once after construction. OnUserResponse tells that the user pressed a
// key or a mouse button while the dialog was the active window.
class TUnsizableForm : public QDialog
{
    Q_OBJECT
public:
    explicit TUnsizableForm(QWidget *aParent = nullptr);

    // Scales the form (itself included) and fixes its size; to be called at
    // the end of the derived constructor; the first showing runs it otherwise.
    void AfterConstruction();
    // Moves and sizes the form; the new size becomes the fixed size.
    void SetBounds(int aLeft, int aTop, int aWidth, int aHeight);
    QSize fixedSize() const { return fFixedSize; }

signals:
    void OnUserResponse(QObject *aSender);

protected:
    void showEvent(QShowEvent *anEvent) override;

private:
    friend class UserResponseWatcherT;
    QSize fFixedSize;
    bool fConstructed = false;
};

// Watches the input of the whole program for TUnsizableForm's
// OnUserResponse; one instance, created by the first such form.
class UserResponseWatcherT : public QObject
{
    Q_OBJECT
public:
    static UserResponseWatcherT &getInstance();

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    UserResponseWatcherT();
};
