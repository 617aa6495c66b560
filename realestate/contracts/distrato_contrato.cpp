#include "realestate/contracts/distrato_contrato.h"

#include <QHash>
#include <QVariantList>

#include "business/bloqueio_parcelas.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "finance/collection/alteracao_boleto.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/numeros.h"

namespace {

constexpr int kLocacaoDistrato = 4;
constexpr int kTipoDistrato = 2;

QVariant DinheiroDistrato(Decimal v) { return QVariant::fromValue(v); }

struct ContratoDistrato {
  int tipCon = 0;
  int calPro = 0;
  QDate datCon;
  QString numCon;
};

// The contract locked for the whole rescission: a second workstation
// rescinding it meanwhile is refused, not doubled.  What the customer form
// refused before opening this one (a blocked contract, a property ceded
// by a later cession of rights) is refused again on the locked row, with
// the customer form's words: either may have changed since it was shown.
bool LerContratoDistrato(int codCon, ContratoDistrato& c) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(tipcon, 0), coalesce(calpro, 0), datcon, coalesce(numcon, cod), "
                     "coalesce(blo, 0), coalesce(desblo, ''), "
                     "coalesce(tipcon, 0) <> 5 and exists (select 1 from contrato s where s.codimo = c.codimo "
                     "and s.tipcon = 5 and s.cod > c.cod) "
                     "from contrato c where cod = $1 for update"),
      {codCon});
  if (r.Linhas() == 0) return false;
  c.tipCon = InteiroEm(r, 0, 0);
  c.calPro = InteiroEm(r, 0, 1);
  c.datCon = r.Nulo(0, 2) ? QDate() : QDate::fromString(TextoEm(r, 0, 2), Qt::ISODate);
  c.numCon = TextoEm(r, 0, 3);
  if (c.tipCon == kTipoDistrato) throw tMeuErro(QStringLiteral("Contrato já distratado"));
  const QString titulo = QStringLiteral("Não pode Distratar");
  if (TextoEm(r, 0, 6) == QLatin1String("t"))
    throw RecusaSobBloqueio{titulo, QStringLiteral("O documento selecionado possui cessão de direitos.")};
  if (InteiroEm(r, 0, 4) == 1)
    throw RecusaSobBloqueio{titulo, QStringLiteral("Documento esta Bloqueado pelo Motivo de ") + TextoEm(r, 0, 5)};
  return true;
}

// Every instalment the form listed as open, locked in code order: one
// received since (at another workstation, or by its receipt wizard) changes
// what was paid, the refund and the count the form showed, so the
// rescission is refused rather than written on the old list.
void BloquearParcelasListadas(const DadosDistrato& d) {
  QList<long long> codigos;
  for (const ParcelaDistrato& p : d.Parcelas) codigos << p.CodParRec;
  ExigirParcelasDosCodigosAbertas(LadoParcelas::Receber, codigos, QStringLiteral("Não pode Distratar"),
                                  QStringLiteral("A parcela %1 foi recebida em outra estação"));
}

int GravarLinhaDistrato(const DadosDistrato& d, const ContratoDistrato& c) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into distrato (dat, mot, valdev, numparpag, tipconant) values ($1, $2, $3, $4, $5) "
                     "returning cod"),
      {d.Data, d.Motivo, d.ValorRessarcir.ParaDouble(), d.ParcelasPagas, c.tipCon});
  return InteiroEm(r, 0, 0);
}

// The customer as supplier: one with the same non-empty CNPJ/CPF, else a
// new one made from the customer, of person type 4.
int FornecedorRessarcimento(const DadosDistrato& d) {
  const QString documento = d.CgcCli.trimmed();
  if (!documento.isEmpty()) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod from forneced where trim(cgc) = $1 order by cod limit 1"), {documento});
    if (r.Linhas()) return InteiroEm(r, 0, 0);
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into forneced (fan, raz, cgc, ins) select fan, fan, cgc, ins from cliente where cod = $1 "
                     "returning cod"),
      {d.CodCli});
  if (r.Linhas() == 0) throw tMeuErro(QStringLiteral("Cliente não encontrado"));
  const int fornecedor = InteiroEm(r, 0, 0);
  ExecutarMeu(QStringLiteral("insert into tippesfor (codfor, codtippes) values ($1, 4)"), {fornecedor});
  return fornecedor;
}

void GravarRessarcimento(const DadosDistrato& d, int codDis) {
  const int fornecedor = FornecedorRessarcimento(d);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pagar (tipcodmov, codmov, doc, codfor, datemi, datlan, obs) "
                     "values ($1, $2, $3, $4, $5, $5, 'Ressarcimento de Recisão Contratual') returning cod"),
      {kOrigemRessarcimentoDistrato, codDis, QString::number(codDis), fornecedor, d.Data});
  const int pagar = InteiroEm(r, 0, 0);
  ExecutarMeu(QStringLiteral("insert into parpag (codpag, numpar, datven, vlrpag, pag) values ($1, '01', $2, $3, 0)"),
              {pagar, d.Data, DinheiroDistrato(d.ValorRessarcir)});
  CorrigirPlanoContasParcela(pagar, 2);
}

QVector<int> PagaresDoContrato(int codCon) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from pagar where codmov = $1 and tipcodmov = $2 order by cod"),
      {codCon, kOrigemRepasseLocacao});
  QVector<int> pagares;
  for (int i = 0; i < r.Linhas(); ++i) pagares << InteiroEm(r, i, 0);
  return pagares;
}

struct ParcelaLida {
  int codRec = 0;
  QString numPar, numBlo;
  QDate datVen;
  Decimal vlrPag;
};

// The instalment locked and read again: false when it was received or
// detached since the list was read.
bool LerParcelaAberta(long long cod, ParcelaLida& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codrec, trim(numpar), trim(numblo), datven, vlrpag from parrec "
                     "where cod = $1 and coalesce(pag, 0) = 0 and codrec > 0 for update"),
      {cod});
  if (r.Linhas() == 0) return false;
  p.codRec = InteiroEm(r, 0, 0);
  p.numPar = TextoEm(r, 0, 1);
  p.numBlo = TextoEm(r, 0, 2);
  p.datVen = QDate::fromString(TextoEm(r, 0, 3), Qt::ISODate);
  p.vlrPag = DecimalEm(r, 0, 4);
  return true;
}

// The days of the rental period the rescission falls in: from the start of
// the contract for instalment 1, else from a month before the due date.  A
// rescission before the period's start uses none of it.
int DiasDoPeriodo(const ParcelaLida& p, const ContratoDistrato& c, const QDate& data) {
  if (!VerificarInteiro(p.numPar))
    throw tMeuErro(QStringLiteral("'%1' não é um número de parcela válido").arg(p.numPar));
  const QDate inicio = ConverterInteiro(p.numPar) == 1 ? c.datCon : p.datVen.addMonths(-1);
  if (!inicio.isValid()) throw tMeuErro(QStringLiteral("Contrato sem data de início"));
  return qMax<qint64>(0, inicio.daysTo(data));
}

// The events of an instalment's side cut to the days used (four places), the
// instalment's value their sum; an instalment without events has its own
// value cut alike.
void ProporcionalizarLado(const QString& tabela, int tipMov, long long cod, int dias) {
  ExecutarMeu(QStringLiteral("update movevefin set valeve = round(valeve / 30 * $3, 4), "
                             "moteve = case when codevefin = 10 then 'Proporcinal' "
                             "else coalesce(moteve, '') || ' Proporcinal' end "
                             "where codmov = $1 and tipmov = $2"),
              {cod, tipMov, dias});
  ExecutarMeu(QStringLiteral("update %1 p set vlrpag = coalesce((select sum(valeve) from movevefin e "
                             "where e.codmov = p.cod and e.tipmov = $2), round(p.vlrpag / 30 * $3, 4)) where cod = $1")
                  .arg(tabela),
              {cod, tipMov, dias});
}

void ProporcionalizarParcela(long long cod, const QString& numPar, const QVector<int>& pagares, int dias,
                             const QDate& data) {
  ProporcionalizarLado(QStringLiteral("parrec"), 5, cod, dias);
  ExecutarMeu(QStringLiteral("update parrec set datven = $2 where cod = $1"), {cod, data});
  for (int pagar : pagares) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod from parpag where codpag = $1 and trim(numpar) = $2 and coalesce(pag, 0) <> 1 "
                       "order by cod limit 1 for update"),
        {pagar, numPar});
    if (r.Linhas()) ProporcionalizarLado(QStringLiteral("parpag"), 6, TextoEm(r, 0, 0).toLongLong(), dias);
  }
}

void DesligarParcela(long long cod, const ParcelaLida& p, const QVector<int>& pagares, const DadosDistrato& d) {
  for (int pagar : pagares)
    ExecutarMeu(QStringLiteral("update parpag set codpag = -codpag where cod = (select cod from parpag "
                               "where codpag = $1 and trim(numpar) = $2 order by cod limit 1)"),
                {pagar, p.numPar});
  RegistrarAlteracaoBoleto(p.numBlo, QString::number(d.CodCli), d.fan, QString::number(p.codRec),
                           p.vlrPag.Formatar(2, false), p.datVen.toString(QStringLiteral("dd/MM/yyyy")),
                           QStringLiteral("Distrato"));
  ExecutarMeu(QStringLiteral("update parrec set numblo = '', codrec = -codrec where cod = $1"), {cod});
}

// Every instalment left out: the first prorated when the rental charges the
// last period by the days used, the others detached.
void TirarParcelasNaoSelecionadas(const DadosDistrato& d, const ContratoDistrato& c) {
  const QVector<int> pagares = PagaresDoContrato(d.CodCon);
  int contador = 0;
  for (const ParcelaDistrato& linha : d.Parcelas) {
    ParcelaLida p;
    if (linha.Sel || !LerParcelaAberta(linha.CodParRec, p)) continue;
    ++contador;
    const int dias = c.tipCon == kLocacaoDistrato ? DiasDoPeriodo(p, c, d.Data) : 0;
    if (contador == 1 && c.calPro > 0 && dias != 0)
      ProporcionalizarParcela(linha.CodParRec, p.numPar, pagares, dias, d.Data);
    else
      DesligarParcela(linha.CodParRec, p, pagares, d);
  }
}

// The receivable the fines and the allocation go to: the one of the list's
// last row, else the contract's own.
int ReceberDoDistrato(const DadosDistrato& d) {
  if (!d.Parcelas.isEmpty()) return d.Parcelas.constLast().CodRec;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from receber where codmov = $1 and tipcodmov between $2 and $3 order by cod limit 1"),
      {d.CodCon, kOrigemContratoPrimeira, kOrigemContratoUltima});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

// The number the fines follow and their first due date: the last plain or
// entry instalment left in the receivable (the first one when none is).
void BaseDaMulta(int receber, const QDate& data, QString& numero, QDate& inicio) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select trim(numpar), datven from parrec where codrec = $1 order by cod"), {receber});
  numero.clear();
  inicio = data;
  for (int i = r.Linhas() - 1; i >= 0; --i) {
    numero = TextoEm(r, i, 0);
    inicio = QDate::fromString(TextoEm(r, i, 1), Qt::ISODate);
    if (VerificarInteiro(numero) || numero.startsWith(u'E')) break;
  }
}

QString PrefixoMulta(const QString& base) {
  if (base.isEmpty()) return QStringLiteral("1");
  return VerificarInteiro(base) ? QString::number(ConverterInteiro(base) + 1) : base;
}

void GravarMultas(const DadosDistrato& d, int receber) {
  if (!d.ComMulta || receber == 0 || d.ParcelasMulta <= 0) return;
  QString base;
  QDate inicio;
  BaseDaMulta(receber, d.Data, base, inicio);
  const QVector<Decimal> valores = ParcelasMultaDistrato(d.ValorMulta, d.ParcelasMulta);
  for (int k = 0; k < valores.size(); ++k)
    ExecutarMeu(QStringLiteral("insert into parrec (codrec, pag, numpar, vlrpag, datven, obs) "
                               "values ($1, 0, $2, $3, $4, 'Multa Recisão de Contrato')"),
                {receber, QStringLiteral("M") + PrefixoMulta(base) + QChar(u'a' + k), DinheiroDistrato(valores[k]),
                 inicio.addMonths(k)});
}

}  // namespace

namespace {

// The first uncleared cheque of each instalment of the list.
QHash<long long, ChequeDistrato> ChequesNaoCompensados(const QVector<long long>& parcelas) {
  QHash<long long, ChequeDistrato> cheques;
  if (parcelas.isEmpty()) return cheques;
  QStringList codigos;
  for (long long p : parcelas) codigos << QString::number(p);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select x.codparrec, trim(b.ban), trim(c.age), trim(c.numcon), trim(c.ch), c.vlr, c.datpre "
                     "from chxrec x join chrec c on c.cod = x.codchrec left join banco b on b.cod = c.codban "
                     "where coalesce(c.con, 0) = 0 and x.codparrec = any($1::bigint[]) order by x.codparrec, c.cod"),
      {VetorPg(codigos)});
  for (int i = 0; i < r.Linhas(); ++i) {
    const long long parcela = TextoEm(r, i, 0).toLongLong();
    if (cheques.contains(parcela)) continue;
    cheques.insert(parcela, {TextoEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3), TextoEm(r, i, 4), DecimalEm(r, i, 5),
                             QDate::fromString(TextoEm(r, i, 6), Qt::ISODate)});
  }
  return cheques;
}

}  // namespace

ListaDistrato LerParcelasDistrato(int codCon) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.cod, r.cod, trim(p.numpar), p.datven, p.vlrpag, coalesce(p.pag, 0) "
                     "from contrato c join receber r on r.codmov = c.cod and r.tipcodmov between $2 and $3 "
                     "join parrec p on p.codrec = r.cod where c.cod = $1 order by p.datven, p.numpar, p.cod"),
      {codCon, kOrigemContratoPrimeira, kOrigemContratoUltima});
  ListaDistrato lista;
  QVector<long long> todas;
  for (int i = 0; i < r.Linhas(); ++i) {
    todas << TextoEm(r, i, 0).toLongLong();
    const Decimal valor = DecimalEm(r, i, 4);
    if (InteiroEm(r, i, 5) != 0) {
      ++lista.Pagas;
      lista.Recebido += valor;
      continue;
    }
    lista.Abertas.push_back({todas.last(), InteiroEm(r, i, 1), TextoEm(r, i, 2),
                             QDate::fromString(TextoEm(r, i, 3), Qt::ISODate), valor, false});
  }
  const QHash<long long, ChequeDistrato> cheques = ChequesNaoCompensados(todas);
  for (long long parcela : todas)
    if (cheques.contains(parcela)) lista.Cheques.push_back(cheques.value(parcela));
  return lista;
}

QVector<Decimal> ParcelasMultaDistrato(Decimal multa, int n) {
  QVector<Decimal> valores;
  if (n <= 0) return valores;
  const Decimal parte = ArredondarValor(multa / Decimal(n));
  valores.fill(parte, n);
  valores[0] = multa - parte * Decimal(n - 1);
  return valores;
}

int DistratarContrato(const DadosDistrato& d) {
  if (!d.Data.isValid()) throw tMeuErro(QStringLiteral("Data Distrato inválida"));
  TransacaoGuarda t;
  ContratoDistrato c;
  if (!LerContratoDistrato(d.CodCon, c)) return 0;
  BloquearParcelasListadas(d);
  const int codDis = GravarLinhaDistrato(d, c);
  if (d.ValorRessarcir != Decimal() && (c.tipCon == 1 || c.tipCon == 5)) GravarRessarcimento(d, codDis);
  TirarParcelasNaoSelecionadas(d, c);
  const int receber = ReceberDoDistrato(d);
  GravarMultas(d, receber);
  ExecutarMeu(QStringLiteral("update contrato set tipcon = $2, coddis = $3, ativo = 0 where cod = $1"),
              {d.CodCon, kTipoDistrato, codDis});
  if (receber) CorrigirPlanoContasParcela(receber, 3);
  t.Confirmar();
  RegistrarLogOperacao(QStringLiteral("Contrato"), c.numCon, QStringLiteral("Distrato"), {}, {}, {});
  return codDis;
}
