#include "production/orders/readings/geracao_transferencias.h"

#include <algorithm>
#include <map>
#include <set>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"

namespace {

const QString kTituloCabecalho = QStringLiteral("Gerar Transferências");

RecusaTransferencia RecusaCampo(const QString& texto) { return {kTituloCabecalho, texto}; }

bool Existe(const QString& sql, int cod) { return ExecutarMeu(sql, {cod}).Linhas() > 0; }

// A code field holding a whole number of an existing row.
std::optional<int> CodigoExistente(const QString& texto, const QString& sql) {
  int cod = 0;
  if (!LerInteiro(texto.trimmed(), cod) || !Existe(sql, cod)) return std::nullopt;
  return cod;
}

const QString kSqlCentro = QStringLiteral("select 1 from cencus where cod = $1");

// The operation's type under a shared lock, so that it cannot change while
// the transfers take it; nothing when the type is empty.
QVariant TipoDaEtapaBloqueada(int codEta) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select tip from opepro where cod = $1 for share"), {codEta});
  if (r.Linhas() == 0)
    throw RecusaSobBloqueio{kTituloCabecalho, QStringLiteral("A etapa informada não existe mais.")};
  return r.Nulo(0, 0) ? QVariant() : QVariant(InteiroEm(r, 0, 0));
}

int InserirCabecalho(int numPro, const DestinoLeitura& d, const QVariant& sitDes) {
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into transfer (dat, codpedpro, codetades, codcelori, codceldes, "
                                              "sta, sitdes) values ($1, $2, $3, $4, $5, $6, $7) returning cod"),
                               {d.dat, numPro, d.codEta, d.codCelOri, d.codCelDes, kStaAberta, sitDes}),
                   0, 0);
}

void InserirItemLido(int codTra, int codMer, int qua, const DestinoLeitura& d, bool moverEstoque) {
  if (moverEstoque && !BaixarEstoqueItem(QString::number(codMer), false, Decimal(qua), true, true))
    RecusarFalhaEstoqueItem();
  ExecutarMeu(QStringLiteral("insert into itetra (codtra, codmer, qua, numlot) values ($1, $2, $3, $4)"),
              {codTra, codMer, qua, d.lote});
}

// The labels counted by order, then product.
std::map<int, std::map<int, int>> ContagemPorOrdem(const std::vector<LeituraMercadoria>& leituras) {
  std::map<int, std::map<int, int>> c;
  for (const LeituraMercadoria& l : leituras) ++c[l.numPro][l.codMer];
  return c;
}

// "read;transferred" split: an empty cell gives two empty parts, a cell
// without ";" transferred "0".
std::pair<QString, QString> PartesCelula(const QString& celula) {
  if (celula.isEmpty()) return {};
  if (!celula.contains(u';')) return {celula, QStringLiteral("0")};
  return {celula.section(u';', 0, 0), celula.section(u';', 1)};
}

QString& CelulaDe(GradeConferencia& g, const QString& ref, const QString& tam) {
  auto linha = std::find_if(g.linhas.begin(), g.linhas.end(), [&](const auto& l) { return l.ref == ref; });
  if (linha == g.linhas.end()) {
    g.linhas.push_back({ref, QStringList()});
    linha = std::prev(g.linhas.end());
  }
  qsizetype coluna = g.tamanhos.indexOf(tam);
  if (coluna < 0) {
    g.tamanhos << tam;
    coluna = g.tamanhos.size() - 1;
  }
  for (auto& l : g.linhas)
    while (l.celulas.size() < g.tamanhos.size()) l.celulas << QString();
  return linha->celulas[coluna];
}

void Somar(GradeConferencia& g, const QString& ref, const QString& tam, int lidas, int transferidas) {
  QString& celula = CelulaDe(g, ref, tam);
  const auto [lida, transferida] = PartesCelula(celula);
  const QString parteLida = lidas ? QString::number(ConverterInteiro(lida) + lidas) : lida;
  const QString parteTransferida =
      QString::number(ConverterInteiro(transferida.isEmpty() ? QStringLiteral("0") : transferida) + transferidas);
  celula = parteLida + u';' + parteTransferida;
}

bool ColunaDifere(const GradeConferencia& g, int coluna) {
  return std::any_of(g.linhas.begin(), g.linhas.end(), [&](const auto& l) {
    const auto [lida, transferida] = PartesCelula(l.celulas.value(coluna));
    return lida != transferida;
  });
}

RecusaTransferencia RecusaConferencia(const QString& texto) { return {QStringLiteral("Não pode conferir"), texto}; }

QStringList TamanhosDaReferencia(const QString& ref) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codtam from (select distinct codtam, tamanho.ord from mercador left join tamanho on "
                     "tamanho.tam = mercador.codtam where mercador.codbar = $1) t order by ord, codtam"),
      {ref});
  QStringList tamanhos;
  for (int l = 0; l < r.Linhas(); ++l) tamanhos << TextoEm(r, l, 0);
  return tamanhos;
}

void SomarItensTransferidos(GradeConferencia& g, int numPro, int codCelOri) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(m.codbar, ''), coalesce(m.codtam, ''), trunc(coalesce(i.qua, 0))::int from transfer t "
                     "join itetra i on i.codtra = t.cod left join mercador m on m.cod = i.codmer "
                     "where t.codpedpro = $1 and t.codcelori = $2 order by i.cod"),
      {numPro, codCelOri});
  for (int l = 0; l < r.Linhas(); ++l)
    SomarTransferida(g, TextoEm(r, l, 0), TextoEm(r, l, 1), InteiroEm(r, l, 2));
}

}  // namespace

std::variant<DestinoLeitura, RecusaTransferencia> LerCabecalhoLeitura(const CabecalhoLeitura& c) {
  DestinoLeitura d;
  if (!LerData(c.dat.trimmed(), d.dat) || !d.dat.isValid())
    return RecusaCampo(QStringLiteral("Informe uma data válida no campo Data."));
  const auto eta = CodigoExistente(c.codEta, QStringLiteral("select 1 from opepro where cod = $1"));
  if (!eta) return RecusaCampo(QStringLiteral("Informe uma etapa cadastrada no campo Etapa."));
  const auto ori = CodigoExistente(c.codCelOri, kSqlCentro);
  if (!ori) return RecusaCampo(QStringLiteral("Informe um centro de custo cadastrado no campo Origem."));
  const auto des = CodigoExistente(c.codCelDes, kSqlCentro);
  if (!des) return RecusaCampo(QStringLiteral("Informe um centro de custo cadastrado no campo Destino."));
  d.codEta = *eta;
  d.codCelOri = *ori;
  d.codCelDes = *des;
  d.lote = c.lote;
  return d;
}

bool GerarTransferenciasLeitura(const std::vector<LeituraMercadoria>& leituras, const DestinoLeitura& destino) {
  if (leituras.empty()) return true;
  UltimaMensagemErro.clear();
  try {
    TransacaoGuarda t;
    const QVariant sitDes = TipoDaEtapaBloqueada(destino.codEta);
    const bool final = sitDes.isValid() && sitDes.toInt() == kSitFinal;
    if (final) {
      QList<int> lidos;
      for (const LeituraMercadoria& l : leituras) lidos << l.codMer;
      BloquearLinhasEstoque(lidos);
    }
    for (const auto& [numPro, produtos] : ContagemPorOrdem(leituras)) {
      const int codTra = InserirCabecalho(numPro, destino, sitDes);
      for (const auto& [codMer, qua] : produtos) InserirItemLido(codTra, codMer, qua, destino, final);
    }
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro"), UltimaMensagemErro + u'|' + TextoDaFalha(e), 1, 1);
    return false;
  }
}

ProdutoLido DadosProdutoLido(int codMer) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codbar, mer, codtam from mercador where cod = $1"), {codMer});
  if (r.Linhas() == 0) return {};
  return {TextoEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2)};
}

void SomarLida(GradeConferencia& g, const QString& ref, const QString& tam) { Somar(g, ref, tam, 1, 0); }

void SomarTransferida(GradeConferencia& g, const QString& ref, const QString& tam, int qua) {
  Somar(g, ref, tam, 0, qua);
}

GradeConferencia SomenteDiferencas(const GradeConferencia& g) {
  GradeConferencia r;
  for (const auto& l : g.linhas) r.linhas.push_back({l.ref, QStringList()});
  for (int c = 0; c < g.tamanhos.size(); ++c) {
    if (!ColunaDifere(g, c)) continue;
    r.tamanhos << g.tamanhos[c];
    for (size_t l = 0; l < g.linhas.size(); ++l) r.linhas[l].celulas << g.linhas[l].celulas.value(c);
  }
  return r;
}

std::variant<GradeConferencia, RecusaTransferencia> ConferirLeituras(const std::vector<LeituraMercadoria>& leituras,
                                                                     const QString& ordem, const QString& origem) {
  if (leituras.empty()) return RecusaConferencia(QStringLiteral("Não há leituras para conferir."));
  std::set<int> ordens;
  for (const auto& l : leituras) ordens.insert(l.numPro);
  if (ordens.size() > 1)
    return RecusaConferencia(
        QStringLiteral("Exitem produtos de diversas ordens de produção, impossibilitando a conferência"));
  int numPro = 0, codCelOri = 0;
  if (!LerInteiro(ordem.trimmed(), numPro)) return RecusaConferencia(QStringLiteral("Preencha o campo O.P."));
  if (!LerInteiro(origem.trimmed(), codCelOri)) return RecusaConferencia(QStringLiteral("Preencha o campo Origem."));
  GradeConferencia g;
  g.tamanhos = TamanhosDaReferencia(DadosProdutoLido(leituras.back().codMer).ref);
  for (const auto& l : leituras) {
    const ProdutoLido p = DadosProdutoLido(l.codMer);
    SomarLida(g, p.ref, p.tam);
  }
  SomarItensTransferidos(g, numPro, codCelOri);
  return SomenteDiferencas(g);
}
