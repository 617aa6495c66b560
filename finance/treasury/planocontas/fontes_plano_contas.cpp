#include "finance/treasury/planocontas/fontes_plano_contas.h"

#include <QVariantList>
#include <optional>

#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"

namespace {

// A payable or a receivable and the tables around it.
struct TabelasPlano {
  const char* parcela;   // parpag / parrec
  const char* conta;     // pagar / receber
  const char* chave;     // codpag / codrec
  const char* parte;     // forneced / cliente
  const char* campoParte;
  int tipo;              // MovPlaCo.TipMov
};

const TabelasPlano kPagarPlano{"parpag", "pagar", "codpag", "forneced", "codfor", 2};
const TabelasPlano kReceberPlano{"parrec", "receber", "codrec", "cliente", "codcli", 3};

// Conditions with their values bound in order.
class CondicoesPlano {
public:
  QString Valor(const QVariant& v) {
    valores_ << v;
    return QStringLiteral("$") + QString::number(valores_.size());
  }
  void Adicionar(const QString& c) { linhas_ << c; }
  QString Where() const { return linhas_.isEmpty() ? QString() : QStringLiteral(" where ") + linhas_.join(QStringLiteral(" and ")); }
  const QVariantList& Valores() const { return valores_; }

private:
  QStringList linhas_;
  QVariantList valores_;
};

// A comma list of whole numbers; nothing when any piece is not one.
std::optional<QList<long long>> CodigosPlano(const QString& texto) {
  QList<long long> codigos;
  for (const QString& parte : texto.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const long long c = parte.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    codigos << c;
  }
  if (codigos.isEmpty()) return std::nullopt;
  return codigos;
}

QVariant DataOuNuloPlano(const QString& texto) {
  return ValidarData(texto) ? QVariant(ConverterData(texto)) : QVariant(QMetaType(QMetaType::QDate));
}

// A range counts when its start is a valid date; an end that is not one
// leaves the range open.
void IntervaloPlano(CondicoesPlano& c, const QString& campo, const QString& ini, const QString& fim, bool nulosPassam) {
  if (!ValidarData(ini)) return;
  const QString a = c.Valor(ConverterData(ini));
  const QString b = c.Valor(DataOuNuloPlano(fim));
  QString dentro = QStringLiteral("(%1 >= %2::date and (%3::date is null or %1 <= %3::date))").arg(campo, a, b);
  if (nulosPassam) dentro = QStringLiteral("(%1 or %2 is null)").arg(dentro, campo);
  c.Adicionar(dentro);
}

QDate DataPlanoEm(const ResultadoPg& r, int i, int col) {
  return r.Nulo(i, col) ? QDate() : QDate::fromString(TextoEm(r, i, col), Qt::ISODate);
}

// The header and instalment columns every source reads, from column 0.
QString ColunasParcelaPlano(const TabelasPlano& t) {
  return QStringLiteral("par.cod, par.%1, coalesce(rtrim(par.numpar), ''), par.datven, par.datpag, "
                        "coalesce(par.vlrpag, 0) + coalesce(par.vlrdif, 0), coalesce(par.pag, 0), "
                        "coalesce(rtrim(conta.doc), ''), conta.datemi, coalesce(conta.codcat, 0), "
                        "coalesce(rtrim(conta.obs), ''), coalesce(rtrim(parte.fan), '')")
      .arg(QLatin1String(t.chave));
}

QString JuncaoParcelaPlano(const TabelasPlano& t) {
  return QStringLiteral(" from %1 par join %2 conta on conta.cod = par.%3 left join %4 parte on parte.cod = conta.%5")
      .arg(QLatin1String(t.parcela), QLatin1String(t.conta), QLatin1String(t.chave), QLatin1String(t.parte),
           QLatin1String(t.campoParte));
}

ParcelaRelPlaCon ParcelaDaLinhaPlano(const ResultadoPg& r, int i) {
  ParcelaRelPlaCon p;
  p.cod = InteiroEm(r, i, 0);
  p.codConta = InteiroEm(r, i, 1);
  p.numPar = TextoEm(r, i, 2);
  p.datVen = DataPlanoEm(r, i, 3);
  p.datPag = DataPlanoEm(r, i, 4);
  p.valor = DecimalEm(r, i, 5);
  p.pag = InteiroEm(r, i, 6);
  p.doc = TextoEm(r, i, 7);
  p.datEmi = DataPlanoEm(r, i, 8);
  p.codCat = InteiroEm(r, i, 9);
  p.obs = TextoEm(r, i, 10);
  p.fantasia = TextoEm(r, i, 11);
  return p;
}

// The paid instalment's bank account: its bank entry's, otherwise the
// issued cheque's account (payables) or the deposit of the received cheque.
QString ContaBancariaPlano(bool pagar) {
  const QString cheque =
      pagar ? QStringLiteral("(select x.codcc from chxpag x where x.codparpag = par.cod order by x.codcc, x.ch limit 1)")
            : QStringLiteral("(select l2.codcc from chxrec x join chrec c on c.cod = x.codchrec "
                             "join chrecdep d on d.codchrec = c.cod join lancc l2 on l2.cod = d.codlancc "
                             "where x.codparrec = par.cod order by x.cod, d.cod limit 1)");
  return QStringLiteral(", case when par.pag = 1 then case when par.codlancc is not null then "
                        "(select l.codcc from lancc l where l.cod = par.codlancc) else %1 end end")
      .arg(cheque);
}

// T of each header: every instalment, or with the real-estate modules those
// not settled by an advance.
QHash<int, Decimal> TotaisPlano(const TabelasPlano& t, const QString& cabecalhos, bool semAdiantamento) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select %1, coalesce(sum(vlrpag), 0) + coalesce(sum(vlrdif), 0) from %2 "
                     "where %1 = any($1::bigint[])%3 group by %1")
          .arg(QLatin1String(t.chave), QLatin1String(t.parcela),
               semAdiantamento ? QStringLiteral(" and (codforpag <> 7 or codforpag is null)") : QString()),
      {cabecalhos});
  QHash<int, Decimal> totais;
  for (int i = 0; i < r.Linhas(); ++i) totais.insert(InteiroEm(r, i, 0), DecimalEm(r, i, 1));
  return totais;
}

QHash<int, QList<AlocacaoRelPlaCon>> AlocacoesPlano(int tipo, const QString& cabecalhos) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(codmov, 0), coalesce(codplacon, 0), coalesce(codcencus, 0), "
                     "coalesce(codpedsai, 0), coalesce(codetapro, 0), coalesce(val, 0) from movplaco "
                     "where tipmov = $1 and codmov = any($2::bigint[]) order by cod"),
      {tipo, cabecalhos});
  QHash<int, QList<AlocacaoRelPlaCon>> alocacoes;
  for (int i = 0; i < r.Linhas(); ++i) {
    const AlocacaoRelPlaCon a{InteiroEm(r, i, 0), InteiroEm(r, i, 1), InteiroEm(r, i, 2), InteiroEm(r, i, 3),
                          InteiroEm(r, i, 4), DecimalEm(r, i, 5)};
    alocacoes[a.codMov] << a;
  }
  return alocacoes;
}

QString CabecalhosDasParcelasPlano(const std::vector<ParcelaRelPlaCon>& parcelas) {
  QList<long long> codigos;
  for (const ParcelaRelPlaCon& p : parcelas) codigos << p.codConta;
  return ArrayCodigosMeu(codigos);
}

void CondicoesParcelasPlano(const FiltrosPlanoContas& f, const DatasRelPlaCon& d, bool pagar, CondicoesPlano& c) {
  const auto categorias = CodigosPlano(f.categorias);
  if (categorias)
    c.Adicionar(QStringLiteral("conta.codcat = any(%1::bigint[])").arg(c.Valor(ArrayCodigosMeu(*categorias))));
  else if (f.imobiliario && !f.categoriasPermitidas.trimmed().isEmpty())
    c.Adicionar(QStringLiteral("conta.codcat = any(%1::bigint[])")
                    .arg(c.Valor(ArrayCodigosMeu(CodigosPlano(f.categoriasPermitidas).value_or(QList<long long>{-1})))));
  if (const auto fornecedores = CodigosPlano(f.fornecedores))
    c.Adicionar(pagar ? QStringLiteral("conta.codfor = any(%1::bigint[])").arg(c.Valor(ArrayCodigosMeu(*fornecedores)))
                      : QStringLiteral("false"));
  IntervaloPlano(c, QStringLiteral("conta.datemi"), d.emiIni, d.emiFim, false);
  IntervaloPlano(c, QStringLiteral("par.datpag"), d.pagIni, d.pagFim, true);
  IntervaloPlano(c, QStringLiteral("par.datven"), d.venIni, d.venFim, true);
  if (f.situacao == SituacaoPlanoContas::Quitada) c.Adicionar(QStringLiteral("par.pag = 1"));
  if (f.situacao == SituacaoPlanoContas::Pendente) c.Adicionar(QStringLiteral("par.pag = 0"));
  // Instalments paid by cheque or card come back through the cheques.
  if (f.usarCheques) c.Adicionar(QStringLiteral("(par.codforpag <> 1 or par.codforpag is null)"));
  // Settled with an advance: the advance itself was counted.
  c.Adicionar(QStringLiteral("(par.codforpag <> 7 or par.codforpag is null)"));
  if (!pagar) {
    if (const auto convenio = CodigosPlano(f.convenio))
      c.Adicionar(QStringLiteral("parte.codcon = any(%1::bigint[])").arg(c.Valor(ArrayCodigosMeu(*convenio))));
  }
}

}  // namespace

void CadastrosRelPlaCon::AdicionarConta(const ContaRelPlaCon& c) {
  indiceContas_.insert(c.cod, contas_.size());
  contas_.push_back(c);
}
void CadastrosRelPlaCon::AdicionarCentro(const CentroRelPlaCon& c) { centros_.insert(c.cod, c); }
const ContaRelPlaCon* CadastrosRelPlaCon::Conta(int cod) const {
  const auto it = indiceContas_.constFind(cod);
  return it == indiceContas_.constEnd() ? nullptr : &contas_[*it];
}
const CentroRelPlaCon* CadastrosRelPlaCon::Centro(int cod) const {
  const auto it = centros_.constFind(cod);
  return it == centros_.constEnd() ? nullptr : &*it;
}

CadastrosRelPlaCon LerCadastrosPlano() {
  CadastrosRelPlaCon cad;
  const ResultadoPg contas = ExecutarMeu(QStringLiteral(
      "select cod, coalesce(codplacon, 0), coalesce(rtrim(codseq), ''), coalesce(rtrim(placon), '') from placon order by cod"));
  for (int i = 0; i < contas.Linhas(); ++i)
    cad.AdicionarConta({InteiroEm(contas, i, 0), InteiroEm(contas, i, 1), TextoEm(contas, i, 2), TextoEm(contas, i, 3)});
  const ResultadoPg centros =
      ExecutarMeu(QStringLiteral("select cod, coalesce(codcencus, 0), coalesce(rtrim(cencus), '') from cencus"));
  for (int i = 0; i < centros.Linhas(); ++i)
    cad.AdicionarCentro({InteiroEm(centros, i, 0), InteiroEm(centros, i, 1), TextoEm(centros, i, 2)});
  return cad;
}

bool CentroExistePlano(const QString& texto) {
  bool ok = false;
  const int cod = texto.trimmed().toInt(&ok);
  return ok && ExecutarMeu(QStringLiteral("select 1 from cencus where cod = $1"), {cod}).Linhas() > 0;
}

FonteRelPlaCon LerParcelasPlano(const FiltrosPlanoContas& f, const DatasRelPlaCon& datas, bool pagar) {
  const TabelasPlano& t = pagar ? kPagarPlano : kReceberPlano;
  CondicoesPlano c;
  CondicoesParcelasPlano(f, datas, pagar, c);
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select ") + ColunasParcelaPlano(t) +
                                        (f.verContas ? ContaBancariaPlano(pagar) : QStringLiteral(", null")) +
                                        JuncaoParcelaPlano(t) + c.Where() + QStringLiteral(" order by par.cod"),
                                    c.Valores());
  FonteRelPlaCon fonte;
  for (int i = 0; i < r.Linhas(); ++i) {
    ParcelaRelPlaCon p = ParcelaDaLinhaPlano(r, i);
    p.contaBancaria = InteiroEm(r, i, 12);
    fonte.parcelas.push_back(p);
  }
  if (fonte.parcelas.empty()) return fonte;
  const QString cabecalhos = CabecalhosDasParcelasPlano(fonte.parcelas);
  fonte.totais = TotaisPlano(t, cabecalhos, f.imobiliario);
  fonte.alocacoes = AlocacoesPlano(t.tipo, cabecalhos);
  return fonte;
}

std::vector<ChequeRelPlaCon> LerChequesPlano(const FiltrosPlanoContas& f, const DatasRelPlaCon& d, bool emitidos) {
  const TabelasPlano& t = emitidos ? kPagarPlano : kReceberPlano;
  CondicoesPlano c;
  c.Adicionar(emitidos ? QStringLiteral("x.codparpag is not null") : QStringLiteral("x.codparrec is not null"));
  if (const auto fornecedores = CodigosPlano(f.fornecedores))
    c.Adicionar(emitidos ? QStringLiteral("conta.codfor = any(%1::bigint[])").arg(c.Valor(ArrayCodigosMeu(*fornecedores)))
                         : QStringLiteral("false"));
  IntervaloPlano(c, QStringLiteral("conta.datemi"), d.emiIni, d.emiFim, false);
  if (f.situacao == SituacaoPlanoContas::Quitada) {
    IntervaloPlano(c, QStringLiteral("cheque.datcon"), d.pagIni, d.pagFim, false);
    c.Adicionar(QStringLiteral("cheque.con = 1"));
  }
  if (f.situacao == SituacaoPlanoContas::Pendente) c.Adicionar(QStringLiteral("cheque.con = 0"));
  if (emitidos) {
    if (const auto categorias = CodigosPlano(f.categorias))
      c.Adicionar(QStringLiteral("cc.codcat = any(%1::bigint[])").arg(c.Valor(ArrayCodigosMeu(*categorias))));
  }
  // Each row one cheque: its key, state, dates, value, the instalments it
  // paid (in link order) and what every cheque paid of its last instalment.
  const QString chave = emitidos ? QStringLiteral("cheque.codcc, cheque.ch") : QStringLiteral("cheque.cod, cheque.ch");
  const QString ligacao = emitidos ? QStringLiteral("x.codcc = cheque.codcc and x.ch = cheque.ch")
                                   : QStringLiteral("x.codchrec = cheque.cod");
  const QString sql =
      QStringLiteral(
          "select %1, coalesce(cheque.con, 0), cheque.datcon, cheque.datpre, coalesce(cheque.vlr, 0), max(par.cod), "
          "(select coalesce(sum(c2.vlr), 0) from %2 x2 join %3 c2 on %4 where x2.%5 = max(par.cod)), "
          "(select array_to_string(array_agg(x3.%5 order by x3.%5), ',') from %2 x3 where %6) "
          "from %3 cheque left join %2 x on %7 left join %8 par on par.cod = x.%5 "
          "left join %9 conta on conta.cod = par.%10 left join cc on cc.cod = cheque.codcc")
          .arg(emitidos ? QStringLiteral("cheque.codcc, coalesce(rtrim(cheque.ch), '')")
                        : QStringLiteral("cheque.cod, coalesce(rtrim(cheque.ch), '')"),
               emitidos ? QStringLiteral("chxpag") : QStringLiteral("chxrec"),
               emitidos ? QStringLiteral("chemi") : QStringLiteral("chrec"),
               emitidos ? QStringLiteral("c2.codcc = x2.codcc and c2.ch = x2.ch") : QStringLiteral("c2.cod = x2.codchrec"),
               emitidos ? QStringLiteral("codparpag") : QStringLiteral("codparrec"),
               emitidos ? QStringLiteral("x3.codcc = cheque.codcc and x3.ch = cheque.ch")
                        : QStringLiteral("x3.codchrec = cheque.cod"),
               ligacao, QLatin1String(t.parcela), QLatin1String(t.conta))
          .arg(QLatin1String(t.chave)) +
      c.Where() + QStringLiteral(" group by ") + chave +
      QStringLiteral(", cheque.con, cheque.datcon, cheque.datpre, cheque.vlr order by ") + chave;
  const ResultadoPg r = ExecutarMeu(sql, c.Valores());

  std::vector<ChequeRelPlaCon> cheques;
  QList<long long> todasParcelas;
  std::vector<QList<long long>> parcelasDe;
  for (int i = 0; i < r.Linhas(); ++i) {
    if (r.Nulo(i, 0) || (emitidos && TextoEm(r, i, 1).isEmpty() && InteiroEm(r, i, 0) == 0)) continue;
    ChequeRelPlaCon ch;
    ch.conta = TextoEm(r, i, 0);
    ch.numero = TextoEm(r, i, 1);
    ch.compensado = InteiroEm(r, i, 2) == 1;
    ch.datCon = DataPlanoEm(r, i, 3);
    ch.datPre = DataPlanoEm(r, i, 4);
    const Decimal vlr = DecimalEm(r, i, 5);
    const Decimal pago = DecimalEm(r, i, 7);
    ch.fator = pago > Decimal() ? vlr / pago : Decimal();
    QList<long long> ps;
    for (const QString& p : TextoEm(r, i, 8).split(u',', Qt::SkipEmptyParts)) ps << p.toLongLong();
    todasParcelas << ps;
    parcelasDe.push_back(ps);
    cheques.push_back(ch);
  }
  if (cheques.empty()) return cheques;

  const ResultadoPg pr = ExecutarMeu(QStringLiteral("select ") + ColunasParcelaPlano(t) + JuncaoParcelaPlano(t) +
                                         QStringLiteral(" where par.cod = any($1::bigint[])"),
                                     {ArrayCodigosMeu(todasParcelas)});
  QHash<long long, ParcelaRelPlaCon> parcelas;
  std::vector<ParcelaRelPlaCon> lidas;
  for (int i = 0; i < pr.Linhas(); ++i) {
    const ParcelaRelPlaCon p = ParcelaDaLinhaPlano(pr, i);
    parcelas.insert(p.cod, p);
    lidas.push_back(p);
  }
  const QString cabecalhos = CabecalhosDasParcelasPlano(lidas);
  const QHash<int, Decimal> totais = TotaisPlano(t, cabecalhos, false);
  const QHash<int, QList<AlocacaoRelPlaCon>> alocacoes = AlocacoesPlano(t.tipo, cabecalhos);
  for (size_t i = 0; i < cheques.size(); ++i) {
    for (long long cod : parcelasDe[i]) {
      const auto p = parcelas.constFind(cod);
      if (p == parcelas.constEnd()) continue;
      cheques[i].parcelas.push_back(*p);
      cheques[i].totais.insert(p->codConta, totais.value(p->codConta));
      cheques[i].alocacoes.insert(p->codConta, alocacoes.value(p->codConta));
    }
  }
  return cheques;
}

std::vector<RequisicaoRelPlaCon> LerRequisicoesPlano(const FiltrosPlanoContas& f, const QString& inicio, const QString& fim) {
  CondicoesPlano c;
  if (const auto centros = CodigosPlano(f.centroCusto))
    c.Adicionar(QStringLiteral("r.codcencus = any(%1::bigint[])").arg(c.Valor(ArrayCodigosMeu(*centros))));
  if (f.codPlaCon != 0) {
    const QString conta = c.Valor(f.codPlaCon);
    c.Adicionar(QStringLiteral("(r.codplacon = %1 or i.codplacon = %1)").arg(conta));
  }
  IntervaloPlano(c, QStringLiteral("r.dat"), inicio, fim, false);
  c.Adicionar(QStringLiteral("r.codcencus is not null"));
  // One row per requisition and item account, with the value of the items
  // that row stands for: those of the item account, or every item when the
  // account is the requisition's own.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select q.cod, coalesce(q.codcencus, 0), coalesce(q.contaitem, q.contareq, 0), "
                     "(q.contaitem is not null)::int, q.dat, coalesce(rtrim(q.entsai), ''), "
                     "(select coalesce(sum(round(coalesce(t.qua, 0) * coalesce(t.val, 0), 4)), 0) from itereqma t "
                     "where t.codreqmat = q.cod and (q.contaitem is null or t.codplacon = q.contaitem)) "
                     "from (select distinct r.cod, r.codcencus, r.codplacon contareq, i.codplacon contaitem, r.dat, "
                     "r.entsai from reqmat r left join itereqma i on i.codreqmat = r.cod") +
          c.Where() + QStringLiteral(") q order by q.cod, q.contaitem"),
      c.Valores());
  std::vector<RequisicaoRelPlaCon> reqs;
  for (int i = 0; i < r.Linhas(); ++i)
    reqs.push_back({InteiroEm(r, i, 0), InteiroEm(r, i, 1), InteiroEm(r, i, 2), InteiroEm(r, i, 3) == 1,
                    DataPlanoEm(r, i, 4), TextoEm(r, i, 5), DecimalEm(r, i, 6)});
  return reqs;
}
