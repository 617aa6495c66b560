#include "shell/importar_plano_contas.h"

#include <QFile>
#include <QStringList>
#include <QVariant>

#include "business/sql_meu.h"
#include "business/plano_contas.h"
#include "foundation/dialogos.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/cp1252.h"
#include "foundation/mensagem.h"
#include "shell/utilitarios_menu.h"

namespace {

QStringList LinhasPlanoContas(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) throw EArquivo(f.errorString(), arquivo);
  QString texto = Cp1252::Decodificar(f.readAll());
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return texto.split(QLatin1Char('\n'));
}

QVariant PaiPlanoContas(const QString& codigo) {
  const QString pai = CodigoPaiPlanoContas(codigo);
  if (pai.isEmpty()) return {};
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from placon where trim(codseq) = $1 order by cod limit 1"), {pai});
  return r.Linhas() == 0 ? QVariant() : QVariant(InteiroEm(r, 0, 0));
}

}  // namespace

bool LerLinhaPlanoContas(const QString& linha, QString& codigo, QString& nome) {
  const int espaco = linha.indexOf(QStringLiteral(". "));
  const int tab = linha.indexOf(QStringLiteral(".\t"));
  const int fim = (espaco < 0) ? tab : (tab < 0 ? espaco : qMin(espaco, tab));
  if (fim < 0) return false;
  codigo = linha.left(fim).trimmed();
  nome = linha.mid(fim + 2).trimmed();
  return !codigo.isEmpty() && !nome.isEmpty();
}

void ImportarArquivoPlanoContas(const QString& arquivo) {
  const QStringList linhas = LinhasPlanoContas(arquivo);
  TransacaoGuarda transacao;
  if (ExecutarMeu(QStringLiteral("select 1 from movplaco limit 1")).Linhas() == 0)
    ExecutarMeu(QStringLiteral("delete from placon"));
  for (const QString& linha : linhas) {
    QString codigo, nome;
    if (!LerLinhaPlanoContas(linha, codigo, nome)) continue;
    ExecutarMeu(QStringLiteral("insert into placon (codseq, placon, codplacon) values ($1, $2, $3)"),
                {codigo, nome, PaiPlanoContas(codigo)});
  }
  transacao.Confirmar();
}

void ImportarPlanodeContas1Click() {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Importar Plano de Contas");
  pedido.filtro = QStringLiteral("Arquivos Texto (*.txt)|*.txt|Todos os Arquivos (*.*)|*.*");
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty()) return;
  ImportarArquivoPlanoContas(escolha.first());
  ExibirMensagem(QStringLiteral("Importado"), QStringLiteral("O plano de contas foi importado."), 4, 1);
}
