#pragma once

#include <QAbstractButton>
#include <QApplication>

#include <functional>

namespace tarquil {

/// The application object that the shell shares with the module it loads.
class Application : public QApplication {
public:
    /// Takes the user's number and date formats, and makes Qt's own dialogs speak Spanish.
    Application(int& argc, char** argv);

    /// The code of the company being worked on.
    static int tag();
    static void setTag(int company);

    /// The 32-bit handle by which a window crosses a library's exports. It is never 0.
    static quint32 handleOf(QWidget& window);
    /// Null when the handle is unknown or its window is gone.
    static QWidget* windowOf(quint32 handle);

    /// Runs the handler of a user event and shows the failure that escapes it: none may unwind through Qt.
    static void guard(const std::function<void()>& handler);
};

/// Binds a method of `owner` to the click of a button, behind Application::guard.
template <class Owner>
void onClick(QAbstractButton* button, Owner* owner, void (Owner::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, owner,
                     [=] { Application::guard([=] { (owner->*handler)(); }); });
}

} // namespace tarquil
