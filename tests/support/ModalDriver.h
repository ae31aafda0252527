#pragma once
// Drives modal windows in tests: the action runs once the next modal form is shown.

#include <QApplication>
#include <QTimer>
#include <functional>

#include "FormsUnit.h"

template <class T = TForm>
void OnNextModal(std::function<void(T*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* form = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(form);
    });
    timer->start();
}
