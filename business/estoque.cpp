#include "business/estoque.h"

#include <QDate>
#include <algorithm>
#include <QStringList>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {
// The pair's row first, with an insert that cannot make a second one (the
// unique pair of the stock rows: two first movements at two workstations
// meet there, and the second finds the first one's row), then the movement.
const char* const SqlCriarLinhaEstoque =
    "insert into iteest (codest, codmer, estest, estatu) select $1::integer, $2::integer, 0, 0 "
    "where not exists (select 1 from iteest where codest = $1::integer and codmer = $2::integer) "
    "on conflict do nothing";
const char* const SqlMoverEstoque =
    "update iteest set estest = case when $5::boolean then coalesce(estest, 0) + $3::numeric "
    "else estest end, estatu = case when $6::boolean then coalesce(estatu, 0) + $4::numeric else estatu end "
    "where codest = $1::integer and codmer = $2::integer";

bool BaixarEstoqueGBD(bool saida, bool estorno, int codPed) {
  const auto sim = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
  const RespostaGBD r = ExecutarComandoGBD(
      QStringLiteral("BaixarEstoque"), {LinhaSepMilhar(), LinhaSepDecimal(), QStringLiteral("saida=") + sim(saida),
                                        QStringLiteral("estorno=") + sim(estorno),
                                        QStringLiteral("CodPed=") + QString::number(codPed)});
  UltimaMensagemErro = r.ok ? QString() : r.mensagem;
  return r.ok;
}

struct ItemDevolvido {
  int cod = 0, codPed = 0;
  QString codMer;
  Decimal valVen, porCom;
};

// The item and its order; false with the message when either is missing.
bool LerItemDevolvido(int cod, ItemDevolvido& item) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select i.cod, i.codped, i.codmer, i.valven, i.porcom, p.cod from itepedsa i "
                                 "left join pedsai p on p.cod = i.codped where i.cod = $1"),
                  {cod});
  if (r.Linhas() == 0) {
    UltimaMensagemErro = QStringLiteral("Item não encontrado");
    return false;
  }
  if (r.Nulo(0, 5)) {
    UltimaMensagemErro = QStringLiteral("Pedido não encontrado");
    return false;
  }
  item = {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), TextoEm(r, 0, 2), DecimalEm(r, 0, 3), DecimalEm(r, 0, 4)};
  return true;
}

void GravarDevolucao(const ItemDevolvido& item, const Decimal& qua, const QString& tipMov, const QDate& data) {
  ExecutarMeu(QStringLiteral("insert into dev (codmov, tipmov, dat) values ($1, $2, $3)"),
              {item.codPed, tipMov, data.isValid() ? QVariant(data) : QVariant()});
  ExecutarMeu(QStringLiteral("insert into itedev (codmov, tipmov, codmer, coditeped, qua, val, porcom) "
                             "values ($1, $2, $3, $4, $5, $6, $7)"),
              {item.codPed, tipMov, item.codMer, item.cod, QVariant::fromValue(qua), QVariant::fromValue(item.valVen),
               QVariant::fromValue(item.porCom)});
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update itepedsa set quaven = coalesce(quaven, 0) - $2 where cod = $1 returning quaven"),
      {item.cod, QVariant::fromValue(qua)});
  if (DecimalEm(r, 0, 0) < Decimal::DeBruto(100))
    ExecutarMeu(QStringLiteral("delete from itepedsa where cod = $1"), {item.cod});
  const Decimal valor = item.valVen * qua;
  ExecutarMeu(QStringLiteral("update pedsai set valbru = coalesce(valbru, 0) - $2, valliq = coalesce(valliq, 0) - $2 "
                             "where cod = $1"),
              {item.codPed, QVariant::fromValue(valor)});
}

bool GerarDevolucoes(int CodMer, int CodItePedSai, const Decimal& Quantidade);
bool EstornarDevolucoes(int CodItePedSai);

// One returned pair; false with the message set when it failed.
bool DevolverPar(const QString& codItem, const QString& quantidade, const QString& tipMov, const QDate& data) {
  const Decimal qua = ConverterMoeda(quantidade);
  try {
    ItemDevolvido item;
    if (!LerItemDevolvido(ConverterInteiro(codItem), item)) return false;
    if (!BaixarEstoqueItem(item.codMer, false, qua, true, true)) return false;
    GravarDevolucao(item, qua, tipMov, data);
    return true;
  } catch (const std::exception& e) {
    UltimaMensagemErro = QStringLiteral("Não pode Estornar.||Mensagem:|") + TextoDaFalha(e);
    return false;
  }
}
}  // namespace

const QString TituloFalhaEstoqueItem = QStringLiteral("Erro Desconhecido");

void RecusarFalhaEstoqueItem() { throw RecusaSobBloqueio{TituloFalhaEstoqueItem, UltimaMensagemErro}; }

bool BaixarEstoqueItem(const QString& CodMer, bool Subtrair, const Decimal& Quantidade, bool MoverEstimado,
                       bool MoverAtual) {
  if (!MoverEstimado && !MoverAtual) return true;
  const Decimal movimento = Subtrair ? -Quantidade : Quantidade;
  try {
    PontoSalvamento ponto;
    ExecutarMeu(QString::fromLatin1(SqlCriarLinhaEstoque), {CodEstoqueAtual, CodMer.trimmed()});
    ExecutarMeu(QString::fromLatin1(SqlMoverEstoque),
                {CodEstoqueAtual, CodMer.trimmed(), QVariant::fromValue(movimento), QVariant::fromValue(movimento),
                 MoverEstimado, MoverAtual});
    ponto.Confirmar();
    return true;
  } catch (const std::exception& e) {
    // The server aborted the whole transaction: it is the caller's to run again.
    if (ConflitoEntreEstacoes(e)) throw;
    UltimaMensagemErro = QStringLiteral("Não pode baixar Estoque.||Mensagem:|") + TextoDaFalha(e);
    return false;
  }
}

void BloquearLinhasEstoque(QList<int> produtos) {
  std::sort(produtos.begin(), produtos.end());
  produtos.erase(std::unique(produtos.begin(), produtos.end()), produtos.end());
  for (int produto : produtos) {
    if (produto <= 0) continue;
    ExecutarMeu(QString::fromLatin1(SqlCriarLinhaEstoque), {CodEstoqueAtual, produto});
    ExecutarMeu(QStringLiteral("select 1 from iteest where codest = $1 and codmer = $2 for update"),
                {CodEstoqueAtual, produto});
  }
}

void BloquearLinhasEstoquePossiveis(QList<int> produtos) {
  std::sort(produtos.begin(), produtos.end());
  produtos.erase(std::unique(produtos.begin(), produtos.end()), produtos.end());
  for (int produto : produtos) {
    try {
      PontoSalvamento ponto;
      BloquearLinhasEstoque({produto});
      ponto.Confirmar();
    } catch (const std::exception& e) {
      if (ConflitoEntreEstacoes(e)) throw;
    }
  }
}

namespace {
void BloquearEstoqueDosItens(const QString& sql, const QVariantList& parametros) {
  const ResultadoPg r = ExecutarMeu(sql, parametros);
  QList<int> produtos;
  for (int l = 0; l < r.Linhas(); ++l) produtos << InteiroEm(r, l, 0);
  BloquearLinhasEstoque(produtos);
}
}  // namespace

void BloquearEstoqueComDevolucoes(QList<int> produtos) {
  if (UsarDevolucaoAutomatica) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select codmersla from devaut where codmermas = any($1::integer[]) and codmersla is not null"),
        {VetorPg(produtos)});
    for (int l = 0; l < r.Linhas(); ++l) produtos << InteiroEm(r, l, 0);
  }
  BloquearLinhasEstoque(produtos);
}

void BloquearEstoqueDoDocumento(const QString& tabela, const QString& chave, int documento) {
  BloquearEstoqueDosItens(QStringLiteral("select coalesce(codmer, 0) from %1 where %2 = $1").arg(tabela, chave),
                          {documento});
}

void BloquearEstoqueDasLinhas(const QString& tabela, const QString& chave, int documento,
                              const std::vector<int>& linhas) {
  BloquearEstoqueDosItens(
      QStringLiteral("select coalesce(codmer, 0) from %1 where %2 = $1 and cod = any($2::integer[])").arg(tabela, chave),
      {documento, VetorPg(QList<int>(linhas.begin(), linhas.end()))});
}

bool BaixarEstoque(bool Saida, bool Estorno, int CodPed) {
  if (UsarGBD) return BaixarEstoqueGBD(Saida, Estorno, CodPed);
  UltimaMensagemErro.clear();
  try {
    PontoSalvamento ponto;
    const QString tabela = Saida ? QStringLiteral("pedsai") : QStringLiteral("pedent");
    const ResultadoPg r =
        ExecutarMeu(QStringLiteral("update ") + tabela + QStringLiteral(" set bai = $2 where cod = $1"),
                    {CodPed, Estorno ? 0 : 1});
    if (r.Afetadas() == 0) {
      UltimaMensagemErro = QStringLiteral("Não foi possível encontrar pedido, reindexar");
      return false;
    }
    ponto.Confirmar();
    return true;
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
    return false;
  }
}

bool GerarDevolucaoAutomatica(int CodMer, int CodItePedSai, const Decimal& Quantidade) {
  if (!UsarDevolucaoAutomatica) return true;
  try {
    return GerarDevolucoes(CodMer, CodItePedSai, Quantidade);
  } catch (const std::exception& e) {
    if (ConflitoEntreEstacoes(e)) throw;
    UltimaMensagemErro = TextoDaFalha(e);
    return false;
  }
}

bool EstornarDevolucaoAutomatica(int CodItePedSai) {
  if (!UsarDevolucaoAutomatica) return true;
  try {
    return EstornarDevolucoes(CodItePedSai);
  } catch (const std::exception& e) {
    if (ConflitoEntreEstacoes(e)) throw;
    UltimaMensagemErro = TextoDaFalha(e);
    return false;
  }
}

namespace {
bool GerarDevolucoes(int CodMer, int CodItePedSai, const Decimal& Quantidade) {
  PontoSalvamento ponto;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codmersla, qua from devaut where codmermas = $1 order by cod"), {CodMer});
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString produto = TextoEm(r, i, 0);
    const Decimal qua = Quantidade * DecimalEm(r, i, 1);
    ExecutarMeu(QStringLiteral("insert into itetrode (coditepedsai, codtrodev, codmer, qua) values ($1, -1, $2, $3)"),
                {CodItePedSai, produto, QVariant::fromValue(qua)});
    if (!BaixarEstoqueItem(produto, false, qua, true, true)) {
      UltimaMensagemErro = QStringLiteral("Erro ao baixar o estoque da devolucao");
      return false;
    }
  }
  ponto.Confirmar();
  return true;
}

bool EstornarDevolucoes(int CodItePedSai) {
  PontoSalvamento ponto;
  // Only the automatic rows: exchanges of the same item are documents of their own.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, codmer, qua from itetrode where coditepedsai = $1 and codtrodev = -1 order by cod"),
      {CodItePedSai});
  for (int i = 0; i < r.Linhas(); ++i) {
    if (!BaixarEstoqueItem(TextoEm(r, i, 1), true, DecimalEm(r, i, 2), true, true)) {
      UltimaMensagemErro = QStringLiteral("Erro ao baixar o estoque da devolucao");
      return false;
    }
    ExecutarMeu(QStringLiteral("delete from itetrode where cod = $1"), {InteiroEm(r, i, 0)});
  }
  ponto.Confirmar();
  return true;
}

}  // namespace

bool DevolverItemVenda(const QString& TipMov, const QString& Itens, const QString& Quantidades, const QString& Data) {
  if (UsarGBD) {
    ExibirMensagem(QStringLiteral("erro"), QStringLiteral("rotina nao disponivel para uso em gbd"), 1, 1);
    return false;
  }
  const QStringList itens = Itens.split(u'|');
  const QStringList quantidades = Quantidades.split(u'|');
  const QDate data = QDate::fromString(Data.trimmed(), QStringLiteral("dd/MM/yyyy"));
  TransacaoProcedimento transacao;
  for (qsizetype i = 0; i < itens.size(); ++i) {
    if (itens[i].trimmed().isEmpty() && i == itens.size() - 1) break;   // a closing "|"
    if (!DevolverPar(itens[i], quantidades.value(i), TipMov, data)) return false;
  }
  transacao.Confirmar();
  return true;
}

void NotificarMercadoriasMovimentadas(const QString& Codigos) { Q_UNUSED(Codigos); }
