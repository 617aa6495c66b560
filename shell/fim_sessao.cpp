#include "shell/fim_sessao.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QSessionManager>

#include "foundation/geral/banco.h"

void InstalarFimDeSessao(QMainWindow& janela) {
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &janela,
                   [j = QPointer<QMainWindow>(&janela)](QSessionManager&) {
                     if (j) FinalizarOperacoes(j);
                   });
}
