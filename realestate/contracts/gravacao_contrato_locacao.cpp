// Writing a rental contract: the computed rents, transfers and events put
// into the receivables and payables in one transaction.
#include <QPair>
#include <QVariant>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "realestate/common/imobiliaria.h"
#include "realestate/contracts/geracao_contrato_locacao.h"

namespace {

QVariant ValorLocacao(const Decimal& v) { return QVariant::fromValue(v); }
QVariant DataOuNuloLocacao(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant ChaveOuNuloLocacao(int cod) { return cod != 0 ? QVariant(cod) : QVariant(); }
QVariant TextoOuNuloLocacao(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The property under a row lock: whether it was rented before is decided
// with no other contract of it being written at the same time.
ImovelLocacao LerImovelLocacao(int codImo) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(taxadm, 0), coalesce(prialu, 0), datprialu is null from imovel "
                     "where cod = $1 for update"),
      {codImo});
  if (r.Linhas() == 0) throw tMeuErroMeu(QStringLiteral("Imóvel não encontrado: ") + QString::number(codImo));
  ImovelLocacao im;
  im.taxAdm = DecimalEm(r, 0, 0);
  im.priAlu = DecimalEm(r, 0, 1);
  if (TextoEm(r, 0, 2) == QLatin1String("t"))
    ExecutarMeu(QStringLiteral("update imovel set datprialu = $2 where cod = $1"), {codImo, Relogio::Hoje()});
  im.alugadoAntes =
      ExecutarMeu(QStringLiteral("select 1 from contrato where codimo = $1 and tipcon = 4 limit 1"), {codImo}).Linhas() > 0;
  const ResultadoPg donos = ExecutarMeu(
      QStringLiteral("select coalesce(codfor, 0), coalesce(pordir, 0) from forimo where codimo = $1 order by cod"),
      {codImo});
  for (int i = 0; i < donos.Linhas(); ++i) im.proprietarios.append({InteiroEm(donos, i, 0), DecimalEm(donos, i, 1)});
  return im;
}

QVariantList CamposContrato(const DadosContratoLocacao& d, const ImovelLocacao& im, const ContratoLocacaoCalculado& c) {
  return {d.codImo,
          DataOuNuloLocacao(d.datAss), DataOuNuloLocacao(d.datCon), DataOuNuloLocacao(d.datDurAdi),
          DataOuNuloLocacao(d.datVenCon), d.diaBas, d.diaVenPar, d.diaVenPro, d.durCon, d.praAdi,
          static_cast<int>(d.calPro), static_cast<int>(d.calTipAlu), d.resIpt,
          d.calBon ? 1 : 0, d.calJur ? 1 : 0, d.calMul ? 1 : 0, d.calIrr ? 1 : 0, d.calCor ? 1 : 0,
          ValorLocacao(c.valPro), ValorLocacao(d.valBon), ValorLocacao(d.porMulCon),
          d.temCaucao ? ValorLocacao(d.valCau) : QVariant(), d.temCaucao ? DataOuNuloLocacao(d.datCon) : QVariant(),
          ValorLocacao(d.valPar), d.codCor, ValorLocacao(im.taxAdm), TextoOuNuloLocacao(d.pen)};
}

const char* const kColunasContrato =
    "codimo, datass, datcon, datduradi, datvencon, diabas, diavenpar, diavenpro, durcon, praadi, calpro, caltipalu, "
    "resipt, calbon, caljur, calmul, calirr, calcor, valpro, valbon, pormulcon, valcau, datlancau, valpar, codcor, "
    "taxadm, pen";

int InserirContratoLocacao(const QVariantList& campos) {
  QStringList marcas;
  for (int i = 1; i <= campos.size() + 1; ++i) marcas << QStringLiteral("$%1").arg(i);
  const ResultadoPg r = ExecutarMeu(QStringLiteral("insert into contrato (%1, datinc, tipcon, ativo, sit) "
                                                   "values (%2, 4, 1, 0) returning cod")
                                        .arg(QLatin1String(kColunasContrato), marcas.join(QStringLiteral(", "))),
                                    QVariantList(campos) << Relogio::Hoje());
  const int cod = InteiroEm(r, 0, 0);
  ExecutarMeu(QStringLiteral("update contrato set numcon = cod where cod = $1"), {cod});
  return cod;
}

// The contract being restructured: the one given, else the property's
// active rental, locked while its instalments are added.
int ContratoEmEdicao(const DadosContratoLocacao& d) {
  const ResultadoPg r =
      d.codCon != 0
          ? ExecutarMeu(QStringLiteral("select cod from contrato where cod = $1 for update"), {d.codCon})
          : ExecutarMeu(QStringLiteral("select cod from contrato where codimo = $1 and tipcon = 4 and ativo = 1 "
                                       "order by cod desc limit 1 for update"),
                        {d.codImo});
  if (r.Linhas() == 0) throw ErroAditamentoLocacao(QStringLiteral("aditamento"));
  return InteiroEm(r, 0, 0);
}

void EditarContratoLocacao(int cod, const QVariantList& campos) {
  const QStringList colunas = QString::fromLatin1(kColunasContrato).split(QStringLiteral(", "));
  QStringList atribuicoes;
  for (int i = 0; i < colunas.size(); ++i) atribuicoes << QStringLiteral("%1 = $%2").arg(colunas[i]).arg(i + 2);
  ExecutarMeu(QStringLiteral("update contrato set %1, tipcon = 4 where cod = $1").arg(atribuicoes.join(QStringLiteral(", "))),
              QVariantList{cod} + campos);
}

void GravarFiadores(int cod, const QVector<int>& fiadores, bool substituir) {
  if (substituir) ExecutarMeu(QStringLiteral("delete from confia where codcon = $1"), {cod});
  for (int fia : fiadores)
    if (fia != 0) ExecutarMeu(QStringLiteral("insert into confia (codfia, codcon) values ($1, $2)"), {fia, cod});
}

long long InserirReceberLocacao(int cod, const DadosContratoLocacao& d) {
  const int codCli = d.locatarios.isEmpty() ? 0 : d.locatarios.first().codCli;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into receber (doc, codmov, datemi, datlan, tipcodmov, codcli, codcat, pag) "
                     "select numcon::text, cod, $2, $3, 102, $4, $5, 0 from contrato where cod = $1 returning cod"),
      {cod, DataOuNuloLocacao(d.datCon), DataOuNuloLocacao(d.datAss), ChaveOuNuloLocacao(codCli),
       ChaveOuNuloLocacao(d.codCat)});
  return TextoEm(r, 0, 0).toLongLong();
}

long long ReceberDoContrato(int cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select r.cod from receber r join contrato c on r.codmov = c.numcon "
                     "where c.cod = $1 and r.tipcodmov = 102 order by r.cod limit 1 for update of r"),
      {cod});
  if (r.Linhas() == 0) throw ErroAditamentoLocacao(QStringLiteral("aditamento"));
  return TextoEm(r, 0, 0).toLongLong();
}

long long InserirPagarLocacao(int cod, int codFor, const DadosContratoLocacao& d) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pagar (codfor, doc, datemi, datlan, codmov, tipcodmov, codcat, pag) "
                     "select $2, numcon::text, $3, $3, cod, 102, $4, 0 from contrato where cod = $1 returning cod"),
      {cod, ChaveOuNuloLocacao(codFor), DataOuNuloLocacao(d.datCon), ChaveOuNuloLocacao(d.codCat)});
  return TextoEm(r, 0, 0).toLongLong();
}

// The payables of the contract being restructured, locked, one per owner
// in the property's owner order: an owner without one (added to the
// property since) gets a new one.
QVector<long long> PagarDosProprietarios(int cod, const QVector<RepasseProprietario>& repasses,
                                         const DadosContratoLocacao& d) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, coalesce(codfor, 0) from pagar "
                                                   "where codmov = $1 and tipcodmov = 102 order by cod for update"),
                                    {cod});
  QVector<QPair<long long, int>> existentes;
  for (int i = 0; i < r.Linhas(); ++i) existentes.append({TextoEm(r, i, 0).toLongLong(), InteiroEm(r, i, 1)});
  QVector<long long> codPag;
  for (const RepasseProprietario& rep : repasses) {
    long long achado = 0;
    for (int i = 0; i < existentes.size() && achado == 0; ++i)
      if (existentes[i].second == rep.codFor) achado = existentes.takeAt(i).first;
    codPag << (achado != 0 ? achado : InserirPagarLocacao(cod, rep.codFor, d));
  }
  return codPag;
}

// The highest instalment number of the contract's receivable and payables:
// the instalments of a restructure are numbered on from it, so that a rent
// and its transfers keep one number that no earlier instalment has.
int MaiorParcelaLocacao(int cod, long long codRec) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(max(trim(numpar)::integer), 0) from ("
                     "select numpar from parrec where codrec = $2 union all "
                     "select pp.numpar from parpag pp join pagar p on p.cod = pp.codpag "
                     "where p.codmov = $1 and p.tipcodmov = 102) n where trim(numpar) ~ '^[0-9]{1,9}$'"),
      {cod, codRec});
  return InteiroEm(r, 0, 0);
}

// One instalment and its events: two statements whatever the events.  Its
// number is the computed one moved on by primeiro.
void InserirParcelaLocacao(const QString& tabela, const QString& chave, long long cab, int tipMov,
                           const ParcelaLocacao& p, int primeiro) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into %1 (%2, numpar, datven, vlrpag, pag) values ($1, $2, $3, $4, 0) returning cod")
          .arg(tabela, chave),
      {cab, QString::number(primeiro + p.numero), DataOuNuloLocacao(p.vencimento), ValorLocacao(p.valor)});
  if (p.eventos.isEmpty()) return;
  QVariantList valores{TextoEm(r, 0, 0).toLongLong(), tipMov};
  QStringList linhas;
  for (const EventoParcelaLocacao& e : p.eventos) {
    const qsizetype k = valores.size();
    linhas << QStringLiteral("($%1::integer, $1::integer, $2::integer, $%2::numeric, $%3::text)").arg(k + 1).arg(k + 2).arg(k + 3);
    valores << e.codEveFin << ValorLocacao(e.valor) << e.motEve;
  }
  ExecutarMeu(QStringLiteral("insert into movevefin (codevefin, codmov, tipmov, valeve, moteve) values ") +
                  linhas.join(QStringLiteral(", ")),
              valores);
}

void GravarLocatarios(int cod, const QVector<LocatarioContrato>& locatarios) {
  for (const LocatarioContrato& l : locatarios)
    ExecutarMeu(QStringLiteral("insert into concli (codcon, codcli, pordir, ativo) values ($1, $2, $3, 1)"),
                {cod, l.codCli, ValorLocacao(l.porDir)});
}

// \ini\Bonific.ini keeps the earliest rental start; a missing or unreadable
// date counts as none.
void GuardarInicioMaisAntigo(const QDate& inicio) {
  const QString arquivo = ResolverCaminho(QStringLiteral("\\ini\\Bonific.ini"));
  const QDate atual =
      QDate::fromString(LerValorIni(arquivo, QStringLiteral("Data"), QStringLiteral("data")).trimmed(),
                        QStringLiteral("dd/MM/yyyy"));
  if (atual.isValid() && atual <= inicio) return;
  GravarValorIni(arquivo, QStringLiteral("Data"), QStringLiteral("data"), inicio.toString(QStringLiteral("dd/MM/yyyy")),
                 ModoArquivo::Restrito);
}

}  // namespace

ContratoLocacaoGravado GerarContratoLocacao(const DadosContratoLocacao& d) {
  TransacaoGuarda t;
  ContratoLocacaoGravado g;
  const ImovelLocacao im = LerImovelLocacao(d.codImo);
  // The form found the property free; under its lock it is asked again, so
  // that two workstations cannot let it at the same time.
  if (d.insCon) {
    const tSitImo s = VerificarSituacaoImovel(d.codImo, 0);
    if (!s.disponivel) throw tMeuErroMeu(s.situacao);
    // So is its owner: one removed meanwhile would leave a fee charged to
    // the tenants with nobody to pass the rent on to.
    const bool administrado =
        InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(tipadm, 0) from imovel where cod = $1"), {d.codImo}), 0, 0) == 0;
    if (administrado && im.taxAdm != Decimal() && im.proprietarios.isEmpty())
      throw RecusaSobBloqueio{TituloImovelSemProprietario, TextoImovelSemProprietario};
  }
  // A restructure computes the new period as a new contract whose first
  // transfer keeps no brokerage (the property was let by this very contract).
  ImovelLocacao paraCalculo = im;
  if (!d.insCon) paraCalculo.alugadoAntes = true;
  const ContratoLocacaoCalculado c = CalcularContratoLocacao(d, paraCalculo);
  const QVariantList campos = CamposContrato(d, im, c);
  if (d.insCon) {
    g.cod = InserirContratoLocacao(campos);
  } else {
    g.cod = ContratoEmEdicao(d);
    EditarContratoLocacao(g.cod, campos);
  }
  GravarFiadores(g.cod, d.fiadores, !d.insCon);
  int primeiro = 0;
  if (d.insCon) {
    g.codRec = InserirReceberLocacao(g.cod, d);
    for (const RepasseProprietario& r : c.repasses) g.codPag << InserirPagarLocacao(g.cod, r.codFor, d);
  } else {
    g.codRec = ReceberDoContrato(g.cod);
    g.codPag = PagarDosProprietarios(g.cod, c.repasses, d);
    primeiro = MaiorParcelaLocacao(g.cod, g.codRec);
  }
  for (int s = 0; s < c.receber.size(); ++s) {
    for (int i = 0; i < c.repasses.size(); ++i)
      InserirParcelaLocacao(QStringLiteral("parpag"), QStringLiteral("codpag"), g.codPag[i], 6,
                            c.repasses[i].parcelas[s], primeiro);
    InserirParcelaLocacao(QStringLiteral("parrec"), QStringLiteral("codrec"), g.codRec, 5, c.receber[s], primeiro);
  }
  if (d.insCon) GravarLocatarios(g.cod, d.locatarios);
  if (d.chavePlaCon != 0)
    ExecutarMeu(QStringLiteral("insert into movplaco (codplacon, dat, codmov, val, tipmov) "
                               "select $1, datemi, cod, $3, 3 from receber where cod = $2"),
                {d.chavePlaCon, g.codRec, ValorLocacao(c.totalAlocacao)});
  GuardarInicioMaisAntigo(d.datCon);
  t.Confirmar();
  return g;
}
