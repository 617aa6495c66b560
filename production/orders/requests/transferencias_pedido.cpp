#include "production/orders/requests/transferencias_pedido.h"

#include <QSet>
#include <map>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"

namespace {

const QString PrefixoFalhaTransferencia = QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|");

bool AvisarTransferencia(const QString& titulo, const QString& texto) {
  ExibirMensagem(titulo, texto, 1, 1);
  return false;
}

QVariant CodigoOuNulo(int cod) { return cod > 0 ? QVariant(cod) : QVariant(); }
QVariant TipoOuNulo(int codEta) {
  const std::optional<int> t = codEta > 0 ? TipoEtapa(codEta) : std::nullopt;
  return t ? QVariant(*t) : QVariant();
}

// The stage names as the chart compares them.
QString NomeEtapaGrafico(const QString& nome) { return nome.trimmed().toUpper(); }

}  // namespace

QString TextoSituacaoTransferencia(std::optional<int> sit) {
  if (!sit) return {};
  switch (*sit) {
    case 0: return QStringLiteral("Início");
    case 1: return QStringLiteral("Produzindo");
    case 2: return QStringLiteral("Fim");
    default: return {};
  }
}

std::optional<int> TipoEtapa(int codEtaProMe) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(tip, 0) from etaprome where cod = $1"), {codEtaProMe});
  if (r.Linhas() == 0) return std::nullopt;
  return InteiroEm(r, 0, 0);
}

std::vector<TransferenciaPedido> TransferenciasDoPedido(int codPedPro) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select t.cod, t.dat, coalesce(t.codetades, 0), coalesce(t.codceldes, 0), "
                     "coalesce(e.etapromer, ''), coalesce(c.celpro, ''), t.sitdes from transfer t "
                     "left join etaprome e on e.cod = t.codetades left join celpro c on c.cod = t.codceldes "
                     "where t.codpedpro = $1 order by t.dat, t.cod"),
      {codPedPro});
  std::vector<TransferenciaPedido> v;
  for (int l = 0; l < r.Linhas(); ++l) {
    TransferenciaPedido t;
    t.cod = InteiroEm(r, l, 0);
    t.dat = QDate::fromString(TextoEm(r, l, 1), Qt::ISODate);
    t.codEtaDes = InteiroEm(r, l, 2);
    t.codCelDes = InteiroEm(r, l, 3);
    t.etaDes = TextoEm(r, l, 4);
    t.celDes = TextoEm(r, l, 5);
    if (!r.Nulo(l, 6)) t.sitDes = InteiroEm(r, l, 6);
    v.push_back(t);
  }
  return v;
}

int InserirTransferencia(int codPedPro, const QDate& dat, int codCelDes, int codEtaDes, int codCelOri, int codEtaOri) {
  try {
    return InteiroEm(
        ExecutarMeu(QStringLiteral("insert into transfer (codpedpro, dat, codceldes, codetades, sitdes, codcelori, "
                                   "codetaori, sitori) values ($1, $2, $3, $4, $5, $6, $7, $8) returning cod"),
                    {codPedPro, dat.isValid() ? QVariant(dat) : QVariant(), CodigoOuNulo(codCelDes),
                     CodigoOuNulo(codEtaDes), TipoOuNulo(codEtaDes), CodigoOuNulo(codCelOri), CodigoOuNulo(codEtaOri),
                     TipoOuNulo(codEtaOri)}),
        0, 0);
  } catch (const std::exception& e) {
    AvisarTransferencia(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") +
                                                                 TextoDaFalha(e));
    return 0;
  }
}

bool AlterarTransferencia(int codTra, const QDate& dat, int codCelDes, int codEtaDes) {
  try {
    ExecutarMeu(QStringLiteral("update transfer set dat = $1, codceldes = $2, codetades = $3 where cod = $4"),
                {dat.isValid() ? QVariant(dat) : QVariant(), CodigoOuNulo(codCelDes), CodigoOuNulo(codEtaDes), codTra});
    return true;
  } catch (const std::exception& e) {
    return AvisarTransferencia(QStringLiteral("Erro desconhecido"),
                               QStringLiteral("Não foi possível alterar.||Mensagem:|") + TextoDaFalha(e));
  }
}

bool ExcluirTransferencia(int codTra) {
  try {
    TransacaoGuarda t;
    const ResultadoPg itens =
        ExecutarMeu(QStringLiteral("select cod from itetra where codtra = $1 order by cod for update"), {codTra});
    for (int l = 0; l < itens.Linhas(); ++l)
      if (ExecutarMeu(QStringLiteral("delete from itetra where cod = $1"), {InteiroEm(itens, l, 0)}).Afetadas() == 0)
        throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
    ExecutarMeu(QStringLiteral("delete from transfer where cod = $1"), {codTra});
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return AvisarTransferencia(r.titulo, r.texto);
  } catch (const std::exception& e) {
    return AvisarTransferencia(QStringLiteral("Erro Desconhecido"), PrefixoFalhaTransferencia + TextoDaFalha(e));
  }
}

std::vector<ItemTransferencia> ItensDaTransferencia(int codTra) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.codtra, coalesce(i.codmer, 0), coalesce(i.tipmer, 0), coalesce(m.codbar, ''), "
                     "coalesce(m.mer, ''), coalesce(m.uni, ''), coalesce(m.codtam, ''), coalesce(m.codpad, ''), "
                     "coalesce(p.padmer, ''), coalesce(i.qua, 0) from itetra i left join mercador m on m.cod = i.codmer "
                     "left join padmer p on p.cod = m.codpad where i.codtra = $1 order by i.cod"),
      {codTra});
  std::vector<ItemTransferencia> v;
  for (int l = 0; l < r.Linhas(); ++l) {
    ItemTransferencia i;
    i.cod = InteiroEm(r, l, 0);
    i.codTra = InteiroEm(r, l, 1);
    i.codMer = InteiroEm(r, l, 2);
    i.tipMer = InteiroEm(r, l, 3);
    i.codBar = TextoEm(r, l, 4);
    i.mer = TextoEm(r, l, 5);
    i.uni = TextoEm(r, l, 6);
    i.codTam = TextoEm(r, l, 7);
    i.codPad = TextoEm(r, l, 8);
    i.padMer = TextoEm(r, l, 9);
    i.qua = DecimalEm(r, l, 10);
    v.push_back(i);
  }
  return v;
}

std::vector<int> InserirItensTransferencia(int codTra, const std::vector<VariantePedido>& variantes) {
  std::vector<int> codigos;
  try {
    TransacaoGuarda t;
    for (const VariantePedido& v : variantes) {
      if (v.quantidade <= Decimal()) continue;
      const ResultadoPg m = ExecutarMeu(
          QStringLiteral("select s.cod is not null, coalesce(s.tip, 0) from mercador m left join secmer s on "
                         "s.cod = m.codsecmer where m.cod = $1"),
          {v.codMer});
      if (m.Linhas() == 0)
        throw RecusaSobBloqueio{QStringLiteral("Erro ao inserir item"), QStringLiteral("Mercadoria não encontrada")};
      if (TextoEm(m, 0, 0) != QLatin1String("t"))
        throw RecusaSobBloqueio{QStringLiteral("Erro ao inserir item"),
                                QStringLiteral("Seção da mercadoria não encontrada||") + TextoSecaoAusente(v.codMer)};
      codigos.push_back(InteiroEm(
          ExecutarMeu(QStringLiteral("insert into itetra (codtra, codmer, qua, tipmer) values ($1, $2, $3, $4) "
                                     "returning cod"),
                      {codTra, v.codMer, v.quantidade.TextoSimples(), InteiroEm(m, 0, 1)}),
          0, 0));
    }
    t.Confirmar();
    return codigos;
  } catch (const RecusaSobBloqueio& r) {
    AvisarTransferencia(r.titulo, r.texto);
  } catch (const std::exception& e) {
    AvisarTransferencia(QStringLiteral("Erro desconhecido"),
                        QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e));
  }
  return {};
}

bool ExcluirItemTransferencia(int codItem) {
  try {
    TransacaoGuarda t;
    if (ExecutarMeu(QStringLiteral("delete from itetra where cod = $1"), {codItem}).Afetadas() == 0)
      throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return AvisarTransferencia(r.titulo, r.texto);
  } catch (const std::exception& e) {
    return AvisarTransferencia(QStringLiteral("Erro Desconhecido"), PrefixoFalhaTransferencia + TextoDaFalha(e));
  }
}

GraficoProducao GraficoDoPedido(int codPedPro) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(o.etapromer, ''), coalesce(d.etapromer, ''), t.sitdes = 0, "
                     "coalesce((select sum(i.qua) from itetra i where i.codtra = t.cod), 0) from transfer t "
                     "left join etaprome o on o.cod = t.codetaori left join etaprome d on d.cod = t.codetades "
                     "where t.codpedpro = $1 order by t.cod"),
      {codPedPro});
  GraficoProducao g;
  std::map<QString, size_t> indice;   // the chart's name -> position
  std::vector<Decimal> enviados, recebidos;
  Decimal maximo;
  const auto etapa = [&](const QString& nome) -> std::optional<size_t> {
    if (nome.trimmed().isEmpty()) return std::nullopt;
    const auto [it, nova] = indice.try_emplace(NomeEtapaGrafico(nome), g.etapas.size());
    if (nova) {
      g.etapas.push_back({nome.trimmed()});
      enviados.emplace_back();
      recebidos.emplace_back();
    }
    return it->second;
  };
  for (int l = 0; l < r.Linhas(); ++l) {
    const Decimal qua = DecimalEm(r, l, 3);
    if (const auto d = etapa(TextoEm(r, l, 1))) recebidos[*d] += qua;
    if (const auto o = etapa(TextoEm(r, l, 0))) enviados[*o] += qua;
    if (TextoEm(r, l, 2) == QLatin1String("t")) maximo += qua;
  }
  const auto inteiro = [](const Decimal& d) { return static_cast<int>(d.Arredondar(0).Bruto() / Decimal::Escala); };
  g.maximo = inteiro(maximo);
  for (size_t i = 0; i < g.etapas.size(); ++i) {
    g.etapas[i].enviado = inteiro(enviados[i]);
    g.etapas[i].recebido = inteiro(recebidos[i]);
  }
  return g;
}

std::vector<EtapaCronograma> CronogramaDoPedido(int codPedPro) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(eta, ''), datini from etapedpr where codpedpro = $1 order by cod"),
      {codPedPro});
  std::vector<EtapaCronograma> v;
  for (int l = 0; l < r.Linhas(); ++l)
    v.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1), QDate::fromString(TextoEm(r, l, 2), Qt::ISODate)});
  return v;
}

int InserirEtapaCronograma(int codPedPro) {
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into etapedpr (codpedpro) values ($1) returning cod"), {codPedPro}),
                   0, 0);
}

void GravarEtapaCronograma(const EtapaCronograma& e) {
  ExecutarMeu(QStringLiteral("update etapedpr set eta = $1, datini = $2 where cod = $3"),
              {e.eta, e.datIni.isValid() ? QVariant(e.datIni) : QVariant(), e.cod});
}

void ExcluirEtapaCronograma(int cod) { ExecutarMeu(QStringLiteral("delete from etapedpr where cod = $1"), {cod}); }
