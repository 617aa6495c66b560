#include "purchasing/entry/importar_requisicao.h"

#include <QFile>
#include <QVariant>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/intercambio_importa.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {
// A failure decided inside the transaction, told after it.
struct FalhaImportacaoCompra {
  QString titulo, texto;
};

// The purchase's goods total as the form keeps it.
void TotalImportacaoCompra(int codPed) {
  ExecutarMeu(QStringLiteral("update pedent set valbru = (select coalesce(sum(round(qua * val, 2)), 0) from itepeden "
                             "where codped = $1) where cod = $1"),
              {codPed});
}

void EstoqueImportacaoCompra(const QString& codMer, const Decimal& qua) {
  if (!BaixarEstoqueItem(codMer, false, qua, true, false))
    throw FalhaImportacaoCompra{TituloFalhaEstoqueItem, UltimaMensagemErro};
}

int GravarTransferenciaCompra(const QList<LinhaTransferenciaCompra>& linhas) {
  const QString numPed = linhas.isEmpty() ? QString() : linhas.last().codReqMat;
  QList<int> produtos;
  for (const LinhaTransferenciaCompra& l : linhas) produtos << l.codMer.trimmed().toInt();
  BloquearLinhasEstoque(produtos);
  const ResultadoPg cabecalho = ExecutarMeu(
      QStringLiteral("insert into pedent (dat, codcat, numped, bai, valbru, valimp) values ($1, $2, $3, 0, 0, 0) "
                     "returning cod"),
      {Relogio::Agora().date(), CategoriaAtual > 0 ? QVariant(CategoriaAtual) : QVariant(),
       numPed.isEmpty() ? QVariant() : QVariant(numPed)});
  const int codPed = InteiroEm(cabecalho, 0, 0);
  for (const LinhaTransferenciaCompra& l : linhas) {
    EstoqueImportacaoCompra(l.codMer, l.qua);
    ExecutarMeu(QStringLiteral("insert into itepeden (codped, codmer, qua, val) values ($1, $2::integer, $3::numeric, "
                               "$4::numeric)"),
                {codPed, l.codMer, l.qua.TextoSimples(), l.val.TextoSimples()});
  }
  TotalImportacaoCompra(codPed);
  return codPed;
}
}  // namespace

int ImportarTransferenciaCompra() {
  Importa(ResolverCaminho(PastaExportacao() + QStringLiteral("\\tabela.txt")));
  const QString caminho = ResolverCaminho(PastaExportacao() + QStringLiteral("\\Requisicao.txt"));
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Não foi possível abrir o arquivo ") + caminho,
                   1, 1);
    return 0;
  }
  const QList<LinhaTransferenciaCompra> linhas = LerTransferenciaCompra(Cp1252::Decodificar(arquivo.readAll()));
  arquivo.close();
  int codPed = 0;
  try {
    TransacaoGuarda transacao;
    codPed = GravarTransferenciaCompra(linhas);
    transacao.Confirmar();
  } catch (const FalhaImportacaoCompra& f) {
    ExibirMensagem(f.titulo, f.texto, 1, 1);
    return 0;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return 0;
  }
  if (!GuardarGeracaoImportada(caminho))
    ExibirMensagem(QStringLiteral("Erro ao renomear"), caminho + QStringLiteral("|") + caminho +
                   QStringLiteral("_Importado0"), 1, 1);
  return codPed;
}

bool ImportarCodigosCompra(int codPed, const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Não foi possível abrir o arquivo ") + arquivo, 1,
                   1);
    return false;
  }
  const QStringList linhas = Cp1252::Decodificar(f.readAll()).split(QLatin1Char('\n'));
  f.close();
  QStringList desconhecidos;
  try {
    TransacaoGuarda transacao;
    ExecutarMeu(QStringLiteral("select cod from pedent where cod = $1 for update"), {codPed});
    for (const QString& linha : linhas) {
      const QString codigo = linha.trimmed();
      if (codigo.isEmpty()) continue;
      bool numero = false;
      const int codMer = codigo.toInt(&numero);
      if (!numero ||
          ExecutarMeu(QStringLiteral("select 1 from mercador where cod = $1"), {codMer}).Linhas() == 0) {
        desconhecidos << codigo;
        continue;
      }
      EstoqueImportacaoCompra(QString::number(codMer), Decimal(1));
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("update itepeden set qua = trunc(coalesce(qua, 0)) + 1 where cod = (select cod from itepeden "
                         "where codmer = $1 and codped = $2 order by cod limit 1)"),
          {codMer, codPed});
      if (r.Afetadas() == 0)
        ExecutarMeu(QStringLiteral("insert into itepeden (codmer, codped, qua) values ($1, $2, 1)"), {codMer, codPed});
    }
    TotalImportacaoCompra(codPed);
    transacao.Confirmar();
  } catch (const FalhaImportacaoCompra& falha) {
    ExibirMensagem(falha.titulo, falha.texto, 1, 1);
    return false;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
  for (const QString& c : desconhecidos)
    ExibirMensagem(QStringLiteral("Produto não encontrado"),
                   QStringLiteral("O código ") + c + QStringLiteral(" não foi encontrado no cadastro de produto."), 4,
                   1);
  return true;
}
