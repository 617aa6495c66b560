#include "production/planning/situacao_producao.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>

#include "business/envio_producao.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "production/planning/requisicoes_texto.h"

namespace {

// The fabric is the goods of this section reserved for the order; the
// laundry note is the note of this operation on the product's sheet.
constexpr int kSecaoTecido = 37;
constexpr int kOperacaoLavanderia = 7;

// A filled code as a bound condition ("%1" takes its place).
void SomarSe(CondicoesRequisicao& c, const std::optional<int>& v, const QString& linha) {
  if (v) c.Valor(linha, *v);
}

QDate DataEm(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna), Qt::ISODate);
}

std::optional<int> InteiroOpcional(const ResultadoPg& r, int linha, int coluna) {
  if (r.Nulo(linha, coluna)) return std::nullopt;
  return InteiroEm(r, linha, coluna);
}

QString TabelaPedido(const FiltroSituacao& f) { return f.pedidoDeVenda ? QStringLiteral("pedsai") : QStringLiteral("ped"); }

// The orders that match every filter, ascending.
QList<int> LerOrdens(const FiltroSituacao& f) {
  CondicoesRequisicao c;
  SomarSe(c, f.ordemInicial, QStringLiteral("and transfer.codpedpro >= %1"));
  SomarSe(c, f.ordemFinal, QStringLiteral("and transfer.codpedpro <= %1"));
  SomarSe(c, f.pedido, QStringLiteral("and transfer.codpedsai = %1"));
  SomarSe(c, f.categoria, QStringLiteral("and transfer.codcat = %1"));
  if (!f.referencia.isEmpty()) c.Valor(QStringLiteral("and mercador.codbar = %1"), f.referencia);
  SomarSe(c, f.secao, QStringLiteral("and mercador.codsecmer = %1"));
  SomarSe(c, f.subSecao, QStringLiteral("and mercador.codsubsecmer = %1"));
  SomarSe(c, f.marca, QStringLiteral("and mercador.codmar = %1"));
  if (f.comColecao) SomarSe(c, f.colecao, QStringLiteral("and mercador.codcolmer = %1"));
  SomarSe(c, f.cliente, QStringLiteral("and pedido.codcli = %1"));
  if (f.status == 0) c.Linha(QStringLiteral("and transfer.sta = 0"));
  if (f.status == 1) c.Linha(QStringLiteral("and transfer.sta = 3"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct transfer.codpedpro from transfer\n"
                     "left join itetra on itetra.codtra = transfer.cod\n"
                     "left join mercador on mercador.cod = itetra.codmer\n"
                     "left join %1 pedido on pedido.cod = transfer.codpedsai\n%2\norder by transfer.codpedpro")
          .arg(TabelaPedido(f), c.Onde()),
      c.Valores());
  QList<int> ordens;
  for (int l = 0; l < r.Linhas(); ++l)
    if (!r.Nulo(l, 0)) ordens << InteiroEm(r, l, 0);
  return ordens;
}

// The range conditions the two sides share.
CondicoesRequisicao CondicoesDosLados(const FiltroSituacao& f) {
  CondicoesRequisicao c;
  SomarSe(c, f.ordemInicial, QStringLiteral("and transfer.codpedpro >= %1"));
  SomarSe(c, f.ordemFinal, QStringLiteral("and transfer.codpedpro <= %1"));
  if (!f.referencia.isEmpty()) c.Valor(QStringLiteral("and mercador.codbar = %1"), f.referencia);
  return c;
}

using ChaveEtapa = QPair<int, QString>;

struct Montagem {
  std::vector<EtapaOrdem> etapas;
  QHash<ChaveEtapa, size_t> indice;
  QHash<int, Decimal> inicioProducao;   // the first start-stage row of each order

  EtapaOrdem* Achar(int ordem, const QString& celula) {
    const auto i = indice.constFind({ordem, celula});
    return i == indice.constEnd() ? nullptr : &etapas[*i];
  }
  EtapaOrdem& Novo(int ordem, const QString& celula) {
    indice.insert({ordem, celula}, etapas.size());
    etapas.push_back({});
    etapas.back().codPedPro = ordem;
    etapas.back().codCenCusDes = celula;
    return etapas.back();
  }
};

void LerDestinos(const FiltroSituacao& f, const QSet<int>& ordens, Montagem& m) {
  const CondicoesRequisicao c = CondicoesDosLados(f);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "select transfer.codpedpro, transfer.codceldes, cencus.cencus, opepro.cod, opepro.opepro, opepro.ord, "
          "transfer.sitdes, transfer.codpedsai, transfer.numpedcli, transfer.prater, transfer.pripro, "
          "detordpro.datpreter, detordpro.numpecpil, detordpro.obs, sum(itetra.qua), min(transfer.dat)\n"
          "from transfer left join cencus on cencus.cod = transfer.codceldes\n"
          "left join itetra on itetra.codtra = transfer.cod\n"
          "left join mercador on mercador.cod = itetra.codmer\n"
          "left join opepro on opepro.cod = transfer.codetades\n"
          "left join detordpro on detordpro.codpedpro = transfer.codpedpro\n%1\n"
          "group by transfer.codpedpro, transfer.codceldes, cencus.cencus, opepro.cod, opepro.opepro, opepro.ord, "
          "transfer.sitdes, transfer.codpedsai, transfer.numpedcli, transfer.prater, transfer.pripro, "
          "mercador.codbar, detordpro.datpreter, detordpro.numpecpil, detordpro.obs\n"
          "order by transfer.codpedpro, min(transfer.cod)")
          .arg(c.Onde()),
      c.Valores());
  for (int l = 0; l < r.Linhas(); ++l) {
    const int ordem = InteiroEm(r, l, 0);
    const Decimal qua = DecimalEm(r, l, 14);
    if (InteiroEm(r, l, 6) == 0 && !r.Nulo(l, 6) && !m.inicioProducao.contains(ordem))
      m.inicioProducao.insert(ordem, qua);
    if (!ordens.contains(ordem)) continue;
    const QString celula = TextoEm(r, l, 1);
    EtapaOrdem* e = m.Achar(ordem, celula);
    if (!e) {
      e = &m.Novo(ordem, celula);
      e->cenCus = TextoEm(r, l, 2);
      e->codOpePro = InteiroOpcional(r, l, 3);
      e->opePro = TextoEm(r, l, 4);
      e->ordOpePro = InteiroOpcional(r, l, 5);
      e->sitDes = r.Nulo(l, 6) ? -1 : InteiroEm(r, l, 6);
      e->codPedSai = TextoEm(r, l, 7);
      e->numPedCli = TextoEm(r, l, 8);
      e->praTer = DataEm(r, l, 9);
      e->priPro = InteiroEm(r, l, 10);
      e->datIniCenCus = DataEm(r, l, 15);
    }
    e->quaDes += qua;
    e->datPreTerOrdPro = DataEm(r, l, 11);
    e->numPecPil = TextoEm(r, l, 12);
    e->detOrdProObs = TextoEm(r, l, 13);
  }
}

void LerOrigens(const FiltroSituacao& f, const QSet<int>& ordens, Montagem& m) {
  const CondicoesRequisicao c = CondicoesDosLados(f);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select transfer.codpedpro, transfer.codcelori, cencus.cencus, transfer.numpedcli, "
                     "transfer.codpedsai, transfer.prater, transfer.pripro, sum(itetra.qua), max(transfer.dat)\n"
                     "from transfer left join cencus on cencus.cod = transfer.codcelori\n"
                     "left join itetra on itetra.codtra = transfer.cod\n"
                     "left join mercador on mercador.cod = itetra.codmer\n%1\n"
                     "group by transfer.codpedpro, transfer.codcelori, cencus.cencus, transfer.numpedcli, "
                     "transfer.codpedsai, transfer.prater, transfer.pripro, mercador.codbar\n"
                     "order by transfer.codpedpro, min(transfer.cod)")
          .arg(c.Onde()),
      c.Valores());
  for (int l = 0; l < r.Linhas(); ++l) {
    const int ordem = InteiroEm(r, l, 0);
    if (!ordens.contains(ordem)) continue;
    const QString celula = TextoEm(r, l, 1);
    EtapaOrdem* e = m.Achar(ordem, celula);
    if (!e) {
      e = &m.Novo(ordem, celula);
      e->codPedSai = TextoEm(r, l, 4);
      e->numPedCli = TextoEm(r, l, 3);
      e->praTer = DataEm(r, l, 5);
      e->cenCus = TextoEm(r, l, 2);
      e->priPro = InteiroEm(r, l, 6);
    }
    e->quaOri = e->quaOri.value_or(Decimal()) + DecimalEm(r, l, 7);
    e->datFinCenCus = DataEm(r, l, 8);
  }
}

void CalcularSaldos(const FiltroSituacao& f, Montagem& m) {
  for (EtapaOrdem& e : m.etapas) {
    if (!f.considerarQtdePedida) {
      e.quaSal = e.quaDes - e.quaOri.value_or(Decimal());
    } else if (!e.quaOri) {
      e.quaSal = e.quaDes;
    } else {
      const Decimal inicio = m.inicioProducao.value(e.codPedPro);
      e.quaSal = inicio > *e.quaOri ? inicio - *e.quaOri : Decimal();
    }
  }
}

// Only the orders with pieces still in the operation.
void FiltrarOperacao(const FiltroSituacao& f, std::vector<EtapaOrdem>& etapas) {
  if (!f.operacao) return;
  QSet<int> manter;
  for (const EtapaOrdem& e : etapas)
    if (e.codOpePro == f.operacao && e.quaSal != Decimal()) manter.insert(e.codPedPro);
  std::erase_if(etapas, [&](const EtapaOrdem& e) { return !manter.contains(e.codPedPro); });
}

void Ordenar(std::vector<EtapaOrdem>& etapas) {
  std::stable_sort(etapas.begin(), etapas.end(), [](const EtapaOrdem& a, const EtapaOrdem& b) {
    if (a.codPedPro != b.codPedPro) return a.codPedPro < b.codPedPro;
    if (a.ordOpePro.has_value() != b.ordOpePro.has_value()) return !a.ordOpePro.has_value();
    if (a.ordOpePro != b.ordOpePro) return *a.ordOpePro < *b.ordOpePro;
    return a.codCenCusDes.toLongLong() < b.codCenCusDes.toLongLong();
  });
}

QHash<int, QList<ProdutoOrdem>> LerProdutos(const FiltroSituacao& f) {
  CondicoesRequisicao c;
  SomarSe(c, f.ordemInicial, QStringLiteral("and transfer.codpedpro >= %1"));
  SomarSe(c, f.ordemFinal, QStringLiteral("and transfer.codpedpro <= %1"));
  if (!f.referencia.isEmpty()) c.Valor(QStringLiteral("and mercador.codbar = %1"), f.referencia);
  SomarSe(c, f.secao, QStringLiteral("and mercador.codsecmer = %1"));
  SomarSe(c, f.subSecao, QStringLiteral("and mercador.codsubsecmer = %1"));
  SomarSe(c, f.marca, QStringLiteral("and mercador.codmar = %1"));
  if (f.comColecao) SomarSe(c, f.colecao, QStringLiteral("and mercador.codcolmer = %1"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct transfer.codpedpro, mercador.codbar, mercador.codpad, mercador.mer, "
                     "padmer.padmer, %1, marca.mar\n"
                     "from transfer join itetra on itetra.codtra = transfer.cod\n"
                     "join mercador on mercador.cod = itetra.codmer\n"
                     "left join padmer on padmer.cod = mercador.codpad\n%2"
                     "left join marca on marca.cod = mercador.codmar\n%3\n"
                     "order by transfer.codpedpro, mercador.codbar, mercador.codpad")
          .arg(f.comColecao ? QStringLiteral("colmer.colmer") : QStringLiteral("null::text"),
               f.comColecao ? QStringLiteral("left join colmer on colmer.cod = mercador.codcolmer\n") : QString(),
               c.Onde()),
      c.Valores());
  QHash<int, QList<ProdutoOrdem>> produtos;
  for (int l = 0; l < r.Linhas(); ++l)
    produtos[InteiroEm(r, l, 0)].append({TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3), TextoEm(r, l, 4),
                                         TextoEm(r, l, 5), TextoEm(r, l, 6)});
  return produtos;
}

// The orders the stages name, with their customers.
QHash<QString, PedidoOrigem> LerPedidos(const FiltroSituacao& f, const std::vector<EtapaOrdem>& etapas) {
  QHash<QString, PedidoOrigem> pedidos;
  QStringList codigos;
  for (const EtapaOrdem& e : etapas)
    if (!e.codPedSai.isEmpty() && !codigos.contains(e.codPedSai)) codigos << e.codPedSai;
  if (codigos.isEmpty()) return pedidos;
  const QString tabela = TabelaPedido(f);
  const bool temEntregue = ExisteColuna(tabela, QStringLiteral("parent"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pedido.cod, pedido.dat, pedido.datprefat, pedido.codcli, cliente.fan, cliente.raz, "
                     "cliente.cod is not null, %1 from %2 pedido left join cliente on cliente.cod = pedido.codcli "
                     "where pedido.cod = any(string_to_array($1, ',')::integer[])")
          .arg(temEntregue ? QStringLiteral("pedido.parent") : QStringLiteral("null::integer"), tabela),
      {codigos.join(u',')});
  for (int l = 0; l < r.Linhas(); ++l) {
    PedidoOrigem p;
    p.dat = DataEm(r, l, 1), p.datPreFat = DataEm(r, l, 2), p.codCli = InteiroEm(r, l, 3);
    p.fan = TextoEm(r, l, 4), p.raz = TextoEm(r, l, 5), p.clienteAchado = TextoEm(r, l, 6) == QLatin1String("t");
    if (temEntregue) p.ent = InteiroEm(r, l, 7);
    pedidos.insert(TextoEm(r, l, 0), p);
  }
  return pedidos;
}

QMap<int, OperacaoProducao> LerOperacoes() {
  QMap<int, OperacaoProducao> operacoes;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod, opepro, ord, tip, (ativo = 1 or ativo is null) from opepro"));
  for (int l = 0; l < r.Linhas(); ++l)
    operacoes.insert(InteiroEm(r, l, 0), {InteiroEm(r, l, 0), TextoEm(r, l, 1), InteiroEm(r, l, 2),
                                          InteiroEm(r, l, 3), TextoEm(r, l, 4) == QLatin1String("t")});
  return operacoes;
}

// The codes in a code list are numbers; a number alone names one cell.
QString NomeDoCentro(const ApoioPlano& apoio, const QString& centros) {
  return centros.contains(u',') ? QString() : apoio.centros.value(centros.trimmed());
}

void DefinirOperacaoAtual(LinhaPlano& linha, const QList<OperacaoProducao>& ativas, const ApoioPlano& apoio) {
  for (const OperacaoProducao& o : ativas) {
    const CelulaOperacao c = linha.operacoes.value(o.cod);
    if (c.saldo.value_or(0) == 0) continue;
    linha.opeProAtu = QStringLiteral("%1 %2").arg(o.ord, 3, 10, QChar(u'0')).arg(o.nome);
    linha.cenCusAtu = NomeDoCentro(apoio, c.centros);
    return;
  }
}

bool TemErroDeLancamento(const LinhaPlano& l) {
  if (l.quaPro.value_or(0) < 0) return true;
  return std::any_of(l.operacoes.cbegin(), l.operacoes.cend(), [](const CelulaOperacao& c) { return c.saldo.value_or(0) < 0; });
}

void FecharLinha(LinhaPlano& linha, const DadosSituacao& dados, const ApoioPlano& apoio) {
  if (!linha.codPed.isEmpty()) {
    const auto p = dados.pedidos.constFind(linha.codPed);
    if (p != dados.pedidos.constEnd()) {
      linha.datPed = p->dat;
      if (!linha.datPreFat.isValid()) linha.datPreFat = p->datPreFat;
      linha.nomCli = p->fan;
      if (p->ent) linha.ent = *p->ent;
    }
  }
  linha.tec = apoio.tecidos.value(linha.codPedPro);
}

}  // namespace

QString ChaveTempo(const QString& codBar, int codOpePro) { return codBar + QChar(0x1f) + QString::number(codOpePro); }

DadosSituacao ConsultarSituacao(const FiltroSituacao& filtro) {
  DadosSituacao d;
  d.pedidoDeVenda = filtro.pedidoDeVenda;
  const QList<int> lista = LerOrdens(filtro);
  const QSet<int> ordens(lista.cbegin(), lista.cend());
  Montagem m;
  if (!ordens.isEmpty()) {
    LerDestinos(filtro, ordens, m);
    LerOrigens(filtro, ordens, m);
  }
  CalcularSaldos(filtro, m);
  d.etapas = std::move(m.etapas);
  FiltrarOperacao(filtro, d.etapas);
  Ordenar(d.etapas);
  d.produtos = LerProdutos(filtro);
  d.pedidos = LerPedidos(filtro, d.etapas);
  d.operacoes = LerOperacoes();
  return d;
}

QList<OperacaoProducao> OperacoesAtivas(const DadosSituacao& dados) {
  QList<OperacaoProducao> ativas;
  for (const OperacaoProducao& o : dados.operacoes)
    if (o.ativa) ativas << o;
  std::stable_sort(ativas.begin(), ativas.end(), [](const auto& a, const auto& b) { return a.ord < b.ord; });
  return ativas;
}

ApoioPlano LerApoioPlano() {
  ApoioPlano a;
  const ResultadoPg tec = ExecutarMeu(
      QStringLiteral("select resmer.codpedpro, mercador.mer from iteresmer\n"
                     "join resmer on resmer.cod = iteresmer.codresmer\n"
                     "join mercador on iteresmer.codmer = mercador.cod\n"
                     "join subsecmer on mercador.codsubsecmer = subsecmer.cod\n"
                     "where mercador.codsecmer = $1 order by iteresmer.cod"),
      {kSecaoTecido});
  for (int l = 0; l < tec.Linhas(); ++l)
    if (!a.tecidos.contains(InteiroEm(tec, l, 0))) a.tecidos.insert(InteiroEm(tec, l, 0), TextoEm(tec, l, 1).left(20));
  const ResultadoPg obs = ExecutarMeu(
      QStringLiteral("select mercador.codbar, opeprome.obs from opeprome "
                     "left join mercador on mercador.cod = opeprome.codmerpro where opeprome.codopepro = $1 "
                     "order by opeprome.cod"),
      {kOperacaoLavanderia});
  for (int l = 0; l < obs.Linhas(); ++l)
    if (!a.lavanderia.contains(TextoEm(obs, l, 0))) a.lavanderia.insert(TextoEm(obs, l, 0), TextoEm(obs, l, 1));
  const ResultadoPg tem = ExecutarMeu(
      QStringLiteral("select mercador.codbar, opeprome.codopepro, opeprome.tem from opeprome "
                     "left join mercador on mercador.cod = opeprome.codmerpro order by opeprome.cod"));
  for (int l = 0; l < tem.Linhas(); ++l) {
    const QString chave = ChaveTempo(TextoEm(tem, l, 0), InteiroEm(tem, l, 1));
    if (!a.tempos.contains(chave) && !tem.Nulo(l, 2)) a.tempos.insert(chave, DecimalEm(tem, l, 2).TextoSimples());
  }
  const ResultadoPg cen = ExecutarMeu(QStringLiteral("select cod, cencus from cencus"));
  for (int l = 0; l < cen.Linhas(); ++l) a.centros.insert(TextoEm(cen, l, 0), TextoEm(cen, l, 1));
  return a;
}

ResultadoPlano MontarPlano(const DadosSituacao& dados, const ApoioPlano& apoio, int entregue, bool apenasErro,
                           bool comColecao) {
  ResultadoPlano res;
  const QList<OperacaoProducao> ativas = OperacoesAtivas(dados);
  QSet<int> codigosAtivos;
  for (const OperacaoProducao& o : ativas) codigosAtivos.insert(o.cod);
  const auto& etapas = dados.etapas;
  QHash<QString, int> fichas;
  for (size_t i = 0; i < etapas.size();) {
    LinhaPlano linha;
    bool algum = false;
    const int ordem = etapas[i].codPedPro;
    for (; i < etapas.size() && etapas[i].codPedPro == ordem; ++i) {
      const EtapaOrdem& e = etapas[i];
      if (e.cenCus.isEmpty()) continue;
      algum = true;
      if (!e.codPedSai.isEmpty()) linha.codPed = e.codPedSai;
      if (!e.numPedCli.isEmpty()) linha.numPedCli = e.numPedCli;
      linha.codPedPro = e.codPedPro;
      linha.priPro = e.priPro;
      if (e.sitDes == 0) linha.quaPro = e.quaDes.Arredondar(0).Bruto() / Decimal::Escala;
      if (linha.codBar.isEmpty()) {
        const QList<ProdutoOrdem> produtos = dados.produtos.value(ordem);
        if (!produtos.isEmpty()) {
          const ProdutoOrdem& p = produtos.first();
          linha.codBar = p.codBar, linha.mer = p.mer, linha.padMer = p.padMer, linha.codPad = p.codPad;
          linha.mar = p.mar;
          if (comColecao) linha.colMer = p.colMer;
          // One look-up per reference, not per order.
          if (!fichas.contains(p.codBar)) fichas.insert(p.codBar, RetornaMercadoriaFichaTecnica(p.codBar));
          linha.codMerMas = fichas.value(p.codBar);
          linha.obs = apoio.lavanderia.value(p.codBar);
        }
      }
      if (e.codOpePro && codigosAtivos.contains(*e.codOpePro)) {
        CelulaOperacao& c = linha.operacoes[*e.codOpePro];
        c.saldo = c.saldo.value_or(0) + static_cast<int>(e.quaSal.Arredondar(0).Bruto() / Decimal::Escala);
        c.centros = c.centros.isEmpty() ? e.codCenCusDes : c.centros + u',' + e.codCenCusDes;
        c.inicio = e.datIniCenCus;
        if (e.datIniCenCus > res.inicioMaisRecente) res.inicioMaisRecente = e.datIniCenCus;
        c.tempo = apoio.tempos.value(ChaveTempo(linha.codBar, *e.codOpePro));
        if (c.tempo.isEmpty()) c.tempo = QStringLiteral("1000");
      } else if (e.codOpePro) {
        res.etapasSemCampo << *e.codOpePro;
      }
      if (e.datPreTerOrdPro.isValid()) linha.datPreTer = e.datPreTerOrdPro;
      linha.numPecPil = e.numPecPil;
      linha.detOrdProObs = e.detOrdProObs;
    }
    if (!algum) continue;
    FecharLinha(linha, dados, apoio);
    if (entregue >= 0 && linha.ent.value_or(0) != entregue) continue;
    DefinirOperacaoAtual(linha, ativas, apoio);
    if (apenasErro && !TemErroDeLancamento(linha)) continue;
    res.linhas.push_back(std::move(linha));
  }
  return res;
}

EstadoCelula AvaliarCelula(const std::optional<int>& saldo, bool naComposicao, const QDate& inicio,
                           const QString& tempo, const QDate& hoje) {
  EstadoCelula e;
  if (!saldo) {
    e.figura = naComposicao ? FiguraCelula::NaoIniciada : FiguraCelula::ForaDaComposicao;
    return e;
  }
  if (*saldo == 0) {
    e.figura = FiguraCelula::Concluida;
    return e;
  }
  e.figura = FiguraCelula::Produzindo;
  e.erro = *saldo < 0;
  bool ok = false;
  const double dias = QString(tempo).replace(u',', u'.').toDouble(&ok);
  e.atraso = inicio.isValid() && ok && dias > 0 && inicio.toJulianDay() + dias < hoje.toJulianDay();
  return e;
}

QSet<QString> LerOperacoesDasReferencias() {
  QSet<QString> s;
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select distinct mercador.codbar, opeprome.codopepro from opeprome "
      "join mercador on mercador.cod = opeprome.codmerpro where opeprome.codopepro is not null"));
  for (int l = 0; l < r.Linhas(); ++l) s.insert(ChaveTempo(TextoEm(r, l, 0), InteiroEm(r, l, 1)));
  return s;
}
