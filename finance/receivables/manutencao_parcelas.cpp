#include "finance/receivables/manutencao_parcelas.h"

#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/bloqueio_parcelas.h"
#include "business/sql_meu.h"
#include "finance/collection/alteracao_boleto.h"
#include "finance/receivables/colunas_tabela.h"
#include "foundation/datas/calendario.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {

QDate DataManParcelas(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna).left(10), Qt::ISODate);
}

bool ModuloImobiliarioManParcelas() { return RegCli.Cadastro[EmpresaAtual].Imobiliario(); }

void RegistrarLogManParcelas(const QString& tipo, const QString& codigo, const QString& operacao) {
  if (ModuloImobiliarioManParcelas()) RegistrarLogOperacao(tipo, codigo, operacao, {}, {}, {});
}

// The receivable's log operation of a change the real-estate modules log.
std::optional<QString> LogImobiliarioManParcelas(const QString& operacao) {
  return ModuloImobiliarioManParcelas() ? std::optional<QString>(operacao) : std::nullopt;
}

// Runs the writes in one transaction (or under a savepoint of the caller's);
// a failure shows its text under the heading and keeps nothing.  The reason
// of the receivable's log row (operacaoLog), when the log asks one, is asked
// before the transaction opens.
bool GravarManParcelas(const QString& titulo, const std::function<bool()>& escrever,
                       const std::optional<QString>& operacaoLog = std::nullopt) {
  try {
    std::optional<MotivoLogAntecipado> motivo;
    if (operacaoLog) motivo.emplace(QStringLiteral("Receber"), *operacaoLog);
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

int ContaDaParcelaManParcelas(long long parcela) {
  return InteiroEm(ExecutarMeu(QStringLiteral("select codrec from parrec where cod = $1"), {parcela}), 0, 0);
}

QString ProximaLetraManParcelas(const QString& numero, int indice) {
  return numero + QChar(u'a' + indice);
}

}  // namespace

bool RenumeracaoBoletoLigada() {
  const QString v = LerTabelaConfig(QStringLiteral("AltNumBolPro"), QStringLiteral("1")).trimmed().toLower();
  return !v.isEmpty() && v != QLatin1String("0") && v != QLatin1String("false");
}

bool RenumerarBoletoParcela(long long parcela, const QString& motivo, bool ligada) {
  if (!ligada) return false;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.numblo, r.codcli, c.fan, p.codrec, p.vlrpag, p.datven from parrec p "
                     "left join receber r on r.cod = p.codrec left join cliente c on c.cod = r.codcli where p.cod = $1"),
      {parcela});
  if (r.Linhas() == 0 || TextoEm(r, 0, 0).trimmed().isEmpty()) return false;
  RegistrarAlteracaoBoleto(TextoEm(r, 0, 0).trimmed(), TextoEm(r, 0, 1), TextoEm(r, 0, 2).trimmed(),
                           TextoEm(r, 0, 3), DecimalEm(r, 0, 4).Formatar(2, false),
                           DataManParcelas(r, 0, 5).toString(QStringLiteral("dd/MM/yyyy")), motivo);
  ExecutarMeu(QStringLiteral("update parrec set numblo = null where cod = $1"), {parcela});
  return true;
}

bool AlterarDiaVencimento(long long parcelaAtual, const QString& diaDigitado) {
  const int dia = ConverterInteiro(diaDigitado.trimmed());
  if (dia == 31) {
    ExibirMensagem(QStringLiteral("Dia Incomun Nos Mêses"),
                   QStringLiteral("Para ter melhor performance nas conferências: preferível dias de 01 a 30"), 1, 1);
    return false;
  }
  if (dia < 1 || dia > 30) {
    ExibirMensagem(QStringLiteral("Dia Inexistente"), QStringLiteral("Não existem meses com mais de 31 dias"), 1, 1);
    return false;
  }
  const bool ligada = RenumeracaoBoletoLigada();
  const int conta = ContaDaParcelaManParcelas(parcelaAtual);
  return GravarManParcelas(QStringLiteral("Alterar o dia de Vencimento"), [&] {
    for (long long p : BloquearParcelasSeguintes(LadoParcelas::Receber, parcelaAtual,
                                                 QStringLiteral("coalesce(pag, 0) <> 1"))) {
      const QDate antiga =
          DataManParcelas(ExecutarMeu(QStringLiteral("select datven from parrec where cod = $1"), {p}), 0, 0);
      if (!antiga.isValid()) continue;
      RenumerarBoletoParcela(p, QStringLiteral("Alterou Dia de Vencimento das parcelas"), ligada);
      const QDate nova = DiaNoMesmoMes(antiga, dia);
      ExecutarMeu(QStringLiteral("update parrec set datven = $2, datpro = $2 where cod = $1"), {p, nova});
    }
    RegistrarLogManParcelas(QStringLiteral("Receber"), QString::number(conta), QStringLiteral("AltDiaVencimento"));
    return true;
  }, LogImobiliarioManParcelas(QStringLiteral("AltDiaVencimento")));
}

// Instalments received or offset against an advance keep their value: the
// advance's balance was lowered by it.
bool AlterarValorParcelas(long long parcelaAtual, const QString& valorDigitado) {
  const Decimal valor = ConverterMoeda(valorDigitado);
  const bool ligada = RenumeracaoBoletoLigada();
  const int conta = ContaDaParcelaManParcelas(parcelaAtual);
  return GravarManParcelas(QStringLiteral("Alterar o Valor"), [&] {
    for (long long p : BloquearParcelasSeguintes(LadoParcelas::Receber, parcelaAtual,
                                                 QStringLiteral("coalesce(pag, 0) = 0"))) {
      RenumerarBoletoParcela(p, QStringLiteral("Alterou Valor das parcelas"), ligada);
      ExecutarMeu(QStringLiteral("update parrec set vlrpag = $2, valblopro = $2, datpro = datven where cod = $1"),
                  {p, QVariant::fromValue(valor)});
    }
    RegistrarLogManParcelas(QStringLiteral("Receber"), QString::number(conta), QStringLiteral("AltValor"));
    CorrigirPlanoContasParcela(conta, 3);
    return true;
  }, LogImobiliarioManParcelas(QStringLiteral("AltValor")));
}

bool AlterarDatasVencimento(int conta, const QString& inicioDigitado) {
  if (!ValidarData(inicioDigitado)) {
    if (inicioDigitado.trimmed().left(2) == QLatin1String("31"))
      ExibirMensagem(QStringLiteral("Dia Incomun Nos Mêses"),
                     QStringLiteral("Para ter melhor performace em conferências: preferivel dias de 01 a 30"), 1, 1);
    else
      ExibirMensagem(QStringLiteral("Data Inexistente"), QStringLiteral("Redigite sua data"), 1, 1);
    return false;
  }
  const QDate inicio = ConverterData(inicioDigitado);
  const bool ligada = RenumeracaoBoletoLigada();
  return GravarManParcelas(QStringLiteral("Alterar as datas de Vencimento"), [&] {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, datpro is not null from parrec where codrec = $1 and coalesce(pag, 0) < 1 "
                       "order by datven, cod"),
        {conta});
    for (int n = 0; n < r.Linhas(); ++n) {
      const long long p = TextoEm(r, n, 0).toLongLong();
      RenumerarBoletoParcela(p, QStringLiteral("Alterou Vencimento das parcelas"), ligada);
      const QDate nova = inicio.addMonths(n);   // a missing day becomes the month's last
      ExecutarMeu(TextoEm(r, n, 1) == QLatin1String("t")
                      ? QStringLiteral("update parrec set datven = $2, datpro = $2 where cod = $1")
                      : QStringLiteral("update parrec set datven = $2 where cod = $1"),
                  {p, nova});
    }
    RegistrarLogManParcelas(QStringLiteral("Receber"), QString::number(conta), QStringLiteral("AltVencimento"));
    return true;
  }, LogImobiliarioManParcelas(QStringLiteral("AltVencimento")));
}

bool GravarDivisaoParcela(long long parcela, const std::vector<LinhaDivisaoParcela>& linhas,
                          std::optional<Decimal> valorMostrado) {
  if (linhas.empty()) return false;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.codrec, p.numblo, p.numpar, coalesce(r.tipcodmov, 0) from parrec p "
                     "left join receber r on r.cod = p.codrec where p.cod = $1"),
      {parcela});
  if (r.Linhas() == 0) return false;
  const int conta = InteiroEm(r, 0, 0);
  const QString numBlo = TextoEm(r, 0, 1).trimmed();
  const QString numPar = TextoEm(r, 0, 2).trimmed();
  const bool contratoVenda = InteiroEm(r, 0, 3) == 101;
  const QVariant slip = numBlo.isEmpty() ? QVariant() : QVariant(numBlo);
  return GravarManParcelas(QStringLiteral("Gerar Parcelas"), [&] {
    // The command is offered on an open instalment: received at another
    // workstation while the wizard was open, it keeps what was received.
    ExigirParcelaAberta(LadoParcelas::Receber, parcela, QStringLiteral("Gerar Parcelas"),
                        QStringLiteral("Conta já recebida"));
    if (valorMostrado) ExigirValorDaParcela(LadoParcelas::Receber, parcela, *valorMostrado, QStringLiteral("Gerar Parcelas"));
    for (size_t i = 0; i < linhas.size(); ++i) {
      const LinhaDivisaoParcela& l = linhas[i];
      const QString numero = contratoVenda ? ProximaLetraManParcelas(numPar, static_cast<int>(i)) : l.numero.trimmed();
      const Decimal valor = ConverterMoeda(QString(l.valor).remove(SeparadorMilhar));
      const QDate vencimento = ConverterData(l.vencimento);
      if (i == 0) {
        ExecutarMeu(QStringLiteral("update parrec set vlrpag = $2, datven = $3, pag = 0, numblo = $4, numpar = $5 "
                                   "where cod = $1"),
                    {parcela, QVariant::fromValue(valor), vencimento, slip, numero});
        continue;
      }
      const long long nova = TextoEm(
          ExecutarMeu(QStringLiteral("insert into parrec (codrec, vlrpag, datven, pag, numblo, numpar, vlrdif) "
                                     "values ($1, $2, $3, 0, $4, $5, 0) returning cod"),
                      {conta, QVariant::fromValue(valor), vencimento, slip, numero}),
          0, 0).toLongLong();
      if (!TransferirChequeDevolvido(parcela, nova)) throw std::runtime_error(UltimaMensagemErro.toStdString());
    }
    return true;
  });
}

bool DesfazerReparcelamento(long long parcela) {
  if (LerTabelaConfig(QStringLiteral("RepRec"), QStringLiteral("0")).trimmed() == QLatin1String("1")) {
    ExibirMensagem(QStringLiteral("Configuração Inválida"),
                   QStringLiteral("Esta Função serve apenas para o reparcelar novo."), 1, 1);
    return false;
  }
  const ResultadoPg lote = ExecutarMeu(
      QStringLiteral("select r.cod from reprec r join parrec p on p.codreprec = r.cod where p.cod = $1"), {parcela});
  if (lote.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Não Pode Desfazer"),
                   QStringLiteral("A Parcela selecionada não faz parte de um reparcelamento"), 1, 1);
    return false;
  }
  const long long codLote = TextoEm(lote, 0, 0).toLongLong();
  // An instalment of the batch offset against an advance is settled too.
  if (InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from parrec where codreprec = $1 and coalesce(pag, 0) <> 0"),
                            {codLote}),
                0, 0) > 0) {
    ExibirMensagem(QStringLiteral("Não Pode Desfazer"),
                   QStringLiteral("Não pode desfazer há parcelas pagas para esse reparcelamento."), 1, 1);
    return false;
  }
  // The copy's own key and its batch columns stay behind.
  const QStringList copiadas =
      ColunasComunsTabelas(QStringLiteral("parrecrep"), QStringLiteral("parrec"),
                           {QStringLiteral("cod"), QStringLiteral("codreprec"), QStringLiteral("codparrec")});
  const QString lista = copiadas.join(QStringLiteral(", "));
  const bool feito = GravarManParcelas(QStringLiteral("Desfazer Reparcelamento"), [&] {
    ExecutarMeu(QStringLiteral("delete from parrec where codreprec = $1"), {codLote});
    const ResultadoPg contas = ExecutarMeu(
        QStringLiteral("insert into parrec (%1) select %1 from parrecrep where codreprec = $1 order by cod "
                       "returning codrec")
            .arg(lista),
        {codLote});
    if (contas.Linhas() > 0)
      RegistrarLogOperacao(QStringLiteral("Receber"), TextoEm(contas, 0, 0), QStringLiteral("Desfazer Reparcelamento"),
                           {}, {}, {});
    ExecutarMeu(QStringLiteral("delete from parrecrep where codreprec = $1"), {codLote});
    ExecutarMeu(QStringLiteral("delete from reprec where cod = $1"), {codLote});
    return true;
  }, QStringLiteral("Desfazer Reparcelamento"));
  if (feito) ExibirMensagem(QStringLiteral("Operação Concluída"), QString(), 4, 1);
  return feito;
}

bool AbaterComAdiantamento(long long parcela, long long parcelaAdiantamento) {
  return GravarManParcelas(QStringLiteral("Erro"), [&] {
    // The instalment first (the order a receipt locks in); received at
    // another workstation while the advances were shown, it is left alone.
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select vlrpag, numpar, datven, codrec, coalesce(pag, 0) from parrec where cod = $1 for update"),
        {parcela});
    if (r.Linhas() == 0) return false;
    if (InteiroEm(r, 0, 4) != 0) throw RecusaSobBloqueio{QStringLiteral("Não pode abater"), QStringLiteral("Conta já recebida")};
    const ResultadoPg saldo = ExecutarMeu(
        QStringLiteral("select sal from saladirec where codparrec = $1 order by cod limit 1 for update"),
        {parcelaAdiantamento});
    if (saldo.Linhas() == 0) return false;   // no balance: nothing kept, nothing said
    const Decimal s = DecimalEm(saldo, 0, 0);
    const Decimal v = DecimalEm(r, 0, 0);
    const QString numero = TextoEm(r, 0, 1).trimmed();
    const Decimal usado = v > s ? s : v;
    ExecutarMeu(QStringLiteral("update parrec set datpag = $2, vlrdif = 0, pag = 2, codforpag = 7, codparrecadi = $3 "
                               "where cod = $1"),
                {parcela, Relogio::Hoje(), parcelaAdiantamento});
    if (v > s) {
      ExecutarMeu(QStringLiteral("update parrec set numpar = $2, vlrpag = $3 where cod = $1"),
                  {parcela, numero + QLatin1Char('a'), QVariant::fromValue(s)});
      ExecutarMeu(QStringLiteral("insert into parrec (codrec, pag, vlrpag, numpar, datven, vlrdif) "
                                 "values ($1, 0, $2, $3, $4, 0)"),
                  {InteiroEm(r, 0, 3), QVariant::fromValue(v - s), numero + QLatin1Char('b'),
                   DataManParcelas(r, 0, 2)});
    }
    const ResultadoPg resto = ExecutarMeu(
        QStringLiteral("update saladirec set sal = sal - $2 where codparrec = $1 returning cod, sal"),
        {parcelaAdiantamento, QVariant::fromValue(usado)});
    if (resto.Linhas() == 0) return false;
    for (int i = 0; i < resto.Linhas(); ++i)
      if (DecimalEm(resto, i, 1) == Decimal())
        ExecutarMeu(QStringLiteral("delete from saladirec where cod = $1"), {TextoEm(resto, i, 0).toLongLong()});
    return true;
  });
}

bool DividirEmDozeMeses(long long parcela) {
  const RecusaSobBloqueio recusa{QStringLiteral("Não pode dividir"),
                                 QStringLiteral("As parcelas da conta devem estar em aberto e ter o mesmo valor")};
  const int conta = ContaDaParcelaManParcelas(parcela);
  if (conta == 0) return MostrarRecusaSobBloqueio(recusa);
  return GravarManParcelas(recusa.titulo, [&] {
    // The old instalments go away by their value: every one must be open
    // and of the current one's value, or a receipt would be lost and the
    // total would change.  Decided on the locked rows, so a receipt made at
    // another workstation meanwhile refuses the spread instead of being
    // deleted with its instalment.
    BloquearParcelasPagas(LadoParcelas::Receber, QStringLiteral("codrec = $1"), {conta});
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select min(datven), sum(vlrpag), (select vlrpag from parrec where cod = $2), "
                       "count(*) filter (where coalesce(pag, 0) <> 0 or vlrpag is distinct from "
                       "(select vlrpag from parrec where cod = $2)) from parrec where codrec = $1"),
        {conta, parcela});
    if (r.Linhas() == 0 || r.Nulo(0, 2) || InteiroEm(r, 0, 3) > 0) throw recusa;
    const QDate inicio = DataManParcelas(r, 0, 0);
    const Decimal total = DecimalEm(r, 0, 1);
    const Decimal valorAtual = DecimalEm(r, 0, 2);
    const Decimal parte = ArredondarValor(total / Decimal(12));
    const ResultadoPg antigas =
        ExecutarMeu(QStringLiteral("select cod, datpro, numblo from parrec where codrec = $1 order by cod"), {conta});
    auto boletoEm = [&](const QDate& data) {
      for (int i = 0; i < antigas.Linhas(); ++i)
        if (DataManParcelas(antigas, i, 1) == data && !TextoEm(antigas, i, 2).trimmed().isEmpty())
          return QVariant(TextoEm(antigas, i, 2).trimmed());
      return QVariant();
    };
    QDate vencimento = inicio, referencia = inicio;
    Decimal acumulado;
    for (int i = 1; i <= 12; ++i) {
      // The first instalment takes the cents the division leaves over.
      const Decimal valor = i == 1 ? total - parte * Decimal(11) : parte;
      ExecutarMeu(QStringLiteral("insert into parrec (codrec, numpar, datven, datpro, vlrpag, numblo, pag, vlrdif) "
                                 "values ($1, $2, $3, $4, $5, $6, 0, 0)"),
                  {conta, QString::number(i), vencimento, referencia, QVariant::fromValue(valor), boletoEm(referencia)});
      acumulado += valor;
      vencimento = vencimento.addDays(DiasDoMes(0, vencimento));
      if (acumulado == valorAtual) {
        referencia = vencimento;
        acumulado = Decimal();
      }
    }
    for (int i = 0; i < antigas.Linhas(); ++i)
      ExecutarMeu(QStringLiteral("delete from parrec where cod = $1"), {TextoEm(antigas, i, 0).toLongLong()});
    return true;
  });
}
