#include "finance/treasury/caixa/lancamentos_caixa.h"

#include <exception>

#include "business/sql_meu.h"
#include "business/tipos_caixa.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/avisos_adiados.h"

namespace {

const QString kColunasCaixaLanc =
    QStringLiteral("select cod, nomcom, coalesce(saldin, 0), coalesce(salche, 0), coalesce(cup, 0), porcup from caixa ");

CaixaComputador CaixaDaLinhaLanc(const ResultadoPg& r) {
  return {InteiroEm(r, 0, 0), TextoEm(r, 0, 1), DecimalEm(r, 0, 2), DecimalEm(r, 0, 3), InteiroEm(r, 0, 4), TextoEm(r, 0, 5)};
}

// Told once the operation's transaction has closed.
bool FalhaOperacaoCaixa() {
  AvisarAposTransacao(QStringLiteral("Erro"), QStringLiteral("Pagamento não efetuado"));
  return false;
}

// The balance field's column; anything else is refused, so no text of a
// caller ever reaches the statement.
QString ColunaSaldoCaixa(const QString& campo) {
  if (campo.compare(CampoSaldoDinheiro, Qt::CaseInsensitive) == 0) return QStringLiteral("saldin");
  if (campo.compare(CampoSaldoCheque, Qt::CaseInsensitive) == 0) return QStringLiteral("salche");
  return {};
}

// The steps shared by the supply and the withdrawals once the value is
// accepted: posting and voucher in one transaction, drawer after the commit.
bool MovimentarDinheiroCaixa(ImpressoraCaixa& impressora, bool suprimento, int codCai, const QDate& dat, int tipo,
                             const QString& campo, const Decimal& valor, TransacaoGuarda& t) {
  const Decimal sinal = suprimento ? valor : Decimal(0) - valor;
  bool ok = false;
  try {
    ok = ExecutarMeu(QStringLiteral("update caixa set %1 = coalesce(%1, 0) + $2::numeric where cod = $1")
                         .arg(ColunaSaldoCaixa(campo)),
                     {codCai, sinal.TextoSimples()})
             .Afetadas() == 1 &&
         AtuCai(codCai, dat, tipo, QString(), 0, valor);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok || !impressora.Comprovante(suprimento, valor)) return FalhaOperacaoCaixa();
  try {
    t.Confirmar();
  } catch (const std::exception&) {
    return FalhaOperacaoCaixa();
  }
  impressora.AbrirGaveta();
  return true;
}

}  // namespace

std::optional<CaixaComputador> LerCaixaComputador(const QString& nomeComputador) {
  const ResultadoPg r = ExecutarMeu(kColunasCaixaLanc + QStringLiteral("where trim(nomcom) = trim($1) and "
                                                                      "(ativo = 1 or ativo is null) order by cod limit 1"),
                                    {nomeComputador});
  if (r.Linhas() == 0) return std::nullopt;
  return CaixaDaLinhaLanc(r);
}

std::optional<CaixaComputador> LerCaixa(int codCai) {
  const ResultadoPg r = ExecutarMeu(kColunasCaixaLanc + QStringLiteral("where cod = $1"), {codCai});
  if (r.Linhas() == 0) return std::nullopt;
  return CaixaDaLinhaLanc(r);
}

bool AtuCai(int codCai, const QDate& dat, int TipMovCai, const QString& campo, long long codCon, const Decimal& Valor) {
  try {
    PontoSalvamento ponto;
    if (!campo.isEmpty()) {
      const QString coluna = ColunaSaldoCaixa(campo);
      if (coluna.isEmpty() ||
          ExecutarMeu(QStringLiteral("update caixa set %1 = coalesce(%1, 0) + $2::numeric where cod = $1").arg(coluna),
                      {codCai, Valor.TextoSimples()})
                  .Afetadas() != 1)
        return false;
    }
    ExecutarMeu(QStringLiteral("insert into lancai (codcai, codtipcai, dat, val, codcon) values ($1, $2, $3, $4::numeric, $5)"),
                {codCai, TipMovCai, dat, Valor.TextoSimples(), codCon});
    ponto.Confirmar();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool EfetuarSuprimento(ImpressoraCaixa& impressora, int codCai, const QDate& dat, const Decimal& valor) {
  TransacaoGuarda t;
  return MovimentarDinheiroCaixa(impressora, true, codCai, dat, TipoCaixa::Suprimento, CampoSaldoDinheiro, valor, t);
}

bool EfetuarRetirada(ImpressoraCaixa& impressora, bool cheque, int codCai, const QDate& dat, const Decimal& valor) {
  const QString campo = cheque ? CampoSaldoCheque : CampoSaldoDinheiro;
  TransacaoGuarda t;
  // The balance the limit is taken from is the one under the lock: a
  // withdrawal at the same time cannot take the same money twice.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(%1, 0) from caixa where cod = $1 for update").arg(ColunaSaldoCaixa(campo)), {codCai});
  if (r.Linhas() == 0) return FalhaOperacaoCaixa();
  if (valor <= Decimal(0) || valor > DecimalEm(r, 0, 0)) {
    // Told once the lock on the desk is released.
    AvisarAposTransacao(QStringLiteral("Valor Incorreto"), QStringLiteral("Não pode retirar"));
    return false;
  }
  return MovimentarDinheiroCaixa(impressora, false, codCai, dat,
                                 cheque ? TipoCaixa::RetiradaCheque : TipoCaixa::RetiradaDinheiro, campo, valor, t);
}
