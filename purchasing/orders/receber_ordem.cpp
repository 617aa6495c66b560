#include "purchasing/orders/receber_ordem.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "purchasing/entry/compra_lida.h"

namespace {
const QString kItemAbertoOrdem =
    QStringLiteral("coalesce(i.quaped, 0) > coalesce(i.quaent, 0) and coalesce(i.ordenc, 0) = 0");

ImportadorXmlOrdem& ImportadorGuardado() {
  static ImportadorXmlOrdem importador;
  return importador;
}

bool ConfirmarOrdem(const QString& titulo, const QString& texto, const std::function<bool()>& passo) {
  if (EmTransacaoCompra(texto, passo)) return true;
  if (!UltimaMensagemErro.isEmpty()) ExibirMensagem(titulo, UltimaMensagemErro, 1, 1);
  return false;
}

int InserirCabecalhoCompra(int codOrdCom) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pedent (dat, codfor, valfre, valimp, codcat, numped, bai, valbru) "
                     "select $2, codfor, valfre, valimp, codcat, numped, 0, 0 from ordcom where cod = $1 returning cod"),
      {codOrdCom, Relogio::Agora().date()});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Ordem de Compra não encontrada")};
  return InteiroEm(r, 0, 0);
}

// The order lines of the rows that arrive, locked in code order before any
// stock row, and what arrives taken again against them as they are now: a
// line closed meanwhile, or received at another workstation so that what
// arrives now passes its balance, refuses the purchase (naming the line).
// Receiving more than the balance the list showed stays the user's choice.
void ConferirLinhasOrdem(const std::vector<LinhaEntregaOrdem>& linhas) {
  QList<int> codigos;
  QHash<int, Decimal> chegando, saldoLido;
  QHash<int, const LinhaEntregaOrdem*> primeira;
  for (const LinhaEntregaOrdem& l : linhas) {
    if (l.Qua == Decimal()) continue;
    if (!primeira.contains(l.CodIteOrdCom)) {
      codigos << l.CodIteOrdCom;
      primeira.insert(l.CodIteOrdCom, &l);
    }
    chegando[l.CodIteOrdCom] += l.Qua;
    saldoLido.insert(l.CodIteOrdCom, l.QuaSal);
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(quaped, 0) - coalesce(quaent, 0), coalesce(ordenc, 0) from iteordcom "
                     "where cod = any($1::integer[]) order by cod for update"),
      {VetorPg(codigos)});
  for (int i = 0; i < r.Linhas(); ++i) {
    const int cod = InteiroEm(r, i, 0);
    const Decimal saldo = DecimalEm(r, i, 1);
    const LinhaEntregaOrdem& l = *primeira.value(cod);
    const QString linha = QStringLiteral("O item ") + l.CodBar + QStringLiteral(" da ordem ") +
                          (l.NumPed.isEmpty() ? QString::number(l.CodOrdCom) : l.NumPed);
    if (InteiroEm(r, i, 2) == 1)
      throw RecusaSobBloqueio{QStringLiteral("Não pode gerar compra"),
                              linha + QStringLiteral(" foi concluído em outra estação.")};
    if (chegando.value(cod) > saldo && saldo < saldoLido.value(cod))
      throw RecusaSobBloqueio{QStringLiteral("Não pode gerar compra"),
                              linha + QStringLiteral(" foi recebido em outra estação: o saldo agora é ") +
                                  saldo.Formatar(2) + QStringLiteral(" e chegam ") + chegando.value(cod).Formatar(2) +
                                  QStringLiteral(".")};
  }
}

}  // namespace

std::vector<OrdemAberta> OrdensAbertasFornecedor(int codFor) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select o.cod, o.dat::text, coalesce(o.numped, '') from ordcom o where o.codfor = $1 and exists "
                     "(select 1 from iteordcom i where i.codordcom = o.cod and ") +
          kItemAbertoOrdem + QStringLiteral(") order by o.cod"),
      {codFor});
  std::vector<OrdemAberta> ordens;
  for (int l = 0; l < r.Linhas(); ++l)
    ordens.push_back({InteiroEm(r, l, 0), QDate::fromString(TextoEm(r, l, 1), Qt::ISODate), TextoEm(r, l, 2).trimmed()});
  return ordens;
}

std::vector<LinhaEntregaOrdem> ItensEntregaOrdens(const QList<int>& ordens) {
  std::vector<LinhaEntregaOrdem> linhas;
  if (ordens.isEmpty()) return linhas;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.codordcom, i.codmer, coalesce(m.codbar, ''), coalesce(m.desfor, ''), "
                     "coalesce(m.codtam::text, ''), coalesce(m.codpad::text, ''), coalesce(i.quaped, 0), "
                     "coalesce(i.quaent, 0), coalesce(m.mer, ''), coalesce(i.val, 0), coalesce(o.numped, '') "
                     "from iteordcom i left join ordcom o on o.cod = i.codordcom left join mercador m on m.cod = i.codmer "
                     "where ") +
          kItemAbertoOrdem +
          QStringLiteral(" and i.codordcom = any($1::integer[]) order by m.codbar, m.codpad, m.codtam, i.cod"),
      {VetorPg(ordens)});
  for (int l = 0; l < r.Linhas(); ++l) {
    LinhaEntregaOrdem e;
    e.CodIteOrdCom = InteiroEm(r, l, 0), e.CodOrdCom = InteiroEm(r, l, 1), e.CodMer = InteiroEm(r, l, 2);
    e.CodBar = TextoEm(r, l, 3).trimmed(), e.DesFor = TextoEm(r, l, 4).trimmed();
    e.CodTam = TextoEm(r, l, 5).trimmed(), e.CodPad = TextoEm(r, l, 6).trimmed();
    const Decimal saldo = DecimalEm(r, l, 7) - DecimalEm(r, l, 8);
    e.QuaSal = saldo > Decimal() ? saldo : Decimal();
    e.Qua = e.QuaSal;
    e.Mer = TextoEm(r, l, 9).trimmed(), e.Val = DecimalEm(r, l, 10), e.NumPed = TextoEm(r, l, 11).trimmed();
    linhas.push_back(e);
  }
  return linhas;
}

int GerarCompraOrdens(int codOrdComTela, const QList<int>& ordens, const std::vector<LinhaEntregaOrdem>& linhas) {
  int codPed = 0;
  const bool ok = ConfirmarOrdem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|"), [&] {
    codPed = InserirCabecalhoCompra(codOrdComTela);
    ConferirLinhasOrdem(linhas);
    QList<int> produtos;
    for (const LinhaEntregaOrdem& l : linhas)
      if (l.Qua != Decimal()) produtos << l.CodMer;
    BloquearLinhasEstoque(produtos);
    Decimal total;
    for (const LinhaEntregaOrdem& l : linhas) {
      if (l.Qua == Decimal()) continue;
      if (!BaixarEstoqueItem(QString::number(l.CodMer), false, l.Qua, true, false)) RecusarFalhaEstoqueItem();
      ExecutarMeu(QStringLiteral("insert into itepeden (codped, coditeordcom, codmer, numlot, val, qua, oricon) "
                                 "values ($1, $2, $3, $4, $5, $6, 0)"),
                  {codPed, l.CodIteOrdCom, l.CodMer, l.NumLot, QVariant::fromValue(l.Val), QVariant::fromValue(l.Qua)});
      total += ArredondarValor(l.Qua * l.Val);
      const ResultadoPg item = ExecutarMeu(
          QStringLiteral("update iteordcom set quaent = coalesce(quaent, 0) + $2 where cod = $1 returning cod"),
          {l.CodIteOrdCom, QVariant::fromValue(l.Qua)});
      if (item.Linhas() == 0)
        throw RecusaSobBloqueio{QStringLiteral("Item não encontrado"),
                                QStringLiteral("Item da ordem de compra não encontrado para informar quantidade entregue")};
    }
    ExecutarMeu(QStringLiteral("update pedent set valbru = $2 where cod = $1"), {codPed, QVariant::fromValue(total)});
    ExecutarMeu(QStringLiteral("update ordcom set temcom = 1 where cod = any($1::integer[])"), {VetorPg(ordens)});
    return true;
  });
  return ok ? codPed : 0;
}

bool ConcluirItensOrdens(const QList<int>& ordens, const std::vector<LinhaEntregaOrdem>& linhas) {
  const MotivoLogAntecipado motivo(QStringLiteral("OrdCom"), QStringLiteral("Concluiu Ordem de Compra"));
  return ConfirmarOrdem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível Concluir.||Mensagem:|"), [&] {
    QList<int> concluidas;
    for (const LinhaEntregaOrdem& l : linhas) {
      if (!l.Sel || !ordens.contains(l.CodOrdCom)) continue;
      ExecutarMeu(QStringLiteral("update iteordcom set ordenc = 1 where cod = $1 and codordcom = $2"),
                  {l.CodIteOrdCom, l.CodOrdCom});
      if (!concluidas.contains(l.CodOrdCom)) concluidas << l.CodOrdCom;
    }
    for (int ordem : concluidas)
      RegistrarLogOperacao(QStringLiteral("OrdCom"), QString::number(ordem), QStringLiteral("Concluiu Ordem de Compra"),
                           QString(), QString(), QString());
    return true;
  });
}

void MarcarOrdemComCompra(int codOrdCom) {
  ExecutarMeu(QStringLiteral("update ordcom set temcom = 1 where cod = $1"), {codOrdCom});
}

void DefinirImportadorXmlOrdem(ImportadorXmlOrdem importador) { ImportadorGuardado() = std::move(importador); }
const ImportadorXmlOrdem& ImportadorXmlOrdemAtual() { return ImportadorGuardado(); }
