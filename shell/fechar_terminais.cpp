#include "shell/fechar_terminais.h"

#include <QFile>
#include <QMainWindow>

#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "shell/aviso_comando.h"
#include "shell/temporizadores.h"

namespace {
bool ordenou = false;

QString ArquivoFechar() { return ResolverCaminho(QStringLiteral("\\ini\\FECHAR.TXT")); }
}  // namespace

void FecharTodosTerminais1Click() {
  QFile f(ArquivoFechar());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw tMeuErro(f.errorString());
  // Only an order actually placed is this terminal's to take back at "Sair":
  // a failed one must not remove another terminal's.
  ordenou = true;
  f.close();
  AvisarConcluido(QStringLiteral("Fechar Todos Terminais"),
                  QStringLiteral("Os outros terminais serão fechados para manutenção."));
}


void RemoverOrdemFechamento() {
  if (ordenou) QFile::remove(ArquivoFechar());
  ordenou = false;
}

bool PedFecTodTer(QMainWindow& janela, void (*parar)(QWidget*)) {
  if (ordenou || !QFile::exists(ArquivoFechar())) return false;
  if (auto* t = TemporizadoresDe(janela)) t->Parar();
  ExibirMensagemBotoes(QStringLiteral("Sistema em Manutenção"),
                       QStringLiteral("Sistema em manutençao, nao pode abrir, aguarde..."), 4, {1},
                       {QStringLiteral("Ok, vou aguardar")}, 10);
  (parar ? parar : FinalizarOperacoes)(&janela);
  return true;
}
