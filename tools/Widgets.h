#pragma once

#include "platform/Error.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace tarquil {

/// A component of a form, by its name.
template <class T>
T& component(const QObject& form, const QString& name)
{
    T* found = form.findChild<T*>(name);
    if (!found)
        throw Error("La forma no tiene el componente " + name);
    return *found;
}

using Answer = std::function<void(QDialog&)>;

/// Does something that opens modal dialogs, and answers them in turn. One that its answer leaves open is cancelled.
/// Returns whether every answer got its dialog.
inline bool answering(const std::function<void()>& action, const std::vector<Answer>& answers)
{
    const QWidget* const alreadyOpen = QApplication::activeModalWidget();
    size_t next = 0;
    QTimer watch;
    watch.callOnTimeout([&] {
        const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == alreadyOpen)
            return;
        if (next < answers.size())
            answers[next++](*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    watch.start();
    action();
    return next == answers.size();
}

} // namespace tarquil
