#include "finance/receivables/prorrogacao_parcelas.h"

#include <exception>
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "business/configuracao.h"
#include "business/juros.h"
#include "business/sql_meu.h"
#include "finance/collection/alteracao_boleto.h"
#include "finance/receivables/manutencao_parcelas.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "business/quadro.h"

Decimal EncargosProrrogacao(Decimal valor, const QDate& vencimento, const QDate& nova) {
  CorrecaoIniciada = false;
  const Decimal j1 =
      CalcularJuros(DiasCarencia[0], vencimento, nova, valor, TaxaJuroMesConfigurada(), TaxaMultaConfigurada(), Decimal())
          .Arredondar(4);
  const Decimal j2 = CalcularCorrecaoIGPM(DiasCarencia[0], vencimento, nova, valor).Arredondar(4);
  const Decimal j3 = CalcularCorrecaoINPC(DiasCarenciaCorrecao, vencimento, nova, valor).Arredondar(4);
  return j1 + j2 + j3;
}

namespace {

// The slip change log row of a postponed instalment: only when its
// receivable and that receivable's customer exist.
void RegistrarBoletoProrrogado(long long parcela) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.numblo, c.cod, c.fan, r.cod, p.vlrpag, p.datven from parrec p "
                     "join receber r on r.cod = p.codrec join cliente c on c.cod = r.codcli where p.cod = $1"),
      {parcela});
  if (r.Linhas() == 0 || TextoEm(r, 0, 0).trimmed().isEmpty()) return;
  RegistrarAlteracaoBoleto(TextoEm(r, 0, 0).trimmed(), TextoEm(r, 0, 1), TextoEm(r, 0, 2).trimmed(), TextoEm(r, 0, 3),
                           DecimalEm(r, 0, 4).Formatar(2, false),
                           QDate::fromString(TextoEm(r, 0, 5).left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")),
                           QStringLiteral("Prorrogou o Vencimento da Parcela"));
}

void ProrrogarParcela(const LinhaProrrogacao& l, const QDate& nova, bool renumerar) {
  if (renumerar) {
    RegistrarBoletoProrrogado(l.cod);
    ExecutarMeu(QStringLiteral("update parrec set datpro = $2, valblopro = $3, numblo = null, gerrem = null "
                               "where cod = $1"),
                {l.cod, nova, QVariant::fromValue(l.total)});
    ExecutarMeu(QStringLiteral("update dadcobrec set car = null where codparrec = $1"), {l.cod});
  } else {
    ExecutarMeu(QStringLiteral("update parrec set datpro = $2, valblopro = $3 where cod = $1"),
                {l.cod, nova, QVariant::fromValue(l.total)});
  }
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario())
    RegistrarLogOperacao(QStringLiteral("Parcela"), QString::number(l.cod), QStringLiteral("AltVencimento"), {}, {}, {});
}

// The dialog postpones open instalments: they are locked in code order and
// one received since the dialog listed it (here or at another workstation)
// keeps its slip and its values.
void BloquearParcelasProrrogadas(const std::vector<LinhaProrrogacao>& linhas) {
  QList<long long> codigos;
  for (const LinhaProrrogacao& l : linhas) codigos << l.cod;
  ExigirParcelasDosCodigosAbertas(LadoParcelas::Receber, codigos, QStringLiteral("Não pode prorrogar"),
                                  QStringLiteral("A parcela %1 já está paga"));
}

}  // namespace

bool GravarProrrogacao(const std::vector<LinhaProrrogacao>& linhas, const QDate& nova) {
  for (const LinhaProrrogacao& l : linhas)
    if (l.total < l.valor) {
      ExibirMensagem(QStringLiteral("Não pode prorrogar"), QStringLiteral("O novo valor tem que ser maior que o valor atual"),
                     1, 1);
      return false;
    }
  if (!nova.isValid()) {
    ExibirMensagem(QStringLiteral("Data Inexistente"), QStringLiteral("Redigite sua data"), 1, 1);
    return false;
  }
  const bool renumerar = RenumeracaoBoletoLigada();
  try {
    // The real-estate modules log each postponed instalment: the reason is
    // asked before the transaction opens.
    std::optional<MotivoLogAntecipado> motivo;
    if (RegCli.Cadastro[EmpresaAtual].Imobiliario()) motivo.emplace(QStringLiteral("Parcela"), QStringLiteral("AltVencimento"));
    TransacaoProcedimento t;
    BloquearParcelasProrrogadas(linhas);
    for (const LinhaProrrogacao& l : linhas) ProrrogarParcela(l, nova, renumerar);
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Não pode prorrogar"), TextoDaFalha(e), 1, 1);
    return false;
  }
}
