#pragma once
// The cheque reports opened from the main menu through the dispatcher, as
// the running program opens them, with a layout file that sends the printed
// text to a file: running a report prints from its preview and hands back
// the text written (code page 850).
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QFile>

#include "foundation/impressao/codificacao.h"
#include "foundation/ui/form.h"
#include "reports/engine/rsof1.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace relatorios_cheques_teste {

// The layout of a direct-text report whose output is a text file.
inline void EscreverLayoutTexto(const PastaTeste& pasta, const QString& nome) {
  QFile layout(pasta.Arquivo(QStringLiteral("ini/") + nome + QStringLiteral(".ini")));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=" + nome.toLatin1() +
               ".txt\r\n");
}

class MenuRelatoriosCheques : public JanelaDespachante {
protected:
  void AbrirMenu() {
    MontarJanela();
    CriarMenuPrincipal(janela);
  }
  void FecharMenu() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DesmontarJanela();
  }
  // The report opened by the row of "Financeiro > Relatórios".
  template <class T>
  T* Abrir(const QString& linha) {
    // "Cheques Devolvidos" also names a submenu of "Financeiro".
    QAction* a = nullptr;
    for (QAction* candidata : janela.findChildren<QAction*>())
      if (candidata->text() == linha && !candidata->menu()) a = candidata;
    if (!a) {
      ADD_FAILURE() << "no menu row " << linha.toStdString();
      return nullptr;
    }
    a->trigger();
    for (TForm* f : FormulariosDaAplicacao())
      if (auto* t = qobject_cast<T*>(f)) return t;
    ADD_FAILURE() << "the row opened no form";
    return nullptr;
  }
  // Runs the report (a click on botao); its preview prints to the file.
  template <class B>
  QByteArray RodarRelatorio(B* botao) {
    gravadas.Limpar();
    EsperarRelatorioEmArquivo(dialogos);
    botao->click();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    ADD_FAILURE() << "no text output";
    return {};
  }
  // A text as the report writes it (code page 850).
  static QByteArray Cp(const QString& texto) { return CodificarCp850(texto); }

  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;
};

}  // namespace relatorios_cheques_teste
