#include "finance/collection/recebimento_retorno.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QTableWidget>
#include <memory>
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"

namespace {

struct ParcelaRetorno {
  int cod = 0;
  int codRec = 0;
  QString numPar;
  QDate datVen;
  Decimal vlrPag;
  Decimal valBloPro;
  bool paga = false;
  QDate datPag;
  QString numBlo;
  QString cgc;
  int codMov = 0;  // the receivable's contract, for the real-estate modules
};

// The next instalment of a received one, bound for the remittance.
struct ProximaParcelaRetorno {
  int cod = 0;
  QDate datVen;
  int codMov = 0;
};

const QString kColunasRecebimento = QStringLiteral(
    "select parrec.cod, parrec.codrec, parrec.numpar, to_char(parrec.datven, 'DD/MM/YYYY'), parrec.vlrpag, "
    "coalesce(parrec.valblopro, 0), coalesce(parrec.pag, 0), to_char(parrec.datpag, 'DD/MM/YYYY'), "
    "coalesce(trim(parrec.numblo), ''), cliente.cgc, coalesce(receber.codmov, 0) "
    "from parrec left join receber on receber.cod = parrec.codrec "
    "left join cliente on cliente.cod = receber.codcli ");

QDate DataRecebimentoRetorno(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna), QStringLiteral("dd/MM/yyyy"));
}

std::vector<ParcelaRetorno> ParcelasRetorno(const ResultadoPg& r) {
  std::vector<ParcelaRetorno> v;
  for (int i = 0; i < r.Linhas(); ++i) {
    ParcelaRetorno p;
    p.cod = InteiroEm(r, i, 0);
    p.codRec = InteiroEm(r, i, 1);
    p.numPar = TextoEm(r, i, 2);
    p.datVen = DataRecebimentoRetorno(r, i, 3);
    p.vlrPag = DecimalEm(r, i, 4);
    p.valBloPro = DecimalEm(r, i, 5);
    p.paga = InteiroEm(r, i, 6) == 1;
    p.datPag = DataRecebimentoRetorno(r, i, 7);
    p.numBlo = TextoEm(r, i, 8);
    p.cgc = TextoEm(r, i, 9);
    p.codMov = InteiroEm(r, i, 10);
    v.push_back(p);
  }
  return v;
}

bool OcorrenciaRecebida(const QString& codigo, const QString& banco) {
  const int n = codigo.toInt();
  return n == 6 || n == 8 || n == 17 || (n == 5 && banco == QLatin1String("756"));
}

void Situacao(LinhaRetorno& l, const char* sit, const QString& descricao) {
  l.Sit = QString::fromLatin1(sit);
  l.DesSit = descricao;
}

void NotaRecebimento(LinhaRetorno& l, const QString& texto) {
  if (!l.Obs.isEmpty() && !l.Obs.endsWith(u'\n')) l.Obs += u'\n';
  l.Obs += texto;
}

// An entry confirmed by the bank gives its slip number to an instalment
// that has none.
void GuardarNumeroConfirmado(const LinhaRetorno& l) {
  if (l.SerCodMov.toInt() != 2 || l.CodParRec == 0 || l.NosNum.size() < 8) return;
  const QString sete = l.NosNum.mid(l.NosNum.size() - 8, 7);
  for (QChar c : sete)
    if (!c.isDigit()) return;
  ExecutarMeu(QStringLiteral("update parrec set numblo = $1 where cod = $2 and (numblo is null or trim(numblo) = '')"),
              {l.NosNum, l.CodParRec});
}

QString TextoValorRetorno(Decimal v) { return v.Formatar(2, false); }

void Celula(QTableWidget& g, int coluna, const QString& texto) { g.setItem(0, coluna, new QTableWidgetItem(texto)); }

bool ReceberParcelaRetorno(const ParcelaRetorno& p, const ValoresParcelaRetorno& v, const QDate& data,
                           const LinhaRetorno& l, const PedidoRecebimentoRetorno& pedido) {
  QTableWidget contas(1, 10), pagamentos(1, 10);
  Celula(contas, 0, QString::number(p.cod));
  Celula(contas, 1, QString::number(p.codRec));
  Celula(contas, 2, p.numPar);
  // What the bank paid for this instalment is what the instalment records
  // as received (its value and its difference): the account gets the same
  // amount, through the account's bank row or, without it, as the entry
  // the receipt books from column 7.
  const Decimal montante = p.vlrPag + v.diferenca;
  Celula(contas, 4, TextoValorRetorno(p.vlrPag));
  Celula(contas, 7, TextoValorRetorno(AuxRecNov ? v.recebido : montante));
  Celula(contas, 8, v.diferenca == Decimal() ? QStringLiteral("0") : TextoValorRetorno(v.diferenca));
  const QString dia = data.toString(QStringLiteral("dd/MM/yyyy"));
  const QString credito = l.DatLanCc.isValid() ? l.DatLanCc.toString(QStringLiteral("dd/MM/yyyy")) : dia;
  Celula(pagamentos, 0, QString::number(pedido.conta + 1000));
  Celula(pagamentos, 5, TextoValorRetorno(montante));
  Celula(pagamentos, 6, dia);
  if (AuxRecNov)
    return ReceberContas(&contas, QStringLiteral("1"), dia, credito, QString::number(pedido.conta), &pagamentos,
                         Decimal(), Decimal(), QStringLiteral("0"), false);
  return ReceberContas(&contas, QStringLiteral("3"), dia, credito, QString::number(pedido.conta), nullptr, Decimal(),
                       Decimal(), QStringLiteral("0"), false);
}

// Postpones an overdue instalment to today + 10 through the postponement
// dialog, run without showing it.
void ProrrogarParcelaRetorno(int parcela) {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TmovDatPro")));
  if (!f) return;
  f->setProperty("Contas", QString::number(parcela));
  QMetaObject::invokeMethod(f.get(), "FormShow");
  if (auto* e = f->findChild<QLineEdit*>(QStringLiteral("eDatPro")))
    e->setText(Relogio::Hoje().addDays(10).toString(QStringLiteral("dd/MM/yyyy")));
  QMetaObject::invokeMethod(f.get(), "ConcluirClick");
}

// The receivable's next open instalment, bound for the remittance, is
// postponed at once when already overdue.
void PrepararProximaParcela(const ParcelaRetorno& p, const PedidoRecebimentoRetorno& pedido,
                            std::vector<ProximaParcelaRetorno>& proximas) {
  QVariantList valores{p.codRec, p.datVen};
  QString sql = QStringLiteral("select parrec.cod, to_char(parrec.datven, 'YYYY-MM-DD') from parrec ");
  if (!pedido.carteira.isEmpty()) sql += QStringLiteral("left join dadcobrec on dadcobrec.codparrec = parrec.cod ");
  sql += QStringLiteral("where parrec.codrec = $1 and parrec.pag = 0 and parrec.datven > $2 ");
  if (!pedido.carteira.isEmpty()) {
    sql += QStringLiteral("and (dadcobrec.car is null or dadcobrec.car = $3) ");
    valores << pedido.carteira;
  }
  const ResultadoPg r = ExecutarMeu(sql + QStringLiteral("order by parrec.datven, parrec.cod limit 1"), valores);
  if (r.Linhas() == 0) return;
  const int proxima = InteiroEm(r, 0, 0);
  const QDate vencimento = QDate::fromString(TextoEm(r, 0, 1).left(10), Qt::ISODate);
  proximas.push_back({proxima, vencimento, p.codMov});
  if (vencimento.isValid() && vencimento < Relogio::Hoje()) ProrrogarParcelaRetorno(proxima);
}

// A real-estate contract with a readjustment month keeps from the
// remittance an instalment due after its next readjustment (the check
// tells the user why).  Run after the row's transaction, since it may ask.
bool ReajustePermiteRemessa(const ProximaParcelaRetorno& p) {
  if (!UsaImobiliaria || p.codMov == 0) return true;
  Consulta contrato;
  contrato.SQL = {QStringLiteral("select * from contrato where cod = :cod")};
  contrato.SetParam(QStringLiteral("cod"), p.codMov);
  contrato.Open();
  if (contrato.IsEmpty() || contrato.FieldByName(QStringLiteral("MesBas"))->AsInteger() < 1) return true;
  return VerificarReajuste(&contrato, p.datVen);
}

// The row's instalment is received already: with another date, or not.
void SituacaoJaRecebida(LinhaRetorno& l, const ParcelaRetorno& p) {
  if (l.DatRec.isValid() && l.DatRec != p.datPag && l.DatLanCc != p.datPag) {
    Situacao(l, "E", QStringLiteral("Quitada com Data Diferente"));
    NotaRecebimento(l, QStringLiteral("Essa conta já está quitada com a data ") +
                           p.datPag.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" que é diferente da data do retorno"));
  } else {
    Situacao(l, "O", QStringLiteral("Recebida"));
    NotaRecebimento(l, QStringLiteral("Essa conta já está recebida."));
  }
}

// The instalments the row pays, or why it pays none (Sit/DesSit set).
std::vector<ParcelaRetorno> ParcelasDaLinha(LinhaRetorno& l, std::vector<ParcelaRetorno> achadas) {
  if (achadas.empty()) {
    Situacao(l, "E", QStringLiteral("Não Encontrada"));
    return {};
  }
  const ParcelaRetorno& p = achadas.front();
  if (p.paga) {
    SituacaoJaRecebida(l, p);
    return {};
  }
  if (!l.Cgc.isEmpty() && l.Cgc != CgcRetorno(p.cgc)) {
    Situacao(l, "E", QStringLiteral("CPF/CNPJ Diferente"));
    return {};
  }
  if (p.vlrPag.Formatar(2) == l.ValOri.Formatar(2) || p.numBlo.isEmpty()) return {p};
  // A grouped slip: every open instalment of that slip number, when their
  // slip values add up.  The slip's instalments are read as they are now
  // (waiting for a receipt another workstation is writing): a slip received
  // there meanwhile is told as received, not as a different value.
  const std::vector<ParcelaRetorno> doBoleto = ParcelasRetorno(ExecutarMeu(
      kColunasRecebimento + QStringLiteral("where trim(parrec.numblo) = $1 order by parrec.cod for update of parrec"),
      {p.numBlo}));
  std::vector<ParcelaRetorno> grupo;
  Decimal soma;
  bool outraRecebida = false;
  for (const ParcelaRetorno& g : doBoleto) {
    if (g.cod == p.cod && g.paga) {
      SituacaoJaRecebida(l, g);
      return {};
    }
    if (g.paga) {
      outraRecebida = true;
      continue;
    }
    grupo.push_back(g);
    soma += g.valBloPro > Decimal() ? g.valBloPro : g.vlrPag;
  }
  const Decimal valorLinha = l.ValBloPro > Decimal() ? l.ValBloPro : l.ValOri;
  if (soma.Formatar(2) != valorLinha.Formatar(2)) {
    if (outraRecebida) {
      Situacao(l, "E", QStringLiteral("Erro ao Receber"));
      NotaRecebimento(l, QStringLiteral("Conta já recebida"));
    } else {
      Situacao(l, "E", QStringLiteral("Valor Diferente"));
    }
    return {};
  }
  return grupo;
}

// The row's instalments locked (code order) and compared with the values
// the row was matched on: a value or slip value changed at another
// workstation since then would be received for what the bank did not
// charge.  An instalment paid or deleted meanwhile is left to the receipt,
// which refuses it under the same lock with its own words.
bool ValoresMantidosRetorno(const std::vector<ParcelaRetorno>& parcelas) {
  QList<long long> codigos;
  for (const ParcelaRetorno& p : parcelas) codigos << p.cod;
  const ResultadoPg r =
      BloquearParcelasDosCodigos(LadoParcelas::Receber, codigos, QStringLiteral("cod, vlrpag, coalesce(valblopro, 0)"));
  for (int i = 0; i < r.Linhas(); ++i)
    for (const ParcelaRetorno& p : parcelas)
      if (p.cod == InteiroEm(r, i, 0) && (DecimalEm(r, i, 1) != p.vlrPag || DecimalEm(r, i, 2) != p.valBloPro))
        return false;
  return true;
}

bool ReceberParcelasDaLinha(LinhaRetorno& l, const std::vector<ParcelaRetorno>& parcelas,
                            const PedidoRecebimentoRetorno& pedido, QStringList& remessa) {
  const QDate data = pedido.dataCredito ? l.DatLanCc : l.DatRec;
  std::vector<ParcelaValoresRetorno> valores;
  for (const ParcelaRetorno& p : parcelas) valores.push_back({p.vlrPag, p.valBloPro});
  const std::vector<ValoresParcelaRetorno> partes = CalcularValoresParcelasRetorno(
      valores, l.ValPag - l.ValOri, l.ValBloPro > Decimal() ? l.ValBloPro : l.ValOri);
  // The database manager receives on its own; only the rest is ours to keep together.
  TransacaoGuarda t;
  // The manager's receipt runs on its own connection: rows locked here
  // would keep it waiting on this transaction.
  if (!UsarGBD && !ValoresMantidosRetorno(parcelas)) {
    Situacao(l, "E", QStringLiteral("Valor Diferente"));
    return false;
  }
  for (size_t i = 0; i < parcelas.size(); ++i) {
    const ParcelaRetorno& p = parcelas[i];
    if (!ReceberParcelaRetorno(p, partes[i], data, l, pedido)) {
      Situacao(l, "E", QStringLiteral("Erro ao Receber"));
      NotaRecebimento(l, UltimaMensagemErro);
      return false;
    }
  }
  std::vector<ProximaParcelaRetorno> proximas;
  if (pedido.gerarRemessa)
    for (const ParcelaRetorno& p : parcelas) PrepararProximaParcela(p, pedido, proximas);
  CorrigirPlanoContasParcela(parcelas.front().codRec, 3);
  t.Confirmar();
  Situacao(l, "O", QStringLiteral("Recebida"));
  for (const ProximaParcelaRetorno& p : proximas)
    if (!remessa.contains(QString::number(p.cod)) && ReajustePermiteRemessa(p)) remessa << QString::number(p.cod);
  return true;
}

}  // namespace

std::vector<ValoresParcelaRetorno> CalcularValoresParcelasRetorno(const std::vector<ParcelaValoresRetorno>& parcelas,
                                                                  Decimal diferencaLinha, Decimal valorLinha) {
  std::vector<ValoresParcelaRetorno> v;
  const int n = static_cast<int>(parcelas.size());
  Decimal repartido;
  for (const ParcelaValoresRetorno& p : parcelas) {
    ValoresParcelaRetorno x{p.valor, Decimal()};
    if (diferencaLinha != Decimal()) {
      if (p.valBloPro > Decimal() && n > 1 && valorLinha != Decimal()) {
        const Decimal parte = ArredondarValor(diferencaLinha * p.valBloPro / valorLinha);
        x.recebido = p.valor + parte;
        x.diferenca = p.valBloPro - p.valor + parte;
        repartido += parte;
      } else {
        x.diferenca = ArredondarValor(diferencaLinha / Decimal(n));
        repartido += x.diferenca;
      }
    } else if (p.valBloPro > Decimal() && p.valBloPro != p.valor) {
      x.diferenca = p.valBloPro - p.valor;
    }
    v.push_back(x);
  }
  if (!v.empty() && diferencaLinha != Decimal() && repartido != diferencaLinha) {
    const Decimal resto = diferencaLinha - repartido;
    if (v.front().recebido != parcelas.front().valor) v.front().recebido += resto;
    v.front().diferenca += resto;
  }
  return v;
}

ResultadoRecebimentoRetorno ReceberLinhasRetorno(std::vector<LinhaRetorno>& linhas,
                                                 const PedidoRecebimentoRetorno& pedido) {
  ResultadoRecebimentoRetorno res;
  // The receipt's reason, when the log asks one, is asked once, before the
  // first line's transaction opens.
  std::optional<MotivoLogAntecipado> motivo;
  for (LinhaRetorno& l : linhas) {
    GuardarNumeroConfirmado(l);
    if (!OcorrenciaRecebida(l.SerCodMov, pedido.banco)) continue;
    ResultadoPg r;
    if (l.CodParRec != 0)
      r = ExecutarMeu(kColunasRecebimento + QStringLiteral("where parrec.cod = $1"), {l.CodParRec});
    else if (!l.NosNum.isEmpty())
      r = ExecutarMeu(kColunasRecebimento + QStringLiteral("where trim(parrec.numblo) = $1 order by parrec.cod"),
                      {l.NosNum});
    else {
      ExibirMensagem(QStringLiteral("Arquivo retorno incorreto"),
                     QStringLiteral("Reconfigurá-lo de acordo com o manual do banco."), 1, 1);
      res.arquivoIncorreto = true;
      return res;
    }
    const std::vector<ParcelaRetorno> parcelas = ParcelasDaLinha(l, ParcelasRetorno(r));
    if (parcelas.empty()) continue;
    if (!motivo) motivo.emplace(QStringLiteral("Receber"), QStringLiteral("Receber"));
    try {
      ReceberParcelasDaLinha(l, parcelas, pedido, res.remessa);
    } catch (const std::exception& e) {
      Situacao(l, "E", QStringLiteral("Erro ao Receber"));
      NotaRecebimento(l, TextoDaFalha(e));
    }
  }
  return res;
}
