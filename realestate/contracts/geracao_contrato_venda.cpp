#include "realestate/contracts/geracao_contrato_venda.h"

#include <QVariant>
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "realestate/common/imobiliaria.h"

namespace {

QVariant DataOuNuloContrato(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant ValorContrato(const Decimal& v) { return QVariant::fromValue(v); }
QVariant ChaveOuNuloContrato(int cod) { return cod != 0 ? QVariant(cod) : QVariant(); }

struct ImovelContrato {
  int tipAdm = 0, codLot = 0;
  Decimal porCom;
  bool ParteDaFirma() const { return porCom > Decimal(0) && porCom < Decimal(100); }
};

ImovelContrato LerImovelContrato(int codImo) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(tipadm, 0), coalesce(codlot, 0), coalesce(porcom, 0) from imovel "
                     "where cod = $1 for update"),
      {codImo});
  if (r.Linhas() == 0) throw tMeuErroMeu(QStringLiteral("Imóvel não encontrado: ") + QString::number(codImo));
  return {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), DecimalEm(r, 0, 2)};
}

int ClienteProprietario(int codImoOuLot) {
  if (codImoOuLot == 0) return 0;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codcli from cliimo where codimo = $1 order by cod limit 1"), {codImoOuLot});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

// The customer charged for a part-owned property: the owner (103), else
// the development's customer (104).
struct CobrancaParteFirma {
  int tipCodMov = 0, codCli = 0;
  bool proprietario = false;
};

CobrancaParteFirma CobrancaDoImovel(int codImo, const ImovelContrato& im) {
  const int dono = ClienteProprietario(im.tipAdm == 1 ? im.codLot : codImo);
  if (dono != 0) return {103, dono, true};
  const int doLoteamento = ClienteProprietario(im.codLot);
  if (doLoteamento != 0) return {104, doLoteamento, false};
  throw ESemProprietarioContrato();
}

int InserirLinhaContrato(const DadosContratoVenda& d, const ImovelContrato& im) {
  const GrupoParcelasContrato g1 = d.grupos.isEmpty() ? GrupoParcelasContrato{} : d.grupos.first();
  const EntradaContratoVenda ultima = d.entradas.isEmpty() ? EntradaContratoVenda{} : d.entradas.last();
  const EntradaContratoVenda primeira = d.entradas.isEmpty() ? EntradaContratoVenda{} : d.entradas.first();
  const bool parte = im.ParteDaFirma();
  const QDate anoDe = g1.data.isValid() ? g1.data : d.datInc;
  const QVariantList v = {
      d.numero != 0 ? QVariant(d.numero) : QVariant(),
      d.codImo,
      Pg.gCodUsuario.toInt(),
      parte ? 11 : 1,
      DataOuNuloContrato(parte ? primeira.data : d.datInc),
      parte ? ValorContrato(ArredondarValor(d.totFinanciando)) : ValorContrato(d.temValVis ? d.valVis : d.valImo),
      ValorContrato(d.porImo),
      parte ? QVariant() : (d.temValVis ? ValorContrato(d.valVis) : QVariant()),
      parte ? QVariant() : ValorContrato(ultima.valor),
      parte ? QVariant() : QVariant(ultima.quantidade),
      parte ? QVariant() : ValorContrato(d.taxJur),
      parte ? QVariant() : QVariant(g1.quantidade),
      parte ? QVariant() : ValorContrato(g1.valor),
      parte ? QVariant() : DataOuNuloContrato(g1.data),
      parte || d.mesBas == 0 ? QVariant() : QVariant(d.mesBas),
      parte || !anoDe.isValid() ? QVariant() : QVariant(anoDe.year()),
      parte ? QVariant() : ValorContrato(d.valCau),
      parte ? QVariant() : QVariant(d.reaMen ? 1 : 0)};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into contrato (cod, codimo, codusucad, tipcon, datinc, valimo, porcom, valvis, valent, "
                     "nument, taxjur, numpre, valpre, datvenpri, mesbas, anorea, valcau, reamen, ativo) "
                     "values (coalesce($1::integer, nextval(pg_get_serial_sequence('contrato', 'cod'))::integer), "
                     "$2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, 1) returning cod"),
      v);
  const int cod = InteiroEm(r, 0, 0);
  ExecutarMeu(QStringLiteral("update contrato set numcon = cod where cod = $1"), {cod});
  return cod;
}

void InserirLinhaPlano(int cod, const QString& numPar, const Decimal& valor, const QDate& data,
                       const QVariant& frequencia, const QString& obs) {
  ExecutarMeu(QStringLiteral("insert into parcon (codcon, tipdoc, numpar, valpar, datpar, frepar, obsparent) "
                             "values ($1, 1, $2, $3, $4, $5, $6)"),
              {cod, numPar, ValorContrato(valor), DataOuNuloContrato(data), frequencia,
               obs.isEmpty() ? QVariant() : QVariant(obs)});
}

void GravarEntradas(int cod, const QVector<EntradaContratoVenda>& entradas) {
  int n = 0;
  Decimal soma;
  for (const EntradaContratoVenda& e : entradas)
    for (int k = 1; k <= e.quantidade; ++k) {
      InserirLinhaPlano(cod, NumeroParcelaContrato(QStringLiteral("E"), ++n), e.valor,
                        e.data.isValid() ? e.data.addMonths(k - 1) : QDate(), QVariant(), e.obs);
      soma += e.valor;
    }
  if (n > 0)
    ExecutarMeu(QStringLiteral("update contrato set valent = $2, nument = $3 where cod = $1"),
                {cod, ValorContrato(soma / Decimal(n)), n});
}

void GravarCorretores(int cod, const QVector<ParticipanteContrato>& corretores) {
  for (const ParticipanteContrato& c : corretores) {
    if (c.cod == 0) continue;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("update comvenimo set porcom = $3 where codcon = $1 and codcom = $2 returning cod"),
        {cod, c.cod, ValorContrato(c.porcentagem)});
    if (r.Linhas() == 0)
      ExecutarMeu(QStringLiteral("insert into comvenimo (codcon, codcom, porcom) values ($1, $2, $3)"),
                  {cod, c.cod, ValorContrato(c.porcentagem)});
  }
}

void GravarGruposEBaloes(int cod, const DadosContratoVenda& d) {
  for (const GrupoParcelasContrato& g : d.grupos)
    if (g.quantidade > 0)
      InserirLinhaPlano(cod, QString::number(g.quantidade), g.valor, g.data, g.frequencia, QString());
  for (int i = 0; i < d.baloes.size(); ++i)
    if (d.baloes[i].valor > Decimal(0))
      InserirLinhaPlano(cod, NumeroParcelaContrato(QStringLiteral("B"), i + 1), d.baloes[i].valor, d.baloes[i].data,
                        QVariant(), d.baloes[i].obs);
}

void GravarCompradores(int cod, const DadosContratoVenda& d, const CobrancaParteFirma* cobranca) {
  const QString sql = QStringLiteral("insert into concli (codcon, codcli, pordir, ativo) values ($1, $2, $3, 1)");
  if (cobranca && cobranca->proprietario) {
    ExecutarMeu(sql, {cod, cobranca->codCli, ValorContrato(Decimal(100))});
    return;
  }
  for (const ParticipanteContrato& c : d.compradores) ExecutarMeu(sql, {cod, c.cod, ValorContrato(c.porcentagem)});
}

long long InserirReceber(int cod, const DadosContratoVenda& d, int tipCodMov, int codCli) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into receber (doc, codmov, datlan, datemi, tipcodmov, codcli, codcat, pag) "
                     "select numcon::text, cod, $2, datinc, $3, $4, $5, 0 from contrato where cod = $1 returning cod"),
      {cod, Relogio::Hoje(), tipCodMov, ChaveOuNuloContrato(codCli), ChaveOuNuloContrato(d.codCat)});
  return TextoEm(r, 0, 0).toLongLong();
}

long long InserirParcelaContrato(long long codRec, const QString& numPar, const QDate& venc, const Decimal& valor) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into parrec (codrec, numpar, datven, vlrpag, pag) values ($1, $2, $3, $4, 0) returning cod"),
      {codRec, numPar, DataOuNuloContrato(venc), ValorContrato(valor)});
  return TextoEm(r, 0, 0).toLongLong();
}

// The instalments of a full sale from the plan lines as written.
Decimal GravarParcelasDoPlano(int cod, long long codRec) {
  const ResultadoPg plano = ExecutarMeu(
      QStringLiteral("select trim(numpar), coalesce(valpar, 0), datpar, coalesce(frepar, 1) from parcon "
                     "where codcon = $1 order by cod"),
      {cod});
  Decimal total;
  int numero = 0;
  for (int i = 0; i < plano.Linhas(); ++i) {
    const QString numPar = TextoEm(plano, i, 0);
    const Decimal valor = DecimalEm(plano, i, 1);
    const QDate data = plano.Nulo(i, 2) ? QDate() : QDate::fromString(TextoEm(plano, i, 2), Qt::ISODate);
    if (numPar.startsWith(QLatin1Char('E')) || numPar.startsWith(QLatin1Char('B'))) {
      InserirParcelaContrato(codRec, numPar, data, valor);
      total += valor;
      continue;
    }
    const int frequencia = InteiroEm(plano, i, 3);
    for (int j = 1; j <= numPar.toInt(); ++j) {
      const Decimal arredondado = ArredondarValor(valor);
      InserirParcelaContrato(codRec, NumeroParcelaContrato(QString(), ++numero),
                             VencimentoParcelaGrupo(data, frequencia, j), arredondado);
      total += arredondado;
    }
  }
  return total;
}

void InserirPlanoContas(const DadosContratoVenda& d, long long codRec, const QDate& data, const Decimal& valor) {
  if (d.chavePlaCon == 0) return;
  ExecutarMeu(QStringLiteral("insert into movplaco (tipmov, codmov, codcencus, codplacon, dat, val) "
                             "values (3, $1, $2, $3, $4, $5)"),
              {codRec, ChaveOuNuloContrato(d.codCenCus), d.chavePlaCon, DataOuNuloContrato(data),
               ValorContrato(valor)});
}

}  // namespace

QString NumeroParcelaContrato(const QString& prefixo, int numero) {
  return prefixo + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

QDate VencimentoParcelaGrupo(const QDate& primeira, int frequencia, int j) {
  return primeira.isValid() ? primeira.addMonths(frequencia * (j - 1)) : QDate();
}

ContratoVendaGerado GerarContratoVenda(const DadosContratoVenda& d) {
  TransacaoGuarda t;
  ContratoVendaGerado g;
  // The register refused a customer blocked for new contracts before the
  // form opened; blocked at another workstation while it was being typed,
  // the customer gets none (held until the contract is written).
  if (!d.compradores.isEmpty()) {
    const ResultadoPg cliente = ExecutarMeu(
        QStringLiteral("select coalesce(bloparnovcon, 0) from cliente where cod = $1 for share"), {d.compradores.first().cod});
    if (cliente.Linhas() > 0 && InteiroEm(cliente, 0, 0) == 1)
      throw RecusaSobBloqueio{QStringLiteral("Cliente Bloqueado para novos Contratos"), QStringLiteral("Verificar")};
  }
  const ImovelContrato im = LerImovelContrato(d.codImo);
  // The form found the property free when it was chosen; under its lock it
  // is asked again, so that two workstations cannot sell it at once.
  const tSitImo situacao = VerificarSituacaoImovel(d.codImo, 0);
  if (!situacao.disponivel) throw EImovelIndisponivelContrato(situacao.situacao);
  std::optional<CobrancaParteFirma> cobranca;
  if (im.ParteDaFirma()) cobranca = CobrancaDoImovel(d.codImo, im);
  g.cod = InserirLinhaContrato(d, im);
  GravarEntradas(g.cod, d.entradas);
  GravarCorretores(g.cod, d.corretores);
  GravarGruposEBaloes(g.cod, d);
  GravarCompradores(g.cod, d, cobranca ? &*cobranca : nullptr);
  if (!cobranca) {
    g.codRec = InserirReceber(g.cod, d, 101, d.compradores.isEmpty() ? 0 : d.compradores.first().cod);
    const Decimal total = GravarParcelasDoPlano(g.cod, g.codRec);
    const ResultadoPg emi = ExecutarMeu(QStringLiteral("select datemi from receber where cod = $1"), {g.codRec});
    InserirPlanoContas(d, g.codRec, emi.Nulo(0, 0) ? QDate() : QDate::fromString(TextoEm(emi, 0, 0), Qt::ISODate),
                       total);
  } else {
    g.codRec = InserirReceber(g.cod, d, cobranca->tipCodMov, cobranca->codCli);
    g.codCliProprietario = cobranca->proprietario ? cobranca->codCli : 0;
    const QDate hoje = Relogio::Hoje();
    const long long par = InserirParcelaContrato(g.codRec, QStringLiteral("1"), hoje, d.valPorImo);
    ExecutarMeu(QStringLiteral("insert into movevefin (codevefin, tipmov, codmov, valeve) values (30, 5, $1, $2)"),
                {par, ValorContrato(d.valPorImo)});
    InserirPlanoContas(d, g.codRec, hoje, d.valPorImo);
  }
  t.Confirmar();
  return g;
}
