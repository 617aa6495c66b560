#include "sales/order/estorno_venda.h"

#include <stdexcept>

#include "business/estoque.h"
#include "business/estorno_recebimento.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "business/registro_receber.h"

namespace {
struct SituacaoEstorno {
  bool existe = false;
  int bai = 0, conRec = 0, codPedSaiRec = 0;
};

SituacaoEstorno LerSituacaoEstorno(int codVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(bai, 0), coalesce(conrec, 0), coalesce(codpedsairec, 0) from pedsai where cod = $1"),
      {codVenda});
  SituacaoEstorno s;
  if (r.Linhas() == 0) return s;
  s.existe = true;
  s.bai = InteiroEm(r, 0, 0), s.conRec = InteiroEm(r, 0, 1), s.codPedSaiRec = InteiroEm(r, 0, 2);
  return s;
}

bool VendaBaixadaParaEstorno(const SituacaoEstorno& s) {
  if (s.bai == 1) return true;
  ExibirMensagem(QStringLiteral("Erro ao Estornar Venda"),
                 QStringLiteral("A venda ainda não foi baixada.|Não é possível estornar uma venda que ainda não foi "
                                "baixada."),
                 1, 1);
  return false;
}

[[noreturn]] void FalharEstorno(const QString& texto) { throw tMeuErro(texto); }

// Reverses every instalment of the register's current receivable; false at
// the first that fails when pararNaFalha.
bool EstornarParcelasRegistro(RegistroReceber& registro, bool pararNaFalha) {
  for (const long long parcela : registro.Parcelas())
    if (!EstornarRecebimento(parcela, true) && pararNaFalha) return false;
  return true;
}

// The receivables of the sale, each deleted through the register.
void ExcluirReceberesDaVenda(int codVenda, RegistroReceber& registro) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from receber where codped = $1 and cod <> 0 order by cod"), {codVenda});
  for (int i = 0; i < r.Linhas(); ++i) {
    const int cod = InteiroEm(r, i, 0);
    registro.Posicionar(cod);
    if (registro.ReceberAtual() != cod) continue;
    EstornarParcelasRegistro(registro, false);
    registro.Parcelas();
    registro.Excluir();
  }
}

// Steps of the receivable: false when it was kept (told) or failed (told).
bool EstornarFinanceiroVenda(int codVenda, const SituacaoEstorno& s, RegistroReceber* registro,
                             const EstornoVendaOpcoes& opcoes) {
  const MotivoLogAntecipado motivo(QStringLiteral("PedSai"), QStringLiteral("Estorno"));
  try {
    TransacaoProcedimento t;
    RegistrarLogOperacao(QStringLiteral("PedSai"), QString::number(codVenda), QStringLiteral("Estorno"), {}, {}, {});
    const bool mantido = s.conRec == 1 && (!opcoes.podeEstornarReceber || !registro);
    if (s.conRec == 1 && !mantido) ExcluirReceberesDaVenda(codVenda, *registro);
    t.Confirmar();
    // Told once the log entry is written and the transaction closed.
    if (mantido)
      ExibirMensagem(QStringLiteral("Erro ao Estornar Venda"), QStringLiteral("Conta a Receber já Existe.|Estorne a Conta"),
                     1, 1);
    return !mantido;
  } catch (const std::exception& e) {
    if (UltimaMensagemErro.isEmpty()) UltimaMensagemErro = TextoDaFalha(e);
    ExibirMensagem(QStringLiteral("Erro ao Estornar o financeiro da venda."), UltimaMensagemErro, 1, 1);
    return false;
  }
}

bool EstornarEstoqueVenda(int codVenda) {
  TransacaoGuarda t;
  if (!BaixarEstoque(true, true, codVenda)) return false;
  t.Confirmar();
  return true;
}
}  // namespace

bool EstornarVenda(int codVenda, RegistroReceber* registro, const EstornoVendaOpcoes& opcoes) {
  const SituacaoEstorno antes = LerSituacaoEstorno(codVenda);
  if (!VendaBaixadaParaEstorno(antes)) return false;
  UltimaMensagemErro.clear();
  EstornarFinanceiroVenda(codVenda, antes, registro, opcoes);
  // The register's delete may have reversed the stock already: read again.
  const SituacaoEstorno depois = LerSituacaoEstorno(codVenda);
  if (depois.conRec == 1) return false;
  if (depois.bai != 1) return true;
  if (!EstornarEstoqueVenda(codVenda)) {
    ExibirMensagem(QStringLiteral("Erro ao Estornar Estoque"), UltimaMensagemErro, 1, 1);
    return false;
  }
  return true;
}

bool ExcluirReceberesVenda(int codVenda, RegistroReceber& registro) {
  ExcluirReceberesDaVenda(codVenda, registro);
  return InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from receber where codped = $1 and cod <> 0"), {codVenda}),
                   0, 0) == 0;
}

namespace {
// The customer credit movements the sale generated.  trancar: locked until
// the transaction ends.
ResultadoPg MovimentosCreditoVenda(int codVenda, bool trancar) {
  return ExecutarMeu(QStringLiteral("select cod, coalesce(valcre, 0), codsalcrecli from movcrecli where tipmov = 1 and "
                                    "codmov = $1 order by cod") +
                         (trancar ? QStringLiteral(" for update") : QString()),
                     {codVenda});
}

// Asked before the reversal's transaction opens: a sale that generated
// customer credit loses it with the reversal.  False when the user keeps
// the sale; aceitou tells whether the question was asked and accepted.
bool PerguntarCreditoEstorno(int codVenda, bool& aceitou) {
  aceitou = false;
  if (MovimentosCreditoVenda(codVenda, false).Linhas() == 0) return true;
  if (ExibirMensagemBotoes(QStringLiteral("Atenção!"),
                           QStringLiteral("Esta venda possui um lançamento de crédito para o cliente. Se você "
                                          "estornar o financeiro, a movimentação de crédito será excluída também. "
                                          "Tem certeza que deseja estornar?"),
                           2, {1, 2}, {QStringLiteral("&Estornar"), QStringLiteral("&Não estornar")}) != 1)
    return false;
  aceitou = true;
  return true;
}

// The customer credit of the reversed sale given back, inside the
// reversal's transaction; q: the value of its credit line (0 when none).
// The credit movements are locked first: one that appeared after the
// question (another workstation) refuses the reversal.
void DevolverCreditoEstorno(int codVenda, bool aceitou, Decimal& q) {
  const ResultadoPg movimentos = MovimentosCreditoVenda(codVenda, true);
  const QString linhaCredito = QStringLiteral(
      "select r.cod, coalesce(r.val, 0), upper(trim(coalesce(d.des, ''))) = 'CREDITO DE CLIENTE' from desrec r "
      "left join des d on d.cod = r.codmer where r.codmov = $1 and r.tipmov = 2 order by r.cod limit 1");
  if (movimentos.Linhas() > 0) {
    if (!aceitou)
      FalharEstorno(QStringLiteral("Esta venda recebeu um lançamento de crédito para o cliente em outra estação.|"
                                   "Estorne-a novamente."));
    const ResultadoPg linha = ExecutarMeu(linhaCredito, {codVenda});
    if (linha.Linhas() > 0 && TextoEm(linha, 0, 2) == QLatin1String("t")) {
      q = DecimalEm(linha, 0, 1);
      ExecutarMeu(QStringLiteral("delete from desrec where cod = $1"), {InteiroEm(linha, 0, 0)});
    }
    for (int i = 0; i < movimentos.Linhas(); ++i) {
      ExecutarMeu(QStringLiteral("update salcrecli set sal = coalesce(sal, 0) - $2 where cod = $1"),
                  {InteiroEm(movimentos, i, 2), QVariant::fromValue(DecimalEm(movimentos, i, 1))});
      ExecutarMeu(QStringLiteral("delete from movcrecli where cod = $1"), {InteiroEm(movimentos, i, 0)});
    }
    return;
  }
  const ResultadoPg linha = ExecutarMeu(linhaCredito, {codVenda});
  if (linha.Linhas() > 0 && TextoEm(linha, 0, 2) == QLatin1String("t") &&
      DecimalEm(linha, 0, 1) < Decimal::DeBruto(100)) {
    q = DecimalEm(linha, 0, 1);
    const int cliente =
        InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(codcli, 0) from pedsai where cod = $1"), {codVenda}), 0, 0);
    ExecutarMeu(QStringLiteral("update salcrecli set sal = coalesce(sal, 0) - $2 where cod = (select cod from "
                               "salcrecli where codcli = $1 order by cod limit 1)"),
                {cliente, QVariant::fromValue(q)});
    ExecutarMeu(QStringLiteral("delete from desrec where cod = $1"), {InteiroEm(linha, 0, 0)});
  }
}

// Every receivable of the group deleted through the register; false (with
// UltimaMensagemErro) at the first refusal.
bool ExcluirReceberesDoGrupo(int grupo, RegistroReceber& registro) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from receber where codpedsairec = $1 order by cod"), {grupo});
  for (int i = 0; i < r.Linhas(); ++i) {
    const int cod = InteiroEm(r, i, 0);
    registro.Posicionar(cod);
    if (registro.ReceberAtual() != cod) continue;
    if (!EstornarParcelasRegistro(registro, true)) return false;
    registro.Parcelas();
    ExecutarMeu(QStringLiteral("update receber set codpedsairec = 0 where cod = $1"), {cod});
    registro.Excluir();
    if (registro.ReceberAtual() == cod &&
        ExecutarMeu(QStringLiteral("select 1 from receber where cod = $1"), {cod}).Linhas() > 0)
      return false;
  }
  return true;
}

// The stock of every sale of the group reversed and the sales opened again.
bool EstornarVendasDoGrupo(int grupo, int codVenda, const Decimal& q) {
  const ResultadoPg vendas =
      ExecutarMeu(QStringLiteral("select cod from pedsai where codpedsairec = $1 order by cod"), {grupo});
  for (int i = 0; i < vendas.Linhas(); ++i) {
    const int cod = InteiroEm(vendas, i, 0);
    if (!BaixarEstoque(true, true, cod)) {
      ExibirMensagem(QStringLiteral("Erro ao Estornar Estoque"), UltimaMensagemErro, 1, 1);
      return false;
    }
    // The credit line belonged to the reversed sale: only its values move.
    const Decimal parte = cod == codVenda ? q : Decimal();
    ExecutarMeu(QStringLiteral("update pedsai set conrec = 0, codpedsairec = 0, valdesadi = coalesce(valdesadi, 0) - $2, "
                               "valliq = coalesce(valliq, 0) - $2 where cod = $1"),
                {cod, QVariant::fromValue(parte)});
  }
  return true;
}
}  // namespace

bool EstornarVendaAgrupada(int codVenda, RegistroReceber* registro, const EstornoVendaOpcoes& opcoes) {
  const SituacaoEstorno s = LerSituacaoEstorno(codVenda);
  if (!VendaBaixadaParaEstorno(s)) return false;
  bool aceitouCredito = false;
  if (opcoes.usaCreditoCliente && !PerguntarCreditoEstorno(codVenda, aceitouCredito)) return false;
  const MotivoLogAntecipado motivo(QStringLiteral("PedSai"), QStringLiteral("Estorno"));
  UltimaMensagemErro.clear();
  bool falhou = false;
  try {
    TransacaoProcedimento t;
    Decimal q;
    if (opcoes.usaCreditoCliente) DevolverCreditoEstorno(codVenda, aceitouCredito, q);
    RegistrarLogOperacao(QStringLiteral("PedSai"), QString::number(codVenda), QStringLiteral("Estorno"), {}, {}, {});
    if (s.conRec == 1) {
      if (!opcoes.podeEstornarReceber || !registro)
        FalharEstorno(QStringLiteral("Conta a Receber já Existe.|Estorne a Conta"));
      if (!ExcluirReceberesDoGrupo(s.codPedSaiRec, *registro)) falhou = true;
    }
    if (!falhou && !EstornarVendasDoGrupo(s.codPedSaiRec, codVenda, q)) falhou = true;
    if (!falhou) {
      t.Confirmar();
      return true;
    }
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Não pode Estornar"), TextoDaFalha(e), 1, 1);
    if (UltimaMensagemErro.isEmpty()) UltimaMensagemErro = TextoDaFalha(e);
  }
  ExibirMensagem(QStringLiteral("Erro ao Estornar o financeiro da venda."), UltimaMensagemErro, 1, 1);
  return false;
}

QList<int> VendasDaLiberacao(int codVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select v.cod from pedsai p join pedsai v on v.cod = p.cod or (coalesce(p.codpedsairec, 0) <> 0 "
                     "and v.codpedsairec = p.codpedsairec) where p.cod = $1 order by v.cod"),
      {codVenda});
  QList<int> vendas{codVenda};
  for (int i = 0; i < r.Linhas(); ++i)
    if (InteiroEm(r, i, 0) != codVenda) vendas << InteiroEm(r, i, 0);
  return vendas;
}
