#include "inventory/reservations/reserva.h"

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"

namespace {

// A refusal decided inside the transaction, told after it closed.
struct FalhaReserva {
  QString titulo, texto;
};

const FalhaReserva kItemFaltando{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};

bool Avisar(const FalhaReserva& f) {
  ExibirMensagem(f.titulo, f.texto, 1, 1);
  return false;
}

// The reservation's row under its lock, so two workstations take turns.
void TravarReserva(int codResMer, const FalhaReserva& faltando = kItemFaltando) {
  if (ExecutarMeu(QStringLiteral("select cod from resmer where cod = $1 for update"), {codResMer}).Linhas() == 0)
    throw faltando;
}

// The item of this reservation under its lock: its product, ordered,
// delivered and closed flag; raises faltando when it is gone.
struct ItemLido {
  int codMer = 0;
  Decimal quaPed, quaEnt;
  bool encerrado = false;
};
ItemLido LerItem(int codResMer, int codItem, const FalhaReserva& faltando) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer, coalesce(quaped, 0), coalesce(quaent, 0), coalesce(resenc, 0) from iteresmer "
                     "where cod = $1 and codresmer = $2 for update"),
      {codItem, codResMer});
  if (r.Linhas() == 0) throw faltando;
  return {InteiroEm(r, 0, 0), DecimalEm(r, 0, 1), DecimalEm(r, 0, 2), InteiroEm(r, 0, 3) == 1};
}

QVariant ValorDecimal(const Decimal& d) { return QVariant::fromValue(d); }

// Runs trabalho in one transaction; an unexpected failure is told with
// titulo and the text before the database's message.
template <class F>
bool EmTransacao(const QString& titulo, const QString& texto, F trabalho) {
  try {
    TransacaoGuarda t;
    trabalho();
    t.Confirmar();
    return true;
  } catch (const FalhaReserva& f) {
    return Avisar(f);
  } catch (const std::exception& e) {
    return Avisar({titulo, texto + TextoDaFalha(e)});
  }
}

// The output requisition's header from the reservation's; the company and
// the time go where the installation's requisitions keep them.
int CriarRequisicaoSaida(int codResMer) {
  QString colunas = QStringLiteral("codresmer, dat, codplacon, codcencus, codpedpro, entsai");
  QString valores = QStringLiteral("cod, $2, codplacon, codcencus, codpedpro, 'S'");
  if (ExisteColuna(QStringLiteral("reqmat"), QStringLiteral("codcat")))
    colunas += QStringLiteral(", codcat"), valores += QStringLiteral(", codcat");
  if (ExisteColuna(QStringLiteral("reqmat"), QStringLiteral("hor")))
    colunas += QStringLiteral(", hor"), valores += QStringLiteral(", $3::time");
  QVariantList parametros{codResMer, Relogio::Hoje()};
  if (valores.contains(QLatin1String("$3"))) parametros << Relogio::Agora().time();
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into reqmat (") + colunas + QStringLiteral(") select ") +
                                   valores + QStringLiteral(" from resmer where cod = $1 returning cod"),
                               parametros),
                   0, 0);
}

const QString kErroDesconhecido = QStringLiteral("Erro desconhecido");
const QString kNaoInseriu = QStringLiteral("Não foi possível inserir.||Mensagem:|");

}  // namespace

Decimal QuantidadePendenteReserva(const Decimal& quaPed, const Decimal& quaEnt, bool encerrado) {
  return !encerrado && quaEnt < quaPed ? quaPed - quaEnt : Decimal();
}

bool AdicionarItensReserva(int codResMer, const std::vector<ItemReserva>& itens, bool somarRepetidos) {
  return EmTransacao(kErroDesconhecido, kNaoInseriu, [&] {
    TravarReserva(codResMer);
    for (const ItemReserva& i : itens) {
      if (i.qua <= Decimal()) continue;
      if (somarRepetidos) {
        const ResultadoPg r = ExecutarMeu(
            QStringLiteral("update iteresmer set quaped = coalesce(quaped, 0) + $3 where cod = (select cod from "
                           "iteresmer where codresmer = $1 and codmer = $2 order by cod limit 1) returning cod"),
            {codResMer, i.codMer, ValorDecimal(i.qua)});
        if (r.Linhas() > 0) continue;
      }
      ExecutarMeu(QStringLiteral("insert into iteresmer (codresmer, codmer, quaped, quaent) values ($1, $2, $3, 0)"),
                  {codResMer, i.codMer, ValorDecimal(i.qua)});
    }
  });
}

bool AlterarItemReserva(int codResMer, int codItem, int codMer, const Decimal& quaPed) {
  if (quaPed <= Decimal()) return true;
  MotivoLogAntecipado motivo(QStringLiteral("ResMer"), QStringLiteral("Alteração"));
  return EmTransacao(kErroDesconhecido, QStringLiteral("Não foi possível inserir||Mensagem:|"), [&] {
    TravarReserva(codResMer);
    const ItemLido antes = LerItem(codResMer, codItem, kItemFaltando);
    RegistrarLogOperacao(QStringLiteral("ResMer"), QString::number(codItem), QStringLiteral("Alteração"),
                         QStringLiteral("QuaPed"), QStringLiteral("Valor Anterior = ") + antes.quaPed.TextoSimples(),
                         QString());
    ExecutarMeu(QStringLiteral("update iteresmer set codmer = $2, quaped = $3 where cod = $1"),
                {codItem, codMer, ValorDecimal(quaPed)});
  });
}

bool ExcluirItemReserva(int codResMer, int codItem) {
  const bool feito = EmTransacao(QStringLiteral("Erro Desconhecido"),
                                 QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"), [&] {
                                   TravarReserva(codResMer);
                                   LerItem(codResMer, codItem, kItemFaltando);
                                   ExecutarMeu(QStringLiteral("delete from iteresmer where cod = $1"), {codItem});
                                 });
  if (feito) RegistrarLogOperacao(QStringLiteral("ResMer"), QString::number(codResMer), QStringLiteral("Exclusão "), {}, {}, {});
  return feito;
}

bool ExcluirReserva(int codResMer) {
  const bool feito = EmTransacao(QStringLiteral("Erro Desconhecido"),
                                 QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"), [&] {
                                   TravarReserva(codResMer, {QStringLiteral("Erro ao Excluir"),
                                                             QStringLiteral("Item não encontrado")});
                                   ExecutarMeu(QStringLiteral("delete from iteresmer where codresmer = $1"), {codResMer});
                                   ExecutarMeu(QStringLiteral("delete from resmer where cod = $1"), {codResMer});
                                 });
  if (feito) RegistrarLogOperacao(QStringLiteral("ResMer"), QString::number(codResMer), QStringLiteral("Exclusão"), {}, {}, {});
  return feito;
}

bool ConferirEstoqueRequisicaoReserva(const std::vector<LinhaRequisicaoReserva>& linhas) {
  for (const LinhaRequisicaoReserva& l : linhas) {
    if (l.qua == Decimal()) continue;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(e.estest, 0), m.codbar, m.mer from iteest e join mercador m on m.cod = "
                       "e.codmer where e.codest = $1 and e.codmer = $2"),
        {CodEstoqueAtual, l.codMer});
    if (r.Linhas() == 0) continue;
    const Decimal estoque = DecimalEm(r, 0, 0);
    if (estoque - l.qua < Decimal()) {
      ExibirMensagem(QStringLiteral("Estoque insuficiente."),
                     QStringLiteral("O estoque atual do produto ") + TextoEm(r, 0, 1) + QStringLiteral("-") +
                         TextoEm(r, 0, 2) + QStringLiteral(" é ") + FormatoN(estoque.ParaDouble()) +
                         QStringLiteral(", não é possível gerar requisição."),
                     1, 1);
      return false;
    }
  }
  return true;
}

int GerarRequisicaoReserva(int codResMer, const std::vector<LinhaRequisicaoReserva>& linhas, bool& gerou) {
  int codReqMat = 0;
  gerou = EmTransacao(kErroDesconhecido, kNaoInseriu, [&] {
    TravarReserva(codResMer);
    codReqMat = CriarRequisicaoSaida(codResMer);
    std::vector<int> itens;
    for (const LinhaRequisicaoReserva& l : linhas)
      if (l.qua != Decimal()) itens.push_back(l.codItem);
    BloquearEstoqueDasLinhas(QStringLiteral("iteresmer"), QStringLiteral("codresmer"), codResMer, itens);
    const FalhaReserva faltando{QStringLiteral("Erro ao inserir item"), QStringLiteral("Item não encontrado na Reserva")};
    for (const LinhaRequisicaoReserva& l : linhas) {
      if (l.qua == Decimal()) continue;
      const ItemLido item = LerItem(codResMer, l.codItem, faltando);
      if (!BaixarEstoqueItem(QString::number(item.codMer), true, l.qua, true, true))
        throw FalhaReserva{TituloFalhaEstoqueItem, UltimaMensagemErro};
      ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, coditeresmer, codmer, qua, numlot) "
                                 "values ($1, $2, $3, $4, $5)"),
                  {codReqMat, l.codItem, item.codMer, ValorDecimal(l.qua),
                   l.numLot.isEmpty() ? QVariant() : QVariant(l.numLot)});
      ExecutarMeu(QStringLiteral("update resmer set temreqmat = 1 where cod = $1"), {codResMer});
      ExecutarMeu(QStringLiteral("update iteresmer set quaent = coalesce(quaent, 0) + $2 where cod = $1"),
                  {l.codItem, ValorDecimal(l.qua)});
    }
  });
  if (gerou)
    RegistrarLogOperacao(QStringLiteral("ResMer"), QString::number(codResMer), QStringLiteral("Gerou Requisição"), {}, {}, {});
  return codReqMat;
}

bool ConcluirItensReserva(int codResMer, const QList<int>& itens) {
  const bool feito = EmTransacao(kErroDesconhecido, QStringLiteral("Não foi possível Concluir.||Mensagem:|"), [&] {
    TravarReserva(codResMer);
    ExecutarMeu(QStringLiteral("update iteresmer set resenc = 1 where codresmer = $1 and cod = any($2::integer[])"),
                {codResMer, VetorPg(itens)});
  });
  if (!feito) return false;
  ExibirMensagem(QStringLiteral("Reserva Concluida"), QString(), 4, 1);
  RegistrarLogOperacao(QStringLiteral("ResMer"), QString::number(codResMer), QStringLiteral("Concluiu Reserva"), {}, {}, {});
  return true;
}
