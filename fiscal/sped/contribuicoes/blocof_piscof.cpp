// Block F of a real-estate company: per contract that received payments in
// the period, the unit sold (F200) and, on real profit, its incurred cost
// (F205); the receipts and refunds follow (blocof_receitas_piscof.cpp).
#include <QDate>
#include <QHash>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/selecao_efd_piscof.h"
#include "fiscal/sped/formato_sped.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/filtros.h"

namespace {
constexpr int kContratoAluguel = 102;

QString TextoF(const Consulta& q, const char* nome) {
  return q.FieldByName(QString::fromLatin1(nome))->AsString().trimmed();
}
Decimal ValorF(const Consulta& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome))->AsCurrency(); }

// The receipts of the period of sale and rental contracts, one row per
// instalment paid, those of one contract together.
void ConsultaRecebimentosF(Consulta& q, const ParametrosEfdPisCof& p) {
  const bool dono = p.codFor != 0;
  q.SQL << QStringLiteral(
               "select receber.cod as codrec, receber.codmov as codmov, receber.tipcodmov as tipcodmov, "
               "receber.datemi as datemi, loteamen.lot as lot, imovel.desimo as desimo, "
               "imovel.valcusincfix as valcusincfix, parrec.codcon as codcon, contrato.numcon as numcon, "
               "contrato.datinc as datinc%1 from parrec left join receber on receber.cod = parrec.codrec "
               "left join contrato on contrato.cod = receber.codmov left join imovel on imovel.cod = contrato.codimo "
               "left join loteamen on loteamen.cod = imovel.codlot ")
               .arg(dono ? QStringLiteral(", forimo.pordir as pordir") : QString());
  // The owners are kept per unit: the share is that of the contract's unit.
  if (dono) q.SQL << QStringLiteral("join forimo on forimo.codimo = imovel.cod and forimo.codfor = any(:donos::int[]) ");
  q.SQL << QStringLiteral("where parrec.datpag >= :ini and parrec.datpag <= :fim and receber.tipcodmov in (101, 102) ");
  if (!p.categorias.isEmpty()) q.SQL << QStringLiteral("and receber.codcat = any(:cats::int[]) ");
  q.SQL << QStringLiteral("order by imovel.codlot, receber.codmov, parrec.datpag, parrec.cod");
  q.SetParam(QStringLiteral("ini"), p.inicio);
  q.SetParam(QStringLiteral("fim"), p.fim);
  if (dono) q.SetParam(QStringLiteral("donos"), ArranjoInteirosEfd({p.codFor}));
  if (!p.categorias.isEmpty()) q.SetParam(QStringLiteral("cats"), ArranjoInteirosEfd(p.categorias));
}

struct ParcelaF {
  int cod = 0;
  bool paga = false;
  QDate datPag;
  Decimal vlrPag, vlrDif, evento;
};

QList<ParcelaF> ParcelasF(int codRec) {
  Consulta q;
  q.SQL << QStringLiteral("select cod, pag, datpag, vlrpag, vlrdif from parrec where codrec = :rec order by cod");
  q.SetParam(QStringLiteral("rec"), codRec);
  q.Open();
  QList<ParcelaF> r;
  for (; !q.Eof(); q.Next())
    r.append({q.FieldByName(QStringLiteral("cod"))->AsInteger(), q.FieldByName(QStringLiteral("pag"))->AsInteger() == 1,
              q.FieldByName(QStringLiteral("datpag"))->AsDate(), ValorF(q, "vlrpag"), ValorF(q, "vlrdif"), Decimal()});
  return r;
}

// The rental events of each instalment: those of the category of event
// kind 10, or kinds 10 and 11 when it has none.
void EventosAluguelF(QList<ParcelaF>& parcelas) {
  QList<int> cods;
  for (const ParcelaF& pa : parcelas) cods << pa.cod;
  Consulta q;
  q.SQL << QStringLiteral(
      "select movevefin.codmov as codmov, sum(movevefin.valeve) as valeve from movevefin "
      "left join evefin on evefin.cod = movevefin.codevefin where movevefin.tipmov = 5 "
      "and movevefin.codmov = any(:pars::int[]) and (case when coalesce((select codcatevefin from evefin "
      "where cod = 10), 0) <> 0 then evefin.codcatevefin = (select codcatevefin from evefin where cod = 10) "
      "else movevefin.codevefin in (10, 11) end) group by movevefin.codmov");
  q.SetParam(QStringLiteral("pars"), ArranjoInteirosEfd(cods));
  q.Open();
  QHash<int, Decimal> eventos;
  for (; !q.Eof(); q.Next()) eventos.insert(q.FieldByName(QStringLiteral("codmov"))->AsInteger(), ValorF(q, "valeve"));
  for (ParcelaF& pa : parcelas) pa.evento = eventos.value(pa.cod);
}

Decimal EventoDezF(int codParcela) {
  Consulta q;
  q.SQL << QStringLiteral("select coalesce(sum(valeve), 0) as valeve from movevefin where codevefin = 10 "
                          "and tipmov = 5 and codmov = :par");
  q.SetParam(QStringLiteral("par"), codParcela);
  q.Open();
  return ValorF(q, "valeve");
}

// What a contract sold, received before and received in the period.
struct ValoresContratoF {
  Decimal totVen, recAnt, recPer;
  int qtdAteFim = 0, qtdAnt = 0;
};

ValoresContratoF ValoresContratoFPisCof(const ParametrosEfdPisCof& p, QList<ParcelaF> parcelas, bool aluguel) {
  ValoresContratoF v;
  if (parcelas.isEmpty()) return v;
  if (aluguel) EventosAluguelF(parcelas);
  const ParcelaF& primeira = parcelas.first();
  Decimal k = EventoDezF(primeira.cod);
  if (k == Decimal()) k = primeira.vlrDif < Decimal() ? primeira.vlrPag - primeira.vlrDif : primeira.vlrPag;
  for (const ParcelaF& pa : parcelas) {
    const Decimal valor = pa.vlrDif < Decimal() ? pa.vlrPag + pa.vlrDif : pa.vlrPag;
    const bool ateFim = !pa.datPag.isValid() || pa.datPag <= p.fim;
    const bool noPeriodo = pa.datPag.isValid() && pa.datPag >= p.inicio && pa.datPag <= p.fim;
    const bool temEvento = pa.evento != Decimal();
    if (ateFim) ++v.qtdAteFim;
    if (pa.paga && pa.datPag.isValid() && pa.datPag < p.inicio) {
      ++v.qtdAnt;
      v.recAnt += temEvento ? pa.evento : valor;
    }
    if (p.regEmp == 0) {
      // Each instalment counts once, by its events or its value.
      if (ateFim) k = temEvento ? pa.evento : valor;
      if (noPeriodo) v.recPer += temEvento ? pa.evento : valor.Arredondar(2);
    } else {
      // A rental instalment without events counts its value, as on real profit.
      k = aluguel && temEvento ? pa.evento : p.somJurFin ? pa.vlrPag + pa.vlrDif : pa.vlrPag;
      if (noPeriodo) v.recPer += temEvento ? pa.evento : k;
    }
    v.totVen += k;
  }
  return v;
}

struct CompradorF {
  QString cgc, fan;
};

QList<CompradorF> CompradoresF(int codCon) {
  Consulta q;
  q.SQL << QStringLiteral("select cliente.cgc as cgc, cliente.fan as fan from concli "
                          "left join cliente on cliente.cod = concli.codcli where concli.codcon = :con order by concli.cod");
  q.SetParam(QStringLiteral("con"), codCon);
  q.Open();
  QList<CompradorF> r;
  for (; !q.Eof(); q.Next()) r.append({TextoF(q, "cgc"), TextoF(q, "fan")});
  return r;
}

QString InformacaoCompradoresF(const ParametrosEfdPisCof& p, const QList<CompradorF>& compradores) {
  const QString primeiro = compradores.isEmpty() ? QString() : compradores.first().fan;
  if (p.loteamento) {
    QString texto = QStringLiteral("Cli: ") + primeiro.left(23);
    if (compradores.size() > 1) texto += QStringLiteral(" e:");
    for (int i = 1; i < compradores.size() && i < 4; ++i) {
      if (i >= 2) texto += QStringLiteral(" e");
      texto += u' ' + CodigoSped(compradores[i].cgc);
    }
    return TextoSped(texto);
  }
  if (p.imobiliaria) return TextoSped(QStringLiteral("Locatario ") + primeiro);
  return QString();
}

class VendasUnidadesF {
public:
  VendasUnidadesF(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) : e_(e), p_(p) {}
  Decimal porDono = Decimal(1);

  void Executar() {
    Consulta q;
    ConsultaRecebimentosF(q, p_);
    q.Open();
    int ultimo = 0;
    bool algum = false;
    for (; !q.Eof(); q.Next()) {
      porDono = p_.codFor != 0 ? ValorF(q, "pordir") / Decimal(100) : Decimal(1);
      const int contrato = q.FieldByName(QStringLiteral("codmov"))->AsInteger();
      if (algum && contrato == ultimo) continue;
      algum = true, ultimo = contrato;
      e_.Avancar();
      Contrato(q);
    }
  }

private:
  void Contrato(const Consulta& q) {
    const int codCon = q.FieldByName(QStringLiteral("codcon"))->AsInteger();
    const QList<CompradorF> compradores = CompradoresF(codCon != 0 ? codCon : q.FieldByName(QStringLiteral("codmov"))->AsInteger());
    const QDate operacao = q.FieldByName(codCon != 0 ? QStringLiteral("datemi") : QStringLiteral("datinc"))->AsDate();
    const bool aluguel = q.FieldByName(QStringLiteral("tipcodmov"))->AsInteger() == kContratoAluguel;
    ValoresContratoF v = ValoresContratoFPisCof(p_, ParcelasF(q.FieldByName(QStringLiteral("codrec"))->AsInteger()), aluguel);
    v.totVen = (v.totVen * porDono).Arredondar(2);
    v.recAnt = (v.recAnt * porDono).Arredondar(2);
    v.recPer = (v.recPer * porDono).Arredondar(2);
    e_.VlrTotRec += v.recPer;
    if (!f010_) e_.arquivo.Linha(QStringLiteral("F010"), {e_.DecCgc});
    f010_ = true;
    const Decimal aliPis = e_.AliPis.Arredondar(2), aliCof = e_.AliCof.Arredondar(2);
    const Decimal pis = (v.recPer * aliPis / Decimal(100)).Arredondar(2);
    const Decimal cofins = (v.recPer * aliCof / Decimal(100)).Arredondar(2);
    const Decimal recebido =
        v.totVen == Decimal() ? Decimal() : ((v.recAnt + v.recPer) / v.totVen * Decimal(100)).Arredondar(2);
    e_.arquivo.Linha(
        QStringLiteral("F200"),
        {QStringLiteral("%1").arg(p_.indTipOpe + 1, 2, 10, QLatin1Char('0')),
         QStringLiteral("%1").arg(p_.indTipUniVen + 1, 2, 10, QLatin1Char('0')), TextoSped(Empreendimento(q)),
         TextoSped(TextoF(q, "desimo")), TextoF(q, "numcon"),
         compradores.isEmpty() ? QString() : CodigoSped(compradores.first().cgc), DataSped(operacao),
         NumeroSped(v.totVen), NumeroSped(v.recAnt), NumeroSped(v.recPer), QStringLiteral("01"), NumeroSped(v.recPer),
         NumeroSpedCurto(aliPis), NumeroSped(pis), QStringLiteral("01"), NumeroSped(v.recPer), NumeroSpedCurto(aliCof),
         NumeroSped(cofins), NumeroSped(recebido), QString(), InformacaoCompradoresF(p_, compradores)});
    GrupoImobiliario(e_.LisBasCrePis, e_.AliPis, QStringLiteral("109"), pis);
    GrupoImobiliario(e_.LisBasCreCof, e_.AliCof, QStringLiteral("04"), cofins);
    if (p_.regEmp == 0) CustoIncorrido(v, ValorF(q, "valcusincfix").Arredondar(2));
  }

  QString Empreendimento(const Consulta& q) const {
    if (e_.tCat && !p_.descricaoCategoria.trimmed().isEmpty()) return p_.descricaoCategoria.trimmed();
    const QString lot = TextoF(q, "lot");
    return lot.isEmpty() ? RemoverAcentos(p_.razaoEmpresa) : lot;
  }

  static void GrupoImobiliario(QMap<QString, TotalCreditoEfd>& grupos, const Decimal& aliquota, const QString& cst,
                               const Decimal& valor) {
    const QString chave = QStringLiteral("109");
    if (!grupos.contains(chave)) grupos.insert(chave, {aliquota, cst, Decimal(), Decimal()});
    grupos[chave].valBasCal += valor;
  }

  // F205: the cost incurred up to the period and in it, and the credits on it.
  void CustoIncorrido(const ValoresContratoF& v, const Decimal& custo) {
    const Decimal a = (Decimal(v.qtdAnt) * custo).Arredondar(2);
    const Decimal b = (Decimal(v.qtdAteFim - v.qtdAnt) * custo).Arredondar(2);
    QStringList campos{NumeroSped(a), NumeroSped(b), NumeroSped(a + b), QStringLiteral("0"), NumeroSped(a + b)};
    auto creditos = [&](const Decimal& aliquota, Decimal& total) {
      const Decimal acumulado = ((a + b) * aliquota / Decimal(100)).Arredondar(2);
      const Decimal anterior = (a * aliquota / Decimal(100)).Arredondar(2);
      const Decimal periodo = acumulado - anterior;
      total += periodo;
      campos << QStringLiteral("50") << NumeroSpedCurto(aliquota.Arredondar(2)) << NumeroSped(acumulado)
             << NumeroSped(anterior) << NumeroSped(periodo) << NumeroSped(acumulado - (anterior + periodo));
    };
    creditos(e_.AliPis, e_.VlrTotPis);
    creditos(e_.AliCof, e_.VlrTotCof);
    e_.arquivo.Linha(QStringLiteral("F205"), campos);
  }

  EstadoEfdPisCof& e_;
  const ParametrosEfdPisCof& p_;
  bool f010_ = false;
};
}  // namespace

void BlocoFPisCof(EstadoEfdPisCof& e, const ParametrosEfdPisCof& p) {
  e.Passo(QStringLiteral("Gerando bloco F"));
  if (p.atiEmp != kAtividadeImobiliaria || !p.Imobiliario()) {
    e.arquivo.Linha(QStringLiteral("F001"), {QStringLiteral("1")});
  } else {
    e.arquivo.Linha(QStringLiteral("F001"), {QStringLiteral("0")});
    VendasUnidadesF vendas(e, p);
    vendas.Executar();
    ReceitasBlocoFPisCof(e, p, vendas.porDono);
  }
  e.arquivo.Linha(QStringLiteral("F990"), {QString::number(e.arquivo.LinhasBloco(u'F') + 1)});
}
