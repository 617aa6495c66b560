#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>

#include "business/intercambio_envio.h"
#include "business/intercambio_exportacao.h"
#include "business/intercambio_importa.h"
#include "business/conflito_estacoes.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/intercambio.h"

namespace {
// The newest sale; true when it is already exported.
bool CaixaIntercambioJaExportado() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select exportou from pedsai order by cod desc limit 1"));
  return r.Linhas() > 0 && InteiroEm(r, 0, 0) == 1;
}

// The first sale not exported without its receivables or stock posting; 0 when none.
long long VendaSemFinanceiroIntercambio() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select cod from pedsai where (exportou is null or exportou <> 1) and "
      "(coalesce(conrec, 0) = 0 or coalesce(bai, 0) = 0) order by cod limit 1"));
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).toLongLong() : 0;
}

bool ConfirmarExportacaoCaixa() {
  if (ExibirMensagemBotoes(
          QStringLiteral("Deseja realmente exportar o caixa?"),
          QStringLiteral("A operação não poderá ser desfeita e nenhuma venda poderá ser alterada após esta exportação. "
                         "Confira se todas as vendas estão corretas antes de confirmar a exportação."),
          2, {1, 2}, {QStringLiteral("&Não Exportar"), QStringLiteral("&Exportar")}) != 2)
    return false;
  return true;
}

// The checks before anything is written; false stops the export.
bool ConferirCaixaIntercambio(bool menu) {
  if (!TemColunaExportou(QStringLiteral("pedsai"))) {
    ExibirMensagem(QStringLiteral("Não pode exportar."),
                   QStringLiteral("Avise ao suporte da Zelkor para baixar o programa autoinc e rodá-lo em seu sistema "
                                  "para que possa iniciar o uso do recurso de exportação do caixa."),
                   1, 1);
    return false;
  }
  if (CaixaIntercambioJaExportado()) {
    if (menu)
      ExibirMensagem(QStringLiteral("Caixa já exportado"),
                     QStringLiteral("Todas as vendas já foram exportadas, não tem mais o que exportar"), 4, 1);
    return false;
  }
  if (const long long venda = VendaSemFinanceiroIntercambio()) {
    if (menu)
      ExibirMensagem(QStringLiteral("Não pode exportar"),
                     QStringLiteral("Existem vendas que estão sem financeiro, uma delas é a venda ") +
                         QString::number(venda) +
                         QStringLiteral(". Favor voltar para a tela de vendas e recriar as parcelas dessa venda ou "
                                        "gerar o financeiro"),
                     1, 1);
    return false;
  }
  return !menu || ExibirMensagem(QStringLiteral("Exportar"), QStringLiteral("Tem certeza que deseja exportar"), 2, 2) == 1;
}

// The export folder, created when missing.
bool PrepararPastaExportacao(QString& pasta) {
  pasta = PastaExportacao();
  if (QDir().mkpath(pasta)) return true;
  ExibirMensagem(QStringLiteral("Não pode Exportar"),
                 QStringLiteral("O sistema não encontrou o caminho ") + pasta +
                     QStringLiteral(" que está configurado em Configurações > Opções > Local de Exportação."),
                 1, 1);
  return false;
}

// A floppy disk ("a:") cannot hold the purchase returns of an old database.
bool CabeNoDisquete(bool devolucoesSemMarca) {
  const TPerfil config(QStringLiteral("\\ini\\config.ini"));
  const QString local = config.ReadString(QStringLiteral("geral"), QStringLiteral("LocExp"), QStringLiteral("/media"));
  if (!devolucoesSemMarca || !local.trimmed().startsWith(u'a', Qt::CaseInsensitive)) return true;
  ExibirMensagem(QStringLiteral("Exportar"),
                 QStringLiteral("A exportação irá exportar devoluções de compra, e não vai caber no disquete, mude o "
                                "local de exportação"),
                 1, 1);
  return false;
}

// The footer of the main window, wherever the export was started from.
void MostrarTabelaRodape(const QString& tabela) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* rotulo = w->findChild<QLabel*>(QStringLiteral("lRodape"))) rotulo->setText(tabela);
  QApplication::processEvents();
}

// The copy kept in \CaixasExportados, the mailing and the clean-up.
void ConcluirExportacaoCaixa(const QString& saida, bool menu) {
  if (!QFile::exists(saida)) return;
  const QString pasta = QDir(PastaSistema).filePath(QStringLiteral("CaixasExportados"));
  QDir().mkpath(pasta);
  const QString copia =
      QDir(pasta).filePath(QLocale().toString(Relogio::Agora(), QStringLiteral("yyyy-MMM-dd hh mm")) + ".txt");
  QFile::remove(copia);
  QFile::copy(saida, copia);
  bool enviado = false;
  try {
    enviado = EnviarIntercambio(QStringLiteral("Caixa"), {QFileInfo(saida).fileName()}, QFileInfo(saida).absolutePath());
  } catch (const std::exception&) {
    enviado = false;
  }
  if (!enviado)
    ExibirMensagem(QStringLiteral("Exportar"),
                   QStringLiteral("O sistema exportou os registros mas não conseguiu enviar pela internet."), 3, 1);
  QFile::remove(saida);
  if (menu) ExibirMensagem(QStringLiteral("Exportar"), QStringLiteral("O sistema exportou os registros com sucesso."), 4, 1);
}
}  // namespace

bool ExportarEstoque1Click() {
  if (!VerificarPermissao(QStringLiteral("ExpEst"), QString(), QStringLiteral("Não pode Exportar"))) return false;
  AtualizarEstoqueFilial(CategoriaAtual);
  return true;
}

void Exportar1Click(bool menu) {
  if (!VerificarPermissao(QStringLiteral("ExpCai"), QString(), QStringLiteral("Não pode Exportar"))) return;
  if (menu && !ConfirmarExportacaoCaixa()) return;
  if (!ConferirCaixaIntercambio(menu)) return;
  const bool devolucoesSemMarca = !TemColunaExportou(QStringLiteral("devcom"));
  AdicionarColunasExportou();
  if (!CabeNoDisquete(devolucoesSemMarca)) return;
  QString pasta;
  if (!PrepararPastaExportacao(pasta)) return;
  ExportarEstoque1Click();
  const QString saida = QDir(pasta).filePath(QStringLiteral("saida.txt"));
  try {
    ExportarCaixaIntercambio(saida, CategoriaAtual, MostrarTabelaRodape);
  } catch (const std::exception& e) {
    // A row of the export changed or exported at another workstation while
    // this one was written: nothing was marked nor kept, and the user is
    // told so in his words instead of the server's.
    if (!ConflitoEntreEstacoes(e)) throw;
    ExibirMensagem(QStringLiteral("Não pode Exportar"), TextoConflitoEstacoes, 1, 1);
    return;
  }
  ConcluirExportacaoCaixa(saida, menu);
}
