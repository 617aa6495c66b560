#include "finance/payables/operacoes_parcela_pagar.h"

#include <QDate>
#include <QList>
#include <exception>
#include <functional>

#include "business/bloqueio_parcelas.h"
#include "business/contas_pagar_compra.h"
#include "business/estoque.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "foundation/datas/calendario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"

namespace {

// Runs the writes in one transaction; a refusal found under the lock or a
// failure is shown after the rollback and nothing is kept.
bool GravarOperacaoPagar(const QString& titulo, const std::function<bool()>& escrever) {
  try {
    TransacaoProcedimento t;
    if (!escrever()) return false;
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(titulo, TextoDaFalha(e), 1, 1);
    return false;
  }
}

struct ParcelaBloqueadaPagar {
  bool existe = false;
  int conta = 0, pag = 0, forma = 0;
  QString numero;
  Decimal valor;
  QDate vencimento;
};

ParcelaBloqueadaPagar LerParcelaPagar(long long parcela, bool bloquear) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codpag, coalesce(pag, 0), coalesce(codforpag, 0), trim(numpar), coalesce(vlrpag, 0), "
                     "datven from parpag where cod = $1") +
          (bloquear ? QStringLiteral(" for update") : QString()),
      {parcela});
  ParcelaBloqueadaPagar p;
  if (r.Linhas() == 0) return p;
  p.existe = true;
  p.conta = InteiroEm(r, 0, 0);
  p.pag = InteiroEm(r, 0, 1);
  p.forma = InteiroEm(r, 0, 2);
  p.numero = TextoEm(r, 0, 3);
  p.valor = DecimalEm(r, 0, 4);
  p.vencimento = QDate::fromString(TextoEm(r, 0, 5).left(10), Qt::ISODate);
  return p;
}

[[noreturn]] void RecusarPagar(const char* titulo, const char* texto) {
  throw RecusaSobBloqueio{QString::fromUtf8(titulo), QString::fromUtf8(texto), 1};
}

}  // namespace

namespace ContasPagar {

bool ProgramarDebito(long long parcela, int contaCorrente) {
  if (contaCorrente <= 0) return false;
  return GravarOperacaoPagar(QStringLiteral("Programar Débito"), [&] {
    const ParcelaBloqueadaPagar p = LerParcelaPagar(parcela, true);
    if (!p.existe) return false;
    if (p.pag != 0) RecusarPagar("Nao pode Programar", "Parcela já esta paga");
    if (p.forma != 0) RecusarPagar("Não pode Programar", "Parcela já esta programada");
    ExecutarMeu(QStringLiteral("update parpag set codforpag = 3 where cod = $1"), {parcela});
    ExecutarMeu(QStringLiteral("insert into parpagcc (codparpag, codcc) select $1, $2 where not exists "
                               "(select 1 from parpagcc where codparpag = $1 and codcc = $2)"),
                {parcela, contaCorrente});
    return true;
  });
}

bool DesprogramarDebito(long long parcela) {
  return GravarOperacaoPagar(QStringLiteral("Desprogramar"), [&] {
    const ParcelaBloqueadaPagar p = LerParcelaPagar(parcela, true);
    if (!p.existe) return false;
    if (p.pag != 0) RecusarPagar("Não pode Desprogramar", "Parcela já esta paga");
    if (p.forma != 3) RecusarPagar("Não pode Desprogramar", "Programação não existe");
    const ResultadoPg linha =
        ExecutarMeu(QStringLiteral("select cod from parpagcc where codparpag = $1 order by cod limit 1"), {parcela});
    if (linha.Linhas() == 0) RecusarPagar("Erro ao Desprogramar", "Reindexe e tente novamente");
    ExecutarMeu(QStringLiteral("update parpag set codforpag = 0 where cod = $1"), {parcela});
    ExecutarMeu(QStringLiteral("delete from parpagcc where cod = $1"), {InteiroEm(linha, 0, 0)});
    return true;
  });
}

bool AbaterComAdiantamento(long long parcela, long long parcelaAdiantamento) {
  return GravarOperacaoPagar(QStringLiteral("Erro"), [&] {
    const ParcelaBloqueadaPagar p = LerParcelaPagar(parcela, true);
    if (!p.existe) return false;
    if (p.pag != 0) RecusarPagar("Não pode abater", "Conta já paga");
    const ResultadoPg saldo = ExecutarMeu(
        QStringLiteral("select cod, coalesce(sal, 0) from saladipag where codparpag = $1 order by cod limit 1 for update"),
        {parcelaAdiantamento});
    if (saldo.Linhas() == 0) return false;   // the balance is gone: nothing is settled
    const Decimal sal = DecimalEm(saldo, 0, 1);
    const QVariant hoje = Relogio::Hoje();
    Decimal usado = p.valor;
    if (p.valor <= sal) {
      ExecutarMeu(QStringLiteral("update parpag set datpag = $2, vlrdif = 0, pag = 2, codforpag = 7, codparpagadi = $3 "
                                 "where cod = $1"),
                  {parcela, hoje, parcelaAdiantamento});
    } else {
      usado = sal;
      ExecutarMeu(QStringLiteral("update parpag set datpag = $2, vlrdif = 0, pag = 2, codforpag = 7, codparpagadi = $3, "
                                 "numpar = $4, vlrpag = $5 where cod = $1"),
                  {parcela, hoje, parcelaAdiantamento, p.numero + QStringLiteral("a"), QVariant::fromValue(sal)});
      ExecutarMeu(QStringLiteral("insert into parpag (codpag, numpar, datven, vlrpag, vlrdif, pag) "
                                 "values ($1, $2, $3, $4, 0, 0)"),
                  {p.conta, p.numero + QStringLiteral("b"), p.vencimento, QVariant::fromValue(p.valor - sal)});
    }
    const int linha = InteiroEm(saldo, 0, 0);
    ExecutarMeu(QStringLiteral("update saladipag set sal = coalesce(sal, 0) - $2 where cod = $1"),
                {linha, QVariant::fromValue(usado)});
    ExecutarMeu(QStringLiteral("delete from saladipag where cod = $1 and coalesce(sal, 0) <= 0"), {linha});
    return true;
  });
}

bool AlterarDiaVencimento(long long parcelaAtual, const QString& diaDigitado) {
  bool numero = false;
  const int dia = diaDigitado.trimmed().toInt(&numero);
  if (numero && dia == 31) {
    ExibirMensagem(QStringLiteral("Dia Incomun Nos Mêses"),
                   QStringLiteral("Para ter melhor performace em conferências: preferivel dias de 01 a 30"), 1, 1);
    return false;
  }
  if (!numero || dia < 1 || dia > 31) {
    ExibirMensagem(QStringLiteral("Dia Inexistente"), QStringLiteral("Não existem meses com mais de 31 dias"), 1, 1);
    return false;
  }
  return GravarOperacaoPagar(QStringLiteral("Alterar o dia de Vencimento"), [&] {
    for (long long p : BloquearParcelasSeguintes(LadoParcelas::Pagar, parcelaAtual,
                                                 QStringLiteral("coalesce(pag, 0) <> 1"))) {
      const QDate antiga = LerParcelaPagar(p, false).vencimento;
      if (!antiga.isValid()) continue;
      ExecutarMeu(QStringLiteral("update parpag set datven = $2 where cod = $1"), {p, DiaNoMesmoMes(antiga, dia)});
    }
    return true;
  });
}

// Instalments settled with an advance keep their value: the advance's
// balance was lowered by it.
bool AlterarValorParcelas(long long parcelaAtual, const QString& valorDigitado) {
  const Decimal valor = ConverterMoeda(valorDigitado);
  return GravarOperacaoPagar(QStringLiteral("Alterar o Valor"), [&] {
    const int conta = LerParcelaPagar(parcelaAtual, false).conta;
    for (long long p : BloquearParcelasSeguintes(LadoParcelas::Pagar, parcelaAtual,
                                                 QStringLiteral("coalesce(pag, 0) = 0")))
      ExecutarMeu(QStringLiteral("update parpag set vlrpag = $2 where cod = $1"), {p, QVariant::fromValue(valor)});
    CorrigirPlanoContasParcela(conta, 2);
    return true;
  });
}

bool ExcluirEventoParcela(long long parcela, long long evento) {
  return GravarOperacaoPagar(QStringLiteral("Excluir Evento"), [&] {
    const ParcelaBloqueadaPagar p = LerParcelaPagar(parcela, true);
    if (!p.existe) return false;
    if (p.pag != 0) RecusarPagar("Parcela já Baixada", "Por Favor Selecione outra Parcela");
    ExecutarMeu(QStringLiteral("update parpag set vlrpag = coalesce(vlrpag, 0) - coalesce(e.valeve, 0) "
                               "from movevefin e where e.cod = $2 and e.tipmov = 6 and e.codmov = $1 and parpag.cod = $1"),
                {parcela, evento});
    ExecutarMeu(QStringLiteral("delete from movevefin where cod = $1 and tipmov = 6 and codmov = $2"), {evento, parcela});
    return true;
  });
}

int CarregarCompra(int pedido) {
  const QString titulo = QStringLiteral("Baixa cancelada");
  QString resultado;
  // The database manager takes the payable as a request of its own: the
  // two steps stay two there.
  if (UsarGBD) {
    if (!BaixarEstoque(false, false, pedido)) {
      ExibirMensagem(titulo, QStringLiteral("Erro ao baixar estoque.Mensagem:|") + UltimaMensagemErro, 1, 1);
      return 0;
    }
    if (!CadastrarContaPagarComCodigoPedidoEntrada(QString::number(pedido), resultado)) {
      ExibirMensagem(titulo, QStringLiteral("Erro ao Gerar Conta a Pagar.Mensagem:|") + UltimaMensagemErro, 1, 1);
      return 0;
    }
    return resultado.section(u'|', 0, 0).toInt();
  }
  QString falha;
  try {
    TransacaoGuarda t;
    if (!BaixarEstoque(false, false, pedido)) {
      falha = QStringLiteral("Erro ao baixar estoque.Mensagem:|") + UltimaMensagemErro;
    } else if (!CadastrarContaPagarComCodigoPedidoEntrada(QString::number(pedido), resultado)) {
      falha = QStringLiteral("Erro ao Gerar Conta a Pagar.Mensagem:|") + UltimaMensagemErro;
    } else {
      t.Confirmar();
    }
  } catch (const std::exception& e) {
    falha = QStringLiteral("Erro ao Gerar Conta a Pagar.Mensagem:|") + TextoDaFalha(e);
  }
  if (!falha.isEmpty()) {
    ExibirMensagem(titulo, falha, 1, 1);
    return 0;
  }
  return resultado.section(u'|', 0, 0).toInt();
}

}  // namespace ContasPagar
