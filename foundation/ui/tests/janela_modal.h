#pragma once
// Drives the modal window that the code under test opens and waits on: a
// timer polls the event loop that the window runs, and once the active modal
// window is a T (and pronto holds) hands it to acao, which clicks or types
// until the window closes.  A window that does not turn up ready within two
// seconds fails the test and is closed, so nothing ever blocks.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

template <class T>
void QuandoAbrir(std::function<void(T&)> acao, std::function<bool(T&)> pronto = {}) {
  auto* timer = new QTimer;
  auto relogio = std::make_shared<QElapsedTimer>();
  relogio->start();
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [=] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    const bool vencido = relogio->elapsed() > 2000;
    if (!vencido && !(w && (!pronto || pronto(*w)))) return;
    timer->stop();
    timer->deleteLater();
    if (!vencido) {
      acao(*w);
      return;
    }
    ADD_FAILURE() << "a janela modal não ficou pronta";
    if (w) w->close();
  });
  timer->start();
}
